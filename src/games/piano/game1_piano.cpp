#include "games/piano/game1_piano.h"

#include "platform/audio/sound_player.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui.h"

namespace wumbly {

void Game1_Piano::awake() {
  source = object().get<SoundPlayer>();
}

void Game1_Piano::onEnable() {
  TouchScript::subscribeAll(this);
}

void Game1_Piano::onDisable() {
  TouchScript::unsubscribeAll(this);
}

void Game1_Piano::start() {
  teclaCollider = object().get<BoxCollider>();
  teclaSprite = object().get<Image>();
  if (teclaSprite) teclaUp_ = teclaSprite->sprite;
  teclaIsTouched = false;
  // As wide as the key and a fixed height, whatever the key's drawn height.
  if (teclaCollider) teclaCollider->size = {object().rectSize().x, kTouchHeight};
}

bool Game1_Piano::onKey(Vec2 s) const {
  return teclaCollider && teclaCollider->overlapPoint(s);
}

void Game1_Piano::OnTouchBegin(const TouchScript::SendObject& evt) {
  if (onKey(evt.position) && !teclaIsTouched) {
    playSound();
    fingerID = evt.fingerId;
  }
}

void Game1_Piano::OnTouchMove(const TouchScript::SendObject& evt) {
  const Vec2 s = evt.position;
  const int f = evt.fingerId;
  if (onKey(s)) {
    if (!teclaIsTouched) {
      playSound();
      fingerID = f;
    }
  } else if (f == fingerID) {
    soltarTecla();
  }
}

void Game1_Piano::OnTouchEnd(const TouchScript::SendObject& evt) {
  // Any finger lifted on the key releases it. So does the finger that pressed
  // it, wherever it is lifted: a finger that leaves the screen off the key
  // without a move in between must not leave the key down, lit and deaf
  // to the next tap.
  if (onKey(evt.position) || (teclaIsTouched && evt.fingerId == fingerID)) soltarTecla();
}

void Game1_Piano::playSound() {
  if (source) source->playOneShot(teclaSound);
  teclaIsTouched = true;
  if (pantalla) {
    pantalla->setActive(true);
    auto* shown = pantalla->get<Image>();
    auto* picture = nota ? nota->get<SpriteRenderer>() : nullptr;
    if (shown && picture) shown->sprite = picture->sprite;
  }
  for (ParticleSystem* p : {partycleLeft, partycleRight})
    if (p) {
      p->startColor = color;
      p->play();
    }
  showHeld(true);
}

void Game1_Piano::soltarTecla() {
  teclaIsTouched = false;
  showHeld(false);
  fingerID = -1;
}

// A held key lights up rather than fading: faded, the dark bed showed through
// and a pressed key looked switched off.
void Game1_Piano::showHeld(bool held) {
  if (teclaSprite && teclaLit) teclaSprite->sprite = held ? teclaLit : teclaUp_;
}

}  // namespace wumbly
