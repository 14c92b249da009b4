/*
 * Keeps the list of animals and derives asset names from it. A position in the table is the
 * animal's index, so inserting or reordering entries shifts the pictures and spoken names of those
 * that follow. The two name functions look up the id by that index and answer an empty string for
 * input out of range.
 */
#include "assets/animal_table.h"

namespace wumbly {

// Built once, on the first call, and then shared, so the reference stays valid until the program
// ends. Entries without a third value get tint 0. Frog (index 39) and toad (40) use the same
// emoji, and only the tint tells them apart.
const std::vector<AnimalEntry>& animalTable() {
  // Index order is the game's; ids match tools/speech/words.tsv.
  static const std::vector<AnimalEntry> table = {
      {"zebra", "\U0001F993"},       {"turtle", "\U0001F422"},    {"orangutan", "\U0001F9A7"},
      {"hedgehog", "\U0001F994"},    {"monkey", "\U0001F412"},
      // No lemur in the font; the ring-tailed raccoon is the closest face.
      {"lemur", "\U0001F99D", 0xB8B0A8},
      {"elephant", "\U0001F418"},    {"duck", "\U0001F986"},      {"panda", "\U0001F43C"},
      {"horse", "\U0001F40E"},       {"cat", "\U0001F431"},       {"lion", "\U0001F981"},
      {"fish", "\U0001F41F"},        {"seagull", "\U0001F54A"},   {"tiger", "\U0001F405"},
      {"rabbit", "\U0001F407"},      {"butterfly", "\U0001F98B"}, {"pig", "\U0001F416"},
      {"peacock", "\U0001F99A"},     {"bee", "\U0001F41D"},       {"owl", "\U0001F989"},
      {"vulture", "\U0001F985", 0x8A6A55},
      {"canary", "\U0001F424"},      {"mosquito", "\U0001F99F"},  {"rhinoceros", "\U0001F98F"},
      {"snake", "\U0001F40D"},       {"whale", "\U0001F40B"},     {"donkey", "\U0001FACF"},
      {"goat", "\U0001F410"},
      {"coyote", "\U0001F98A", 0xC09060},
      {"seal", "\U0001F9AD"},        {"rooster", "\U0001F413"},   {"leopard", "\U0001F406"},
      {"wolf", "\U0001F43A"},        {"bat", "\U0001F987"},       {"bear", "\U0001F43B"},
      {"sheep", "\U0001F411"},       {"dog", "\U0001F415"},
      {"puma", "\U0001F408", 0xC8904A},
      {"frog", "\U0001F438"},
      {"toad", "\U0001F438", 0x9A7A3A},
      {"cow", "\U0001F404"},         {"bull", "\U0001F402"},      {"squirrel", "\U0001F43F"},
      {"giraffe", "\U0001F992"},     {"dolphin", "\U0001F42C"},   {"camel", "\U0001F42B"},
      {"crocodile", "\U0001F40A"},   {"penguin", "\U0001F427"},   {"crab", "\U0001F980"},
      {"octopus", "\U0001F419"},
  };
  return table;
}

// The last valid index is 50, "animals/octopus"; -1 and 51 both give an empty name.
std::string animalPictureName(int index) {
  if (index < 0 || index >= int(animalTable().size())) return {};
  return std::string("animals/") + animalTable()[size_t(index)].id;
}

// Languages count from 1, so 0 gives an empty name just as 4 does; language 3 with index 40 gives
// "animals/3/toad".
std::string animalClipName(int language, int index) {
  if (index < 0 || index >= int(animalTable().size()) || language < 1 || language > 3) return {};
  return "animals/" + std::to_string(language) + "/" + animalTable()[size_t(index)].id;
}

}  // namespace wumbly
