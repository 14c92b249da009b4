// Playing the animals quiz from outside: the name asked for and the ten
// pictures come from a dump, presses are script taps, times are the game clock's.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/animals/animal_assets.h"
#include "games/animals/animal_table.h"
#include "games/animals/animals_scene.h"
#include "games/animals/game8_animals.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "shell/game_helper.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

// What a tester knows of the game: the name shown for each picture.
std::string pictureNamed(const std::string& shownName) {
  for (int i = 0; i < kAnimalCount; ++i)
    if (Game8_Animals::animalName(1, i) == shownName) return animalPictureName(i);
  return {};
}

struct AnimalsGame : ::testing::Test {
  GameSceneFixture f;
  explicit AnimalsGame(int idioma = 1, Engine::Config config = {1280, 720, 5}) : f(config) {
    GameHelper::IDIOMA = idioma;
    f.addGame(animalsGame());
    f.start("Game8_Animals");
    f.rt.advance(0.1);
  }

  std::string askedName() const {
    const nlohmann::json d = f.dump();
    return GameSceneFixture::object(d, "Canvas/question/btnName/element_text")->at("text");
  }
  // The active pictures on the board, by picture name, with their target.
  std::map<std::string, nlohmann::json> targets() const {
    std::map<std::string, nlohmann::json> out;
    const nlohmann::json d = f.dump();
    for (const nlohmann::json& o : GameSceneFixture::activeUnder(d, "Canvas/touch_list/")) {
      const std::string path = o.at("path");
      if (path.size() > 7 && path.substr(path.size() - 7) == "/animal")
        out[o.at("rawImage").at("texture")] = *GameSceneFixture::object(d, path.substr(0, path.size() - 7));
    }
    return out;
  }
  static std::string tap(const nlohmann::json& target) {
    const Vec2 c = GameSceneFixture::centre(target);
    return "0 tap " + std::to_string(c.x) + " " + std::to_string(c.y);
  }
  const Game8_Animals& game() { return *f.engine().findFirstActive<Game8_Animals>(); }
  double heardAt(const std::string& clip) const {
    double at = -1;
    for (const auto& h : f.happened)
      if (h.kind == "sound" && h.text == clip) at = h.at;
    return at;
  }
  double now() { return f.engine().clock().time; }
  std::string lastSound() const {
    for (auto it = f.happened.rbegin(); it != f.happened.rend(); ++it)
      if (it->kind == "sound") return it->text;
    return {};
  }
};

TEST_F(AnimalsGame, PlaysToTheWinLayerWithAWrongPressBeforeEachRightOne) {
  std::set<std::string> asked;
  double lastRight = 0;
  std::string emptyPlace;
  for (int round = 0; round < 10; ++round) {
    const std::string picture = pictureNamed(askedName());
    ASSERT_FALSE(picture.empty()) << "\"" << askedName() << "\" names no animal";
    EXPECT_TRUE(asked.insert(picture).second) << picture << " asked twice";
    const auto board = targets();
    ASSERT_EQ(board.size(), size_t(10 - round));
    ASSERT_TRUE(board.count(picture)) << picture << " is not on the board";
    for (auto& [other, o] : board)
      if (other != picture) {
        ASSERT_EQ(f.play(tap(o), 0.05), "");
        break;
      }
    // The last animal is alone: the child presses where a found one was, and nothing happens.
    if (board.size() == 1) {
      ASSERT_EQ(f.play(emptyPlace, 0.05), "");
    }
    emptyPlace = tap(board.at(picture));
    ASSERT_EQ(f.play(emptyPlace, 0.05), "");
    lastRight = heardAt(round < 9 ? "sfx/right" : "sfx/complete");
    EXPECT_EQ(askedName(), "") << "the name goes while the picture is revealed";
    if (round < 9) {
      ASSERT_EQ(f.play("", 2.1), "");
    }
  }
  EXPECT_EQ(f.heard("sfx/wrong"), 9);
  EXPECT_EQ(f.heard("sfx/right"), 9);
  EXPECT_EQ(f.heard("sfx/complete"), 1);
  EXPECT_TRUE(f.logged("YOU WIN"));
  SceneObject& win = *findByUniquePath(f.engine(), "Canvas/WinLayer");
  while (now() - lastRight < 2.45) f.rt.step();
  EXPECT_FALSE(win.activeInHierarchy());
  f.rt.advance(0.1);
  EXPECT_TRUE(win.activeInHierarchy());
  EXPECT_EQ(game().questionsAsked(), 10) << "no eleventh question";
}

