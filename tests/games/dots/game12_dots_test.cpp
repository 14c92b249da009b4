// Connect-the-dots' rules and timing: which touches reach a dot, where the
// line's free end goes, the help button and its blink per difficulty, the
// finished picture's fades, the bar, and the level kept between visits.
#include "games/dots/game12_dots.h"

#include <gtest/gtest.h>

#include <optional>

#include "games/dots/dots_level_template.h"
#include "games/dots/dots_levels.h"
#include "games/dots/dots_test_scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui.h"
#include "round/shared_assets.h"
#include "shell/settings_keys.h"

namespace wumbly {
namespace {

using testing::DotsTestScene;

constexpr double kFrame = EngineRunner::kStep;
const char* const kKey = GAME12_DOTS.key;

struct DotsTest : ::testing::Test {
  std::unique_ptr<DotsTestScene> scene;
  void open(int difficulty, std::optional<int> storedLevel = {}) {
    scene.reset();  // the old fixture's teardown resets the process-wide state
    scene = std::make_unique<DotsTestScene>(difficulty);
    if (storedLevel) scene->engine().settings().setInt(kKey, *storedLevel);
    scene->start();
  }
  Game12_Dots& game() { return scene->game(); }
  EngineRunner& rt() { return scene->rt; }
  LineRenderer& line() { return *game().lineRenderer; }
  RawImage& dotImage(int i) { return *game().dotSet()->child(i)->get<RawImage>(); }
  // Where a screen point (top-left origin) lies in the line's world.
  Vec3 world(Vec2 topLeft) {
    const Vec2 e = rt().toEngine(topLeft);
    return {e.x, e.y, 0};
  }
  void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
    EXPECT_FLOAT_EQ(a.z, b.z);
  }
  int spoken() {
    int n = 0;
    for (auto& h : scene->happened) n += h.kind == "sound" && h.text.rfind("numeros/", 0) == 0;
    return n;
  }
  // Completes the current picture with one drag; returns when the last dot was reached.
  double completePicture() {
    const std::vector<Vec2> dots = scene->dotCentres();
    scene->drag(dots);
    return scene->lastHeard("sfx/complete");
  }
};

TEST_F(DotsTest, OnlyTheNextDotIsReachedAndTheFreeEndFollowsTheFinger) {
  open(3);
  const std::vector<Vec2> dots = scene->dotCentres();
  ASSERT_EQ(int(dots.size()), game().pointsToWin());
  const Vec3 first = world(dots[0]);
  expectNear(line().positions.at(0), first);
  expectNear(line().positions.at(1), first);

  // Any dot but the first, and empty space, before the first dot: nothing.
  rt().tap(dots[1]);
  rt().tap(dots[3]);
  scene->drag({{960, 200}, {900, 300}});
  EXPECT_EQ(game().nextPoint(), 0);
  EXPECT_EQ(spoken(), 0);
  EXPECT_EQ(line().positionCount(), 2);
  expectNear(line().positions.at(1), first);

  rt().tap(dots[0]);
  EXPECT_EQ(scene->heard("numeros/1/translate_tts.1"), 1);
  EXPECT_EQ(game().nextPoint(), 1);
  EXPECT_EQ(dotImage(0).color.a, 0.f);
  EXPECT_FLOAT_EQ(game().dotSet()->child(0)->localScale().x, 0.6f);
  ASSERT_EQ(line().positionCount(), 2);
  expectNear(line().positions[0], first);
  expectNear(line().positions[1], first);

  // Empty space and a dot out of turn both just move the free end there.
  rt().down(0, {1000, 500});
  rt().step();
  expectNear(line().positions[1], world({1000, 500}));
  expectNear(game().lastWorldPoint(), world({1000, 500}));
  const Vec2 offCentre = dots[4] + Vec2{5, 5};
  rt().move(0, offCentre);
  rt().step();
  expectNear(line().positions[1], world(offCentre));
  EXPECT_EQ(game().nextPoint(), 1);
  // Lifting leaves the free end where it was.
  rt().up(0, {1200, 300});
  rt().step();
  expectNear(line().positions[1], world(offCentre));

  // Dragging on to the second dot makes it a corner and starts a new free end.
  rt().tap(dots[1]);
  EXPECT_EQ(scene->heard("numeros/1/translate_tts.2"), 1);
  ASSERT_EQ(line().positionCount(), 3);
  expectNear(line().positions[1], world(dots[1]));
  expectNear(line().positions[2], world(dots[1]));
}

TEST_F(DotsTest, TheHelpButtonsSquareSwallowsTouchesEvenOverADot) {
  open(2);
  ASSERT_TRUE(scene->active("Canvas/btnHelp"));
  SceneObject& help = *game().btnHelp;
  const Vec3 home = help.position();
  const std::vector<Vec2> dots = scene->dotCentres();
  // The button (pivot at its top-right corner) moved so it covers dot 0.
  const Vec3 dot0 = game().dotSet()->child(0)->position();
  help.setPosition({dot0.x + 75, dot0.y + 75, 0});
  rt().down(0, dots[0]);
  rt().step();
  rt().move(0, dots[0] + Vec2{10, -10});
  rt().step();
  EXPECT_EQ(game().nextPoint(), 0) << "the touch fell in the button's square";
  EXPECT_EQ(spoken(), 0);
  rt().cancel(0);
  rt().step();

  help.setPosition(home);
  rt().tap(dots[0]);
  ASSERT_EQ(game().nextPoint(), 1);
  rt().down(0, {900, 600});
  rt().step();
  rt().move(0, scene->helpButtonCentre());
  rt().step();
  expectNear(line().positions[1], world({900, 600}));  // the free end never enters the button
  EXPECT_TRUE(help.activeSelf()) << "a finger sliding on to the button is not a press";
}

TEST_F(DotsTest, TheBlinkPerDifficulty) {
  const Color red = Game12_Dots::kDotColor, dark = Game12_Dots::kHelpDark;
  auto near = [](Color a, Color b) { return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f; };

  // Easy: dot 0 blinks from the start, every 0.3 s from one end to the other,
  // and the blink moves on to whichever dot is next.
  open(1);
  EXPECT_FALSE(scene->active("Canvas/btnHelp"));
  rt().advance(0.3 - kFrame);
  EXPECT_TRUE(near(dotImage(0).color, dark));
  rt().advance(0.3);
  EXPECT_TRUE(near(dotImage(0).color, red));
  rt().tap(scene->dotCentres()[0]);
  EXPECT_EQ(dotImage(0).color.a, 0.f);
  bool moved = false;
  for (int i = 0; i < 40; ++i, rt().step()) moved = moved || !near(dotImage(1).color, red);
  EXPECT_TRUE(moved) << "dot 1 blinks now";
  EXPECT_EQ(dotImage(0).color.a, 0.f) << "the reached dot stays hidden";

  // Hard: no button, and nothing ever blinks; the hidden button's corner draws.
  open(3);
  EXPECT_FALSE(scene->active("Canvas/btnHelp"));
  for (int i = 0; i < 40; ++i, rt().step()) ASSERT_TRUE(near(dotImage(0).color, red));
  rt().tap(scene->dotCentres()[0]);
  rt().down(0, scene->helpButtonCentre());
  rt().step();
  expectNear(line().positions[1], world(scene->helpButtonCentre()));

  // Medium: the button shows, and its press hides it and starts the blink.
  open(2);
  ASSERT_TRUE(scene->active("Canvas/btnHelp"));
  for (int i = 0; i < 40; ++i, rt().step()) ASSERT_TRUE(near(dotImage(0).color, red));
  rt().tap(scene->helpButtonCentre());
  EXPECT_FALSE(scene->active("Canvas/btnHelp"));
  EXPECT_EQ(spoken(), 0) << "the press reached no dot";
  rt().advance(0.3);
  EXPECT_FALSE(near(dotImage(0).color, red));
}

TEST_F(DotsTest, MediumShowsTheButtonAtEveryLevelAndAPressBetweenPicturesDoesNothing) {
  open(2);
  completePicture();
  ASSERT_TRUE(game().stopped());
  rt().tap(scene->helpButtonCentre());
  EXPECT_TRUE(scene->active("Canvas/btnHelp")) << "pressed while waiting: still shown";
  rt().advance(4);
  ASSERT_EQ(game().level(), 2);
  EXPECT_TRUE(scene->active("Canvas/btnHelp"));
  EXPECT_TRUE(dotImage(0).color == Game12_Dots::kDotColor) << "no blink left over from the press";

  // Easy starts the blink again on the new picture's first dot.
  open(1);
  completePicture();
  rt().advance(4.15);
  ASSERT_EQ(game().level(), 2);
  EXPECT_FALSE(dotImage(0).color == Game12_Dots::kDotColor);
}

TEST_F(DotsTest, AFinishedPictureClosesFadesTheColourInAndOutAndLoadsTheNextLevelFourSecondsLater) {
  open(3);
  const int dots = game().pointsToWin();
  const double done = completePicture();
  EXPECT_TRUE(game().stopped());
  EXPECT_TRUE(line().loop) << "the outline closes back to dot 1";
  EXPECT_EQ(line().positionCount(), dots + 1);
  const auto sounds = scene->since(done - 1e-6);
  ASSERT_GE(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].text, "numeros/1/translate_tts." + std::to_string(dots));
  EXPECT_EQ(sounds[1].text, "sfx/complete");
  EXPECT_NEAR(game().progress->fillAmount(), 0.34f, 1e-5);
  EXPECT_EQ(scene->engine().settings().getInt(kKey, 1), 1) << "stored when the next level starts";

