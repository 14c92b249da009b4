#pragma once
// The celebration particles of a round's end: a player that owns the
// particle system, a displayer that places the effect on screen, and a
// static facade that finds both in whatever scene is loaded now.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"

namespace wumbly {

class ParticleSystem;
class SceneObject;

class ParticlesPlayer : public ComponentOf<ParticlesPlayer> {
 public:
  ParticleSystem* particles = nullptr;  // set by the scene

  void Emit(int count);
  // Looping on, then play the system together with its children.
  void StartContinuousEmission();
  // Looping off and no new particles; those alive live out their lifetime.
  void StopEmission();
};

class ParticlesDisplayer : public ComponentOf<ParticlesDisplayer> {
 public:
  SceneObject* imageTransform = nullptr;  // set by the scene

  void MoveToPosition(Vec3 pos);
};

// The facade keeps two cached components across calls. They go with their
// scene, so each call checks them again and searches the engine it is given
// when they are gone. A scene without a player or displayer is left alone.
class OverlayParticles {
 public:
  static void IntializeCheck(Engine& engine);
  static void ShowParticles(Engine& engine, int count);
  static void ShowParticles(Engine& engine, int count, Vec3 pos);
  static void ShowContinuousParticles(Engine& engine);
  static void ShowContinuousParticles(Engine& engine, Vec3 pos);
  static void StopContinuousParticles(Engine& engine);

  static ParticlesPlayer* player();
  static ParticlesDisplayer* displayer();

 private:
  static void moveTo(Vec3 pos);
  static inline Weak<Component> player_;
  static inline Weak<Component> displayer_;
  // A fresh process has no particles cached (see platform/core/process_state.h).
  static const bool resetsWithProcess_;
};

}  // namespace wumbly
