#include "games/paint/game4_paint.h"

#include <algorithm>

#include "games/paint/paint_path.h"
#include "games/paint/paint_pictures.h"
#include "games/paint/pinch_zoom_camera.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/io/png.h"
#include "platform/paint/kept_painting.h"
#include "platform/paint/painting_canvas.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/services/device.h"
#include "platform/services/host.h"
#include "platform/services/resources.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace fs = std::filesystem;

namespace {
constexpr double kConfirmSeconds = 1.5;
// Painting paused this long is kept on disk, so a killed app loses at most that much.
constexpr double kKeepAfterSeconds = 2.0;
const char* const kKeptDirectory = "paintings";
// The tools' sounds sit well under the game's other sounds.
constexpr float kToolVolume = 0.35f;

bool isPhotoName(const std::string& name) {
  return name.rfind("picture_", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}
bool isKeptName(const std::string& name) {
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}
}  // namespace

std::string Game4_Paint::getPhotoName(std::time_t when) {
  return "picture_" + Device::formatLocalTime(when, "%Y-%m-%d_%H-%M-%S") + ".png";
}

fs::path Game4_Paint::getPhotoDirectory(const Device& device) {
  return device.dataDirectory() / "screenshots" / "";
}

void Game4_Paint::start() {
  canvas = PaintingCanvas::current(engine());
  if (!canvas) {
    log().write("Game4_Paint: the painting canvas is not assigned (" + object().path() + ")");
    return;
  }
  sweepInterruptedSaves();
  canvas->onToolUsed = [this](PaintTool tool) {
    const std::size_t i = std::size_t(tool);
    if (i < toolSounds.size() && toolSounds[i])
      if (auto* sound = object().get<SoundPlayer>()) sound->playOneShot(toolSounds[i], kToolVolume);
  };
  showPage(0);
  fitCamera();
}

void Game4_Paint::update() {
  if (screen().width() != fittedW_ || screen().height() != fittedH_) fitCamera();
  if (!canvas) return;
  if (clearDialog && clearDialog->activeSelf() && btnClearYes) {
    // A finger that slides off the tick cancels the hold until it lifts, as a
    // press that leaves a button is no press: only a finger kept on it wipes.
    if (!btnClearYes->pressed())
      holdCancelled_ = false;
    else if (!fingerOn(btnClearYes->object()))
      holdCancelled_ = true;
    held_ = btnClearYes->pressed() && !holdCancelled_ ? held_ + time().unscaledDeltaTime : 0;
    if (clearHold) clearHold->setFillAmount(float(held_ / kClearHoldSeconds));
    if (held_ >= kClearHoldSeconds) {
      canvas->clear();  // one step: undo brings the painting back
      closeClearDialog();
    }
  }
  // Kept once the child has paused: not in the middle of a stroke, where
  // encoding the page would cost a frame.
  const double now = time().unscaledTime;
  if (canvas->surface().edits() != keptEdits_) {
    if (lastEdit_ < 0) lastEdit_ = now;
    if (input().touchCount() > 0) lastEdit_ = now;
    if (now - lastEdit_ >= kKeepAfterSeconds) keepPage();
  } else {
    lastEdit_ = -1;
  }
}

bool Game4_Paint::fingerOn(const SceneObject& target) {
  for (const Touch& t : input().touches())
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled &&
        engine().events().pressTarget(t.position) == &target)
      return true;
  return false;
}

void Game4_Paint::onDestroy() {
  keepPage();
}

void Game4_Paint::onApplicationPause(bool paused) {
  // A closed tab or a phone that ends a hidden app gives no two seconds more.
  if (paused) keepPage();
}

fs::path Game4_Paint::keptPath(const std::string& page) {
  std::string name = page.empty() ? "paint/page_blank" : page;
  for (char& c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) c = '_';
  return fs::path(kKeptDirectory) / (name + ".png");
}

