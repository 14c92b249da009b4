#pragma once
// Cloud flight's difficulties, one row each: which six pictures the clouds
// carry (each twice) and how fast the sky drifts. The picture sets are
// shuffled as the game starts; a pick names one of the first three (A, B, C)
// and a picture of it. Harder draws more pictures from one set, so they look
// more alike: easy takes two from each of three sets, medium three from each
// of two, hard all six from one.
#include <array>
#include <span>
#include <string>
#include <vector>

namespace wumbly {

struct CloudPick {
  int set;      // 0, 1, 2: the first, second or third set after the shuffle
  int picture;  // within that set, after its own shuffle
};

struct CloudLevel {
  int dificultad;                 // the menu's difficulty this deal is played at
  std::array<CloudPick, 6> deal;  // the pictures of clouds 0..5; cloud i + 6 repeats cloud i
  float velocity;                 // the drift per physics step; kKeepDrift leaves the scene's
};

inline constexpr float kKeepDrift = 0;

inline constexpr CloudLevel kCloudLevels[] = {
    {1, {{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}}, 1},           // easy, and a slower sky
    {2, {{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}}, kKeepDrift},  // medium
    {3, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}}, kKeepDrift},  // hard
};
// A difficulty no row names plays hard.
inline constexpr CloudLevel kCloudOtherLevel = kCloudLevels[2];

// The deal for a difficulty.
const CloudLevel& cloudLevelFor(int dificultad);

// Whether every deal picks six different pictures that each of the scene's
// sets (`setSizes`, any of which may come first) holds; says why not.
bool checkCloudLevels(std::span<const CloudLevel> levels, const std::vector<int>& setSizes,
                      std::string* why = nullptr);

}  // namespace wumbly
