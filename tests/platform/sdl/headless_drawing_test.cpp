// What the headless backend draws, read back as pixels: the same pictures a
// window would show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_components.h"
#include "platform/render/text_rasterizer.h"
#include "platform/runner/engine_runner.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

// Channels are held as int, not bytes, so the printer below shows numbers where a uint8_t would
// come out as a character. The defaulted comparison includes alpha, so an expected colour must
// name all four channels.
struct Rgba {
  int r, g, b, a;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// GoogleTest uses this operator to print both colours when an EXPECT_EQ on them fails.
std::ostream& operator<<(std::ostream& o, const Rgba& c) {
  return o << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Screen size 192x108 keeps the canvas at 1/10 of the 1920x1080 layout.
class HeadlessDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    backend_ = SdlBackend::create({true, 192, 108, "test"}, &error);
    ASSERT_TRUE(backend_) << error;
    rt_ = std::make_unique<EngineRunner>(Engine::Config{192, 108, 1});
    backend_->attach(rt_->engine());
  }
  // A scene with a black camera background and one canvas; `build` adds to it.
  void start(std::function<void(Engine&, SceneObject&)> build) {
    rt_->engine().scenes().add("S", [build](Engine& e) {
      e.create("Cam").add<Camera>().background = Color{0, 0, 0, 1};
      SceneObject& canvas = e.create("Canvas");
      canvas.add<Canvas>();
      build(e, canvas);
    });
    rt_->start("S");
    rt_->step();
    backend_->draw(rt_->engine(), &shot_);
  }
  static SceneObject& box(Engine& e, SceneObject& parent, Vec2 pos, Vec2 size, Color c) {
    SceneObject& o = e.create("Box", &parent);
    o.rect().anchorAt({0.5f, 0.5f});
    o.rect().anchoredPosition = pos;
    o.rect().sizeDelta = size;
    o.add<Image>().color = c;
    return o;
  }
  Rgba at(int x, int y) const {
    const std::uint8_t* p = shot_.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }
  std::unique_ptr<SdlBackend> backend_;
  std::unique_ptr<EngineRunner> rt_;
  Picture shot_;
};

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

TEST_F(HeadlessDrawingTest, ImagesLandAtTheirRectanglesWithTintAndAlpha) {
  start([](Engine& e, SceneObject& canvas) {
    box(e, canvas, {-480, 0}, {400, 400}, kRed);
    box(e, canvas, {480, 0}, {400, 400}, Color{0, 0, 1, 0.5f});
  });
  ASSERT_EQ(shot_.width, 192);
  ASSERT_EQ(shot_.height, 108);
  EXPECT_EQ(at(48, 54), (Rgba{255, 0, 0, 255}));  // left box centre
  EXPECT_EQ(at(96, 54), (Rgba{0, 0, 0, 255})) << "between the boxes: the camera's background";
  const Rgba half = at(144, 54);
  EXPECT_EQ(half.r, 0);
  // Half of 255 is 127.5, so the tolerance leaves room for either rounding and for the blend's
  // own.
  EXPECT_NEAR(half.b, 128, 2) << "half-transparent blue over black";
}

TEST_F(HeadlessDrawingTest, GroupAlphaAndInactiveObjectsCount) {
  start([](Engine& e, SceneObject& canvas) {
    SceneObject& group = e.create("Group", &canvas);
    // The group has to fill the canvas, or the box anchored to its centre would not land on pixel
    // (48, 54).
    group.rect().stretch();
    group.setAlpha(0.5f);
    box(e, group, {-480, 0}, {400, 400}, kRed);
    // Same place as a visible box would have, so the background showing at (144, 54) proves that
    // the inactive one was left out.
    box(e, canvas, {480, 0}, {400, 400}, kRed).setActive(false);
  });
  EXPECT_NEAR(at(48, 54).r, 128, 2);
  EXPECT_EQ(at(144, 54), (Rgba{0, 0, 0, 255}));
}

