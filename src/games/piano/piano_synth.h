#pragma once
// The piano's own synthesized notes and sounds: what it plays when the build
// baked no soundfont notes (or a baked file cannot be read). The keys are
// hammered-string notes, mode 1 rough copies of the instruments, mode 2 of
// the drums, so each still goes with its picture.
#include <string>

#include "platform/audio/sound_clip.h"

namespace wumbly {

// A piano-like note: hammered harmonics that die away, higher ones faster.
SoundClip pianoNote(double frequencyHz, const std::string& name);
// "piano/note/C4".."piano/note/C6" (sharps as "C#4"), "piano/1/1".."piano/2/9";
// null for any other name.
SoundClip pianoSynthClip(const std::string& name);

}  // namespace wumbly
