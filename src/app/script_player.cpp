/*
 * Walks a parsed script by index as game time advances, turning each event into touches, tilt or
 * key taps on the engine. A hold is split in two: its press goes in with the event, and its lift
 * waits in a list until its own time. Events are taken in stored order, so the walk stops at the
 * first one still ahead.
 */
#include "app/script_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/json_text.h"
#include "app/key_input.h"
#include "platform/core/engine.h"
#include "platform/core/failure.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_paths.h"
#include "platform/input/input.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_rect.h"

namespace wumbly {

namespace {
// Same slack as the engine runner: a 1/60 s step sum that lands a hair
// short of T still counts as T.
constexpr double kSlack = 1e-9;
}  // namespace

// The last event need not end last: a hold at 2 s for 3 s ends at 5, after a tap at 4. An empty
// script gives 0.
double ScriptPlayer::endTime() const {
  double end = 0;
  for (const auto& e : events_)
    end = std::max(end, e.time + (e.kind == ScriptEvent::Kind::HoldPath ? e.seconds : 0.0));
  return end;
}

double ScriptPlayer::nextTime() const {
  double next = next_ < events_.size() ? events_[next_].time : std::numeric_limits<double>::infinity();
  for (const Release& r : releases_) next = std::min(next, r.time);
  return next;
}

bool ScriptPlayer::usesPaths() const {
  return std::any_of(events_.begin(), events_.end(), [](const ScriptEvent& e) {
    return e.kind == ScriptEvent::Kind::TapPath || e.kind == ScriptEvent::Kind::HoldPath;
  });
}

bool ScriptPlayer::applyDue(Engine& engine, KeyInput& keys, double now, std::string* why) {
  TouchTracker& touches = engine.touches();
  const float screenH = float(engine.screen().height());
  // Script points count y down from the top, the engine up from the bottom: on a 1080-high screen,
  // 100 becomes 980.
  auto toEngine = [&](Vec2 p) { return Vec2{p.x, screenH - p.y}; };

  // Lifts go before new presses because holds and taps share finger 0; the other way round, a lift
  // due now would end the press just made.
  for (auto it = releases_.begin(); it != releases_.end();) {
    if (it->time <= now + kSlack) {
      touches.up(0, it->point);
      it = releases_.erase(it);
    } else {
      ++it;
    }
  }
  while (next_ < events_.size() && events_[next_].time <= now + kSlack) {
    const ScriptEvent& e = events_[next_++];
    switch (e.kind) {
      case ScriptEvent::Kind::Tap:
        // Down and up before the same frame: the tracker still reports began
        // in one frame and ended in the next, as a quick real tap would.
        touches.down(0, toEngine(e.point));
        touches.up(0, toEngine(e.point));
        break;
      case ScriptEvent::Kind::Down:
        touches.down(e.finger, toEngine(e.point));
        break;
      case ScriptEvent::Kind::Move:
        touches.move(e.finger, toEngine(e.point));
        break;
      case ScriptEvent::Kind::Up:
        touches.up(e.finger, toEngine(e.point));
        break;
      case ScriptEvent::Kind::Cancel:
        touches.cancel(e.finger);
        break;
      case ScriptEvent::Kind::TapPath:
      case ScriptEvent::Kind::HoldPath: {
        // Looked up when due, so the press lands where the object is at that moment.
        SceneObject* obj = findByUniquePath(engine, e.path);
        if (!obj)
          return fail(why, "script line " + std::to_string(e.line) + ": no object \"" + e.path +
                               "\" in scene \"" + engine.scenes().activeName() + "\" at " +
                               jsonNumber(std::round(now * 1000) / 1000) + " s");
        const Vec2 p = toEngine(screenRect(engine, *obj).centre());
        touches.down(0, p);
        // The lift counts from the scripted time, not `now`, so a late frame does not push it
        // back.
        if (e.kind == ScriptEvent::Kind::TapPath)
          touches.up(0, p);
        else
          releases_.push_back({e.time + e.seconds, p});
        break;
      }
      case ScriptEvent::Kind::Tilt:
        engine.input().setAcceleration(e.tilt);
        break;
      case ScriptEvent::Kind::Key:
        keys.tap(e.key);
        break;
    }
  }
  return true;
}

}  // namespace wumbly
