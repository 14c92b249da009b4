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
  // A tilt wakes a still page too, but not the steady stream of readings a
  // phone sends while it lies still (about 1 m/s² of change).
  let lastTilt = null;
  window.addEventListener("devicemotion", (e) => {
    const g = e.accelerationIncludingGravity;
    // A browser without the sensor sends empty readings: no device reads no gravity.
    if (!g || g.x === null || (g.x === 0 && g.y === 0 && g.z === 0)) return;
    Module.lastMotion = { x: g.x, y: g.y, z: g.z };
    if (!lastTilt || Math.abs(g.x - lastTilt.x) + Math.abs(g.y - lastTilt.y) + Math.abs(g.z - lastTilt.z) > 1) {
      lastTilt = { x: g.x, y: g.y, z: g.z };
      wake();
    }
  }, { passive: true });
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

  // A mono 16-bit PCM WAV file of `samples` (floats in -1..1).
  function wavBytes(samples, rate) {
    const out = new DataView(new ArrayBuffer(44 + samples.length * 2));
    const text = (at, s) => { for (let i = 0; i < s.length; i++) out.setUint8(at + i, s.charCodeAt(i)); };
    text(0, "RIFF"); out.setUint32(4, 36 + samples.length * 2, true); text(8, "WAVEfmt ");
    out.setUint32(16, 16, true); out.setUint16(20, 1, true); out.setUint16(22, 1, true);
    out.setUint32(24, rate, true); out.setUint32(28, rate * 2, true); out.setUint16(32, 2, true);
    out.setUint16(34, 16, true); text(36, "data"); out.setUint32(40, samples.length * 2, true);
    for (let i = 0; i < samples.length; i++)
      out.setInt16(44 + i * 2, Math.max(-32768, Math.min(32767, Math.round(samples[i] * 32767))), true);
    return new Uint8Array(out.buffer);
  }

  // The clips come packed as Ogg Vorbis: the browser's decoder turns them
  // back into the WAV files the program reads, once its first frame is drawn
  // (a child sees the game at once). Until a clip's WAV is there the program
  // takes it as on its way (its .ogg is still beside it): asked for, it
  // sounds when it comes, if that is soon.
  function decodeClips() {
    const FS = Module.FS;
    const list = "/resources/clips.txt";
    page.clipsPacked = performance.now();
    if (!FS.analyzePath(list).exists) { page.clipsDecoded = performance.now(); return; }
    const lines = new TextDecoder().decode(FS.readFile(list)).split("\n").filter((l) => l);
    const decoders = {};  // one per sample rate: a context is dear to make
    Promise.all(lines.map((line) => {
      const [file, rate] = line.split(" ");
      const path = "/resources/" + file;
      const ctx = decoders[rate] ||= new OfflineAudioContext(1, 1, Number(rate));
      return ctx.decodeAudioData(FS.readFile(path).slice().buffer)
        .then((audio) => FS.writeFile(path.replace(/[.]ogg$/, ".wav"), wavBytes(audio.getChannelData(0), Number(rate))))
        .catch((e) => console.error("wumbly: cannot decode " + file + ": " + e))
        // Gone either way: without its WAV the program reports the clip missing.
        .finally(() => FS.unlink(path));
    })).then(() => { page.clipsDecoded = performance.now(); });
  }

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
        setTimeout(decodeClips, 0);
      }
    },
    preRun: [() => {
      // The settings live in IndexedDB: read before main() starts.
      const FS = Module.FS;
      FS.mkdir("/data");
      FS.mount(Module.IDBFS, {}, "/data");
      Module.addRunDependency("wumbly-storage");
      FS.syncfs(true, (err) => {
        if (err) console.error("wumbly: the browser's storage cannot be read: " + err);
        Module.removeRunDependency("wumbly-storage");
      });
    }],
    onRuntimeInitialized: () => { page.runtimeReady = performance.now(); },
    onAbort: (what) => showMessage("Wumbly stopped: " + what),
  };
  window.addEventListener("error", (e) => { if (!page.firstFrame) showMessage("Wumbly cannot start: " + e.message); });

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("wumbly: no offline copy: " + e));
})();
