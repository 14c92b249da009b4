// The page's start: the start button by touch and where the screenshot shows
// it, Escape, the picture at every device ratio, and the page's parameters.
import { decodePng, meanDifference, shrink } from "../png.mjs";
import { PHONE, canvasOf, centre, desktopDump, firstFrame, openPage, phoneContext, touchSession, waitForTrace } from "../harness.mjs";
import { SEED, test, EVERY, check, tapUntilScene, openScene } from "./steps.mjs";

test("a touch on the start button opens the main menu", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "FirstScene");
  const dump = await desktopDump("FirstScene", dev, SEED, 3);
  const play = dump.objects.find((o) => o.button && o.activeInHierarchy);
  check(play, "no button on the start screen");
  await tapUntilScene(t, await touchSession(t.page, dev), centre(play), "MainMenu");
});

test("Escape on the start screen closes the app and the page says so", async ({ browser, server, dev }) => {
  const ctx = await browser.newContext({ viewport: { width: PHONE.width, height: PHONE.height } });
  try {
    const t = await openPage(ctx, server.url, `seed=${SEED}&trace=1`);
    await firstFrame(t.page);
    await t.page.keyboard.press("Escape");
    await waitForTrace(t, (e) => e.event === "quit", "the quit");
    await t.page.waitForFunction(() => !document.getElementById("message").hidden);
    check(/Reload/.test(await t.page.textContent("#message")), "no word on how to play again");
  } finally {
    await ctx.close();
  }
});

test("the start button found in the screenshot opens the menu where it is drawn", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "FirstScene");
  await t.page.waitForTimeout(3500);  // the button slides in
  // The play button is the green disc in the middle band (the hills below are green too).
  const shot = decodePng(await t.page.screenshot());
  let sx = 0, sy = 0, n = 0;
  for (let y = Math.floor(shot.height * 0.15); y < shot.height * 0.7; y++)
    for (let x = 0; x < shot.width; x++) {
      const i = (y * shot.width + x) * 4, [r, g, b] = [shot.pixels[i], shot.pixels[i + 1], shot.pixels[i + 2]];
      if (g > 120 && g > r + 50 && g > b + 30) { sx += x; sy += y; n++; }
    }
  check(n > 100, `no green button in the screenshot (${n} pixels)`);
  // Screenshot pixels are device pixels: the tap goes where the finger sees it.
  const at = { x: sx / n / dev.ratio, y: sy / n / dev.ratio };
  const cdp = await t.page.context().newCDPSession(t.page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ ...at, id: 1 }] });
  await t.page.waitForTimeout(60);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await waitForTrace(t, (e) => e.event === "scene" && e.name === "MainMenu", "the menu");
  check(!t.errors.length, `the page reported: ${t.errors.join(" | ")}`);
}, EVERY);

test("the picture at every device ratio is the ratio-1 picture, sharper", async ({ browser, server }) => {
  const shotAt = async (ratio) => {
    const ctx = await phoneContext(browser, { ...PHONE, ratio });
    try {
      const t = await openPage(ctx, server.url, `seed=${SEED}&scene=MainMenu`);
      await firstFrame(t.page);
      await t.page.waitForTimeout(2000);
      const canvas = await t.page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
      const want = canvasOf({ ...PHONE, ratio });
      check(canvas[0] === want.width && canvas[1] === want.height, `ratio ${ratio}: a canvas of ${canvas}`);
      return decodePng(await t.page.screenshot());
    } finally {
      await ctx.close();
    }
  };
  const one = await shotAt(1);
  for (const ratio of [1.5, 2, 2.625, 3, 4]) {
    const shot = await shotAt(ratio);
    check(shot.width === Math.round(PHONE.width * ratio), `ratio ${ratio}: a screenshot ${shot.width} wide`);
    const diff = meanDifference(shrink(shot, one.width, one.height), one);
    console.log(`     ratio ${ratio}: mean difference from ratio 1 scaled, ${diff.toFixed(2)} of 255`);
    check(diff < 6, `ratio ${ratio}: the picture differs from ratio 1's by ${diff.toFixed(2)} of 255 a channel`);
  }
});

// The viewport lets a page zoom (as accessibility checks ask); the page's
// style keeps every pinch for the game, wherever it lands: on the game (whose
// touches the program takes) and on the page's own message (shown while the
// page loads, or here for an unknown scene).
test("a pinch zooms the page nowhere", async ({ ctx, server, dev }) => {
  const pinch = async (page) => {
    const cdp = await page.context().newCDPSession(page);
    const cx = dev.width / 2, cy = dev.height / 2;
    const fingers = (d) => [{ x: cx - d, y: cy, id: 1 }, { x: cx + d, y: cy, id: 2 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(20) });
    for (let d = 20; d < cx * 0.9; d += 10) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(d) });
      await page.waitForTimeout(16);
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(300);
    return page.evaluate(() => window.visualViewport.scale);
  };
  const game = await openScene(ctx, server, "FirstScene");
  const onGame = await pinch(game.page);
  const message = await openPage(ctx, server.url, "scene=Nowhere");
  await message.page.waitForFunction(() => /Nowhere/.test(document.getElementById("message").textContent));
  const onMessage = await pinch(message.page);
  check(onGame === 1 && onMessage === 1, `the page zoomed to ${onGame} on the game, ${onMessage} on its message`);
});

test("a bad parameter shows a message on the page", async ({ ctx, server, dev }) => {
  const t = await openPage(ctx, server.url, "scene=Nowhere");
  await t.page.waitForFunction(() => /no scene "Nowhere"/.test(document.getElementById("message").textContent));
});

test("parameters the page does not take are ignored and named once", async ({ ctx, server }) => {
  const lines = [];
  const t = await openPage(ctx, server.url, "utm_source=news&fbclid=IwAR0&trace=1&scene=MainMenu",
                           (page) => page.on("console", (m) => lines.push([m.type(), m.text()])));
  await firstFrame(t.page);
  await waitForTrace(t, (e) => e.event === "scene" && e.name === "MainMenu", "the menu");
  await t.page.waitForTimeout(500);
  const told = lines.filter(([, text]) => /ignores/.test(text));
  check(told.length === 1 && /utm_source, fbclid/.test(told[0][1]), `said ${JSON.stringify(told)}`);
  check(!lines.some(([type]) => type === "error"), `errors: ${lines.filter(([type]) => type === "error").join(" | ")}`);
});
