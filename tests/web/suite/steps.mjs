// What the browser tests share: the list they register in (each on the
// devices it names), the seed every page and desktop dump is opened with,
// and the steps a test is made of: opening a scene, tapping until it
// changes, dragging a finger, waiting for a win, reading the page's sounds,
// a maze's way from its dump, and the files a visit leaves for the next.
import { decodePng } from "../png.mjs";
import { PHONE, PHONE_UPRIGHT, TABLET, TABLET_UPRIGHT, centre, firstFrame, object, openPage, pageDump, waitForTrace } from "../harness.mjs";

export const SEED = 3;
export const tests = [];
// A test runs on each device it names (the phone on its side unless told).
export const test = (name, fn, devices = [PHONE]) => { for (const dev of devices) tests.push({ name, fn, dev }); };
export const SIDE = [PHONE, TABLET];
export const EVERY = [PHONE, PHONE_UPRIGHT, TABLET, TABLET_UPRIGHT];
export function check(ok, what) { if (!ok) throw new Error(what); }

export const scenes = (t) => t.trace.filter((e) => e.event === "scene").map((e) => e.name);
export const stillFrames = (page) => page.evaluate(() => window.wumblyPage.frames);


// Taps until the scene changes (a button may still be sliding in at first).
export async function tapUntilScene(t, touch, at, scene) {
  for (let i = 0; i < 20 && !scenes(t).includes(scene); i++) {
    await touch.tap(at.x, at.y);
    await t.page.waitForTimeout(400);
  }
  await waitForTrace(t, (e) => e.event === "scene" && e.name === scene, `scene ${scene}`);
}

// The page draws before its clips are unpacked. The tests touch once they
// are in, so sounds come in the frame of their touch; a clip a scene asks
// for at its start (the animals' first question) still comes late.
export const clipsIn = (page) => page.waitForFunction(() => window.wumblyPage.clipsDecoded > 0, null, { timeout: 15000 });

export async function openScene(ctx, server, scene, extra = "") {
  const t = await openPage(ctx, server.url, `seed=${SEED}&trace=1&scene=${scene}${extra}`);
  await firstFrame(t.page);
  await clipsIn(t.page);
  return t;
}

export const shown = (o) => o && o.activeInHierarchy;
export const wonBy = (t) => t.trace.some((e) => e.event === "sound" && e.clip === "sfx/win");
export const sounds = (t) => t.trace.filter((e) => e.event === "sound").map((e) => e.clip).join(" ");
// How often the page has sounded `clip` so far.
export const heard = (t, clip) => t.trace.filter((e) => e.event === "sound" && e.clip === clip).length;
export async function waitForWin(t, what, timeout = 15000) {
  await waitForTrace(t, (e) => e.event === "sound" && e.clip === "sfx/win", `the win (${what})`, timeout)
    .catch((e) => { throw new Error(e.message + " sounds: " + sounds(t)); });
  const dump = await pageDump(t);
  check(shown(dump.objects.find((o) => o.path === "Canvas/WinLayer")), "the win sound but no win layer");
}

// One finger from `a` through `b`... in `steps` moves a leg, lifted at the end.
export async function drag(t, touch, points, steps = 12, lift = true) {
  await touch.down([{ ...points[0], id: 1 }]);
  for (let i = 1; i < points.length; i++)
    for (let k = 1; k <= steps; k++) {
      const a = points[i - 1], b = points[i];
      await touch.move([{ x: a.x + (b.x - a.x) * k / steps, y: a.y + (b.y - a.y) * k / steps, id: 1 }]);
      await t.page.waitForTimeout(16);
    }
  if (lift) await touch.up();
}


// The maze as the page's dump shows it: its cells on a grid (walls drawn on
// their sides are shut), where the ball is and where the flag stands, and
// the way between them found breadth-first, as the cells' middles.
export function mazeWay(dump) {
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
export const ballAt = (dump) => centre(object(dump, "Canvas/MazeArea/ball"));
export const apart = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

export const litShare = (png) => {
  const p = decodePng(png);
  let lit = 0;
  for (let i = 0; i < p.pixels.length; i += 4) lit += p.pixels[i] + p.pixels[i + 1] + p.pixels[i + 2] > 60;
  return lit / (p.width * p.height);
};


// The page's files in IndexedDB, as the next visit finds them.
export async function keptFiles(ctx, server) {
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
