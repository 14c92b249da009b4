#include "assets/synth_voice.h"

#include <algorithm>
#include <cmath>

#include "assets/synth.h"

namespace wumbly {

namespace vowel {
// Fields in order: three centres, their three widths, then the gains of the second and third.
const Formants oo{300, 870, 2240, 70, 90, 140, 0.35, 0.12};
const Formants o{570, 840, 2410, 80, 90, 140, 0.6, 0.2};
const Formants ah{730, 1090, 2440, 90, 110, 160, 0.7, 0.3};
const Formants a{660, 1720, 2410, 90, 120, 160, 0.75, 0.35};
const Formants eh{530, 1840, 2480, 80, 110, 160, 0.7, 0.35};
const Formants ee{270, 2290, 3010, 70, 120, 180, 0.55, 0.4};
const Formants ng{480, 1350, 2500, 60, 80, 120, 0.9, 0.6};
const Formants mm{260, 1200, 2400, 60, 200, 300, 0.08, 0.03};
const Formants er{490, 1350, 1690, 80, 110, 140, 0.7, 0.5};
}  // namespace vowel

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kRate = kSynthSampleRate;
// Harmonics are weighed again every this many samples: formants glide
// slowly next to the sample rate.
constexpr int kBlock = 32;
// No voiced stretch or noise opens or closes faster than this (a stretch
// too short for it, within a third of its length): a throat opens over a
// few hundredths of a second, and a faster edge is heard as a switch.
constexpr double kSoftestAttack = 0.025, kSoftestRelease = 0.05;
constexpr double kHighestHarmonic = 6000;  // Hz

double softEdge(double asked, double softest, double length) {
  return std::max(asked, std::min(softest, length / 3));
}

// Interpolates by ratio, so equal times give equal musical intervals: 200 to 400 passes 283
// halfway. Frequencies must be above 0; a `mid` of 0 skips the middle point.
double glide(double a, double mid, double b, double u) {
  if (mid > 0) return u < 0.5 ? a * std::pow(mid / a, u * 2) : mid * std::pow(b / mid, (u - 0.5) * 2);
  return a * std::pow(b / a, u);
}

// Zero slope at both ends, so a vowel leaves and arrives gently.
double smooth(double u) {
  return u * u * (3 - 2 * u);
}

// Raised-cosine ramps at both ends of a stretch `length` long.
double ramps(double t, double length, double attack, double release) {
  double g = 1;
  if (attack > 0 && t < attack) g *= 0.5 - 0.5 * std::cos(kTau / 2 * t / attack);
  // Where attack and release overlap, their gains multiply.
  if (release > 0 && t > length - release) g *= 0.5 - 0.5 * std::cos(kTau / 2 * (length - t) / release);
  return std::max(0.0, g);
}

Formants mixed(const Formants& a, const Formants& b, double u) {
  auto l = [u](double x, double y) { return x + (y - x) * u; };
  return {l(a.f1, b.f1), l(a.f2, b.f2), l(a.f3, b.f3), l(a.b1, b.b1),
          l(a.b2, b.b2), l(a.b3, b.b3), l(a.g2, b.g2), l(a.g3, b.g3)};
}

// Is 1 at the centre and 0.5 half a width away: for a centre of 730 and a width of 90, at 685 and
// 775.
double resonance(double f, double centre, double width) {
  const double d = (f - centre) / (width / 2);
  return 1 / (1 + d * d);
}

// A two-pole band-pass (constant peak gain), retuned as its centre glides.
// Its skirts fall only 6 dB an octave, so noise is sent through two of them
// (BandPass4): through one, white noise leaves a hiss up to the top of the
// spectrum that no animal makes.
struct BandPass {
  double b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void tune(double centre, double q) {
    // The clamp keeps w between 0 and pi, so alpha stays positive and the filter stable.
    centre = std::clamp(centre, 20.0, kRate * 0.45);
    const double w = kTau * centre / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
  }
  double run(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

struct BandPass4 {
  BandPass a, b;
  void tune(double centre, double q) {
    a.tune(centre, q);
    b.tune(centre, q);
  }
  // Half the noise power of one stage passes two: made up here, so a
  // recipe's share of noise keeps its meaning.
  double run(double x) { return 1.41 * b.run(a.run(x)); }
};

}  // namespace

VoiceMix::VoiceMix(double seconds, std::uint64_t seed)
    : s_(std::size_t(std::max(0.0, seconds) * kRate), 0.f), noise_(seed) {}

void VoiceMix::add(const Voiced& v) {
  const int begin = int(v.start * kRate), n = int(v.length * kRate);
  // Each harmonic's weight glides to the block's new one over the block: a
  // weight that jumped would be a tiny click every block.
  std::vector<double> weights, target, step;
  double phase = 0, wander = 0, growlPhase = 0;
  BandPass4 breath;
  // The breath is dulled above the same top as the harmonics, by two one-pole low-passes.
  double airCut = 1, airLow = 0, air = 0;
  const double attack = softEdge(v.attack, kSoftestAttack, v.length),
               release = softEdge(v.release, kSoftestRelease, v.length);
  for (int i = 0; i < n && begin + i < int(s_.size()); ++i) {
    const double t = double(i) / kRate, u = v.length > 0 ? t / v.length : 0;
    // A slow random walk makes the pitch and the growl unsteady, as a throat is.
    wander = 0.998 * wander + 0.06 * noise_.next();
    double f = glide(v.f0, v.fMid, v.f1, u);
    f *= std::pow(2.0, (v.vibrato * std::sin(kTau * v.vibratoRate * t) + v.jitter * 2 * wander) / 12);
    phase += kTau * f / kRate;
    if (phase > kTau * 1e6) phase = std::fmod(phase, kTau);
    if (i % kBlock == 0) {
      const Formants fm = mixed(v.from, v.to, smooth(u));
      // Harmonics fade out above the third formant rather than stop at a
      // fixed count: one switched on or off as the pitch glides is a click,
      // and a throat makes little above its formants.
      const double top = std::min(kHighestHarmonic, 1.5 * fm.f3 + 1500);
      const int harmonics = std::clamp(int(top / f), 1, 60);
      target.assign(std::size_t(harmonics), 0);
      double energy = 0;
      for (int k = 1; k <= harmonics; ++k) {
        const double fk = k * f;
        const double env = 0.015 + resonance(fk, fm.f1, fm.b1) + fm.g2 * resonance(fk, fm.f2, fm.b2) +
                           fm.g3 * resonance(fk, fm.f3, fm.b3);
        const double fade = fk < top * 0.6 ? 1 : smooth(std::clamp((top - fk) / (top * 0.4), 0.0, 1.0));
        const double w = fade * env / k;
        target[std::size_t(k - 1)] = w;
        energy += w * w;
      }
      const double norm = 0.5 / std::sqrt(std::max(energy, 1e-12));
      for (double& w : target) w *= norm;
      if (i == 0) weights = target;
      // A harmonic that leaves fades to nothing; one that comes fades in from it.
      const std::size_t both = std::max(weights.size(), target.size());
      weights.resize(both, 0);
      target.resize(both, 0);
      step.resize(both);
      for (std::size_t k = 0; k < both; ++k) step[k] = (target[k] - weights[k]) / kBlock;
      breath.tune(fm.f2, 1.2);
      airCut = 1 - std::exp(-kTau * top / kRate);
    }
    double voiced = 0;
    for (std::size_t k = 0; k < weights.size(); ++k) {
      weights[k] += step[k];
      voiced += weights[k] * std::sin(double(k + 1) * phase);
    }
    airLow += airCut * (breath.run(noise_.next()) * 2.5 - airLow);
    air += airCut * (airLow - air);
    double level = (v.amp + (v.ampEnd - v.amp) * u) * ramps(t, v.length, attack, release);
    level *= 1 - v.tremolo * (0.5 + 0.5 * std::sin(kTau * v.tremoloRate * t));
    growlPhase += kTau * v.growlRate * (1 + 0.3 * wander) / kRate;
    level *= 1 - v.growl * (0.5 + 0.5 * std::sin(growlPhase));
    s_[std::size_t(begin + i)] += float(level * ((1 - v.breath) * voiced + v.breath * air));
  }
}

void VoiceMix::add(const Noise& z) {
  const int begin = int(z.start * kRate), n = int(z.length * kRate);
  BandPass4 band;
  const double attack = softEdge(z.attack, kSoftestAttack, z.length),
               release = softEdge(z.release, kSoftestRelease, z.length);
  for (int i = 0; i < n && begin + i < int(s_.size()); ++i) {
    const double t = double(i) / kRate, u = z.length > 0 ? t / z.length : 0;
    if (i % kBlock == 0) band.tune(z.f0 * std::pow(z.f1 / z.f0, u), z.q);
    const double level = (z.amp + (z.ampEnd - z.amp) * u) * ramps(t, z.length, attack, release);
    s_[std::size_t(begin + i)] += float(level * band.run(noise_.next()) * 0.8);
  }
}

void VoiceMix::add(const Whistle& w) {
  const int begin = int(w.start * kRate), n = int(w.length * kRate);
  double phase = 0;
  for (int i = 0; i < n && begin + i < int(s_.size()); ++i) {
    const double t = double(i) / kRate, u = w.length > 0 ? t / w.length : 0;
    double f = glide(w.f0, w.fMid, w.f1, u);
    f *= std::pow(2.0, w.vibrato * std::sin(kTau * w.vibratoRate * t) / 12);
    phase += kTau * f / kRate;
    s_[std::size_t(begin + i)] +=
        float(w.amp * ramps(t, w.length, w.attack, w.release) * std::sin(phase) * 0.5);
  }
}

std::vector<float> VoiceMix::finish(double lufs, double fadeIn, double fadeOut) {
  finishSamples(s_, kSynthSampleRate, fadeIn, fadeOut, lufs);
  return std::move(s_);
}

}  // namespace wumbly
