#include "games/dots/dots_level_template.h"

#include <cmath>
#include <string>

#include "games/dots/dots_levels.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {

SceneObject& buildDotsLevel(Engine& e, int n) {
  SceneObject& root = e.create("Level" + std::to_string(n));
  root.rect().stretch();
  const auto& levels = dotsLevels();
  if (n < 1 || n > int(levels.size())) return root;
  const DotsLevel& level = levels[n - 1];

  // The numbers sit outside the outline, along the corner's outward
  // bisector, so the line never runs over them.
  const std::size_t count = level.dots.size();
  float area = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 a = level.dots[i], b = level.dots[(i + 1) % count];
    area += a.x * b.y - b.x * a.y;
  }
  const float outwardSign = area >= 0 ? 1.f : -1.f;  // counter-clockwise outlines face right of travel
  auto outward = [&](Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    const float l = d.length();
    if (l <= 0) return Vec2{0, 0};
    d = d * (1.f / l);
    return Vec2{d.y, -d.x} * outwardSign;
  };

  for (std::size_t i = 0; i < level.dots.size(); ++i) {
    const Vec2 at = level.dots[i];
    SceneObject& dot = e.create("Dot" + std::to_string(i + 1), &root);
    RectTransform& r = dot.rect();
    r.anchorAt(at);
    r.sizeDelta = {kDotSize, kDotSize};
    RawImage& raw = dot.add<RawImage>();
    raw.texture = e.resources().picture("dots/dot");
    raw.raycastTarget = false;
    dot.add<CircleCollider>().radius = kDotTouchRadius;

    const Vec2 before = level.dots[(i + count - 1) % count], after = level.dots[(i + 1) % count];
    Vec2 away = outward(before, at) + outward(at, after);
    const float len = away.length();
    away = len > 1e-3f ? away * (1.f / len) : outward(before, at);
    SceneObject& number = e.create("Numero", &dot);
    RectTransform& nr = number.rect();
    nr.sizeDelta = {80, 56};
    nr.anchoredPosition = away * 66.f;
    Text& t = number.add<Text>();
    t.text = std::to_string(i + 1);
    t.fontSize = 44;
    t.bold = true;
    t.color = Color::rgb255(43, 45, 66);
    t.outline = Color::rgb255(255, 255, 255, 220);
  }
  return root;
}

}  // namespace wumbly
