#include "assets/wav_reader.h"

#include <algorithm>

#include "platform/core/failure.h"
#include "platform/io/outside_file.h"

namespace wumbly {

namespace {

// A spoken word is a second or two; this leaves plenty of room and keeps a
// corrupt size field from making us allocate gigabytes.
constexpr std::uint32_t kMaxDataBytes = 64u << 20;

std::uint32_t u32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) {
  return std::uint16_t(p[0] | p[1] << 8);
}

}  // namespace

std::optional<ClipData> readWav(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                std::string* why) {
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
    return refuse(why, "not a RIFF/WAVE file");

  bool haveFormat = false;
  int channels = 0, rate = 0;
  const std::uint8_t* data = nullptr;
  std::uint32_t dataSize = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id(bytes.begin() + long(at), bytes.begin() + long(at) + 4);
    const std::uint32_t size = u32(&bytes[at + 4]);
    const size_t body = at + 8;
    const size_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size < 16 || size > available) return refuse(why, "bad fmt chunk");
      std::uint16_t format = u16(&bytes[body]);
      channels = u16(&bytes[body + 2]);
      rate = int(u32(&bytes[body + 4]));
      const int bits = u16(&bytes[body + 14]);
      // WAVE_FORMAT_EXTENSIBLE carries the real format in its sub-format GUID.
      if (format == 0xFFFE && size >= 40) format = u16(&bytes[body + 24]);
      if (format != 1) return refuse(why, "not PCM (format " + std::to_string(format) + ")");
      if (bits != 16) return refuse(why, "not 16-bit (" + std::to_string(bits) + " bits)");
      if (channels != 1 && channels != 2) return refuse(why, std::to_string(channels) + " channels");
      if (rate < 4000 || rate > 192000) return refuse(why, "sample rate " + std::to_string(rate));
      haveFormat = true;
    } else if (id == "data") {
      // Some writers leave the size at 0 or 0xFFFFFFFF when streaming; the
      // rest of the file is the data then. Otherwise it must fit.
      if (size == 0 || size == 0xFFFFFFFFu) {
        dataSize = std::uint32_t(std::min<size_t>(available, kMaxDataBytes));
      } else {
        if (size > available) return refuse(why, "data chunk runs past the end of the file");
        dataSize = size;
      }
      if (dataSize > kMaxDataBytes) return refuse(why, "data chunk too large");
      data = &bytes[body];
      break;
    }
    if (size > available) return refuse(why, "chunk \"" + id + "\" runs past the end of the file");
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!haveFormat) return refuse(why, "no fmt chunk before the data");
  if (!data) return refuse(why, "no data chunk");

  ClipData clip;
  clip.name = name;
  clip.sampleRate = rate;
  const size_t frames = dataSize / (2 * size_t(channels));
  clip.samples.resize(frames);
  for (size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < channels; ++c)
      sum += float(std::int16_t(u16(data + (i * size_t(channels) + size_t(c)) * 2))) / 32768.f;
    clip.samples[i] = sum / float(channels);
  }
  if (clip.samples.empty()) return refuse(why, "no samples");
  return clip;
}

std::optional<ClipData> readWavFile(const std::filesystem::path& file, const std::string& name,
                                    std::string* why) {
  // Our own files, but a FIFO or a device in a clip's place must neither
  // hang the app nor fill its memory.
  OutsideFile f = readOutsideFile(file, kMaxDataBytes + 4096);
  switch (f.state) {
    case OutsideFile::State::Read:
      return readWav(std::vector<std::uint8_t>(f.bytes.begin(), f.bytes.end()), name, why);
    case OutsideFile::State::Missing:
      return refuse(why, "cannot open " + file.string() + ": no such file");
    case OutsideFile::State::TooLarge:
    case OutsideFile::State::Unreadable:
      break;
  }
  return refuse(why, "cannot read " + file.string() + ": " + f.why);
}

}  // namespace wumbly
