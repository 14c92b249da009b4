#pragma once
// SDL textures for pictures. A picture never changes once made (a new look
// is a new picture), so a texture is built the first time a picture is drawn
// and dropped once nothing holds the picture any more.
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "platform/picture.h"

namespace wumbly {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null for a null or empty picture (or when SDL refuses).
  SDL_Texture* get(const PictureRef& picture);
  // A 1x1 white texture: plain colours are drawn as tinted white.
  SDL_Texture* white();
  // Drops textures whose pictures are gone; call once a frame.
  void sweep();
  std::size_t size() const { return textures_.size(); }
  std::size_t uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<const Picture> picture;
    SDL_Texture* texture = nullptr;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<const Picture*, Entry> textures_;
  SDL_Texture* white_ = nullptr;
  long frames_ = 0;
  std::size_t uploads_ = 0;
};

}  // namespace wumbly
