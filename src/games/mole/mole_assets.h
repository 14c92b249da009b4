#pragma once
// The whack-a-mole game's pictures (the lawn, the hole's back and front, the
// mole up and knocked, its paws on the rim, the hammer, the bang and the
// dizzy stars) and its two effects: a mole popping up ("mole/up") and the
// squeaky hammer landing ("mole/bonk").
namespace wumbly {

class AssetRegistry;

void addMoleAssets(AssetRegistry& assets);

}  // namespace wumbly
