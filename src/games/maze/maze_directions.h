#pragma once
// The four sides of a maze cell. A direction's value is also the slot of the
// cell's edge on that side. North is +z, east is +x.
#include <array>

#include "games/maze/int_vector2.h"

namespace wumbly {

class Random;

enum class MazeDirection { North = 0, East = 1, South = 2, West = 3 };

class MazeDirections {
 public:
  static constexpr int Count = 4;
  static const std::array<MazeDirection, Count> opposites;
  static const std::array<IntVector2, Count> vectors;
  // Turns about the vertical axis, in degrees: an edge object faces its side.
  static const std::array<float, Count> rotations;

  static MazeDirection GetOpposite(MazeDirection d) { return opposites[int(d)]; }
  static IntVector2 ToIntVector2(MazeDirection d) { return vectors[int(d)]; }
  static float ToRotation(MazeDirection d) { return rotations[int(d)]; }
  // Any direction at random; the generator draws among a cell's undecided sides instead, and this stays for
  // code that wants any side.
  static MazeDirection RandomValue(Random& random);
};

}  // namespace wumbly
