#pragma once
// The animals game's assets: the 51 pictures ("animals/<id>": emoji, or our
// own drawing where the font has none), the spoken names in three languages
// (baked with espeak-ng from words.tsv beside this file) and the calls
// (synthesized at build time from calls.tsv, animal_calls.h).
namespace wumbly {

class AssetRegistry;

void addAnimalAssets(AssetRegistry& assets);

}  // namespace wumbly
