// The site's figures in headless Chromium from localhost, on a phone's
// processor and link as Lighthouse takes them (CPU throttled 4x through the
// DevTools protocol; 1.6 Mbit/s with 150 ms of latency):
// - the first visit: time to the first drawn frame and bytes on the wire by
//   then and in all, cold and from the service worker;
// - frames a second (median, and the worst gap between two drawn frames)
//   and main-thread busy time in 10 s, at 1x and 4x, on a phone (915 x 412
//   CSS px at ratio 2.625) and a tablet (1180 x 820 at 2): painting with a
//   finger, piano chords, a cloud dragged, the tilt maze tilted, moles
//   played, and the still menu;
// - tabs closed half a second after a stroke, and whether the stroke was kept;
// - Lighthouse's mobile scores, where its npm package is installed.
// A finger moves 60 times a second on its own clock, as a phone's glass
// reports it, never waiting for the page's answer to the last move.
//   node bench/web/web_bench.mjs [--quick] [--gpu] [--only PART,...] [--activity NAME] [--cpu 1,4]
//     (after tools/web.sh --test)
// --only runs only the parts named: first-visit, play, tabs, lighthouse (all
// four without it). --activity NAME plays only the activities whose name holds
// NAME; --cpu the CPU rates to play at (1 and 4, or 4 alone with --quick).
// --lighthouse-report FILE keeps Lighthouse's JSON.
// WUMBLY_WEB_SITE=DIR measures another build's site.
// --gpu composites with a GPU as a phone does (SwiftShader, off the main
// thread); without it Chromium composites in software, which copies the
// whole canvas on the main thread on every frame that changed it.
import { writeFile } from "node:fs/promises";
import path from "node:path";
import {
  PHONE, TABLET, canvasOf, centre, desktopDump, firstFrame, launch, object, openPage, pageDump, phoneContext,
  serveSite, siteDir, touchSession,
} from "../../tests/web/harness.mjs";

const quick = process.argv.includes("--quick");
const gpu = process.argv.includes("--gpu");
const argAfter = (flag) => { const i = process.argv.indexOf(flag); return i > 0 ? process.argv[i + 1] ?? "" : undefined; };
const only = argAfter("--only")?.split(",");
const runs = (part) => !only || only.includes(part);
const activity = argAfter("--activity") ?? "";
const rates = argAfter("--cpu") ? argAfter("--cpu").split(",").map(Number) : quick ? [4] : [1, 4];
const lighthouseReport = argAfter("--lighthouse-report");
const SEED = 3;
const server = await serveSite(siteDir());
const browser = await launch([], { gpu });
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const MOBILE_LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

async function throttle(page, cpu, link) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: cpu });
  await cdp.send("Network.enable");
  if (link) await cdp.send("Network.emulateNetworkConditions", link);
  return cdp;
}

// ---- the first visit, then one from the service worker, at 4x on the mobile link.
if (runs("first-visit")) {
  const ctx = await phoneContext(browser, PHONE);
  const runs = [];
  for (const visit of ["cold", "service worker"]) {
    const page = await ctx.newPage();
    const cdp = await throttle(page, 4, MOBILE_LINK);
    let bytes = 0, atFirst = 0;
    cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
    cdp.on("Network.dataReceived", () => {});
    await page.goto(server.url + `?seed=${SEED}`);
    await firstFrame(page, 120000);
    atFirst = bytes;
    const first = await page.evaluate(() => window.wumblyPage.firstFrame);
    await page.waitForFunction(() => window.wumblyPage.clipsDecoded > 0, null, { timeout: 120000 });
    const clips = await page.evaluate(() => window.wumblyPage.clipsDecoded);
    if (visit === "cold") {
      await page.waitForFunction(async () => (await navigator.serviceWorker.ready) && (await caches.keys()).length > 0,
                                 null, { timeout: 120000 });
      await page.waitForTimeout(2000);
    }
    runs.push(`${visit}: first frame ${(first / 1000).toFixed(2)} s with ${(atFirst / 1e6).toFixed(2)} MB on the wire, ` +
              `clips in at ${(clips / 1000).toFixed(2)} s, ${(bytes / 1e6).toFixed(2)} MB in all`);
    await page.close();
  }
  await ctx.close();
  console.log("first visit, 4x CPU, 1.6 Mbit/s 150 ms:\n  " + runs.join("\n  "));
}

// ---- frames and busy time while a child plays.
// Sends `step(k)` 60 times a second until `end`, each on time whatever the
// page is doing: awaiting each answer would slow the finger to the page's pace.
async function sixtyHz(end, step) {
  const start = Date.now(), sent = [];
  for (let k = 0; Date.now() < end - 200; k++) {
    sent.push(step(k));
    const wait = start + ((k + 1) * 1000) / 60 - Date.now();
    if (wait > 0) await new Promise((r) => setTimeout(r, wait));
  }
  await Promise.all(sent);
}

