// How the page draws: with the device's GPU through WebGL (SDL's OpenGL ES 2
// renderer), and, where the browser gives no WebGL, on the CPU into a 2D
// canvas, said once in the log, with the same picture and taps landing alike.
import { decodePng, meanDifference } from "../png.mjs";
import { canvasOf, centre, desktopDump, firstFrame, object, openPage, touchSession } from "../harness.mjs";
import { SEED, SIDE, test, check, tapUntilScene, clipsIn, drag, openScene } from "./steps.mjs";

// A browser that gives no WebGL, as one whose GPU is blocked: every WebGL
// context the page asks for is refused.
const refuseWebGL = (page) => page.addInitScript(() => {
  const get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    return /webgl/i.test(String(type)) ? null : get.call(this, type, ...rest);
  };
});

// The menu as the page draws it, its log lines, and what the canvas draws
// with: a canvas holding a WebGL context gives no 2D one.
async function menu(ctx, server, before = null) {
  const lines = [];
  const t = await openPage(ctx, server.url, `seed=${SEED}&trace=1&scene=MainMenu`, async (page) => {
    page.on("console", (m) => lines.push(m.text()));
    if (before) await before(page);
  });
  await firstFrame(t.page);
  await clipsIn(t.page);
  await t.page.waitForTimeout(1500);
  const drawsWith = await t.page.evaluate(() => (document.getElementById("canvas").getContext("2d") ? "2d" : "webgl"));
  return { t, lines, drawsWith, shot: decodePng(await t.page.screenshot()) };
}

test("the page draws with WebGL, and on the CPU where the browser gives none, the same picture", async ({ ctx, server, dev }) => {
  // Said in the log (a traced page also has it in its trace, a JSON line).
  const saysNoGpu = (lines) => lines.filter((l) => !l.startsWith("{") && /The browser gives no WebGL .*: drawing on the CPU/.test(l));
  const gl = await menu(ctx, server);
  check(gl.drawsWith === "webgl", `the page draws into a ${gl.drawsWith} canvas`);
  check(!saysNoGpu(gl.lines).length, `with WebGL the log says: ${saysNoGpu(gl.lines)}`);
  const cpu = await menu(ctx, server, refuseWebGL);
  check(cpu.drawsWith === "2d", `without WebGL the page draws into a ${cpu.drawsWith} canvas`);
  check(saysNoGpu(cpu.lines).length === 1, `without WebGL the log says it ${saysNoGpu(cpu.lines).length} times`);
  check(!cpu.t.errors.length, `the page reported: ${cpu.t.errors.join(" | ")}`);
  // The same menu either way, but for the GPU's filtering as it scales.
  const diff = meanDifference(gl.shot, cpu.shot);
  console.log(`     WebGL and the CPU's drawing: mean difference ${diff.toFixed(2)} of 255`);
  check(diff < 4, `WebGL's menu differs from the CPU's by ${diff.toFixed(2)} of 255 a channel`);
  // Drawing on the CPU, a tap still lands on what is drawn: the piano's slot opens the piano.
  const dump = await desktopDump("MainMenu", dev, SEED, 1);
  await tapUntilScene(cpu.t, await touchSession(cpu.t.page, dev), centre(object(dump, "Canvas/Slot1")), "Game1_Piano");
}, SIDE);

// Where a stroke went: the middle, in CSS pixels, of what changed between two screenshots.
function strokeMiddle(before, after, dev) {
  let sx = 0, sy = 0, n = 0;
  for (let i = 0; i < after.pixels.length; i += 4) {
    const d = Math.abs(after.pixels[i] - before.pixels[i]) + Math.abs(after.pixels[i + 1] - before.pixels[i + 1]) +
              Math.abs(after.pixels[i + 2] - before.pixels[i + 2]);
    if (d > 60) { sx += (i / 4) % after.width; sy += Math.floor(i / 4 / after.width); n++; }
  }
  return n > 100 ? { x: sx / n / dev.ratio, y: sy / n / dev.ratio } : null;
}

// Takes the page's WebGL context away, as a phone would, counting from then
// on the frames the page asks of the program.
const loseContext = (page) => page.evaluate(() => {
  // The extension is taken while there is a context: a lost one gives none.
  const gl = document.getElementById("canvas").getContext("webgl");
  window.loseGl = gl.getExtension("WEBGL_lose_context");
  const frame = Module._wumbly_web_frame;
  window.framesAsked = 0;
  Module._wumbly_web_frame = (...a) => { window.framesAsked++; return frame(...a); };
  window.loseGl.loseContext();
});
const waitForLine = async (page, lines, pattern, timeout = 5000) => {
  const end = Date.now() + timeout;
  while (!lines.some((l) => pattern.test(l)) && Date.now() < end) await page.waitForTimeout(50);
  check(lines.some((l) => pattern.test(l)), `the log does not say ${pattern}`);
};

