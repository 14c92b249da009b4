#include "app/scene_dump.h"

#include <algorithm>
#include <cmath>

#include "app/json_text.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/scene_paths.h"
#include "platform/render/render_components.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

// Hundredths are plenty for pixels and keep float noise out of the file.
std::string px(float v) {
  return jsonNumber(std::round(double(v) * 100) / 100);
}

// Degrees about z, turned into -180..180 so a small tilt either way reads as one.
std::string degrees(float d) {
  // fmod keeps the sign of its input, so one correction either way is enough: 350 becomes -10,
  // -270 becomes 90, and -180 becomes 180 because the lower bound is excluded.
  double v = std::fmod(double(d), 360.0);
  if (v > 180) v -= 360;
  if (v <= -180) v += 360;
  return jsonNumber(std::round(v * 100) / 100);
}

// Four decimals where pixels get two, because a scale of 1.004 would print as 1 in hundredths.
std::string scale(float v) {
  return jsonNumber(std::round(double(v) * 10000) / 10000);
}

// Clamping comes before rounding, so a channel pushed past 1 still prints 255; 0.5 gives 127.5,
// which lround takes up to 128.
std::string color255(Color c) {
  auto ch = [](float v) { return std::to_string(int(std::lround(std::clamp(v, 0.f, 1.f) * 255))); };
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string&&.
  std::string out = "[";
  for (float v : {c.r, c.g, c.b}) out.append(ch(v)).append(", ");
  return out.append(ch(c.a)).append("]");
}

// A raycast target that no pointer handler owns swallows presses.
bool isBlocker(const SceneObject& o) {
  bool target = false;
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get());
        g && !g->destroyed() && g->enabled() && g->raycastTarget)
      target = true;
  if (!target) return false;
  // A handler on the object itself or on any ancestor counts as the owner, so a label inside a
  // button is no blocker.
  for (const SceneObject* p = &o; p; p = p->parent())
    for (auto& c : p->components())
      if (dynamic_cast<const PointerTarget*>(c.get()) && !c->destroyed()) return false;
  return true;
}

}  // namespace

std::string dumpScene(const Engine& engine, double time) {
  std::string out = "{\"scene\": " + jsonQuote(const_cast<Engine&>(engine).scenes().activeName()) +
                    ", \"time\": " + jsonNumber(time) + ", \"screen\": [" +
                    std::to_string(engine.screen().width()) + ", " +
                    std::to_string(engine.screen().height()) + "], \"objects\": [";
  bool first = true;
  // One walk: each object's path is its parent's and a segment.
  walkHierarchy(engine, [&](SceneObject& obj, const std::string& path) {
    const SceneObject* o = &obj;
    const ScreenRect r = screenRect(engine, obj);
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += "{\"path\": " + jsonQuote(path) + ", \"name\": " + jsonQuote(o->name()) +
           ", \"active\": " + (o->activeSelf() ? "true" : "false") +
           ", \"activeInHierarchy\": " + (o->activeInHierarchy() ? "true" : "false") + ", \"rect\": [" +
           px(r.x) + ", " + px(r.y) + ", " + px(r.w) + ", " + px(r.h) + "]";
    // The transform, so a wobble or a growing picture shows from outside.
    const Vec3 s = o->localScale();
    out += ", \"rotation\": " + degrees(o->localRotation()) + ", \"scale\": [" + scale(s.x) + ", " +
           scale(s.y) + ", " + scale(s.z) + "]";
    if (auto* img = o->get<Image>())
      out += ", \"image\": {\"sprite\": " + jsonQuote(pictureName(img->sprite)) +
             ", \"color\": " + color255(img->color) +
             ", \"fill\": " + jsonNumber(std::round(double(img->fillAmount()) * 1000) / 1000) +
             (img->enabled() ? "" : ", \"enabled\": false") + "}";
    if (auto* raw = o->get<RawImage>())
      out += ", \"rawImage\": {\"texture\": " + jsonQuote(pictureName(raw->texture)) +
             ", \"color\": " + color255(raw->color) + (raw->enabled() ? "" : ", \"enabled\": false") + "}";
    if (auto* text = o->get<Text>()) out += ", \"text\": " + jsonQuote(text->text);
    if (o->get<Button>()) out += ", \"button\": true";
    if (isBlocker(*o)) out += ", \"blocker\": true";
    if (auto* anim = o->get<Animator>()) out += ", \"animator\": " + jsonQuote(anim->state());
    out += "}";
  });
  out += first ? "]}\n" : "\n]}\n";
  return out;
}

}  // namespace wumbly
