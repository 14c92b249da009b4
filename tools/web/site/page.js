// The page around the program: it mounts the browser's storage before the
// program starts, drives its frames, wakes a still page on the next touch,
// starts sound and asks for full screen on the first touch, and registers
// the service worker that keeps the site for offline visits.
"use strict";
(function () {
  const canvas = document.getElementById("canvas");
  const message = document.getElementById("message");
  const page = (window.wumblyPage = { frames: 0, firstFrame: 0, start: performance.now() });

  function showMessage(text) {
    message.textContent = text;
    message.hidden = false;
    canvas.hidden = true;
  }

  // ---- frames: the program says how long it can wait; a touch cuts the wait short.
  let timer = 0;
  let frameAsked = false;
  function tick() {
    frameAsked = false;
    const wait = Module._wumbly_web_frame();
    if (wait < 0) return;
    if (wait === 0) askFrame();
    else timer = setTimeout(() => { timer = 0; askFrame(); }, wait * 1000);
  }
  function askFrame() {
    if (timer) { clearTimeout(timer); timer = 0; }
    if (!frameAsked) { frameAsked = true; requestAnimationFrame(tick); }
  }
  function wake() { if (timer) askFrame(); }
  for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel", "touchstart", "touchmove",
                      "touchend", "touchcancel", "mousedown", "mousemove", "mouseup", "wheel", "keydown",
                      "keyup", "resize", "orientationchange", "visibilitychange", "focus"])
    window.addEventListener(type, wake, { capture: true, passive: true });

  // ---- the first touch: sound, full screen and landscape on a phone, motion where it needs asking.
  let motionAsked = false;
  function onTouch() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
    if (!motionAsked && window.DeviceMotionEvent && typeof DeviceMotionEvent.requestPermission === "function") {
      motionAsked = true;
      DeviceMotionEvent.requestPermission().catch(() => {});
    }
    if (matchMedia("(pointer: coarse)").matches && document.fullscreenEnabled && !document.fullscreenElement &&
        !page.fullScreenAsked) {
      page.fullScreenAsked = true;
      document.documentElement.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
  }
  window.addEventListener("pointerdown", onTouch, { capture: true, passive: true });
  window.addEventListener("touchend", onTouch, { capture: true, passive: true });
  window.addEventListener("keydown", onTouch, { capture: true, passive: true });

  window.Module = {
    canvas: canvas,
    print: (line) => console.log(line),
    printErr: (line) => console.error(line),
    showMessage: showMessage,
    startFrameLoop: askFrame,
    frameDrawn: () => {
      page.frames++;
      if (!page.firstFrame) {
        page.firstFrame = performance.now();
        message.hidden = true;
      }
    },
    // The settings live in IndexedDB: read before main() starts.
    preRun: [() => {
      const FS = Module.FS;
      FS.mkdir("/data");
      FS.mount(Module.IDBFS, {}, "/data");
      Module.addRunDependency("wumbly-storage");
      FS.syncfs(true, (err) => {
        if (err) console.error("wumbly: the browser's storage cannot be read: " + err);
        Module.removeRunDependency("wumbly-storage");
      });
    }],
    onAbort: (what) => showMessage("Wumbly stopped: " + what),
  };
  window.addEventListener("error", (e) => { if (!page.firstFrame) showMessage("Wumbly cannot start: " + e.message); });

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("wumbly: no offline copy: " + e));
})();
