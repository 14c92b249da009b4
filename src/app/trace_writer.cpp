#include "app/trace_writer.h"

#include <cerrno>
#include <cstring>

#include "app/json_text.h"
#include "platform/core/failure.h"
#include "platform/core/trace.h"

namespace wumbly {

std::string traceLine(const TraceEvent& e, double time, long frame) {
  std::string line = "{\"t\": " + jsonNumber(time) + ", \"frame\": " + std::to_string(frame) +
                     ", \"event\": " + jsonQuote(e.kind);
  for (const auto& [key, value] : e.fields) {
    line += ", " + jsonQuote(key) + ": ";
    if (auto* s = std::get_if<std::string>(&value)) {
      line += jsonQuote(*s);
    } else if (auto* d = std::get_if<double>(&value)) {
      line += jsonNumber(*d);
    } else if (auto* b = std::get_if<bool>(&value)) {
      line += *b ? "true" : "false";
    } else if (auto* list = std::get_if<std::vector<std::string>>(&value)) {
      line += "[";
      for (std::size_t i = 0; i < list->size(); ++i) line += (i ? ", " : "") + jsonQuote((*list)[i]);
      line += "]";
    }
  }
  return line + "}";
}

std::unique_ptr<TraceWriter> TraceWriter::open(const std::filesystem::path& file,
                                               std::function<double()> time, std::function<long()> frame,
                                               std::string* why) {
  std::FILE* f = std::fopen(file.string().c_str(), "w");
  if (!f) {
    fail(why, std::strerror(errno));
    return nullptr;
  }
  return std::unique_ptr<TraceWriter>(new TraceWriter(f, std::move(time), std::move(frame)));
}

bool TraceWriter::ok(std::string* why) const {
  return error_.empty() || fail(why, error_);
}

TraceWriter::~TraceWriter() {
  finish();
}

void TraceWriter::attach(Trace& trace) {
  trace.listen([self = std::weak_ptr<TraceWriter*>(self_)](const TraceEvent& e) {
    if (auto writer = self.lock()) (*writer)->write(e);
  });
}

void TraceWriter::write(const TraceEvent& e) {
  // After a failure nothing more is written: a later line that happens to
  // fit would leave a hole in the middle of the trace.
  if (!error_.empty() || !file_) return;
  const std::string line = traceLine(e, time_(), frame_()) + "\n";
  // Each line is on disk as it happens, so a run that crashes still shows
  // what led up to it.
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)
    error_ = errno ? std::strerror(errno) : "write failed";
}

bool TraceWriter::finish(std::string* why) {
  if (file_) {
    if (std::fclose(file_) != 0 && error_.empty()) error_ = std::strerror(errno);
    file_ = nullptr;
  }
  return ok(why);
}

}  // namespace wumbly
