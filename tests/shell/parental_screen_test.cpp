// The parents' area: the consent dialog asks once and remembers, captions
// follow the chosen language, and rate, more games, share and back do what
// their pictures promise.
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/runner/recording_host.h"
#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

using ParentalScreenTest = ShellTest;

// Takes the run over and hands it back after the screen's first frame. Whatever the screen reads
// at its start, such as settings, language or host, has to be set before this call.
std::unique_ptr<AppRun> visit(std::unique_ptr<AppRun> app) {
  app->start("ParentalScreen");
  app->rt().step();
  return app;
}

// Three launches share one store. With no answer stored the dialog opens and the log shows 2; a
// refusal stores 0 and an acceptance 1, and either of them keeps the dialog closed on the next
// visit.
TEST_F(ParentalScreenTest, ConsentIsAskedOnTheFirstVisitOnlyAndTheAnswerKept) {
  // Set to the opposite of what is expected, so that the true found below must come from this
  // visit and not from an earlier test.
  GameHelper::GDPR_ACCEPTED = false;
  auto app = visit(launch());
  EXPECT_TRUE(app->active("Canvas/GDPRLayer"));
  EXPECT_TRUE(GameHelper::GDPR_ACCEPTED) << "unanswered counts as accepted";
  const auto lines = app->logLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "GDPR_ACCEPTED 2"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "BOOL GDPR_ACCEPTED True"), lines.end());

  app->tap("Canvas/GDPRLayer/Panel/btnRefuse");
  EXPECT_FALSE(app->active("Canvas/GDPRLayer"));
  EXPECT_FALSE(GameHelper::GDPR_ACCEPTED);
  EXPECT_EQ(app->setting("GDPR_ACCEPTED"), 0);

  auto again = visit(launch());
  EXPECT_FALSE(again->active("Canvas/GDPRLayer"));
  EXPECT_FALSE(GameHelper::GDPR_ACCEPTED);
  // The static flag was already false from the first run, so it proves little by itself. The
  // logged 0 shows that the stored answer was read again.
  const auto later = again->logLines();
  EXPECT_NE(std::find(later.begin(), later.end(), "GDPR_ACCEPTED 0"), later.end());
  EXPECT_NE(std::find(later.begin(), later.end(), "BOOL GDPR_ACCEPTED False"), later.end());

  // The privacy button asks again; this time the parent accepts.
  again->tap("Canvas/btnPrivacy");
  ASSERT_TRUE(again->active("Canvas/GDPRLayer"));
  again->tap("Canvas/GDPRLayer/Panel/btnAccept");
  EXPECT_TRUE(GameHelper::GDPR_ACCEPTED);
  EXPECT_EQ(again->setting("GDPR_ACCEPTED"), 1);

  // An answer given through the privacy button must last just like the first one.
  auto third = visit(launch());
  EXPECT_FALSE(third->active("Canvas/GDPRLayer"));
  EXPECT_TRUE(GameHelper::GDPR_ACCEPTED);
}

// No answer is stored here, so the dialog is open and covers btnRate. The same tap opens the store
// page in the test further down, which stores an answer first.
TEST_F(ParentalScreenTest, OpenDialogSwallowsPressesOnTheButtonsBehind) {
  auto app = visit(launch());
  app->tap("Canvas/btnRate");
  EXPECT_TRUE(app->device().openedUrls().empty());
}

// One interface language and the three captions it must give; the 7 in the table stands for an
// unknown language and falls back to English.
struct CaptionCase {
  int idioma;
  std::string rate, more, share;
};

TEST_F(ParentalScreenTest, CaptionsFollowTheInterfaceLanguage) {
  const std::vector<CaptionCase> cases{
      {1, "Rate", "More games", "Share"},
      {2, "Puntuar", "Más juegos", "Compartir"},
      {3, "Avalie", "Mais jogos", "Compartilhar"},
      {7, "Rate", "More games", "Share"},
  };
  for (const CaptionCase& c : cases) {
    auto app = launch();
    // Set between launch and the start of the screen, since the captions are checked after its
    // first frame without any language button being pressed.
    GameHelper::IDIOMA = c.idioma;
    app = visit(std::move(app));
    SCOPED_TRACE(c.idioma);
    EXPECT_EQ(app->find("Canvas/txtRate")->get<Text>()->text, c.rate);
    EXPECT_EQ(app->find("Canvas/txtMoreGames")->get<Text>()->text, c.more);
    EXPECT_EQ(app->find("Canvas/txtShare")->get<Text>()->text, c.share);
  }
}

TEST_F(ParentalScreenTest, RateAndMoreGamesOpenTheStore) {
  // A stored answer keeps the consent dialog closed; otherwise it would swallow the taps that
  // follow.
  stored("GDPR_ACCEPTED", 1);
  auto app = visit(launch());
  app->tap("Canvas/btnRate");
  app->tap("Canvas/btnMoreGames");
  EXPECT_EQ(app->device().openedUrls(), (std::vector<std::string>{GameHelper::URL_ANDROID_MARKET_GAME,
                                                                  GameHelper::URL_ANDROID_MARKET_TOBBIN}));
}

// The call must carry three separate arguments, with the address alone in the middle one, so that
// no title or subject text gets mixed into the link.
TEST_F(ParentalScreenTest, ShareOnADeviceSendsTheWebAddressWithTitleAndSubjectApart) {
  stored("GDPR_ACCEPTED", 1);
  auto app = launch();
  app->device().setDevelopmentEnvironment(false);
  app = visit(std::move(app));
  app->tap("Canvas/btnShare");
  // The cast to a reference throws std::bad_cast if the engine runs on another host, which fails
  // the test here instead of reading calls from the wrong object.
  auto& host = dynamic_cast<RecordingHost&>(app->engine().host());
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0],
            (HostCall{"shareText", {"Wumbly", GameHelper::URL_ANDROID_PLAYSTORE_GAME, "Tobbin games"}}));
  EXPECT_FALSE(app->active("Canvas/txtShareCopied"));
}

TEST_F(ParentalScreenTest, ShareOnTheDesktopCopiesTheAddressAndSaysSoBriefly) {
  stored("GDPR_ACCEPTED", 1);
  auto app = launch();
  // The host has to be exchanged before the visit, so that the share button works on the desktop
  // one from the start.
  app->engine().setHost(std::make_unique<DesktopHost>(app->device()));
  app = visit(std::move(app));
  app->tap("Canvas/btnShare");
  EXPECT_EQ(app->device().clipboardText(), GameHelper::URL_ANDROID_PLAYSTORE_GAME);
  EXPECT_TRUE(app->active("Canvas/txtShareCopied"));
  // The notice shows right after the tap and must be gone 2.1 s later.
  app->rt().advance(2.1);
  EXPECT_FALSE(app->active("Canvas/txtShareCopied"));
}

TEST_F(ParentalScreenTest, BackGoesToTheMenuAskingForANativeAd) {
  stored("GDPR_ACCEPTED", 1);
  // Stands in for the advertising manager and records each native ad request; the single true
  // expected below means that one request was made, with the value true.
  CountingAds ads;
  auto app = visit(launch());
  AdEmpty::Instance = &ads;
  app->tap("Canvas/btnBack");
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
  EXPECT_EQ(ads.native, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace wumbly::testing
