// How the page draws: with the device's GPU through WebGL (SDL's OpenGL ES 2
// renderer), and, where the browser gives no WebGL, on the CPU into a 2D
// canvas, said once in the log, with the same picture and taps landing alike.
import { decodePng, meanDifference } from "../png.mjs";
import { centre, desktopDump, firstFrame, object, openPage, touchSession } from "../harness.mjs";
import { SEED, SIDE, test, check, tapUntilScene, clipsIn } from "./steps.mjs";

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
