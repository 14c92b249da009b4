#include "platform/compose/compositor.h"

#include <algorithm>

#include "platform/compose/changed_areas.h"

namespace wumbly {

namespace {

// A copy leaves out what is drawn over it later only when that is at least
// this big: each piece is a copy of its own.
constexpr long kCoveredPixels = 32 * 32;
// How many times an area is cut around an opaque picture that hides half of it.
constexpr int kCuts = 2;

// Pieces an area list is cut into at most to draw each pixel once; past it
// the areas are drawn as they are, overlaps twice.
constexpr std::size_t kMaxPieces = 64;

// The same pixels as `areas`, each in one area only: a later area keeps what
// the earlier ones leave of it. Every area is drawn from the background (or
// the underlay) up, so a pixel in two of them was drawn twice, and a burst of
// sparks marks many overlapping boxes.
std::vector<PixelRect> eachPixelOnce(const std::vector<PixelRect>& areas) {
  std::vector<PixelRect> out, pieces, next;
  for (const PixelRect& a : areas) {
    pieces.assign(1, a);
    for (const PixelRect& done : out) {
      next.clear();
      for (const PixelRect& p : pieces) {
        const PixelRect both = p.clippedTo(done);
        if (both.empty()) {
          next.push_back(p);
          continue;
        }
        for (const PixelRect& r : p.around(both))
          if (!r.empty()) next.push_back(r);
      }
      pieces.swap(next);
    }
    out.insert(out.end(), pieces.begin(), pieces.end());
    if (out.size() > kMaxPieces) return areas;
  }
  return out;
}

// What an area is drawn over: the background, the underlay's pixels copied
// back, or what the target shows already.
enum class Over { Background, Underlay, Shown };

// One frame's drawing: the frame, the target, and what it found out.
struct Pass {
  const Compositor::Frame& frame;
  ComposeTarget& target;
  std::span<const DrawCommand> commands = frame.commands;
  std::vector<PixelRect> bounds;  // where each command reaches, when drawing by areas
  std::vector<char> executed = std::vector<char>(commands.size(), 0);
  std::vector<std::size_t> hit;  // the commands reaching into an area
  std::vector<PixelRect> covered;

  Pass(const Compositor::Frame& f, ComposeTarget& t) : frame(f), target(t) {
    // Only drawing by areas asks where each command reaches.
    if (frame.areas) {
      bounds.reserve(commands.size());
      for (const DrawCommand& cmd : commands) bounds.push_back(commandBounds(cmd));
    }
  }

  // Draws commands [from, to) that reach into `area` over `over`. Every
  // command that reaches into it is drawn again, clipped to it.
  void paint(const PixelRect& area, std::size_t from, std::size_t to, Over over) {
    if (over == Over::Underlay) target.restoreUnderlay(area);
    target.beginArea(area, over == Over::Background ? &frame.background : nullptr);
    hit.clear();
    for (std::size_t i = from; i < to; ++i)
      if (!frame.areas || bounds[i].intersects(area)) hit.push_back(i);
    // What each is drawn over by later, opaque: the largest such part of
    // the area (a cloud's white middle over the sky), found back to front.
    covered.assign(hit.size(), PixelRect{});
    if (!frame.scaled)
      for (std::size_t k = hit.size(); k-- > 1;) {
        const PixelRect mine = target.opaqueInside(commands[hit[k]], false).clippedTo(area);
        covered[k - 1] = mine.area() > covered[k].area() ? mine : covered[k];
      }
    for (std::size_t k = 0; k < hit.size(); ++k) {
      target.draw(commands[hit[k]], covered[k].area() >= kCoveredPixels ? covered[k] : PixelRect{});
      executed[hit[k]] = 1;
    }
  }

  // Where a command reaches with nothing showing through, nothing beneath
  // it need be drawn.
  bool opaqueRect(const DrawCommand& cmd, PixelRect& out) {
    if (frame.scaled) return false;
    out = target.opaqueInside(cmd, true);
    return !out.empty();
  }

