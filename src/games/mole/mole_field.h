#pragma once
// Lays the holes of the lawn out in a square grid of three by three, as large
// as the field's rectangle allows on the current screen shape, the holes
// scaled as a whole so that their parts keep their proportions.
#include "platform/core/component.h"

namespace wumbly {

class MoleField : public ComponentOf<MoleField> {
 public:
  int columns = 3;
  // Share of a cell a hole fills, leaving grass between neighbours.
  float fill = 0.96f;

  void layout();

 protected:
  void start() override { layout(); }
  void update() override { layout(); }
};

}  // namespace wumbly
