// The browser tests: the site in the system's headless Chromium, a phone on
// its side (touch only), driven by the browser's own touch events through
// the DevTools protocol. Each test reads the page as the desktop tests read
// the app: its trace (trace=1: JSON lines on the console) and, for where
// things are, a dump of the desktop program at the same size and seed.
//   node tests/web/browser_test.mjs [NAME-FILTER]
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { decodePng, meanDifference, pixelDifference, shrink } from "./png.mjs";
import {
  PHONE, PHONE_UPRIGHT, TABLET, TABLET_UPRIGHT, canvasOf, upright, centre, desktopDump, desktopRun, firstFrame, launch,
  object, openPage, phoneContext, serveSite, pageDump, siteDir, touchSession, waitForTrace,
} from "./harness.mjs";

const SEED = 3;
const tests = [];
// A test runs on each device it names (the phone on its side unless told).
const test = (name, fn, devices = [PHONE]) => { for (const dev of devices) tests.push({ name, fn, dev }); };
const SIDE = [PHONE, TABLET];
const EVERY = [PHONE, PHONE_UPRIGHT, TABLET, TABLET_UPRIGHT];
function check(ok, what) { if (!ok) throw new Error(what); }

const scenes = (t) => t.trace.filter((e) => e.event === "scene").map((e) => e.name);
const stillFrames = (page) => page.evaluate(() => window.wumblyPage.frames);

// Taps until the scene changes (a button may still be sliding in at first).
async function tapUntilScene(t, touch, at, scene) {
  for (let i = 0; i < 20 && !scenes(t).includes(scene); i++) {
    await touch.tap(at.x, at.y);
    await t.page.waitForTimeout(400);
  }
  await waitForTrace(t, (e) => e.event === "scene" && e.name === scene, `scene ${scene}`);
}

// The page draws before its clips are unpacked. The tests touch once they
// are in, so sounds come in the frame of their touch; a clip a scene asks
// for at its start (the animals' first question) still comes late.
const clipsIn = (page) => page.waitForFunction(() => window.wumblyPage.clipsDecoded > 0, null, { timeout: 15000 });

async function openScene(ctx, server, scene, extra = "") {
  const t = await openPage(ctx, server.url, `seed=${SEED}&trace=1&scene=${scene}${extra}`);
  await firstFrame(t.page);
  await clipsIn(t.page);
  return t;
}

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

test("every game opens from its slot by touch", async ({ ctx, server, dev }) => {
  const menu = await desktopDump("MainMenu", dev, SEED, 1);
  const t = await openScene(ctx, server, "MainMenu");
  const touch = await touchSession(t.page, dev);
  const games = [];
  for (let slot = 1; slot <= 12; slot++) {
    const before = scenes(t).length;
    await t.page.waitForTimeout(300);
    const s = centre(object(menu, `Canvas/Slot${slot}`));
    await touch.tap(s.x, s.y);
    // Paint's slot is locked behind a video: its lock opens the stand-in ad, not the game.
    const end = Date.now() + 4000;
    while (scenes(t).length === before && Date.now() < end) await t.page.waitForTimeout(50);
    const opened = scenes(t).slice(before);
    if (!opened.length) continue;
    games.push(opened[0]);
    await t.page.keyboard.press("Escape");
    await waitForTrace(t, (e, i) => e.event === "scene" && e.name === "MainMenu" && t.trace.indexOf(e) > t.trace.length - 20 &&
                         scenes(t).lastIndexOf("MainMenu") > scenes(t).lastIndexOf(opened[0]), "back to the menu");
  }
  check(games.length >= 10, `only ${games.join(", ")} opened`);
}, SIDE);

