#include "round/win_layer.h"

#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"
#include "round/overlay_particles.h"
#include "round/win_script.h"

namespace wumbly {

namespace {

SceneObject& rectChild(Engine& e, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pos,
                       Vec2 size) {
  SceneObject& o = e.create(name, &parent);
  RectTransform& r = o.rect();
  r.anchorAt(anchor);
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return o;
}

Image& image(SceneObject& o, const std::string& picture, bool blocks = false) {
  Image& img = o.add<Image>();
  img.sprite = o.engine().resources().picture(picture);
  img.preserveAspect = true;
  img.raycastTarget = blocks;
  return img;
}

// Falling confetti across the top of the screen, with bursts of stars from
// the middle as a child system so that one play starts both. On a canvas the
// world units are screen pixels, so the settings are in pixels.
void addParticles(Engine& e, SceneObject& layer) {
  SceneObject& root = rectChild(e, "Particles", layer, {0.5f, 1}, {0, 40}, {10, 10});
  auto& confetti = root.add<ParticleSystem>();
  confetti.sprite = e.resources().picture("fx/spark");
  confetti.rate = 70;
  confetti.lifetime = 6;
  confetti.speedMin = 120;
  confetti.speedMax = 320;
  confetti.direction = 270;
  confetti.spread = 50;
  confetti.gravity = -120;
  confetti.emitRadius = 980;
  confetti.sizeMin = 26;
  confetti.sizeMax = 52;
  confetti.randomHue = true;
  confetti.maxParticles = 600;

  SceneObject& burst = rectChild(e, "Stars", root, {0.5f, 0.5f}, {0, -560}, {10, 10});
  auto& stars = burst.add<ParticleSystem>();
  stars.sprite = e.resources().picture("fx/star");
  stars.rate = 14;
  stars.lifetime = 2.2f;
  stars.speedMin = 350;
  stars.speedMax = 800;
  stars.direction = 90;
  stars.spread = 300;
  stars.gravity = -520;
  stars.emitRadius = 60;
  stars.sizeMin = 60;
  stars.sizeMax = 110;
  stars.startColor = Color::rgb255(255, 214, 64);
  stars.maxParticles = 200;

  root.add<ParticlesPlayer>().particles = &confetti;
  root.add<ParticlesDisplayer>().imageTransform = &root;
}

Text& label(Engine& e, const std::string& name, SceneObject& parent, Vec2 pos, Vec2 size, int fontSize) {
  SceneObject& o = rectChild(e, name, parent, {0.5f, 0.5f}, pos, size);
  Text& t = o.add<Text>();
  t.fontSize = fontSize;
  t.bold = true;
  t.color = Color::white();
  t.outline = Color::rgb255(40, 40, 80, 200);
  return t;
}

SceneObject& bigButton(Engine& e, const std::string& name, SceneObject& parent, Vec2 pos,
                       const std::string& icon, const std::string& captionName, Text** caption) {
  SceneObject& b = rectChild(e, name, parent, {0.5f, 0.5f}, pos, {440, 340});
  Image& face = image(b, "ui/button_wide", true);
  face.preserveAspect = false;
  b.add<Button>();
  image(rectChild(e, "Icon", b, {0.5f, 0.5f}, {0, 40}, {190, 190}), icon);
  *caption = &label(e, captionName, b, {0, -115}, {420, 90}, 64);
  return b;
}

}  // namespace

SceneObject& addWinLayer(Engine& e, SceneObject& canvas) {
  SceneObject& layer = e.create("WinLayer", &canvas);
  // Inactive before anything is attached: WinScript's activation is the
  // round's end, not the scene's start.
  layer.setActive(false);
  // Giving an object its rectangle keeps its old position as an offset;
  // a stretched overlay wants none.
  layer.rect().stretch();
  // The dim backdrop also takes every press, so the finished board rests.
  Image& dim = layer.add<Image>();
  dim.color = Color{0.05f, 0.05f, 0.2f, 0.55f};
  layer.add<SoundPlayer>();
  auto& win = layer.add<WinScript>();
  win.soundWin = e.resources().clip("sfx/win");
  win.soundLose = e.resources().clip("sfx/lose");

  addParticles(e, layer);

  // Sized to fit a portrait screen too (1080 reference pixels wide).
  SceneObject& head = rectChild(e, "textWin", layer, {0.5f, 0.5f}, {0, 90}, {1060, 300});
  image(rectChild(e, "StarLeft", head, {0.5f, 0.5f}, {-455, 0}, {170, 170}), "fx/star");
  image(rectChild(e, "StarRight", head, {0.5f, 0.5f}, {455, 0}, {170, 170}), "fx/star");
  Text& headline = head.add<Text>();
  headline.fontSize = 180;
  headline.bold = true;
  headline.color = Color::rgb255(255, 222, 70);
  headline.outline = Color::rgb255(150, 60, 0);
  win.textWin = &head;

  SceneObject& menu = rectChild(e, "menuExit", layer, {0.5f, 0.5f}, {0, -20}, {1060, 480});
  Image& panel = image(menu, "ui/panel", true);
  panel.preserveAspect = false;
  SceneObject& again =
      bigButton(e, "btnContinue", menu, {-270, 0}, "ui/play", "txtContinue", &win.txtContinue);
  SceneObject& exit = bigButton(e, "btnExit", menu, {270, 0}, "ui/back", "txtExit", &win.txtExit);
  again.get<Button>()->addClick([&win] { win.clickContinue(); });
  exit.get<Button>()->addClick([&win] { win.returnToMainMenu(); });
  menu.setActive(false);
  win.menuExit = &menu;
  return layer;
}

}  // namespace wumbly
