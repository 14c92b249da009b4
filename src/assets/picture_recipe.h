#pragma once
// One picture the registry can make: its stable name and how to draw it.
// Drawing happens the first time someone asks for the name.
#include <functional>
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace wumbly {

struct PictureRecipe {
  std::string name;
  std::function<PictureRef()> make;
};

using PictureRecipes = std::vector<PictureRecipe>;

// A recipe that draws into a fresh transparent picture of the given size.
template <typename Draw>
PictureRecipe drawnRecipe(std::string name, int width, int height, Draw draw) {
  return {name, [name, width, height, draw] {
            auto p = std::make_shared<Picture>(name, width, height);
            draw(*p);
            return PictureRef(std::move(p));
          }};
}

template <typename Draw>
void addDrawn(PictureRecipes& out, std::string name, int width, int height, Draw draw) {
  out.push_back(drawnRecipe(std::move(name), width, height, std::move(draw)));
}

}  // namespace wumbly