test("memory is won by touch", async ({ ctx, server, dev }) => {
  const board = await desktopDump("Game2_Memory", dev, SEED, 0.5);
  const pairs = {};
  for (const lid of board.objects.filter((o) => o.name === "Tapa" && o.activeInHierarchy)) {
    const card = lid.path.slice(0, -"/Tapa".length);
    const face = object(board, card + "/Interior/Imatge").rawImage.texture;
    (pairs[face] ||= []).push(centre(lid));
  }
  check(Object.keys(pairs).length >= 2, "no pairs on the board");
  const t = await openScene(ctx, server, "Game2_Memory");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(500);
  // One wrong pair first, as a child would.
  const faces = Object.keys(pairs);
  await touch.tap(pairs[faces[0]][0].x, pairs[faces[0]][0].y);
  await t.page.waitForTimeout(400);
  await touch.tap(pairs[faces[1]][0].x, pairs[faces[1]][0].y);
  await t.page.waitForTimeout(3000);
  for (const face of faces) {
    for (const p of pairs[face]) { await touch.tap(p.x, p.y); await t.page.waitForTimeout(600); }
    await t.page.waitForTimeout(1500);
  }
  await waitForTrace(t, (e) => e.event === "sound" && e.clip === "sfx/win", "the win sound").catch((e) => {
    throw new Error(e.message + " sounds: " + sounds(t));
  });
  const right = heard(t, "sfx/right");
  check(right === faces.length, `${right} right pairs of ${faces.length}`);
}, EVERY);

test("connect-the-dots is completed by one finger's drag", async ({ ctx, server, dev }) => {
  const board = await desktopDump("Game12_Dots", dev, SEED, 0.3);
  const dots = board.objects.filter((o) => o.activeInHierarchy && o.path.startsWith("Canvas/board/") &&
                                           o.name.startsWith("Dot")).map(centre);
  check(dots.length >= 6, `${dots.length} dots`);
  const t = await openScene(ctx, server, "Game12_Dots");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(500);
  await touch.down([{ ...dots[0], id: 1 }]);
  for (let i = 1; i < dots.length; i++)
    for (let k = 1; k <= 8; k++) {
      const p = { x: dots[i - 1].x + (dots[i].x - dots[i - 1].x) * k / 8, y: dots[i - 1].y + (dots[i].y - dots[i - 1].y) * k / 8 };
      await touch.move([{ ...p, id: 1 }]);
      await t.page.waitForTimeout(16);
    }
  await touch.up();
  await waitForTrace(t, (e) => e.event === "sound" && e.clip === "sfx/complete", "the picture's completion");
  await waitForTrace(t, (e) => e.event === "setting" && e.key === "GAME12_DOTS" && e.value === 2, "the next picture stored", 8000);
}, SIDE);

const shown = (o) => o && o.activeInHierarchy;
const wonBy = (t) => t.trace.some((e) => e.event === "sound" && e.clip === "sfx/win");
const sounds = (t) => t.trace.filter((e) => e.event === "sound").map((e) => e.clip).join(" ");
// How often the page has sounded `clip` so far.
const heard = (t, clip) => t.trace.filter((e) => e.event === "sound" && e.clip === clip).length;
async function waitForWin(t, what, timeout = 15000) {
  await waitForTrace(t, (e) => e.event === "sound" && e.clip === "sfx/win", `the win (${what})`, timeout)
    .catch((e) => { throw new Error(e.message + " sounds: " + sounds(t)); });
  const dump = await pageDump(t);
  check(shown(dump.objects.find((o) => o.path === "Canvas/WinLayer")), "the win sound but no win layer");
}

// One finger from `a` through `b`... in `steps` moves a leg, lifted at the end.
async function drag(t, touch, points, steps = 12, lift = true) {
  await touch.down([{ ...points[0], id: 1 }]);
  for (let i = 1; i < points.length; i++)
    for (let k = 1; k <= steps; k++) {
      const a = points[i - 1], b = points[i];
      await touch.move([{ x: a.x + (b.x - a.x) * k / steps, y: a.y + (b.y - a.y) * k / steps, id: 1 }]);
      await t.page.waitForTimeout(16);
    }
  if (lift) await touch.up();
}

test("whack-a-mole is won by tapping the moles as they come up", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game6_Mole");
  const touch = await touchSession(t.page, dev);
  const end = Date.now() + 90000;
  let tapped = 0;
  while (!wonBy(t) && Date.now() < end) {
    const dump = await pageDump(t);
    if (shown(dump.objects.find((o) => o.path === "Canvas/WinLayer"))) break;
    const up = dump.objects.filter((o) => o.activeInHierarchy && o.name === "topo" && o.path.startsWith("Canvas/field/") &&
                                          o.image && o.image.fill >= 0.3);
    // The middle of the part above the rim.
    for (const m of up) { await touch.tap(m.rect[0] + m.rect[2] / 2, m.rect[1] + m.rect[3] * m.image.fill / 2); tapped++; }
    await t.page.waitForTimeout(up.length ? 250 : 80);
  }
  await waitForWin(t, `${tapped} taps`);
  check(t.trace.some((e) => e.event === "sound" && e.clip === "mole/bonk"), "no mole was hit");
}, SIDE);

