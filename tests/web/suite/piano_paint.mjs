// The piano's fingers and late clips, and paint: pinch, the stroke under the
// finger, the save.
import { decodePng, pixelDifference } from "../png.mjs";
import { canvasOf, centre, desktopDump, firstFrame, object, openPage, touchSession, waitForTrace } from "../harness.mjs";
import { SEED, test, SIDE, check, stillFrames, openScene } from "./steps.mjs";

test("a piano key pressed before the clips are unpacked sounds its note when it comes", async ({ ctx, server, dev }) => {
  const keys = await desktopDump("Game1_Piano", dev, SEED, 0.2);
  const key = centre(object(keys, "Canvas/Piano/Teclas/Tecla1"));
  const t = await openPage(ctx, server.url, `seed=${SEED}&trace=1&scene=Game1_Piano`);
  await firstFrame(t.page);
  const touch = await touchSession(t.page, dev);
  await touch.tap(key.x, key.y);
  check(!(await t.page.evaluate(() => window.wumblyPage.clipsDecoded)), "the clips were in before the key was pressed");
  await waitForTrace(t, (e) => e.event === "sound" && e.clip.startsWith("piano/note/"), "the late note", 5000);
});

test("a three-finger chord on the piano sounds three notes in one frame and lifting ends them", async ({ ctx, server, dev }) => {
  const keys = await desktopDump("Game1_Piano", dev, SEED, 0.2);
  const at = [1, 3, 5].map((k) => centre(object(keys, `Canvas/Piano/Teclas/Tecla${k}`)));
  const t = await openScene(ctx, server, "Game1_Piano");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(500);
  const idle = await t.page.screenshot();
  await touch.down(at.map((p, i) => ({ ...p, id: i + 1 })));
  await waitForTrace(t, (e) => e.event === "sound" && e.clip === "piano/note/G4", "the third note");
  const notes = t.trace.filter((e) => e.event === "sound" && e.clip.startsWith("piano/note/"));
  check(notes.length === 3, `${notes.map((n) => n.clip).join(", ")}`);
  check(new Set(notes.map((n) => n.frame)).size === 1, `notes in frames ${notes.map((n) => n.frame).join(", ")}`);
  await t.page.waitForTimeout(300);
  const held = await t.page.screenshot();
  check(pixelDifference(idle, held) > 0.002, "the held keys look the same as free ones");
  await touch.up();
  // Lifted, the keys come back up and the page goes still again: a second
  // without a frame drawn, within ten (the sparks and the keys' last exact
  // drawing take longer on a busy machine).
  let frames = await stillFrames(t.page);
  for (let waited = 0; ; waited += 1000) {
    await t.page.waitForTimeout(1000);
    const now = await stillFrames(t.page);
    if (now === frames) break;
    check(waited < 9000, "the page kept drawing after the fingers lifted");
    frames = now;
  }
  check(pixelDifference(idle, await t.page.screenshot()) < 0.002, "the keys stayed down after the lift");
});

test("a two-finger pinch zooms the paint page", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game4_Paint");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(800);
  const before = await t.page.screenshot();
  const c = canvasOf(dev), k = c.width / dev.width;  // the same fingers' spread in CSS pixels
  const cx = c.width / 2, cy = c.height / 2;
  await touch.down([{ x: cx - 30 * k, y: cy, id: 1 }, { x: cx + 30 * k, y: cy, id: 2 }]);
  for (let d = 30; d <= 150; d += 10) {
    await touch.move([{ x: cx - d * k, y: cy, id: 1 }, { x: cx + d * k, y: cy, id: 2 }]);
    await t.page.waitForTimeout(30);
  }
  await touch.up();
  await t.page.waitForTimeout(600);
  const after = await t.page.screenshot();
  check(pixelDifference(before, after) > 0.05, "the page did not zoom");
});

test("a stroke is painted under the finger, as the screenshot shows it", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game4_Paint");
  await t.page.waitForTimeout(800);
  const before = decodePng(await t.page.screenshot());
  // A finger in CSS pixels, as the browser gives it, along the middle of the page.
  const from = { x: dev.width * 0.45, y: dev.height * 0.5 }, to = { x: dev.width * 0.6, y: dev.height * 0.5 };
  const cdp = await t.page.context().newCDPSession(t.page);
  const at = (k) => [{ x: from.x + (to.x - from.x) * k / 20, y: from.y, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(0) });
  for (let k = 1; k <= 20; k++) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(k) });
    await t.page.waitForTimeout(16);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await t.page.waitForTimeout(800);
  const after = decodePng(await t.page.screenshot());
  let sx = 0, sy = 0, n = 0;
  for (let i = 0; i < after.pixels.length; i += 4) {
    const d = Math.abs(after.pixels[i] - before.pixels[i]) + Math.abs(after.pixels[i + 1] - before.pixels[i + 1]) +
              Math.abs(after.pixels[i + 2] - before.pixels[i + 2]);
    if (d > 60) { sx += (i / 4) % after.width; sy += Math.floor(i / 4 / after.width); n++; }
  }
  check(n > 100, "no stroke in the screenshot");
  const drawn = { x: sx / n / dev.ratio, y: sy / n / dev.ratio };
  const want = { x: (from.x + to.x) / 2, y: from.y };
  check(Math.hypot(drawn.x - want.x, drawn.y - want.y) < 12,
        `the stroke's middle is at CSS ${drawn.x.toFixed(0)},${drawn.y.toFixed(0)}, the finger's at ${want.x},${want.y}`);
}, SIDE);

test("paint's save hands the picture to the device", async ({ ctx, server, dev }) => {
  const tools = await desktopDump("Game4_Paint", dev, SEED, 1);
  const save = centre(object(tools, "Canvas/PaintToolbar/btnSave"));
  const t = await openScene(ctx, server, "Game4_Paint");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(500);
  // Headless Chromium has no share sheet for files: the picture comes as a download.
  const download = t.page.waitForEvent("download", { timeout: 10000 });
  await touch.tap(save.x, save.y);
  const file = await download;
  check(/[.]png$/.test(file.suggestedFilename()), `downloaded ${file.suggestedFilename()}`);
  await waitForTrace(t, (e) => e.event === "file" && e.path.endsWith(file.suggestedFilename()), "the saved file");
  await t.page.waitForTimeout(300);
  check(!t.trace.some((e) => e.event === "log" && e.text.startsWith("Not saved")), "the save said Not saved");
});
