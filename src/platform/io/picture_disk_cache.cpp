#include "platform/io/picture_disk_cache.h"

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <span>

#include "picture_recipes_key.h"
#include "platform/io/outside_file.h"
#include "platform/io/user_dirs.h"

namespace wumbly {

namespace {

constexpr char kMagic[8] = {'W', 'U', 'M', 'P', 'I', 'C', '1', '\n'};
// A run token has this bit set; the rest of a token counts pixels.
constexpr std::uint32_t kRun = 0x80000000u;
// Bigger pictures than this are not ours (the largest is a page of 1920 x
// 1080): a file that announces more is refused before anything is allocated.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t(4096) * 4096;
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 8 + 8;
// No token covers less than a pixel for its eight bytes (a run's token and
// colour, a literal's token and first pixel), so no encoding of the largest
// picture is longer than this.
constexpr std::uint64_t kMaxPayloadPerPixel = 8;
constexpr std::size_t kMaxFileBytes = kHeaderBytes + kMaxPayloadPerPixel * kMaxPixels;

std::uint64_t checksum(const std::uint8_t* p, std::size_t n) {
  // Eight bytes at a time: a damaged file must not pass, and reading the
  // cache must cost far less than drawing.
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h ^ (h >> 32);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
std::uint32_t get32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint64_t get64(const std::uint8_t* p) {
  return std::uint64_t(get32(p)) | std::uint64_t(get32(p + 4)) << 32;
}

// Picture names hold slashes ("piano/1/5"); a file name holds none of that.
std::string fileName(const std::string& name) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '_' || c == '-') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + ".pic";
}

}  // namespace

PictureDiskCache::PictureDiskCache(std::filesystem::path dir, std::string stamp,
                                   const std::filesystem::path& baked)
    : root_(std::move(dir)), folder_(root_ / stamp), baked_(baked.empty() ? baked : baked / stamp) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // Touched, so that another build sweeping old folders keeps this one.
  std::filesystem::last_write_time(folder_, std::filesystem::file_time_type::clock::now(), ec);
}

std::filesystem::path PictureDiskCache::fileFor(const std::string& name) const {
  return folder_ / fileName(name);
}

std::vector<std::uint8_t> PictureDiskCache::encode(const Picture& pic) {
  std::vector<std::uint8_t> payload;
  const std::size_t n = std::size_t(pic.width) * pic.height;
  auto px = [&](std::size_t i) { return get32(&pic.rgba[i * 4]); };
  for (std::size_t i = 0; i < n;) {
    std::size_t run = 1;
    while (i + run < n && run < kRun - 1 && px(i + run) == px(i)) ++run;
    if (run >= 3) {
      put32(payload, kRun | std::uint32_t(run));
      put32(payload, px(i));
      i += run;
      continue;
    }
    // Pixels up to the next run of three.
    std::size_t end = i + 1;
    while (end < n && end - i < kRun - 1 &&
           !(end + 2 < n && px(end) == px(end + 1) && px(end) == px(end + 2)))
      ++end;
    put32(payload, std::uint32_t(end - i));
    payload.insert(payload.end(), pic.rgba.begin() + long(i * 4), pic.rgba.begin() + long(end * 4));
    i = end;
  }
  std::vector<std::uint8_t> out(kMagic, kMagic + 8);
  put32(out, std::uint32_t(pic.width));
  put32(out, std::uint32_t(pic.height));
  put64(out, payload.size());
  put64(out, checksum(payload.data(), payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

PictureRef PictureDiskCache::decode(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, 8) != 0) return nullptr;
  const std::uint32_t w = get32(&bytes[8]), h = get32(&bytes[12]);
  const std::uint64_t size = get64(&bytes[16]), sum = get64(&bytes[24]);
  // The announced size against the bytes there are and the caps, before a
  // pixel is allocated: 40 bytes announcing 16384 x 16384 would cost 1 GB.
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || std::uint64_t(w) * h > kMaxPixels ||
      size != bytes.size() - kHeaderBytes || size > kMaxPayloadPerPixel * w * h)
    return nullptr;
  const std::uint8_t* p = bytes.data() + kHeaderBytes;
  if (checksum(p, size) != sum) return nullptr;
  auto pic = std::make_shared<Picture>(name, int(w), int(h));
  const std::size_t n = std::size_t(w) * h;
  std::uint8_t* out = pic->rgba.data();
  std::size_t at = 0, i = 0;
  while (i + 4 <= size) {
    const std::uint32_t token = get32(p + i);
    i += 4;
    const std::size_t count = token & ~kRun;
    if (count == 0 || count > n - at) return nullptr;
    if (token & kRun) {
      if (i + 4 > size) return nullptr;
      for (std::size_t k = 0; k < count; ++k) std::memcpy(out + (at + k) * 4, p + i, 4);
      i += 4;
    } else {
      if (count * 4 > size - i) return nullptr;
      std::memcpy(out + at * 4, p + i, count * 4);
      i += count * 4;
    }
    at += count;
  }
  if (at != n || i != size) return nullptr;
  return pic;
}

