#pragma once
// How loud a clip sounds, and setting it: every clip the app plays, baked or
// synthesized, is brought to one loudness so that a canary is not three
// times as loud as a leopard and a violin not four times a piano key.
//
// Loudness is EBU R128's integrated loudness (ITU-R BS.1770: K-weighted
// power in 400 ms blocks, gated at -70 LUFS and 10 LU below the ungated
// mean), of the mono clip as one channel. A clip shorter than one block is
// measured as if silence followed it up to 0.4 s: the ear sums a short
// sound's energy over about that long, so a short blip gets the same energy
// as a long sound's 0.4 s, not the same level.
#include <string>
#include <vector>

namespace wumbly {

// The loudness every clip is set to, in LUFS.
constexpr double kClipLoudness = -20.0;
// The piano's keys sit a little lower: three keys struck in one frame add
// up in the mixer, and at this level such a chord still stays below full
// scale. The sound buttons above them are at kClipLoudness.
constexpr double kPianoKeyLoudness = -22.0;
// No clip's peak goes above this, whatever its loudness asks for.
constexpr double kClipPeakCeiling = -1.0;
// How far a clip may land from its loudness: one whose peak reaches the
// ceiling first lands below it.
constexpr double kLoudnessTolerance = 2.0;

// EBU R128 integrated loudness in LUFS; -infinity for silence.
double clipLoudness(const std::vector<float>& samples, int sampleRate);

// Scales `samples` to `lufs`, but never so far that their peak passes
// `ceilingDbfs`. Returns the loudness they have then.
double setLoudness(std::vector<float>& samples, int sampleRate, double lufs,
                   double ceilingDbfs = kClipPeakCeiling);

// What a finished clip breaks of the rules every clip keeps: loudness within
// kLoudnessTolerance of `lufs`, a peak between -20 dBFS and the ceiling, and
// silence at both ends so it does not click. Empty when it keeps them all.
std::string clipLevelFault(const std::vector<float>& samples, int sampleRate, double lufs);

}  // namespace wumbly
