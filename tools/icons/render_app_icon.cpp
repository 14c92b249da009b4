// Renders the app's icon at the sizes a desktop's icon theme wants, from the
// same picture code the app draws it with:
//   render_app_icon [--maskable] OUT_DIR NAME SIZE...   ->  OUT_DIR/<S>x<S>/apps/NAME.png
// (--maskable: the variant whose edges a launcher may cut to its own shape).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "assets/app_pictures.h"
#include "platform/io/png.h"

int main(int argc, char** argv) {
  const bool maskable = argc > 1 && std::string(argv[1]) == "--maskable";
  if (maskable) {
    --argc;
    ++argv;
  }
  if (argc < 4) {
    std::cerr << "usage: " << argv[0] << " [--maskable] OUT_DIR NAME SIZE...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 1024) {
      std::cerr << "render_app_icon: bad size \"" << argv[i] << "\"\n";
      return 2;
    }
    // Drawn at each size rather than scaled, so small icons stay crisp.
    wumbly::Picture pic(name, size, size);
    maskable ? wumbly::drawMaskableAppIcon(pic) : wumbly::drawAppIcon(pic);
    const auto dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string why;
    if (!wumbly::writePngFile(dir / (name + ".png"), pic, &why)) {
      std::cerr << "render_app_icon: " << why << "\n";
      return 1;
    }
  }
  return 0;
}