  // Touches are ignored while the picture shows.
  const std::vector<Vec3> before = line().positions;
  scene->drag({{300, 300}, {900, 500}});
  EXPECT_EQ(line().positions, before);

  Image& full = *game().imatge;
  auto alphaAt = [&](double t) {
    rt().advance(done + t - scene->now());
    return full.color.a;
  };
  // In over 3 s, quadratic ease-out; out over 1 s.
  EXPECT_NEAR(alphaAt(1.5), 0.75f, 0.03f);
  EXPECT_NEAR(alphaAt(3.0), 1.f, 0.01f);
  EXPECT_NEAR(alphaAt(3.5), 0.25f, 0.04f);
  EXPECT_EQ(game().level(), 1);
  rt().advance(done + 4 - kFrame - scene->now());
  EXPECT_EQ(game().level(), 1) << "still the first picture just before 4 s";
  rt().step();
  rt().step();
  EXPECT_EQ(game().level(), 2);
  EXPECT_EQ(scene->engine().settings().getInt(kKey, 0), 2);
  EXPECT_EQ(full.color.a, 0.f);
  EXPECT_FALSE(game().stopped());
  EXPECT_EQ(game().nextPoint(), 0);
  EXPECT_FALSE(line().loop);
  EXPECT_EQ(line().positionCount(), 2);
  EXPECT_EQ(int(scene->dotCentres().size()), int(dotsLevels()[1].dots.size()));
  EXPECT_EQ(full.sprite->name, "dots/" + dotsLevels()[1].name);
  EXPECT_EQ(game().imatgeSordo->sprite->name, "dots/" + dotsLevels()[1].name + "_muted");
}

