/*
 * Builds a scene with a camera, a canvas, a background, the title and one play button, and
 * registers it under the name "Wumbly". addTitleScene only hands the builder to the scene manager;
 * the objects come into being when buildTitle runs with an engine.
 */
#include "app/title_scene.h"

#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

// Anchored at the parent's middle, so `pos` is an offset from there and {0, 0} would be the
// centre.
SceneObject& box(Engine& e, SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
  SceneObject& o = e.create(name, &parent);
  o.rect().anchorAt({0.5f, 0.5f});
  o.rect().anchoredPosition = pos;
  o.rect().sizeDelta = size;
  return o;
}

void buildTitle(Engine& e) {
  e.create("Main Camera").add<Camera>();
  SceneObject& canvas = e.create("Canvas");
  canvas.add<Canvas>();

  SceneObject& bg = e.create("Background", &canvas);
  bg.rect().stretch();
  bg.add<Image>().sprite = e.resources().picture("ui/background_menu");

  Text& title = box(e, canvas, "Title", {0, 220}, {1400, 260}).add<Text>();
  title.text = "Wumbly";
  title.fontSize = 200;
  title.color = Color::rgb255(255, 250, 235);
  title.outline = Color::rgb255(60, 40, 110, 220);

  SceneObject& play = box(e, canvas, "Play", {0, -170}, {300, 300});
  play.add<Image>().sprite = e.resources().picture("ui/play");
  Button& button = play.add<Button>();
  SoundPlayer& sound = play.add<SoundPlayer>();
  sound.clip = e.resources().clip("sfx/touch");
  // A press answers with a sound and a little turn, so a child (or a
  // scripted tap in a trace) sees that it worked.
  button.addClick([&e, &sound, obj = play.weak()] {
    sound.play();
    // Each press takes another 30 degrees off, so twelve bring the button back upright. The weak
    // handle is asked first, and an object that is gone is left alone.
    if (SceneObject* o = obj.get()) o->setLocalRotation(o->localRotation() - 30);
    e.log().write("title: play pressed");
  });
}

}  // namespace

void addTitleScene(SceneManager& scenes) {
  scenes.add("Wumbly", buildTitle);
}

}  // namespace wumbly
