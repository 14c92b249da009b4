#pragma once
// The template game's difficulties, one row each: how many taps fill the bar.
#include <span>
#include <string>

namespace wumbly {

struct TemplateLevel {
  int dificultad;  // the menu's difficulty this row is played at
  int taps;        // taps of the star that fill the bar
};

inline constexpr TemplateLevel kTemplateLevels[] = {
    {1, 3},  // easy
    {2, 5},  // medium
    {3, 8},  // hard
};
// A difficulty no row names (a damaged or older settings file) plays easy.
inline constexpr TemplateLevel kTemplateOtherLevel = kTemplateLevels[0];

inline constexpr int kTemplateMaxTaps = 20;

// The row for a difficulty.
const TemplateLevel& templateLevelFor(int dificultad);

// Whether every row's taps are within 1..kTemplateMaxTaps; says why not.
bool checkTemplateLevels(std::span<const TemplateLevel> levels, std::string* why = nullptr);

}  // namespace wumbly
