#pragma once
// One piano key. It sounds its note when a finger lands on it or slides onto
// it, lights up while held, throws sparks in its colour on both sides and
// puts its note picture on the shared display. Every key sees every touch.
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "round/touch_script.h"

namespace wumbly {

class BoxCollider;
class Image;
class ParticleSystem;
class SceneObject;
class SoundPlayer;

class Game1_Piano : public ComponentOf<Game1_Piano> {
 public:
  // Height of every key's touch area, in the key's own layout units.
  static constexpr float kTouchHeight = 290;

  SoundPlayer* source = nullptr;         // own
  BoxCollider* teclaCollider = nullptr;  // own
  SoundClip teclaSound;
  bool teclaIsTouched = false;
  Image* teclaSprite = nullptr;  // own
  PictureRef teclaLit;           // the key's picture while held: brighter, glowing
  int fingerID = -1;
  ParticleSystem* partycleLeft = nullptr;
  ParticleSystem* partycleRight = nullptr;
  Color color;
  SceneObject* nota = nullptr;      // carries the note picture in a sprite renderer
  SceneObject* pantalla = nullptr;  // the shared display

  void OnTouchBegin(const TouchScript::SendObject& evt);
  void OnTouchMove(const TouchScript::SendObject& evt);
  void OnTouchEnd(const TouchScript::SendObject& evt);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  bool onKey(Vec2 s) const;
  void playSound();
  void soltarTecla();
  void showHeld(bool held);

  PictureRef teclaUp_;  // the key's own picture, shown again on release
};

}  // namespace wumbly
