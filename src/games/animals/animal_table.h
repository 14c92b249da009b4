#pragma once
// The 51 animals of the animals game, by the game's animal index: the stable
// id used in picture and clip names, the emoji that shows it (or, where the
// emoji font has no picture of this very animal, a drawing of our own), and
// whether it has a call.
#include <string>
#include <vector>

namespace wumbly {

struct Picture;

struct AnimalEntry {
  const char* id;  // "zebra": picture "animals/zebra", clips "animals/<language>/zebra", "animals/call/zebra"
  const char* emoji;  // UTF-8; empty where `draw` draws the animal
  void (*draw)(Picture&) = nullptr;
  bool hasCall = true;  // the game's call flag
  // False for an animal the game gives a call but that makes no sound a
  // child would know (the turtle, the panda, the rabbit): its spoken name
  // is its call.
  bool makesSound = true;
};

constexpr int kAnimalCount = 51;

const std::vector<AnimalEntry>& animalTable();
// "animals/zebra" for index 0; empty for an index outside 0..50.
std::string animalPictureName(int index);
// "animals/2/zebra": the spoken name in language 1 English, 2 Spanish, 3 Portuguese.
std::string animalClipName(int language, int index);
// "animals/call/zebra", a call synthesized at build time (calls.tsv); empty
// for an animal without a call or one whose call is its name.
std::string animalCallName(int index);

}  // namespace wumbly
