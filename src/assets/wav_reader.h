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

std::optional<ClipData> readWav(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                std::string* why = nullptr);
std::optional<ClipData> readWavFile(const std::filesystem::path& file, const std::string& name,
                                    std::string* why = nullptr);

}  // namespace wumbly