PictureRef PictureDiskCache::load(const std::string& name) const {
  auto read = [&name](const std::filesystem::path& file, bool own) -> PictureRef {
    // Without blocking, only from a regular file, and only up to the size of
    // the largest picture's file: a FIFO in an entry's place would hang the
    // game, and a sparse file of gigabytes would not fit in memory.
    const OutsideFile f = readOutsideFile(file, kMaxFileBytes);
    if (f.state == OutsideFile::State::Missing) return nullptr;
    PictureRef pic =
        f.state == OutsideFile::State::Read
            ? decode({reinterpret_cast<const std::uint8_t*>(f.bytes.data()), f.bytes.size()}, name)
            : nullptr;
    if (!pic && own) {
      // Damaged (a crash mid-write on a disk that reorders, a bad sector) or
      // not a file of ours at all: gone, and drawn again and saved by the
      // caller. A folder in its place would stop that save's rename.
      std::error_code ec;
      std::filesystem::remove_all(file, ec);
    }
    return pic;
  };
  if (PictureRef pic = read(fileFor(name), true)) return pic;
  return baked_.empty() ? nullptr : read(baked_ / fileName(name), false);
}

bool PictureDiskCache::save(const Picture& picture, std::string* why) const {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != std::size_t(picture.width) * picture.height * 4) {
    if (why) *why = "not a whole picture";
    return false;
  }
  const std::vector<std::uint8_t> bytes = encode(picture);
  const std::filesystem::path file = fileFor(picture.name);
  // Several runs may draw the same picture at once: each writes a file of
  // its own and renames it over, so a reader sees one whole file or none.
  std::filesystem::path tmp = file;
  // Appended piece by piece: GCC 12 at -O3 warns falsely on "." + string&&.
  tmp += ".";
  tmp += std::to_string(::getpid());
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) {
      if (why) *why = "cannot write " + tmp.string();
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    if (why) *why = "cannot rename into " + file.string() + ": " + ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

void PictureDiskCache::forgetOtherBuilds(int days) const {
  std::error_code ec;
  const auto limit = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * days);
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    if (entry.path() == folder_ || !entry.is_directory(ec)) continue;
    if (entry.last_write_time(ec) < limit && !ec) std::filesystem::remove_all(entry.path(), ec);
  }
}

std::filesystem::path PictureDiskCache::defaultDirectory() {
  if (const char* own = std::getenv("WUMBLY_PICTURE_CACHE"); own && *own) return own;
  const std::filesystem::path cache = xdgBaseDirectory("XDG_CACHE_HOME", ".cache");
  return cache.empty() ? cache : cache / "wumbly" / "pictures";
}

std::string PictureDiskCache::recipesStamp() {
  return WUMBLY_PICTURE_RECIPES;
}

}  // namespace wumbly
