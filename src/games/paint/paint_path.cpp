/*
 * Works out each step of a trace from two names, the tile entered last and the one entered now,
 * and switches children of both tiles to match. The shared name moves on after each step, so the
 * next entry is compared with this tile.
 */
#include "games/paint/paint_path.h"

#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"

namespace wumbly {

std::string PaintPath::anteriorPos;

namespace {
// A fresh process has entered no tile (see platform/core/process_state.h).
const bool kResetsWithProcess = addProcessStateReset(&PaintPath::resetStatics);
}  // namespace

void PaintPath::start() {
  // Any tile's start clears the name shared by all tiles, so the next entry counts as a first one.
  anteriorPos.clear();
  actualPos = object().name();
}

namespace {

void setChild(SceneObject* tile, const char* child, bool on) {
  if (!tile) return;
  if (SceneObject* c = tile->find(child)) c->setActive(on);
}

}  // namespace

void PaintPath::onTriggerEnter(Collider&) {
  if (anteriorPos == actualPos) return;
  if (anteriorPos.empty()) {
    anteriorPos = actualPos;
    return;
  }
  SceneObject* parent = object().parent();
  SceneObject* a = parent ? parent->find(actualPos) : &object();
  SceneObject* p = parent ? parent->find(anteriorPos) : nullptr;
  if (!a || !p) {
    anteriorPos = actualPos;
    return;
  }
  SceneObject* aCenter = a->find("center");
  const bool onPath = aCenter && aCenter->activeSelf();
  const bool on = !onPath;  // a new tile extends the path; one on it takes the last step back

  const Vec3 ap = a->localPosition(), pp = p->localPosition();
  if (on) {
    setChild(p, "center", true);
    setChild(a, "center", true);
  } else {
    // Going A, B, A switches B's centre off and leaves A's on.
    setChild(p, "center", false);
  }
  // Greater y is up; a diagonal step switches both pairs.
  if (ap.y > pp.y) {
    setChild(p, "up", on);
    setChild(a, "down", on);
  } else if (ap.y < pp.y) {
    setChild(p, "down", on);
    setChild(a, "up", on);
  }
  if (ap.x > pp.x) {
    setChild(p, "right", on);
    setChild(a, "left", on);
  } else if (ap.x < pp.x) {
    setChild(p, "left", on);
    setChild(a, "right", on);
  }
  anteriorPos = actualPos;
}

}  // namespace wumbly
