#include "platform/core/routine_runner.h"

#include <algorithm>
#include <limits>

namespace wumbly {

namespace {
// Time accumulates frame by frame in binary fractions; a wait of exactly 1.0 s
// must end on the frame that reaches 1.0 s, not one later.
constexpr double kTimeSlack = 1e-7;
}  // namespace

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

void RoutineRunner::start(Component* owner, std::string name, Routine routine) {
  auto h = routine.release();
  if (!h) return;
  entries_.push_back(std::make_unique<Entry>(Entry{owner, std::move(name), h}));
  // step() may start further routines, which grows entries_; keep a stable pointer.
  Entry* e = entries_.back().get();
  ++depth_;
  step(*e);
  --depth_;
  collect();
}

void RoutineRunner::step(Entry& e) {
  e.resuming = true;
  e.handle.promise().request = {};
  e.handle.resume();
  e.resuming = false;
  if (e.handle.done()) {
    e.stopped = true;
    return;
  }
  const WaitRequest r = e.handle.promise().request;
  e.kind = r.kind == WaitKind::None ? WaitKind::NextFrame : r.kind;
  e.frame = clock_.frameCount;
  // A routine that asks for the end of the frame while that phase is running
  // gets the next frame's.
  e.endSerial = endSerial_;
  if (e.kind == WaitKind::Scaled) e.deadline = clock_.time + r.seconds;
  if (e.kind == WaitKind::Realtime) e.deadline = clock_.unscaledTime + r.seconds;
}

bool RoutineRunner::due(const Entry& e) const {
  if (e.stopped || e.resuming || e.frame >= clock_.frameCount) return false;
  switch (e.kind) {
    case WaitKind::Scaled:
      return clock_.time + kTimeSlack >= e.deadline;
    case WaitKind::Realtime:
      return clock_.unscaledTime + kTimeSlack >= e.deadline;
    case WaitKind::NextFrame:
      return true;
    default:
      return false;
  }
}

void RoutineRunner::resumeDue() {
  // Routines started while resuming wait for the next frame: only the ones
  // present now are looked at.
  ++depth_;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (due(*e)) step(*e);
  }
  --depth_;
  collect();
}

void RoutineRunner::resumeEndOfFrame() {
  ++endSerial_;
  ++depth_;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (!e->stopped && !e->resuming && e->kind == WaitKind::EndOfFrame && e->endSerial < endSerial_) step(*e);
  }
  --depth_;
  collect();
}

void RoutineRunner::stop(const Component* owner, const std::string& name) {
  for (auto& e : entries_)
    if (e->owner == owner && e->name == name) e->stopped = true;
  collect();
}

void RoutineRunner::stopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->stopped = true;
  collect();
}

bool RoutineRunner::running(const Component* owner, const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](auto& e) { return e->owner == owner && e->name == name && !e->stopped; });
}

std::size_t RoutineRunner::count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
}

double RoutineRunner::secondsUntilDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& e : entries_) {
    if (e->stopped) continue;
    switch (e->kind) {
      case WaitKind::Scaled:
        if (clock_.timeScale > 0) soonest = std::min(soonest, (e->deadline - clock_.time) / clock_.timeScale);
        break;
      case WaitKind::Realtime:
        soonest = std::min(soonest, e->deadline - clock_.unscaledTime);
        break;
      default:
        return 0;
    }
  }
  return std::max(0.0, soonest);
}

void RoutineRunner::collect() {
  if (depth_ > 0) return;
  // A routine that stops itself (or its owner) is still on the stack; its
  // frame is freed once it has suspended.
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
    if (!e->stopped || e->resuming) return false;
    e->handle.destroy();
    return true;
  });
}

}  // namespace wumbly
