// A picture painted into in place reaches the screen again: its texture and
// its bakes follow the picture's version.
#include "platform/sdl/texture_cache.h"

#include <gtest/gtest.h>

namespace wumbly {
namespace {

struct TextureCacheTest : ::testing::Test {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  std::shared_ptr<Picture> picture = std::make_shared<Picture>("painted", 4, 4);

  ~TextureCacheTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  void paint(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        std::uint8_t* p = picture->pixel(x, y);
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
      }
  }
  // The red and blue of the target's top-left pixel after copying `tex` over it.
  std::pair<int, int> shown(SDL_Texture* tex) {
    SDL_RenderCopy(renderer, tex, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    const auto* px = static_cast<const std::uint8_t*>(target->pixels);
    return {px[0], px[2]};
  }
};

TEST_F(TextureCacheTest, ANewVersionIsUploadedIntoTheSameTexture) {
  ASSERT_NE(renderer, nullptr);
  TextureCache cache(renderer);
  paint(255, 0, 0);
  SDL_Texture* tex = cache.get(picture);
  EXPECT_EQ(shown(tex), std::make_pair(255, 0));
  // Unchanged: no upload.
  EXPECT_EQ(cache.get(picture), tex);
  EXPECT_EQ(cache.uploads(), 1u);
  paint(0, 0, 255);
  ++picture->version;
  EXPECT_EQ(cache.get(picture), tex);
  EXPECT_EQ(cache.uploads(), 2u);
  EXPECT_EQ(shown(tex), std::make_pair(0, 255));
}

TEST_F(TextureCacheTest, BakesOfAChangedPictureAreMadeAgain) {
  TextureCache cache(renderer);
  BakeRequest req;
  req.srcW = req.srcH = 4;
  req.width = req.height = 8;
  paint(255, 0, 0);
  int w = 0, h = 0;
  EXPECT_EQ(shown(cache.baked(picture, req, w, h)), std::make_pair(255, 0));
  paint(0, 0, 255);
  ++picture->version;
  EXPECT_EQ(shown(cache.baked(picture, req, w, h)), std::make_pair(0, 255));
  EXPECT_EQ(cache.bakedCount(), 1u);
}

// A bake drawn for one frame goes at once (a spinner's passing angle), but
// one that comes back after that (a key pressed for a frame, again and
// again) stays; and a bake the screen still shows, though the frame did not
// draw it again, is not let go of.
TEST_F(TextureCacheTest, BakesThatComeBackOrStayShownAreKept) {
  TextureCache cache(renderer);
  BakeRequest pressed, still;
  pressed.srcW = pressed.srcH = still.srcW = still.srcH = 4;
  pressed.width = pressed.height = 8;
  pressed.a = 51;
  still.width = still.height = 6;
  auto frame = [&](bool press) {
    if (press) cache.bakedSurface(picture, pressed);
    cache.touch(picture, still);
    cache.sweep();
  };
  cache.bakedSurface(picture, still);
  cache.sweep();
  frame(true);
  frame(false);
  frame(false);
  EXPECT_EQ(cache.bakedCount(), 1u) << "a press seen once is a passing frame";
  frame(true);
  for (int i = 0; i < 10; ++i) frame(false);
  EXPECT_EQ(cache.bakedCount(), 2u) << "the press came back: kept";
  cache.dropUnused();
  EXPECT_EQ(cache.bakedCount(), 1u) << "going still keeps what the last frame showed";
}

// A canvas painted into at one spot: its bake for blitting, kept in a
// window's own layout, takes only that spot again, and in that layout.
// A picture whose size changes from frame to frame is drawn from its scaled
// copy, never baked for a passing frame; once it holds still it is baked
// exactly, and a picture that just comes on screen is exact at once.
TEST_F(TextureCacheTest, APictureInMotionIsDrawnScaledUntilItHoldsStill) {
  ASSERT_NE(renderer, nullptr);
  TextureCache cache(renderer);
  paint(255, 0, 0);
  auto at = [](float size, std::uint8_t alpha = 255) {
    BakeRequest req;
    req.srcW = req.srcH = 4;
    req.width = req.height = size;
    req.a = alpha;
    return req;
  };
  long frame = 1;
  auto next = [&] {
    cache.sweep();
    cache.beginFrame(++frame);
  };
  cache.beginFrame(frame);
  EXPECT_FALSE(cache.inMotion(picture, at(8))) << "first shown: exact";
  ASSERT_NE(cache.bakedSurface(picture, at(8)), nullptr);
  next();
  EXPECT_FALSE(cache.inMotion(picture, at(8)));
  cache.bakedSurface(picture, at(8));
  // Growing, then fading: a new look every frame.
  for (BakeRequest req : {at(9), at(10.25f), at(12), at(12, 200), at(12, 150)}) {
    next();
    EXPECT_TRUE(cache.inMotion(picture, req)) << req.width << " " << int(req.a);
    EXPECT_TRUE(cache.inMotion(picture, req)) << "the same answer all frame";
    ASSERT_NE(cache.scaled(picture), nullptr);
    cache.drewScaled(picture, req);
  }
  EXPECT_EQ(cache.bakedCount(), 1u) << "no bake for a passing frame";
  // Held still: scaled until it has held long enough, then due to be drawn exactly.
  for (long held = 1; held < TextureCache::kHeldFrames; ++held) {
    next();
    EXPECT_TRUE(cache.inMotion(picture, at(12, 150))) << held;
    EXPECT_FALSE(cache.settled(picture, at(12, 150)));
  }
  next();
  EXPECT_TRUE(cache.awaitingSettle());
  EXPECT_FALSE(cache.inMotion(picture, at(12, 150)));
  EXPECT_TRUE(cache.settled(picture, at(12, 150)));
  ASSERT_NE(cache.bakedSurface(picture, at(12, 150)), nullptr);
  EXPECT_FALSE(cache.settled(picture, at(12, 150))) << "drawn exactly now";
  next();
  EXPECT_FALSE(cache.awaitingSettle());

  // Back to a look whose bake is still kept: that bake, not the copy.
  next();
  EXPECT_FALSE(cache.inMotion(picture, at(8)));
  // Gone from the screen and back another way: a still picture at once.
  next();
  next();
  EXPECT_FALSE(cache.inMotion(picture, at(20)));
}

TEST(TextureCacheSurfaceTest, ABakeRedoneInPartKeepsTheWindowsLayout) {
  struct Case {
    const char* window;
    Uint32 withAlpha, opaque;
  };
  const Case cases[] = {
      {"off-screen RGBA", SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32},
      {"X11 RGB888", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888},
      {"browser BGR888", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888},
  };
  for (const Case& c : cases) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
      TextureCache cache(renderer);
      cache.setSurfaceFormat(c.withAlpha, c.opaque);
      // An opaque page, red, baked at its own size.
      auto page = std::make_shared<Picture>("page", 16, 16);
      auto paint = [&](int x0, int y0, int w, int h, std::uint8_t r, std::uint8_t b) {
        for (int y = y0; y < y0 + h; ++y)
          for (int x = x0; x < x0 + w; ++x) {
            std::uint8_t* p = page->pixel(x, y);
            p[0] = r, p[1] = 0, p[2] = b, p[3] = 255;
          }
      };
      paint(0, 0, 16, 16, 255, 0);
      BakeRequest req;
      req.srcW = req.srcH = 16;
      req.width = req.height = 16;
      ASSERT_NE(cache.bakedSurface(page, req), nullptr) << c.window;
      // A blue stamp on its lower right quarter.
      paint(8, 8, 8, 8, 0, 255);
      page->changed(8, 8, 8, 8);
      SDL_Surface* bake = cache.bakedSurface(page, req);
      ASSERT_NE(bake, nullptr) << c.window;
      EXPECT_GT(cache.rebakedPixels(), 0u) << c.window << ": the bake was made anew, not in part";
      SDL_BlitSurface(bake, nullptr, target, nullptr);
      auto at = [&](int x, int y) {
        const auto* px = static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch + x * 4;
        return std::make_pair(int(px[0]), int(px[2]));
      };
      EXPECT_EQ(at(2, 2), std::make_pair(255, 0)) << c.window << ": the page outside the stamp";
      EXPECT_EQ(at(12, 12), std::make_pair(0, 255)) << c.window << ": the stamp (red and blue swapped?)";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
}

}  // namespace
}  // namespace wumbly
