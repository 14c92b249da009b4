#include "platform/web/web_page.h"

#include <emscripten.h>

#include <cstdlib>

namespace wumbly {

namespace {
std::function<double()>& frameStep() {
  static std::function<double()> step;
  return step;
}
std::function<bool()>& backStep() {
  static std::function<bool()> back;
  return back;
}
std::function<void(bool)>& hiddenStep() {
  static std::function<void(bool)> hidden;
  return hidden;
}
std::function<void(bool, const std::string&)>& persisted() {
  static std::function<void(bool, const std::string&)> done;
  return done;
}

std::string taken(char* text) {
  std::string s = text ? text : "";
  std::free(text);
  return s;
}
}  // namespace

// clang-format off
EM_JS(char*, wumbly_page_query, (), {
  return stringToNewUTF8(location.search.substring(1));
});
EM_JS(void, wumbly_page_size, (double* out), {
  HEAPF64[out >> 3] = Math.max(1, window.innerWidth);
  HEAPF64[(out >> 3) + 1] = Math.max(1, window.innerHeight);
  HEAPF64[(out >> 3) + 2] = window.devicePixelRatio || 1;
});
EM_JS(void, wumbly_page_message, (const char* text), {
  if (Module.showMessage) Module.showMessage(UTF8ToString(text));
});
EM_JS(void, wumbly_console_info, (const char* text), { console.info(UTF8ToString(text)); });
EM_JS(void, wumbly_page_start_loop, (), {
  if (Module.startFrameLoop) Module.startFrameLoop();
});
EM_JS(void, wumbly_page_frame_drawn, (), {
  if (Module.frameDrawn) Module.frameDrawn();
});
EM_JS(char*, wumbly_page_storage_missing, (), {
  return stringToNewUTF8(Module.storageMissing || "");
});
EM_JS(void, wumbly_page_persist, (), {
  // The page writes everything itself as it hides (page.js, keepFilesNow).
  if (Module.storageMissing || Module.hiding) return;
  // One write at a time: a save during a running one is written after it.
  if (Module.persisting) { Module.persistAgain = true; return; }
  Module.persisting = true;
  FS.syncfs(false, (err) => {
    Module.persisting = false;
    // A refused write (the quota, a storage the browser cleared) is tried
    // again with the next one: the browser's copy stays older than the
    // page's, so that write takes every file still out of date.
    const why = stringToNewUTF8(err ? String((err && (err.name || err.message)) || err) : "");
    _wumbly_web_persisted(err ? 0 : 1, why);
    _free(why);
    if (Module.persistAgain) { Module.persistAgain = false; _wumbly_web_persist_again(); }
  });
});
// clang-format on

std::string pageQuery() {
  return taken(wumbly_page_query());
}

void pageSize(double* cssWidth, double* cssHeight, double* deviceRatio) {
  double v[3] = {1, 1, 1};
  wumbly_page_size(v);
  *cssWidth = v[0];
  *cssHeight = v[1];
  *deviceRatio = v[2];
}

void showPageMessage(const std::string& text) {
  wumbly_page_message(text.c_str());
}

void consoleInfo(const std::string& text) {
  wumbly_console_info(text.c_str());
}

void runFrameLoop(std::function<double()> frame) {
  frameStep() = std::move(frame);
  wumbly_page_start_loop();
}

void pageFrameDrawn() {
  wumbly_page_frame_drawn();
}

void onPageBack(std::function<bool()> back) {
  backStep() = std::move(back);
}

void onPageHidden(std::function<void(bool)> hidden) {
  hiddenStep() = std::move(hidden);
}

void persistFiles() {
  wumbly_page_persist();
}

void onFilesPersisted(std::function<void(bool, const std::string&)> done) {
  persisted() = std::move(done);
}

std::string storageMissing() {
  return taken(wumbly_page_storage_missing());
}

}  // namespace wumbly

// What the page's script calls.
extern "C" {
EMSCRIPTEN_KEEPALIVE double wumbly_web_frame() {
  auto& step = wumbly::frameStep();
  return step ? step() : -1;
}
EMSCRIPTEN_KEEPALIVE int wumbly_web_back() {
  auto& back = wumbly::backStep();
  return back && back() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void wumbly_web_hidden(int hidden) {
  if (auto& step = wumbly::hiddenStep()) step(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void wumbly_web_persist_again() {
  wumbly::persistFiles();
}
EMSCRIPTEN_KEEPALIVE void wumbly_web_persisted(int saved, const char* why) {
  if (auto& done = wumbly::persisted()) done(saved != 0, why ? why : "");
}
}
