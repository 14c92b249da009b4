// Where the app's own memory goes on the main menu, reached as a child
// reaches it (the start screen's play button, then the wait), drawn every
// frame by the software renderer as a window without a GPU draws it.
//
//   memory_breakdown [--size WxH]
//
// Prints the bytes held by the pictures made so far, the sound clips, the
// renderer's textures and baked quads, the rendered text lines and the open
// font sizes, and the process's resident memory beside them.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "platform/render/draw_list.h"
#include "platform/runner/engine_runner.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/ttf_text_rasterizer.h"

namespace {

double megabytes(std::size_t bytes) {
  return double(bytes) / (1024.0 * 1024.0);
}

double statusMegabytes(const char* key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key) + 1) / 1024.0;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace wumbly;
  int w = 1280, h = 720;
  if (argc == 3 && std::strcmp(argv[1], "--size") == 0 && std::sscanf(argv[2], "%dx%d", &w, &h) == 2) {
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: memory_breakdown [--size WxH]\n");
    return 2;
  }
  const double before = statusMegabytes("VmRSS:");
  TtfTextRasterizer text;
  Engine::Config config;
  config.width = w;
  config.height = h;
  EngineRunner rt(config);
  Engine& engine = rt.engine();
  registerScenes(engine.scenes());
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
  auto owned = std::make_unique<AssetRegistry>(exe.parent_path() / "resources", &text, &engine.log());
  AssetRegistry& assets = *owned;
  registerGameAssets(assets);
  engine.setResources(std::move(owned));
  SdlBackend::Config bc;
  bc.headless = true;
  bc.width = w;
  bc.height = h;
  std::string error;
  auto backend = SdlBackend::create(bc, &error);
  if (!backend) {
    std::fprintf(stderr, "memory_breakdown: %s\n", error.c_str());
    return 1;
  }
  backend->setTextRasterizer(&text);
  backend->attach(engine);
  engine.log().setSink([](const std::string&) {});

  rt.start("FirstScene");
  auto frame = [&] {
    rt.step();
    backend->drawIfChanged(engine);
  };
  while (rt.time() < 0.5) frame();
  rt.tap("Canvas/btnPlay");
  while (rt.time() < 6.0) frame();

  std::printf("main menu at %dx%d after %.1f s (%s):\n", w, h, rt.time(),
              engine.scenes().activeName().c_str());
  std::printf("  pictures made        %6.2f MB  (%zu pictures)\n", megabytes(assets.pictureBytes()),
              assets.picturesMade());
  std::printf("  sound clips          %6.2f MB\n", megabytes(assets.clipBytes()));
  std::printf("  picture textures     %6.2f MB\n", megabytes(backend->textureBytes()));
  std::printf("  baked quads          %6.2f MB  (%zu bakes)\n", megabytes(backend->bakedBytes()),
              backend->bakedCount());
  std::printf("  text lines           %6.2f MB  (%zu lines)\n",
              megabytes(backend->drawList().textCache().bytes()), backend->drawList().textCache().size());
  std::printf("  text font sizes open %6zu\n", text.textSizesOpen());
  std::printf("  process RSS          %6.2f MB  (peak %.2f MB, %.2f MB before start-up)\n",
              statusMegabytes("VmRSS:"), statusMegabytes("VmHWM:"), before);
  return 0;
}
