#pragma once
// The app's own pictures, as recipes for the registry. Names are stable: games
// and scenes load them by name and the memory game compares them by name.
#include <cstdint>
#include <string>

#include "assets/picture_recipe.h"
#include "platform/render/text_rasterizer.h"

namespace wumbly {

// Everything below, in contact-sheet order.
PictureRecipes appPictureRecipes(TextRasterizer* text);

// ui/*, flags/*, difficulty/*, parents/*, fx/*.
PictureRecipes uiPictureRecipes();
// icons/app, the app's own icon (the slots' icons come with their games).
PictureRecipes iconPictureRecipes();
// The app's icon at the picture's size (square), for the menu entry's icon files too.
void drawAppIcon(Picture& pic);
// The same icon for launchers that cut their own shape out of it (a web app's
// "maskable" icon): the tile's colour to every edge, the picture inside the
// middle four fifths, where any cut leaves it whole.
void drawMaskableAppIcon(Picture& pic);
// One square picture `name` showing `emoji` (UTF-8), recoloured towards
// `tintRgb` (0xRRGGBB) unless it is 0; without the font, a drawn stand-in
// that shows `word`.
PictureRecipe emojiPictureRecipe(TextRasterizer* text, std::string name, std::string emoji, std::string word,
                                 std::uint32_t tintRgb = 0);

// The edge length of the square emoji pictures: the largest memory card or
// quiz target on the 1920 x 1080 reference canvas.
constexpr int kEmojiPicturePixels = 256;

}  // namespace wumbly
