#pragma once
// The page around the program in a browser: its address's query, a message
// shown on it, the frame loop the browser drives, and the files kept in the
// browser's storage. Only the browser build has this room.
#include <functional>
#include <string>

namespace wumbly {

// The address's query without its "?" ("seed=3&scene=Game1_Piano"), as typed.
std::string pageQuery();
// The page's window in CSS pixels: the canvas's first size.
void pageSize(int* width, int* height);
// Shows `text` on the page in place of the app (a bad parameter, no canvas).
void showPageMessage(const std::string& text);

// Hands the frame step to the browser. `frame` runs in the browser's frame
// callback and answers how many seconds may pass before it is wanted again:
// 0 for the next display frame; more when nothing on the screen moves, and
// then the page sleeps until that time or the next touch, key or resize,
// whichever comes first.
void runFrameLoop(std::function<double()> frame);
// Tells the page (and its tests and benchmarks) that a frame was drawn.
void pageFrameDrawn();

// The folder the browser keeps across reloads (IndexedDB, mounted by the page
// before the program starts).
constexpr const char* kPersistentDir = "/data";
// Writes what changed under kPersistentDir through to the browser's storage.
void persistFiles();

}  // namespace wumbly
