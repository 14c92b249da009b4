#pragma once
// The template game's one picture, "template/star", drawn in code.
namespace wumbly {

class AssetRegistry;

void addTemplateAssets(AssetRegistry& assets);

}  // namespace wumbly
