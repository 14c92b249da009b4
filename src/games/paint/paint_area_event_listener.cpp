/*
 * Celebrates each known shape once, when its region is painted full. At start it fills a table
 * keyed by region area and subscribes to the canvas, whose reports then drive the check: look up
 * the area, test the share, play the sound and burst, drop the entry. The canvas must be set
 * before start, or no reports arrive.
 */
#include "games/paint/paint_area_event_listener.h"

#include <charconv>

#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/paint/painting_canvas.h"
#include "platform/render/render_components.h"

namespace wumbly {

namespace {

// The shortest text that reads back as the same float ("99.8", "100").
std::string floatText(float v) {
  char buf[32];
  // to_chars writes no terminating zero, so the string's end comes from r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

void PaintAreaEventListener::start() {
  // Region areas of the shapes page at the canvas's resolution.
  shapeDictionary.insert({11464, "Hearth"});
  shapeDictionary.insert({33165, "Square"});
  shapeDictionary.insert({28458, "Freeform"});
  shapeDictionary.insert({64711, "Circle"});
  shapeDictionary.insert({34680, "Triangle"});
  shapeDictionary.insert({12512, "Letter X"});
  if (canvas) {
    // The canvas outlives no scene; the weak reference covers a listener destroyed first.
    auto self = weak();
    canvas->addAreaPaintedListener([self](int full, int filled, float share, Vec3 at) {
      if (auto* me = static_cast<PaintAreaEventListener*>(self.get()))
        me->CheckAreaFill(full, filled, share, at);
    });
  }
}

void PaintAreaEventListener::CheckAreaFill(int fullArea, int filledArea, float percentageFilled,
                                           Vec3 worldPoint) {
  if (debugMode)
    log().write("fullArea:" + std::to_string(fullArea) + " | filledArea:" + std::to_string(filledArea) +
                " | percentageFilled:" + floatText(percentageFilled));
  // The area must match exactly: 11464 finds an entry, 11463 is ignored.
  auto it = shapeDictionary.find(fullArea);
  if (it == shapeDictionary.end()) return;
  if (debugMode)
    log().write("You are filling shape: " + it->second +
                " | Filled:" + std::to_string(int(percentageFilled)) + "%");
  // The share is in percent: 99.8 returns here and leaves the entry for a later stroke, 99.95
  // completes the shape.
  if (percentageFilled < 99.9f) return;

  if (auto* sound = object().get<SoundPlayer>()) sound->play();
  if (shapeCompleteEffect) {
    SceneObject& burst = engine().instantiate(*shapeCompleteEffect);
    burst.setPosition(worldPoint);
    burst.setRotation(shapeCompleteEffect->rotation());
    burst.setActive(true);
    if (auto* particles = burst.getInChildren<ParticleSystem>()) {
      // Coloured before play, so the first particles already take the current paint colour.
      if (canvas) particles->startColor = canvas->currentColor().color();
      particles->play();
    }
    // The burst may be destroyed before the five seconds pass, so the delayed call holds a weak
    // reference.
    auto gone = burst.weak();
    invoke("destroyEffect", 5, [gone] {
      if (SceneObject* o = gone.get()) o->destroy();
    });
  }
  // Without this, painting over a finished shape would celebrate again.
  shapeDictionary.erase(it);
}

}  // namespace wumbly