async function play(dev, cpu, scene, act, seconds = 10) {
  const ctx = await phoneContext(browser, dev);
  const t = await openPage(ctx, server.url, `seed=${SEED}&scene=${scene}${act.traced ? "&trace=1" : ""}`);
  await firstFrame(t.page, 60000);
  await t.page.waitForFunction(() => window.wumblyPage.clipsDecoded > 0, null, { timeout: 60000 });
  await t.page.waitForTimeout(1500);
  const cdp = await throttle(t.page, cpu);
  await cdp.send("Performance.enable");
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const prepared = act.prepare ? await act.prepare(t, dev) : null;
  await t.page.evaluate(() => { window.wumblyPage.frameTimes = []; });
  const start = await busy();
  const end = Date.now() + seconds * 1000;
  if (act.run) await act.run(t, dev, end, prepared);
  while (Date.now() < end) await t.page.waitForTimeout(100);
  const used = (await busy()) - start;
  const times = await t.page.evaluate(() => window.wumblyPage.frameTimes);
  await ctx.close();
  const gaps = times.slice(1).map((x, i) => x - times[i]);
  return { busy: used, fps: gaps.length ? 1000 / median(gaps) : 0, worst: gaps.length ? Math.max(...gaps) : 0,
           frames: times.length };
}

const activities = {
  "still menu": { scene: "MainMenu" },
  "painting with a finger": {
    scene: "Game4_Paint",
    async run(t, dev, end) {
      const touch = await touchSession(t.page, dev);
      const c = canvasOf(dev), r = c.height * 0.2, cx = c.width / 2, cy = c.height / 2;
      await touch.down([{ x: cx + r, y: cy, id: 1 }]);
      await sixtyHz(end, (k) => touch.move([{ x: cx + r * Math.cos(0.15 * k), y: cy + r * Math.sin(0.15 * k), id: 1 }]));
      await touch.up();
    },
  },
  "piano chords": {
    scene: "Game1_Piano",
    prepare: async (t, dev) => {
      const keys = await desktopDump("Game1_Piano", dev, SEED, 0.2);
      return [1, 3, 5, 8].map((k) => centre(object(keys, `Canvas/Piano/Teclas/Tecla${k}`)));
    },
    async run(t, dev, end, at) {
      const touch = await touchSession(t.page, dev);
      for (let i = 0; Date.now() < end - 600; i++) {
        await touch.down([at[i % 4], at[(i + 1) % 4], at[(i + 2) % 4]].map((p, f) => ({ ...p, id: f + 1 })));
        await t.page.waitForTimeout(250);
        await touch.up();
        await t.page.waitForTimeout(250);
      }
    },
  },
  "a cloud dragged": {
    scene: "Game10_Cloud",
    traced: true,
    prepare: async (t) => {
      const dump = await pageDump(t);
      const cloud = dump.objects.find((o) => o.activeInHierarchy && /^Canvas\/Cielo\/Nubols\/[^/]+$/.test(o.path) &&
                                             o.rect[0] > 10 && o.rect[0] + o.rect[2] < dump.screen[0] - 10);
      return cloud ? centre(cloud) : { x: dump.screen[0] / 2, y: dump.screen[1] / 3 };
    },
    async run(t, dev, end, from) {
      // Held and moved in slow circles high in the sky, away from the pipes.
      const touch = await touchSession(t.page, dev);
      const r = canvasOf(dev).height * 0.1;
      await touch.down([{ ...from, id: 1 }]);
      await sixtyHz(end, (k) => touch.move([{ x: from.x + r * Math.sin(0.1 * k), y: from.y + r * (1 - Math.cos(0.1 * k)) / 2,
                                               id: 1 }]));
      await touch.up();
    },
  },
  "the tilt maze tilted": {
    scene: "Game7_MazeAccel",
    async run(t, dev, end) {
      await sixtyHz(end, (k) => t.page.evaluate(([x, y]) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
        accelerationIncludingGravity: { x, y, z: 8 }, acceleration: { x: 0, y: 0, z: 0 }, interval: 16 })),
      [5 * Math.cos(0.05 * k), 5 * Math.sin(0.05 * k)]));
    },
  },
  "moles played": {
    scene: "Game6_Mole",
    prepare: async (t, dev) => {
      const field = await desktopDump("Game6_Mole", dev, SEED, 1);
      return field.objects.filter((o) => o.activeInHierarchy && o.name === "topo" && o.path.startsWith("Canvas/field/"))
        .map((o) => ({ x: o.rect[0] + o.rect[2] / 2, y: o.rect[1] + o.rect[3] * 0.3 }));
    },
    async run(t, dev, end, holes) {
      // A child tapping hole after hole, a tap every quarter of a second.
      const touch = await touchSession(t.page, dev);
      for (let i = 0; Date.now() < end - 300 && holes.length; i++) {
        await touch.tap(holes[(i * 4) % holes.length].x, holes[(i * 4) % holes.length].y);
        await t.page.waitForTimeout(190);
      }
    },
  },
};

