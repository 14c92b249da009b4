#pragma once
// What the games ask of the device: language, addresses, quitting, files,
// local time. (PNG files are platform/io/png.h.)
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/outside_file.h"

namespace wumbly {

enum class SystemLanguage { English, Spanish, Portuguese, Chinese, Other };

class Device {
 public:
  virtual ~Device() = default;
  virtual SystemLanguage systemLanguage() const = 0;
  // Hands an address to the system (never through a shell).
  virtual void openUrl(const std::string& address) = 0;
  virtual void setClipboardText(const std::string& text) = 0;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
  // True when running on a developer's desktop rather than a device.
  virtual bool isDevelopmentEnvironment() const = 0;
  virtual std::filesystem::path dataDirectory() const = 0;
  // Whether the app's window has the user's attention; false while another
  // app (a store's video player) is in front of it.
  virtual bool hasFocus() const { return true; }
  // Where pictures the child saves go to be seen in the device's gallery: the
  // user's pictures folder ("Wumbly" inside it) on a desktop, the camera
  // folder on a phone. Devices that must not reach the user's own folders
  // keep it under the data directory.
  virtual std::filesystem::path picturesDirectory() const { return dataDirectory() / "gallery"; }

  // Files, relative paths resolve against the data directory. Each that can
  // fail returns false and, when `why` is given, says why in a few words.
  bool exists(const std::filesystem::path& p) const;
  // True when the directory is there afterwards, made now or before.
  bool createDirectories(const std::filesystem::path& p, std::string* why = nullptr) const;
  // Replaces the file durably (see writeFileDurably).
  bool writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes,
                  std::string* why = nullptr);
  // Renames, or across file systems copies durably and removes the original.
  bool move(const std::filesystem::path& from, const std::filesystem::path& to,
            std::string* why = nullptr) const;
  // A regular file of at most `maxBytes`, opened so that a FIFO or a device
  // in its place cannot hang the read; empty optional and `why` otherwise.
  std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& p, std::size_t maxBytes,
                                                     std::string* why = nullptr) const;
  // The same read, saying what stood in the way: nothing there, a file too
  // large, or one that cannot be read (not a regular file, no permission).
  OutsideFile readFile(const std::filesystem::path& p, std::size_t maxBytes) const;
  // Called after a file was written successfully.
  virtual void fileWritten(const std::filesystem::path&) {}
  // Gives a picture the child saved to the person holding the device, where
  // the pictures folder is not one they see (a browser's page: its share
  // sheet, or a download). `done` turns true when that is over, now or some
  // frames later; `went` says whether the picture left, `why` why not. A
  // device whose pictures folder is its gallery has nothing more to do.
  struct HandOver {
    bool done = false, went = false;
    std::string why;
  };
  virtual std::shared_ptr<const HandOver> handOverPicture(const std::filesystem::path&) {
    return std::make_shared<const HandOver>(HandOver{true, true, {}});
  }

  // Local date and time with strftime-style `format`.
  static std::string formatLocalTime(std::time_t when, const std::string& format);

 protected:
  std::filesystem::path resolve(const std::filesystem::path& p) const;
};

// Replaces `file` with `bytes` so that a crash or power loss leaves either the
// old or the new content, never a mix: a temporary sibling is written, synced
// and renamed over it. The directory must exist. On failure returns false and,
// when `why` is given, says why in a few words.
bool writeFileDurably(const std::filesystem::path& file, std::string_view bytes, std::string* why = nullptr);
// Removes what writeFileDurably leaves when its process is killed mid-write:
// "<name>.<pid>.tmp" in `dir` whose process is gone, for names `ours` accepts
// (a living process's temporary is its write in progress). Returns how many went.
int sweepDeadTemporaries(const std::filesystem::path& dir, bool (*ours)(const std::string& name));

}  // namespace wumbly
