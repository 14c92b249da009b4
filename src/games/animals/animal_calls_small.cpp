// The small creatures' calls: the bat, the squirrel, the bee, the mosquito and the snake.
#include "games/animals/animal_call_recipes.h"

namespace wumbly {

namespace {

namespace v = vowel;

}  // namespace

// Files five calls into the book under their animals' names, each as a number and a function that
// adds sounds to the mix it is given. Nothing sounds while the book is being filled; the layers
// are added only when a function is called. Short cries are built in loops from brief whistles and
// noise, while the bee, mosquito and snake each use one long sound shaped by its fades. The number
// stays above the end of the last sound, as with the bat, whose fifth chirp ends at 0.55 against
// 0.7.
void addSmallCreatureCalls(CallBook& book) {
  book.insert({
      {"bat",
       {0.7,
        [](VoiceMix& m) {
          // Chirps start 0.12 apart and last 0.05, so 0.07 of silence keeps them separate.
          for (int k = 0; k < 5; ++k)
            m.add(Whistle{.start = 0.02 + k * 0.12,
                          .length = 0.05,
                          .f0 = 5200,
                          .f1 = 3600,
                          .amp = 1,
                          .attack = 0.003,
                          .release = 0.02});
        }}},
      {"squirrel",
       {0.9,
        [](VoiceMix& m) {
          // Each pass layers a falling noise burst under a rising whistle. Both take the same
          // start, so change the two offsets together or the chatter splits.
          for (int k = 0; k < 9; ++k) {
            m.add(Noise{.start = 0.02 + k * 0.07,
                        .length = 0.03,
                        .f0 = 3500,
                        .f1 = 3000,
                        .q = 3,
                        .amp = 0.6,
                        .attack = 0.002,
                        .release = 0.015});
            m.add(Whistle{.start = 0.02 + k * 0.07,
                          .length = 0.035,
                          .f0 = 2400,
                          .f1 = 3200,
                          .amp = 0.7,
                          .attack = 0.003,
                          .release = 0.015});
          }
          // The last chatter whistle ends at 0.58 + 0.035 = 0.615, so this closing cry follows a
          // short gap and ends at 0.86, inside 0.9.
          m.add(Whistle{.start = 0.68, .length = 0.18, .f0 = 2800, .fMid = 3600, .f1 = 2500, .amp = 0.8});
        }}},
      {"bee",
       {1.2,
        [](VoiceMix& m) {
          // A buzzing wing: a rough, low saw that wavers and swells as it flies past.
          const Formants wing{400, 1200, 2400, 300, 400, 600, 0.8, 0.5};
          // The level is equal at both ends, so the swell comes from the fades: 0.35 in and 0.4
          // out leave 0.4 of 1.15 at full strength.
          m.add(Voiced{.start = 0.02,
                       .length = 1.15,
                       .f0 = 205,
                       .fMid = 225,
                       .f1 = 195,
                       .from = wing,
                       .to = wing,
                       .amp = 0.6,
                       .ampEnd = 0.6,
                       .attack = 0.35,
                       .release = 0.4,
                       .breath = 0.08,
                       .vibrato = 0.5,
                       .vibratoRate = 3,
                       .tremolo = 0.15,
                       .tremoloRate = 31});
        }}},
      {"mosquito",
       {1.1,
        [](VoiceMix& m) {
          // The thin high whine, coming close and going away.
          const Formants whine{650, 1300, 1950, 200, 250, 300, 0.6, 0.4};
          m.add(Voiced{.start = 0.02,
                       .length = 1.05,
                       .f0 = 600,
                       .fMid = 660,
                       .f1 = 610,
                       .from = whine,
                       .to = whine,
                       .amp = 0.5,
                       .ampEnd = 0.5,
                       .attack = 0.4,
                       .release = 0.45,
                       .breath = 0.02,
                       .vibrato = 0.4,
                       .vibratoRate = 17});
        }}},
      {"snake",
       {1.0,
        [](VoiceMix& m) {
          m.add(Noise{.start = 0.02,
                      .length = 0.95,
                      .f0 = 5500,
                      .f1 = 6000,
                      .q = 0.7,
                      .amp = 1,
                      .ampEnd = 0.8,
                      .attack = 0.12,
                      .release = 0.3});
        }}},
  });
}

}  // namespace wumbly
