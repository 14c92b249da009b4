#pragma once
// The main menu: language and difficulty (kept in the settings store), the
// game slots the app hands in, the occasional rate dialog, and the
// press-and-hold gate in front of the parents' area.
#include <array>
#include <cstdint>
#include <string>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "shell/menu_entry.h"

namespace wumbly {

class Image;
class RawImage;
class SoundPlayer;
class Text;

class MainMenu : public ComponentOf<MainMenu> {
 public:
  // Language buttons: English, Spanish, Portuguese.
  RawImage* btnUsa = nullptr;
  RawImage* btnEs = nullptr;
  RawImage* btnPt = nullptr;
  // Alpha of a language button that is not the chosen one.
  std::uint8_t opacityIdioma = 80;
  SoundClip soundTouch;
  // Each language's name spoken in that language, index language - 1.
  std::array<SoundClip, 3> arraySoundIdiomes{};

  SceneObject* rateDialog = nullptr;
  Text* txtRateDialog = nullptr;
  Text* txtRateYes = nullptr;
  Text* txtRateNo = nullptr;

  // Held down right now. Static, as the gate's press belongs to the finger,
  // not to one copy of the menu.
  static inline bool parentalTouch = false;
  Image* parentalImage = nullptr;
  float parentalTimeToOpen = 2.5f;

  SceneObject* diffultyScreen = nullptr;
  // Each has a child "disabled" that greys it out when not chosen.
  SceneObject* btnFacil = nullptr;
  SceneObject* btnMedio = nullptr;
  SceneObject* btnDificil = nullptr;
  // Children "ImagenFacil", "ImagenMedio", "ImagenDificil": the chosen one shows.
  SceneObject* btnDificultad = nullptr;
  SceneObject* btnExitGame = nullptr;

  // The games' slots, as the scene was built with them.
  MenuEntries entries;
  // The entry of a slot; null for a slot no game holds.
  const MenuEntry* entryFor(int numberGame) const;

  void loadGame(int numberGame);
  void selectLanguageWithSound(int lan);
  void selectLanguage(int lan);
  void selectDifficulty(int dif);
  void openDifficultyScreen(bool exitScreen);
  void closeDifficultyScreen();
  void openRateDialog();
  void closeRateDialog();
  void openLinkRateAndClose();
  void OnPointerDownParental();
  void OnPointerUpParental();
  void sendAnalyticsMsg(const std::string& screenName) { (void)screenName; }

  float parentalHeldSeconds() const { return timeParentalTouch; }

 protected:
  void start() override;
  void update() override;
  // A press still held when the menu goes (Escape, a scene change) can never
  // be released on this gate; left set, the next menu would count time with no
  // finger down and open the parents' area on a quick tap.
  void onDisable() override { parentalTouch = false; }

 private:
  void playTouch();
  void rateDialogWording();
  // The language's or level's state and buttons, without storing it.
  void showLanguage(int lan);
  void showDifficulty(int dif);

  float timeParentalTouch = 0;
  SoundPlayer* audioSrc = nullptr;
};

}  // namespace wumbly
