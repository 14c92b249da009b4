// The page's canvas at the device pixel ratios phones, tablets and monitors
// have: every device pixel up to the budget, never more, and never less than
// the 1920 x 1080 picture's detail where the screen has that many pixels.
#include "app/page_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace wumbly {
namespace {

TEST(PageCanvasTest, TakesTheDevicesPixelsWithinTheBudget) {
  struct Case {
    double cssW, cssH, ratio;
    int w, h;
  };
  for (const Case& c :
       {Case{915, 412, 1, 915, 412}, Case{915, 412, 1.5, 1373, 618}, Case{915, 412, 2.625, 2402, 1082},
        Case{412, 915, 2.625, 1082, 2402}, Case{1180, 820, 2, 2360, 1640}, Case{915, 412, 3, 2745, 1236},
        Case{1920, 1080, 1, 1920, 1080}}) {
    const PageCanvas got = pageCanvas(c.cssW, c.cssH, c.ratio);
    EXPECT_EQ(got.width, c.w) << c.cssW << "x" << c.cssH << " at " << c.ratio;
    EXPECT_EQ(got.height, c.h) << c.cssW << "x" << c.cssH << " at " << c.ratio;
    EXPECT_DOUBLE_EQ(got.ratio, c.ratio);
  }
}

TEST(PageCanvasTest, ADenseLargeScreenStopsAtTheBudgetWithTheShapeKept) {
  for (const auto& [w, h, ratio] : {std::tuple{915.0, 412.0, 4.0}, std::tuple{1366.0, 1024.0, 2.0},
                                    std::tuple{3840.0, 2160.0, 1.0}, std::tuple{2560.0, 1440.0, 2.0}}) {
    const PageCanvas got = pageCanvas(w, h, ratio);
    EXPECT_LE(double(got.width) * got.height, kCanvasPixelBudget) << w << "x" << h << " at " << ratio;
    EXPECT_GT(double(got.width) * got.height, kCanvasPixelBudget * 0.99);
    EXPECT_LT(got.ratio, ratio);
    EXPECT_NEAR(double(got.width) / got.height, w / h, 0.01);
    EXPECT_GE(std::max(got.width, got.height), 1920);  // the reference's detail
  }
}

TEST(PageCanvasTest, NonsenseFromTheBrowserGivesACanvasAPixelAPixel) {
  for (double ratio : {0.0, -2.0, double(NAN), double(INFINITY)}) {
    const PageCanvas got = pageCanvas(800, 600, ratio);
    EXPECT_EQ(got.width, 800) << ratio;
    EXPECT_EQ(got.height, 600) << ratio;
  }
  EXPECT_EQ(pageCanvas(0, 0, 2).width, 2);
}

}  // namespace
}  // namespace wumbly
