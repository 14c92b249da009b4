#include "platform/sdl/texture_cache.h"

namespace wumbly {

TextureCache::~TextureCache() {
  for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
  if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* TextureCache::get(const PictureRef& picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0 ||
      picture->rgba.size() < std::size_t(picture->width) * picture->height * 4)
    return nullptr;
  auto it = textures_.find(picture.get());
  if (it != textures_.end()) {
    // Same address but a different picture: the old one died and its memory
    // was reused, so the texture is stale.
    if (it->second.picture.lock() == picture) return it->second.texture;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture->width,
                                       picture->height);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, picture->rgba.data(), picture->width * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  ++uploads_;
  textures_[picture.get()] = Entry{picture, tex};
  return tex;
}

SDL_Texture* TextureCache::white() {
  if (!white_) {
    const Uint32 px = 0xffffffffu;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
      SDL_UpdateTexture(white_, nullptr, &px, 4);
      SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
  }
  return white_;
}

void TextureCache::sweep() {
  if (++frames_ % 30 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.picture.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wumbly
