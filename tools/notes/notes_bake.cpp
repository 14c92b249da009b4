// Bakes the piano's notes and sounds: reads the note list (path, instrument,
// notes per line), plays every line on a General MIDI soundfont with
// fluidsynth, and writes each clip as a 44.1 kHz 16-bit mono WAV at
// <out>/<path>.wav: trimmed of the silence the instrument leaves behind,
// faded at both ends and set to its loudness like the other clips.
//
// A line of the list:  path <TAB> instrument <TAB> notes [<TAB> loudness]
//   instrument  a General MIDI program 0..127, or "drums" for the percussion kit
//   notes       "start:key:length[:velocity]" items, times in seconds, key a
//               MIDI note number (for drums, the percussion sound), velocity 1..127
//   loudness    the clip's loudness in LUFS, -30..-10; the shared one
//               (assets/loudness.h) when left out
//
// Usage: wumbly_notes_bake NOTES.tsv OUT_DIR SOUNDFONT
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/loudness.h"
#include "assets/wav_writer.h"
#include "bake/bake_list.h"

namespace fs = std::filesystem;
namespace bake = wumbly::bake;

namespace {

constexpr int kRate = 44100;
constexpr double kTail = 1.5;         // seconds rendered after the last note ends, for its release
constexpr double kMaxSeconds = 2.8;   // a clip longer than this is faded out there
constexpr double kSilenceDb = -54.0;  // below the peak: where a dying note counts as gone
constexpr double kFadeIn = 0.003, kFadeOut = 0.04, kLongFadeOut = 0.5;
constexpr int kDrumChannel = 9;  // General MIDI's percussion channel (channel 10)

struct Note {
  double start = 0, length = 0;
  int key = 60, velocity = 100;
};

struct Line {
  std::string path;
  double loudness = wumbly::kClipLoudness;
  bool drums = false;
  int program = 0;
  std::vector<Note> notes;
  int number = 0;
};

bool parseNote(const std::string& item, Note& n) {
  std::stringstream ss(item);
  std::string part;
  std::vector<std::string> parts;
  while (std::getline(ss, part, ':')) parts.push_back(part);
  if (parts.size() < 3 || parts.size() > 4) return false;
  try {
    std::size_t used = 0;
    n.start = std::stod(parts[0], &used);
    if (used != parts[0].size()) return false;
    n.key = std::stoi(parts[1], &used);
    if (used != parts[1].size()) return false;
    n.length = std::stod(parts[2], &used);
    if (used != parts[2].size()) return false;
    if (parts.size() == 4) {
      n.velocity = std::stoi(parts[3], &used);
      if (used != parts[3].size()) return false;
    }
  } catch (const std::exception&) {
    return false;
  }
  return n.start >= 0 && n.start < 10 && n.length > 0 && n.length < 10 && n.key >= 0 && n.key <= 127 &&
         n.velocity >= 1 && n.velocity <= 127;
}

bool readList(const fs::path& file, std::vector<Line>& out, std::string& error) {
  return bake::readTabList(file, "path<TAB>instrument<TAB>notes", error, [&](const bake::ListRow& row) {
    const std::string& where = row.where;
    Line l;
    l.number = row.number;
    l.path = row.first;
    const std::string& instrument = row.second;
    if (!wumbly::insideResourceDir(l.path)) {
      error = where + "bad path";
      return false;
    }
    if (instrument == "drums") {
      l.drums = true;
    } else {
      try {
        std::size_t used = 0;
        l.program = std::stoi(instrument, &used);
        if (used != instrument.size() || l.program < 0 || l.program > 127) throw std::out_of_range("program");
      } catch (const std::exception&) {
        error = where + "instrument must be 0..127 or drums";
        return false;
      }
    }
    const auto t3 = row.rest.find('\t');
    if (t3 != std::string::npos) {
      const std::string loudness = row.rest.substr(t3 + 1);
      try {
        std::size_t used = 0;
        l.loudness = std::stod(loudness, &used);
        if (used != loudness.size() || l.loudness < -30 || l.loudness > -10)
          throw std::out_of_range("loudness");
      } catch (const std::exception&) {
        error = where + "loudness must be -30..-10 LUFS";
        return false;
      }
    }
    std::stringstream items(row.rest.substr(0, t3));
    for (std::string item; items >> item;) {
      Note n;
      if (!parseNote(item, n)) {
        error = where + "bad note \"" + item + "\"";
        return false;
      }
      l.notes.push_back(n);
    }
    if (l.notes.empty()) {
      error = where + "no notes";
      return false;
    }
    out.push_back(std::move(l));
    return true;
  });
}

// One synthesizer per clip, so no reverb tail or held controller of one clip
// reaches the next.
class Player {
 public:
  explicit Player(const std::string& soundfont) {
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
    // Low enough that chords and drum hits do not clip before we normalize.
    fluid_settings_setnum(settings_, "synth.gain", 0.4);
    synth_ = new_fluid_synth(settings_);
    font_ = synth_ ? fluid_synth_sfload(synth_, soundfont.c_str(), 1) : FLUID_FAILED;
  }
  ~Player() {
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  bool ok() const { return font_ != FLUID_FAILED; }

  std::vector<float> render(const Line& l) {
    const int channel = l.drums ? kDrumChannel : 0;
    if (!l.drums) fluid_synth_program_change(synth_, channel, l.program);
    struct Event {
      std::size_t at;
      bool on;
      const Note* note;
    };
    std::vector<Event> events;
    double end = 0;
    for (const Note& n : l.notes) {
      events.push_back({std::size_t(n.start * kRate), true, &n});
      events.push_back({std::size_t((n.start + n.length) * kRate), false, &n});
      end = std::max(end, n.start + n.length);
    }
    // Offs before ons at the same sample, so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
      return a.at < b.at || (a.at == b.at && !a.on && b.on);
    });
    const std::size_t total = std::size_t((end + kTail) * kRate);
    std::vector<float> left(total), right(total);
    std::size_t done = 0;
    const auto renderTo = [&](std::size_t until) {
      while (done < until) {
        const int chunk = int(std::min<std::size_t>(until - done, 4096));
        fluid_synth_write_float(synth_, chunk, left.data() + done, 0, 1, right.data() + done, 0, 1);
        done += std::size_t(chunk);
      }
    };
    for (const Event& e : events) {
      renderTo(std::min(e.at, total));
      if (e.on)
        fluid_synth_noteon(synth_, channel, e.note->key, e.note->velocity);
      else
        fluid_synth_noteoff(synth_, channel, e.note->key);
    }
    renderTo(total);
    std::vector<float> mono(total);
    for (std::size_t i = 0; i < total; ++i) mono[i] = 0.5f * (left[i] + right[i]);
    return mono;
  }

