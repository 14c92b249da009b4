#pragma once
// When the next frame is due: the one pacing policy of the app. The desktop
// loop (desktop_app.cpp) and the browser page (web/web_main.cpp) tell it what
// the last frame did and only wait as it says.
//
//   a finger, key or wheel answered: the next frame at the display's rate
//     (30 a second drawing on the CPU, else the refresh or 60; in a browser
//     the display's own frame callback);
//   motion that runs by itself (sparks, drifting clouds, a pulse): at the
//     slower ambient rate (12 a second on the CPU), a finger cutting it short;
//   a still screen: asleep until something moves by itself (a tween, a
//     timed wait's end, the automation's next event) or a finger comes, and
//     at most kIdleWakeSeconds, since the engine cannot know what a game's
//     own update() counts.
#include <limits>

namespace wumbly {

// The longest a still screen sleeps between two looks at the scene. A look
// costs a frame of scene work and no drawing, and this keeps a game's own
// changes at most this late. It stays under the clock's longest frame, so a
// wake's frame loses no game time.
constexpr double kIdleWakeSeconds = 0.25;

struct FrameFacts {
  bool shown = false;     // the frame drew and showed something
  bool sawInput = false;  // its events held a key, button, wheel or finger
  bool vsync = false;     // showing a frame waits for the display's refresh
  // The display calls each frame (a browser's animation frame callback): the
  // next one comes at its next refresh however soon it is asked for.
  bool displayPaced = false;
  double spent = 0;                                              // seconds the frame took
  double presentInterval = 1.0 / 60;                             // shortest time between two shown frames
  double ambientInterval = 1.0 / 60;                             // the same for frames that answered nothing
  double untilBusy = 0;                                          // Engine::secondsUntilBusy()
  double untilScript = std::numeric_limits<double>::infinity();  // the automation's next event
  // Runs in real time: may sleep while still. False for fixed steps
  // (--seconds), which still keep to the display's rate.
  bool mayIdle = true;
};

struct FrameWait {
  double sleep = 0;    // wait this long whatever comes (the display's rate)
  double orEvent = 0;  // then this long, unless an event comes first
  double total() const { return sleep + orEvent; }
};

FrameWait nextFrameWait(const FrameFacts& facts);

}  // namespace wumbly
