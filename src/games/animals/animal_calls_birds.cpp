// The birds' calls: the owl, the seagull, the peacock, the canary, the vulture and the penguin.
#include "games/animals/animal_call_recipes.h"

namespace wumbly {

namespace {

namespace v = vowel;

}  // namespace

// Each recipe is a function that runs only when its call is made, so filling the book synthesizes
// nothing. insert() keeps the entry already there if an id comes twice. Each call's last sound
// ends at least 0.05 s before its `seconds`, which leaves the closing fade only silence to work
// on; the mix drops anything that runs past that length.
void addBirdCalls(CallBook& book) {
  book.insert({
      {"owl",
       {1.4,
        [](VoiceMix& m) {
          // Read in step by k. The middle hoot lasts 0.18 s, just its 0.06 s attack plus its 0.12
          // s release, so it swells and dies with no steady part.
          const double at[] = {0.02, 0.62, 0.86}, length[] = {0.38, 0.18, 0.45};
          for (int k = 0; k < 3; ++k)
            m.add(Voiced{.start = at[k],
                         .length = length[k],
                         .f0 = 390,
                         .f1 = 350,
                         .from = v::oo,
                         .to = v::oo,
                         .attack = 0.06,
                         .release = 0.12,
                         .breath = 0.12});
        }}},
      {"seagull",
       {1.0,
        [](VoiceMix& m) {
          // Cries start at 0.02, 0.34 and 0.66 s. VoiceMix lengthens the 0.02 s attack to its
          // 0.025 s minimum.
          for (int k = 0; k < 3; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.32,
                         .length = 0.26,
                         .f0 = 1000,
                         .fMid = 1400,
                         .f1 = 850,
                         .from = v::ee,
                         .to = v::o,
                         .attack = 0.02,
                         .release = 0.08,
                         .breath = 0.15,
                         .growl = 0.25,
                         .growlRate = 90,
                         .jitter = 0.3});
        }}},
      {"peacock",
       {1.1,
        [](VoiceMix& m) {
          // The cries run from 0.02 to 0.47 s and from 0.54 to 0.99 s.
          for (int k = 0; k < 2; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.52,
                         .length = 0.45,
                         .f0 = 700,
                         .fMid = 1050,
                         .f1 = 900,
                         .from = v::eh,
                         .to = v::ah,
                         .attack = 0.03,
                         .release = 0.12,
                         .breath = 0.2,
                         .growl = 0.3,
                         .growlRate = 70,
                         .jitter = 0.4});
        }}},
      {"canary",
       {1.0,
        [](VoiceMix& m) {
          // A song: quick chirps, then a trill.
          for (int k = 0; k < 6; ++k)
            m.add(Whistle{.start = 0.02 + k * 0.08,
                          .length = 0.06,
                          .f0 = k % 2 ? 2600.0 : 3200.0,
                          .fMid = 3800,
                          .f1 = k % 2 ? 3000.0 : 2700.0,
                          .amp = 1});
          // Without fMid the pitch glides straight down, swinging 2.5 semitones either way about
          // ten times in 0.42 s.
          m.add(Whistle{.start = 0.52,
                        .length = 0.42,
                        .f0 = 3400,
                        .f1 = 2900,
                        .amp = 0.9,
                        .attack = 0.02,
                        .release = 0.1,
                        .vibrato = 2.5,
                        .vibratoRate = 24});
        }}},
      {"vulture",
       {1.0,
        [](VoiceMix& m) {
          m.add(Noise{.start = 0.02,
                      .length = 0.6,
                      .f0 = 1500,
                      .f1 = 1100,
                      .q = 0.9,
                      .amp = 1,
                      .ampEnd = 0.5,
                      .attack = 0.03,
                      .release = 0.2});
          // Starts 0.02 s before the hiss ends, so the two overlap with no gap. The growl pulls
          // the level down to 0.4 of itself about 40 times a second.
          m.add(Voiced{.start = 0.6,
                       .length = 0.3,
                       .f0 = 140,
                       .f1 = 110,
                       .from = v::er,
                       .to = v::o,
                       .amp = 0.8,
                       .attack = 0.02,
                       .release = 0.1,
                       .breath = 0.4,
                       .growl = 0.6,
                       .growlRate = 40});
        }}},
      {"penguin",
       {1.2,
        [](VoiceMix& m) {
          // Each bray is 40 Hz above the one before, peaking at 340, 380 and 420 Hz. The factor is
          // 40.0 because an int sum would be a narrowing conversion, which the braces refuse.
          for (int k = 0; k < 3; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.36,
                         .length = 0.28,
                         .f0 = 300 + k * 40.0,
                         .fMid = 340 + k * 40.0,
                         .f1 = 280 + k * 40.0,
                         .from = v::ng,
                         .to = v::ah,
                         .attack = 0.02,
                         .release = 0.08,
                         .breath = 0.2,
                         .growl = 0.5,
                         .growlRate = 55,
                         .jitter = 0.5});
        }}},
  });
}

}  // namespace wumbly
