#pragma once
// The engine's log. It can be switched off (the advertising manager does so);
// lines written while it is off are not shown but are still traced.
#include <functional>
#include <string>

namespace wumbly {

class Trace;

class Log {
 public:
  explicit Log(const Trace* trace = nullptr) : trace_(trace) {}
  void write(const std::string& text);
  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  // Where shown lines go; stderr unless replaced.
  void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

 private:
  const Trace* trace_;
  bool enabled_ = true;
  std::function<void(const std::string&)> sink_;
};

}  // namespace wumbly
