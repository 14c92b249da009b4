/*
 * Plays keyframe clips on scene objects and simulates particles, both advanced by the frame's
 * deltaTime in update. An animator samples each track at its clock and writes the value to its
 * object or a child. A particle system turns its rate into spawns, then moves, ages and removes
 * particles. Systems that share a budget register with it by raw pointer, and a spawn first has
 * the budget retire the oldest particles among them; that rests on each list staying in order of
 * birth.
 */
#include "platform/render/render_components.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"

namespace wumbly {

const Animator::Clip* Animator::find(const std::string& name) const {
  for (auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

void Animator::play(const std::string& state) {
  const Clip* c = find(state);
  // An unknown name leaves the state that was playing untouched.
  if (!c) {
    log().write("animator on \"" + object().name() + "\": no state \"" + state + "\"");
    return;
  }
  state_ = state;
  t_ = 0;
  playing_ = true;
  apply(*c, 0);
}

void Animator::update() {
  if (!playing_) return;
  const Clip* c = find(state_);
  if (!c) return;
  t_ += float(time().deltaTime);
  // The clock is held at the length so that the last update applies the clip's end pose even when
  // deltaTime overshoots it.
  if (t_ >= c->length) {
    t_ = c->length;
    playing_ = false;
  }
  apply(*c, t_);
}

namespace {
// Outside the keys the nearest end value holds. With keys (0, 1) and (2, 3), t = 0.5 gives k =
// 0.25 and the value 1.5, or 1 when stepping.
float sample(const std::vector<Animator::Key>& keys, float t, bool step) {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t < keys[i].time) {
      if (step) return keys[i - 1].value;
      const float span = keys[i].time - keys[i - 1].time;
      const float k = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
      return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * k;
    }
  return keys.back().value;
}
}  // namespace

void Animator::apply(const Clip& c, float t) {
  for (const Track& tr : c.tracks) {
    SceneObject* o = tr.childPath.empty() ? &object() : object().find(tr.childPath);
    if (!o) continue;
    const bool step = tr.property == Track::Property::Active;
    const float v = sample(tr.keys, t, step);
    Vec3 s = o->localScale();
    switch (tr.property) {
      case Track::Property::ScaleX:
        o->setLocalScale({v, s.y, s.z});
        break;
      case Track::Property::ScaleY:
        o->setLocalScale({s.x, v, s.z});
        break;
      case Track::Property::Rotation:
        o->setLocalRotation(v);
        break;
      case Track::Property::Alpha:
        o->setAlpha(v);
        break;
      case Track::Property::Active:
        o->setActive(v >= 0.5f);
        break;
    }
  }
}

int ParticleBudget::live() const {
  int n = 0;
  for (const ParticleSystem* s : members_) n += int(s->particles_.size());
  return n;
}

void ParticleBudget::makeRoom() {
  // Stops once the count is below the limit, leaving a place for the particle spawn is about to
  // add.
  while (!members_.empty() && live() >= limit_) {
    // The oldest particle is the one that has lived longest: every one ages
    // at the same pace. Each system keeps its particles in the order they
    // were made, so each one's first is its oldest.
    ParticleSystem* oldest = nullptr;
    for (ParticleSystem* s : members_)
      if (!s->particles_.empty() && (!oldest || s->particles_.front().age > oldest->particles_.front().age))
        oldest = s;
    if (!oldest) return;
    oldest->particles_.erase(oldest->particles_.begin());
  }
}

void ParticleSystem::onEnable() {
  joinBudget();
}

void ParticleSystem::joinBudget() {
  // The search keeps a system from being listed twice, which would count its particles double in
  // live().
  if (budget && std::find(budget->members_.begin(), budget->members_.end(), this) == budget->members_.end())
    budget->members_.push_back(this);
}

void ParticleSystem::onDisable() {
  leaveBudget();
}

void ParticleSystem::onDestroy() {
  leaveBudget();
}

void ParticleSystem::leaveBudget() {
  // The budget holds plain pointers, so a system must be off the list before it is destroyed.
  if (budget) std::erase(budget->members_, this);
}

void ParticleSystem::spawn() {
  // At its own maximum a system drops the new particle, whereas a full budget drops an old one.
  if (int(particles_.size()) >= maxParticles) return;
  if (budget) {
    if (budget->limit() <= 0) return;
    joinBudget();  // one given its budget after it was enabled counts too
    budget->makeRoom();
  }
  Random& rng = random();
  Particle p;
  const Vec3 origin = object().position();
  const float a = rng.range(0.f, 6.2831853f);
  // The square root spreads particles evenly over the disc: a quarter of them land within half the
  // radius, which is a quarter of its area.
  const float r = emitRadius * std::sqrt(rng.value());
  p.position = {origin.x + std::cos(a) * r, origin.y + std::sin(a) * r};
  const float dir = (direction + rng.range(-spread / 2, spread / 2)) * 3.14159265f / 180.f;
  const float speed = rng.range(speedMin, speedMax);
  p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed};
  p.lifetime = lifetime * rng.range(0.7f, 1.f);
  p.size = rng.range(sizeMin, sizeMax);
  p.rotation = rng.range(0.f, 360.f);
  p.spin = rng.range(-180.f, 180.f);
  p.color = startColor;
  if (randomHue) {
    static const Color bright[] = {{1, .3f, .3f, 1}, {1, .8f, .1f, 1}, {.3f, .85f, .3f, 1},
                                   {.2f, .6f, 1, 1}, {.8f, .4f, 1, 1}, {1, .5f, .8f, 1}};
    p.color = bright[rng.range(0, 6)];
    p.color.a = startColor.a;
  }
  particles_.push_back(p);
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawn();
}

namespace {
template <class F>
void forSelfAndChildren(SceneObject& o, bool children, F f) {
  for (auto& c : o.components())
    if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) f(*ps);
  if (children)
    for (SceneObject* ch : o.children()) forSelfAndChildren(*ch, true, f);
}
}  // namespace

void ParticleSystem::play(bool withChildren) {
  forSelfAndChildren(object(), withChildren, [](ParticleSystem& p) {
    p.playing_ = true;
    p.playTime_ = 0;
  });
}

void ParticleSystem::stop(bool withChildren) {
  forSelfAndChildren(object(), withChildren, [](ParticleSystem& p) {
    p.playing_ = false;
    // Particles already flying stay and live out their time; just the fraction still owed is
    // dropped.
    p.pending_ = 0;
  });
}

void ParticleSystem::update() {
  const float dt = float(time().deltaTime);
  if (playing_) {
    // The fraction carries over between frames: rate 30 with dt 0.125 owes 3.75, so three spawn
    // and 0.75 waits.
    pending_ += rate * dt;
    while (pending_ >= 1) {
      spawn();
      pending_ -= 1;
    }
    playTime_ += dt;
    if (!looping && playTime_ >= duration) {
      playing_ = false;
      pending_ = 0;
    }
  }
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Lifetimes differ, so particles may leave from the middle; erase_if keeps the rest in order,
  // which makeRoom needs.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace wumbly