for (const dev of runs("play") ? [PHONE, TABLET] : []) {
  const c = canvasOf(dev);
  for (const cpu of rates) {
    console.log(`${dev.name} (${dev.width}x${dev.height} at ${dev.ratio}, canvas ${c.width}x${c.height}), CPU ${cpu}x, ` +
                `${gpu ? "GPU" : "software"} compositing:`);
    for (const [name, act] of Object.entries(activities).filter(([n]) => n.includes(activity))) {
      const r = await play(dev, cpu, act.scene, act);
      const frames = name === "still menu" ? `${r.frames} frames drawn`
        : `${r.fps.toFixed(1)} frames/s median, worst gap ${r.worst.toFixed(0)} ms`;
      console.log(`  ${name.padEnd(24)} ${frames}; main thread busy ${r.busy.toFixed(2)} s in 10 s`);
    }
  }
}

// ---- a stroke, then the tab closed half a second later.
if (runs("tabs")) {
  const trials = quick ? 5 : 20;
  let kept = 0, last = 0;
  const ctx = await phoneContext(browser, PHONE);
  for (let i = 0; i < trials; i++) {
    const t = await openPage(ctx, server.url, `seed=${SEED}&scene=Game4_Paint`);
    await firstFrame(t.page);
    await t.page.waitForTimeout(800);
    const touch = await touchSession(t.page, PHONE);
    const c = canvasOf(PHONE), y = c.height * (0.3 + 0.4 * ((i * 7) % 10) / 10);
    await touch.down([{ x: c.width * 0.3, y, id: 1 }]);
    for (let k = 1; k <= 10; k++) { await touch.move([{ x: c.width * (0.3 + 0.03 * k), y, id: 1 }]); await t.page.waitForTimeout(16); }
    await touch.up();
    await t.page.waitForTimeout(500);
    await t.page.close();
    const check = await openPage(ctx, server.url, `seed=${SEED}&scene=MainMenu`);
    await firstFrame(check.page);
    const size = await check.page.evaluate(() => {
      const p = "/data/paintings/paint_page_shapes.png";
      return Module.FS.analyzePath(p).exists ? Module.FS.stat(p).size : 0;
    });
    if (size > 0 && size !== last) kept++;
    last = size;
    await check.page.close();
  }
  await ctx.close();
  console.log(`tabs closed 0.5 s after a stroke: ${kept} of ${trials} strokes kept`);
}

// ---- Lighthouse, mobile, where its package is installed (npm i -E lighthouse@12.2.3 in bench/web).
if (runs("lighthouse")) try {
  const { default: lighthouse } = await import("lighthouse");
  // The system's Chromium again, with a debugging port Lighthouse drives it through.
  const port = 9300 + (process.pid % 500);
  const audited = await launch([`--remote-debugging-port=${port}`], { gpu });
  try {
    const result = await lighthouse(server.url, { port, output: "json", logLevel: "error", formFactor: "mobile" });
    const lhr = result.lhr;
    const score = (k) => (lhr.categories[k].score ?? 0).toFixed(2);
    const audit = (k) => lhr.audits[k].displayValue;
    console.log(`lighthouse (mobile): performance ${score("performance")}, accessibility ${score("accessibility")}, ` +
                `best practices ${score("best-practices")}; total blocking time ${audit("total-blocking-time")}, ` +
                `largest contentful paint ${audit("largest-contentful-paint")}, time to interactive ${audit("interactive")}`);
    // The long tasks it counts in the blocking time, by what ran them.
    const tasks = lhr.audits["long-tasks"].details?.items ?? [];
    console.log(`  long tasks: ${tasks.length}` + (tasks.length ? ", " : "") +
                tasks.map((t) => `${t.duration.toFixed(0)} ms at ${t.startTime.toFixed(0)} ms (${path.basename(String(t.url))})`)
                  .join(", "));
    if (lighthouseReport) await writeFile(lighthouseReport, JSON.stringify(lhr, null, 1));
    for (const [k, a] of Object.entries(lhr.audits))
      if (a.score !== null && a.score < 1 && ["binary", "numeric"].includes(a.scoreDisplayMode) &&
          Object.values(lhr.categories).some((c) => c.auditRefs.some((r) => r.id === k && r.weight > 0)))
        console.log(`  below full marks: ${k} (${a.score})`);
  } finally {
    await audited.close();
  }
} catch (e) {
  console.log(`lighthouse: not run (${String(e.message || e).split("\n")[0]})`);
}

await browser.close();
await server.stop();