test("matching is won by a drawn line for every pair of four boards", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game9_Relacionar");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(800);
  const piecesOf = (dump, column) => Object.fromEntries(dump.objects
    .filter((o) => o.activeInHierarchy && o.image && o.path.startsWith(`Canvas/${column}/`))
    .map((o) => [o.name, { ...centre(o), picture: o.image.sprite }]));
  let last = "";
  for (let board = 0; board < 4; board++) {
    let left = {}, right = {}, seen = "";
    for (let i = 0; i < 60; i++) {
      const dump = await pageDump(t);
      left = piecesOf(dump, "_zona_left"); right = piecesOf(dump, "_zona_right");
      const now = JSON.stringify([left, right]);
      // A new board, the same twice over: it has settled.
      if (Object.keys(left).length === 3 && Object.keys(right).length === 3 && now === seen && now !== last) break;
      seen = now;
      await t.page.waitForTimeout(150);
    }
    check(seen !== last, `board ${board + 1} never came`);
    last = seen;
    check(Object.keys(left).length === 3, `board ${board + 1}: ${Object.keys(left).length} pieces on the left`);
    for (const pair of Object.keys(left)) {
      await drag(t, touch, [left[pair], right[pair]], 30);
      await t.page.waitForTimeout(300);
    }
    await waitForTrace(t, (e) => e.event === "sound" && e.clip === "sfx/complete" &&
                       t.trace.filter((x) => x.clip === "sfx/complete").length > board, `board ${board + 1} complete`)
      .catch((e) => { throw new Error(e.message + " sounds: " + sounds(t)); });
  }
  await waitForWin(t, "four boards");
  const right = heard(t, "sfx/right");
  check(right === 12, `${right} right pairs of 12`);
});

test("cups is won by following the ball through the mix and tapping its cup", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game11_Cup");
  const touch = await touchSession(t.page, dev);
  const cups = "Canvas/Table/cups";
  const on = (dump, p) => shown(dump.objects.find((o) => o.path === p));
  const end = Date.now() + 120000;
  let rounds = 0;
  while (!wonBy(t) && Date.now() < end) {
    // The blocker comes on as the ball is placed: that cup is the one to follow.
    let followed = "";
    while (!followed && !wonBy(t) && Date.now() < end) {
      const dump = await pageDump(t);
      if (on(dump, "Canvas/WinLayer")) break;
      if (on(dump, "Canvas/dontTouch"))
        for (let i = 0; i < 3; i++) if (on(dump, `${cups}[${i}]/Ball`)) followed = `${cups}[${i}]`;
      if (!followed) await t.page.waitForTimeout(50);
    }
    if (!followed) break;
    let dump = await pageDump(t);
    while (on(dump, "Canvas/dontTouch") && Date.now() < end) { await t.page.waitForTimeout(50); dump = await pageDump(t); }
    const at = centre(object(dump, `${followed}/Cup`));
    await touch.tap(at.x, at.y);
    rounds++;
    await waitForTrace(t, (e) => e.event === "sound" && e.clip === "sfx/right" &&
                       t.trace.filter((x) => x.clip === "sfx/right").length >= rounds, `right guess ${rounds}`)
      .catch((e) => { throw new Error(e.message + " sounds: " + sounds(t)); });
    await t.page.waitForTimeout(300);
  }
  await waitForWin(t, `${rounds} rounds`);
  check(!t.trace.some((e) => e.event === "sound" && e.clip === "sfx/wrong"), "a followed cup was wrong");
});

