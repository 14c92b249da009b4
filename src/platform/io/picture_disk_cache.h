#pragma once
// Pictures drawn by code, kept on disk so that the next run (or the next
// visit to a game, once its pictures were let go) reads them instead of
// drawing them again. Files are keyed by picture name under a folder named
// after the drawing code (a hash of its sources, made at build time), so a
// build whose drawing code changed starts a cache of its own and one whose
// drawing code did not keeps the pictures drawn before. Beside the user's
// folder a read-only one may hold what the build baked (every scene's first
// frame): a first start reads those too. Each file carries its size and a
// checksum of its pixels; a file that does not read back whole is removed
// and the picture drawn again. So is an entry that is not a regular file of
// a size ours can have (a FIFO, a folder, a sparse file of gigabytes, a
// header announcing more pixels than any picture of ours): it is read
// without blocking, and its announced size is checked before allocating.
//
// The pixels are stored run-length encoded: pictures drawn by code are mostly
// flat colour and clear background, so the files are small and reading one
// is little more than a copy.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace wumbly {

class PictureDiskCache {
 public:
  // `dir` is made when missing; `stamp` names this build's folder in it, and
  // in `baked` (read only; empty: none) the folder of what the build baked.
  PictureDiskCache(std::filesystem::path dir, std::string stamp, const std::filesystem::path& baked = {});
  // Null when the picture is not stored (or its file was damaged: then it
  // is gone from the user's folder, and passed over in the baked one).
  PictureRef load(const std::string& name) const;
  // Writes the picture's file (atomically: a temporary file renamed into
  // place); false with `why` when that failed. A failed save costs only the
  // next run's time.
  bool save(const Picture& picture, std::string* why = nullptr) const;
  // Removes the folders of other builds that nobody used for `days` days.
  void forgetOtherBuilds(int days) const;
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path fileFor(const std::string& name) const;

  // The default place: $WUMBLY_PICTURE_CACHE, else $XDG_CACHE_HOME/wumbly/pictures,
  // else ~/.cache/wumbly/pictures; empty when none can be found.
  static std::filesystem::path defaultDirectory();
  // The drawing code's key: a hash of its sources when this program was built.
  static std::string recipesStamp();

  // The file format, for tests.
  static std::vector<std::uint8_t> encode(const Picture& picture);
  static PictureRef decode(std::span<const std::uint8_t> bytes, const std::string& name);

 private:
  std::filesystem::path root_, folder_, baked_;
};

}  // namespace wumbly
