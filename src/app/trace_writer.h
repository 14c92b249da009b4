#pragma once
// Writes the engine's trace as JSON lines: {"t": T, "frame": N, "event": KIND, ...fields}.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace wumbly {

class Trace;
struct TraceEvent;

// One event as a JSON line (no newline).
std::string traceLine(const TraceEvent& e, double time, long frame);

class TraceWriter {
 public:
  // `clock` answers the current game time and frame for each event.
  TraceWriter(const std::filesystem::path& file, std::function<double()> time, std::function<long()> frame);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  bool ok() const { return file_ != nullptr; }
  // Starts listening; the writer must outlive the trace's use.
  void attach(Trace& trace);
  void write(const TraceEvent& e);

 private:
  std::FILE* file_;
  std::function<double()> time_;
  std::function<long()> frame_;
};

}  // namespace wumbly
