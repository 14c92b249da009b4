#pragma once
// Reads the spoken clips baked at build time: RIFF/WAVE, PCM 16-bit, mono or
// stereo (mixed down to mono). Anything else is refused with a reason rather
// than guessed at, because a damaged file must never take the app down.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace wumbly {

struct WavResult {
  std::optional<ClipData> clip;
  std::string error;  // why the bytes were refused; empty on success
};

WavResult readWav(const std::vector<std::uint8_t>& bytes, const std::string& name);
WavResult readWavFile(const std::filesystem::path& file, const std::string& name);

}  // namespace wumbly