TEST_F(DotsTest, TheBarFillsByThirdsAndOnlyTheThirdPictureOpensTheWinLayerFourSecondsLater) {
  open(3, 9);
  const float fills[] = {0.34f, 0.68f, 1.f};
  const int levels[] = {9, 10, 1};
  for (int picture = 0; picture < 3; ++picture) {
    SCOPED_TRACE("picture " + std::to_string(picture + 1));
    EXPECT_EQ(game().level(), levels[picture]);
    const double done = completePicture();
    EXPECT_NEAR(game().progress->fillAmount(), fills[picture], 1e-5);
    if (picture < 2) {
      rt().advance(done + 4.05 - scene->now());
      EXPECT_FALSE(game().WinLayer->activeSelf());
      continue;
    }
    // After the third, the next level is stored at once: the next visit starts there.
    EXPECT_EQ(scene->engine().settings().getInt(kKey, 0), 2);
    rt().advance(done + 4 - kFrame - scene->now());
    EXPECT_FALSE(game().WinLayer->activeSelf());
    rt().step();
    rt().step();
    EXPECT_TRUE(game().WinLayer->activeSelf());
    EXPECT_EQ(game().level(), 2);
  }
  // The level wrapped from the last picture to the first on the way.
  bool wrapped = false;
  for (auto& h : scene->happened) wrapped = wrapped || (h.kind == "setting" && h.event.number("value") == 1);
  EXPECT_TRUE(wrapped);
  rt().advance(2);
  EXPECT_TRUE(game().stopped()) << "touches stay ignored under the win layer";
}

TEST_F(DotsTest, AStoredLevelOutsideTheLevelsStartsAtOneAndIsStored) {
  for (int stored : {0, -4, 11, 1000}) {
    SCOPED_TRACE(stored);
    open(3, stored);
    EXPECT_EQ(game().level(), 1);
    EXPECT_EQ(scene->engine().settings().getInt(kKey, 0), 1);
    EXPECT_EQ(int(scene->dotCentres().size()), int(dotsLevels()[0].dots.size()));
  }
  open(3, 7);
  EXPECT_EQ(game().level(), 7);
  EXPECT_EQ(int(scene->dotCentres().size()), int(dotsLevels()[6].dots.size()));
}

// The app's assets without one level template.
class WithoutTemplate : public Resources {
 public:
  explicit WithoutTemplate(std::string missing) : missing_(std::move(missing)) {}
  PictureRef picture(const std::string& p) override { return testing::SharedAssets::registry().picture(p); }
  SoundClip clip(const std::string& p) override { return testing::SharedAssets::registry().clip(p); }
  SceneObject* loadTemplate(Engine& e, const std::string& p) override {
    return p == missing_ ? nullptr : testing::SharedAssets::registry().loadTemplate(e, p);
  }

