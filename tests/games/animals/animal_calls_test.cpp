// What makes a call sound like an animal rather than a machine: no hiss
// above what the animal makes, a duck's quack high in its bill and in short
// bursts, a pig's grunt a rattle of deep pulses rather than a steady buzz.
// Measured on the calls as the recipes make them.
#include "games/animals/animal_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>

#include "assets/synth.h"
#include "games/animals/animal_table.h"

namespace wumbly {
namespace {

// The power spectrum of `s` zero-padded to a power of two (an iterative
// radix-2 FFT), bin k at k * rate / size Hz.
std::vector<double> spectrum(const std::vector<float>& s, double& binHz) {
  std::size_t n = 1;
  while (n < s.size()) n *= 2;
  std::vector<std::complex<double>> x(n);
  for (std::size_t i = 0; i < s.size(); ++i) x[i] = s[i];
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (std::size_t len = 2; len <= n; len *= 2) {
    const std::complex<double> w = std::polar(1.0, -2 * 3.141592653589793 / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * wk;
        x[i + k] = u + v;
        x[i + k + len / 2] = u - v;
      }
    }
  }
  std::vector<double> power(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k) power[k] = std::norm(x[k]);
  binHz = double(kSynthSampleRate) / double(n);
  return power;
}

// How far below the whole call (in dB) its energy between `low` and `high` Hz lies.
double bandBelow(const std::vector<float>& s, double low, double high) {
  double binHz = 0, band = 0, all = 0;
  const std::vector<double> power = spectrum(s, binHz);
  for (std::size_t k = 0; k < power.size(); ++k) {
    all += power[k];
    if (double(k) * binHz >= low && double(k) * binHz < high) band += power[k];
  }
  return 10 * std::log10(band / all);
}

double energy(const std::vector<float>& s) {
  double e = 0;
  for (float v : s) e += double(v) * v;
  return e;
}

TEST(AnimalCallsTest, NoCallHissesAboveWhatItsAnimalMakes) {
  // A snake, a crocodile and a vulture hiss, and a dolphin whistles and clicks up there.
  const std::set<std::string> high = {"snake", "crocodile", "vulture", "dolphin"};
  int heard = 0;
  for (const AnimalEntry& a : animalTable()) {
    const std::vector<float> call = animalCallSamples(a.id);
    if (call.empty() || high.count(a.id)) continue;
    EXPECT_LT(bandBelow(call, 8000, 1e9), -40)
        << a.id << " hisses above 8 kHz: " << bandBelow(call, 8000, 1e9);
    ++heard;
  }
  EXPECT_GE(heard, 35);
}

// Loudness in 5 ms steps, in dB below the loudest step.
std::vector<double> envelope(const std::vector<float>& s) {
  const std::size_t n = kSynthSampleRate / 200;
  std::vector<double> db;
  for (std::size_t at = 0; at + n <= s.size(); at += n)
    db.push_back(10 *
                 std::log10(energy({s.begin() + long(at), s.begin() + long(at + n)}) / double(n) + 1e-12));
  const double top = *std::max_element(db.begin(), db.end());
  for (double& d : db) d -= top;
  return db;
}

// Stretches louder than `floor` dB, and the dips within them: falls of at
// least `depth` dB from the stretch's last high that rise `depth` dB again.
struct Shape {
  int bursts = 0, dips = 0;
};
Shape shapeOf(const std::vector<float>& s, double floor, double depth) {
  Shape shape;
  bool in = false, falling = false;
  double high = 0, low = 0;
  for (double d : envelope(s)) {
    if (d <= floor) {
      in = false;
      continue;
    }
    if (!in) {
      ++shape.bursts;
      in = true;
      falling = false;
      high = d;
    }
    if (!falling) {
      high = std::max(high, d);
      if (d < high - depth) {
        falling = true;
        low = d;
      }
    } else if ((low = std::min(low, d)) < d - depth) {
      ++shape.dips;
      falling = false;
      high = d;
    }
  }
  return shape;
}

TEST(AnimalCallsTest, TheDuckQuacksHighInItsBillInShortBursts) {
  const std::vector<float> duck = animalCallSamples("duck");
  EXPECT_GT(bandBelow(duck, 1000, 2500), -5) << "a third of its energy in 1-2.5 kHz";
  EXPECT_LT(bandBelow(duck, 0, 700), -8) << "not a low buzz";
  const Shape s = shapeOf(duck, -30, 100);
  EXPECT_GE(s.bursts, 3);
  EXPECT_LE(duck.size(), std::size_t(kSynthSampleRate));
}

TEST(AnimalCallsTest, ThePigGruntsInDeepQuickPulses) {
  const std::vector<float> pig = animalCallSamples("pig");
  const Shape s = shapeOf(pig, -35, 15);
  EXPECT_EQ(s.bursts, 2) << "oink, oink";
  // Each grunt a rattle of pulses 15 dB deep (the steady buzz it was had none).
  EXPECT_GE(s.dips, 6);
  EXPECT_LT(bandBelow(pig, 0, 1200), -0.1);
  EXPECT_GT(bandBelow(pig, 0, 1200), -3) << "low, as a grunt is";
}

}  // namespace
}  // namespace wumbly
