#include "games/mole/mole_hole.h"

#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

using Track = Animator::Track;
using Prop = Track::Property;

// The mole's rectangle turns and squashes about a point a little above its
// bottom: the line where the mound hides it when it is fully up.
constexpr Vec2 kMoleSize{220, 250};
constexpr Vec2 kMolePivot{0.5f, 0.36f};
// The rim, as a y about the hole's centre: where a mole fully up is cut, and
// below which a sunk mole is wholly hidden. The mound's front ("Lip") is
// drawn over the mole from -160 to -30, so the cut never shows.
constexpr float kRim = kMoleUp - kMoleSize.y * kMolePivot.y;
static_assert(kMoleSunk + kMoleSize.y * (1 - kMolePivot.y) <= kRim, "a sunk mole is wholly down the hole");

// A part placed by its pivot relative to the parent's own pivot.
SceneObject& part(Engine& e, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                  Vec2 pivot = {0.5f, 0.5f}) {
  SceneObject& o = e.create(name, &parent);
  RectTransform& r = o.rect();
  r.anchorAt(anchor);
  r.pivot = pivot;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return o;
}

Image& picture(SceneObject& o, const std::string& name) {
  Image& img = o.add<Image>();
  img.sprite = o.engine().resources().picture(name);
  img.raycastTarget = false;
  return img;
}

// A mole's picture, cut at the rim: only its part above the rim is drawn and
// takes presses.
Image& molePicture(SceneObject& o, const std::string& name) {
  Image& img = picture(o, name);
  img.type = ImageType::Filled;
  img.fillMethod = FillMethod::VerticalTop;
  cutAtRim(o);
  return img;
}

// The knock: the hammer swings down onto the head, a bang flashes, the mole
// squashes and springs back, and dizzy stars wobble over it until it goes.
void knockStates(Animator& a) {
  a.addClip(
      {"Colp",
       1.6f,
       {{Prop::Active, "Hammer", {{0, 1}, {0.5f, 0}}},
        {Prop::Rotation, "Hammer", {{0, 12}, {0.09f, 52}, {0.2f, 44}, {0.5f, 36}}},
        {Prop::Alpha, "Hammer", {{0, 1}, {0.32f, 1}, {0.5f, 0}}},
        {Prop::Active, "Pow", {{0, 0}, {0.08f, 1}, {0.42f, 0}}},
        {Prop::ScaleX, "Pow", {{0.08f, 0.4f}, {0.16f, 1.15f}, {0.24f, 1}}},
        {Prop::ScaleY, "Pow", {{0.08f, 0.4f}, {0.16f, 1.15f}, {0.24f, 1}}},
        {Prop::Alpha, "Pow", {{0.08f, 1}, {0.26f, 1}, {0.42f, 0}}},
        {Prop::ScaleY, "", {{0, 1}, {0.09f, 1}, {0.14f, 0.82f}, {0.24f, 1.06f}, {0.34f, 1}}},
        {Prop::ScaleX, "", {{0, 1}, {0.09f, 1}, {0.14f, 1.12f}, {0.24f, 0.96f}, {0.34f, 1}}},
        {Prop::Active, "Stars", {{0, 0}, {0.22f, 1}}},
        {Prop::Rotation, "Stars", {{0.22f, -9}, {0.5f, 9}, {0.8f, -9}, {1.1f, 9}, {1.4f, -9}, {1.6f, 0}}}}});
}

}  // namespace

void cutAtRim(SceneObject& mole) {
  auto* img = mole.get<Image>();
  if (!img) return;
  const float top = mole.rect().anchoredPosition.y + kMoleSize.y * (1 - kMolePivot.y);
  img->setFillAmount((top - kRim) / kMoleSize.y);
}

SceneObject& addMoleHole(Engine& e, SceneObject& parent, const std::string& name) {
  SceneObject& hole = e.create(name, &parent);
  RectTransform& r = hole.rect();
  r.anchorAt({0.5f, 0.5f});
  r.pivot = {0.5f, 0.5f};
  r.sizeDelta = {kMoleHoleSize, kMoleHoleSize};

  const Vec2 centre{0.5f, 0.5f};
  picture(part(e, "Back", hole, centre, {0, -30}, {320, 130}), "mole/hole_back");

  // The mole: pressed to knock it. Its anchored y runs from kMoleSunk to kMoleUp.
  SceneObject& topo = part(e, "topo", hole, centre, {0, kMoleSunk}, kMoleSize, kMolePivot);
  Image& mole = molePicture(topo, "mole/mole");
  mole.raycastTarget = true;
  topo.add<Button>();
  topo.setActive(false);

  SceneObject& touch = part(e, "topotouch", hole, centre, {0, 0}, kMoleSize, kMolePivot);
  molePicture(touch, "mole/knocked");
  // Children are placed from the knocked mole's pivot.
  const Vec2 pivot = kMolePivot;
  picture(part(e, "Stars", touch, pivot, {0, 185}, {220, 90}), "mole/stars");
  picture(part(e, "Pow", touch, pivot, {0, 150}, {190, 190}), "mole/pow");
  // The hammer turns about the end of its handle, to the mole's right.
  SceneObject& hammer = part(e, "Hammer", touch, pivot, {150, 60}, {110, 280}, {0.5f, 0.04f});
  picture(hammer, "mole/hammer");
  knockStates(touch.add<Animator>());
  for (const char* p : {"Stars", "Pow", "Hammer"}) touch.find(p)->setActive(false);
  touch.setActive(false);

  picture(part(e, "Lip", hole, centre, {0, -95}, {320, 130}), "mole/hole_front");

  SceneObject& paws = part(e, "topofora", hole, centre, {0, -58}, {320, 80});
  picture(paws, "mole/paws");
  paws.setActive(false);
  return hole;
}

}  // namespace wumbly
