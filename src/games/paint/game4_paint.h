#pragma once
// The paint game: colouring pages on the painting canvas, a view that pinches
// and pans, and saving the picture as a PNG: a working copy in the data
// directory's "screenshots/", then moved into the gallery (the pictures
// folder the device names) and announced to the gallery's media scanner.
//
// A save never overwrites a painting: each save takes one name, from the
// local time, with a numbered suffix when a file of that name is already in
// either folder. A save that fails says so briefly, with the system's reason
// in the log, and lets the next save run.
//
// Each page keeps its painting: while the game is open, and in the data
// directory ("paintings/<page>.png", the paint without the outline, written
// durably) when the page is turned, when the child leaves, and once painting
// has paused for a moment, so a return or a restart finds it again. A kept
// file that cannot be read starts its page blank and is never written over;
// a damaged one is moved aside (see platform/paint/kept_painting.h).
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace wumbly {

class Button;
class Canvas;
class Image;
class Device;
class PaintingCanvas;
class PinchZoomCamera;
class SceneObject;

class Game4_Paint : public ComponentOf<Game4_Paint> {
 public:
  PaintingCanvas* canvas = nullptr;  // taken from the painting canvas before the first frame
  bool IS_SAVING_PHOTO = false;
  SceneObject* loadingLayout = nullptr;  // its first child carries the text label

  // Set by the scene.
  // The pages by picture name, each fetched when it is turned to, so that
  // only the page on the canvas is held (five screens of pixels otherwise).
  // An empty name is blank paper.
  std::vector<std::string> pages;
  SceneObject* pathTiles = nullptr;  // shown on the page named kPathPageName only
  SoundClip soundSave;
  // Heard as a tool puts paint down: brush, fill, eraser, stamp (PaintTool order).
  std::vector<SoundClip> toolSounds;
  // The clear-page question: wipes once its yes button is held for kClearHoldSeconds.
  SceneObject* clearDialog = nullptr;
  Button* btnClearYes = nullptr;
  Image* clearHold = nullptr;
  static constexpr double kClearHoldSeconds = 1.0;
  PinchZoomCamera* zoom = nullptr;
  Canvas* ui = nullptr;
  // Room the toolbars take at each side of the screen, in layout units.
  float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  // The wall clock saves are named by; tests pin it.
  std::function<std::time_t()> wallClock = [] { return std::time(nullptr); };

  void onClickSave();
  void finishLoadingLayout();
  Routine savePhotoAndroid(int paintMode);
  // "picture_yyyy-MM-dd_HH-mm-ss.png" for that local time.
  static std::string getPhotoName(std::time_t when);
  // The data directory followed by "/screenshots/".
  static std::filesystem::path getPhotoDirectory(const Device& device);

  void openClearDialog();
  void closeClearDialog();
  void nextPage();
  void previousPage();
  void showPage(int index);
  int page() const { return page_; }
  // Where a page's painting is kept, relative to the data directory.
  static std::filesystem::path keptPath(const std::string& page);
  // Writes the page's painting if it changed since it was last kept.
  void keepPage();
  // Fits the page into the room between the toolbars and sets the zoom's limits.
  void fitCamera();

 protected:
  void start() override;
  void update() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;

 private:
  void setLabel(const std::string& text);
  void saveFailed(const std::string& why);
  void confirming(bool on);
  // The photo name free in both folders: `name`, or with "_2", "_3", ... before ".png".
  std::string freeName(const std::filesystem::path& dir, const std::filesystem::path& gallery,
                       const std::string& name) const;

  // Whether a finger that is down now would press `target`.
  bool fingerOn(const SceneObject& target);
  void restorePage();
  // The page's painting from its kept file, if one reads whole; says in the
  // log why not, and leaves alone or moves aside the file as it must.
  std::optional<Picture> readKeptFile(const std::filesystem::path& path);
  // What interrupted saves left: half-written temporaries go, whole working copies reach the gallery.
  void sweepInterruptedSaves();

  int page_ = 0;
  int fittedW_ = 0, fittedH_ = 0;
  // Paintings of the pages left during this visit, encoded, so a page keeps
  // its painting even when the disk refuses it.
  std::map<std::string, std::vector<std::uint8_t>> kept_;
  // Kept files found unreadable this visit: left as they are, never written over.
  std::set<std::string> leftAlone_;
  std::uint64_t keptEdits_ = 0;  // the surface's edit count when the page was last kept
  double lastEdit_ = -1;         // real time of the last change not yet kept; -1: none
  double held_ = 0;              // how long the clear's yes has been held
  bool holdCancelled_ = false;   // the finger holding the clear's yes slid off it
  bool pageShown_ = false;       // nothing is kept before the first page is shown
};

}  // namespace wumbly
