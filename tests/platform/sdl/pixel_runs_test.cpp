// A picture drawn from the runs of its rows paints exactly what SDL's own
// run-length encoded blit paints, clipped anywhere, in every window layout.
#include "platform/render/pixel_runs.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace wumbly {
namespace {

// Builds a random picture, draws it at several places on two identical backgrounds, once through
// PixelRuns and once through SDL's blit of an encoded copy, and compares the two targets. The runs
// are worked out once for each layout and reused for every place, with the source pixels handed in
// again at each draw. The seed is fixed and the generator carries on from one layout to the next,
// so each layout gets a different picture.
TEST(PixelRunsTest, DrawsWhatSdlsBlitDraws) {
  struct Case {
    const char* window;
    Uint32 withAlpha, target;
  };
  const Case cases[] = {
      {"X11 RGB888", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888},
      {"off-screen RGBA", SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32},
      {"browser BGR888", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888},
  };
  constexpr int kW = 37, kH = 23, kTarget = 64;
  std::mt19937 rng(11);
  for (const Case& c : cases) {
    // Clear, opaque and see-through pixels mixed, in runs of up to a dozen.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.withAlpha);
    auto* px = static_cast<Uint32*>(picture->pixels);
    for (int i = 0; i < kW * kH;) {
      const int kind = int(rng() % 3), n = 1 + int(rng() % 12);
      // Runs pass over row ends, since i counts through the whole picture; this needs rows without
      // padding.
      for (int k = 0; k < n && i < kW * kH; ++k, ++i) {
        const Uint8 a = kind == 0 ? 0 : kind == 1 ? 255 : Uint8(1 + rng() % 254);
        px[i] = SDL_MapRGBA(picture->format, Uint8(rng()), Uint8(rng()), Uint8(rng()), a);
      }
    }
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    const PixelRuns runs(px, kW, kH, std::size_t(picture->pitch) / 4);
    // Encoding goes on a copy because SDL may rework the pixels of an RLE surface, while px must
    // stay readable for the draws below.
    SDL_Surface* encoded = SDL_DuplicateSurface(picture);
    SDL_SetSurfaceRLE(encoded, 1);

    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, c.target);
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, c.target);
    struct Place {
      int x, y;
      SDL_Rect clip;
    };
    // In order: whole, cut at the top left, cut at the bottom right (24 by 14 pixels left), then
    // clips that begin inside the picture. The fourth shows its columns 4 to 12 and rows 9 to 14;
    // the last shows column 17 alone.
    const Place places[] = {{5, 7, {0, 0, kTarget, kTarget}},   {-9, -4, {0, 0, kTarget, kTarget}},
                            {40, 50, {0, 0, kTarget, kTarget}}, {10, 10, {14, 19, 9, 6}},
                            {10, 10, {0, 25, kTarget, 3}},      {3, 30, {20, 0, 1, kTarget}}};
    for (const Place& p : places) {
      // The same background under both.
      for (int y = 0; y < kTarget; ++y)
        for (int x = 0; x < kTarget; ++x) {
          const Uint32 bg = SDL_MapRGB(ours->format, Uint8(x * 4), Uint8(y * 4), Uint8(x ^ y));
          static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x] = bg;
          static_cast<Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x] = bg;
        }
      SDL_SetClipRect(theirs, &p.clip);
      // SDL writes the clipped rectangle back into dst, so it is made afresh for each place.
      SDL_Rect dst{p.x, p.y, kW, kH};
      SDL_BlitSurface(encoded, nullptr, theirs, &dst);
      runs.draw(px, std::size_t(picture->pitch) / 4, static_cast<Uint32*>(ours->pixels),
                std::size_t(ours->pitch) / 4, p.x, p.y, p.clip.x, p.clip.y, p.clip.w, p.clip.h);
      int differ = 0;
      std::string first;
      for (int y = 0; y < kTarget; ++y)
        for (int x = 0; x < kTarget; ++x) {
          Uint8 r1, g1, b1, r2, g2, b2;
          SDL_GetRGB(static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x], ours->format, &r1, &g1,
                     &b1);
          SDL_GetRGB(static_cast<Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x], theirs->format, &r2,
                     &g2, &b2);
          // The count rises only on a mismatch, so first keeps the earliest one in row order.
          if ((r1 != r2 || g1 != g2 || b1 != b2) && differ++ == 0)
            first = std::to_string(x) + "," + std::to_string(y);
        }
      EXPECT_EQ(differ, 0) << c.window << ", drawn at " << p.x << "," << p.y << ": first at " << first;
    }
    for (SDL_Surface* s : {picture, encoded, ours, theirs}) SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace wumbly
