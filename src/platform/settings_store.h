#pragma once
// Persistent 32-bit integers by text key.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace wumbly {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::int32_t getInt(const std::string& key, std::int32_t fallback) const = 0;
  virtual void setInt(const std::string& key, std::int32_t value) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  // Called after every write (the trace listens here).
  void onWrite(std::function<void(const std::string&, std::int32_t)> f) { onWrite_ = std::move(f); }

 protected:
  void notify(const std::string& k, std::int32_t v) {
    if (onWrite_) onWrite_(k, v);
  }

 private:
  std::function<void(const std::string&, std::int32_t)> onWrite_;
};

// For tests: nothing touches the disk.
class MemorySettingsStore : public SettingsStore {
 public:
  std::int32_t getInt(const std::string& key, std::int32_t fallback) const override;
  void setInt(const std::string& key, std::int32_t value) override;
  bool hasKey(const std::string& key) const override { return values_.count(key) > 0; }

 private:
  std::map<std::string, std::int32_t> values_;
};

// One file in the data directory. Every write is durable: the whole store is
// written to a temporary file, flushed and renamed over the old one. A damaged
// file is moved aside (".damaged") and the store starts from defaults.
class FileSettingsStore : public SettingsStore {
 public:
  // `report` receives one line when the file had to be set aside.
  FileSettingsStore(std::filesystem::path file, std::function<void(const std::string&)> report = {});
  std::int32_t getInt(const std::string& key, std::int32_t fallback) const override;
  void setInt(const std::string& key, std::int32_t value) override;
  bool hasKey(const std::string& key) const override { return values_.count(key) > 0; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void load(const std::function<void(const std::string&)>& report);
  void save(const std::function<void(const std::string&)>& report) const;
  std::filesystem::path file_;
  std::map<std::string, std::int32_t> values_;
  std::function<void(const std::string&)> report_;
};

}  // namespace wumbly
