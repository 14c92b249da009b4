#pragma once
// The settings file in the browser: the same file, format and damage rules
// as on the desktop (FileSettingsStore), kept in the page's IndexedDB folder
// and written through to the browser's storage after every save, so a
// closed tab or a restarted browser keeps what the child chose.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/settings_store.h"

namespace wumbly {

class PersistedSettingsStore : public SettingsStore {
 public:
  PersistedSettingsStore(std::filesystem::path file, std::function<void(const std::string&)> report = {});
  std::int32_t getInt(const std::string& key, std::int32_t fallback) const override {
    return file_.getInt(key, fallback);
  }
  void setInt(const std::string& key, std::int32_t value) override;
  bool hasKey(const std::string& key) const override { return file_.hasKey(key); }
  bool lastWriteSaved() const override { return file_.lastWriteSaved(); }

 private:
  FileSettingsStore file_;
};

}  // namespace wumbly
