// The two shuffles draw exactly the numbers they should, from the ranges they
// should, and deal every order equally often; a fresh install stores only the
// keys the app knows.
#include "shell/game_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/settings_keys.h"
#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

// Answers every draw with the top of its range and remembers the ranges asked.
class RecordingRandom : public Random {
 public:
  int range(int a, int b) override {
    asked.emplace_back(a, b);
    return b - 1;
  }
  using Random::range;
  std::vector<std::pair<int, int>> asked;
};

using Ranges = std::vector<std::pair<int, int>>;

struct DrawCase {
  int n;
  Ranges randomize;        // ranges RandomizeArray asks for
  Ranges shuffle;          // ranges Shuffle asks for
  std::vector<int> dealt;  // result when every draw is the top of its range
};

TEST(GameHelperShuffleTest, DrawsAndResultsForShortAndLongArrays) {
  const std::vector<DrawCase> cases{
      {0, {}, {}, {}},
      {1, {{0, 1}}, {}, {0}},
      {2, {{0, 2}, {1, 2}}, {{0, 2}}, {1, 0}},
      {5, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}, {4, 0, 1, 2, 3}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<int> a(size_t(c.n)), b;
    for (int i = 0; i < c.n; ++i) a[size_t(i)] = i;
    b = a;

    RecordingRandom r1;
    GameHelper::RandomizeArray(a, r1);
    EXPECT_EQ(r1.asked, c.randomize);
    EXPECT_EQ(a, c.dealt);

    RecordingRandom r2;
    std::vector<int>& back = GameHelper::Shuffle(b, r2);
    EXPECT_EQ(&back, &b) << "the very array it was given";
    EXPECT_EQ(r2.asked, c.shuffle);
    EXPECT_EQ(b, c.dealt);
  }
}

TEST(GameHelperShuffleTest, EveryOrderIsEquallyLikely) {
  // 6000 deals of three cards: each of the six orders about 1000 times. A
  // shuffle that draws from the whole array each time would skew this badly.
  for (bool useShuffle : {false, true}) {
    Random random(42);
    std::map<std::vector<char>, int> seen;
    for (int i = 0; i < 6000; ++i) {
      std::vector<char> deck{'a', 'b', 'c'};
      if (useShuffle)
        GameHelper::Shuffle(deck, random);
      else
        GameHelper::RandomizeArray(deck, random);
      ++seen[deck];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (auto& [order, count] : seen)
      EXPECT_NEAR(count, 1000, 120) << std::string(order.begin(), order.end());
  }
}

TEST(GameHelperShuffleTest, ServesOtherElementTypes) {
  // Texts move exactly as numbers do under the same draws: the deal of five
  // is {4, 0, 1, 2, 3} when every draw is the top of its range.
  const std::vector<std::string> start{"cat", "dog", "cow", "pig", "hen"};
  const std::vector<std::string> dealt{"hen", "cat", "dog", "cow", "pig"};
  std::vector<std::string> a = start, b = start;
  RecordingRandom r1, r2;
  GameHelper::RandomizeArray(a, r1);
  GameHelper::Shuffle(b, r2);
  EXPECT_EQ(a, dealt);
  EXPECT_EQ(b, dealt);
}

using FreshInstallTest = ShellTest;

TEST_F(FreshInstallTest, ReadsTheTableDefaultsAndWritesOnlyKnownKeys) {
  auto app = launch();
  for (const SettingKey& k : settings_keys::FIXED)
    EXPECT_EQ(app->setting(k.key), -999) << k.key << " already set";
  EXPECT_EQ(GameHelper::IDIOMA, 1);
  EXPECT_EQ(GameHelper::DIFICULTAD, 1);
  EXPECT_EQ(GameHelper::GAME_CONTROL, 0);

  // Start screen, menu, a language and a level, the parents' area, consent.
  app->start("FirstScene");
  app->tap("Canvas/btnPlay");
  app->rt().advance(3.1);
  app->tap("Canvas/btnPt");
  app->tap("Canvas/btnDificultad");
  app->tap("Canvas/diffultyScreen/Panel/btnDificil");
  app->menu().closeDifficultyScreen();
  app->menu().loadGame(3);
  const Vec2 gate = screenRect(app->engine(), *app->find("Canvas/btnParents")).centre();
  app->rt().down(0, gate);
  app->rt().advance(2.6);
  app->rt().up(0, gate);
  app->rt().step();
  ASSERT_EQ(app->engine().scenes().activeName(), "ParentalScreen");
  app->rt().step();  // the consent dialog opens before the screen's first frame
  app->tap("Canvas/GDPRLayer/Panel/btnAccept");

  std::set<std::string> known;
  for (const SettingKey& k : settings_keys::FIXED) known.insert(k.key);
  std::set<std::string> written;
  for (auto& key : app->seen("setting", "key")) written.insert(key);
  for (auto& key : written) EXPECT_TRUE(known.count(key)) << key;
  EXPECT_EQ(written, (std::set<std::string>{"LANGUAGE", "DIFICULTAD", "RATE_COUNT", "GDPR_ACCEPTED"}));
  EXPECT_EQ(app->setting("LANGUAGE"), 3);
  EXPECT_EQ(app->setting("DIFICULTAD"), 3);
}

struct ConsentCase {
  int stored;  // -1: never asked
  bool accepted;
  bool npa;
};

TEST_F(FreshInstallTest, InterstitialRequestIsNonPersonalisedOnlyAfterARefusal) {
  for (const ConsentCase& c :
       {ConsentCase{-1, true, false}, ConsentCase{1, true, false}, ConsentCase{0, false, true}}) {
    if (c.stored >= 0) stored("GDPR_ACCEPTED", c.stored);
    auto app = launch();
    GameHelper::RequestInterstitial(app->engine());
    const InterstitialAd* ad = GameHelper::interstitial();
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->loaded().has_value()) << "the request was loaded";
    const AdRequest& req = *ad->loaded();
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(GameHelper::GDPR_ACCEPTED, c.accepted);
    EXPECT_EQ(ad->adUnitId(), GameHelper::AD_UNIT_ID);
    EXPECT_EQ(req.testDevices, (std::vector<std::string>{"SIMULATOR", GameHelper::AD_TEST_DEVICE_1,
                                                         GameHelper::AD_TEST_DEVICE_2}))
        << "test devices whatever the consent";
    const bool npa = std::find(req.extras.begin(), req.extras.end(),
                               std::pair<std::string, std::string>{"npa", "1"}) != req.extras.end();
    EXPECT_EQ(npa, c.npa);
    const auto lines = app->logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "----> .AddExtra(npa, 1)"), c.npa ? 1 : 0);
  }
}

}  // namespace
}  // namespace wumbly::testing
