/*
 * Holds the fixed word and emoji table of the memory game and derives the full picture names from
 * it. Both lists are built once, on first use, and handed out by reference, so callers can keep
 * the reference.
 */
#include "assets/memory_pictures.h"

namespace wumbly {

const std::vector<MemoryPicture>& memoryPictureTable() {
  // Chosen to be told apart at a glance by a small child: different colours and outlines.
  static const std::vector<MemoryPicture> table = {
      {"apple", "\U0001F34E"},      {"banana", "\U0001F34C"},  {"cherries", "\U0001F352"},
      {"strawberry", "\U0001F353"}, {"watermelon", "\U0001F349"}, {"grapes", "\U0001F347"},
      {"carrot", "\U0001F955"},     {"sun", "\u2600"},          {"moon", "\U0001F319"},
      {"star", "\u2B50"},           {"rainbow", "\U0001F308"},  {"flower", "\U0001F338"},
      {"tree", "\U0001F333"},       {"car", "\U0001F697"},      {"rocket", "\U0001F680"},
      {"ball", "\u26BD"},           {"balloon", "\U0001F388"},  {"gift", "\U0001F381"},
      {"cake", "\U0001F382"},       {"icecream", "\U0001F366"}, {"cat", "\U0001F431"},
      {"dog", "\U0001F436"},        {"frog", "\U0001F438"},     {"ladybug", "\U0001F41E"},
  };
  return table;
}

const std::vector<std::string>& memoryPictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    // Names follow the table's order, so index i means the same picture in both lists. Changing a
    // word changes its picture name too: "cat" becomes "memory/cat".
    for (const auto& p : memoryPictureTable()) n.push_back(std::string("memory/") + p.word);
    return n;
  }();
  return names;
}

}  // namespace wumbly
