#pragma once
// Writes the engine's trace as JSON lines: {"t": T, "frame": N, "event": KIND, ...fields}.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace wumbly {

class Trace;
struct TraceEvent;

// One event as a JSON line (no newline).
std::string traceLine(const TraceEvent& e, double time, long frame);

class TraceWriter {
 public:
  // Creates `file`; null when it cannot be created. `time` and `frame`
  // answer the current game time and frame for each event.
  static std::unique_ptr<TraceWriter> open(const std::filesystem::path& file, std::function<double()> time,
                                           std::function<long()> frame, std::string* why = nullptr);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // Events arrive from the trace's listeners, which answer nothing, so a
  // failed line is kept: false from then on (a full disk), because a cut
  // trace must not pass for a complete one.
  bool ok(std::string* why = nullptr) const;
  // Starts listening; the writer must outlive the trace's use.
  void attach(Trace& trace);
  void write(const TraceEvent& e);
  // Closes the file; false when any line, or the close itself, failed.
  bool finish(std::string* why = nullptr);

 private:
  TraceWriter(std::FILE* file, std::function<double()> time, std::function<long()> frame)
      : file_(file), time_(std::move(time)), frame_(std::move(frame)) {}

  std::FILE* file_;
  std::string error_;
  std::function<double()> time_;
  std::function<long()> frame_;
  // The trace may outlive the writer (the engine's last objects go after it):
  // its listener holds this weakly and falls silent once the writer is gone.
  std::shared_ptr<TraceWriter*> self_ = std::make_shared<TraceWriter*>(this);
};

}  // namespace wumbly
