#pragma once
// The animals game's assets: the 51 pictures ("animals/<id>": emoji, or our
// own drawing where the font has none), the spoken names in three languages
// and the calls, baked from words.tsv beside this file, and the three calls
// synthesized here because a voice cannot make them (the bee's buzz, the
// mosquito's whine, the snake's hiss).
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace wumbly {

class AssetRegistry;

void addAnimalAssets(AssetRegistry& assets);
// The calls made in code, by clip name; null for any other name.
SoundClip synthesizedAnimalCall(const std::string& name);
const std::vector<std::string>& synthesizedAnimalCallNames();

}  // namespace wumbly
