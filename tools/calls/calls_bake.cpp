// Bakes the animals' calls: reads the call list (path, then what the call
// says, per line), synthesizes each call (src/games/animals/animal_calls.h)
// and writes it as a 44.1 kHz 16-bit mono WAV at <out>/<path>.wav. A path
// whose animal has no call, or a call that comes out away from the shared
// loudness, peaking too low or too high, or with a click at an end, stops
// the bake with the line's number.
//
// A line of the list:  animals/call/<animal id> <TAB> what it says ("moo")
//
// Usage: wumbly_calls_bake CALLS.tsv OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "assets/loudness.h"
#include "assets/synth.h"
#include "assets/wav_writer.h"
#include "games/animals/animal_calls.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wumbly_calls_bake CALLS.tsv OUT_DIR\n";
    return 2;
  }
  const fs::path list = argv[1], out = argv[2];
  std::ifstream in(list);
  if (!in) {
    std::cerr << "cannot read " << list << "\n";
    return 1;
  }
  std::string line;
  int number = 0, baked = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = list.string() + ":" + std::to_string(number) + ": ";
    const auto tab = line.find('\t');
    const std::string path = line.substr(0, tab);
    const auto slash = path.rfind('/');
    if (tab == std::string::npos || path.rfind("animals/call/", 0) != 0 || slash + 1 >= path.size()) {
      std::cerr << where << "expected animals/call/<animal><TAB>what it says\n";
      return 1;
    }
    const std::vector<float> samples = wumbly::animalCallSamples(path.substr(slash + 1));
    if (samples.empty()) {
      std::cerr << where << "no call is made for \"" << path.substr(slash + 1) << "\"\n";
      return 1;
    }
    if (const std::string fault =
            wumbly::clipLevelFault(samples, wumbly::kSynthSampleRate, wumbly::kClipLoudness);
        !fault.empty()) {
      std::cerr << where << path << " " << fault << "\n";
      return 1;
    }
    std::string why;
    if (!wumbly::writeWavFile(out / (path + ".wav"), samples, wumbly::kSynthSampleRate, &why)) {
      std::cerr << where << why << "\n";
      return 1;
    }
    ++baked;
  }
  // The stamp the build checks: every clip of the list is written.
  std::ofstream(out / "calls.txt") << baked << " calls\n";
  return 0;
}
