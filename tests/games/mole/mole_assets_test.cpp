// The mole game's own effects, held to what every game's effects must be.
#include "games/mole/mole_assets.h"

#include "games/kit/game_effects_check.h"

namespace wumbly {
namespace {

TEST(MoleAssetsTest, EffectsAreShortCleanAndAsLoudAsTheOthers) {
  testing::expectCleanEffects(addMoleAssets, {{"mole/up", 0.4}, {"mole/bonk", 0.4}});
}

}  // namespace
}  // namespace wumbly
