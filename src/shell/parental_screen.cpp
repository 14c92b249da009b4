// The parents' area: rate, more games, share and privacy, each a big picture
// button with a caption, a way back to the menu, and the consent dialog.
#include <array>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "shell/exit.h"
#include "shell/game_helper.h"
#include "shell/shell_scenes.h"
#include "shell/shell_ui.h"

namespace wumbly {

namespace {

using namespace shell_ui;

// The rest of the screen's words, in the interface language. The three button
// captions the helper sets itself when it starts; these are the screen's own.
struct Words {
  // The returns in wordsFor fill these fields by position, so a reorder or a new field must be
  // matched in all three languages. The pointers are to string literals, so copies own nothing and
  // stay valid.
  const char* title;
  const char* privacy;
  const char* question;
  const char* accept;
  const char* refuse;
  const char* copied;
};

Words wordsFor(int idioma) {
  switch (idioma) {
    case 2:
      return {"Para padres",
              "Privacidad",
              "¿Puede la aplicación mostrar anuncios\nelegidos para su familia? Si no acepta,\nlos anuncios "
              "no serán personalizados.\n"
              "Puede cambiarlo aquí cuando quiera.",
              "Aceptar",
              "Rechazar",
              "Enlace copiado: péguelo para compartir"};
    case 3:
      return {"Para os pais",
              "Privacidade",
              "O aplicativo pode mostrar anúncios\nescolhidos para a sua família? Se recusar,\nos anúncios "
              "não serão personalizados.\n"
              "Pode mudar isto aqui quando quiser.",
              "Aceitar",
              "Recusar",
              "Link copiado: cole-o para compartilhar"};
    // Reached by 1 and by any value other than 2 or 3, so the screen has a full set of words
    // whatever the language number holds.
    default:
      return {"For parents",
              "Privacy",
              "May the app show ads chosen\nfor your family? If you refuse,\nthe ads you see are not "
              "personalised.\n"
              "You can change this here at any time.",
              "Accept",
              "Refuse",
              "Link copied - paste it to share"};
  }
}

void buildConsentDialog(Engine& engine, SceneObject& canvas, GameHelper& helper, const Words& w) {
  SceneObject& panel = dialog(engine, canvas, "GDPRLayer", {1320, 760});
  label(engine, panel, "txtTitle", w.privacy, {0, 285}, {1000, 110}, 80);
  label(engine, panel, "txtQuestion", w.question, {0, 50}, {1200, 320}, 50);
  Button& yes = button(engine, panel, "btnAccept", "ui/button_wide", {-270, -240}, {440, 150},
                       [&helper] { helper.closeGDPRdialog(true); });
  caption(engine, yes.object(), "txtAccept", w.accept, {0, 0}, {420, 130}, 60);
  Button& no = button(engine, panel, "btnRefuse", "ui/button_wide", {270, -240}, {440, 150},
                      [&helper] { helper.closeGDPRdialog(false); });
  caption(engine, no.object(), "txtRefuse", w.refuse, {0, 0}, {420, 130}, 60);
  // The helper gets the whole layer, not the panel: hiding only the panel would leave the dimming
  // up and still catching presses. It starts hidden, and btnPrivacy's action is the way to it from
  // this screen.
  helper.GDPRLayer = panel.parent();
  helper.GDPRLayer->setActive(false);
}

}  // namespace

void buildParentalScreen(Engine& engine) {
  SceneObject& canvas = screenRoot(engine);
  // Created before the buttons, whose handlers keep a reference to it. The build then fills in its
  // text and layer pointers.
  GameHelper& helper = engine.create("GameHelper").add<GameHelper>();

  const Words words = wordsFor(GameHelper::IDIOMA);
  background(engine, canvas, "ui/background_parents");
  caption(engine, canvas, "txtTitle", words.title, {0, 400}, {1000, 150}, 110);

  // No handler yet: the Exit that the click calls sits on this button's own object, so the button
  // has to exist first.
  Button& back = button(engine, canvas, "btnBack", "ui/back", {-800, 410}, {160, 160}, nullptr);
  Exit& exit = back.object().add<Exit>();
  back.addClick([&exit] { exit.onTouchExit(); });

  struct Entry {
    const char* name;
    const char* picture;
    const char* caption;
    const char* captionName;
    // Null for a caption the helper does not set. The privacy text comes from wordsFor already
    // translated, while the other three start in English until the helper replaces them.
    Text* GameHelper::*field;
    void (GameHelper::*action)();
  };
  const std::array<Entry, 4> entries{{
      {"btnRate", "parents/rate", "Rate", "txtRate", &GameHelper::txtRate, &GameHelper::openRate},
      {"btnMoreGames", "parents/more", "More games", "txtMoreGames", &GameHelper::txtMoreGames,
       &GameHelper::openLinkTobbin},
      {"btnShare", "parents/share", "Share", "txtShare", &GameHelper::txtShare, &GameHelper::shareGame},
      {"btnPrivacy", "parents/privacy", words.privacy, "txtPrivacy", nullptr, &GameHelper::openGDPRdialog},
  }};
  for (int i = 0; i < int(entries.size()); ++i) {
    const Entry& e = entries[size_t(i)];
    // Centres fall at -630, -210, 210 and 630, symmetric about the middle with 120 between the
    // 300-wide pictures. A fifth entry would land at 1050, past the 960 half-width of the
    // reference screen, so the start and step would have to change with the count.
    const float x = -630.f + 420.f * float(i);
    // Copied out because the handler outlives the local array that `e` refers to.
    auto action = e.action;
    button(engine, canvas, e.name, e.picture, {x, 40}, {300, 300}, [&helper, action] { (helper.*action)(); });
    Text& t = caption(engine, canvas, e.captionName, e.caption, {x, -180}, {400, 90}, 60);
    if (e.field) helper.*e.field = &t;
  }

  Text& copied = caption(engine, canvas, "txtShareCopied", words.copied, {0, -360}, {1400, 90}, 56);
  copied.object().setActive(false);
  helper.txtShareCopied = &copied.object();

  // Built last so that it draws over the buttons and takes their presses while open.
  buildConsentDialog(engine, canvas, helper, words);
}

}  // namespace wumbly
