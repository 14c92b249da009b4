/*
 * Drives the panel through one sound player, stopped before each new sound. MODE picks both the
 * clips and the button pictures, so changeMode sets it before it calls the two loaders. Both
 * playSound and changeMode hide the note display first.
 */
#include "games/piano/game1_piano_sounds.h"

#include <string>

#include "platform/audio/sound_player.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {

void Game1_PianoSounds::awake() {
  audioSource = object().get<SoundPlayer>();
}

void Game1_PianoSounds::start() {
  loadSounds();
  changeMode(1);
}

void Game1_PianoSounds::loadSounds() {
  arraySonidos.assign(kSounds, nullptr);
  for (int k = 1; k <= kSounds; ++k)
    arraySonidos[k - 1] = resources().clip("piano/" + std::to_string(MODE) + "/" + std::to_string(k));
}

void Game1_PianoSounds::loadTextures() {
  // Any mode but 1 or 2 leaves the buttons' pictures as they were.
  const std::vector<PictureRef>* images = MODE == 1 ? &images1 : MODE == 2 ? &images2 : nullptr;
  if (!images) return;
  for (std::size_t i = 0; i < soundButtons.size() && i < images->size(); ++i)
    if (soundButtons[i]) soundButtons[i]->sprite = (*images)[i];
}

void Game1_PianoSounds::changeMode(int NUM_MODE) {
  if (pantalla) pantalla->setActive(false);
  MODE = NUM_MODE;
  if (audioSource) {
    audioSource->stop();
    audioSource->playOneShot(soundTouch);
  }
  loadSounds();
  loadTextures();
  for (Image* b : modeButtons)
    if (b) b->color = Color::white();
  // All buttons were just reset to white, so only the chosen one is faded, to alpha 80 of 255.
  if (MODE >= 1 && MODE <= int(modeButtons.size()) && modeButtons[MODE - 1])
    modeButtons[MODE - 1]->color = Color::rgb255(255, 255, 255, 80);
}

void Game1_PianoSounds::playSound(int NUM_SOUND) {
  if (pantalla) pantalla->setActive(false);
  if (audioSource) audioSource->stop();
  // Counts from 0, unlike the clip paths: 4 plays "piano/<mode>/5". An index out of range still
  // silences the panel.
  if (NUM_SOUND < 0 || NUM_SOUND >= int(arraySonidos.size())) return;
  if (audioSource) audioSource->playOneShot(arraySonidos[NUM_SOUND]);
}

}  // namespace wumbly
