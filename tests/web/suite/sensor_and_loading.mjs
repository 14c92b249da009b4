// The accelerometer's ball, what a reload keeps, the packed clips as they
// were baked, a second visit offline, and the menu against the desktop's.
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { decodePng, meanDifference, pixelDifference } from "../png.mjs";
import { centre, desktopDump, desktopRun, firstFrame, object, openPage, phoneContext, serveSite, siteDir, touchSession, waitForTrace } from "../harness.mjs";
import { SEED, test, check, openScene } from "./steps.mjs";

test("the tilt maze's ball rolls under the emulated accelerometer", async ({ ctx, server, dev }) => {
  // The browser's own motion events, as a phone sends them: m/s², gravity
  // included (lying flat, face up, reads +9.8 on z).
  const tilt = (x, y, z) => t.page.evaluate(([x, y, z]) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
    accelerationIncludingGravity: { x, y, z }, acceleration: { x: 0, y: 0, z: 0 }, interval: 16 })), [x, y, z]);
  const t = await openScene(ctx, server, "Game7_MazeAccel");
  await tilt(0, 0, 9.8);
  await t.page.waitForTimeout(1500);
  const flat = await t.page.screenshot();
  await t.page.waitForTimeout(500);
  check(pixelDifference(flat, await t.page.screenshot()) < 0.0005, "the ball moved on a flat device");
  // Tipped towards each edge in turn, walls or not, the ball rolls somewhere.
  let moved = 0;
  for (const [x, y] of [[0, 6], [0, -6], [6, 0], [-6, 0]]) {
    const before = await t.page.screenshot();
    for (let i = 0; i < 20; i++) { await tilt(x, y, 7.7); await t.page.waitForTimeout(50); }
    moved = Math.max(moved, pixelDifference(before, await t.page.screenshot()));
  }
  check(moved > 0.001, "the ball did not move");
});

test("a chosen language survives a reload", async ({ ctx, server, dev }) => {
  const menu = await desktopDump("MainMenu", dev, SEED, 1);
  const t = await openScene(ctx, server, "MainMenu");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(500);
  const es = centre(object(menu, "Canvas/btnEs"));
  await touch.tap(es.x, es.y);
  const set = await waitForTrace(t, (e) => e.event === "setting", "the language setting");
  check(set.saved, "the setting did not reach the storage");
  await t.page.waitForTimeout(1000);
  const chosen = await t.page.screenshot();
  await t.page.reload();
  await firstFrame(t.page);
  await t.page.waitForTimeout(1500);
  const stored = await t.page.evaluate(() => new TextDecoder().decode(Module.FS.readFile("/data/settings.txt")));
  check(stored.includes(set.key) && stored.includes(String(set.value)), `settings after reload: ${stored}`);
  check(pixelDifference(chosen, await t.page.screenshot()) < 0.01, "the menu after the reload is not the chosen one");
});

test("the clips packed as Ogg Vorbis come back as long and as loud as they were baked", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "MainMenu");
  const rms = (bytes) => {
    const b = Buffer.from(bytes);
    let sum = 0;
    const n = (b.length - 44) / 2;
    for (let i = 0; i < n; i++) sum += b.readInt16LE(44 + i * 2) ** 2;
    return { n, rms: Math.sqrt(sum / n) };
  };
  const baked = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../../build/resources");
  const clips = ["piano/note/C4", "lang/2", "numeros/3"].filter((c) => existsSync(`${baked}/${c}.wav`));
  check(clips.length > 0, `no baked clips in ${baked}`);
  for (const clip of clips) {
    const page = rms(await t.page.evaluate((p) => Array.from(Module.FS.readFile(`/resources/${p}.wav`)), clip));
    const disk = rms(readFileSync(`${baked}/${clip}.wav`));
    check(page.n === disk.n, `${clip}: ${page.n} samples, baked ${disk.n}`);
    const db = 20 * Math.log10(page.rms / disk.rms);
    check(Math.abs(db) < 0.5, `${clip}: ${db.toFixed(2)} dB from the baked clip`);
  }
});

test("the page loads with the server stopped on a second visit", async ({ browser, dev }) => {
  const server = await serveSite(siteDir());
  const ctx = await phoneContext(browser);
  try {
    const t = await openPage(ctx, server.url, `seed=${SEED}`);
    await firstFrame(t.page);
    await t.page.evaluate(() => navigator.serviceWorker.ready);
    // The worker has every file once it is active.
    await t.page.waitForFunction(async () => (await caches.keys()).some((k) => k.startsWith("wumbly-")));
    await t.page.waitForTimeout(500);
    await server.stop();
    const again = await openPage(ctx, server.url, `seed=${SEED}&scene=MainMenu`);
    await firstFrame(again.page);
  } finally {
    await ctx.close();
    await server.stop().catch(() => {});
  }
});

test("the menu matches the desktop's headless screenshot", async ({ browser, server, dev }) => {
  const size = { width: 960, height: 540 };
  const ctx = await browser.newContext({ viewport: size, screen: size, deviceScaleFactor: 1 });
  try {
    const t = await openPage(ctx, server.url, `seed=${SEED}&scene=MainMenu`);
    await firstFrame(t.page);
    await t.page.waitForTimeout(2000);
    const web = await t.page.screenshot();
    const file = `/tmp/wumbly-web-menu-${process.pid}.png`;
    desktopRun(["--size", "960x540", "--seed", String(SEED), "--scene", "MainMenu", "--screenshot", `2:${file}`,
                "--data-dir", `/tmp/wumbly-web-data-${process.pid}`]);
    const desktop = readFileSync(file);
    const diff = pixelDifference(web, desktop);
    console.log(`     the page's menu and the desktop's: mean difference ${meanDifference(decodePng(web), decodePng(desktop)).toFixed(2)} of 255`);
    if (process.env.WUMBLY_WEB_KEEP) writeFileSync("/tmp/wumbly-web-menu-page.png", web);
    check(diff < 0.02, `${(diff * 100).toFixed(2)} % of the pixels differ`);
  } finally {
    await ctx.close();
  }
});
