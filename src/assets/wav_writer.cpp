/*
 * Builds a complete WAV image, a 44-byte header and the samples, in a string, so the sizes are
 * known before anything touches the disk. The put helpers append numbers low byte first, as RIFF
 * wants on any machine. writeWavFile() then writes the string to a temporary file and renames it
 * into place.
 */
#include "assets/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/core/failure.h"

namespace wumbly {

namespace {

void put16(std::string& b, std::uint16_t v) {
  b += char(v & 0xff);
  b += char(v >> 8);
}
void put32(std::string& b, std::uint32_t v) {
  put16(b, std::uint16_t(v & 0xffff));
  put16(b, std::uint16_t(v >> 16));
}

}  // namespace

bool writeWavFile(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                  std::string* why) {
  std::string b;
  const std::uint32_t data = std::uint32_t(samples.size() * 2);
  b += "RIFF";
  // Counts what follows this field: 100 samples give 200 data bytes, 236 here and a 244-byte file.
  put32(b, 36 + data);
  b += "WAVEfmt ";
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, std::uint32_t(sampleRate));
  put32(b, std::uint32_t(sampleRate) * 2);
  put16(b, 2);
  put16(b, 16);
  b += "data";
  put32(b, data);
  for (float v : samples)
    put16(b, std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767))));
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path tmp = file;
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(b.data(), std::streamsize(b.size()));
    if (!out) return fail(why, "cannot write " + tmp.string());
  }
  std::filesystem::rename(tmp, file, ec);
  if (ec) return fail(why, "cannot rename to " + file.string());
  return true;
}

}  // namespace wumbly
