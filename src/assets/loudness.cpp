#include "assets/loudness.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace wumbly {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kBlockSeconds = 0.4, kStepSeconds = 0.1;
constexpr double kAbsoluteGate = -70, kRelativeGate = -10;

// A biquad in direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// BS.1770's K-weighting at any sample rate: its two stages (a high shelf of
// about +4 dB above 1.5 kHz, for the head, and a high-pass near 38 Hz)
// designed from their analogue prototypes, which give the standard's 48 kHz
// coefficients exactly.
Biquad headShelf(int rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(kPi * f0 / rate), vh = std::pow(10.0, gainDb / 20),
               vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad lowCut(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(kPi * f0 / rate), a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double lufs(double meanSquare) {
  return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -HUGE_VAL;
}

}  // namespace

double clipLoudness(const std::vector<float>& samples, int sampleRate) {
  if (sampleRate <= 0) return -HUGE_VAL;
  const std::size_t block = std::size_t(kBlockSeconds * sampleRate),
                    step = std::size_t(kStepSeconds * sampleRate);
  // Squares of the weighted signal, padded with silence to one block.
  std::vector<double> squared(std::max(samples.size(), block), 0.0);
  Biquad shelf = headShelf(sampleRate), cut = lowCut(sampleRate);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double w = cut.run(shelf.run(samples[i]));
    squared[i] = w * w;
  }
  // Running sums make each block's power a subtraction.
  std::vector<double> sum(squared.size() + 1, 0.0);
  for (std::size_t i = 0; i < squared.size(); ++i) sum[i + 1] = sum[i] + squared[i];
  std::vector<double> power;
  for (std::size_t at = 0; at + block <= squared.size(); at += step)
    power.push_back((sum[at + block] - sum[at]) / double(block));
  const auto gatedMean = [&](double gate) {
    double total = 0;
    int n = 0;
    for (double p : power)
      if (lufs(p) > gate) {
        total += p;
        ++n;
      }
    return n ? total / n : 0.0;
  };
  const double ungated = gatedMean(kAbsoluteGate);
  if (ungated <= 0) return -HUGE_VAL;
  return lufs(gatedMean(std::max(kAbsoluteGate, lufs(ungated) + kRelativeGate)));
}

double setLoudness(std::vector<float>& samples, int sampleRate, double target, double ceilingDbfs) {
  const double now = clipLoudness(samples, sampleRate);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  if (!std::isfinite(now) || peak <= 0) return now;
  const double byLoudness = target - now, byPeak = ceilingDbfs - 20 * std::log10(double(peak));
  const double gainDb = std::min(byLoudness, byPeak);
  const float gain = float(std::pow(10.0, gainDb / 20));
  for (float& s : samples) s *= gain;
  return now + gainDb;
}

std::string clipLevelFault(const std::vector<float>& samples, int sampleRate, double lufs) {
  if (samples.empty()) return "no samples";
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  const double peakDb = peak > 0 ? 20 * std::log10(double(peak)) : -HUGE_VAL;
  const double loudness = clipLoudness(samples, sampleRate);
  std::ostringstream why;
  // A hundredth of a decibel over, for the rounding of a 16-bit file.
  if (peakDb < -20 || peakDb > kClipPeakCeiling + 0.01) why << "peaks at " << peakDb << " dBFS; ";
  if (!(std::abs(loudness - lufs) <= kLoudnessTolerance))
    why << "is at " << loudness << " LUFS, not " << lufs << "; ";
  if (std::abs(samples.front()) > 0.01f || std::abs(samples.back()) > 0.01f) why << "clicks at an end; ";
  std::string text = why.str();
  if (!text.empty()) text.resize(text.size() - 2);
  return text;
}

}  // namespace wumbly
