// The phone's own ways: its back, a closed or hidden tab, and its storage
// (none at all, or full).
import { canvasOf, centre, desktopDump, firstFrame, object, openPage, touchSession, waitForTrace } from "../harness.mjs";
import { SEED, test, check, stillFrames, openScene, drag, keptFiles } from "./steps.mjs";

test("the phone's back goes back as Escape does, and leaves the page only from the start screen", async ({ ctx, server }) => {
  const page = await ctx.newPage();
  // The blank page before it is where the browser's back leaves to.
  await page.goto("about:blank");
  const trace = [];
  page.on("console", (m) => { try { if (m.text().startsWith("{\"t\":")) trace.push(JSON.parse(m.text())); } catch { /* not a trace line */ } });
  const p = { page, trace, errors: [], dumps: [] };
  await page.goto(server.url + `?seed=${SEED}&trace=1&scene=Game5_Shapes`);
  await firstFrame(page);
  await page.waitForTimeout(800);
  const inScene = (name) => waitForTrace(p, (e) => e.event === "scene" && e.name === name &&
                                         trace.indexOf(e) === trace.map((x) => x.event).lastIndexOf("scene"), `back in ${name}`);
  await page.goBack();
  await inScene("MainMenu");
  check(page.url().startsWith(server.url), `the game's back left the page for ${page.url()}`);
  await page.waitForTimeout(800);
  await page.goBack();
  await inScene("FirstScene");
  check(page.url().startsWith(server.url), `the menu's back left the page for ${page.url()}`);
  await page.waitForTimeout(800);
  await page.goBack().catch(() => {});
  await page.waitForFunction(() => location.href === "about:blank", null, { timeout: 5000 })
    .catch(() => { throw new Error(`the start screen's back stayed on ${page.url()}`); });
});

test("a tab closed half a second after a stroke keeps the stroke", async ({ ctx, server, dev }) => {
  const kept = "/data/paintings/paint_page_shapes.png";
  let last = 0;  // each stroke changes the kept picture
  for (let trial = 0; trial < 3; trial++) {
    const t = await openScene(ctx, server, "Game4_Paint");
    const touch = await touchSession(t.page, dev);
    await t.page.waitForTimeout(600);
    const c = canvasOf(dev);
    const y = c.height * (0.35 + 0.1 * trial);
    await drag(t, touch, [{ x: c.width * 0.35, y }, { x: c.width * 0.6, y }], 10);
    await t.page.waitForTimeout(Number(process.env.WUMBLY_WAIT || 500));
    await t.page.close();
    const files = await keptFiles(ctx, server);
    check(files[kept] > 0 && files[kept] !== last, `trial ${trial + 1}: the stroke was not kept (${JSON.stringify(files)})`);
    last = files[kept];
  }
});

test("without IndexedDB the page plays, keeps what it can in memory and says so once", async ({ ctx, server, dev }) => {
  const t = await openPage(ctx, server.url, `seed=${SEED}&trace=1&scene=MainMenu`,
                           (page) => page.addInitScript(() => { Object.defineProperty(window, "indexedDB", { value: undefined }); }));
  await firstFrame(t.page);
  const menu = await desktopDump("MainMenu", dev, SEED, 1);
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(500);
  const es = centre(object(menu, "Canvas/btnEs"));
  await touch.tap(es.x, es.y);
  await waitForTrace(t, (e) => e.event === "setting", "the language setting");
  const said = t.trace.filter((e) => e.event === "log" && /Nothing is kept/.test(e.text));
  check(said.length === 1, `said ${said.length} times that nothing is kept`);
  check(t.trace.some((e) => e.event === "storage" && e.saved === false), "the trace does not say the files were not saved");
  const stored = await t.page.evaluate(() => new TextDecoder().decode(Module.FS.readFile("/data/settings.txt")));
  check(/LANGUAGE/.test(stored), "the setting is not kept for the visit");
  check(!t.errors.length, `errors: ${t.errors.join(" | ")}`);
});

test("a write over the storage quota is reported not saved and the next one is stored", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "MainMenu");
  const menu = await desktopDump("MainMenu", dev, SEED, 1);
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(500);
  // IndexedDB refuses every put, as a full quota does.
  await t.page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.storageFull = true;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.storageFull) throw new DOMException("the quota is full", "QuotaExceededError");
      return put.apply(this, args);
    };
  });
  const es = centre(object(menu, "Canvas/btnEs")), pt = centre(object(menu, "Canvas/btnPt"));
  await touch.tap(es.x, es.y);
  const refused = await waitForTrace(t, (e) => e.event === "storage" && e.saved === false, "the refused write");
  check(/Quota/.test(refused.why), `refused for ${refused.why}`);
  // The log line is a console message of its own, after the trace's.
  await waitForTrace(t, (e) => e.event === "log" && /did not keep/.test(e.text), "a log line saying the files were not kept", 3000);
  await t.page.evaluate(() => { window.storageFull = false; });
  await touch.tap(pt.x, pt.y);
  await waitForTrace(t, (e) => e.event === "storage" && e.saved === true && t.trace.indexOf(e) > t.trace.indexOf(refused),
                     "the next write stored");
  await t.page.close();
  const again = await openPage(ctx, server.url, `seed=${SEED}&scene=MainMenu`);
  await firstFrame(again.page);
  const stored = await again.page.evaluate(() => new TextDecoder().decode(Module.FS.readFile("/data/settings.txt")));
  check(/LANGUAGE=3/.test(stored), `stored: ${stored}`);
});

test("a hidden tab suspends its sound and its frames and resumes both when shown", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game1_Piano");
  const keys = await desktopDump("Game1_Piano", dev, SEED, 0.2);
  const touch = await touchSession(t.page, dev);
  const key = centre(object(keys, "Canvas/Piano/Teclas/Tecla1"));
  await touch.tap(key.x, key.y);  // a touch starts the sound, as browsers want
  await t.page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === "running");
  const setVisible = (visible) => t.page.evaluate((v) => {
    Object.defineProperty(document, "visibilityState", { value: v ? "visible" : "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, visible);
  await setVisible(false);
  await t.page.waitForFunction(() => Module.SDL2.audioContext.state === "suspended", null, { timeout: 3000 });
  const frames = await stillFrames(t.page);
  await touch.tap(key.x, key.y);  // nothing runs to answer it
  await t.page.waitForTimeout(800);
  check((await stillFrames(t.page)) === frames, "the hidden page drew frames");
  await setVisible(true);
  await t.page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, { timeout: 3000 });
  await touch.tap(key.x, key.y);
  await t.page.waitForFunction((f) => window.wumblyPage.frames > f, frames, { timeout: 3000 });
});
