// The calls of the animals of the water: the whale, the dolphin, the seal, the frog and the toad.
#include "games/animals/animal_call_recipes.h"

namespace wumbly {

namespace {

namespace v = vowel;

}  // namespace

// Files the water animals' calls in the book, each as a number and a function that layers sounds
// into the mix it receives. Most are voiced sounds gliding between vowel shapes, with growl for
// the rough ones; the dolphin uses noise and a whistle instead. Repeated cries work out their
// start times from the loop counter, so spacing and length must be changed together. Every call's
// last sound ends before its number, such as the toad's at 1.02 against 1.1.
void addWaterCalls(CallBook& book) {
  book.insert({
      {"whale",
       {2.0,
        [](VoiceMix& m) {
          // The pitch climbs from 180 to 420 and sinks to 240 while the vowel opens from oo to o.
          // Fades of 0.4 and 0.6 take up 1.0 of the 1.9, which keeps the song from starting or
          // stopping sharply.
          m.add(Voiced{.start = 0.02,
                       .length = 1.9,
                       .f0 = 180,
                       .fMid = 420,
                       .f1 = 240,
                       .from = v::oo,
                       .to = v::o,
                       .amp = 0.8,
                       .ampEnd = 0.6,
                       .attack = 0.4,
                       .release = 0.6,
                       .breath = 0.05,
                       .vibrato = 0.3,
                       .vibratoRate = 3});
        }}},
      {"dolphin",
       {1.1,
        [](VoiceMix& m) {
          // A click's fades total 0.005, so they fit in its 0.008 length; longer ones would not.
          // The eighth click starts at 0.265 and ends at 0.273, before the whistle comes in at
          // 0.35.
          for (int k = 0; k < 8; ++k)
            m.add(Noise{.start = 0.02 + k * 0.035,
                        .length = 0.008,
                        .f0 = 6000,
                        .f1 = 6000,
                        .q = 2,
                        .amp = 1,
                        .attack = 0.001,
                        .release = 0.004});  // clicks
          m.add(Whistle{.start = 0.35,
                        .length = 0.7,
                        .f0 = 4200,
                        .fMid = 7600,
                        .f1 = 5200,
                        .amp = 0.9,
                        .attack = 0.03,
                        .release = 0.15,
                        .vibrato = 0.3,
                        .vibratoRate = 9});
        }}},
      {"seal",
       {1.0,
        [](VoiceMix& m) {
          // Barks start at 0.02, 0.32 and 0.62, each 0.18 long, leaving 0.12 of quiet between
          // them.
          for (int k = 0; k < 3; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.3,
                         .length = 0.18,
                         .f0 = 360,
                         .fMid = 420,
                         .f1 = 300,
                         .from = v::ah,
                         .to = v::o,
                         .attack = 0.01,
                         .release = 0.06,
                         .breath = 0.25,
                         .growl = 0.3,
                         .growlRate = 60,
                         .jitter = 0.4});
        }}},
      {"frog",
       {0.8,
        [](VoiceMix& m) {
          // Ribbit, ribbit: two rough syllables each.
          for (int k = 0; k < 2; ++k) {
            // Both syllables are timed from this value, so a whole ribbit moves as one. The second
            // starts at 0.40, after the first has ended at 0.23.
            const double at = 0.02 + k * 0.38;
            m.add(Voiced{.start = at,
                         .length = 0.1,
                         .f0 = 280,
                         .f1 = 300,
                         .from = v::ee,
                         .to = v::ee,
                         .attack = 0.01,
                         .release = 0.03,
                         .breath = 0.1,
                         .growl = 0.85,
                         .growlRate = 55});
            // The offset of 0.12 leaves 0.02 after the first syllable's 0.1. This one falls in
            // pitch where the first rises, which tells the two halves apart.
            m.add(Voiced{.start = at + 0.12,
                         .length = 0.09,
                         .f0 = 320,
                         .f1 = 260,
                         .from = v::ee,
                         .to = v::eh,
                         .attack = 0.005,
                         .release = 0.04,
                         .breath = 0.1,
                         .growl = 0.85,
                         .growlRate = 55});
          }
        }}},
      {"toad",
       {1.1,
        [](VoiceMix& m) {
          // A long low trill.
          m.add(Voiced{.start = 0.02,
                       .length = 1.0,
                       .f0 = 150,
                       .f1 = 140,
                       .from = v::o,
                       .to = v::o,
                       .amp = 1,
                       .ampEnd = 0.7,
                       .attack = 0.05,
                       .release = 0.2,
                       .breath = 0.1,
                       .growl = 0.9,
                       .growlRate = 14});
        }}},
  });
}

}  // namespace wumbly