void Game4_Paint::keepPage() {
  if (!canvas || !pageShown_ || canvas->surface().edits() == keptEdits_) return;
  keptEdits_ = canvas->surface().edits();
  lastEdit_ = -1;
  const fs::path path = keptPath(pages[std::size_t(page_)]);
  std::vector<std::uint8_t> bytes;
  std::string why;
  // The paint picture itself, not a copy: it is encoded before anything paints again.
  if (!canvas->surface().blank())
    bytes = encodePng(*canvas->surface().picture(), &why).value_or(std::vector<std::uint8_t>{});
  if (bytes.empty() && !why.empty()) {
    log().write("Painting not kept: " + path.string() + " (" + why + ")");
    return;
  }
  Device& dev = device();
  // A kept file that could not be read is neither written over nor removed.
  const bool onDisk = !leftAlone_.count(path.string());
  if (bytes.empty()) {
    // A page wiped clean keeps nothing.
    kept_.erase(path.string());
    std::error_code ec;
    if (onDisk) fs::remove(dev.dataDirectory() / path, ec);
    return;
  }
  kept_[path.string()] = bytes;
  if (!onDisk) return;
  if (!dev.createDirectories(kKeptDirectory, &why))
    why = "cannot create " + (dev.dataDirectory() / kKeptDirectory).string() + ": " + why;
  else if (dev.writeBytes(path, bytes, &why))
    return;
  log().write("Painting kept only until the game closes: " + path.string() + " (" + why + ")");
}

void Game4_Paint::restorePage() {
  const fs::path path = keptPath(pages[std::size_t(page_)]);
  PaintSurface& surface = canvas->surface();
  std::optional<Picture> paint;
  if (auto it = kept_.find(path.string()); it != kept_.end())
    paint = decodeKeptPainting(it->second, surface.width(), surface.height());  // this visit's own
  else if (!leftAlone_.count(path.string()))
    paint = readKeptFile(path);
  // Without one, the page stays as it was set: blank paper.
  if (paint) surface.loadPaint(*paint);
  keptEdits_ = surface.edits();
  lastEdit_ = -1;
  pageShown_ = true;
}

std::optional<Picture> Game4_Paint::readKeptFile(const fs::path& path) {
  const PaintSurface& surface = canvas->surface();
  KeptPainting kept = readKeptPainting(device(), path, surface.width(), surface.height());
  switch (kept.state) {
    case KeptPainting::State::Missing:
      break;
    case KeptPainting::State::Read:
      return std::move(kept.paint);
    case KeptPainting::State::Unreadable:
      // The painting may be fine and only out of reach for now: writing over
      // the file would lose it for good. This visit keeps the page in memory.
      leftAlone_.insert(path.string());
      log().write("Kept painting not read: " + path.string() + " (" + kept.why +
                  "); the page starts blank, and the file is left as it is: this page is kept only until "
                  "the game closes");
      break;
    case KeptPainting::State::Damaged:
      if (std::string why; !setKeptPaintingAside(device(), path, &why)) {
        // Where it cannot be moved, it is not written over either.
        leftAlone_.insert(path.string());
        log().write("Kept painting damaged: " + path.string() + " (" + kept.why +
                    "); it cannot be moved aside (" + why +
                    "), so it is left as it is and the page starts blank, kept only until the game closes");
      } else {
        log().write("Kept painting damaged: " + path.string() + " (" + kept.why + "); moved it aside as " +
                    damagedKeptPath(path).string() + ", and the page starts blank");
      }
      break;
  }
  return std::nullopt;
}

void Game4_Paint::sweepInterruptedSaves() {
  Device& dev = device();
  const fs::path dir = getPhotoDirectory(dev), gallery = dev.picturesDirectory();
  sweepDeadTemporaries(dir, [](const std::string& n) { return isPhotoName(n); });
  sweepDeadTemporaries(gallery, [](const std::string& n) { return isPhotoName(n); });
  sweepDeadTemporaries(dev.dataDirectory() / kKeptDirectory,
                       [](const std::string& n) { return isKeptName(n); });
  // A working copy still here is a save killed before its move: it reaches the gallery now.
  std::error_code ec;
  std::vector<fs::path> orphans;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (isPhotoName(it->path().filename().string()) && it->is_regular_file()) orphans.push_back(it->path());
  if (orphans.empty() || !dev.createDirectories(gallery)) return;
  for (const fs::path& from : orphans) {
    const std::string name = from.filename().string(), stem = name.substr(0, name.size() - 4);
    fs::path to = gallery / name;
    for (int n = 2; dev.exists(to); ++n) to = gallery / (stem + "_" + std::to_string(n) + ".png");
    std::string why;
    if (dev.move(from, to, &why)) {
      log().write("Saved from an interrupted save: " + to.string());
      host().scanMediaFile(to.string());
    } else {
      log().write("Not moved: " + from.string() + " (" + why + ")");
    }
  }
}

