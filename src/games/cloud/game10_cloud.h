#pragma once
// Cloud flight: twelve clouds carrying pictures drift from right to left over
// an endless sky. The child carries a cloud with a finger to the one of six
// pipes that shows its picture; a wrong pipe sends it gliding back to its
// height. Twelve deliveries fill the progress bar and open the win layer.
#include <array>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"
#include "round/touch_script.h"

namespace wumbly {

class Image;
class SceneObject;
class SoundPlayer;

class Game10_Cloud : public ComponentOf<Game10_Cloud> {
 public:
  static constexpr int kClouds = 12, kPipes = 6, kSets = 8;
  // Where a cloud leaves on the left and comes back on the right, in its parent's units.
  static constexpr float kCloudLeaveX = -113, kCloudReturnX = 1820;
  static constexpr float kProgressStep = 0.084f;

  SceneObject* WinLayer = nullptr;
  std::array<SceneObject*, kClouds> clouds{};  // each with a box collider; its picture is cloudImage(i)
  std::array<SceneObject*, kPipes> tuberiesSprite{};  // the picture on each pipe (an image)
  std::array<SceneObject*, kPipes> tuberies{};        // the pipes, each with a box collider
  std::array<float, kClouds> pos_y_init{};
  std::array<std::vector<PictureRef>, kSets> imgClouds;  // imgClouds1 .. imgClouds8
  SoundClip soundTouch, soundAcierto, soundFallo, soundComplete;
  Image* progress_bar = nullptr;
  SceneObject* background1 = nullptr;
  SceneObject* background2 = nullptr;
  float velocity =
      2;  // drift of the background per physics step, in screen pixels (easy slows it, cloud_levels.h)

  void OnTouchBegin(const TouchScript::SendObject& evt);
  void OnTouchMove(const TouchScript::SendObject& evt);
  void OnTouchEnd(const TouchScript::SendObject& evt);
  Routine openWinLayer(float time);

  // The picture a cloud carries: the image of its "Imatge" child.
  static Image* cloudImage(const SceneObject& cloud);
  // Read-only views for the scene's tools and tests.
  bool stopped() const { return STOP_GAME; }
  int held() const { return POS_PIEZA_ACTUAL; }
  int holdingFinger() const { return fingerID; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void fixedUpdate() override;

 private:
  void init();

  bool STOP_GAME = true;
  int NUM_TUBERIES = kPipes;
  int NUM_NUBOLS = kClouds;
  SoundPlayer* audioSrc = nullptr;
  int POS_PIEZA_ACTUAL = -1;
  int fingerID = -1;
};

}  // namespace wumbly
