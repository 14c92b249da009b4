// Bakes the clips the app makes in code (its effects and the games' own
// sounds, everything registered with AssetRegistry::addClip) into the
// resource folder as 44.1 kHz 16-bit mono WAVs at <out>/<name>.wav, so a
// scene reads them instead of synthesizing them as it starts. A clip that
// comes out away from the shared loudness, peaking too low or too high, or
// with a click at an end, stops the bake.
//
// Usage: wumbly_clips_bake OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "assets/loudness.h"
#include "assets/wav_writer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: wumbly_clips_bake OUT_DIR\n";
    return 2;
  }
  const fs::path out = argv[1];
  // No resource folder: every clip is made here, none read from an earlier bake.
  wumbly::AssetRegistry assets({}, nullptr, nullptr);
  wumbly::registerGameAssets(assets);
  int failed = 0;
  std::ofstream stamp;
  std::string listed;
  for (const std::string& name : assets.madeClipNames()) {
    const wumbly::SoundClip clip = assets.makeClip(name);
    std::string why =
        clip ? wumbly::clipLevelFault(clip->samples, clip->sampleRate, wumbly::kClipLoudness) : "is not made";
    if (why.empty() && wumbly::writeWavFile(out / (name + ".wav"), clip->samples, clip->sampleRate, &why)) {
      listed += name + "\n";
      continue;
    }
    ++failed;
    std::cerr << "clips bake: \"" << name << "\" " << why << "\n";
  }
  if (failed) return 1;
  // The list of what was baked is also the build's stamp: written last, so a
  // failed bake is retried by the next build.
  stamp.open(out / "clips.txt", std::ios::trunc);
  stamp << listed;
  if (!stamp) {
    std::cerr << "clips bake: cannot write the clip list\n";
    return 1;
  }
  return 0;
}
