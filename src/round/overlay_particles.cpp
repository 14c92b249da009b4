/*
 * Plays, stops and moves a particle effect through two cached components. Each call that shows or
 * stops particles first runs IntializeCheck, then moves the displayer if a position was given, and
 * last drives the player. The cache is static and serves one engine at a time, so a call with
 * another engine replaces what was found before.
 */
#include "round/overlay_particles.h"

#include "platform/core/engine.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"

namespace wumbly {

namespace {
// Looping is a setting of each system; the children celebrate as long as the parent.
void setLooping(SceneObject& o, bool on) {
  for (auto& c : o.components())
    if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) ps->looping = on;
  for (SceneObject* ch : o.children()) setLooping(*ch, on);
}
}  // namespace

void ParticlesPlayer::Emit(int count) {
  if (particles) particles->emit(count);
}

void ParticlesPlayer::StartContinuousEmission() {
  if (!particles) return;
  // Looping is switched on for the whole subtree before play starts it.
  setLooping(particles->object(), true);
  particles->play(true);
}

void ParticlesPlayer::StopEmission() {
  if (!particles) return;
  setLooping(particles->object(), false);
  particles->stop(true);
}

void ParticlesDisplayer::MoveToPosition(Vec3 pos) {
  if (imageTransform) imageTransform->setPosition(pos);
}

ParticlesPlayer* OverlayParticles::player() {
  // The unchecked cast holds because IntializeCheck stores nothing but a ParticlesPlayer in
  // player_. The result may be null.
  return static_cast<ParticlesPlayer*>(player_.get());
}
ParticlesDisplayer* OverlayParticles::displayer() {
  return static_cast<ParticlesDisplayer*>(displayer_.get());
}

void OverlayParticles::IntializeCheck(Engine& engine) {
  // A cached component of another engine counts as missing too.
  auto stale = [&engine](Component* c) { return !c || c->destroyed() || &c->engine() != &engine; };
  if (stale(player_.get())) {
    // Cleared before the search, so that a scene without a player leaves the reference empty
    // instead of pointing into another engine.
    player_.reset();
    if (auto* p = engine.findFirstActive<ParticlesPlayer>()) player_ = p->weak();
  }
  if (stale(displayer_.get())) {
    displayer_.reset();
    if (auto* d = engine.findFirstActive<ParticlesDisplayer>()) displayer_ = d->weak();
  }
}

void OverlayParticles::moveTo(Vec3 pos) {
  if (auto* d = displayer()) d->MoveToPosition(pos);
}

void OverlayParticles::ShowParticles(Engine& engine, int count) {
  IntializeCheck(engine);
  if (auto* p = player()) p->Emit(count);
}

void OverlayParticles::ShowParticles(Engine& engine, int count, Vec3 pos) {
  IntializeCheck(engine);
  // Without a displayer the move is skipped and the burst still plays.
  moveTo(pos);
  if (auto* p = player()) p->Emit(count);
}

void OverlayParticles::ShowContinuousParticles(Engine& engine) {
  IntializeCheck(engine);
  if (auto* p = player()) p->StartContinuousEmission();
}

void OverlayParticles::ShowContinuousParticles(Engine& engine, Vec3 pos) {
  IntializeCheck(engine);
  moveTo(pos);
  if (auto* p = player()) p->StartContinuousEmission();
}

void OverlayParticles::StopContinuousParticles(Engine& engine) {
  // The check may find a different player than the one that was started, for instance after a
  // scene change; the stop then goes to the new one.
  IntializeCheck(engine);
  if (auto* p = player()) p->StopEmission();
}

// The initializer does the work: it registers the reset of both references during static
// initialization.
const bool OverlayParticles::resetsWithProcess_ = addProcessStateReset([] {
  player_.reset();
  displayer_.reset();
});

}  // namespace wumbly
