#pragma once
// The piano's pictures and sounds.
//
// Keys: eight keys from C4 to C5, each with its colour, its note
// ("piano/note/C4") and its note picture ("piano/nota/1".."piano/nota/8").
// Panel: two modes of nine sounds at "piano/<mode>/<k>" (mode 1 instruments
// playing a little tune, mode 2 drums and percussion), with a picture for each
// sound ("piano/sound/trumpet") and one for each mode ("piano/mode/1").
//
// The notes and sounds are baked at build time from a General MIDI soundfont
// into the resource folder; a build without them (or a damaged file) plays
// the piano's own synthesized notes instead, so no key is ever silent.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace wumbly {

class AssetRegistry;

struct PianoKey {
  const char* note;  // "C4": its clip is "piano/note/C4"
  int midi;          // for the synthesized stand-in
  Color color;
};
const std::vector<PianoKey>& pianoKeys();

constexpr int kPianoSounds = 9;  // per mode
// "piano/2/5": sound k (1..9) of mode 1 or 2.
std::string pianoSoundPath(int mode, int k);
// The picture of sound k (1..9) of a mode; the sound it names is what it shows.
std::string pianoSoundPicture(int mode, int k);
// Key 0..7 as it rests, and lit while held ("piano/key/1", "piano/key/1/lit").
std::string pianoKeyPicture(int key, bool held = false);
std::string pianoNotePicture(int key);  // key 0..7
std::string pianoModePicture(int mode);
// Every clip the piano plays, keys first.
std::vector<std::string> pianoClipNames();

// The key bed's picture ("piano/keybed") leaves room around the bed for its
// shadow to fade out: these shares of the picture's width at each side and
// of its height above and below.
constexpr float kKeyBedSide = 0.025f, kKeyBedTop = 0.03f, kKeyBedBottom = 0.1f;

void addPianoAssets(AssetRegistry& assets);

}  // namespace wumbly
