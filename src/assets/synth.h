#pragma once
// The app's effects and notes, synthesized in code at 44.1 kHz mono.
//
// Every clip leaves here with a short fade at both ends (no clicks) and set
// to the loudness every clip has (assets/loudness.h), so effects sit at one
// loudness next to the baked words, calls and notes.
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace wumbly {

constexpr int kSynthSampleRate = 44100;

// Equal temperament, A4 (MIDI 69) = 440 Hz.
double midiFrequency(int midiNote);

// Effects by name: "sfx/touch", "sfx/card_turn", "sfx/right", "sfx/wrong",
// "sfx/complete", "sfx/win", "sfx/lose". The voices they are made of are in
// synth_mix.h, for games that make sounds of their own.
const std::vector<std::string>& synthClipNames();
// Null for a name not in synthClipNames().
SoundClip synthClip(const std::string& name);

// Fades `fadeIn`/`fadeOut` seconds at the ends, then sets the loudness to
// `lufs` (its peak held below the shared ceiling).
void finishSamples(std::vector<float>& samples, int sampleRate, double fadeIn, double fadeOut, double lufs);
double peakDbfs(const std::vector<float>& samples);

}  // namespace wumbly
