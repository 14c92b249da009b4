/*
 * Builds UI objects in layers: node and fill create a placed rectangle, image and label put a
 * picture or text on one, and button, caption and dialog are made from those. Each call adds to
 * the given parent and returns a reference for the caller to wire up. Later siblings draw over
 * earlier ones, so the order of calls is also the stacking order.
 */
#include "shell/shell_ui.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/services/resources.h"
#include "platform/ui/canvas_fit.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"
#include "shell/u_pixel_perfect_camera.h"

namespace wumbly::shell_ui {

SceneObject& screenRoot(Engine& engine) {
  SceneObject& cam = engine.create("Main Camera");
  cam.add<Camera>();
  cam.add<UPixelPerfectCamera>();
  SceneObject& canvas = engine.create("Canvas");
  canvas.add<Canvas>();
  canvas.add<CanvasFit>();
  return canvas;
}

SceneObject& node(Engine& engine, SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size) {
  SceneObject& o = engine.create(name, &parent);
  RectTransform& r = o.rect();
  r.anchorAt({0.5f, 0.5f});
  // With anchor and pivot both in the middle, the offset runs centre to centre. Another pivot
  // would shift each element by part of its size.
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = offset;
  r.sizeDelta = size;
  return o;
}

SceneObject& fill(Engine& engine, SceneObject& parent, const std::string& name) {
  SceneObject& o = engine.create(name, &parent);
  RectTransform& r = o.rect();
  r.stretch();
  r.pivot = {0.5f, 0.5f};
  return o;
}

Image& background(Engine& engine, SceneObject& canvas, const std::string& picture) {
  Image& img = fill(engine, canvas, "Background").add<Image>();
  img.sprite = engine.resources().picture(picture);
  img.coverAndCrop = true;
  return img;
}

Image& image(Engine& engine, SceneObject& parent, const std::string& name, const std::string& picture,
             Vec2 offset, Vec2 size, Color color) {
  Image& img = node(engine, parent, name, offset, size).add<Image>();
  if (!picture.empty()) img.sprite = engine.resources().picture(picture);
  img.color = color;
  return img;
}

Text& label(Engine& engine, SceneObject& parent, const std::string& name, const std::string& text,
            Vec2 offset, Vec2 size, int fontSize, Color color) {
  Text& t = node(engine, parent, name, offset, size).add<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.bold = true;
  return t;
}

Text& caption(Engine& engine, SceneObject& parent, const std::string& name, const std::string& text,
              Vec2 offset, Vec2 size, int fontSize) {
  Text& t = label(engine, parent, name, text, offset, size, fontSize, Color::white());
  t.outline = kOutline;
  return t;
}

Button& button(Engine& engine, SceneObject& parent, const std::string& name, const std::string& picture,
               Vec2 offset, Vec2 size, std::function<void()> onClick) {
  Image& img = image(engine, parent, name, picture, offset, size);
  Button& b = img.object().add<Button>();
  // A null `onClick` adds no handler, for callers that attach their own afterwards or listen for
  // pointer down and up instead.
  if (onClick) b.addClick(std::move(onClick));
  return b;
}

// The layer is not hidden here; a caller that wants the dialog closed at first deactivates the
// panel's parent once it is built.
SceneObject& dialog(Engine& engine, SceneObject& parent, const std::string& name, Vec2 panelSize) {
  SceneObject& layer = fill(engine, parent, name);
  layer.add<Dialog>();
  // The dim layer is a raycast target with no button: presses meant for the
  // screen behind stop here while the dialog is open.
  layer.add<Image>().color = kDim;
  // The panel is a child of the layer, so it draws over the dimming and is shown or hidden along
  // with it.
  return image(engine, layer, "Panel", "ui/panel", {0, 0}, panelSize).object();
}

}  // namespace wumbly::shell_ui