 private:
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  int font_ = FLUID_FAILED;
};

// Cuts the tail where the sound has died away, fades both ends so nothing
// clicks and sets the loudness; false when the instrument made no sound at all.
bool finish(std::vector<float>& s, double loudness) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  if (peak <= 0) return false;
  const float quiet = peak * float(std::pow(10.0, kSilenceDb / 20));
  std::size_t first = 0, last = s.size();
  while (first < s.size() && std::abs(s[first]) < quiet) ++first;
  while (last > first && std::abs(s[last - 1]) < quiet) --last;
  // Keep a breath of silence before the attack; the fade starts there.
  first = first > std::size_t(kFadeIn * kRate) ? first - std::size_t(kFadeIn * kRate) : 0;
  last = std::min(s.size(), last + std::size_t(kFadeOut * kRate));
  // A sound still ringing at the longest length (a cymbal, a bell) dies
  // away over its last part instead of stopping short.
  double fadeOut = kFadeOut;
  if (last - first > std::size_t(kMaxSeconds * kRate)) {
    last = first + std::size_t(kMaxSeconds * kRate);
    fadeOut = kLongFadeOut;
  }
  s = std::vector<float>(s.begin() + long(first), s.begin() + long(last));
  const std::size_t in = std::min(s.size() / 2, std::size_t(kFadeIn * kRate));
  const std::size_t out = std::min(s.size() / 2, std::size_t(fadeOut * kRate));
  for (std::size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
  for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
  wumbly::setLoudness(s, kRate, loudness);
  return !s.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " NOTES.tsv OUT_DIR SOUNDFONT\n";
    return 2;
  }
  const fs::path list = argv[1], outDir = argv[2];
  const std::string soundfont = argv[3];
  std::vector<Line> lines;
  std::string error;
  if (!readList(list, lines, error)) {
    std::cerr << "notes bake: " << error << "\n";
    return 1;
  }
  // fluidsynth's own chatter (missing optional drivers and the like) is not ours to show.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  int failed = 0;
  for (const Line& l : lines) {
    Player player(soundfont);
    if (!player.ok()) {
      std::cerr << "notes bake: cannot load the soundfont " << soundfont << "\n";
      return 1;
    }
    std::vector<float> s = player.render(l);
    std::string why =
        finish(s, l.loudness) ? wumbly::clipLevelFault(s, kRate, l.loudness) : "the soundfont made no sound";
    if (why.empty() && wumbly::writeWavFile(outDir / (l.path + ".wav"), s, kRate, &why)) continue;
    ++failed;
    std::cerr << "notes bake: " << list.string() << ":" << l.number << " \"" << l.path << "\": " << why
              << "\n";
  }
  if (failed) return 1;
  // The list of what was baked is also the build's stamp: written last, so a
  // failed bake is retried by the next build.
  std::ofstream manifest(outDir / "notes.txt", std::ios::trunc);
  for (const Line& l : lines) manifest << l.path << "\n";
  if (!manifest) {
    std::cerr << "notes bake: cannot write the clip list\n";
    return 1;
  }
  std::cout << "notes bake: " << lines.size() << " clips in " << outDir.string() << "\n";
  return 0;
}
