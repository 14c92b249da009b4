// Playing the piano with fingers as a child would: touches at the keys'
// places on screen, found in a dump; what is heard comes from the trace and
// how each key looks from the next dump.
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "games/kit/frame_shot.h"
#include "games/kit/game_scene_fixture.h"
#include "games/piano/game1_piano.h"
#include "games/piano/piano_assets.h"
#include "games/piano/piano_scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"

namespace wumbly {
namespace {

using testing::FrameShot;
using testing::GameSceneFixture;

const char* const kNotes[] = {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5"};

struct PianoKeysTest : ::testing::Test {
  GameSceneFixture game{{1920, 1080, 3}};

  PianoKeysTest() {
    game.addGame(pianoGame());
    game.start("Game1_Piano");
  }
  static std::string keyPath(int k) { return "Canvas/Piano/Teclas/Tecla" + std::to_string(k + 1); }
  // Screen point (top-left origin) on key k, `up` of the way from its foot to its top.
  Vec2 on(int k, float up = 0.5f) {
    const nlohmann::json d = game.dump();
    const auto& r = GameSceneFixture::object(d, keyPath(k))->at("rect");
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() * (1 - up)};
  }
  std::string look(int k) {
    const nlohmann::json d = game.dump();
    return GameSceneFixture::object(d, keyPath(k))->at("image").at("sprite");
  }
  bool down(int k) { return look(k) == pianoKeyPicture(k, true); }
  int heard(int k) { return game.heard(std::string("piano/note/") + kNotes[k]); }
  static std::string at(double t, const std::string& what, int finger, Vec2 p) {
    std::ostringstream s;
    s << t << " " << what << " " << finger << " " << p.x << " " << p.y << "\n";
    return s.str();
  }
  Game1_Piano& key(int k) { return *findByUniquePath(game.engine(), keyPath(k))->get<Game1_Piano>(); }
};

TEST_F(PianoKeysTest, EightKeysLieSideBySideAndEachPlaysItsOwnNote) {
  const nlohmann::json d = game.dump();
  float lastRight = 0;
  for (int k = 0; k < 8; ++k) {
    const auto& r = GameSceneFixture::object(d, keyPath(k))->at("rect");
    EXPECT_GE(r[0].get<float>(), lastRight) << k;
    EXPECT_GE(r[1].get<float>(), 0) << k;
    EXPECT_LE(r[1].get<float>() + r[3].get<float>(), 1080) << k;
    lastRight = r[0].get<float>() + r[2].get<float>();
    EXPECT_EQ(key(k).teclaSound->name, std::string("piano/note/") + kNotes[k]);
  }
  EXPECT_LE(lastRight, 1920);
  // Each key's note picture is its own.
  std::set<std::string> notas;
  for (int k = 0; k < 8; ++k) notas.insert(pictureName(key(k).nota->get<SpriteRenderer>()->sprite));
  EXPECT_EQ(notas.size(), 8u);
}

TEST_F(PianoKeysTest, AFingerHeldStillSoundsOnceAndTheKeyStaysDownUntilLifted) {
  ASSERT_EQ(game.play(at(0, "down", 1, on(2))), "");
  game.play("", 1.0);
  EXPECT_EQ(heard(2), 1);
  EXPECT_EQ(look(2), pianoKeyPicture(2, true)) << "lit while held";
  ASSERT_EQ(game.play(at(0, "up", 1, on(2))), "");
  EXPECT_EQ(look(2), pianoKeyPicture(2));
  EXPECT_EQ(heard(2), 1);
  EXPECT_EQ(key(2).fingerID, -1);
}

// On screen a held key is brighter than it was, not darker: a key that faded
// showed the dark bed through it and looked switched off.
TEST(PianoKeyLookTest, AHeldKeyLightsUpOnScreenAndLooksAsBeforeOnceLifted) {
  GameSceneFixture game{{960, 540, 3}};
  FrameShot shot(game.engine());
  game.addGame(pianoGame());
  game.start("Game1_Piano");
  game.rt.advance(0.5);
  const nlohmann::json d = game.dump();
  const auto& r = GameSceneFixture::object(d, "Canvas/Piano/Teclas/Tecla3")->at("rect");
  // The key's middle, clear of the sparks that fly from its sides.
  const ScreenRect middle{r[0].get<float>() + r[2].get<float>() * 0.25f,
                          r[1].get<float>() + r[3].get<float>() * 0.2f, r[2].get<float>() * 0.5f,
                          r[3].get<float>() * 0.5f};
  shot.take();
  const double resting = shot.brightness(middle);
  game.rt.down(1, middle.centre());
  game.rt.advance(0.3);
  shot.take();
  EXPECT_GT(shot.brightness(middle), resting + 20) << "resting at " << resting;
  game.rt.up(1, middle.centre());
  game.rt.advance(0.3);
  shot.take();
  EXPECT_NEAR(shot.brightness(middle), resting, 1);
}

TEST_F(PianoKeysTest, TheWholeDrawnKeyTakesTouchesFromFootToTop) {
  for (float up : {0.03f, 0.5f, 0.97f}) {
    ASSERT_EQ(game.play(at(0, "down", 0, on(5, up)) + at(0.1, "up", 0, on(5, up))), "");
  }
  EXPECT_EQ(heard(5), 3);
  // Just above the key there is nothing to play.
  ASSERT_EQ(game.play(at(0, "down", 0, on(5, 1.05f)) + at(0.1, "up", 0, on(5, 1.05f))), "");
  EXPECT_EQ(heard(5), 3);
}

TEST_F(PianoKeysTest, SlidingAlongTheKeysSoundsEachOnceOnEnteringAndReleasesEachOnLeaving) {
  std::string script = at(0, "down", 4, on(0));
  double t = 0.1;
  for (int k = 0; k < 8; ++k)
    for (int step = 0; step < 3; ++step, t += 0.05)
      script += at(t, "move", 4, on(k) + Vec2{float(step - 1) * 30, 0});
  ASSERT_EQ(game.play(script), "");
  for (int k = 0; k < 8; ++k) EXPECT_EQ(heard(k), 1) << kNotes[k];
  for (int k = 0; k < 7; ++k) EXPECT_FALSE(down(k)) << kNotes[k] << " released when the finger left it";
  EXPECT_TRUE(down(7));
  ASSERT_EQ(game.play(at(0, "up", 4, on(7))), "");
  EXPECT_FALSE(down(7));
}

TEST_F(PianoKeysTest, ASecondFingerOnAHeldKeyDoesNothingButLiftingItThereReleasesTheKey) {
  ASSERT_EQ(game.play(at(0, "down", 1, on(3)) + at(0.2, "down", 2, on(3, 0.3f))), "");
  EXPECT_EQ(heard(3), 1);
  EXPECT_EQ(key(3).fingerID, 1);
  ASSERT_EQ(game.play(at(0, "up", 2, on(3, 0.3f))), "");
  EXPECT_FALSE(down(3)) << "released although finger 1 still holds it";
  // Finger 1 moving on the key now presses it again: it is up and the finger is on it.
  ASSERT_EQ(game.play(at(0, "move", 1, on(3) + Vec2{10, 0})), "");
  EXPECT_EQ(heard(3), 2);
  EXPECT_EQ(key(3).fingerID, 1);
}

TEST_F(PianoKeysTest, AFingerLiftedOffItsKeyWithoutAMoveReleasesItAndTheNextTapSounds) {
  // Down on the key, then lifted far away with no move event in between (a
  // platform may report only the lift).
  ASSERT_EQ(game.play(at(0, "down", 3, on(1)) + at(0.2, "up", 3, {960, 100})), "");
  EXPECT_FALSE(down(1));
  EXPECT_EQ(key(1).fingerID, -1);
  ASSERT_EQ(game.play(at(0, "down", 5, on(1)) + at(0.1, "up", 5, on(1))), "");
  EXPECT_EQ(heard(1), 2);
  // Another finger lifted elsewhere leaves a held key alone.
  ASSERT_EQ(game.play(at(0, "down", 6, on(1)) + at(0.1, "down", 7, on(4)) + at(0.2, "up", 7, {960, 100})),
            "");
  EXPECT_TRUE(down(1));
  EXPECT_EQ(heard(4), 1);
}

TEST_F(PianoKeysTest, TwoFingersTogetherSoundTwoKeysWithTheirSparksAndTheDisplayShowsTheLater) {
  const double before = game.rt.time();
  ASSERT_EQ(game.play(at(0, "down", 1, on(0)) + at(0, "down", 2, on(6))), "");
  EXPECT_EQ(heard(0), 1);
  EXPECT_EQ(heard(6), 1);
  // Both in the same frame.
  double t0 = -1, t6 = -2;
  for (const auto& h : game.since(before)) {
    if (h.text == "piano/note/C4") t0 = h.at;
    if (h.text == "piano/note/B4") t6 = h.at;
  }
  EXPECT_EQ(t0, t6);
  EXPECT_TRUE(down(0));
  EXPECT_TRUE(down(6));
  for (int k : {0, 6}) {
    EXPECT_GT(key(k).partycleLeft->particles().size(), 0u);
    EXPECT_GT(key(k).partycleRight->particles().size(), 0u);
    EXPECT_EQ(key(k).partycleLeft->startColor, key(k).color);
  }
  EXPECT_EQ(key(3).partycleLeft->particles().size(), 0u);
  const nlohmann::json d = game.dump();
  const auto* shown = GameSceneFixture::object(d, "Canvas/Piano/Display/pantalla");
  ASSERT_TRUE(shown->at("activeInHierarchy").get<bool>());
  EXPECT_EQ(shown->at("image").at("sprite"), pictureName(key(6).nota->get<SpriteRenderer>()->sprite));
  // Each finger's lift releases only its own key.
  ASSERT_EQ(game.play(at(0, "up", 2, on(6))), "");
  EXPECT_TRUE(down(0));
  EXPECT_FALSE(down(6));
}

TEST_F(PianoKeysTest, ACancelledTouchReleasesLikeALift) {
  ASSERT_EQ(game.play(at(0, "down", 9, on(4)) + "0.2 cancel 9\n"), "");
  EXPECT_FALSE(down(4));
}

TEST_F(PianoKeysTest, KeysListenOnlyWhileActive) {
  SceneObject* row = findByUniquePath(game.engine(), "Canvas/Piano/Teclas");
  row->setActive(false);
  EXPECT_EQ(TouchScript::OnTouchBegin.size(), 0u);
  row->setActive(true);
  EXPECT_EQ(TouchScript::OnTouchBegin.size(), 8u);
  EXPECT_EQ(TouchScript::OnTouchEnd.size(), 8u);
}

// Upright on a phone the keys stand taller, so the piano fills the screen
// instead of a band across its middle, and every drawn key still takes
// touches from its foot to its top; on a wide screen nothing changes.
TEST(PianoShapeTest, UprightTheKeysStandTallAndTakeTouchesWholly) {
  for (auto [width, height, least] : {std::tuple{1920, 1080, 0.5f}, {1080, 2400, 0.4f}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    GameSceneFixture game({width, height, 3});
    game.addGame(pianoGame());
    game.start("Game1_Piano");
    const nlohmann::json d = game.dump();
    const auto& bed = GameSceneFixture::object(d, "Canvas/Piano/Teclado")->at("rect");
    EXPECT_GE(bed[3].get<float>(), least * float(height)) << "the keys' share of the screen's height";
    EXPECT_GE(bed[1].get<float>(), 0);
    const auto& key = GameSceneFixture::object(d, "Canvas/Piano/Teclas/Tecla3")->at("rect");
    for (float up : {0.03f, 0.97f}) {
      const float x = key[0].get<float>() + key[2].get<float>() / 2,
                  y = key[1].get<float>() + key[3].get<float>() * (1 - up);
      std::ostringstream script;
      script << "0 down 0 " << x << " " << y << "\n0.1 up 0 " << x << " " << y << "\n";
      ASSERT_EQ(game.play(script.str()), "");
    }
    EXPECT_EQ(game.heard("piano/note/E4"), 2);
  }
}

}  // namespace
}  // namespace wumbly
