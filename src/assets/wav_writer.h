#pragma once
// Writes mono 16-bit PCM WAV files, as the build-time bakes make their clips.
// The file is written beside and renamed over, so an interrupted bake never
// leaves half a clip; its folder is created when missing.
#include <filesystem>
#include <string>
#include <vector>

namespace wumbly {

// Samples in -1..1 (clamped). False with the reason in `why` when the file
// cannot be written.
bool writeWavFile(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                  std::string* why = nullptr);

}  // namespace wumbly
