#pragma once
// Owns the running timed sequences of one engine and resumes them when their
// waits end.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/routine.h"

namespace wumbly {

class Component;

class RoutineRunner {
 public:
  explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine up to its first wait.
  void start(Component* owner, std::string name, Routine routine);
  void stop(const Component* owner, const std::string& name);
  void stopAll(const Component* owner);
  bool running(const Component* owner, const std::string& name) const;
  std::size_t count() const;
  // Real seconds until the next routine is due: 0 for one waiting for the
  // next frame or its end, infinity when none waits (or only scaled waits
  // while the time scale is 0).
  double secondsUntilDue() const;

  // Frame phases.
  void resumeDue();         // scaled, real-time and next-frame waits that have ended
  void resumeEndOfFrame();  // end-of-frame waits

 private:
  struct Entry {
    Component* owner;
    std::string name;
    Routine::Handle handle;
    WaitKind kind = WaitKind::None;
    double deadline = 0;
    long frame = 0;      // frame in which it suspended
    long endSerial = 0;  // end-of-frame phases begun before it suspended
    bool stopped = false;
    bool resuming = false;
  };
  void step(Entry& e);
  void collect();
  bool due(const Entry& e) const;

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  long endSerial_ = 0;
  int depth_ = 0;  // >0 while resuming: entries are only freed at depth 0
};

}  // namespace wumbly