test("shapes is won by touching each shape the prompt shows", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game5_Shapes");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(300);
  // "shapes/drawing/heart-red-stripes" and "shapes/toy/heart-red-stripes" name one shape.
  const shapeOf = (o) => o.image.sprite.slice(o.image.sprite.lastIndexOf("/") + 1);
  let last = "";
  for (let round = 0; round < 9; round++) {
    // The next prompt, once it shows a shape still on the board.
    let asked = "", target = null;
    for (let i = 0; i < 40 && !target; i++) {
      const dump = await pageDump(t);
      asked = shapeOf(object(dump, "Canvas/prompt/selectedElement"));
      if (asked !== last)
        target = dump.objects.find((o) => o.activeInHierarchy && o.path.startsWith("Canvas/touch_list/") &&
                                          o.image && shapeOf(o) === asked);
      if (!target) await t.page.waitForTimeout(100);
    }
    check(target, `round ${round + 1}: no ${asked} on the board`);
    last = asked;
    const before = heard(t, "sfx/right") + heard(t, "sfx/complete");
    await touch.tap(centre(target).x, centre(target).y);
    await waitForTrace(t, () => heard(t, "sfx/right") + heard(t, "sfx/complete") > before, `round ${round + 1} right`)
      .catch((e) => { throw new Error(e.message + " sounds: " + sounds(t)); });
    // A right press locks the board for 3 s, then the next prompt comes.
    if (round < 8) await t.page.waitForTimeout(2900);
  }
  await waitForWin(t, "nine shapes");
  check(heard(t, "sfx/wrong") === 0 && heard(t, "sfx/right") === 8, `sounds: ${sounds(t)}`);
});

test("animals is won by touching each animal the question sounds", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game8_Animals");
  const touch = await touchSession(t.page, dev);
  let from = 0;
  for (let round = 0; round < 10; round++) {
    // Each question says its animal, by its name or by its call.
    const asked = await waitForTrace(t, (e) => t.trace.indexOf(e) >= from && e.event === "sound" &&
                                     /^animals\/(call|\d)\//.test(e.clip), `question ${round + 1}`);
    const picture = "animals/" + asked.clip.slice(asked.clip.lastIndexOf("/") + 1);
    const dump = await pageDump(t);
    const shownPicture = dump.objects.find((o) => o.activeInHierarchy && o.path.startsWith("Canvas/touch_list/") &&
                                           o.path.endsWith("/animal") && o.rawImage && o.rawImage.texture === picture);
    check(shownPicture, `round ${round + 1}: no ${picture} on the board`);
    const target = centre(object(dump, shownPicture.path.slice(0, -"/animal".length)));
    const before = heard(t, "sfx/right") + heard(t, "sfx/complete");
    await touch.tap(target.x, target.y);
    await waitForTrace(t, () => heard(t, "sfx/right") + heard(t, "sfx/complete") > before, `round ${round + 1} right`)
      .catch((e) => { throw new Error(e.message + " sounds: " + sounds(t)); });
    from = t.trace.length;
  }
  await waitForWin(t, "ten animals");
  check(heard(t, "sfx/wrong") === 0 && heard(t, "sfx/right") === 9, `sounds: ${sounds(t)}`);
}, [PHONE, PHONE_UPRIGHT]);

test("cloud flight is won by dragging each cloud onto the pipe with its picture", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game10_Cloud");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(500);
  const end = Date.now() + 90000;
  while (!wonBy(t) && !heard(t, "sfx/complete") && Date.now() < end) {
    const dump = await pageDump(t);
    // The cloud wholly on the screen nearest its middle: it drifts while the finger comes.
    const clouds = dump.objects.filter((o) => shown(o) && /^Canvas\/Cielo\/Nubols\/[^/]+$/.test(o.path) &&
                                              o.rect[0] > 10 && o.rect[0] + o.rect[2] < dump.screen[0] - 10);
    if (!clouds.length) { await t.page.waitForTimeout(100); continue; }
    const mid = dump.screen[0] / 2;
    const cloud = clouds.sort((a, b) => Math.abs(centre(a).x - mid) - Math.abs(centre(b).x - mid))[0];
    const picture = object(dump, cloud.path + "/Imatge").image.sprite;
    const pipe = dump.objects.find((o) => shown(o) && /^Canvas\/Tuberies\/[^/]+\/Imatge$/.test(o.path) &&
                                          o.image.sprite === picture);
    check(pipe, `no pipe shows ${picture}`);
    const before = heard(t, "sfx/right") + heard(t, "sfx/complete");
    await drag(t, touch, [centre(cloud), centre(pipe)], 20);
    await waitForTrace(t, () => heard(t, "sfx/right") + heard(t, "sfx/complete") > before, `${picture} delivered`, 3000)
      .catch((e) => { throw new Error(e.message + " sounds: " + sounds(t)); });
  }
  await waitForWin(t, "twelve clouds");
  check(heard(t, "sfx/wrong") === 0 && heard(t, "sfx/right") === 12, `sounds: ${sounds(t)}`);
});