 private:
  std::string missing_;
};

TEST_F(DotsTest, AMissingLevelTemplateLogsOneLineAndFallsBackToLevelOne) {
  scene = std::make_unique<DotsTestScene>(3);
  scene->engine().setResources(std::make_unique<WithoutTemplate>("Level4"));
  scene->engine().settings().setInt(kKey, 4);
  scene->start();
  int lines = 0;
  for (auto& h : scene->happened) lines += h.kind == "log";
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(scene->logged("Game12_Dots: no level template \"Level4\", playing level 1"));
  EXPECT_EQ(game().level(), 1);
  EXPECT_EQ(scene->engine().settings().getInt(kKey, 0), 1);
  EXPECT_EQ(int(scene->dotCentres().size()), int(dotsLevels()[0].dots.size()));
  EXPECT_EQ(game().imatge->sprite->name, "dots/" + dotsLevels()[0].name);

  // Without even the first, the board stays empty and nothing breaks.
  scene.reset();
  scene = std::make_unique<DotsTestScene>(1);
  scene->engine().setResources(std::make_unique<WithoutTemplate>("Level1"));
  scene->start();
  EXPECT_EQ(game().dotSet(), nullptr);
  scene->drag({{300, 300}, {900, 500}});
  rt().advance(1);
  EXPECT_EQ(game().nextPoint(), 0);
}

// Every number of every picture, on every screen shape, stands clear of
// every dot, of the other numbers and of the outline the line will follow,
// on a plate the free line passes under: the tree's and the butterfly's
// close dots leave no number between two dots.
TEST(DotsNumbersTest, EveryNumberIsClearOfTheDotsTheOtherNumbersAndTheOutline) {
  struct Shape {
    int w, h;
  };
  struct Box {
    float x, y, w, h;
    bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    bool near(Vec2 p, float r) const {
      const float dx = std::max({x - p.x, 0.f, p.x - x - w}), dy = std::max({y - p.y, 0.f, p.y - y - h});
      return dx * dx + dy * dy < r * r;
    }
  };
  auto box = [](const nlohmann::json& o) {
    const auto& r = o.at("rect");
    return Box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
  };
  for (Shape shape : {Shape{1920, 1080}, Shape{1024, 768}, Shape{1080, 2400}})
    for (int level = 1; level <= int(dotsLevels().size()); ++level) {
      SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h) + " " +
                   dotsLevels()[std::size_t(level - 1)].name);
      DotsTestScene s(3, {shape.w, shape.h, 1});
      s.engine().settings().setInt(kKey, level);
      s.start();
      const nlohmann::json dump = s.dump();
      std::vector<Box> dots, numbers;
      std::vector<Vec2> centres;
      for (const nlohmann::json& o : DotsTestScene::activeUnder(dump, "Canvas/board/Level")) {
        const std::string name = o.at("name");
        if (name == "Numero") {
          numbers.push_back(box(o));
          EXPECT_EQ(o.at("image").at("sprite"), "dots/label") << "a plate under the number";
        } else if (name.rfind("Dot", 0) == 0) {
          dots.push_back(box(o));
          centres.push_back(DotsTestScene::centre(o));
        }
      }
      ASSERT_EQ(numbers.size(), dots.size());
      const float unit = dots[0].w / kDotSize;  // screen pixels per layout unit
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        const Box& n = numbers[i];
        EXPECT_TRUE(n.x >= 0 && n.y >= 0 && n.x + n.w <= float(shape.w) && n.y + n.h <= float(shape.h))
            << "number " << i + 1 << " on screen";
        for (std::size_t j = 0; j < dots.size(); ++j) {
          if (j != i) {
            EXPECT_FALSE(n.near(centres[j], dots[j].w / 2)) << "number " << i + 1 << " on dot " << j + 1;
          }
        }
        for (std::size_t j = 0; j < i; ++j)
          EXPECT_FALSE(n.overlaps(numbers[j])) << "numbers " << j + 1 << " and " << i + 1;
        for (std::size_t j = 0; j < centres.size(); ++j) {
          const Vec2 a = centres[j], b = centres[(j + 1) % centres.size()];
          bool crossed = false;
          for (int k = 0; k <= 40; ++k) crossed = crossed || n.near(a + (b - a) * (float(k) / 40), 4 * unit);
          EXPECT_FALSE(crossed) << "the outline from " << j + 1 << " runs over number " << i + 1;
        }
      }
    }
}

}  // namespace
}  // namespace wumbly
