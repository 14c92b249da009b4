// The cup game's own effects, held to what every game's effects must be.
#include "games/cup/cup_assets.h"

#include "games/kit/game_effects_check.h"

namespace wumbly {
namespace {

TEST(CupAssetsTest, EffectsAreShortCleanAndAsLoudAsTheOthers) {
  testing::expectCleanEffects(addCupAssets, {{"cup/move", 0.3}, {"cup/mix", 0.45}});
}

}  // namespace
}  // namespace wumbly
