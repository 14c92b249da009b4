#pragma once
// Names of the clips baked from tools/speech/words.tsv. The registry knows
// them without reading the bake's output, so a clip the bake did not produce
// is reported by name instead of silently missing from the list.
#include <string>
#include <vector>

namespace wumbly {

// "numeros/2/translate_tts.7": number k (1..25) in language 1..3.
std::string numberClipName(int language, int k);
// "lang/3": the language's own name, spoken in that language.
std::string languageClipName(int language);
const std::vector<std::string>& spokenClipNames();

}  // namespace wumbly
