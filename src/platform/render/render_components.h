#pragma once
// World-space drawing components. The desktop backend draws them; here they
// are data, and the particle system simulates itself on the frame loop.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  PictureRef sprite;
  Color color = Color::white();
  float pixelsPerUnit = 100;  // picture pixels per world unit
  int sortingOrder = 0;
};

class LineRenderer : public ComponentOf<LineRenderer> {
 public:
  std::vector<Vec3> positions;
  bool loop = false;
  bool useWorldSpace = true;
  float width = 0.1f;  // world units
  Color color = Color::white();
  int sortingOrder = 0;

  int positionCount() const { return int(positions.size()); }
  void setPositionCount(int n) { positions.resize(n < 0 ? 0 : n); }
  void setPosition(int i, Vec3 p) {
    if (i >= 0 && i < int(positions.size())) positions[i] = p;
  }
};

// Plays named keyframe clips on its object: scale, rotation, group alpha and
// the active flag of the object or of named children.
class Animator : public ComponentOf<Animator> {
 public:
  struct Key {
    float time;
    float value;
  };
  struct Track {
    enum class Property { ScaleX, ScaleY, Rotation, Alpha, Active } property;
    std::string childPath;  // empty: the animator's own object
    std::vector<Key> keys;  // by time; between keys values are interpolated (Active steps)
  };
  struct Clip {
    std::string name;
    float length = 0;
    std::vector<Track> tracks;
  };

  void addClip(Clip c) { clips_.push_back(std::move(c)); }
  // Starts a state from its beginning; unknown names log one line.
  void play(const std::string& state);
  const std::string& state() const { return state_; }
  bool playing() const { return playing_; }
  float stateTime() const { return t_; }
  bool animating() const override { return playing_; }

 protected:
  void update() override;

 private:
  void apply(const Clip& c, float t);
  const Clip* find(const std::string& name) const;
  std::vector<Clip> clips_;
  std::string state_;
  float t_ = 0;
  bool playing_ = false;
};

class ParticleSystem;

// A limit on the particles several systems keep in flight together (a
// piano's two bursts a key, struck again and again): a new particle past the
// limit retires the oldest one of any of them. Drawing costs in proportion
// to the particles that fly, so a burst struck over others costs no more
// than the limit, while each new burst still shows whole.
class ParticleBudget {
 public:
  explicit ParticleBudget(int limit) : limit_(limit) {}
  int limit() const { return limit_; }
  // Particles in flight in the systems sharing it, now.
  int live() const;

 private:
  friend class ParticleSystem;
  // Retires the oldest particles until one more fits.
  void makeRoom();
  int limit_;
  std::vector<ParticleSystem*> members_;  // the enabled systems that share it
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  struct Particle {
    Vec2 position;  // world
    Vec2 velocity;
    float age = 0, lifetime = 1;
    float size = 1, rotation = 0, spin = 0;
    Color color;
  };
  // Settings (world units and seconds).
  bool looping = false;
  float duration = 1;  // seconds of emission for a play that does not loop
  float rate = 30;     // particles per second while playing
  float lifetime = 2;
  float speedMin = 2, speedMax = 6;
  float sizeMin = 0.2f, sizeMax = 0.5f;
  float spread = 360;    // degrees around `direction`
  float direction = 90;  // degrees, 90 = up
  float gravity = -4;    // world units / s^2 on y
  float emitRadius = 0;  // particles start within this radius
  Color startColor = Color::white();
  bool randomHue = false;  // each particle a bright colour of its own
  PictureRef sprite;
  int sortingOrder = 0;
  int maxParticles = 1000;
  // Shared with other systems: their particles together stay within it.
  std::shared_ptr<ParticleBudget> budget;

  void emit(int count);
  void play(bool withChildren = true);
  void stop(bool withChildren = true);
  bool isPlaying() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }
  bool animating() const override { return playing_ || !particles_.empty(); }

 protected:
  void update() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class ParticleBudget;
  void spawn();
  void joinBudget();
  void leaveBudget();
  std::vector<Particle> particles_;
  bool playing_ = false;
  float pending_ = 0;
  float playTime_ = 0;
};

}  // namespace wumbly