  // Draws `area` from the topmost command in [from, to) that hides all of
  // it, with neither the background nor anything beneath. One that hides at
  // least half of it (a half of a scrolling sky, a band of opaque hills)
  // cuts it: its part is drawn so, and the rest (the strips above and
  // below it, and beside it) looked at again.
  void paintCovered(const PixelRect& area, std::size_t from, std::size_t to, Over over, int cuts) {
    const long half = (area.area() + 1) / 2;
    for (std::size_t i = to; i-- > from;) {
      const DrawCommand& cmd = commands[i];
      if (cmd.kind != DrawCommand::Kind::Quad) continue;
      // Cheap first: where its quad lies must reach over half the area.
      const float ox = std::min(cmd.centre.x + cmd.size.x / 2, float(area.x + area.w)) -
                       std::max(cmd.centre.x - cmd.size.x / 2, float(area.x));
      const float oy = std::min(cmd.centre.y + cmd.size.y / 2, float(area.y + area.h)) -
                       std::max(cmd.centre.y - cmd.size.y / 2, float(area.y));
      PixelRect cover;
      if (ox <= 0 || oy <= 0 || double(ox + 1) * double(oy + 1) < double(half) || !opaqueRect(cmd, cover))
        continue;
      const PixelRect hidden = cover.clippedTo(area);
      if (hidden == area) {
        paint(area, i, to, Over::Shown);
        return;
      }
      if (cuts == 0 || hidden.area() < half) continue;
      paint(hidden, i, to, Over::Shown);
      for (const PixelRect& part : area.around(hidden))
        if (!part.empty()) paintCovered(part, from, to, over, cuts - 1);
      return;
    }
    paint(area, from, to, over);
  }
};

}  // namespace

std::vector<PixelRect> Compositor::compose(const Frame& frame, ComposeTarget& target) {
  Pass pass(frame, target);
  const std::span<const DrawCommand> commands = frame.commands;
  const std::vector<PixelRect> whole{frame.screen};
  // Beneath the first particle batch lies what the underlay keeps.
  std::size_t split = commands.size();
  if (target.keepsPixels() && !frame.scaled)
    for (std::size_t i = 0; i < commands.size() && split == commands.size(); ++i)
      if (commands[i].particles) split = i;
  std::vector<PixelRect> drawn = frame.areas ? eachPixelOnce(*frame.areas) : whole;
  bool fresh = false;
  if (split < commands.size() && target.holdUnderlay(frame.screen.w, frame.screen.h, fresh)) {
    if (fresh) {
      underlayHolds_.clear();
      underlayKept_ = false;
    }
    const std::span<const DrawCommand> beneath = commands.first(split);
    // Where the underlay no longer shows what lies beneath: drawn again on
    // the target, then kept.
    std::vector<PixelRect> stale =
        frame.areas && underlayKept_ ? changedAreasBetween(underlayHolds_, beneath, frame.screen) : whole;
    if (frame.areas && underlayKept_ && frame.redone && stale != whole)
      stale.insert(stale.end(), frame.redone->begin(), frame.redone->end());
    stale = eachPixelOnce(stale);
    for (const PixelRect& area : stale) {
      pass.paintCovered(area, 0, split, Over::Background, kCuts);
      target.saveUnderlay(area);
    }
    underlayHolds_.assign(beneath.begin(), beneath.end());
    underlayKept_ = true;
    if (frame.areas) {
      drawn.insert(drawn.end(), stale.begin(), stale.end());
      drawn = eachPixelOnce(drawn);
    }
    // The target already shows the underlay where all of it was just drawn.
    const bool freshEverywhere = !frame.areas || stale == whole;
    if (freshEverywhere) drawn = whole;
    for (const PixelRect& area : drawn)
      pass.paintCovered(area, split, commands.size(), freshEverywhere ? Over::Shown : Over::Underlay, kCuts);
  } else {
    target.dropUnderlay();
    underlayHolds_.clear();
    underlayKept_ = false;
    target.particlesGone();
    for (const PixelRect& area : drawn) pass.paintCovered(area, 0, commands.size(), Over::Background, kCuts);
  }
  // What this frame shows but did not draw again is still on the screen.
  for (std::size_t i = 0; i < commands.size(); ++i)
    if (!pass.executed[i] && commands[i].kind == DrawCommand::Kind::Quad) target.keepShown(commands[i]);
  return drawn;
}

}  // namespace wumbly
