#include "app/monkey_input.h"

#include <iterator>
#include <vector>

#include "app/automation_script.h"
#include "app/key_input.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/scene_paths.h"
#include "platform/input/input.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_rect.h"

namespace wumbly {

namespace {

constexpr int kMaxFingers = 5;
const char* const kArrows[] = {"Left", "Right", "Up", "Down"};

}  // namespace

std::uint64_t MonkeyInput::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

double MonkeyInput::uniform() {
  return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

int MonkeyInput::below(int bound) {
  return bound <= 0 ? 0 : int(next() % std::uint64_t(bound));
}

std::uint64_t monkeySeed(std::uint64_t seed, const std::string& run) {
  // FNV-1a over the run's name, folded into the seed.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : run) h = (h ^ c) * 0x100000001b3ull;
  return seed * 0x9e3779b97f4a7c15ull ^ h;
}

Vec2 MonkeyInput::somePoint(const Engine& engine) {
  const float w = float(engine.screen().width()), h = float(engine.screen().height());
  if (uniform() < 0.5) {
    std::vector<ScreenRect> targets;
    for (const SceneObject* o : hierarchyOrder(engine)) {
      if (!o->activeInHierarchy()) continue;
      const ScreenRect r = screenRect(engine, *o);
      if (r.w > 0 && r.h > 0) targets.push_back(r);
    }
    if (!targets.empty()) {
      const ScreenRect& r = targets[std::size_t(below(int(targets.size())))];
      return {r.x + r.w * float(0.1 + 0.8 * uniform()), r.y + r.h * float(0.1 + 0.8 * uniform())};
    }
  }
  // Rarely as far off as a script may point, for the sums that such a point
  // feeds (hit tests, drags, lines).
  if (uniform() < 0.01)
    return {float((uniform() * 2 - 1) * kMaxScriptCoordinate),
            float((uniform() * 2 - 1) * kMaxScriptCoordinate)};
  // Anywhere, and now and then a little past the edges, where real fingers
  // also end up while dragging.
  return {w * float(uniform() * 1.1 - 0.05), h * float(uniform() * 1.1 - 0.05)};
}

void MonkeyInput::oneEvent(Engine& engine, KeyInput& keys) {
  TouchTracker& touches = engine.touches();
  const float screenH = float(engine.screen().height());
  auto toEngine = [&](Vec2 p) { return Vec2{p.x, screenH - p.y}; };
  auto heldFinger = [&] {
    auto it = fingers_.begin();
    std::advance(it, below(int(fingers_.size())));
    return it;
  };

  const int roll = below(1000);
  if (roll < 300) {
    const Vec2 p = somePoint(engine);
    // A finger that is already down cannot also tap; finger 0 is the mouse.
    if (fingers_.count(0)) return oneEvent(engine, keys);
    touches.down(0, toEngine(p));
    touches.up(0, toEngine(p));
    ++counts_.taps;
  } else if (roll < 430) {
    if (int(fingers_.size()) >= kMaxFingers) return oneEvent(engine, keys);
    int finger = below(kMaxFingers);
    while (fingers_.count(finger)) finger = (finger + 1) % kMaxFingers;
    const Vec2 p = somePoint(engine);
    fingers_[finger] = p;
    touches.down(finger, toEngine(p));
    ++counts_.downs;
  } else if (roll < 700) {
    if (fingers_.empty()) return oneEvent(engine, keys);
    auto it = heldFinger();
    // Mostly a drag of a few pixels, sometimes a jump across the screen.
    Vec2 p = it->second;
    if (uniform() < 0.85) {
      p.x += float((uniform() - 0.5) * 80);
      p.y += float((uniform() - 0.5) * 80);
    } else {
      p = somePoint(engine);
    }
    it->second = p;
    touches.move(it->first, toEngine(p));
    ++counts_.moves;
  } else if (roll < 840) {
    if (fingers_.empty()) return oneEvent(engine, keys);
    auto it = heldFinger();
    touches.up(it->first, toEngine(it->second));
    fingers_.erase(it);
    ++counts_.ups;
  } else if (roll < 870) {
    if (fingers_.empty()) return oneEvent(engine, keys);
    auto it = heldFinger();
    touches.cancel(it->first);
    fingers_.erase(it);
    ++counts_.cancels;
  } else if (roll < 920) {
    // Up to two g each way: shaken, tipped over, upside down.
    engine.input().setAcceleration(
        Vec3(float(uniform() * 4 - 2), float(uniform() * 4 - 2), float(uniform() * 4 - 2)));
    ++counts_.tilts;
  } else if (roll < 990) {
    const std::string arrow = kArrows[below(4)];
    if (arrows_.count(arrow)) {
      keys.release(arrow);
      arrows_.erase(arrow);
    } else {
      keys.press(arrow);
      arrows_.insert(arrow);
    }
    ++counts_.arrows;
  } else if (roll < 995) {
    if (engine.scenes().activeName() == "FirstScene") return oneEvent(engine, keys);
    keys.tap("Escape");
    ++counts_.escapes;
  } else {
    keys.tap("F11");
    ++counts_.fullScreens;
  }
}

void MonkeyInput::liftAll(Engine& engine, KeyInput& keys) {
  const float screenH = float(engine.screen().height());
  for (const auto& [finger, p] : fingers_) engine.touches().up(finger, {p.x, screenH - p.y});
  for (const std::string& arrow : arrows_) keys.release(arrow);
  forget();
}

int MonkeyInput::play(Engine& engine, KeyInput& keys) {
  if (quietFrames_ > 0) {
    --quietFrames_;
    return 0;
  }
  // Now and then the child stops and watches, for up to two seconds.
  if (uniform() < 0.004) {
    quietFrames_ = 10 + below(110);
    return 0;
  }
  // Otherwise hands are busy: up to five events a frame, two on average, as
  // with several fingers moving at once.
  const double r = uniform();
  const int n = r < 0.2 ? 0 : r < 0.5 ? 1 : 2 + below(4);
  const long before = counts_.total();
  for (int i = 0; i < n; ++i) oneEvent(engine, keys);
  return int(counts_.total() - before);
}

}  // namespace wumbly
