#pragma once
// The active scene's object tree as one JSON object, for automation and tests:
//   {"scene": NAME, "time": T, "screen": [W, H], "objects": [...]}
// Objects come in hierarchy order; each carries the unique path that
// "tap @PATH" accepts and its screen rectangle (top-left origin, pixels).
#include <string>

namespace wumbly {

class Engine;

std::string dumpScene(const Engine& engine, double time);

}  // namespace wumbly
