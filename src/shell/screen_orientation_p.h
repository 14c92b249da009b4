#pragma once
// Asks for a portrait screen. Scenes laid out upright carry it, because the
// launcher leaves the orientation as the previous screen had it.
#include "platform/core/component.h"

namespace wumbly {

class ScreenOrientationP : public ComponentOf<ScreenOrientationP> {
 protected:
  // At creation, before the first frame and on every activation: a scene
  // that was built while another orientation was in force still turns.
  void awake() override { portrait(); }
  void start() override { portrait(); }
  void onEnable() override { portrait(); }

 private:
  void portrait();
};

}  // namespace wumbly
