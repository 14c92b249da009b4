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
  // `clock` answers the current game time and frame for each event.
  TraceWriter(const std::filesystem::path& file, std::function<double()> time, std::function<long()> frame);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // False once the file could not be created or a line could not be written
  // whole (a full disk): a cut trace must not pass for a complete one.
  bool ok() const { return file_ != nullptr && error_.empty(); }
  // Why the trace failed, in a few words.
  const std::string& error() const { return error_; }
  // Starts listening; the writer must outlive the trace's use.
  void attach(Trace& trace);
  void write(const TraceEvent& e);
  // Closes the file; false when any line, or the close itself, failed.
  bool finish();

 private:
  std::FILE* file_;
  std::string error_;
  std::function<double()> time_;
  std::function<long()> frame_;
  // The trace may outlive the writer (the engine's last objects go after it):
  // its listener holds this weakly and falls silent once the writer is gone.
  std::shared_ptr<TraceWriter*> self_ = std::make_shared<TraceWriter*>(this);
};

}  // namespace wumbly
