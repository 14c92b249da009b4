// The sound panel: nine buttons of the current mode, two mode buttons, each
// mode loading its own nine sounds by path and its own pictures.
#include <gtest/gtest.h>

#include "games/kit/game_scene_fixture.h"
#include "games/piano/game1_piano_sounds.h"
#include "games/piano/piano_assets.h"
#include "games/piano/piano_scene.h"
#include "platform/audio/audio_out.h"
#include "platform/audio/sound_player.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

// A voice plays for its clip's length on the game clock, or until stopped,
// so a test can tell a cut sound from one that goes on.
class ClockedAudio : public AudioOut {
 public:
  explicit ClockedAudio(const Clock& clock) : clock_(clock) {}
  int play(const SoundClip& clip, float) override {
    if (!clip) return 0;
    ends_.push_back(clock_.unscaledTime + clip->seconds());
    names_.push_back(clip->name);
    return int(ends_.size());
  }
  void stop(int voice) override {
    if (playing(voice)) cut.push_back(names_[voice - 1]);
    if (voice > 0 && voice <= int(ends_.size())) ends_[voice - 1] = -1;
  }
  bool playing(int voice) const override {
    return voice > 0 && voice <= int(ends_.size()) && clock_.unscaledTime < ends_[voice - 1];
  }
  std::vector<std::string> cut;  // clips stopped while they still sounded

 private:
  const Clock& clock_;
  std::vector<double> ends_;
  std::vector<std::string> names_;
};

struct PianoSoundsTest : ::testing::Test {
  GameSceneFixture game{{1920, 1080, 3}};
  ClockedAudio* audio = nullptr;

  PianoSoundsTest() {
    auto a = std::make_unique<ClockedAudio>(game.engine().clock());
    audio = a.get();
    game.engine().setAudio(std::move(a));
    game.addGame(pianoGame());
    game.start("Game1_Piano");
  }
  Game1_PianoSounds& panel() {
    return *findByUniquePath(game.engine(), "Game1_PianoSounds")->get<Game1_PianoSounds>();
  }
  std::string tap(const std::string& path) { return game.play("0 tap @" + path + "\n"); }
  static std::string soundButton(int k) { return "Canvas/Piano/Sonidos/btnSonido" + std::to_string(k); }
  static std::string modeButton(int m) { return "Canvas/Piano/btnModo" + std::to_string(m); }
  int modeAlpha(int m) {
    const nlohmann::json d = game.dump();
    return GameSceneFixture::object(d, modeButton(m))->at("image").at("color")[3];
  }
  std::string buttonPicture(int k) {
    const nlohmann::json d = game.dump();
    return GameSceneFixture::object(d, soundButton(k) + "/Icon")->at("image").at("sprite");
  }
  bool displayShown() {
    const nlohmann::json d = game.dump();
    return GameSceneFixture::object(d, "Canvas/Piano/Display/pantalla")->at("activeInHierarchy");
  }
  void expectMode(int mode) {
    EXPECT_EQ(panel().MODE, mode);
    ASSERT_EQ(panel().arraySonidos.size(), 9u);
    for (int k = 1; k <= 9; ++k) {
      ASSERT_NE(panel().arraySonidos[k - 1], nullptr) << k;
      EXPECT_EQ(panel().arraySonidos[k - 1]->name, pianoSoundPath(mode, k));
      EXPECT_EQ(buttonPicture(k), pianoSoundPicture(mode, k));
    }
    EXPECT_EQ(modeAlpha(mode), 80);
    EXPECT_EQ(modeAlpha(3 - mode), 255);
  }
};

TEST_F(PianoSoundsTest, TheSceneStartsInModeOneWithItsClick) {
  EXPECT_EQ(game.heard("sfx/touch"), 1);
  expectMode(1);
  EXPECT_FALSE(displayShown());
}

TEST_F(PianoSoundsTest, EveryButtonPlaysItsSoundOfTheCurrentModeInBothModes) {
  for (int mode : {1, 2}) {
    ASSERT_EQ(tap(modeButton(mode)), "");
    for (int k = 1; k <= 9; ++k) {
      ASSERT_EQ(tap(soundButton(k)), "");
      EXPECT_EQ(game.heard(pianoSoundPath(mode, k)), 1) << pianoSoundPath(mode, k);
    }
  }
  // The two modes are two different sets of pictures, every one of them distinct.
  std::set<std::string> pictures;
  for (int mode : {1, 2})
    for (int k = 1; k <= 9; ++k) pictures.insert(pianoSoundPicture(mode, k));
  EXPECT_EQ(pictures.size(), 18u);
}

TEST_F(PianoSoundsTest, ChangingModeReloadsByPathAndEveryChoiceClicksEvenTheCurrentOne) {
  int clicks = game.heard("sfx/touch");
  for (int mode : {2, 2, 1, 1, 2}) {
    // A sound playing and the display showing a note, so the choice has something to undo.
    ASSERT_EQ(tap(soundButton(4)), "");
    ASSERT_EQ(game.play("0 down 1 200 700\n0.1 up 1 200 700\n"), "");
    ASSERT_TRUE(displayShown());
    panel().arraySonidos.assign(9, nullptr);  // reloaded, not kept
    ASSERT_EQ(tap(modeButton(mode)), "");
    EXPECT_EQ(game.heard("sfx/touch"), ++clicks) << mode;
    EXPECT_FALSE(displayShown());
    expectMode(mode);
  }
}

TEST_F(PianoSoundsTest, APanelSoundCutsTheOneBeforeAndHidesTheDisplayWhileKeyNotesGoOn) {
  ASSERT_EQ(game.play("0 down 1 200 700\n0.1 up 1 200 700\n"), "");
  ASSERT_TRUE(displayShown());
  ASSERT_EQ(tap(soundButton(2)), "");
  EXPECT_FALSE(displayShown());
  EXPECT_TRUE(panel().audioSource->isPlaying());
  // A key note on its own player, then another panel sound: the panel's
  // first sound is cut, the note is not.
  ASSERT_EQ(game.play("0 down 1 200 700\n"), "");
  ASSERT_EQ(tap(soundButton(3)), "");
  EXPECT_EQ(audio->cut, std::vector<std::string>{pianoSoundPath(1, 2)});
  EXPECT_TRUE(findByUniquePath(game.engine(), "Canvas/Piano/Teclas/Tecla1")->get<SoundPlayer>()->isPlaying());
  // A mode choice, the current one too, stops the panel's sound before its click.
  ASSERT_EQ(tap(modeButton(1)), "");
  EXPECT_EQ(audio->cut.back(), pianoSoundPath(1, 3));
  EXPECT_EQ(game.heard("sfx/touch"), 2);
}

}  // namespace
}  // namespace wumbly