TEST_F(AnimalsGame, ARightPressGrowsGlidesAndLocksForTwoSeconds) {
  const std::string picture = pictureNamed(askedName());
  const nlohmann::json target = targets().at(picture);
  const std::string path = target.at("path");
  ASSERT_EQ(f.play(tap(target), 0.05), "");
  const double pressed = heardAt("sfx/right");
  EXPECT_TRUE(f.logged("numElement" + std::to_string(std::stoi(path.substr(path.rfind('/') + 1)) - 1)));
  // It grows to three times while it travels to the board's middle, then is gone at 0.6 s.
  SceneObject& t = *findByUniquePath(f.engine(), path);
  while (now() - pressed < 0.5 - 1e-6) f.rt.step();
  EXPECT_NEAR(t.localScale().x, 3, 0.01);
  EXPECT_NEAR(t.localPosition().x, 0, 1);
  EXPECT_NEAR(t.localPosition().y, 0, 1);
  while (now() - pressed < 0.65) f.rt.step();
  EXPECT_FALSE(t.activeInHierarchy());
  // Locked: presses, the name and the call do nothing, and log nothing.
  const size_t before = f.happened.size();
  for (auto& [other, o] : targets()) ASSERT_EQ(f.play(tap(o), 0.05), "");
  ASSERT_EQ(f.play("0 tap @Canvas/question/element_sound\n0.1 tap @Canvas/question/btnName", 0.05), "");
  EXPECT_EQ(f.happened.size(), before);
  while (now() - pressed < 1.95) f.rt.step();
  EXPECT_TRUE(game().stopped());
  f.rt.advance(0.1);
  EXPECT_FALSE(game().stopped());
  EXPECT_NE(askedName(), "");
}

TEST_F(AnimalsGame, AWrongPressLogsAndWobblesWithoutLocking) {
  const std::string picture = pictureNamed(askedName());
  for (auto& [other, o] : targets()) {
    if (other == picture) continue;
    const std::string path = o.at("path");
    const int number = std::stoi(path.substr(path.rfind('/') + 1));
    ASSERT_EQ(f.play(tap(o), 0.2), "");
    EXPECT_TRUE(f.logged("numElement" + std::to_string(number - 1)));
    EXPECT_NE(findByUniquePath(f.engine(), path)->localRotation(), 0) << "wobbling";
    EXPECT_FALSE(game().stopped());
    break;
  }
  EXPECT_EQ(f.heard("sfx/wrong"), 1);
}

// Each question is announced at once by the call, or by the spoken name
// where the animal has none; the call button shows only with a call.
TEST_F(AnimalsGame, QuestionsAreAnnouncedByCallOrName) {
  for (int round = 0; round < 10; ++round) {
    const int animal = game().currentAnimal();
    // An animal whose call is its name (the turtle) asks with its name.
    const std::string call = animalCallName(animal);
    const std::string expected = call.empty() ? animalClipName(1, animal) : call;
    EXPECT_EQ(lastSound(), expected) << round;
    SceneObject& button = *findByUniquePath(f.engine(), "Canvas/question/element_sound");
    EXPECT_EQ(button.activeSelf(), Game8_Animals::animalHasSound(animal));
    // The name button speaks the name again, whatever the animal; asked for
    // the call of an animal without one, the game says its name too.
    ASSERT_EQ(f.play("0 tap @Canvas/question/btnName", 0.05), "");
    EXPECT_EQ(lastSound(), animalClipName(1, animal));
    f.engine().findFirstActive<Game8_Animals>()->onClickPlaySound();
    EXPECT_EQ(lastSound(), expected);
    const std::string picture = pictureNamed(askedName());
    ASSERT_EQ(f.play(tap(targets().at(picture)), 2.1), "");
  }
}

struct AnimalsInSpanish : AnimalsGame {
  AnimalsInSpanish() : AnimalsGame(2) {}
};

