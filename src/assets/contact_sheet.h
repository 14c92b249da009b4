#pragma once
// One picture showing every picture of the registry with its name under it,
// so anyone can look the whole set over at a glance.
#include <filesystem>
#include <string>

#include "assets/asset_registry.h"
#include "platform/render/picture.h"
#include "platform/render/text_rasterizer.h"

namespace wumbly {

// Draws the sheet. Names are set with `text` when it can render them, else
// with the built-in pixel font. A picture that cannot be made shows as an
// empty red-outlined cell, so a missing one stands out instead of vanishing.
Picture drawContactSheet(AssetRegistry& registry, TextRasterizer* text);

// Draws the sheet and writes it as a PNG file. On failure returns false and,
// when `why` is given, says why.
bool writeContactSheet(AssetRegistry& registry, TextRasterizer* text, const std::filesystem::path& file,
                       std::string* why = nullptr);

}  // namespace wumbly