// A phone takes a page's WebGL context away (short of memory, the tab in the
// background, its GPU process starting again) and may give it back. While it
// is away the page draws nothing, throws nothing and does not spin; given
// back, the whole picture comes again with the painting kept, and the next
// stroke lands under the finger.
test("a lost WebGL context given back draws the same painting again, and strokes land", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game4_Paint");
  const lines = [];
  t.page.on("console", (m) => lines.push(m.text()));
  await t.page.waitForTimeout(800);
  const canvas = canvasOf(dev), touch = await touchSession(t.page, dev);
  const stroke = async (y) => {
    await drag(t, touch, [{ x: canvas.width * 0.4, y: canvas.height * y }, { x: canvas.width * 0.6, y: canvas.height * y }], 20);
    await t.page.waitForTimeout(800);
    return decodePng(await t.page.screenshot());
  };
  const blank = decodePng(await t.page.screenshot());
  const painted = await stroke(0.45);
  check(strokeMiddle(blank, painted, dev), "no first stroke in the screenshot");

  await loseContext(t.page);
  await t.page.waitForTimeout(300);
  const lost = await t.page.evaluate(() => ({ asked: window.framesAsked, drawn: window.wumblyPage.frames }));
  await t.page.waitForTimeout(2000);
  const still = await t.page.evaluate(() => ({ asked: window.framesAsked, drawn: window.wumblyPage.frames }));
  // At most the display's rate (60 a second here), as a page that waits.
  check(still.asked - lost.asked <= 150, `${still.asked - lost.asked} frames asked for in 2 s without a context`);
  check(still.drawn === lost.drawn, `${still.drawn - lost.drawn} frames drawn without a context`);
  check(lines.some((l) => /The browser took the drawing context away/.test(l)), "the log does not say the context went");

  await t.page.evaluate(() => window.loseGl.restoreContext());
  await waitForLine(t.page, lines, /The drawing context is back/);
  await t.page.waitForTimeout(800);
  const restored = decodePng(await t.page.screenshot());
  const diff = meanDifference(painted, restored);
  console.log(`     before the loss and after: mean difference ${diff.toFixed(3)} of 255`);
  check(diff < 0.5, `the picture given back differs from the one before by ${diff.toFixed(2)} of 255 a channel`);

  const again = await stroke(0.65);
  const drawn = strokeMiddle(restored, again, dev);
  check(drawn, "no stroke after the context came back");
  const want = { x: dev.width * 0.5, y: dev.height * 0.65 };
  check(Math.hypot(drawn.x - want.x, drawn.y - want.y) < 12,
        `the stroke's middle is at CSS ${drawn.x.toFixed(0)},${drawn.y.toFixed(0)}, the finger's at ${want.x},${want.y}`);
  check(!t.errors.length, `the page reported: ${t.errors.join(" | ")}`);
}, SIDE);

// Not given back within a few seconds, the parents are told so, in the log and
// on the page, rather than left with a frozen picture; given back later after
// all, the game is shown again.
test("a WebGL context not given back is said plainly, and a late one still draws", async ({ ctx, server }) => {
  const t = await openScene(ctx, server, "Game4_Paint");
  const lines = [];
  t.page.on("console", (m) => lines.push(m.text()));
  await t.page.waitForTimeout(800);
  const shot = decodePng(await t.page.screenshot());
  await loseContext(t.page);
  await waitForLine(t.page, lines, /has not given it back; reload the page to play on/, 8000);
  const shows = () => t.page.evaluate(() => ({
    message: !document.getElementById("message").hidden, canvas: !document.getElementById("canvas").hidden }));
  const told = await shows();
  check(told.message && !told.canvas, `with the context gone the page shows ${JSON.stringify(told)}`);
  await t.page.evaluate(() => window.loseGl.restoreContext());
  await waitForLine(t.page, lines, /The drawing context is back/);
  await t.page.waitForTimeout(800);
  const back = await shows();
  check(!back.message && back.canvas, `with the context back the page shows ${JSON.stringify(back)}`);
  const diff = meanDifference(shot, decodePng(await t.page.screenshot()));
  check(diff < 0.5, `the page given back differs from the one before by ${diff.toFixed(2)} of 255 a channel`);
  check(!t.errors.length, `the page reported: ${t.errors.join(" | ")}`);
});
