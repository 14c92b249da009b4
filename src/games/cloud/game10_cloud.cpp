/*
 * Deals pictures to clouds and pipes once at start, then runs a drift on each physics step beside
 * a drag driven by touch events. A cloud belongs to a pipe when both objects have the same name,
 * which init gives them; the pictures are never compared. POS_PIEZA_ACTUAL and fingerID tie a drag
 * to one cloud and one finger until OnTouchEnd clears them. STOP_GAME shuts out touches before the
 * deal is done and after the bar is full, but the drift ignores it.
 */
#include "games/cloud/game10_cloud.h"

#include <string>

#include "games/cloud/cloud_levels.h"
#include "games/kit/level_table.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/physics/colliders.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

namespace {

// A null object or one without a box collider counts as a miss.
bool hits(const SceneObject* o, Vec2 s) {
  const auto* box = o ? o->get<BoxCollider>() : nullptr;
  return box && box->overlapPoint(s);
}

}  // namespace

Image* Game10_Cloud::cloudImage(const SceneObject& cloud) {
  SceneObject* picture = cloud.find("Imatge");
  return picture ? picture->get<Image>() : nullptr;
}

void Game10_Cloud::onEnable() {
  TouchScript::subscribeAll(this);
}

void Game10_Cloud::onDisable() {
  TouchScript::unsubscribeAll(this);
}

void Game10_Cloud::start() {
  audioSrc = object().get<SoundPlayer>();
  init();
}

void Game10_Cloud::init() {
  for (int i = 0; i < NUM_NUBOLS; ++i) pos_y_init[i] = clouds[i]->localPosition().y;
  for (auto& set : imgClouds) GameHelper::RandomizeArray(set, random());
  // Shuffling pointers changes which set a pick's number means, while imgClouds keeps its own
  // order. A pick of set 0, picture 1 takes the second picture of whichever set S now has first.
  std::vector<const std::vector<PictureRef>*> S;
  for (const auto& set : imgClouds) S.push_back(&set);
  GameHelper::RandomizeArray(S, random());

  std::vector<int> setSizes;
  for (const auto& set : imgClouds) setSizes.push_back(int(set.size()));
  const bool checked = levelsChecked(log(), "Game10_Cloud", "the easy deal is played", [&](std::string* why) {
    return checkCloudLevels(kCloudLevels, setSizes, why);
  });
  const CloudLevel* level = checked ? &cloudLevelFor(GameHelper::DIFICULTAD) : &kCloudLevels[0];
  if (level->velocity != kKeepDrift) velocity = level->velocity;
  // A pick the sets cannot give leaves the cloud with the picture the scene gave it.
  const PictureRef* deal[6];
  for (int i = 0; i < 6; ++i) {
    const CloudPick p = level->deal[std::size_t(i)];
    const bool given =
        p.set >= 0 && p.set < 3 && p.picture >= 0 && p.picture < int(S[std::size_t(p.set)]->size());
    deal[i] = given ? &(*S[std::size_t(p.set)])[std::size_t(p.picture)] : nullptr;
  }
  // Cloud i + 6 carries the same picture as cloud i, under the same name.
  for (int i = 0; i < NUM_NUBOLS; ++i) {
    if (Image* img = cloudImage(*clouds[i]); img && deal[i % 6]) img->sprite = *deal[i % 6];
    clouds[i]->setName(std::to_string(i % 6 + 1));
  }

  std::vector<int> order(NUM_TUBERIES);
  for (int i = 0; i < NUM_TUBERIES; ++i) order[i] = i;
  GameHelper::RandomizeArray(order, random());
  // This must follow the loop above, since each pipe copies its picture from a cloud. With
  // order[0] = 4, pipe 0 shows the picture of clouds[4] and is named "5", the name clouds 4 and 10
  // already have.
  for (int i = 0; i < NUM_TUBERIES; ++i) {
    if (auto* img = tuberiesSprite[i]->get<Image>())
      if (Image* cloud = cloudImage(*clouds[order[i]])) img->sprite = cloud->sprite;
    tuberies[i]->setName(std::to_string(order[i] + 1));
  }
  STOP_GAME = false;
}

