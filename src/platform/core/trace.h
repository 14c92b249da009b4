#pragma once
// Everything observable the app does (scene loads, sounds, log lines, settings
// writes, host calls, opened addresses, saved files) is announced here, so the
// automation trace and the tests see the same facts.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace wumbly {

struct TraceEvent {
  using Value = std::variant<std::string, double, bool, std::vector<std::string>>;
  std::string kind;  // "scene", "sound", "log", "setting", "host", "url", "clipboard", "file", "quit"
  std::vector<std::pair<std::string, Value>> fields;

  const Value* field(const std::string& key) const {
    for (auto& [k, v] : fields)
      if (k == key) return &v;
    return nullptr;
  }
  std::string text(const std::string& key) const {
    auto* v = field(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
  }
  double number(const std::string& key) const {
    auto* v = field(key);
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : 0.0;
  }
};

class Trace {
 public:
  using Listener = std::function<void(const TraceEvent&)>;
  void listen(Listener l) { listeners_.push_back(std::move(l)); }
  void emit(const TraceEvent& e) const {
    for (auto& l : listeners_) l(e);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace wumbly
