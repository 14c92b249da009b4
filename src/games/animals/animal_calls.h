#pragma once
// The animals' own sounds, synthesized rather than spoken: a moo, a baa, a
// meow, a woof, a quack, an oink, a neigh, a roar, a hoot, a ribbit, a crow,
// a buzz... each shaped from pitch contours, vowel formants and noise
// (assets/synth_voice.h). They are made once at build time by
// tools/calls/calls_bake.cpp from calls.tsv beside this file; an animal
// without a call a child would know asks with its name instead.
#include <string>
#include <vector>

namespace wumbly {

// The call of the animal with this id ("cow"), 44.1 kHz mono, finished with
// the shared fades and loudness; empty for an animal without one.
std::vector<float> animalCallSamples(const std::string& id);

}  // namespace wumbly
