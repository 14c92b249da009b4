/*
 * Holds the fixed list of animals and builds asset names from it. An animal's position in the list
 * is its index, and the three name functions look up the id there and put a folder in front of it.
 * They answer an index or language out of range with an empty string, so a caller may pass any
 * int.
 */
#include "games/animals/animal_table.h"

#include "assets/squirrel_picture.h"
#include "games/animals/animal_drawings.h"

namespace wumbly {

// Built on the first call and then shared by later ones. The flags hasCall and makesSound come
// after draw, so an emoji entry that sets either must fill draw with nullptr first.
const std::vector<AnimalEntry>& animalTable() {
  // Index order is the game's; ids match words.tsv beside this file.
  static const std::vector<AnimalEntry> table = {
      {"zebra", "\U0001F993"},
      {"turtle", "\U0001F422", nullptr, true, false},
      {"orangutan", "\U0001F9A7"},
      {"hedgehog", "\U0001F994", nullptr, false},
      {"monkey", "\U0001F412"},
      {"lemur", "", drawLemur, false},
      {"elephant", "\U0001F418"},
      {"duck", "\U0001F986"},
      {"panda", "\U0001F43C", nullptr, true, false},
      {"horse", "\U0001F40E"},
      {"cat", "\U0001F431"},
      {"lion", "\U0001F981"},
      {"fish", "\U0001F41F", nullptr, false},
      {"seagull", "", drawSeagull},
      {"tiger", "\U0001F405"},
      {"rabbit", "\U0001F407", nullptr, true, false},
      {"butterfly", "\U0001F98B", nullptr, false},
      {"pig", "\U0001F416"},
      {"peacock", "\U0001F99A"},
      {"bee", "\U0001F41D"},
      {"owl", "\U0001F989"},
      {"vulture", "", drawVulture},
      {"canary", "", drawCanary},
      {"mosquito", "\U0001F99F"},
      {"rhinoceros", "\U0001F98F"},
      {"snake", "\U0001F40D"},
      {"whale", "\U0001F40B"},
      {"donkey", "", drawDonkey},
      {"goat", "\U0001F410"},
      {"coyote", "", drawCoyote},
      {"seal", "\U0001F9AD"},
      {"rooster", "\U0001F413"},
      {"leopard", "\U0001F406"},
      {"wolf", "\U0001F43A"},
      {"bat", "\U0001F987"},
      {"bear", "\U0001F43B"},
      {"sheep", "\U0001F411"},
      {"dog", "\U0001F415"},
      {"puma", "", drawPuma},
      {"frog", "\U0001F438"},
      {"toad", "", drawToad},
      {"cow", "\U0001F404"},
      {"bull", "\U0001F402"},
      {"squirrel", "", drawSquirrel},  // the font's squirrel is a striped chipmunk
      {"giraffe", "\U0001F992", nullptr, false},
      {"dolphin", "\U0001F42C"},
      {"camel", "\U0001F42B"},
      {"crocodile", "\U0001F40A"},
      {"penguin", "\U0001F427"},
      {"crab", "\U0001F980", nullptr, false},
      {"octopus", "\U0001F419", nullptr, false},
  };
  return table;
}

std::string animalPictureName(int index) {
  if (index < 0 || index >= int(animalTable().size())) return {};
  return std::string("animals/") + animalTable()[size_t(index)].id;
}

std::string animalClipName(int language, int index) {
  // An unknown language gives no name rather than the English one: (3, 9) gives "animals/3/horse",
  // (4, 9) an empty string.
  if (index < 0 || index >= int(animalTable().size()) || language < 1 || language > 3) return {};
  return "animals/" + std::to_string(language) + "/" + animalTable()[size_t(index)].id;
}

std::string animalCallName(int index) {
  if (index < 0 || index >= int(animalTable().size())) return {};
  const AnimalEntry& a = animalTable()[size_t(index)];
  // Both flags must hold: the hedgehog fails on hasCall, while the turtle passes that and fails on
  // makesSound.
  if (!a.hasCall || !a.makesSound) return {};
  return std::string("animals/call/") + a.id;
}

}  // namespace wumbly
