#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/trace.h"

namespace wumbly {

void Log::write(const std::string& text) {
  const bool shown = enabled_;
  if (shown) {
    if (sink_) {
      sink_(text);
    } else {
      std::fwrite(text.data(), 1, text.size(), stderr);
      std::fputc('\n', stderr);
    }
  }
  // Switched-off lines still reach the trace, so a test can tell "not logged"
  // from "logged while the log was off".
  if (trace_) trace_->emit({"log", {{"text", text}, {"shown", shown}}});
}

}  // namespace wumbly
