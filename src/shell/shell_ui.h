#pragma once
// Small builders for the shell's screens. Every element is placed by its
// centre, as an offset in reference pixels from the centre of its parent, so
// a layout drawn for 1920 x 1080 stays centred on other screen shapes.
#include <functional>
#include <string>

#include "platform/core/math.h"

namespace wumbly {

class Button;
class Engine;
class Image;
class SceneObject;
class Text;

namespace shell_ui {

// Colours shared by the three screens: bright, high contrast, friendly.
inline constexpr Color kInk{0.13f, 0.16f, 0.33f, 1};      // text on light panels
inline constexpr Color kOutline{0.10f, 0.12f, 0.28f, 1};  // behind white text on pictures
inline constexpr Color kDim{0, 0, 0, 0.55f};              // behind a dialog

// A root with a canvas for the UI and a camera sized for 100 pixels per unit.
SceneObject& screenRoot(Engine& engine);

SceneObject& node(Engine& engine, SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size);
// Fills the parent's rectangle.
SceneObject& fill(Engine& engine, SceneObject& parent, const std::string& name);
// A picture over the whole screen, named "Background".
Image& background(Engine& engine, SceneObject& canvas, const std::string& picture);
// A picture from the app's resources; an empty path draws a plain `color` rectangle.
Image& image(Engine& engine, SceneObject& parent, const std::string& name, const std::string& picture,
             Vec2 offset, Vec2 size, Color color = Color::white());
Text& label(Engine& engine, SceneObject& parent, const std::string& name, const std::string& text,
            Vec2 offset, Vec2 size, int fontSize, Color color = kInk);
// White letters with a dark outline, for captions drawn over pictures.
Text& caption(Engine& engine, SceneObject& parent, const std::string& name, const std::string& text,
              Vec2 offset, Vec2 size, int fontSize);
// A picture that takes presses and calls `onClick`.
Button& button(Engine& engine, SceneObject& parent, const std::string& name, const std::string& picture,
               Vec2 offset, Vec2 size, std::function<void()> onClick);
// A dialog: a dimmed, press-swallowing layer over the whole screen holding a
// panel of `panelSize`. Returns the panel; the layer is its parent, named `name`.
SceneObject& dialog(Engine& engine, SceneObject& parent, const std::string& name, Vec2 panelSize);

}  // namespace shell_ui
}  // namespace wumbly