void Game4_Paint::fitCamera() {
  Camera* cam = zoom && zoom->camera() ? zoom->camera() : Camera::main(engine());
  if (!cam || !canvas) return;
  auto* shown = canvas->object().get<SpriteRenderer>();
  const float ppuPicture = shown ? shown->pixelsPerUnit : 100.f;
  const float sw = float(screen().width()), sh = float(screen().height());
  fittedW_ = screen().width();
  fittedH_ = screen().height();
  if (sw <= 0 || sh <= 0) return;
  const float k = ui ? ui->scaleFactor() : 1.f;
  const float x0 = marginLeft * k, x1 = sw - marginRight * k;
  const float y0 = marginBottom * k, y1 = sh - marginTop * k;
  const float fw = std::max(1.f, x1 - x0), fh = std::max(1.f, y1 - y0);
  const float picW = float(canvas->surface().width()) / ppuPicture;
  const float picH = float(canvas->surface().height()) / ppuPicture;
  const float ppu = std::min(fw / picW, fh / picH);
  const float size = sh / (2 * ppu);
  const Vec3 centre = canvas->object().position();
  const Vec3 at{centre.x - ((x0 + x1) / 2 - sw / 2) / ppu, centre.y - ((y0 + y1) / 2 - sh / 2) / ppu,
                cam->object().position().z};
  cam->orthographic = true;
  cam->orthographicSize = size;
  cam->object().setPosition(at);
  if (zoom) {
    // Fully out shows the whole page; fully in, a sixth of it. The pan keeps
    // the middle of the view over the page.
    zoom->maxOrthoZoom = size;
    zoom->minOrthoZoom = size / 6;
    zoom->orthoZoomSpeed = size / (0.5f * sh);
    zoom->panLimitMin = {at.x - picW * 0.45f, at.y - picH * 0.45f};
    zoom->panLimitMax = {at.x + picW * 0.45f, at.y + picH * 0.45f};
  }
}

void Game4_Paint::showPage(int index) {
  if (!canvas || pages.empty()) return;
  keepPage();
  page_ = ((index % int(pages.size())) + int(pages.size())) % int(pages.size());
  const std::string& name = pages[std::size_t(page_)];
  canvas->setPage(name.empty() ? nullptr : resources().picture(name));
  // The canvas holds the page while it shows; the page left goes with it,
  // and is read back if the child turns to it again.
  if (!name.empty()) resources().letGo(name);
  restorePage();
  if (pathTiles) {
    const bool path = pages[std::size_t(page_)] == kPathPageName;
    // Fresh tiles for every visit: every light off, and the trace starts anew.
    PaintPath::anteriorPos.clear();
    for (SceneObject* tile : pathTiles->children())
      for (const char* part : {"center", "up", "down", "right", "left"})
        if (SceneObject* c = tile->find(part)) c->setActive(false);
    pathTiles->setActive(path);
  }
}

void Game4_Paint::nextPage() {
  showPage(page_ + 1);
}

void Game4_Paint::openClearDialog() {
  held_ = 0;
  if (clearHold) clearHold->setFillAmount(0);
  if (clearDialog) clearDialog->setActive(true);
}

void Game4_Paint::closeClearDialog() {
  held_ = 0;
  if (clearDialog) clearDialog->setActive(false);
}

void Game4_Paint::previousPage() {
  showPage(page_ - 1);
}

void Game4_Paint::setLabel(const std::string& text) {
  if (!loadingLayout || loadingLayout->childCount() == 0) return;
  if (auto* label = loadingLayout->child(0)->get<Text>()) label->text = text;
}

void Game4_Paint::onClickSave() {
  if (IS_SAVING_PHOTO) return;
  // The last save's confirmation must not close this save's overlay.
  stopRoutine("finishLoadingLayout");
  if (loadingLayout) loadingLayout->setActive(true);
  confirming(false);
  // Every save starts from the waiting text, not from the last one's "Ok!".
  setLabel("...");
  IS_SAVING_PHOTO = true;
  startRoutine("savePhotoAndroid", savePhotoAndroid(0));
}

