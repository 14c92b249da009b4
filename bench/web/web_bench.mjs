// The site's figures in headless Chromium from localhost: transfer size
// (each file gzip -9, as a server would send it), page to first drawn frame
// cold and from the service worker, and the page's main-thread CPU time in
// 10 s still, playing the piano and painting.
//   node bench/web/web_bench.mjs        (after tools/web.sh)
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import {
  PHONE, centre, desktopDump, firstFrame, launch, object, openPage, phoneContext, serveSite, siteDir, touchSession,
} from "../../tests/web/harness.mjs";

const dir = siteDir();
let transfer = 0;
const sizes = [];
for (const name of readdirSync(dir)) {
  const gz = gzipSync(readFileSync(path.join(dir, name)), { level: 9 }).length;
  transfer += gz;
  sizes.push(`${name} ${(gz / 1e6).toFixed(2)}`);
}
console.log(`transfer (gzip): ${(transfer / 1e6).toFixed(2)} MB  [${sizes.join(", ")}]`);

const server = await serveSite(dir);
const browser = await launch();
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// Milliseconds from the start of navigation to the first drawn frame.
const frameTime = (page) => page.evaluate(() => window.wumblyPage.firstFrame);

const cold = [], warm = [], decode = [];
for (let i = 0; i < 3; i++) {
  const ctx = await phoneContext(browser);
  const t = await openPage(ctx, server.url, "seed=3");
  await firstFrame(t.page);
  cold.push(await frameTime(t.page));
  await t.page.waitForFunction(async () => (await caches.keys()).some((k) => k.startsWith("wumbly-")) &&
    navigator.serviceWorker.controller !== null || (await navigator.serviceWorker.ready) && false, null, { timeout: 20000 }).catch(() => {});
  await t.page.waitForTimeout(1000);
  const again = await openPage(ctx, server.url, "seed=3");
  await firstFrame(again.page);
  const fromWorker = await again.page.evaluate(() => navigator.serviceWorker.controller !== null);
  warm.push(await frameTime(again.page));
  await again.page.waitForFunction(() => window.wumblyPage.clipsDecoded > 0, null, { timeout: 20000 });
  decode.push(await again.page.evaluate(() => window.wumblyPage.clipsDecoded - window.wumblyPage.clipsPacked));
  if (!fromWorker) console.log("warning: the second visit was not served by the worker");
  await ctx.close();
}
console.log(`first drawn frame, cold: ${(median(cold) / 1000).toFixed(2)} s (runs ${cold.map((x) => (x / 1000).toFixed(2)).join(", ")})`);
console.log(`the clips' decoding from Ogg Vorbis, after it: ${(median(decode) / 1000).toFixed(2)} s`);
console.log(`first drawn frame, service worker: ${(median(warm) / 1000).toFixed(2)} s (runs ${warm.map((x) => (x / 1000).toFixed(2)).join(", ")})`);

// Main-thread busy time of the page over `seconds` while `act` plays.
async function cpu(scene, act, seconds = 10) {
  const ctx = await phoneContext(browser);
  const t = await openPage(ctx, server.url, `seed=3&scene=${scene}`);
  await firstFrame(t.page);
  await t.page.waitForTimeout(2000);
  const cdp = await ctx.newCDPSession(t.page);
  await cdp.send("Performance.enable");
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const start = await busy();
  const end = Date.now() + seconds * 1000;
  await act(t, end);
  while (Date.now() < end) await t.page.waitForTimeout(100);
  const used = (await busy()) - start;
  await ctx.close();
  return used;
}

console.log(`still menu: ${(await cpu("MainMenu", async () => {})).toFixed(3)} CPU-s in 10 s`);
const keys = await desktopDump("Game1_Piano", PHONE, 3, 0.2);
const at = [1, 3, 5, 8].map((k) => centre(object(keys, `Canvas/Piano/Teclas/Tecla${k}`)));
console.log(`piano, a chord every 0.5 s: ${(await cpu("Game1_Piano", async (t, end) => {
  const touch = await touchSession(t.page);
  for (let i = 0; Date.now() < end - 600; i++) {
    await touch.down([at[i % 4], at[(i + 1) % 4], at[(i + 2) % 4]].map((p, f) => ({ ...p, id: f + 1 })));
    await t.page.waitForTimeout(250);
    await touch.up();
    await t.page.waitForTimeout(250);
  }
})).toFixed(3)} CPU-s in 10 s`);
console.log(`paint, a finger drawing circles: ${(await cpu("Game4_Paint", async (t, end) => {
  const touch = await touchSession(t.page);
  const cx = PHONE.width / 2, cy = PHONE.height / 2;
  await touch.down([{ x: cx + 80, y: cy, id: 1 }]);
  for (let a = 0; Date.now() < end - 200; a += 0.2) {
    await touch.move([{ x: cx + 80 * Math.cos(a), y: cy + 80 * Math.sin(a), id: 1 }]);
    await t.page.waitForTimeout(16);
  }
  await touch.up();
})).toFixed(3)} CPU-s in 10 s`);

await browser.close();
await server.stop();
