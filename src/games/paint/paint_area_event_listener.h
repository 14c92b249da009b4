#pragma once
// Recognises which shape of the shapes page is being coloured by the exact
// pixel area of the region the painting canvas reports, and celebrates each
// shape once when it is (almost) completely painted: the sound of its own
// object and a burst of particles in the paint colour where the paint went.
#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class PaintingCanvas;
class SceneObject;

class PaintAreaEventListener : public ComponentOf<PaintAreaEventListener> {
 public:
  bool debugMode = false;
  PaintingCanvas* canvas = nullptr;
  // A particle effect copied at the painted point when a shape is complete.
  SceneObject* shapeCompleteEffect = nullptr;

  void CheckAreaFill(int fullArea, int filledArea, float percentageFilled, Vec3 worldPoint);

  // The shapes not celebrated yet, by area.
  const std::map<int, std::string>& shapes() const { return shapeDictionary; }

 protected:
  void start() override;

 private:
  std::map<int, std::string> shapeDictionary;
};

}  // namespace wumbly
