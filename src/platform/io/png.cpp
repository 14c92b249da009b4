// PNG files for saved paintings and for reading pictures back in tests.
// Written by hand on zlib: the format is small and we only need 8-bit RGB(A).
#include "platform/io/png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/core/failure.h"
#include "platform/services/device.h"

namespace wumbly {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Far above any screen we draw for; a header claiming more is not ours to trust.
constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 26;

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

std::uint32_t getU32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, size_t size) {
  putU32(out, std::uint32_t(size));
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  // The CRC covers the type and the data, not the length.
  putU32(out, std::uint32_t(::crc32(0L, out.data() + typeAt, uInt(size + 4))));
}

std::uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return std::uint8_t(a);
  return std::uint8_t(pb <= pc ? b : c);
}

// Undoes the per-row filters in place; false on an unknown filter type.
bool unfilter(std::vector<std::uint8_t>& raw, size_t rows, size_t stride, size_t bpp) {
  const std::vector<std::uint8_t> zeros(stride, 0);
  for (size_t r = 0; r < rows; ++r) {
    std::uint8_t* line = &raw[r * (stride + 1)];
    const std::uint8_t filter = line[0];
    std::uint8_t* cur = line + 1;
    const std::uint8_t* up = r ? &raw[(r - 1) * (stride + 1) + 1] : zeros.data();
    for (size_t i = 0; i < stride; ++i) {
      const int a = i >= bpp ? cur[i - bpp] : 0;
      const int b = up[i];
      const int c = i >= bpp ? up[i - bpp] : 0;
      switch (filter) {
        case 0:
          break;
        case 1:
          cur[i] = std::uint8_t(cur[i] + a);
          break;
        case 2:
          cur[i] = std::uint8_t(cur[i] + b);
          break;
        case 3:
          cur[i] = std::uint8_t(cur[i] + (a + b) / 2);
          break;
        case 4:
          cur[i] = std::uint8_t(cur[i] + paeth(a, b, c));
          break;
        default:
          return false;
      }
    }
  }
  return true;
}

// Inflates exactly `expected` bytes. The buffer grows with what zlib actually
// produces, so a lying header with a tiny body costs no large allocation.
bool inflateExactly(const std::vector<std::uint8_t>& in, size_t expected, std::vector<std::uint8_t>& out) {
  if (in.size() > 0xffffffffu) return false;
  z_stream zs{};
  if (::inflateInit(&zs) != Z_OK) return false;
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = uInt(in.size());
  // Any code but Z_OK ends the loop: the end of the stream, bad data, or a
  // truncated stream (Z_BUF_ERROR once the input has run out).
  int rc = Z_OK;
  const size_t step = 1 << 16;
  while (rc == Z_OK) {
    const size_t done = out.size();
    // One byte beyond `expected` lets an overlong stream show itself.
    const size_t grow = std::min(step, expected + 1 - done);
    if (grow == 0) break;
    out.resize(done + grow);
    zs.next_out = out.data() + done;
    zs.avail_out = uInt(grow);
    rc = ::inflate(&zs, Z_NO_FLUSH);
    out.resize(done + (grow - zs.avail_out));
  }
  ::inflateEnd(&zs);
  return rc == Z_STREAM_END && out.size() == expected;
}

bool hasSignature(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

// The IHDR chunk's 13 bytes: the size and a form this reader takes.
struct Header {
  PngSize size;
  std::size_t channels = 0;
};
std::optional<Header> readHeader(const std::uint8_t* data, std::string* why) {
  const Header h{{getU32(data), getU32(data + 4)}, data[9] == 6 ? 4u : 3u};
  const std::uint8_t depth = data[8], colour = data[9];
  if (h.size.width == 0 || h.size.height == 0 || std::uint64_t(h.size.width) * h.size.height > kMaxPixels)
    return refuse(why, "the size is zero or too large");
  if (depth != 8 || (colour != 2 && colour != 6) || data[10] != 0 || data[11] != 0 || data[12] != 0)
    return refuse(why, "not 8-bit RGB or RGBA without interlace");
  return h;
}

bool chunkCrcMatches(const std::uint8_t* type, std::uint32_t length) {
  const std::uint8_t* data = type + 4;
  return std::uint32_t(::crc32(0L, type, uInt(length + 4))) == getU32(data + length);
}

}  // namespace

std::optional<PngSize> pngSize(const std::vector<std::uint8_t>& bytes, std::string* why) {
  if (!hasSignature(bytes)) return refuse(why, "not a PNG file");
  // Signature, then the first chunk: length, "IHDR", 13 bytes, CRC.
  constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 13 + 4;
  if (bytes.size() < kHeaderEnd || getU32(&bytes[8]) != 13 ||
      std::string_view(reinterpret_cast<const char*>(&bytes[12]), 4) != "IHDR")
    return refuse(why, "no IHDR header first");
  if (!chunkCrcMatches(&bytes[12], 13)) return refuse(why, "a chunk's CRC does not match");
  const std::optional<Header> h = readHeader(&bytes[16], why);
  if (!h) return std::nullopt;
  return h->size;
}

