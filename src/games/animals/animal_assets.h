#pragma once
// The animals game's assets: the 51 pictures ("animals/<id>": emoji, or our
// own drawing where the font has none), the spoken names in three languages
// (baked with espeak-ng from words.tsv beside this file) and the calls
// (synthesized at build time from calls.tsv, animal_calls.h).
namespace wumbly {

class AssetRegistry;

void addAnimalAssets(AssetRegistry& assets);

// The board the pictures lie on is drawn wide ("animals/board", 2:1) and
// tall ("animals/board_tall", 1:2), its wooden rim this share of the
// picture's shorter side on every edge.
constexpr float kAnimalBoardRim = 0.04f;

}  // namespace wumbly
