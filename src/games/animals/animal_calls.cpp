#include "games/animals/animal_calls.h"

#include <cmath>
#include <functional>
#include <map>

#include "assets/loudness.h"
#include "assets/synth_voice.h"

namespace wumbly {

namespace {

namespace v = vowel;

using Recipe = std::function<void(VoiceMix&)>;

struct Call {
  double seconds;
  Recipe make;
};

// A bark: a short, breathy burst that opens and closes.
void bark(VoiceMix& m, double at, double pitch, double length = 0.16) {
  m.add(Voiced{.start = at,
               .length = length,
               .f0 = pitch * 0.9,
               .fMid = pitch * 1.25,
               .f1 = pitch * 0.7,
               .from = v::oo,
               .to = v::ah,
               .attack = 0.008,
               .release = 0.06,
               .breath = 0.35,
               .growl = 0.35,
               .growlRate = 70,
               .jitter = 0.4});
}

const std::map<std::string, Call>& calls() {
  static const std::map<std::string, Call> table = {
      // Farm.
      {"cow",
       {1.5,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 1.4,
                       .f0 = 125,
                       .fMid = 140,
                       .f1 = 98,
                       .from = v::mm,
                       .to = v::o,
                       .amp = 0.8,
                       .ampEnd = 0.6,
                       .attack = 0.15,
                       .release = 0.35,
                       .breath = 0.08,
                       .vibrato = 0.2,
                       .vibratoRate = 4,
                       .growl = 0.12,
                       .growlRate = 30,
                       .jitter = 0.3});
        }}},
      {"bull",
       {1.4,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 1.0,
                       .f0 = 88,
                       .fMid = 100,
                       .f1 = 70,
                       .from = v::mm,
                       .to = v::oo,
                       .amp = 1,
                       .ampEnd = 0.7,
                       .attack = 0.1,
                       .release = 0.25,
                       .breath = 0.15,
                       .growl = 0.45,
                       .growlRate = 24,
                       .jitter = 0.6});
          m.add(Noise{.start = 1.05,
                      .length = 0.28,
                      .f0 = 600,
                      .f1 = 350,
                      .q = 1.2,
                      .amp = 0.6,
                      .ampEnd = 0.2,
                      .attack = 0.01,
                      .release = 0.15});  // the snort after
        }}},
      {"sheep",
       {0.95,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 0.85,
                       .f0 = 330,
                       .f1 = 290,
                       .from = v::mm,
                       .to = v::a,
                       .amp = 1,
                       .ampEnd = 0.7,
                       .attack = 0.04,
                       .release = 0.25,
                       .breath = 0.1,
                       .vibrato = 0.6,
                       .vibratoRate = 8,
                       .tremolo = 0.55,
                       .tremoloRate = 8,
                       .jitter = 0.3});
        }}},
      {"goat",
       {1.1,
        [](VoiceMix& m) {
          for (int k = 0; k < 2; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.5,
                         .length = 0.45,
                         .f0 = 470,
                         .f1 = 420,
                         .from = v::mm,
                         .to = v::eh,
                         .attack = 0.03,
                         .release = 0.15,
                         .breath = 0.15,
                         .vibrato = 1.2,
                         .vibratoRate = 11,
                         .tremolo = 0.7,
                         .tremoloRate = 11,
                         .jitter = 0.5});
        }}},
      {"pig",
       {0.9,
        [](VoiceMix& m) {
          for (int k = 0; k < 2; ++k) {
            const double at = 0.02 + k * 0.42;
            m.add(Voiced{.start = at,
                         .length = 0.3,
                         .f0 = 130,
                         .fMid = 160,
                         .f1 = 110,
                         .from = v::o,
                         .to = v::ng,
                         .attack = 0.015,
                         .release = 0.08,
                         .breath = 0.3,
                         .growl = 0.7,
                         .growlRate = 45,
                         .jitter = 0.8});
            m.add(Noise{
                .start = at, .length = 0.22, .f0 = 900, .f1 = 500, .q = 1.5, .amp = 0.35, .ampEnd = 0.1});
          }
        }}},
      {"horse",
       {1.6,
        [](VoiceMix& m) {
          // The whinny: high, shaking and falling, then a breath out.
          m.add(Voiced{.start = 0.02,
                       .length = 1.15,
                       .f0 = 950,
                       .fMid = 760,
                       .f1 = 380,
                       .from = v::ee,
                       .to = v::ah,
                       .amp = 1,
                       .ampEnd = 0.7,
                       .attack = 0.05,
                       .release = 0.3,
                       .breath = 0.2,
                       .vibrato = 1.6,
                       .vibratoRate = 12,
                       .tremolo = 0.35,
                       .tremoloRate = 12,
                       .jitter = 0.4});
          m.add(Noise{.start = 1.2, .length = 0.35, .f0 = 700, .f1 = 400, .q = 1, .amp = 0.5, .ampEnd = 0.1});
        }}},
      {"donkey",
       {1.8,
        [](VoiceMix& m) {
          for (int k = 0; k < 2; ++k) {
            const double at = 0.02 + k * 0.88;
            m.add(Voiced{.start = at,
                         .length = 0.34,
                         .f0 = 850,
                         .f1 = 950,
                         .from = v::ee,
                         .to = v::ee,
                         .amp = 0.8,
                         .attack = 0.04,
                         .release = 0.06,
                         .breath = 0.3,
                         .growl = 0.2,
                         .growlRate = 50,
                         .jitter = 0.4});  // hee, breathing in
            m.add(Voiced{.start = at + 0.36,
                         .length = 0.46,
                         .f0 = 230,
                         .fMid = 260,
                         .f1 = 190,
                         .from = v::ah,
                         .to = v::o,
                         .attack = 0.02,
                         .release = 0.12,
                         .breath = 0.15,
                         .growl = 0.55,
                         .growlRate = 38,
                         .jitter = 0.7});  // haw, breathing out
          }
        }}},
      {"cat",
       {0.9,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 0.08,
                       .f0 = 480,
                       .f1 = 520,
                       .from = v::mm,
                       .to = v::mm,
                       .amp = 0.6,
                       .attack = 0.02,
                       .release = 0.0,
                       .breath = 0.05});
          m.add(Voiced{.start = 0.09,
                       .length = 0.72,
                       .f0 = 540,
                       .fMid = 760,
                       .f1 = 430,
                       .from = v::ee,
                       .to = v::oo,
                       .attack = 0.02,
                       .release = 0.2,
                       .breath = 0.08,
                       .vibrato = 0.3,
                       .vibratoRate = 6,
                       .jitter = 0.2});
        }}},
      {"dog",
       {0.75,
        [](VoiceMix& m) {
          bark(m, 0.02, 300);
          bark(m, 0.38, 280);
        }}},
      {"duck",
       {0.9,
        [](VoiceMix& m) {
          for (int k = 0; k < 2; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.42,
                         .length = 0.3,
                         .f0 = 260,
                         .fMid = 270,
                         .f1 = 190,
                         .from = v::ng,
                         .to = v::a,
                         .attack = 0.01,
                         .release = 0.1,
                         .breath = 0.12,
                         .growl = 0.55,
                         .growlRate = 75,
                         .jitter = 0.5});
        }}},
      {"rooster",
       {1.6,
        [](VoiceMix& m) {
          // Cock-a-doodle-doo: four quick syllables and a long last one.
          struct Syllable {
            double at, length, f0, f1;
            const Formants& vowel;
          };
          for (const Syllable& s :
               {Syllable{0.02, 0.12, 560, 600, v::o}, Syllable{0.16, 0.1, 620, 660, v::ah},
                Syllable{0.28, 0.14, 700, 760, v::oo}, Syllable{0.44, 0.12, 720, 680, v::er}})
            m.add(Voiced{.start = s.at,
                         .length = s.length,
                         .f0 = s.f0,
                         .f1 = s.f1,
                         .from = s.vowel,
                         .to = s.vowel,
                         .attack = 0.015,
                         .release = 0.03,
                         .breath = 0.15,
                         .growl = 0.3,
                         .growlRate = 60,
                         .jitter = 0.3});
          m.add(Voiced{.start = 0.58,
                       .length = 0.9,
                       .f0 = 780,
                       .fMid = 820,
                       .f1 = 560,
                       .from = v::oo,
                       .to = v::o,
                       .amp = 1,
                       .ampEnd = 0.6,
                       .attack = 0.03,
                       .release = 0.3,
                       .breath = 0.15,
                       .vibrato = 0.5,
                       .vibratoRate = 7,
                       .growl = 0.3,
                       .growlRate = 60,
                       .jitter = 0.3});
        }}},
      // Wild and far away.
      {"lion",
       {1.6,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 1.5,
                       .f0 = 120,
                       .fMid = 175,
                       .f1 = 85,
                       .from = v::ah,
                       .to = v::oo,
                       .amp = 0.7,
                       .ampEnd = 0.5,
                       .attack = 0.25,
                       .release = 0.5,
                       .breath = 0.35,
                       .growl = 0.6,
                       .growlRate = 32,
                       .jitter = 1.0});
          m.add(Noise{.start = 0.02,
                      .length = 1.3,
                      .f0 = 500,
                      .f1 = 300,
                      .q = 0.8,
                      .amp = 0.35,
                      .ampEnd = 0.1,
                      .attack = 0.2,
                      .release = 0.4});
        }}},
      {"tiger",
       {1.2,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 1.05,
                       .f0 = 190,
                       .fMid = 160,
                       .f1 = 100,
                       .from = v::o,
                       .to = v::er,
                       .amp = 1,
                       .ampEnd = 0.5,
                       .attack = 0.06,
                       .release = 0.35,
                       .breath = 0.4,
                       .growl = 0.7,
                       .growlRate = 42,
                       .jitter = 1.0});
        }}},
      {"leopard",
       {1.3,
        [](VoiceMix& m) {
          // Sawing: a rasp in and out, over and over.
          for (int k = 0; k < 5; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.25,
                         .length = 0.17,
                         .f0 = 115,
                         .f1 = 95,
                         .from = v::ah,
                         .to = v::er,
                         .attack = 0.02,
                         .release = 0.06,
                         .breath = 0.5,
                         .growl = 0.6,
                         .growlRate = 35,
                         .jitter = 0.8});
        }}},
      {"puma",
       {1.1,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 1.0,
                       .f0 = 620,
                       .fMid = 900,
                       .f1 = 480,
                       .from = v::ah,
                       .to = v::ee,
                       .amp = 1,
                       .ampEnd = 0.6,
                       .attack = 0.04,
                       .release = 0.3,
                       .breath = 0.35,
                       .growl = 0.35,
                       .growlRate = 55,
                       .jitter = 0.6});
        }}},
      {"bear",
       {1.4,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 1.3,
                       .f0 = 85,
                       .fMid = 105,
                       .f1 = 75,
                       .from = v::o,
                       .to = v::er,
                       .amp = 1,
                       .ampEnd = 0.6,
                       .attack = 0.12,
                       .release = 0.35,
                       .breath = 0.3,
                       .growl = 0.75,
                       .growlRate = 22,
                       .jitter = 1.0});
        }}},
      {"wolf",
       {2.0,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 1.9,
                       .f0 = 330,
                       .fMid = 540,
                       .f1 = 380,
                       .from = v::oo,
                       .to = v::o,
                       .amp = 0.8,
                       .ampEnd = 0.6,
                       .attack = 0.3,
                       .release = 0.6,
                       .breath = 0.12,
                       .vibrato = 0.35,
                       .vibratoRate = 5,
                       .jitter = 0.2});
        }}},
      {"coyote",
       {1.7,
        [](VoiceMix& m) {
          for (int k = 0; k < 3; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.16,
                         .length = 0.1,
                         .f0 = 700,
                         .fMid = 950,
                         .f1 = 650,
                         .from = v::ee,
                         .to = v::ah,
                         .attack = 0.01,
                         .release = 0.04,
                         .breath = 0.2});
          m.add(Voiced{.start = 0.55,
                       .length = 1.05,
                       .f0 = 600,
                       .fMid = 900,
                       .f1 = 620,
                       .from = v::oo,
                       .to = v::o,
                       .amp = 0.8,
                       .ampEnd = 0.5,
                       .attack = 0.1,
                       .release = 0.4,
                       .breath = 0.12,
                       .vibrato = 0.6,
                       .vibratoRate = 6,
                       .jitter = 0.3});
        }}},
      {"elephant",
       {1.3,
        [](VoiceMix& m) {
          // The trumpet: brassy, rising, held and falling away.
          const Formants brass{900, 1500, 2600, 200, 200, 260, 0.95, 0.8};
          m.add(Voiced{.start = 0.02,
                       .length = 1.2,
                       .f0 = 420,
                       .fMid = 720,
                       .f1 = 560,
                       .from = brass,
                       .to = brass,
                       .amp = 1,
                       .ampEnd = 0.5,
                       .attack = 0.08,
                       .release = 0.35,
                       .breath = 0.25,
                       .vibrato = 0.8,
                       .vibratoRate = 9,
                       .growl = 0.3,
                       .growlRate = 80,
                       .jitter = 0.5});
        }}},
      {"monkey",
       {1.3,
        [](VoiceMix& m) {
          const double pitch[] = {420, 470, 780, 840};
          for (int k = 0; k < 4; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.3,
                         .length = 0.22,
                         .f0 = pitch[k],
                         .fMid = pitch[k] * 1.3,
                         .f1 = pitch[k],
                         .from = k < 2 ? v::oo : v::ah,
                         .to = k < 2 ? v::oo : v::ah,
                         .attack = 0.02,
                         .release = 0.07,
                         .breath = 0.15,
                         .jitter = 0.3});
        }}},
      {"orangutan",
       {1.5,
        [](VoiceMix& m) {
          // Deep booming grumbles that rise, one after another.
          for (int k = 0; k < 3; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.48,
                         .length = 0.4,
                         .f0 = 120 + k * 25.0,
                         .f1 = 170 + k * 30.0,
                         .from = v::oo,
                         .to = v::o,
                         .attack = 0.05,
                         .release = 0.12,
                         .breath = 0.2,
                         .growl = 0.35,
                         .growlRate = 28,
                         .jitter = 0.6});
        }}},
      {"zebra",
       {1.3,
        [](VoiceMix& m) {
          // A barking bray: a breath in, then quick falling barks.
          m.add(Voiced{.start = 0.02,
                       .length = 0.3,
                       .f0 = 700,
                       .f1 = 820,
                       .from = v::ee,
                       .to = v::ee,
                       .amp = 0.6,
                       .attack = 0.04,
                       .release = 0.06,
                       .breath = 0.5,
                       .growl = 0.3});
          for (int k = 0; k < 4; ++k)
            m.add(Voiced{.start = 0.36 + k * 0.22,
                         .length = 0.16,
                         .f0 = 520 - k * 40.0,
                         .fMid = 560 - k * 40.0,
                         .f1 = 420 - k * 40.0,
                         .from = v::ah,
                         .to = v::ah,
                         .attack = 0.01,
                         .release = 0.05,
                         .breath = 0.3,
                         .growl = 0.3,
                         .growlRate = 60,
                         .jitter = 0.4});
        }}},
      {"rhinoceros",
       {1.0,
        [](VoiceMix& m) {
          for (int k = 0; k < 2; ++k) {
            const double at = 0.02 + k * 0.45;
            m.add(Noise{.start = at,
                        .length = 0.3,
                        .f0 = 500,
                        .f1 = 300,
                        .q = 1.0,
                        .amp = 1,
                        .ampEnd = 0.3,
                        .attack = 0.01,
                        .release = 0.15});
            m.add(Voiced{.start = at,
                         .length = 0.25,
                         .f0 = 95,
                         .f1 = 80,
                         .from = v::mm,
                         .to = v::o,
                         .amp = 0.6,
                         .attack = 0.01,
                         .release = 0.1,
                         .breath = 0.3,
                         .growl = 0.5,
                         .growlRate = 30});
          }
        }}},
      {"camel",
       {1.2,
        [](VoiceMix& m) {
          // A gurgling groan.
          m.add(Voiced{.start = 0.02,
                       .length = 1.1,
                       .f0 = 110,
                       .fMid = 150,
                       .f1 = 95,
                       .from = v::o,
                       .to = v::ah,
                       .amp = 1,
                       .ampEnd = 0.6,
                       .attack = 0.1,
                       .release = 0.3,
                       .breath = 0.25,
                       .growl = 0.8,
                       .growlRate = 14,
                       .jitter = 0.8});
        }}},
      {"crocodile",
       {1.2,
        [](VoiceMix& m) {
          m.add(Voiced{.start = 0.02,
                       .length = 0.8,
                       .f0 = 62,
                       .fMid = 70,
                       .f1 = 55,
                       .from = v::mm,
                       .to = v::o,
                       .amp = 1,
                       .ampEnd = 0.7,
                       .attack = 0.1,
                       .release = 0.2,
                       .breath = 0.3,
                       .growl = 0.8,
                       .growlRate = 18,
                       .jitter = 0.8});
          m.add(Noise{.start = 0.75,
                      .length = 0.4,
                      .f0 = 3500,
                      .f1 = 2500,
                      .q = 1,
                      .amp = 0.5,
                      .ampEnd = 0.2,
                      .attack = 0.05,
                      .release = 0.2});
        }}},
      // Birds.
      {"owl",
       {1.4,
        [](VoiceMix& m) {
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
      // Water.
      {"whale",
       {2.0,
        [](VoiceMix& m) {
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
      // Small creatures.
      {"bat",
       {0.7,
        [](VoiceMix& m) {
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
          m.add(Whistle{.start = 0.68, .length = 0.18, .f0 = 2800, .fMid = 3600, .f1 = 2500, .amp = 0.8});
        }}},
      {"bee",
       {1.2,
        [](VoiceMix& m) {
          // A buzzing wing: a rough, low saw that wavers and swells as it flies past.
          const Formants wing{400, 1200, 2400, 300, 400, 600, 0.8, 0.5};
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
  };
  return table;
}

}  // namespace

std::vector<float> animalCallSamples(const std::string& id) {
  const auto it = calls().find(id);
  if (it == calls().end()) return {};
  // Each call has a seed of its own, so no two share their noise.
  std::uint64_t seed = 0xCA11;
  for (char c : id) seed = seed * 131 + std::uint64_t(static_cast<unsigned char>(c));
  VoiceMix m(it->second.seconds, seed);
  it->second.make(m);
  return m.finish(kClipLoudness, 0.01, 0.05);
}

}  // namespace wumbly
