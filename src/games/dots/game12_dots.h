#pragma once
// Connect the dots: each level is a picture's outline as numbered dots. The
// child reaches them in order, tapping or dragging; each dot speaks its
// number and becomes the newest corner of the line, whose free end follows
// the finger. The last dot closes the outline, the full-colour picture fades
// in and out, and four seconds later the next level loads. Three pictures
// fill the bar and open the win layer. The level to play next is kept in the
// settings store.
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "round/touch_script.h"
#include "shell/settings_keys.h"

namespace wumbly {

// The level to play next.
inline constexpr SettingKey GAME12_DOTS{"GAME12_DOTS", 1};

class BoxCollider;
class Image;
class LineRenderer;
class SceneObject;
class SoundPlayer;

class Game12_Dots : public ComponentOf<Game12_Dots> {
 public:
  // Set by the scene.
  SceneObject* WinLayer = nullptr;
  Image* progress = nullptr;
  std::vector<PictureRef> _imatges;        // full-colour picture of each level
  std::vector<PictureRef> _imatgesSordos;  // muted picture of each level
  SceneObject* btnHelp = nullptr;
  SceneObject* board = nullptr;
  Image* imatge = nullptr;
  Image* imatgeSordo = nullptr;
  BoxCollider* btnHelpCollider = nullptr;
  LineRenderer* lineRenderer = nullptr;
  SoundClip soundComplete;

  static constexpr int kMaxDots = 25;  // the spoken numbers go up to 25
  static const Color kDotColor;        // a dot not yet reached
  static const Color kHelpDark;        // the other end of the help blink

  // Blinks the next dot; the help button calls it, and every level in easy mode.
  void activeHelp();

  void OnTouchBegin(const TouchScript::SendObject& evt);
  void OnTouchMove(const TouchScript::SendObject& evt);
  void OnTouchEnd(const TouchScript::SendObject& evt);

  Routine restart(float time);
  Routine openWinLayer(float time);

  // Read-only views for the scene's tools and tests.
  bool stopped() const { return STOP_GAME; }
  int nextPoint() const { return NEXT_POINT; }
  int pointsToWin() const { return POINTS_TO_WIN; }
  int totalLevels() const { return TOTAL_LEVELS; }
  int level() const { return LEVEL; }
  SceneObject* dotSet() const { return zona_crear_puntos; }
  Vec3 lastWorldPoint() const { return posWorld; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void loadLevel();
  void checkTouch(Vec2 s);
  void checkWin();
  void animationHelp(Color initColor, Color endColor);
  void storeNextLevel();
  Vec3 worldPoint(const SceneObject& dot);
  Vec3 worldPoint(Vec2 screen);
  SceneObject* dot(int index) const;

  bool STOP_GAME = true;
  int NEXT_POINT = 0;
  int POINTS_TO_WIN = 0;
  int TOTAL_LEVELS = 0;
  int LEVEL = 1;
  SceneObject* zona_crear_puntos = nullptr;
  Vec3 posWorld{0, 0, 0};
  std::vector<SoundClip> arraySonidoNumeros;
  SoundPlayer* audioSrc = nullptr;
};

}  // namespace wumbly
