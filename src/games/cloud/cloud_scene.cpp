#include "games/cloud/cloud_scene.h"

#include <algorithm>
#include <string>

#include "assets/drawing_kit.h"
#include "games/cloud/cloud_assets.h"
#include "games/cloud/cloud_icon.h"
#include "games/cloud/game10_cloud.h"
#include "games/kit/game_scene.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/services/resources.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "round/touch_script.h"

namespace wumbly {

namespace {

constexpr float kLayoutW = 1920, kLayoutH = 1080;
// The clouds' own frame is a little larger than the layout, so that a cloud
// leaving at the left edge of its path is wholly off screen, and one coming
// back at the right edge is still wholly off screen.
constexpr float kCloudFrameScale = 1.12f, kCloudFrameLeft = 8;
constexpr Vec2 kCloudSize{210, 150};
constexpr float kCloudRowY[2] = {800 / kCloudFrameScale, 560 / kCloudFrameScale};
constexpr float kCloudSpacing = 322;  // six to a row fill the path from leaving to coming back
constexpr float kCloudRowX[2] = {90, 90 + kCloudSpacing / 2};
constexpr Vec2 kPipeSize{200, 300};
// How much larger the sky and the pipes are drawn on an upright screen (the
// pipes, 320 units apart, have room to grow by half).
constexpr float kPortraitSky = 1.7f, kPortraitPipes = 1.5f;

Image& picture(SceneObject& o, const std::string& name, bool preserveAspect = true) {
  Image& img = o.add<Image>();
  img.sprite = o.engine().resources().picture(name);
  img.preserveAspect = preserveAspect;
  img.raycastTarget = false;
  return img;
}

// One of the two scrolling background images, each one screen wide: the
// hills along the bottom of the still sky. The second starts just right of
// the first. Only the hills scroll, so a frame of the flight redraws their
// band and the clouds, not the whole screen.
SceneObject& hills(Engine& e, const std::string& name, SceneObject& canvas, float x, const CloudSky& sky) {
  SceneObject& o = e.create(name, &canvas);
  o.rect().stretch();
  o.rect().anchorMax.y = float(sky.hillsHeight) / float(sky.height);
  o.rect().anchoredPosition = {x, 0};
  picture(o, sky.hills, false);
  return o;
}

void buildCloudScene(Engine& e) {
  const CloudSky& sky = cloudSkyFor(e.screen().width(), e.screen().height());
  GameSceneLook look;
  look.background = sky.picture;
  GameScene scene = beginGameScene(e, look);
  SceneObject& canvas = *scene.canvas;

  SceneObject& background1 = hills(e, "background1", canvas, 0, sky);
  SceneObject& background2 = hills(e, "background2", canvas, canvas.rectSize().x, sky);

  // The pipes stand on the bottom of the screen, whatever its shape.
  SceneObject& pipes = e.create("Tuberies", &canvas);
  pipes.rect().anchorAt({0.5f, 0});
  pipes.rect().pivot = {0.5f, 0};
  pipes.rect().anchoredPosition = {0, 0};
  pipes.rect().sizeDelta = {kLayoutW, kPipeSize.y};

  // The progress bar hangs from the top.
  SceneObject& bar = e.create("Progress", &canvas);
  bar.rect().anchorAt({0.5f, 1});
  bar.rect().pivot = {0.5f, 1};
  bar.rect().anchoredPosition = {0, -30};
  bar.rect().sizeDelta = {900, 100};
  picture(bar, "cloud/bar_frame", false);
  SceneObject& fill = e.create("progress_bar", &bar);
  fill.rect().stretch();
  Image& fillImage = picture(fill, "cloud/bar_fill", false);
  fillImage.type = ImageType::Filled;
  fillImage.fillMethod = FillMethod::Horizontal;
  fillImage.setFillAmount(0);

  // The clouds fly across the middle of the screen.
  SceneObject& layout = e.create("Cielo", &canvas);
  layout.rect().anchorAt({0.5f, 0.5f});
  layout.rect().anchoredPosition = {0, 0};
  layout.rect().sizeDelta = {kLayoutW, kLayoutH};
  SceneObject& flight = e.create("Nubols", &layout);
  RectTransform& fr = flight.rect();
  fr.anchorAt({0, 0});
  fr.pivot = {0, 0};
  fr.anchoredPosition = {kCloudFrameLeft, 0};
  fr.sizeDelta = {kLayoutW / kCloudFrameScale, kLayoutH / kCloudFrameScale};
  flight.setLocalScale({kCloudFrameScale, kCloudFrameScale, 1});

  SceneObject& gameObj = e.create("Game10_Cloud");
  gameObj.add<SoundPlayer>();
  auto& game = gameObj.add<Game10_Cloud>();

  for (int i = 0; i < Game10_Cloud::kPipes; ++i) {
    SceneObject& pipe =
        placed(e, "Tuberia" + std::to_string(i + 1), pipes,
               {kLayoutW * (float(i) + 0.5f) / Game10_Cloud::kPipes, kPipeSize.y / 2}, kPipeSize);
    picture(pipe, "cloud/pipe", false);
    pipe.add<BoxCollider>().size = kPipeSize;
    SceneObject& sign = placed(e, "Imatge", pipe, {kPipeSize.x / 2, kPipeSize.y * 0.45f}, {120, 120});
    picture(sign, "cloud/fruit/apple");
    game.tuberies[i] = &pipe;
    game.tuberiesSprite[i] = &sign;
  }

  // Two rows of six: clouds 0..5 above, their twins (i + 6) below, three
  // places along, so no cloud flies next to its twin.
  for (int i = 0; i < Game10_Cloud::kClouds; ++i) {
    const int row = i / 6, column = row == 0 ? i : (i - 6 + 3) % 6;
    SceneObject& cloud =
        placed(e, "Nube" + std::to_string(i + 1), flight,
               {kCloudRowX[row] + kCloudSpacing * float(column), kCloudRowY[row]}, kCloudSize);
    cloud.add<BoxCollider>().size = kCloudSize;
    SceneObject& shape = e.create("Nube", &cloud);
    shape.rect().stretch();
    picture(shape, "cloud/cloud", false);
    SceneObject& face = placed(e, "Imatge", cloud, {kCloudSize.x / 2, kCloudSize.y * 0.44f}, {108, 108});
    picture(face, "cloud/fruit/apple");
    game.clouds[i] = &cloud;
  }

  const auto& sets = cloudPictureSets();
  for (int s = 0; s < Game10_Cloud::kSets && s < int(sets.size()); ++s)
    for (const std::string& name : sets[s]) game.imgClouds[s].push_back(e.resources().picture(name));
  game.soundTouch = e.resources().clip("sfx/touch");
  game.soundAcierto = e.resources().clip("sfx/right");
  game.soundFallo = e.resources().clip("sfx/wrong");
  game.soundComplete = e.resources().clip("sfx/complete");
  game.progress_bar = &fillImage;
  game.background1 = &background1;
  game.background2 = &background2;

  // Upright on a phone the landscape layout shrinks into the narrow side and
  // leaves most of the sky empty: the clouds fly larger across a taller
  // sky (they leave it and come back at the sides, as they do anyway), and
  // the pipes stand taller, so every picture stays big enough to tell apart.
  const Vec2 room = canvas.rectSize();
  if (room.y > room.x) {
    const float sky = std::min(kPortraitSky, 0.45f * room.y / kLayoutH);
    layout.setLocalScale({sky, sky, 1});
    pipes.rect().sizeDelta.y = kPipeSize.y * kPortraitPipes;
    for (SceneObject* pipe : game.tuberies) {
      pipe->setLocalScale({kPortraitPipes, kPortraitPipes, 1});
      pipe->rect().anchoredPosition.y = kPipeSize.y * kPortraitPipes / 2;
    }
  }

  e.create("TouchScript").add<TouchScript>();
  game.WinLayer = finishGameScene(e, scene);
}

}  // namespace

const GameModule& cloudGame() {
  static const GameModule module{
      {{menuSlot(10, "Game10_Cloud", {"Clouds", "Nubes", "Nuvens"}, kit::hex(0x5BC0EB), drawCloudIcon),
        buildCloudScene}},
      addCloudAssets,
      {}};
  return module;
}

}  // namespace wumbly