// The maze as the page's dump shows it: its cells on a grid (walls drawn on
// their sides are shut), where the ball is and where the flag stands, and
// the way between them found breadth-first, as the cells' middles.
function mazeWay(dump) {
  const board = object(dump, "Canvas/MazeArea/board");
  const cells = dump.objects.filter((o) => shown(o) && o.path.startsWith(board.path + "/") &&
                                           o.path.split("/").length === 4 && /^\d+,\d+$/.test(o.name));
  check(cells.length >= 4, `${cells.length} maze cells`);
  const size = cells[0].rect[2];
  const at = (p) => [Math.floor((p.x - board.rect[0]) / size), Math.floor((p.y - board.rect[1]) / size)];
  const key = ([x, y]) => `${x},${y}`;
  const shut = new Set();  // "x,y>dx,dy": the side of cell x,y towards dx,dy has a wall
  const middles = new Map();
  for (const cell of cells) {
    const c = centre(cell);
    const here = at(c);
    middles.set(key(here), c);
    for (const side of "NSEW") {
      const wall = dump.objects.find((o) => o.path === `${cell.path}/${side}`);
      if (!shown(wall) || !wall.rawImage || wall.rawImage.enabled === false) continue;
      const w = centre(wall);
      const towards = wall.rect[2] > wall.rect[3] ? [0, Math.sign(w.y - c.y)] : [Math.sign(w.x - c.x), 0];
      shut.add(`${key(here)}>${key(towards)}`);
    }
  }
  const ball = centre(object(dump, "Canvas/MazeArea/ball"));
  const flag = centre(object(dump, "Canvas/MazeArea/OUT/Flag"));
  const from = key(at(ball)), to = key(at(flag));
  check(middles.has(from) && middles.has(to), `the ball (${from}) or the flag (${to}) is off the board`);
  const came = new Map([[from, null]]);
  for (const queue = [from]; queue.length && !came.has(to);) {
    const cell = queue.shift();
    const [x, y] = cell.split(",").map(Number);
    for (const d of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
      const next = key([x + d[0], y + d[1]]);
      if (!middles.has(next) || came.has(next) || shut.has(`${cell}>${key(d)}`) ||
          shut.has(`${next}>${key([-d[0], -d[1]])}`)) continue;
      came.set(next, cell);
      queue.push(next);
    }
  }
  check(came.has(to), `no way from ${from} to ${to}`);
  const way = [];
  for (let c = to; c; c = came.get(c)) way.unshift(middles.get(c));
  return { way, flag, size };
}
const ballAt = (dump) => centre(object(dump, "Canvas/MazeArea/ball"));
const apart = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

test("the maze is won by dragging the ball along the way to the flag", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game3_MazeTouch");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(500);
  const { way, flag, size } = mazeWay(await pageDump(t));
  check(way.length >= 3, `a way of ${way.length} cells`);
  // The finger leads the ball a cell at a time and waits for it there, as a
  // careful child does: a ball pulled across a corner stops at the wall.
  const points = [...way, flag];
  await touch.down([{ ...points[0], id: 1 }]);
  for (let i = 1; i < points.length && !wonBy(t); i++) {
    const a = points[i - 1], b = points[i];
    for (let k = 1; k <= 6; k++) {
      await touch.move([{ x: a.x + (b.x - a.x) * k / 6, y: a.y + (b.y - a.y) * k / 6, id: 1 }]);
      await t.page.waitForTimeout(16);
    }
    for (let tries = 0; tries < 40; tries++) {
      const dump = await pageDump(t);
      if (apart(ballAt(dump), b) < size * 0.3 || shown(dump.objects.find((o) => o.path === "Canvas/WinLayer"))) break;
      await t.page.waitForTimeout(25);
    }
  }
  await touch.up();
  await waitForTrace(t, (e) => e.event === "sound" && e.clip === "sfx/complete", "the ball at the flag")
    .catch((e) => { throw new Error(e.message + ` the ball at ${JSON.stringify(ballAt(t.dumps.at(-1)))}`); });
  await waitForWin(t, `a way of ${way.length} cells`);
});

