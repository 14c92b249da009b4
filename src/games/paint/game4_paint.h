#pragma once
// The paint game: colouring pages on the painting canvas, a view that pinches
// and pans, and saving the picture as a PNG: a working copy in the data
// directory's "screenshots/", then moved into the gallery (the pictures
// folder the device names) and announced to the gallery's media scanner.
//
// A save never overwrites a painting: each save takes one name, from the
// local time, with a numbered suffix when a file of that name is already in
// either folder. A save that fails says so briefly and lets the next save run.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace wumbly {

class Canvas;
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
  std::vector<std::string> pages;
  SceneObject* pathTiles = nullptr;  // shown on the page named kPathPageName only
  SoundClip soundSave;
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

  void nextPage();
  void showPage(int index);
  int page() const { return page_; }
  // Fits the page into the room between the toolbars and sets the zoom's limits.
  void fitCamera();

 protected:
  void start() override;
  void update() override;

 private:
  void setLabel(const std::string& text);
  void saveFailed(const std::string& why);
  // The photo name free in both folders: `name`, or with "_2", "_3", ... before ".png".
  std::string freeName(const std::filesystem::path& dir, const std::filesystem::path& gallery,
                       const std::string& name) const;

  int page_ = 0;
  int fittedW_ = 0, fittedH_ = 0;
};

}  // namespace wumbly
