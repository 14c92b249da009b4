// The farm's and the house's calls: the cow, the bull, the sheep, the goat, the pig,
// the horse, the donkey, the cat, the dog, the duck and the rooster.
#include "games/animals/animal_call_recipes.h"

namespace wumbly {

namespace {

namespace v = vowel;

// A bark: a short, breathy burst that opens and closes.
void bark(VoiceMix& m, double at, double pitch, double length = 0.16) {
  // The pitch jumps up and falls away within the burst: a bark at 300 goes 270, 375, 210 Hz. The
  // 0.008 s attack is below VoiceMix's softest edge, so it becomes 0.025 s; the 0.06 s release is
  // long enough to stand as given.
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

}  // namespace

// Times inside a recipe are seconds from the start of its call. A field left out keeps its
// default, which matters for amp: set alone, it makes the level move from amp to the default
// ampEnd of 1. Levels weigh the sounds of one call against each other, since finish() sets the
// loudness of the whole.
void addFarmCalls(CallBook& book) {
  book.insert({
      {"cow",
       {1.5,
        [](VoiceMix& m) {
          // The mouth opens over one long stretch: mm has hardly any second and third formant, o
          // has more of both, and the blend is half way at 0.72 s. The pitch peaks at that same
          // moment, since fMid is reached at the middle.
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
          // Ends at 1.02 s, 0.03 s before the snort. A growl of 0.45 lets the level sink to 0.55
          // of itself about 24 times a second, a far rougher voice than the cow's 0.12.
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
          // Vibrato and tremolo share one rate and both start from zero phase, so they stay
          // locked: where the pitch is 0.6 semitones up the level is at its lowest, 0.45, and
          // where it is 0.6 down the level is full. Changing one rate alone would let them drift
          // apart.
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
          // Two bleats, 0.02 to 0.47 s and 0.52 to 0.97 s. They shake faster and deeper than the
          // sheep's: 11 times a second, down to 0.3 of the level.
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
          // Oink, oink: low nasal grunts, each a rattle of quick pulses
          // through the snout with snorting breath in them, not a tone.
          // Wide, low formants: no one harmonic rings out as a steady buzz.
          const Formants snout{300, 1000, 2200, 220, 220, 280, 0.6, 0.3};
          // The widths match the snout's; only the centres move and the upper two formants weaken,
          // so each grunt gets duller as it goes.
          const Formants shut{340, 850, 2100, 220, 220, 280, 0.45, 0.2};
          for (int k = 0; k < 2; ++k) {
            const double at = 0.02 + k * 0.42;
            // Growl 0.9 leaves a tenth of the level between pulses, and 0.3 s holds about eight of
            // them.
            m.add(Voiced{.start = at,
                         .length = 0.3,
                         .f0 = 105,
                         .fMid = 130,
                         .f1 = 90,
                         .from = snout,
                         .to = shut,
                         .ampEnd = 0.6,
                         .attack = 0.03,
                         .release = 0.1,
                         .breath = 0.45,
                         .growl = 0.9,
                         .growlRate = 28,
                         .jitter = 1.0});
            // Puffs start every 0.034 s, about 29 a second and so close to the grunt's pulse rate
            // of 28. The last ends 0.264 s after the grunt begins, inside its 0.3 s. A puff is so
            // short that its attack becomes a third of its length, about 0.009 s.
            for (int p = 0; p < 8; ++p)
              m.add(Noise{.start = at + p * 0.034,
                          .length = 0.026,
                          .f0 = 750,
                          .f1 = 450,
                          .q = 1.4,
                          .amp = 0.5 * (1 - p / 10.0),
                          .attack = 0.006,
                          .release = 0.014});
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
          // Starts 0.03 s after the whinny ends at 1.17 s. The default attack of 0.01 s is
          // lengthened to 0.025 s.
          m.add(Noise{.start = 1.2, .length = 0.35, .f0 = 700, .f1 = 400, .q = 1, .amp = 0.5, .ampEnd = 0.1});
        }}},
      {"donkey",
       {1.8,
        [](VoiceMix& m) {
          for (int k = 0; k < 2; ++k) {
            // One hee and haw span 0.82 s of each 0.88 s step, which leaves a 0.06 s pause before
            // the second pair.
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
            // Begins 0.02 s after the hee ends and about two octaves below it, 950 to 230 Hz.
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
          // A closed-mouth lead-in. Even with a release of 0.0 it fades out over a third of its
          // length, about 0.027 s. The meow below opens at 0.09 s, 0.01 s before this ends, so
          // there is no gap.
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
          // Slightly lower than the first bark, peaking at 350 Hz instead of 375. Its breath and
          // jitter differ too, as both draw on one running noise generator.
          bark(m, 0.38, 280);
        }}},
      {"duck",
       {0.85,
        [](VoiceMix& m) {
          // Quack, quack, quack: short nasal bursts, each falling in pitch,
          // their energy high in the bill (1 to 2.5 kHz) over a low, rasping
          // voice, the last ones a little weaker.
          const Formants bill{1050, 1750, 2500, 240, 280, 340, 1.0, 0.8};
          const Formants closing{850, 1500, 2350, 220, 260, 320, 0.9, 0.6};
          // Each quack is 0.01 s shorter and starts 0.15 quieter: amp runs 1, 0.85, 0.7, and all
          // three sink to 0.45. Most of the pitch fall is in the second half, 290 to 215 Hz.
          for (int k = 0; k < 3; ++k)
            m.add(Voiced{.start = 0.02 + k * 0.27,
                         .length = 0.17 - k * 0.01,
                         .f0 = 310,
                         .fMid = 290,
                         .f1 = 215,
                         .from = bill,
                         .to = closing,
                         .amp = 1 - 0.15 * k,
                         .ampEnd = 0.45,
                         .attack = 0.02,
                         .release = 0.07,
                         .breath = 0.2,
                         .growl = 0.45,
                         .growlRate = 48,
                         .jitter = 0.7});
        }}},
      {"rooster",
       {1.6,
        [](VoiceMix& m) {
          // Cock-a-doodle-doo: four quick syllables and a long last one.
          struct Syllable {
            double at, length, f0, f1;
            const Formants& vowel;
          };
          // Each syllable ends 0.02 s before the next begins, and the last, ending at 0.56 s,
          // leaves the same gap before the long note. Their 0.03 s release is stretched to a third
          // of the length, 0.04 s for one of 0.12 s.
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
          // Sustained for 0.9 s, with the last 0.3 s fading and the pitch falling from 820 to 560
          // Hz over the second half.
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
  });
}

}  // namespace wumbly
