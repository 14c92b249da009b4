// The floor for the desktop benchmarks: a bare SDL2 window that clears and
// presents once, and again only when the system asks (exposed, resized),
// sleeping in between as a still app should; or, with --fps, one that clears
// and presents the whole window N times a second, on deadlines of its own
// clock, reading its input in between, as the least an app that answers a
// hand frame by frame must do. Whatever a real app costs above the floor of
// the same rate is its own.
//
//   bare_window [--software] [--size WxH] [--fps N]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  bool software = false;
  int w = 1280, h = 720;
  double fps = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--software") == 0) {
      software = true;
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2) return 2;
    } else if (std::strcmp(argv[i], "--fps") == 0 && i + 1 < argc) {
      fps = std::atof(argv[++i]);
      if (fps <= 0) return 2;
    } else {
      std::fprintf(stderr, "usage: bare_window [--software] [--size WxH] [--fps N]\n");
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  const Uint32 flags =
      software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  auto paint = [renderer] {
    SDL_SetRenderDrawColor(renderer, 24, 24, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  paint();
  bool running = true;
  if (fps > 0) {
    const double tick = double(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    for (Uint64 frame = 1; running; ++frame) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev))
        if (ev.type == SDL_QUIT) running = false;
      paint();
      // The next frame's deadline counts from the start, so a late frame is
      // not carried into every one after it.
      const double wait = double(frame) / fps - double(SDL_GetPerformanceCounter() - start) / tick;
      if (wait > 0) SDL_Delay(Uint32(wait * 1000));
    }
  }
  while (running) {
    SDL_Event ev;
    if (!SDL_WaitEvent(&ev)) break;
    if (ev.type == SDL_QUIT) running = false;
    if (ev.type == SDL_WINDOWEVENT &&
        (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
         ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      paint();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