std::optional<std::vector<std::uint8_t>> encodePng(const Picture& picture, std::string* why) {
  const int w = picture.width, h = picture.height;
  if (w <= 0 || h <= 0 || picture.rgba.size() != size_t(w) * size_t(h) * 4)
    return refuse(why, "the picture has no pixels");

  // Row by row through one deflate stream: no copy of the whole picture
  // (filter bytes added) and no worst-case output buffer, which for a
  // 1920 x 1080 page were 16 MB at once. The bytes are those of a single
  // compress2 call on the same input.
  const size_t stride = size_t(w) * 4;
  z_stream zs{};
  if (::deflateInit(&zs, Z_DEFAULT_COMPRESSION) != Z_OK) return refuse(why, "zlib could not start");
  std::vector<std::uint8_t> packed(std::min<size_t>(stride * size_t(h) / 4 + 1024, size_t(1) << 16));
  std::vector<std::uint8_t> line(stride + 1, 0);  // filter "none": simple, and zlib still finds the runs
  int rc = Z_OK;
  for (int y = 0; y <= h && rc == Z_OK; ++y) {
    const bool last = y == h;
    if (!last) std::copy_n(picture.rgba.data() + size_t(y) * stride, stride, line.begin() + 1);
    zs.next_in = last ? nullptr : line.data();
    zs.avail_in = last ? 0 : uInt(line.size());
    do {
      if (zs.total_out == packed.size()) packed.resize(packed.size() * 2);
      zs.next_out = packed.data() + zs.total_out;
      zs.avail_out = uInt(packed.size() - zs.total_out);
      rc = ::deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
    } while (rc == Z_OK && (zs.avail_in > 0 || zs.avail_out == 0 || (last && rc != Z_STREAM_END)));
    if (!last && rc == Z_BUF_ERROR) rc = Z_OK;  // nothing to do until more input
  }
  const size_t packedSize = zs.total_out;
  ::deflateEnd(&zs);
  if (rc != Z_STREAM_END) return refuse(why, "zlib could not compress the pixels");

  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  std::vector<std::uint8_t> header;
  putU32(header, std::uint32_t(w));
  putU32(header, std::uint32_t(h));
  // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filters, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  putChunk(out, "IHDR", header.data(), header.size());
  putChunk(out, "IDAT", packed.data(), packedSize);
  putChunk(out, "IEND", nullptr, 0);
  return out;
}

std::optional<Picture> decodePng(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                 std::string* why) {
  if (!hasSignature(bytes)) return refuse(why, "not a PNG file");

  std::uint32_t width = 0, height = 0;
  size_t channels = 0;
  bool sawHeader = false, sawEnd = false;
  std::vector<std::uint8_t> packed;
  for (size_t pos = kSignature.size(); pos + 12 <= bytes.size();) {
    const std::uint32_t length = getU32(&bytes[pos]);
    if (length > 0x7fffffffu || length > bytes.size() - pos - 12)
      return refuse(why, "a chunk runs past the end of the file");
    const std::uint8_t* type = &bytes[pos + 4];
    const std::uint8_t* data = type + 4;
    if (!chunkCrcMatches(type, length)) return refuse(why, "a chunk's CRC does not match");
    const std::string_view tag(reinterpret_cast<const char*>(type), 4);
    pos += 12 + size_t(length);

    if (!sawHeader) {
      if (tag != "IHDR" || length != 13) return refuse(why, "no IHDR header first");
      const std::optional<Header> h = readHeader(data, why);
      if (!h) return std::nullopt;
      width = h->size.width;
      height = h->size.height;
      channels = h->channels;
      sawHeader = true;
    } else if (tag == "IDAT") {
      packed.insert(packed.end(), data, data + length);
    } else if (tag == "IEND") {
      sawEnd = true;
      break;
    } else if (tag == "IHDR" || ((type[0] & 0x20) == 0 && tag != "PLTE")) {
      // A second header, or a critical chunk we do not know: we cannot read it right.
      return refuse(why, "a critical chunk this reader does not know");
    }
  }
  if (!sawEnd || packed.empty()) return refuse(why, "no image data or no IEND");

  const size_t stride = size_t(width) * channels;
  std::vector<std::uint8_t> raw;
  if (!inflateExactly(packed, (stride + 1) * height, raw))
    return refuse(why, "the image data does not inflate to its size");
  if (!unfilter(raw, height, stride, channels)) return refuse(why, "a bad row filter");

  Picture picture(name, int(width), int(height));
  for (size_t y = 0; y < height; ++y) {
    const std::uint8_t* src = &raw[y * (stride + 1) + 1];
    std::uint8_t* dst = picture.pixel(0, int(y));
    for (size_t x = 0; x < width; ++x, src += channels, dst += 4) {
      dst[0] = src[0];
      dst[1] = src[1];
      dst[2] = src[2];
      dst[3] = channels == 4 ? src[3] : 255;
    }
  }
  return picture;
}

bool writePngFile(const std::filesystem::path& file, const Picture& picture, std::string* why) {
  const std::optional<std::vector<std::uint8_t>> png = encodePng(picture, why);
  return png && writeFileDurably(
                    file, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()), why);
}

}  // namespace wumbly