TEST_F(HeadlessDrawingTest, CoverAndCropKeepsThePicturesShapeAndCutsItsSides) {
  // Four columns: red, green, green, blue. Stretched into a square, red and
  // blue would show at its sides; covered, only the middle shows.
  auto pic = std::make_shared<Picture>("strip", 4, 1);
  const std::uint8_t columns[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  for (int x = 0; x < 4; ++x) std::copy_n(columns[x], 4, pic->pixel(x, 0));
  start([pic](Engine& e, SceneObject& canvas) {
    // Stretched over x 28..68, each of the four columns is 10 px wide, so red covers 28..38 and
    // the sample at x 30 falls in it.
    Image& stretched = *box(e, canvas, {-480, 0}, {400, 400}, Color::white()).get<Image>();
    stretched.sprite = pic;
    Image& covered = *box(e, canvas, {480, 0}, {400, 400}, Color::white()).get<Image>();
    covered.sprite = pic;
    // To cover 40 px of height, the 4x1 strip grows to 160x40, with 40 px to a column. The box
    // keeps the middle 40 px, columns 1.5 to 2.5, which are both green. The samples lie near both
    // edges of x 124..164 as well as at its centre.
    covered.coverAndCrop = true;
  });
  EXPECT_EQ(at(30, 54), (Rgba{255, 0, 0, 255})) << "stretched: the red column at the left";
  for (int x : {126, 144, 161}) EXPECT_EQ(at(x, 54), (Rgba{0, 255, 0, 255})) << "covered, at x " << x;
}

TEST_F(HeadlessDrawingTest, FillMethodsShowTheirPart) {
  start([](Engine& e, SceneObject& canvas) {
    auto filled = [&](Vec2 pos, FillMethod m, float f) {
      Image* img = box(e, canvas, pos, {400, 400}, kRed).get<Image>();
      img->type = ImageType::Filled;
      img->fillMethod = m;
      img->setFillAmount(f);
    };
    filled({-600, 0}, FillMethod::Horizontal, 0.5f);
    filled({0, 0}, FillMethod::Vertical, 0.5f);
    filled({600, 0}, FillMethod::Radial360, 0.25f);
  });
  // Horizontal: left half of the box spanning x 16..56.
  EXPECT_EQ(at(26, 54).r, 255);
  // The fill ends at the box's centre, x 36; the two samples lie 10 px to either side of it.
  EXPECT_EQ(at(46, 54).r, 0);
  // Vertical: bottom half of the box spanning y 34..74 (top-left origin).
  EXPECT_EQ(at(96, 64).r, 255);
  EXPECT_EQ(at(96, 44).r, 0);
  // Radial from twelve o'clock clockwise, a quarter: the top-right quadrant only.
  EXPECT_EQ(at(166, 44).r, 255);
  // The box's centre is (156, 54). The three samples are 10 px from it along both axes, in the
  // top-right, top-left and bottom-right quadrants.
  EXPECT_EQ(at(146, 44).r, 0);
  EXPECT_EQ(at(166, 64).r, 0);
}

TEST_F(HeadlessDrawingTest, ARadialFillOfAPictureShowsExactlyTheSweptPart) {
  // A picture (not a plain colour) is drawn from its quad's bake where the
  // sweep reached: a quarter, past half, nearly all.
  auto white = std::make_shared<Picture>("white", 8, 8);
  std::fill(white->rgba.begin(), white->rgba.end(), std::uint8_t(255));
  const float fills[3] = {0.25f, 0.6f, 0.9f};
  start([&](Engine& e, SceneObject& canvas) {
    for (int k = 0; k < 3; ++k) {
      Image* img = box(e, canvas, {float(-600 + 600 * k), 0}, {400, 400}, kRed).get<Image>();
      img->sprite = white;
      img->type = ImageType::Filled;
      img->fillMethod = FillMethod::Radial360;
      img->setFillAmount(fills[k]);
    }
  });
  for (int k = 0; k < 3; ++k) {
    const float cx = 36 + 60 * k, cy = 54, sweep = 360 * fills[k];
    for (int y = 35; y < 73; ++y)
      for (int x = int(cx) - 19; x < int(cx) + 19; ++x) {
        const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
        if (std::hypot(dx, dy) < 2) continue;
        // Clockwise from twelve o'clock, in degrees; pixels on the sweep's
        // edges may go either way.
        float angle = std::atan2(dx, -dy) * 57.2957795f;
        if (angle < 0) angle += 360;
        if (std::min({angle, std::fabs(angle - sweep), 360 - angle}) < 4) continue;
        EXPECT_EQ(at(x, y).r, angle < sweep ? 255 : 0) << "fill " << fills[k] << " at " << x << "," << y;
      }
  }
}

TEST_F(HeadlessDrawingTest, HigherSortingOrderDrawsOnTopWhateverTheHierarchy) {
  start([](Engine& e, SceneObject& canvas) {
    canvas.get<Canvas>()->sortingOrder = 5;
    box(e, canvas, {0, 0}, {400, 400}, kBlue);
    // This canvas is created after the other one and its box covers the same pixels, so drawing in
    // order of creation would leave red on top. Only the lower sortingOrder puts it beneath.
    SceneObject& under = e.create("Under");
    under.add<Canvas>().sortingOrder = 1;
    box(e, under, {0, 0}, {400, 400}, kRed);
  });
  EXPECT_EQ(at(96, 54), (Rgba{0, 0, 255, 255}));
}

TEST_F(HeadlessDrawingTest, WorldSpriteSeenThroughTheCamera) {
  auto pic = std::make_shared<Picture>("sq", 10, 10);
  // Sets red and alpha in each pixel; the checks below read the red channel alone.
  for (std::size_t i = 0; i < pic->rgba.size(); i += 4) pic->rgba[i] = pic->rgba[i + 3] = 255;
  start([pic](Engine& e, SceneObject&) {
    // Orthographic size 5: 108 px for 10 units, so the 10x10 sprite at 10
    // pixels per unit is one unit (10.8 px) wide, one unit right of the centre.
    SceneObject& s = e.create("Sprite");
    s.setPosition({1, 0, 0});
    SpriteRenderer& r = s.add<SpriteRenderer>();
    r.sprite = pic;
    r.pixelsPerUnit = 10;
  });
  // The sprite's centre is at x 96 + 10.8 = 106.8, so it spans about 101.4 to 112.2. x 114 lies
  // just past its right edge, and x 96 is the screen's centre, where it would sit if its position
  // were ignored.
  EXPECT_EQ(at(107, 54).r, 255);
  EXPECT_EQ(at(114, 54).r, 0);
  EXPECT_EQ(at(96, 54).r, 0);
}

TEST_F(HeadlessDrawingTest, TurnedAndMirroredPicturesKeepTheirSides) {
  // Red left half, blue right half.
  auto pic = std::make_shared<Picture>("halves", 20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      std::uint8_t* p = pic->pixel(x, y);
      // Index 0 is the red channel and index 2 the blue one.
      p[x < 10 ? 0 : 2] = 255;
      p[3] = 255;
    }
  start([pic](Engine& e, SceneObject& canvas) {
    SceneObject& turned = box(e, canvas, {-480, 0}, {400, 400}, Color::white());
    turned.get<Image>()->sprite = pic;
    turned.setLocalRotation(90);  // a quarter turn anticlockwise: the left half goes to the bottom
    SceneObject& mirrored = box(e, canvas, {480, 0}, {400, 400}, Color::white());
    mirrored.get<Image>()->sprite = pic;
    // A negative x scale flips the box about its own middle, so it still covers x 124..164 and
    // only its halves change places.
    mirrored.setLocalScale({-1, 1, 1});
  });
  // The box is centred on (48, 54) and rows count downwards, so y 64 is in its lower half and y 44
  // in its upper half.
  EXPECT_EQ(at(48, 64), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(48, 44), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(at(134, 54), (Rgba{0, 0, 255, 255})) << "mirrored: blue on the left";
  EXPECT_EQ(at(154, 54), (Rgba{255, 0, 0, 255}));
}

TEST_F(HeadlessDrawingTest, ParticlesAndLinesOnACanvasDrawInPixels) {
  start([](Engine& e, SceneObject& canvas) {
    // A still particle 40 px across at the centre of the left half.
    SceneObject& fx = box(e, canvas, {-480, 0}, {10, 10}, Color::white());
    // With its Image off, the box serves only as the place the particle comes from, and any colour
    // at its centre is the particle's.
    fx.get<Image>()->setEnabled(false);
    ParticleSystem& ps = fx.add<ParticleSystem>();
    // Without speed or gravity the particle stays at its starting point through the step that
    // start() runs. Equal minimum and maximum take the chance out of its speed and size.
    ps.speedMin = ps.speedMax = 0;
    ps.gravity = 0;
    ps.sizeMin = ps.sizeMax = 40;
    ps.startColor = kRed;
    ps.emit(1);
    // A blue line 6 px wide along y = 20 px from the bottom, across the right half.
    LineRenderer& line = e.create("Line", &canvas).add<LineRenderer>();
    // These points are screen pixels counted from the lower-left corner, not layout units, which
    // is why the checks turn y into a row with 108 - y.
    line.positions = {Vec3{100, 20, 0}, Vec3{180, 20, 0}};
    line.width = 6;
    line.color = kBlue;
  });
  EXPECT_EQ(at(48, 54), (Rgba{255, 0, 0, 255}));
  // Row 20 is 34 px above the centre. A 40 px square reaches at most 20 * sqrt(2), about 28.3 px,
  // from its centre at any angle, so the pixel must stay black.
  EXPECT_EQ(at(48, 20), (Rgba{0, 0, 0, 255})) << "the particle (turned any way) is no bigger than its size";
  EXPECT_EQ(at(140, 108 - 20), (Rgba{0, 0, 255, 255}));
  // The line is 3 px thick to each side of y 20, so y 30 is well clear of it.
  EXPECT_EQ(at(140, 108 - 30), (Rgba{0, 0, 0, 255}));
}

TEST_F(HeadlessDrawingTest, WideLinesHaveRoundEndsAndALineFoldedOntoOnePointDrawsNothing) {
  start([](Engine& e, SceneObject& canvas) {
    // 20 px wide, from (40, 50) to (100, 50), origin lower-left.
    LineRenderer& line = e.create("Line", &canvas).add<LineRenderer>();
    // Half the width is 10 px, so the round ends reach x 30 and x 110. The samples at x 34 and x
    // 105 lie beyond the points but within those ends.
    line.positions = {Vec3{40, 50, 0}, Vec3{100, 50, 0}};
    line.width = 20;
    line.color = kBlue;
    // At rest: both ends on one point.
    LineRenderer& folded = e.create("Folded", &canvas).add<LineRenderer>();
    // Round ends alone would paint a disc 20 px across at this point; a line without length must
    // not leave one.
    folded.positions = {Vec3{150, 80, 0}, Vec3{150, 80, 0}};
    folded.width = 20;
    folded.color = kRed;
  });
  EXPECT_EQ(at(105, 108 - 50), (Rgba{0, 0, 255, 255})) << "the end goes on past the last point";
  EXPECT_EQ(at(34, 108 - 50), (Rgba{0, 0, 255, 255}));
  // (108, 58) is 8 px right of and 8 px above the end point, about 11.3 px away: outside the 10 px
  // radius, though a square end would cover it.
  EXPECT_EQ(at(108, 108 - 58), (Rgba{0, 0, 0, 255})) << "round, not square: the corner stays empty";
  EXPECT_EQ(at(32, 108 - 42), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(at(150, 108 - 80), (Rgba{0, 0, 0, 255}));
}

TEST_F(HeadlessDrawingTest, PortraitRequestTurnsTheCanvas) {
  start([](Engine& e, SceneObject& canvas) { box(e, canvas, {0, 0}, {200, 200}, kRed); });
  // The screen reports its swapped size at once, before the next step. The picture follows with
  // the next draw, which gives shot_ its new size.
  rt_->engine().screen().setOrientation(Orientation::Portrait);
  EXPECT_EQ(rt_->engine().screen().width(), 108);
  EXPECT_EQ(rt_->engine().screen().height(), 192);
  rt_->step();
  backend_->draw(rt_->engine(), &shot_);
  EXPECT_EQ(shot_.width, 108);
  EXPECT_EQ(shot_.height, 192);
}

TEST_F(HeadlessDrawingTest, StillPicturesAreBakedOnceAndMovingOnesDoNotPileUp) {
  auto pic = std::make_shared<Picture>("dot", 8, 8);
  std::fill(pic->rgba.begin(), pic->rgba.end(), 200);
  SceneObject* spinner = nullptr;
  start([&spinner, pic](Engine& e, SceneObject& canvas) {
    box(e, canvas, {-480, 0}, {400, 400}, kRed).get<Image>()->sprite = pic;
    // Kept for turning the box later; the pointer is set while start() loads the scene.
    spinner = &box(e, canvas, {480, 0}, {400, 400}, kBlue);
    spinner->get<Image>()->sprite = pic;
  });
  const std::size_t still = backend_->bakedCount();
  // Both boxes show one picture at one size and differ in tint, which is enough to need a bake
  // each.
  EXPECT_EQ(still, 2u);
  for (int i = 0; i < 5; ++i) backend_->draw(rt_->engine());
  EXPECT_EQ(backend_->bakedCount(), still) << "a still scene reuses its bakes";
  // A full turn, a new angle every frame, for longer than a bake is kept.
  for (int i = 0; i < 400; ++i) {
    // 400 steps of 0.9 degrees make 360, so no angle comes twice and no bake can be reused. If old
    // ones were kept, the count would grow by about one a frame.
    spinner->setLocalRotation(float(i) * 0.9f);
    rt_->step();
    backend_->draw(rt_->engine());
  }
  EXPECT_LE(backend_->bakedCount(), still + 2) << "an angle drawn once is let go by the next frame";
}

// A picture beneath opaque ones is not drawn (nor even baked) where they
// hide it, and hiding is decided per pixel: two halves side by side hide
// the screen between them, a hole in one shows what lies beneath.
TEST_F(HeadlessDrawingTest, WhatOpaquePicturesHideIsNotDrawn) {
  auto plain = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto pic = std::make_shared<Picture>("plain", 4, 4);
    for (int i = 0; i < 16; ++i)
      std::copy_n(std::array<std::uint8_t, 4>{r, g, b, 255}.data(), 4, &pic->rgba[i * 4]);
    return pic;
  };
  auto holed = plain(0, 0, 255);
  holed->pixel(3, 3)[3] = 0;
  struct Case {
    PictureRef right;
    std::size_t baked;
    Rgba corner;  // the right half's bottom-right pixel
  } cases[] = {{plain(0, 0, 255), 2, {0, 0, 255, 255}}, {holed, 3, {0, 255, 0, 255}}};
  for (const Case& c : cases) {
    start([&](Engine& e, SceneObject& canvas) {
      box(e, canvas, {0, 0}, {1920, 1080}, kWhite).get<Image>()->sprite = plain(0, 255, 0);
      // Halves meeting at x = 113 of 192, and a see-through bar across the seam.
      box(e, canvas, {-395, 0}, {1130, 1080}, kWhite).get<Image>()->sprite = plain(255, 0, 0);
      box(e, canvas, {565, 0}, {790, 1080}, kWhite).get<Image>()->sprite = c.right;
      box(e, canvas, {170, 0}, {200, 200}, Color{1, 1, 1, 0.5f});
    });
    EXPECT_EQ(backend_->bakedCount(), c.baked) << "the green beneath is baked only where it shows";
    EXPECT_EQ(at(112, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(113, 10), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(191, 107), c.corner);
    const Rgba left = at(112, 54), right = at(113, 54);
    EXPECT_NEAR(left.r, 255, 1);
    EXPECT_NEAR(left.g, 128, 2) << "the bar over the red half";
    EXPECT_NEAR(right.r, 128, 2) << "the bar over the blue half";
    EXPECT_NEAR(right.b, 255, 1);
    rt_ = std::make_unique<EngineRunner>(Engine::Config{192, 108, 1});
    std::string error;
    backend_ = SdlBackend::create({true, 192, 108, "test"}, &error);
    ASSERT_TRUE(backend_) << error;
    backend_->attach(rt_->engine());
  }
}

// Stands in for a font with sizes that can be worked out by hand: a line is a solid white block,
// `px` high and half of `px` wide per byte of text. The counters show when the DrawList asked for
// a picture instead of using its cache.
class CountingRasterizer : public TextRasterizer {
 public:
  int calls = 0;
  PictureRef renderEmoji(const std::string&, int, const std::string&) override { return nullptr; }
  int boldCalls = 0;
  // Goes through renderText, so a bold line raises both counters; only boldCalls tells it from a
  // regular one.
  PictureRef renderBoldText(const std::string& s, int px, Color c, const std::string& name) override {
    ++boldCalls;
    return renderText(s, px, c, name);
  }
  PictureRef renderText(const std::string& s, int px, Color, const std::string& name) override {
    ++calls;
    auto p = std::make_shared<Picture>(name, int(s.size()) * px / 2, px);
    std::fill(p->rgba.begin(), p->rgba.end(), 255);
    return p;
  }
};

TEST(DrawListTest, TextIsRasterizedOncePerTextAndSizeAndSplitIntoLines) {
  EngineRunner rt({1920, 1080, 1});
  Text* label = nullptr;
  rt.engine().scenes().add("S", [&label](Engine& e) {
    SceneObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& t = e.create("txt", &canvas);
    t.rect().sizeDelta = {1000, 400};
    label = &t.add<Text>();
    label->text = "two\nlines";
    label->fontSize = 40;
  });
  rt.start("S");
  rt.step();
  CountingRasterizer raster;
  DrawList list(&raster);
  list.build(rt.engine());
  list.build(rt.engine());
  EXPECT_EQ(raster.calls, 2) << "one per line, the second frame from the cache";
  ASSERT_EQ(list.commands().size(), 2u);
  EXPECT_LT(list.commands()[0].centre.y, list.commands()[1].centre.y) << "first line on top";
  label->text = "changed";
  list.build(rt.engine());
  EXPECT_EQ(raster.calls, 3);
  label->bold = true;
  list.build(rt.engine());
  list.build(rt.engine());
  EXPECT_EQ(raster.boldCalls, 1) << "bold text is set in bold, once, and kept apart from the regular line";
}

TEST(DrawListTest, AListTellsWhetherItPaintsWhatTheOneBeforeDid) {
  EngineRunner rt({1920, 1080, 1});
  Image* box = nullptr;
  Text* label = nullptr;
  ParticleSystem* sparks = nullptr;
  auto page = std::make_shared<Picture>("page", 4, 4);
  rt.engine().scenes().add("S", [&](Engine& e) {
    SceneObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& b = e.create("box", &canvas);
    b.rect().sizeDelta = {100, 100};
    box = &b.add<Image>();
    box->sprite = page;
    SceneObject& t = e.create("txt", &canvas);
    t.rect().sizeDelta = {1000, 400};
    label = &t.add<Text>();
    label->text = "still";
    sparks = &t.add<ParticleSystem>();
  });
  rt.start("S");
  rt.step();
  CountingRasterizer raster;
  DrawList list(&raster);
  list.build(rt.engine());
  EXPECT_FALSE(list.sameAsPrevious()) << "the first list has nothing to match";
  rt.step();
  list.build(rt.engine());
  EXPECT_TRUE(list.sameAsPrevious()) << "a frame in which nothing changed";

  // Whatever changes it, by whatever code: a colour, a text, an activity, a
  // place, a tween, particles.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"colour",
       [&] {
         box->color = Color{1, 0, 0, 1};
       }},
      {"text", [&] { label->text = "changed"; }},
      {"activity", [&] { box->object().setActive(false); }},
      {"activity back", [&] { box->object().setActive(true); }},
      {"place",
       [&] {
         box->object().rect().anchoredPosition = {5, 0};
       }},
      // A painting: the same picture object, painted into in place.
      {"picture painted in place", [&] { ++page->version; }},
      {"tween", [&] { rt.engine().tweens().anchoredX(box->object(), 300, Duration::scaled(1)); }},
      {"particles", [&] { sparks->emit(4); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    rt.step();
    list.build(rt.engine());
    EXPECT_FALSE(list.sameAsPrevious()) << what;
  }
  rt.step();
  list.build(rt.engine());
  EXPECT_FALSE(list.sameAsPrevious()) << "the tween and the particles go on moving";
  rt.advance(3);
  list.build(rt.engine());
  rt.step();
  list.build(rt.engine());
  EXPECT_TRUE(list.sameAsPrevious()) << "still again once they are over";
}

// Commands drawn for one label of `size` (reference pixels) at 40 px.
std::vector<DrawCommand> drawLabel(const std::string& text, Vec2 size) {
  EngineRunner rt({1920, 1080, 1});
  rt.engine().scenes().add("S", [&](Engine& e) {
    SceneObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& t = e.create("txt", &canvas);
    t.rect().sizeDelta = size;
    Text& label = t.add<Text>();
    label.text = text;
    label.fontSize = 40;
  });
  rt.start("S");
  rt.step();
  CountingRasterizer raster;  // 20 px a character at 40 px
  DrawList list(&raster);
  list.build(rt.engine());
  return list.commands();
}

TEST(DrawListTest, TextWrapsAtSpacesWhereThatKeepsItLargerAndShrinksOtherwise) {
  struct Case {
    const char* text;
    Vec2 size;
    std::vector<float> widths;  // of the drawn lines, top first
    float height;               // of each line
  };
  // The larger text wins, worked out at 20 px a character. "a long caption" is 280 px wide and
  // halves to fit 140; on two lines, 80 px high in 40, it would halve as well, so it stays on one.
  // "aa bb cc dd" on one line would shrink by 100/220 to about 18 px, but on two lines of 100 px
  // it only halves, to 20 px.
  const Case cases[] = {
      // A one-line rectangle: shrink, never wrap.
      {"a long caption", {140, 40}, {140}, 20},
      // A single word wider than its rectangle can only shrink.
      {"caption", {70, 200}, {70}, 20},
      // Room below: three words on two lines at full size.
      {"one two six", {160, 200}, {140, 60}, 40},
      // Wrapped lines taller than the rectangle shrink to its height.
      {"aa bb cc dd", {100, 40}, {50, 50}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<DrawCommand> cmds = drawLabel(c.text, c.size);
    // Ends the test on a wrong number of lines, which also keeps the widths[i] below in range.
    ASSERT_EQ(cmds.size(), c.widths.size());
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      EXPECT_NEAR(cmds[i].size.x, c.widths[i], 0.5) << "line " << i;
      EXPECT_NEAR(cmds[i].size.y, c.height, 0.5) << "line " << i;
      if (i > 0) {
        EXPECT_GT(cmds[i].centre.y, cmds[i - 1].centre.y) << "lines run downwards";
      }
    }
  }
}

}  // namespace
}  // namespace wumbly
