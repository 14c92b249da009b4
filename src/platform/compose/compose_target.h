#pragma once
// What the compositor draws with: a renderer on some platform (SDL's over a
// window or an off-screen surface today). The compositor decides what is
// drawn where and over what; the target only draws it. A target decides
// itself how a command's picture becomes pixels (a bake copied, or scaled,
// turned and tinted as it is drawn), and answers where one paints opaque.
#include "platform/core/math.h"
#include "platform/render/draw_command.h"
#include "platform/render/pixel_rect.h"

namespace wumbly {

class ComposeTarget {
 public:
  virtual ~ComposeTarget() = default;

  // True when the target keeps its pixels between frames where the
  // compositor can copy them (32-bit pixels drawn on the CPU): only then is
  // what lies beneath the particles kept aside.
  virtual bool keepsPixels() const = 0;

  // Starts drawing `area` (canvas pixels): what follows is clipped to it.
  // Given a background, the area is filled with it first.
  virtual void beginArea(const PixelRect& area, const Color* background) = 0;
  // Draws one command inside the current area. `covered` (canvas pixels;
  // empty when none) is drawn over wholly by something opaque later in the
  // frame, so a copy may leave it out.
  virtual void draw(const DrawCommand& cmd, const PixelRect& covered) = 0;
  // The pixels `cmd` paints wholly, with nothing showing through (canvas
  // pixels; empty when none or not known). `findOut` lets the target do the
  // work of knowing (make a bake); without it, only what is known counts.
  virtual PixelRect opaqueInside(const DrawCommand& cmd, bool findOut) = 0;
  // `cmd` is still on the screen though this frame did not draw it again:
  // whatever the target keeps for drawing it stays.
  virtual void keepShown(const DrawCommand& cmd) = 0;

  // The underlay: a copy of the target's pixels for a canvas of w x h.
  // False when none can be kept; `fresh` is set when it was made anew (it
  // shows nothing yet).
  virtual bool holdUnderlay(int w, int h, bool& fresh) = 0;
  virtual void dropUnderlay() = 0;
  // Copies `area` (canvas pixels) from the target into the underlay, or back.
  virtual void saveUnderlay(const PixelRect& area) = 0;
  virtual void restoreUnderlay(const PixelRect& area) = 0;
  // No particles fly: what the target keeps for drawing them can go.
  virtual void particlesGone() = 0;
};

}  // namespace wumbly
