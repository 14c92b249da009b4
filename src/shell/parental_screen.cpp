// The parents' area: rate, more games, share and privacy, each a big picture
// button with a caption, a way back to the menu, and the consent dialog.
#include <array>

#include "platform/engine.h"
#include "platform/ui.h"
#include "shell/exit.h"
#include "shell/game_helper.h"
#include "shell/shell_scenes.h"
#include "shell/shell_ui.h"

namespace wumbly {

namespace {

using namespace shell_ui;

void buildConsentDialog(Engine& engine, SceneObject& canvas, GameHelper& helper) {
  SceneObject& panel = dialog(engine, canvas, "GDPRLayer", {1320, 720});
  label(engine, panel, "txtTitle", "Privacy", {0, 250}, {1000, 110}, 80);
  label(engine, panel, "txtQuestion",
        "May the app show ads chosen for your family?\nIf you refuse, the ads you see are not personalised.\nYou can change this any time here.", {0, 50},
        {1200, 260}, 50);
  Button& yes = button(engine, panel, "btnAccept", "ui/button_wide", {-270, -210}, {440, 150},
                       [&helper] { helper.closeGDPRdialog(true); });
  caption(engine, yes.object(), "txtAccept", "Accept", {0, 0}, {420, 130}, 60);
  Button& no = button(engine, panel, "btnRefuse", "ui/button_wide", {270, -210}, {440, 150},
                      [&helper] { helper.closeGDPRdialog(false); });
  caption(engine, no.object(), "txtRefuse", "Refuse", {0, 0}, {420, 130}, 60);
  helper.GDPRLayer = panel.parent();
  helper.GDPRLayer->setActive(false);
}

}  // namespace

void buildParentalScreen(Engine& engine) {
  SceneObject& canvas = screenRoot(engine);
  GameHelper& helper = engine.create("GameHelper").add<GameHelper>();

  background(engine, canvas, "ui/background_parents");
  caption(engine, canvas, "txtTitle", "For parents", {0, 400}, {1000, 150}, 110);

  Button& back = button(engine, canvas, "btnBack", "ui/back", {-800, 410}, {160, 160}, nullptr);
  Exit& exit = back.object().add<Exit>();
  back.addClick([&exit] { exit.onTouchExit(); });

  struct Entry {
    const char* name;
    const char* picture;
    const char* caption;
    const char* captionName;
    Text* GameHelper::*field;
    void (GameHelper::*action)();
  };
  const std::array<Entry, 4> entries{{
      {"btnRate", "parents/rate", "Rate", "txtRate", &GameHelper::txtRate, &GameHelper::openRate},
      {"btnMoreGames", "parents/more", "More games", "txtMoreGames", &GameHelper::txtMoreGames, &GameHelper::openLinkTobbin},
      {"btnShare", "parents/share", "Share", "txtShare", &GameHelper::txtShare, &GameHelper::shareGame},
      {"btnPrivacy", "parents/privacy", "Privacy", "txtPrivacy", nullptr, &GameHelper::openGDPRdialog},
  }};
  for (int i = 0; i < int(entries.size()); ++i) {
    const Entry& e = entries[size_t(i)];
    const float x = -630.f + 420.f * float(i);
    auto action = e.action;
    button(engine, canvas, e.name, e.picture, {x, 40}, {300, 300}, [&helper, action] { (helper.*action)(); });
    Text& t = caption(engine, canvas, e.captionName, e.caption, {x, -180}, {400, 90}, 60);
    if (e.field) helper.*e.field = &t;
  }

  Text& copied = caption(engine, canvas, "txtShareCopied", "Link copied - paste it to share", {0, -360}, {1400, 90}, 56);
  copied.object().setActive(false);
  helper.txtShareCopied = &copied.object();

  buildConsentDialog(engine, canvas, helper);
}

}  // namespace wumbly