test("the tilt maze is won by steering the ball to its flag with emulated motion", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game7_MazeAccel");
  // The pull the app should feel (its axes: x right, y up, in g) as the
  // reading a phone held at the screen's turn sends (m/s², gravity included).
  const angle = await t.page.evaluate(() => (screen.orientation && screen.orientation.angle) || 0);
  const g = 9.80665;
  const reading = (ax, ay) => {
    const [x, y] = { 0: [-ax, -ay], 90: [-ay, ax], 180: [ax, ay], 270: [ay, -ax] }[angle].map((v) => v * g);
    return { x, y, z: Math.sqrt(Math.max(0, g * g - x * x - y * y)) };
  };
  const tilt = (ax, ay) => t.page.evaluate((r) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
    accelerationIncludingGravity: r, acceleration: { x: 0, y: 0, z: 0 }, interval: 16 })), reading(ax, ay));
  await tilt(0, 0);
  await t.page.waitForTimeout(500);
  const { way, flag, size } = mazeWay(await pageDump(t));
  // Tipped towards the next cell of the way, held back by how fast the ball
  // already rolls (screen y points down, the app's up).
  const points = [...way.slice(1), flag];
  let next = 0, last = null, lastTime = 0;
  const end = Date.now() + 60000;
  while (!t.trace.some((e) => e.event === "sound" && e.clip === "sfx/complete") && Date.now() < end) {
    const dump = await pageDump(t);
    const now = Date.now();
    const ball = ballAt(dump);
    while (next < points.length - 1 && apart(ball, points[next]) < size * 0.35) next++;
    const v = last ? { x: (ball.x - last.x) / ((now - lastTime) / 1000), y: (ball.y - last.y) / ((now - lastTime) / 1000) }
                   : { x: 0, y: 0 };
    last = ball; lastTime = now;
    const push = (err, speed) => Math.max(-0.6, Math.min(0.6, (err / size) * 0.6 - (speed / size) * 0.15));
    await tilt(push(points[next].x - ball.x, v.x), -push(points[next].y - ball.y, v.y));
    await t.page.waitForTimeout(30);
  }
  await waitForTrace(t, (e) => e.event === "sound" && e.clip === "sfx/complete", "the ball at the flag", 1000)
    .catch((e) => { throw new Error(e.message + ` the ball at ${JSON.stringify(ballAt(t.dumps.at(-1)))}, ` +
                                    `heading for ${next} of ${points.length}`); });
  await tilt(0, 0);
  await waitForWin(t, `a way of ${way.length} cells`);
});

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
  // Lifted, the keys come back up and the page goes still again.
  await t.page.waitForTimeout(1500);
  const frames = await stillFrames(t.page);
  await t.page.waitForTimeout(1000);
  check((await stillFrames(t.page)) === frames, "the page kept drawing after the fingers lifted");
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
  const baked = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../build/resources");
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
    if (process.env.WUMBLY_WEB_KEEP) writeFileSync("/tmp/wumbly-web-menu-page.png", web);
    check(diff < 0.02, `${(diff * 100).toFixed(2)} % of the pixels differ`);
  } finally {
    await ctx.close();
  }
});

// ---- the phone's own ways: turning it, its back, a closed or hidden tab, its storage.

const litShare = (png) => {
  const p = decodePng(png);
  let lit = 0;
  for (let i = 0; i < p.pixels.length; i += 4) lit += p.pixels[i] + p.pixels[i + 1] + p.pixels[i + 2] > 60;
  return lit / (p.width * p.height);
};
const canvasSize = (page) => page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);

test("a landscape game turned upright waits behind the turn sign and goes on when turned back", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game6_Mole");
  await t.page.waitForTimeout(1500);
  const side = canvasOf(dev);
  await t.page.setViewportSize({ width: dev.height, height: dev.width });
  await t.page.waitForFunction(([w, h]) => document.getElementById("canvas").width === w &&
                               document.getElementById("canvas").height === h, [side.height, side.width]);
  await t.page.waitForTimeout(500);
  const sign = await t.page.screenshot();
  const lit = litShare(sign);
  check(lit > 0.02 && lit < 0.4, `upright the page shows ${(lit * 100).toFixed(1)} % lit, not the sign`);
  const stood = (await pageDump(t)).time;
  await t.page.waitForTimeout(1500);
  check((await pageDump(t)).time === stood, "the game's clock ran behind the sign");
  await t.page.setViewportSize({ width: dev.width, height: dev.height });
  await t.page.waitForFunction(([w]) => document.getElementById("canvas").width === w, [side.width]);
  await t.page.waitForTimeout(500);
  const back = await pageDump(t);
  check(back.time > stood && back.screen[0] === side.width && back.screen[1] === side.height,
        `turned back: the game at ${back.time} on ${back.screen}`);
  check(litShare(await t.page.screenshot()) > 0.6, "the game does not show again");
});

