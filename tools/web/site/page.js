// The page around the program: it mounts the browser's storage before the
// program starts (and asks for it to be kept), drives its frames, wakes a
// still page on the next touch, stops sound and frames while it is hidden,
// starts sound and asks for full screen on the first touch, turns the
// phone's back into the app's, fetches the clips after the first frame, and
// registers the service worker that keeps the site for offline visits once
// the page has everything.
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
  const NOT_WANTED = -2;  // hidden: the page asks again when it is shown
  function tick() {
    frameAsked = false;
    const wait = Module._wumbly_web_frame();
    if (wait === NOT_WANTED) return;
    if (wait < 0) { page.ended = true; return; }
    if (wait === 0) askFrame();
    else timer = setTimeout(() => { timer = 0; askFrame(); }, wait * 1000);
  }
  function askFrame() {
    if (timer) { clearTimeout(timer); timer = 0; }
    if (!frameAsked) { frameAsked = true; requestAnimationFrame(tick); }
  }
  function wake() { if (timer) askFrame(); }
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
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

  // ---- a lost WebGL context: the program stops drawing and the game goes
  // on; given back, the program draws everything anew on the next frame.
  // Not given back within a few seconds (or not drawable with), the parents
  // are told plainly, in the log and on the page, instead of a frozen screen.
  const CONTEXT_WAIT_MS = 5000;
  let contextTimer = 0;
  let contextMessage = false;
  function contextGone(line) {
    console.warn("wumbly: " + line + "; reload the page to play on");
    showMessage("The picture was lost. Reload the page to play on.");
    contextMessage = true;
  }
  canvas.addEventListener("webglcontextlost", (e) => {
    e.preventDefault();
    page.contextLost = (page.contextLost || 0) + 1;
    clearTimeout(contextTimer);
    contextTimer = setTimeout(() => contextGone("the browser took the drawing away and has not given it back"),
                              CONTEXT_WAIT_MS);
  });
  canvas.addEventListener("webglcontextrestored", () => {
    clearTimeout(contextTimer);
    if (contextMessage) {
      contextMessage = false;
      message.hidden = true;
      canvas.hidden = false;
    }
    wake();
  });
  canvas.addEventListener("wumblycontextfailed", () => {
    clearTimeout(contextTimer);
    contextGone("the drawing came back but cannot be drawn with");
  });

  // ---- the first touch: sound, full screen and landscape on a phone, motion where it needs asking.
  let motionAsked = false;
  function onTouch() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended" && !page.hidden) audio.resume();
    keepBackEntry();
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

  // ---- out of sight: a hidden or frozen tab plays no sound and draws no
  // frame; the program keeps what it has and writes it to the storage.
  function setHidden(hidden) {
    if (hidden === !!page.hidden || !Module._wumbly_web_hidden) return;
    page.hidden = hidden;
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (hidden) {
      page.soundWasOn = !!audio && audio.state === "running";
      if (audio) audio.suspend().catch(() => {});
    } else if (audio && page.soundWasOn) {
      audio.resume().catch(() => {});
    }
    // What the program keeps as it hides goes in keepFilesNow's one
    // transaction: a write of its own begun first would hold the storage with
    // a read that needs another task to finish.
    Module.hiding = hidden;
    Module._wumbly_web_hidden(hidden ? 1 : 0);
    Module.hiding = false;
    if (hidden) keepFilesNow();
    if (!hidden) askFrame();
  }
  // A tab being closed may run no task after this one: the program's write
  // (two trips to IndexedDB and back) would not get there. Every file under
  // /data goes to IndexedDB in one transaction started now, in the form the
  // program's writes leave them, so the next write finds them current.
  function keepFilesNow() {
    const FS = Module.FS, IDBFS = Module.IDBFS;
    const db = !Module.storageMissing && IDBFS && IDBFS.dbs && IDBFS.dbs["/data"];
    if (!db) return;
    try {
      IDBFS.getLocalSet(FS.lookupPath("/data").node.mount, (err, local) => {
        if (err) return;
        const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        let refused = "";
        for (const path of Object.keys(local.entries))
          IDBFS.loadLocalEntry(path, (e, entry) => {
            try { if (!e) store.put(entry, path); } catch (err) { refused = refused || String(err.name || err); }
          });
        const why = () => String((transaction.error && transaction.error.name) || "the write was aborted");
        const told = (saved, text) => {
          const t = Module.stringToNewUTF8(text || "");
          Module._wumbly_web_persisted(saved ? 1 : 0, t);
          Module._free(t);
        };
        transaction.oncomplete = () => told(!refused, refused);
        transaction.onerror = transaction.onabort = (e) => { if (e) e.preventDefault(); told(false, why()); };
        // Committed now, not when this task ends: the page may be gone by then.
        if (transaction.commit) transaction.commit();
      });
    } catch (e) {
      console.warn("wumbly: the files could not be kept as the page went: " + e);
    }
  }
  const seen = () => setHidden(document.visibilityState === "hidden");
  document.addEventListener("visibilitychange", seen);
  document.addEventListener("freeze", () => setHidden(true));
  document.addEventListener("resume", seen);
  window.addEventListener("pagehide", () => setHidden(true));
  window.addEventListener("pageshow", seen);

  // ---- the phone's back: one history entry of the page's own, which back
  // takes; the app goes back as its Escape does and the entry is put back,
  // unless the app leaves by it (the start screen), and then so does the page.
  function keepBackEntry() {
    if (page.ended || !Module._wumbly_web_back || (history.state && history.state.wumbly)) return;
    history.pushState({ wumbly: true }, "");
  }
  window.addEventListener("popstate", () => {
    if (!Module._wumbly_web_back || page.ended || (history.state && history.state.wumbly)) return;
    page.backs = (page.backs || 0) + 1;
    if (Module._wumbly_web_back()) {
      page.ended = true;
      history.back();
    } else {
      keepBackEntry();
      askFrame();
    }
  });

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

  // The clips come packed as Ogg Vorbis, one after the other in a file of
  // their own (wumbly-clips.data), fetched once the first frame is drawn (a
  // child sees the game at once, and a slow link brings the fonts first); the
  // browser's decoder turns them back into the WAV files the program reads.
  // Until a clip's WAV is there the program takes it as on its way (an empty
  // .ogg stands in its place from the first package): asked for, it sounds
  // when it comes, if that is soon. The first package lists them: path,
  // sample rate, and where the clip lies in the file (offset, length).
  const CLIPS = "/resources/clips.txt";
  function clipLines() {
    const FS = Module.FS;
    if (!FS.analyzePath(CLIPS).exists) return [];
    return new TextDecoder().decode(FS.readFile(CLIPS)).split("\n").filter((l) => l);
  }
  function fetchClips() {
    page.clipsRequested = performance.now();
    const lines = clipLines();
    if (!lines.length) { page.clipsPacked = page.clipsDecoded = performance.now(); afterClips(); return; }
    fetch("wumbly-clips.data")
      .then((r) => { if (!r.ok) throw new Error("HTTP " + r.status); return r.arrayBuffer(); })
      .then((packed) => decodeClips(lines, packed))
      .catch((e) => console.warn("wumbly: the clips could not be fetched; the games play without them (" + e + ")"));
  }
  function decodeClips(lines, packed) {
    const FS = Module.FS;
    page.clipsPacked = performance.now();
    const decoders = {};  // one per sample rate: a context is dear to make
    let left = lines.length;
    const finished = () => { page.clipsDecoded = performance.now(); afterClips(); };
    // Gone either way: without its WAV the program reports the clip missing.
    const done = (placed) => {
      if (FS.analyzePath(placed).exists) FS.unlink(placed);
      if (--left === 0) finished();
    };
    for (const line of lines) later(() => {
      const [file, rate, at, length] = line.split(" ");
      const placed = "/resources/" + file;
      const ctx = decoders[rate] ||= new OfflineAudioContext(1, 1, Number(rate));
      ctx.decodeAudioData(packed.slice(Number(at), Number(at) + Number(length))).then((audio) => later(() => {
        try {
          FS.writeFile(placed.replace(/[.]ogg$/, ".wav"), wavBytes(audio.getChannelData(0), Number(rate)));
        } catch (e) {
          console.warn("wumbly: cannot keep " + file + ": " + e);
        }
        done(placed);
      }), (e) => {
        console.warn("wumbly: cannot decode " + file + ": " + e);
        later(() => done(placed));
      });
    });
  }

  // Chores done a slice at a time between the page's other tasks, each slice
  // a few milliseconds, so that a touch or a frame never waits behind the
  // clips (three hundred of them in one task are a third of a second on a
  // phone's processor).
  const SLICE_MS = 6;
  const chores = [];
  const nextSlice = new MessageChannel();
  let slicePlanned = false;
  function later(chore) {
    chores.push(chore);
    if (!slicePlanned) { slicePlanned = true; nextSlice.port2.postMessage(0); }
  }
  nextSlice.port1.onmessage = () => {
    const end = performance.now() + SLICE_MS;
    while (chores.length && performance.now() < end) {
      try { chores.shift()(); } catch (e) { console.warn("wumbly: " + e); }
    }
    slicePlanned = chores.length > 0;
    if (slicePlanned) nextSlice.port2.postMessage(0);
  };

  // ---- the offline copy: registered once the page has every file, so that
  // the worker takes them from the browser's cache rather than the network.
  function afterClips() {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    const register = () => navigator.serviceWorker.register("sw.js")
      .then(() => { page.workerRegistered = performance.now(); })
      .catch((e) => console.warn("wumbly: no offline copy: " + e));
    if (document.readyState === "complete") register();
    else window.addEventListener("load", register, { once: true });
  }

  // ---- the storage: IndexedDB, asked to be kept; without it the page's
  // memory, and the program says once that nothing outlives the visit.
  function mountStorage() {
    const FS = Module.FS;
    FS.mkdir("/data");
    let idb = null;
    try { idb = window.indexedDB || null; } catch (e) { idb = null; }
    if (!idb) { Module.storageMissing = "this browser has no IndexedDB"; return; }
    FS.mount(Module.IDBFS, {}, "/data");
    Module.addRunDependency("wumbly-storage");
    FS.syncfs(true, (err) => {
      if (err) {
        Module.storageMissing = "the browser's storage cannot be read (" + ((err && err.name) || err) + ")";
        try { FS.unmount("/data"); FS.mkdir("/data"); } catch (e) { /* the memory folder stays */ }
      }
      Module.removeRunDependency("wumbly-storage");
    });
    if (navigator.storage && navigator.storage.persist)
      navigator.storage.persist().then((kept) => { page.storagePersisted = kept; }).catch(() => {});
  }

  window.Module = {
    canvas: canvas,
    // The program's log is information, not the page's errors.
    print: (line) => console.log(line),
    printErr: (line) => console.info(line),
    showMessage: showMessage,
    startFrameLoop: askFrame,
    frameDrawn: () => {
      page.frames++;
      // A benchmark that wants each frame's time sets page.frameTimes to [].
      if (page.frameTimes) page.frameTimes.push(performance.now());
      if (!page.firstFrame) {
        page.firstFrame = performance.now();
        message.hidden = true;
        keepBackEntry();
        setTimeout(fetchClips, 0);
      }
    },
    // The settings and paintings live in IndexedDB: read before main() starts.
    preRun: [mountStorage],
    onRuntimeInitialized: () => { page.runtimeReady = performance.now(); },
    onAbort: (what) => showMessage("Wumbly stopped: " + what),
  };
  window.addEventListener("error", (e) => { if (!page.firstFrame) showMessage("Wumbly cannot start: " + e.message); });

})();
