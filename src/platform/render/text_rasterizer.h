#pragma once
// Turns text or an emoji into a picture. The desktop backend provides it with
// SDL_ttf; the asset layer uses it for emoji pictures.
#include <string>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // A colour emoji (UTF-8, may be several code points) at about `pixels` high; null when unavailable.
  virtual PictureRef renderEmoji(const std::string& utf8, int pixels, const std::string& name) = 0;
  // Text in the app's Latin/CJK font; null when unavailable.
  virtual PictureRef renderText(const std::string& utf8, int pixels, Color color,
                                const std::string& name) = 0;
  // The same in bold; a rasterizer without bold letters gives the regular ones.
  virtual PictureRef renderBoldText(const std::string& utf8, int pixels, Color color,
                                    const std::string& name) {
    return renderText(utf8, pixels, color, name);
  }
};

}  // namespace wumbly
