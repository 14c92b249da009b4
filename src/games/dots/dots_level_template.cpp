/*
 * Builds the object tree of a level's dots and finds a clear spot for each dot's number.
 * buildDotsLevel anchors the dots at fractions of the board and lays out the numbers for a nominal
 * side; sizeDots redoes sizes and numbers once the real side and scale are known. placeDotNumbers
 * does the search, working in board units with y up and scoring candidate spots around each dot.
 */
#include "games/dots/dots_level_template.h"

#include <algorithm>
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
  // An unknown level number still gives a root, stretched but without dots.
  if (n < 1 || n > int(levels.size())) return root;
  const DotsLevel& level = levels[n - 1];

  for (std::size_t i = 0; i < level.dots.size(); ++i) {
    const Vec2 at = level.dots[i];
    SceneObject& dot = e.create("Dot" + std::to_string(i + 1), &root);
    RectTransform& r = dot.rect();
    // Anchoring at a fraction lets the dot follow the board's size by itself. Sizes and number
    // offsets are in units and do not, which is why sizeDots exists.
    r.anchorAt(at);
    r.sizeDelta = {kDotSize, kDotSize};
    RawImage& raw = dot.add<RawImage>();
    raw.texture = e.resources().picture("dots/dot");
    raw.raycastTarget = false;
    dot.add<CircleCollider>().radius = kDotTouchRadius;

    SceneObject& number = e.create("Numero", &dot);
    number.rect().sizeDelta = {kDotNumberWidth, kDotNumberHeight};
    Image& plate = number.add<Image>();
    plate.sprite = e.resources().picture("dots/label");
    plate.raycastTarget = false;
    Text& t = number.add<Text>();
    t.text = std::to_string(i + 1);
    t.fontSize = kDotNumberFont;
    t.bold = true;
    t.color = Color::rgb255(43, 45, 66);
    t.outline = Color::rgb255(255, 255, 255, 220);
  }
  placeDotNumbers(root, n, kDotsNominalSide);
  return root;
}

namespace {

struct Box {
  Vec2 lo, hi;
  bool overlaps(const Box& o) const {
    // Boxes that merely touch along an edge do not count as overlapping.
    return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
  }
  // Zero for a point inside the box or on its edge, since neither side then gives a positive gap.
  float distanceTo(Vec2 p) const {
    const float dx = std::max({lo.x - p.x, 0.f, p.x - hi.x}), dy = std::max({lo.y - p.y, 0.f, p.y - hi.y});
    return std::sqrt(dx * dx + dy * dy);
  }
};

// Whether the segment a-b comes within `pad` of the box.
bool segmentNear(const Box& b, Vec2 a, Vec2 c, float pad) {
  const Box grown{b.lo - Vec2{pad, pad}, b.hi + Vec2{pad, pad}};
  // Sampled finely enough for a line beside a number-sized box.
  const int steps = 24;
  // An edge 480 units long is tested every 20 units, well under the 76 units of a number's height
  // with its padding at scale 1, so the line cannot slip through between samples.
  for (int k = 0; k <= steps; ++k) {
    const float t = float(k) / float(steps);
    if (grown.distanceTo(a + (c - a) * t) <= 0) return true;
  }
  return false;
}

}  // namespace

