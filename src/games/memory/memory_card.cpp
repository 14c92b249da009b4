#include "games/memory/memory_card.h"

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

// A child that fills its parent less an inset on every side, centred so that
// scaling it turns it about the middle of the card.
SceneObject& inset(Engine& e, const std::string& name, SceneObject& parent, float border) {
  SceneObject& o = e.create(name, &parent);
  RectTransform& r = o.rect();
  r.stretch();
  r.pivot = {0.5f, 0.5f};
  r.sizeDelta = {-2 * border, -2 * border};
  return o;
}

Animator::Clip clip(const char* name, float length, std::vector<Track> tracks) {
  return {name, length, std::move(tracks)};
}

// The lid: pressed to turn the card. Once it has narrowed away it switches
// itself off, so an open or matched card takes no presses until it closes.
void lidStates(Animator& a) {
  const float h = kMemoryHalfTurn;
  a.addClip(
      clip("AbrirTapa", h, {{Prop::ScaleX, "", {{0, 1}, {h, 0}}}, {Prop::Active, "", {{0, 1}, {h, 0}}}}));
  // Waits for the face to narrow away first, then widens back.
  a.addClip(clip("CerrarTapa", 2 * h,
                 {{Prop::Active, "", {{0, 1}}}, {Prop::ScaleX, "", {{0, 0}, {h, 0}, {2 * h, 1}}}}));
}

void faceStates(Animator& a) {
  const float h = kMemoryHalfTurn;
  // Waits for the lid to narrow away, then widens.
  a.addClip(clip("AbrirCarta", 2 * h,
                 {{Prop::ScaleX, "", {{0, 0}, {h, 0}, {2 * h, 1}}},
                  {Prop::ScaleY, "", {{0, 1}}},
                  {Prop::Rotation, "", {{0, 0}}}}));
  a.addClip(clip("CerrarCarta", h,
                 {{Prop::ScaleX, "", {{0, 1}, {h, 0}}},
                  {Prop::ScaleY, "", {{0, 1}}},
                  {Prop::Active, "Brillo", {{0, 0}}}}));
  // A happy hop, then the sparkle stays on the card for the rest of the round.
  a.addClip(clip("AciertoCarta", 0.5f,
                 {{Prop::ScaleX, "", {{0, 1}, {0.15f, 1.18f}, {0.3f, 0.94f}, {0.5f, 1}}},
                  {Prop::ScaleY, "", {{0, 1}, {0.15f, 1.18f}, {0.3f, 0.94f}, {0.5f, 1}}},
                  {Prop::Active, "Brillo", {{0, 1}}}}));
  // A head shake: no, these two are not the same.
  a.addClip(clip("FalloCarta", 0.4f,
                 {{Prop::Rotation, "", {{0, 0}, {0.07f, -9}, {0.15f, 9}, {0.23f, -7}, {0.31f, 5}, {0.4f, 0}}},
                  {Prop::Alpha, "", {{0, 1}, {0.2f, 0.75f}, {0.4f, 1}}}}));
}

}  // namespace

SceneObject& addMemoryCard(Engine& e, SceneObject& parent, const std::string& name) {
  SceneObject& card = e.create(name, &parent);
  // The board places cards by their lower-left corner in its own space.
  RectTransform& r = card.rect();
  r.anchorAt({0, 0});
  r.pivot = {0, 0};
  r.sizeDelta = {200, 200};

  // The face: a framed picture, hidden edge-on (zero width) while the lid is down.
  SceneObject& face = inset(e, "Interior", card, 10);
  Image& frame = face.add<Image>();
  frame.sprite = e.resources().picture("cards/frame");
  // Not a press target: edge-on (zero width) it would have no inverse
  // transform to test against, and an open card needs no presses anyway.
  frame.raycastTarget = false;
  faceStates(face.add<Animator>());
  face.setLocalScale({0, 1, 1});

  // The picture keeps the same share of the card on every board size.
  SceneObject& picture = inset(e, "Imatge", face, 0);
  picture.rect().anchorMin = {0.11f, 0.11f};
  picture.rect().anchorMax = {0.89f, 0.89f};
  RawImage& raw = picture.add<RawImage>();
  raw.raycastTarget = false;

  // A star in the corner marks a found pair.
  SceneObject& glow = e.create("Brillo", &face);
  RectTransform& g = glow.rect();
  g.anchorAt({1, 1});
  g.pivot = {0.5f, 0.5f};
  g.anchoredPosition = {-18, -18};
  g.sizeDelta = {64, 64};
  Image& star = glow.add<Image>();
  star.sprite = e.resources().picture("fx/star");
  star.preserveAspect = true;
  star.raycastTarget = false;
  glow.setActive(false);

  // The lid on top, last child so it draws over the face.
  SceneObject& lid = inset(e, "Tapa", card, 10);
  Image& back = lid.add<Image>();
  back.sprite = e.resources().picture("cards/lid");
  lid.add<Button>();
  lidStates(lid.add<Animator>());

  card.setActive(false);
  return card;
}

}  // namespace wumbly
