// The start screen: the app's name and one big play button. Pressing it shows
// a spinner for a moment before the main menu opens.
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "shell/advertising_manager_object.h"
#include "shell/language_caption.h"
#include "shell/loading_spinner.h"
#include "shell/shell_scenes.h"
#include "shell/shell_ui.h"
#include "shell/start_game_button.h"

namespace wumbly {

void buildFirstScene(Engine& engine) {
  using namespace shell_ui;
  SceneObject& canvas = screenRoot(engine);
  background(engine, canvas, "ui/background_menu");

  caption(engine, canvas, "txtTitle", "Wumbly", {0, 270}, {1400, 220}, 180);

  Button& play = button(engine, canvas, "btnPlay", "ui/play", {0, -40}, {340, 340}, nullptr);
  auto& starter = play.object().add<StartGameButton>();
  play.addClick([&starter] { starter.ClickStartButton(); });

  SceneObject& loading = node(engine, canvas, "loading", {0, -340}, {600, 160});
  image(engine, loading, "Spinner", "ui/loading", {-150, 0}, {130, 130}).object().add<LoadingSpinner>();
  Text& loadingText = caption(engine, loading, "txtLoading", "Loading...", {90, 0}, {360, 120}, 60);
  // In the language the menu is about to open in.
  auto& wording = loadingText.object().add<LanguageCaption>();
  wording.byLanguage = {"Loading...", "Cargando...", "Carregando..."};
  wording.readsStoredLanguage = true;
  loading.setActive(false);
  starter.loading = &loading;

  addAdvertisingManager(engine);
}

const std::vector<std::string>& firstScenePictures() {
  // The largest first: the background, then the dialogs' panel.
  static const std::vector<std::string> names{"ui/background_menu", "ui/panel", "ui/play", "ui/close",
                                              "ui/loading"};
  return names;
}

}  // namespace wumbly
