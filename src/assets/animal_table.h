#pragma once
// The 51 animals of the animals game, by the game's animal index: the stable
// id used in picture and clip names, and the emoji that shows it.
#include <cstdint>
#include <string>
#include <vector>

namespace wumbly {

struct AnimalEntry {
  const char* id;     // "zebra": pictures "animals/zebra", clips "animals/<language>/zebra"
  const char* emoji;  // UTF-8
  // Where the emoji font has no picture of this very animal, a near one is
  // recoloured (a frog turned brown is our toad). 0 keeps the emoji's colours.
  std::uint32_t tint = 0;  // 0xRRGGBB
};

constexpr int kAnimalCount = 51;

const std::vector<AnimalEntry>& animalTable();
// "animals/zebra" for index 0; empty for an index outside 0..50.
std::string animalPictureName(int index);
// "animals/2/zebra": the spoken name in language 1 English, 2 Spanish, 3 Portuguese.
std::string animalClipName(int language, int index);

}  // namespace wumbly