void Game4_Paint::finishLoadingLayout() {
  if (loadingLayout) loadingLayout->setActive(false);
}

void Game4_Paint::saveFailed(const std::string& why) {
  log().write("Not saved: " + why);
  IS_SAVING_PHOTO = false;
  setLabel("Not saved");
  confirming(true);
  invoke("finishLoadingLayout", kConfirmSeconds, [this] { finishLoadingLayout(); });
}

std::string Game4_Paint::freeName(const fs::path& dir, const fs::path& gallery,
                                  const std::string& name) const {
  const std::string stem = name.substr(0, name.size() - 4);
  std::string candidate = name;
  for (int n = 2; device().exists(dir / candidate) || device().exists(gallery / candidate); ++n)
    candidate = stem + "_" + std::to_string(n) + ".png";
  return candidate;
}

Routine Game4_Paint::savePhotoAndroid(int paintMode) {
  // The frame's painting is done by the end of it.
  co_await endOfFrame();
  if (!canvas) {
    saveFailed("no painting canvas");
    co_return;
  }
  const PictureRef shot = canvas->screenshot(paintMode);
  const std::optional<std::vector<std::uint8_t>> png = shot ? encodePng(*shot) : std::nullopt;
  if (!png) {
    saveFailed("the picture could not be encoded");
    co_return;
  }

  Device& dev = device();
  const fs::path dir = getPhotoDirectory(dev);
  log().write("Path:" + dir.string());
  if (!dev.exists(dir)) {
    log().write("Create");
    std::string why;
    if (!dev.createDirectories(dir, &why)) {
      saveFailed("cannot create " + dir.string() + " (" + why + ")");
      co_return;
    }
  }
  const fs::path gallery = dev.picturesDirectory();
  // One name for both copies, read once: two saves in one second each get their own.
  const std::string name = freeName(dir, gallery, getPhotoName(wallClock()));
  const fs::path picturePath = dir / name;
  log().write("Path:" + picturePath.string());
  std::string why;
  if (!dev.writeBytes(picturePath, *png, &why) || !dev.exists(picturePath)) {
    log().write("No Existe la imagen");
    saveFailed("cannot write " + picturePath.string() + " (" + (why.empty() ? "it is not there" : why) + ")");
    co_return;
  }
  if (!dev.exists(gallery)) {
    log().write("Create path_final");
    if (!dev.createDirectories(gallery, &why)) {
      saveFailed("cannot create " + gallery.string() + " (" + why + "); the picture stays in " +
                 picturePath.string());
      co_return;
    }
  }
  const fs::path finalPath = gallery / name;
  log().write("MovePhoto");
  log().write("picturePath: " + picturePath.string());
  log().write("path_final: " + finalPath.string());
  if (!dev.move(picturePath, finalPath, &why) || !dev.exists(finalPath)) {
    saveFailed("cannot move it to " + finalPath.string() + " (" + (why.empty() ? "it is not there" : why) +
               "); the picture stays in " + picturePath.string());
    co_return;
  }
  dev.fileWritten(finalPath);
  host().scanMediaFile(finalPath.string());
  // Where the device must still hand it over (a browser), "Ok!" waits for that.
  for (const auto handOver = dev.handOverPicture(finalPath); !handOver->done || !handOver->went;) {
    if (handOver->done) {
      saveFailed(handOver->why);
      co_return;
    }
    co_await nextFrame();
  }
  if (soundSave)
    if (auto* sound = object().get<SoundPlayer>()) sound->playOneShot(soundSave);

  IS_SAVING_PHOTO = false;
  setLabel("Ok!");
  confirming(true);
  invoke("finishLoadingLayout", kConfirmSeconds, [this] { finishLoadingLayout(); });
}

void Game4_Paint::confirming(bool on) {
  // While "Ok!" shows, presses reach the page and its buttons again: a new
  // save may start in these 1.5 s.
  if (loadingLayout)
    if (auto* veil = loadingLayout->get<Image>()) veil->raycastTarget = !on;
}

}  // namespace wumbly