test("memory turned upright mid-game lays out anew with its open pair kept", async ({ ctx, server, dev }) => {
  const t = await openScene(ctx, server, "Game2_Memory");
  const touch = await touchSession(t.page, dev);
  await t.page.waitForTimeout(600);
  const pairsOf = (dump) => {
    const pairs = {};
    for (const lid of dump.objects.filter((o) => o.name === "Tapa" && o.activeInHierarchy)) {
      const card = lid.path.slice(0, -"/Tapa".length);
      (pairs[object(dump, card + "/Interior/Imatge").rawImage.texture] ||= []).push({ card, at: centre(lid) });
    }
    return pairs;
  };
  const first = Object.values(pairsOf(await pageDump(t)))[0];
  for (const c of first) { await touch.tap(c.at.x, c.at.y); await t.page.waitForTimeout(600); }
  await waitForTrace(t, (e) => e.event === "sound" && e.clip === "sfx/right", "the first pair");
  await t.page.setViewportSize({ width: dev.height, height: dev.width });
  const up = upright(dev);
  await t.page.waitForFunction(([w]) => document.getElementById("canvas").width === w, [canvasOf(up).width]);
  await t.page.waitForTimeout(1500);
  const dump = await pageDump(t);
  check(dump.screen[1] > dump.screen[0], `the scene's screen is ${dump.screen}`);
  const left = pairsOf(dump);
  check(!Object.values(left).some((p) => p.some((c) => first.some((f) => f.card === c.card))), "the found pair closed again");
  for (const lid of dump.objects.filter((o) => o.name === "Tapa" && o.activeInHierarchy))
    check(lid.rect[0] >= 0 && lid.rect[1] >= 0 && lid.rect[0] + lid.rect[2] <= dump.screen[0] + 1 &&
          lid.rect[1] + lid.rect[3] <= dump.screen[1] + 1, `${lid.path} lies off the upright screen`);
  const touchUp = await touchSession(t.page, up);
  for (const pair of Object.values(left)) {
    for (const c of pair) { await touchUp.tap(c.at.x, c.at.y); await t.page.waitForTimeout(600); }
    await t.page.waitForTimeout(1500);
  }
  await waitForWin(t, "memory finished upright");
});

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

// The page's files in IndexedDB, as the next visit finds them.
async function keptFiles(ctx, server) {
  const t = await openPage(ctx, server.url, `seed=${SEED}&scene=MainMenu`);
  await firstFrame(t.page);
  const files = await t.page.evaluate(() => {
    const FS = Module.FS, out = [];
    const walk = (dir) => { for (const n of FS.readdir(dir)) if (n !== "." && n !== "..") {
      const p = dir + "/" + n; FS.isDir(FS.stat(p).mode) ? walk(p) : out.push([p, FS.stat(p).size]); } };
    walk("/data");
    return out;
  });
  await t.page.close();
  return Object.fromEntries(files);
}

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
  check(t.trace.some((e) => e.event === "log" && /did not keep/.test(e.text)), "no log line says the files were not kept");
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

// ---- runner
const filter = process.argv[2] || "";
const server = await serveSite(siteDir());
const browser = await launch();
let failed = 0;
const suiteStarted = Date.now();
for (const { name, fn, dev } of tests.filter((x) => `${x.name} (${x.dev.name})`.includes(filter))) {
  const ctx = await phoneContext(browser, dev);
  const started = Date.now();
  const label = `${name} (${dev.name})`;
  try {
    await fn({ browser, ctx, server, dev });
    console.log(`ok   ${label} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${label}: ${e.message}`);
  } finally {
    await ctx.close();
  }
}
await browser.close();
await server.stop();
console.log(`${failed ? "FAILED" : "passed"} in ${((Date.now() - suiteStarted) / 1000).toFixed(0)} s`);
process.exit(failed ? 1 : 0);
