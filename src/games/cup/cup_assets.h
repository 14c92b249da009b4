#pragma once
// The cup game's pictures (the room with its table, the cup, the ball and
// the cup's shadow) and its two effects: a cup lifting or landing
// ("cup/move") and the cups sliding ("cup/mix").
namespace wumbly {

class AssetRegistry;

void addCupAssets(AssetRegistry& assets);

}  // namespace wumbly
