#pragma once
// UI elements on a canvas. On a canvas, world coordinates are screen pixels
// (origin lower-left, y up); the canvas scales a 1920 x 1080 reference layout
// to the screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

class Canvas : public ComponentOf<Canvas> {
 public:
  Vec2 referenceResolution{1920, 1080};
  // 0 matches the width, 1 the height, between them a blend (log average).
  float matchWidthOrHeight = 0.5f;
  // Canvases draw (and take presses) in this order; equal orders keep hierarchy order.
  int sortingOrder = 0;

  float scaleFactor() const { return scale_; }
  // Fits the canvas rectangle to the screen; the engine calls it every frame.
  void refresh();

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  float scale_ = 1;
};

// Something drawn that may take presses.
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
};

enum class ImageType { Simple, Filled };
// Horizontal shows the left part, Vertical the bottom part, VerticalTop the
// top part (a mole rising out of its hole, cut at the hole's rim).
enum class FillMethod { Horizontal, Vertical, Radial360, VerticalTop };

class Image : public Graphic {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<Image>(*this); }
  PictureRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  bool preserveAspect = false;
  // Fills the whole rectangle keeping the picture's shape, cutting what
  // overflows evenly off both sides: a background on any screen's shape.
  bool coverAndCrop = false;

  float fillAmount() const { return fill_; }
  void setFillAmount(float f) { fill_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  // Whether a point of the rectangle `r` lies in the part a straight fill
  // (horizontal or vertical) shows: a picture takes presses only where it is
  // seen. A radial fill, or none, shows the whole rectangle here.
  bool showsPoint(const Rect& r, Vec2 p) const;

 private:
  float fill_ = 1;
};

class RawImage : public Graphic {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<RawImage>(*this); }
  PictureRef texture;
};

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::unique_ptr<Component> clone() const override { return std::make_unique<Text>(*this); }
  std::string text;
  int fontSize = 48;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // Drawn behind the letters for legibility on busy backgrounds.
  Color outline{0, 0, 0, 0};
};

// Receives presses delivered by the event system.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual bool acceptsPointer() const = 0;
  virtual void pointerDown(int finger, Vec2 pos) = 0;
  virtual void pointerUp(int finger, Vec2 pos) = 0;
  virtual void pointerClick(int finger, Vec2 pos) = 0;
};

class Button : public ComponentOf<Button>, public PointerTarget {
 public:
  using Handler = std::function<void()>;
  bool interactable = true;
  std::vector<Handler> onClick;
  std::vector<Handler> onPointerDown;
  std::vector<Handler> onPointerUp;

  void addClick(Handler h) { onClick.push_back(std::move(h)); }
  // Presses a button as the event system would (automation, tests).
  void click();
  bool pressed() const { return pressedFingers_ > 0; }

  bool acceptsPointer() const override { return interactable && isActiveAndEnabled(); }
  void pointerDown(int finger, Vec2 pos) override;
  void pointerUp(int finger, Vec2 pos) override;
  void pointerClick(int finger, Vec2 pos) override;

 protected:
  void onDisable() override { pressedFingers_ = 0; }

 private:
  int pressedFingers_ = 0;
};

// Lays out the children in a grid of equal cells.
class GridLayout : public ComponentOf<GridLayout> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  bool centered = true;  // the block of cells sits in the middle of the rectangle

  void layout();

 protected:
  void start() override { layout(); }
  void update() override { layout(); }
};

}  // namespace wumbly
