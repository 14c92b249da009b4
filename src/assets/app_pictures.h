#pragma once
// The app's own pictures, as recipes for the registry. Names are stable: games
// and scenes load them by name and the memory game compares them by name.
#include "assets/picture_recipe.h"
#include "platform/text_rasterizer.h"

namespace wumbly {

// Everything below, in contact-sheet order.
PictureRecipes appPictureRecipes(TextRasterizer* text);

// ui/*, flags/*, difficulty/*, parents/*, cards/*, fx/*.
PictureRecipes uiPictureRecipes();
// icons/slot1 .. icons/slot12, one per game slot of the main menu.
PictureRecipes iconPictureRecipes();
// memory/<word> and animals/<id>: from the emoji font through `text`, or drawn
// stand-ins when `text` is null or the font lacks the emoji.
PictureRecipes emojiPictureRecipes(TextRasterizer* text);

// The edge length of the square emoji pictures: the largest memory card and
// animal target on the 1920 x 1080 reference canvas.
constexpr int kEmojiPicturePixels = 256;

}  // namespace wumbly
