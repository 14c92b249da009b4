/*
 * Connects the program with the page's script in both directions. Calls outward go through small
 * script functions, and those that use a hook on Module do nothing when the page has not set it.
 * The page calls back to run the stored frame step or to repeat a file write, so runFrameLoop
 * stores the step before it starts the loop.
 */
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <cstdlib>

namespace wumbly {

namespace {
std::function<double()>& frameStep() {
  static std::function<double()> step;
  return step;
}
}  // namespace

// clang-format off
EM_JS(char*, wumbly_page_query, (), {
  return stringToNewUTF8(location.search.substring(1));
});
EM_JS(int, wumbly_page_width, (), { return Math.max(1, Math.round(window.innerWidth)); });
EM_JS(int, wumbly_page_height, (), { return Math.max(1, Math.round(window.innerHeight)); });
EM_JS(void, wumbly_page_message, (const char* text), {
  if (Module.showMessage) Module.showMessage(UTF8ToString(text));
});
EM_JS(void, wumbly_page_start_loop, (), {
  if (Module.startFrameLoop) Module.startFrameLoop();
});
EM_JS(void, wumbly_page_frame_drawn, (), {
  if (Module.frameDrawn) Module.frameDrawn();
});
// Several requests during one write collapse into a single further write. The persisting flag is
// cleared before the repeat, which would otherwise only set persistAgain again.
EM_JS(void, wumbly_page_persist, (), {
  // One write at a time: a save during a running one is written after it.
  if (Module.persisting) { Module.persistAgain = true; return; }
  Module.persisting = true;
  const done = (err) => {
    if (err) console.error("wumbly: cannot keep the files in the browser: " + err);
    Module.persisting = false;
    if (Module.persistAgain) { Module.persistAgain = false; _wumbly_web_persist_again(); }
  };
  FS.syncfs(false, done);
});
// clang-format on

std::string pageQuery() {
  char* q = wumbly_page_query();
  std::string s = q ? q : "";
  // The script allocated this text on the program's heap, so it is freed here once copied.
  std::free(q);
  return s;
}

void pageSize(int* width, int* height) {
  *width = wumbly_page_width();
  *height = wumbly_page_height();
}

void showPageMessage(const std::string& text) {
  wumbly_page_message(text.c_str());
}

void runFrameLoop(std::function<double()> frame) {
  frameStep() = std::move(frame);
  wumbly_page_start_loop();
}

void pageFrameDrawn() {
  wumbly_page_frame_drawn();
}

void persistFiles() {
  wumbly_page_persist();
}

}  // namespace wumbly

// What the page's script calls.
extern "C" {
EMSCRIPTEN_KEEPALIVE double wumbly_web_frame() {
  auto& step = wumbly::frameStep();
  // Answers -1 while no step is stored.
  return step ? step() : -1;
}
EMSCRIPTEN_KEEPALIVE void wumbly_web_persist_again() {
  wumbly::persistFiles();
}
}
