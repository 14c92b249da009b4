#pragma once
// The desktop backend: a resizable window (or, headless, an off-screen
// software surface) that shows the engine's canvas letterboxed, and turns
// mouse, touch, keyboard and accelerometer events into engine input.
// SDL stays behind this header; the app only sees plain types.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_out.h"
#include "platform/render/picture.h"

namespace wumbly {

class Engine;
class TextRasterizer;
class DrawList;

class SdlBackend {
 public:
  struct Config {
    bool headless = false;
    int width = 1280, height = 720;  // canvas size (the window's first size)
    std::string title = "Wumbly";
    // The window is a browser page's canvas: its size in pixels is what the
    // page gives it (setWindowSize, in device pixels), and the canvas is the
    // whole of it in whatever shape it has, never letterboxed.
    bool sizedByPage = false;
    // Whether a scene's orientation request turns the canvas: the desktop's
    // window and off-screen surface stand in for a phone that turns. Where
    // only the person holding the device can turn it (a page), the canvas
    // keeps its shape and the app shows its turn sign instead.
    bool turnable = true;
  };
  // Null with `error` filled when SDL cannot give us a window or renderer.
  static std::unique_ptr<SdlBackend> create(const Config& config, std::string* why = nullptr);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool headless() const;
  // Which SDL renderer draws ("software", "opengl", "opengles2" ...).
  std::string rendererName() const;
  // Why the window draws on the CPU though it asked for a GPU (SDL's
  // error: a browser that gives no WebGL); empty when it draws with one, or
  // never asked (headless, or a desktop without a graphics device).
  const std::string& gpuRefused() const;
  // Connects the engine: its screen size follows the canvas, and it reaches
  // the window through orientation and screen-saver requests. Call once,
  // before the first scene loads.
  void attach(Engine& engine);
  void setTextRasterizer(TextRasterizer* text);

  struct KeyEvent {
    std::string name;  // "Escape", "F11", "Left", "Right", "Up", "Down"
    bool down = true;
  };
  // Handles pending window and input events; keys come back to the caller.
  std::vector<KeyEvent> pollEvents();
  // Sleeps until an event arrives or `seconds` pass, whichever is first; the
  // event stays for pollEvents. Returns at once when headless.
  void waitForEvent(double seconds);
  bool closeRequested() const;
  void toggleFullScreen();
  // Gives the window (or the off-screen surface) a new size in pixels: the
  // page's canvas when the page was resized or turned.
  void setWindowSize(int width, int height);
  // Shows `picture` alone, centred at `share` of the canvas's shorter side on
  // a plain background (fills `capture` with it when given): the turn sign.
  void drawAlone(const PictureRef& picture, float share, Picture* capture = nullptr);

  // Draws the engine's scene; fills `capture` (when given) with the canvas
  // pixels before the frame is shown.
  void draw(const Engine& engine, Picture* capture = nullptr);
  // Draws and shows the scene only when that changes what the window shows
  // (or the window lost its contents); true when it did. A still screen
  // costs one walk over the scene and nothing on the renderer; on the
  // software renderer a changed one redraws and shows only the rectangles
  // whose pixels changed, so a small change costs in proportion to its area.
  bool drawIfChanged(const Engine& engine);
  // The canvas pixels the target holds now (what the last draw left).
  void capture(Picture& out);
  // Shortest time between two shown frames: the display's refresh when the
  // renderer waits for it, else 1/60 s.
  double presentInterval() const;
  // Shortest time between two shown frames that answer nothing the user did
  // (motion that runs by itself): longer than presentInterval when drawing
  // on the CPU.
  double ambientInterval() const;
  // True when the last pollEvents took a key, button, wheel or finger event.
  bool sawInput() const;
  // Some picture drawn from its scaled copy while it moved now waits for
  // its exact drawing, which takes a few more frames: not yet still.
  bool settling() const;
  // True when showing a frame waits for the display's refresh.
  bool vsync() const;
  const DrawList& drawList() const;
  // Pictures the software path keeps ready to copy (scaled, turned, tinted).
  std::size_t bakedCount() const;
  // Bytes the renderer holds: textures of pictures, and baked quads.
  std::size_t textureBytes() const;
  std::size_t bakedBytes() const;

  // Sound out (on the desktop SdlAudioOut, in the browser SDL2_mixer);
  // silence when headless or when no device opens
  // (`why` then says what happened).
  std::unique_ptr<AudioOut> openAudio(std::string* why = nullptr);

 private:
  struct Impl;
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace wumbly
