// Bakes the app's spoken clips: reads the word list (path, voice, words per
// line), speaks every line with espeak-ng in parallel, and writes each clip as
// a 44.1 kHz 16-bit mono WAV at <out>/<path>.wav, trimmed of the synthesizer's
// leading and trailing silence, faded at both ends and set to the loudness
// every clip has (assets/loudness.h), beside the effects, calls and notes.
//
// espeak-ng is started directly with an argument vector, never through a
// shell, so nothing in the word list can turn into a command.
//
// Usage: wumbly_speech_bake WORDS.tsv OUT_DIR [ESPEAK_PROGRAM]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "assets/loudness.h"
#include "assets/wav_reader.h"
#include "assets/wav_writer.h"
#include "bake/bake_list.h"

extern char** environ;

namespace fs = std::filesystem;
namespace bake = wumbly::bake;

namespace {

constexpr int kOutRate = 44100;
constexpr double kSilence = 0.028;    // of the peak: where the words begin and end
constexpr double kKeepAround = 0.03;  // seconds of room kept before and after the words
constexpr double kFade = 0.008;

struct Line {
  std::string path, voice, text;
  int number = 0;  // line in the word list, for messages
};

bool readWords(const fs::path& file, std::vector<Line>& out, std::string& error) {
  return bake::readTabList(file, "path<TAB>voice<TAB>words", error, [&](const bake::ListRow& row) {
    Line l{row.first, row.second, row.rest, row.number};
    // A leading dash would be read as an option by espeak-ng.
    if (!wumbly::insideResourceDir(l.path) || l.voice.empty() || l.voice[0] == '-' || l.text.empty() ||
        l.text[0] == '-') {
      error = row.where + "bad path, voice or words";
      return false;
    }
    out.push_back(std::move(l));
    return true;
  });
}

bool runEspeak(const std::string& program, const Line& l, const fs::path& wav, std::string& error) {
  // Slightly slow and a touch higher than the default voice: clearer for small children.
  std::vector<std::string> args = {program, "-v", l.voice, "-s",         "140",
                                   "-p",    "60", "-w",    wav.string(), l.text};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    error = "cannot start " + program;
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = program + " failed";
    return false;
  }
  return true;
}

std::vector<float> resample(const std::vector<float>& in, int fromRate) {
  if (fromRate == kOutRate || in.empty()) return in;
  const double step = double(fromRate) / kOutRate;
  const size_t n = size_t(double(in.size()) / step);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    const double x = double(i) * step;
    const size_t k = size_t(x);
    const double f = x - double(k);
    const float a = in[std::min(k, in.size() - 1)], b = in[std::min(k + 1, in.size() - 1)];
    out[i] = float(a + (b - a) * f);
  }
  return out;
}

// Trims, fades and sets the loudness; false when there is nothing audible at all.
bool finish(std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  if (peak <= 0) return false;
  const float quiet = float(kSilence) * peak;
  size_t first = 0, last = s.size();
  while (first < s.size() && std::abs(s[first]) < quiet) ++first;
  while (last > first && std::abs(s[last - 1]) < quiet) --last;
  const size_t keep = size_t(kKeepAround * kOutRate);
  first = first > keep ? first - keep : 0;
  last = std::min(s.size(), last + keep);
  s = std::vector<float>(s.begin() + long(first), s.begin() + long(last));
  const size_t fade = std::min(s.size() / 2, size_t(kFade * kOutRate));
  for (size_t i = 0; i < fade; ++i) {
    const float g = float(i) / float(fade);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
  wumbly::setLoudness(s, kOutRate, wumbly::kClipLoudness);
  return !s.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: " << argv[0] << " WORDS.tsv OUT_DIR [ESPEAK_PROGRAM]\n";
    return 2;
  }
  const fs::path words = argv[1], outDir = argv[2];
  const std::string program = argc > 3 ? argv[3] : "espeak-ng";
  std::vector<Line> lines;
  std::string error;
  if (!readWords(words, lines, error)) {
    std::cerr << "speech bake: " << error << "\n";
    return 1;
  }
  std::error_code ec;
  const fs::path scratch = outDir / ".speech-scratch";
  fs::create_directories(scratch, ec);
  if (ec) {
    std::cerr << "speech bake: cannot create " << scratch << "\n";
    return 1;
  }

  std::atomic<size_t> next{0};
  std::atomic<int> failed{0};
  std::mutex report;
  const auto worker = [&] {
    for (size_t i; (i = next++) < lines.size();) {
      const Line& l = lines[i];
      const fs::path raw = scratch / (std::to_string(i) + ".wav");
      std::string why;
      bool ok = runEspeak(program, l, raw, why);
      if (ok) {
        std::string unreadable;
        const std::optional<wumbly::ClipData> clip = wumbly::readWavFile(raw, l.path, &unreadable);
        if (!clip) {
          why = "espeak-ng output unreadable: " + unreadable;
          ok = false;
        } else {
          std::vector<float> s = resample(clip->samples, clip->sampleRate);
          if (!finish(s)) {
            why = "espeak-ng produced silence";
            ok = false;
          } else if (why = wumbly::clipLevelFault(s, kOutRate, wumbly::kClipLoudness); !why.empty()) {
            ok = false;
          } else {
            ok = wumbly::writeWavFile(outDir / (l.path + ".wav"), s, kOutRate, &why);
          }
        }
      }
      std::error_code removeError;  // each worker its own: they run at once
      fs::remove(raw, removeError);
      if (!ok) {
        ++failed;
        std::lock_guard<std::mutex> lock(report);
        std::cerr << "speech bake: " << words.string() << ":" << l.number << " \"" << l.path << "\": " << why
                  << "\n";
      }
    }
  };
  // A few workers hide espeak-ng's start-up time without crowding a shared build machine.
  const unsigned n = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < n; ++k) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  fs::remove_all(scratch, ec);
  if (failed) return 1;

  // The list of what was baked is also the build's stamp: written last, so a
  // failed bake is retried by the next build.
  std::ofstream manifest(outDir / "speech.txt", std::ios::trunc);
  for (const Line& l : lines) manifest << l.path << "\n";
  if (!manifest) {
    std::cerr << "speech bake: cannot write the clip list\n";
    return 1;
  }
  std::cout << "speech bake: " << lines.size() << " clips in " << outDir.string() << "\n";
  return 0;
}
