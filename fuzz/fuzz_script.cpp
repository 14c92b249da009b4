// Any bytes as a --script file: parsed or refused with a line number, and
// what is accepted holds only values a run can use.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/automation_script.h"

using namespace wumbly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  const std::optional<std::vector<ScriptEvent>> events =
      parseScript(std::string(reinterpret_cast<const char*>(data), size), &why);
  if (!events) {
    if (why.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  double last = 0;
  for (const ScriptEvent& e : *events) {
    if (!(e.time >= last && e.time <= kMaxGameSeconds)) std::abort();  // sorted, bounded, not NaN
    last = e.time;
    if (std::fabs(e.point.x) > kMaxScriptCoordinate || std::fabs(e.point.y) > kMaxScriptCoordinate)
      std::abort();
    if (std::fabs(e.tilt.x) > kMaxTilt || std::fabs(e.tilt.y) > kMaxTilt || std::fabs(e.tilt.z) > kMaxTilt)
      std::abort();
    if (e.finger < 0 || !(e.seconds >= 0 && e.seconds <= kMaxGameSeconds)) std::abort();
    const bool usesPath = e.kind == ScriptEvent::Kind::TapPath || e.kind == ScriptEvent::Kind::HoldPath;
    if (usesPath == e.path.empty()) std::abort();
  }
  return 0;
}
