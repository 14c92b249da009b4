#pragma once
// One tile of a traced path. As the tracing body goes from tile to tile, the
// tiles' centres and the connectors between consecutive tiles light up;
// going back onto the path switches the last step off again. The tile
// entered last is shared by all tiles of the scene.
//
// A tile has a trigger area and the children "center", "up", "down", "right"
// and "left"; the tiles of one path are siblings with distinct names.
#include <string>

#include "platform/core/component.h"

namespace wumbly {

class PaintPath : public ComponentOf<PaintPath> {
 public:
  // The name of the tile entered last; empty until a tile is entered.
  static std::string anteriorPos;
  static void resetStatics() { anteriorPos.clear(); }

  const std::string& tileName() const { return actualPos; }

  // Another body's trigger area met this tile's.
  void onTriggerEnter(Collider& other) override;

 protected:
  void start() override;

 private:
  std::string actualPos;
};

}  // namespace wumbly
