#pragma once
// How many pixels a browser page's canvas has: as many as the device shows
// (its CSS size times the device pixel ratio), within a budget of twice the
// 1920 x 1080 picture the games are laid out for. The budget keeps a large
// tablet or a 4x phone from drawing more than a child's eye can tell apart
// while every phone and tablet of today shows at least the reference's
// detail: a 915 x 412 phone at 2.625 is 2402 x 1082, a 1180 x 820 tablet at
// 2 is 2360 x 1640, both under it.
namespace wumbly {

constexpr double kCanvasPixelBudget = 1920.0 * 1080.0 * 2.0;

struct PageCanvas {
  int width = 1, height = 1;  // device pixels of the canvas's backing store
  double ratio = 1;           // device pixels per CSS pixel
};

// The largest ratio not above `deviceRatio` whose canvas stays within
// `budget` pixels, for a page of `cssWidth` x `cssHeight` CSS pixels.
PageCanvas pageCanvas(double cssWidth, double cssHeight, double deviceRatio,
                      double budget = kCanvasPixelBudget);

}  // namespace wumbly
