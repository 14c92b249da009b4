#pragma once
// The page around the program in a browser: its address's query, a message
// shown on it, the frame loop the browser drives, the canvas's size in CSS
// pixels and the device's pixel ratio, the page's back and its hiding, and
// the files kept in the browser's storage. Only the browser build has this room.
#include <functional>
#include <string>

namespace wumbly {

// The address's query without its "?" ("seed=3&scene=Game1_Piano"), as typed.
std::string pageQuery();
// The page's window in CSS pixels, and how many device pixels each holds.
void pageSize(double* cssWidth, double* cssHeight, double* deviceRatio);
// Shows `text` on the page in place of the app (a bad parameter, no canvas).
void showPageMessage(const std::string& text);
// A line on the browser's console, as information.
void consoleInfo(const std::string& text);

// Hands the frame step to the browser. `frame` runs in the browser's frame
// callback and answers how many seconds may pass before it is wanted again:
// 0 for the next display frame; more when nothing on the screen moves, and
// then the page sleeps until that time or the next touch, key or resize,
// whichever comes first; kFrameNotWanted while the page is hidden (the page
// asks again when it is shown); below 0 once the app has ended.
constexpr double kFrameNotWanted = -2;
void runFrameLoop(std::function<double()> frame);
// Tells the page (and its tests and benchmarks) that a frame was drawn.
void pageFrameDrawn();

// The page's back (a phone's back key or swipe, the browser's back button):
// `back` does what the app's back does and answers whether the app leaves
// by it, which lets the browser go back past the page.
void onPageBack(std::function<bool()> back);
// The page is hidden or frozen (true) or shown again (false).
void onPageHidden(std::function<void(bool)> hidden);

// The folder the browser keeps across reloads (IndexedDB, mounted by the page
// before the program starts; the page's memory alone where the browser has
// no IndexedDB).
constexpr const char* kPersistentDir = "/data";
// Writes what changed under kPersistentDir through to the browser's storage:
// the write runs after the call returns, one at a time, and a write asked for
// during one follows it.
void persistFiles();
// Hears how each write went (`why` says what failed), and, at once, when the
// browser keeps nothing at all (no IndexedDB, or it could not be read).
void onFilesPersisted(std::function<void(bool saved, const std::string& why)> done);
// Empty when the browser keeps the files; otherwise why it cannot.
std::string storageMissing();

}  // namespace wumbly