void Game10_Cloud::fixedUpdate() {
  // Both backgrounds move before either is wrapped, so the one sent to the right lands exactly one
  // screen width from the other's new position. At a width of 1920 that happens once x is below
  // -960.
  for (SceneObject* bg : {background1, background2}) {
    const Vec3 p = bg->position();
    bg->setPosition({p.x - velocity, p.y, p.z});
  }
  const int W = screen().width();
  const int T = -W / 2;  // truncated toward zero, as an odd width needs
  if (background1->position().x < float(T))
    background1->setPosition(background2->position() + Vec3{float(W), 0, 0});
  if (background2->position().x < float(T))
    background2->setPosition(background1->position() + Vec3{float(W), 0, 0});

  for (SceneObject* cloud : clouds) {
    if (!cloud->activeInHierarchy()) continue;
    const Vec3 local = cloud->localPosition();
    // The edge is tested in the parent's units, but the drift below changes the world position, at
    // twice the background's speed. Both branches keep y, so drifting leaves a glide's height
    // alone.
    if (local.x < kCloudLeaveX) {
      cloud->setLocalPosition({kCloudReturnX, local.y, 0});
    } else {
      const Vec3 p = cloud->position();
      cloud->setPosition({p.x - 2 * velocity, p.y, 0});
    }
  }
}

void Game10_Cloud::OnTouchBegin(const TouchScript::SendObject& evt) {
  if (STOP_GAME || POS_PIEZA_ACTUAL != -1) return;
  const Vec2 s = evt.position;
  // Where clouds overlap, the one with the highest index is taken.
  for (int k = NUM_NUBOLS - 1; k >= 0; --k) {
    SceneObject* cloud = clouds[k];
    if (!cloud->activeInHierarchy() || !hits(cloud, s)) continue;
    if (audioSrc) audioSrc->playOneShot(soundTouch, 0.25f);
    POS_PIEZA_ACTUAL = k;
    fingerID = evt.fingerId;
    cloud->setSiblingIndex(-1);
    // A cloud still gliding back from a wrong pipe follows the finger now,
    // not the glide.
    tweens().cancel(*cloud, "glide");
    return;
  }
}

void Game10_Cloud::OnTouchMove(const TouchScript::SendObject& evt) {
  if (STOP_GAME || POS_PIEZA_ACTUAL == -1 || evt.fingerId != fingerID) return;
  const Vec2 s = evt.position;
  // The held cloud still drifts in fixedUpdate; each move event puts it back under the finger.
  clouds[POS_PIEZA_ACTUAL]->setPosition({s.x, s.y, 0});
}

void Game10_Cloud::OnTouchEnd(const TouchScript::SendObject& evt) {
  if (POS_PIEZA_ACTUAL == -1 || STOP_GAME || evt.fingerId != fingerID) return;
  fingerID = -1;
  // Where the finger is lifted decides, not where the drifting cloud is.
  const Vec2 s = evt.position;
  int pipe = -1;
  for (int i = 0; i < NUM_TUBERIES && pipe < 0; ++i)
    if (hits(tuberies[i], s)) pipe = i;
  SceneObject& cloud = *clouds[POS_PIEZA_ACTUAL];
  if (pipe < 0) {
    POS_PIEZA_ACTUAL = -1;
    return;
  }
  if (tuberies[pipe]->name() == cloud.name()) {
    if (audioSrc) audioSrc->playOneShot(soundAcierto);
    cloud.setActive(false);
    if (progress_bar) {
      // Eleven deliveries give 11 * 0.084 = 0.924 and the twelfth 1.008, so the small excess
      // carries the bar past 1 despite float rounding.
      progress_bar->setFillAmount(progress_bar->fillAmount() + kProgressStep);
      if (progress_bar->fillAmount() >= 1) {
        STOP_GAME = true;
        if (audioSrc) audioSrc->playOneShot(soundComplete);
        startRoutine("openWinLayer", openWinLayer(2));
      }
    }
  } else {
    if (audioSrc) audioSrc->playOneShot(soundFallo, 0.5f);
    // Back to its starting height within its parent, its x left where it was dropped.
    const float offset = cloud.localPosition().y - cloud.rect().anchoredPosition.y;
    TweenOptions glide;
    glide.key = "glide";
    // The stored height is local but the tween drives the anchored one, so their difference is
    // taken off. With local y 100, anchored y 400 and a stored height of 200, offset is -300 and
    // the target 500: up 100 in both measures.
    tweens().anchoredY(cloud, pos_y_init[POS_PIEZA_ACTUAL] - offset, Duration::realMillis(500), glide);
  }
  POS_PIEZA_ACTUAL = -1;
}

Routine Game10_Cloud::openWinLayer(float time) {
  co_await wait(time);
  if (WinLayer) WinLayer->setActive(true);
}

}  // namespace wumbly
