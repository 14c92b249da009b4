/*
 * Builds the spoken clips' names from language and number, and lists them all once on first use.
 */
#include "assets/spoken_clips.h"

namespace wumbly {

std::string numberClipName(int language, int k) {
  return "numeros/" + std::to_string(language) + "/translate_tts." + std::to_string(k);
}

std::string languageClipName(int language) {
  return "lang/" + std::to_string(language);
}

const std::vector<std::string>& spokenClipNames() {
  static const std::vector<std::string> names = [] {
    // Language names come first, then the numbers grouped by language: 3 + 3 * 25 = 78 names.
    std::vector<std::string> n;
    for (int l = 1; l <= 3; ++l) n.push_back(languageClipName(l));
    for (int l = 1; l <= 3; ++l)
      for (int k = 1; k <= 25; ++k) n.push_back(numberClipName(l, k));
    return n;
  }();
  return names;
}

}  // namespace wumbly