TEST_F(AnimalsInSpanish, NamesComeFromTheSpanishClipsAndTheSameTable) {
  const int animal = game().currentAnimal();
  EXPECT_EQ(askedName(), Game8_Animals::animalName(1, animal)) << "every row holds the same names";
  ASSERT_EQ(f.play("0 tap @Canvas/question/btnName", 0.05), "");
  EXPECT_EQ(lastSound(), animalClipName(2, animal));
}

// A damaged or older settings file may hold any language number: the game
// asks in English instead of stopping.
struct AnimalsInAnUnknownLanguage : AnimalsGame {
  AnimalsInAnUnknownLanguage() : AnimalsGame(7) {}
};

TEST_F(AnimalsInAnUnknownLanguage, FallsBackToEnglish) {
  const int animal = game().currentAnimal();
  EXPECT_EQ(askedName(), Game8_Animals::animalName(1, animal));
  ASSERT_EQ(f.play("0 tap @Canvas/question/btnName", 0.05), "");
  EXPECT_EQ(lastSound(), animalClipName(1, animal));
  for (int idioma : {0, -1, 4, 1000}) EXPECT_EQ(Game8_Animals::questionLanguage(idioma), 1) << idioma;
  for (int idioma : {1, 2, 3}) EXPECT_EQ(Game8_Animals::questionLanguage(idioma), idioma);
}

TEST(AnimalsBoardTest, TheBoardStretchesWithTheScreenShape) {
  const struct {
    int w, h;
    float scale;
  } cases[] = {{1920, 1080, 1.2f}, {1024, 768, 1.0025f}, {1080, 2400, 0.3383f}};
  for (const auto& c : cases) {
    GameSceneFixture f({c.w, c.h, 1});
    f.addGame(animalsGame());
    f.start("Game8_Animals");
    const nlohmann::json d = f.dump();
    EXPECT_NEAR(GameSceneFixture::object(d, "Canvas/board")->at("scale")[0].get<float>(), c.scale, 1e-3)
        << c.w;
    // Stretched or not, the inside of the board's rim still frames the ten
    // pictures, each whole on screen: no picture lies over the frame.
    const nlohmann::json& boardObject = *GameSceneFixture::object(d, "Canvas/board");
    const auto& board = boardObject.at("rect");
    const bool tall = boardObject.at("image").at("sprite") == "animals/board_tall";
    const float rimX = kAnimalBoardRim / (tall ? 1.f : 2.f) * board[2].get<float>(),
                rimY = kAnimalBoardRim / (tall ? 2.f : 1.f) * board[3].get<float>();
    for (const nlohmann::json& o : GameSceneFixture::activeUnder(d, "Canvas/touch_list/")) {
      const auto& r = o.at("rect");
      EXPECT_GE(r[0].get<float>(), board[0].get<float>() + rimX) << o.at("path");
      EXPECT_LE(r[0].get<float>() + r[2].get<float>(), board[0].get<float>() + board[2].get<float>() - rimX);
      EXPECT_GE(r[1].get<float>(), board[1].get<float>() + rimY) << o.at("path");
      EXPECT_LE(r[1].get<float>() + r[3].get<float>(), board[1].get<float>() + board[3].get<float>() - rimY);
      EXPECT_GE(r[0].get<float>(), 0);
      EXPECT_LE(r[1].get<float>() + r[3].get<float>(), float(c.h));
      EXPECT_NEAR(r[2].get<float>(), r[3].get<float>(), 0.5f) << "square, unstretched";
    }
  }
}

TEST(AnimalsBoardTest, TenDifferentAnimalsAndEachAskedOnce) {
  for (std::uint64_t seed : {1u, 2u, 3u, 42u}) {
    GameSceneFixture f({1920, 1080, seed});
    f.addGame(animalsGame());
    f.start("Game8_Animals");
    const Game8_Animals& g = *f.engine().findFirstActive<Game8_Animals>();
    std::vector<int> animals = g.animalOrder(), questions = g.questionOrder();
    std::sort(animals.begin(), animals.end());
    std::sort(questions.begin(), questions.end());
    for (int i = 0; i < kAnimalCount; ++i) EXPECT_EQ(animals[size_t(i)], i);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(questions[size_t(i)], i);
  }
}

}  // namespace
}  // namespace wumbly
