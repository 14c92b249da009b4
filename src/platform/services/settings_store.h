#pragma once
// Persistent 32-bit integers by text key.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/io/outside_file.h"

namespace wumbly {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::int32_t getInt(const std::string& key, std::int32_t fallback) const = 0;
  virtual void setInt(const std::string& key, std::int32_t value) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  // Whether the last setInt reached lasting storage; false when it lives
  // only in memory until the app closes (a read-only disk).
  virtual bool lastWriteSaved() const { return true; }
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

// One file in the data directory. Every write is durable: the store is
// written to a temporary file, flushed and renamed over the old one.
//
// Several app instances may share the directory: each save takes a lock on
// the directory, reads the file again and changes only the keys this
// instance has set since its last save, so no instance loses another's
// changes. A read sees what another instance saved since (a look at the
// file's identity, a read only when it changed), and setting a key to the
// value it already holds writes nothing, so a value read before another
// instance's save is never stored back over it.
//
// A file that parses badly is damaged: it is moved aside (".damaged") and
// the store starts from defaults. A file that exists but
// cannot be read (permissions, a directory in its place) is left alone and
// reported; the store starts from defaults and does not save over it.
// Temporary files that a write cut short left behind are removed at load.
class FileSettingsStore : public SettingsStore {
 public:
  // `report` receives one line when the file had to be set aside or left
  // alone, and when a save fails after the last one succeeded.
  FileSettingsStore(std::filesystem::path file, std::function<void(const std::string&)> report = {});
  std::int32_t getInt(const std::string& key, std::int32_t fallback) const override;
  void setInt(const std::string& key, std::int32_t value) override;
  bool hasKey(const std::string& key) const override;
  bool lastWriteSaved() const override { return lastSaved_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  // Takes in what another instance saved since this one last looked.
  void refresh() const;
  // Writes the pending keys; on failure says why.
  bool save(std::string& why);
  void sweepTemporaries() const;
  std::filesystem::path file_;
  mutable std::map<std::string, std::int32_t> values_;
  // The file as last read or written, to notice another instance's save.
  mutable std::optional<FileIdentity> seen_;
  std::set<std::string> pending_;  // set here, not yet in the file
  std::function<void(const std::string&)> report_;
  bool leftAlone_ = false;        // the file could not be read at load: never save over it
  bool failureReported_ = false;  // since the last save that worked
  bool lastSaved_ = true;
};

// The file format, for the store and for tools that check files it left.
std::string settingsText(const std::map<std::string, std::int32_t>& values);
// Empty when the text is not exactly a file settingsText writes.
std::optional<std::map<std::string, std::int32_t>> parseSettingsText(std::string_view text);

}  // namespace wumbly