void placeDotNumbers(SceneObject& level, int n, float side, float dotScale) {
  const auto& levels = dotsLevels();
  if (n < 1 || n > int(levels.size()) || side <= 0) return;
  const std::vector<Vec2>& fractions = levels[std::size_t(n - 1)].dots;
  const std::size_t count = fractions.size();
  std::vector<Vec2> at(count);
  for (std::size_t i = 0; i < count; ++i) at[i] = fractions[i] * side;

  float area = 0;
  // The shoelace sum: its sign tells which way the outline runs. Both ways occur, the house being
  // counter-clockwise and the star clockwise.
  for (std::size_t i = 0; i < count; ++i)
    area += at[i].x * at[(i + 1) % count].y - at[(i + 1) % count].x * at[i].y;
  const float outwardSign = area >= 0 ? 1.f : -1.f;  // counter-clockwise outlines face right of travel
  auto outward = [&](Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    const float l = d.length();
    if (l <= 0) return Vec2{0, 0};
    d = d * (1.f / l);
    // For a counter-clockwise outline, an edge running right along the bottom, (1, 0), gives (0,
    // -1), which points below the shape.
    return Vec2{d.y, -d.x} * outwardSign;
  };

  const float f = dotScale;
  const Vec2 half{kDotNumberWidth * f / 2, kDotNumberHeight * f / 2};
  const float kLineHalf = 10 * f, kDotRadius = (kDotSize / 2 + 4) * f, kGap = 6 * f, kRoom = 24 * f;
  std::vector<Box> placed;
  for (std::size_t i = 0; i < count && int(i) < level.childCount(); ++i) {
    SceneObject* number = level.child(int(i))->find("Numero");
    if (!number) continue;
    const Vec2 before = at[(i + count - 1) % count], after = at[(i + 1) % count];
    Vec2 away = outward(before, at[i]) + outward(at[i], after);
    const float len = away.length();
    // The two edge normals add up to the corner's bisector. At the house's first corner, (-1, 0)
    // and (0, -1) point down and left. Where they cancel out there is no bisector, and the
    // incoming edge's normal serves instead.
    away = len > 1e-3f ? away * (1.f / len) : outward(before, at[i]);
    const float base = std::atan2(away.y, away.x);

    // Candidates turn away from the bisector by 15 degrees at a time, a
    // little farther out too; the first that meets nothing wins, else the
    // one that meets least.
    Vec2 best = away * (66.f * f);
    float bestCost = 1e9f;
    for (float reach : {66.f * f, 80.f * f, 96.f * f})
      for (int k = 0; k <= 24; ++k) {
        // k = 0, 1, 2, 3, 4 gives turns 0, 1, -1, 2, -2, so the search swings to both sides in
        // growing steps until it reaches 180 degrees.
        const int turn = (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2);
        const float angle = base + float(turn) * 3.14159265f / 12;
        const Vec2 offset{std::cos(angle) * reach, std::sin(angle) * reach};
        const Vec2 c = at[i] + offset;
        const Box box{c - half, c + half};
        // Turn and reach add at most 12 + 3, far below the 100 of the mildest collision, so they
        // decide only between spots that collide equally. Straight out at 80 costs 1.4 and beats a
        // 30 degree turn at 66, which costs 2.
        float cost = float(std::abs(turn)) + (reach / f - 66) / 10;
        // The dot's own centre is tested too. At scale 1 a number straight below at 66 leaves 66 -
        // 28 = 38, less than the 42 required, while at 80 it leaves 52.
        for (std::size_t j = 0; j < count; ++j)
          if (box.distanceTo(at[j]) < kDotRadius) cost += 1000;
        // Only numbers placed earlier are known here, so low numbers choose first and later ones
        // make way.
        for (const Box& other : placed)
          if (Box{other.lo - Vec2{kGap, kGap}, other.hi + Vec2{kGap, kGap}}.overlaps(box)) cost += 1000;
        for (std::size_t j = 0; j < count; ++j)
          if (segmentNear(box, at[j], at[(j + 1) % count], kLineHalf)) cost += 100;
        // The board leaves a little room around it (the bottom least), not a number's height.
        if (box.lo.x < -kRoom || box.lo.y < -kRoom || box.hi.x > side + kRoom || box.hi.y > side + kRoom)
          cost += 200;
        // On equal cost the earlier candidate stays, which means the shorter reach and then the
        // smaller turn.
        if (cost < bestCost) {
          bestCost = cost;
          best = offset;
        }
      }
    number->rect().anchoredPosition = best;
    number->rect().sizeDelta = {kDotNumberWidth * f, kDotNumberHeight * f};
    if (auto* t = number->get<Text>()) t->fontSize = int(std::lround(kDotNumberFont * f));
    placed.push_back({at[i] + best - half, at[i] + best + half});
  }
}

}  // namespace wumbly

namespace wumbly {

void sizeDots(SceneObject& level, int n, float side, float dotScale) {
  for (int i = 0; i < level.childCount(); ++i) {
    SceneObject& dot = *level.child(i);
    // Sizes come from the layout constants, not from the current size, so repeated calls do not
    // multiply the scale.
    dot.rect().sizeDelta = {kDotSize * dotScale, kDotSize * dotScale};
    if (auto* c = dot.get<CircleCollider>()) c->radius = kDotTouchRadius * dotScale;
  }
  placeDotNumbers(level, n, side, dotScale);
}

}  // namespace wumbly
