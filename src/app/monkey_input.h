#pragma once
// Random input for hardening runs, as a child would give it and worse: taps,
// several fingers going down, moving, lifting and being cancelled, tilting,
// arrow keys held and let go, Escape and F11, with quiet stretches between
// bursts so that animations and timed sequences get to run. Half of the taps
// and touches land on an object of the scene, so buttons are found far more
// often than by blind points.
//
// Everything follows from the seed: the same seed, scene and screen give the
// same events, frame by frame, so any failure replays.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/core/math.h"

namespace wumbly {

class Engine;
class KeyInput;

class MonkeyInput {
 public:
  struct Counts {
    long taps = 0, downs = 0, moves = 0, ups = 0, cancels = 0, tilts = 0, arrows = 0, escapes = 0,
         fullScreens = 0;
    long total() const {
      return taps + downs + moves + ups + cancels + tilts + arrows + escapes + fullScreens;
    }
  };

  explicit MonkeyInput(std::uint64_t seed) : state_(seed) {}

  // Applies the random input for the frame that starts now; returns how many
  // events that was. Escape is never pressed on "FirstScene", where it quits
  // the app and would end the run.
  int play(Engine& engine, KeyInput& keys);
  // Lifts every finger and lets go of every key, as a child who looks up.
  void liftAll(Engine& engine, KeyInput& keys);
  // Forgets fingers and keys without lifting them: for a new engine.
  void forget() {
    fingers_.clear();
    arrows_.clear();
  }
  const Counts& counts() const { return counts_; }

  // The generator itself (splitmix64): small, and the same on every platform,
  // unlike the standard distributions.
  std::uint64_t next();
  double uniform();      // [0, 1)
  int below(int bound);  // [0, bound)

 private:
  Vec2 somePoint(const Engine& engine);
  void oneEvent(Engine& engine, KeyInput& keys);

  std::uint64_t state_;
  int quietFrames_ = 0;
  std::map<int, Vec2> fingers_;  // fingers held down, top-left screen pixels
  std::set<std::string> arrows_;
  Counts counts_;
};

// Mixes a run's name (scene and screen) into a seed, so every run of a
// monkey session has its own stream and still replays alone.
std::uint64_t monkeySeed(std::uint64_t seed, const std::string& run);

}  // namespace wumbly
