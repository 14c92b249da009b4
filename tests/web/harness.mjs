// What the browser tests and benchmarks share: a small static server for the
// site (which a test can stop, to load the page offline), the system's
// Chromium through Playwright, and helpers that read the page as the desktop
// tests read the app: its trace lines and its dumps.
import { createServer } from "node:http";
import { gzipSync } from "node:zlib";
import { readFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { chromium } from "playwright-core";

const TYPES = {
  ".html": "text/html", ".css": "text/css", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".png": "image/png", ".webmanifest": "application/manifest+json", ".json": "application/json",
};

// Files are sent compressed where the browser takes it, as a real server
// sends them: the site's Brotli copy (NAME.br, tools/web/make_site.py) where
// there is one, otherwise gzipped here (the WebAssembly and the packages
// shrink by half and more).
export function serveSite(dir, port = 0) {
  const zipped = new Map();
  const server = createServer(async (req, res) => {
    const url = new URL(req.url, "http://localhost");
    let file = path.join(dir, decodeURIComponent(url.pathname));
    if (!file.startsWith(dir)) { res.writeHead(403).end(); return; }
    if (url.pathname.endsWith("/")) file = path.join(file, "index.html");
    try {
      let body = await readFile(file);
      const headers = { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" };
      const accepts = req.headers["accept-encoding"] || "";
      const brotli = /\bbr\b/.test(accepts) && existsSync(file + ".br") ? await readFile(file + ".br") : null;
      if (brotli || /\bgzip\b/.test(accepts)) headers.Vary = "Accept-Encoding";
      if (brotli) {
        body = brotli;
        headers["Content-Encoding"] = "br";
      } else if (/\bgzip\b/.test(accepts) && !file.endsWith(".png")) {
        if (!zipped.has(file) || !zipped.get(file).body.equals(body))
          zipped.set(file, { body, gz: gzipSync(body, { level: 9 }) });
        body = zipped.get(file).gz;
        headers["Content-Encoding"] = "gzip";
      }
      res.writeHead(200, headers);
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  const sockets = new Set();
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    stop: () => new Promise((done) => { for (const s of sockets) s.destroy(); server.close(() => done()); }),
  })));
}

export function chromiumPath() {
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      const p = execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
      if (p && existsSync(p)) return p;
    } catch { /* next */ }
  }
  throw new Error("no Chromium on PATH (Debian package chromium; tools/web.sh installs it)");
}

// The flags this machine's closed network needs, and a fresh profile each time.
// `gpu`: composite with a GPU, as a phone does, through SwiftShader (on the
// CPU, off the page's main thread); otherwise the page is composited in
// software, which also copies a 2D canvas whole on every frame it changes.
export async function launch(extraArgs = [], { gpu = false } = {}) {
  const graphics = gpu ? ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"]
    : ["--disable-gpu"];
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [...graphics, "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required", ...extraArgs],
  });
}

// The devices the tests play on, as real ones are: a phone (915 x 412 CSS
// pixels at a device pixel ratio of 2.625) and a tablet (1180 x 820 at 2),
// on their side and upright. Touch, no mouse, the screen as large as the page.
export const PHONE = { name: "phone", width: 915, height: 412, ratio: 2.625 };
export const TABLET = { name: "tablet", width: 1180, height: 820, ratio: 2 };
export const upright = (dev) => ({ ...dev, name: dev.name + " upright", width: dev.height, height: dev.width });
export const PHONE_UPRIGHT = upright(PHONE);
export const TABLET_UPRIGHT = upright(TABLET);

// The page's canvas in device pixels, as the program sizes it: every device
// pixel within twice the 1920 x 1080 reference's (src/app/page_canvas.h).
const PIXEL_BUDGET = 1920 * 1080 * 2;
export function canvasOf(dev) {
  let ratio = Math.min(dev.ratio || 1, Math.sqrt(PIXEL_BUDGET / (dev.width * dev.height)));
  let width = Math.max(1, Math.round(dev.width * ratio)), height = Math.max(1, Math.round(dev.height * ratio));
  while (width * height > PIXEL_BUDGET) {
    ratio *= 0.999;
    width = Math.max(1, Math.floor(dev.width * ratio));
    height = Math.max(1, Math.floor(dev.height * ratio));
  }
  return { width, height };
}

export async function phoneContext(browser, dev = PHONE) {
  const size = { width: dev.width, height: dev.height };
  return browser.newContext({
    viewport: size, screen: size, deviceScaleFactor: dev.ratio || 1, hasTouch: true, isMobile: true,
  });
}

// Opens the page with `query` and collects its trace lines (trace=1).
// `before(page)` runs before the page loads (to emulate its sensors, say).
export async function openPage(context, base, query = "", before = null) {
  const page = await context.newPage();
  if (before) await before(page);
  const trace = [];
  const errors = [];
  const dumps = [];
  page.on("console", (m) => {
    const text = m.text();
    if (text.startsWith("{\"t\":")) {
      try { trace.push(JSON.parse(text)); } catch { /* not a trace line */ }
    } else if (text.startsWith("{\"scene\":")) {
      try { dumps.push(JSON.parse(text)); } catch { /* not a dump */ }
    } else if (m.type() === "error") {
      errors.push(text);
    }
  });
  page.on("pageerror", (e) => errors.push(String(e)));
  if (process.env.WUMBLY_WEB_CONSOLE) page.on("console", (m) => console.log("console:", m.text()));
  await page.goto(base + (query ? "?" + query : ""));
  return { page, trace, errors, dumps };
}

// The page's scene now, as the desktop's --dump writes it (a traced page only).
export async function pageDump(t, timeout = 5000) {
  const before = t.dumps.length;
  await t.page.evaluate(() => Module._wumbly_web_dump());
  const end = Date.now() + timeout;
  while (t.dumps.length === before) {
    if (Date.now() > end) throw new Error("the page printed no dump (is trace=1 on?)");
    await t.page.waitForTimeout(10);
  }
  return t.dumps[t.dumps.length - 1];
}

export async function firstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.wumblyPage && window.wumblyPage.firstFrame > 0, null, { timeout });
}

// Waits until `predicate` holds for the trace, or fails with what came.
export async function waitForTrace(t, predicate, what, timeout = 15000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const hit = t.trace.find(predicate);
    if (hit) return hit;
    await t.page.waitForTimeout(50);
  }
  const kinds = t.trace.slice(-15).map((e) => e.event + (e.scene ? ":" + e.scene : "")).join(", ");
  throw new Error(`no ${what} in the trace (last: ${kinds}) ${t.errors.join(" | ")}`);
}

// Fingers through the DevTools protocol: the browser's own touch events, at
// places given in the canvas's pixels (where a dump says things are) on `dev`.
export async function touchSession(page, dev = PHONE) {
  const cdp = await page.context().newCDPSession(page);
  const canvas = canvasOf(dev);
  const sx = dev.width / canvas.width, sy = dev.height / canvas.height;
  const send = (type, points) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map((p, i) => ({ x: p.x * sx, y: p.y * sy, id: p.id ?? i, radiusX: 2, radiusY: 2, force: 1 })),
  });
  return {
    cdp,
    down: (points) => send("touchStart", points),
    move: (points) => send("touchMove", points),
    up: () => send("touchEnd", []),
    async tap(x, y) { await send("touchStart", [{ x, y }]); await page.waitForTimeout(60); await send("touchEnd", []); },
  };
}

// WUMBLY_WEB_SITE names another build's site (to measure two builds side by side).
export function siteDir() {
  const dir = process.env.WUMBLY_WEB_SITE ||
    path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../build-web/site");
  if (!existsSync(path.join(dir, "index.html"))) throw new Error(`no site in ${dir}: run tools/web.sh first`);
  return dir;
}

// The desktop program, headless, at the page's size and seed: its dumps say
// where a game's targets are, because the page runs the same code.
const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
export const DESKTOP = process.env.WUMBLY_BINARY || path.join(ROOT, "build/wumbly");

export function desktopRun(args) {
  return execFileSync(DESKTOP, ["--headless", ...args],
    { env: { ...process.env, SDL_AUDIODRIVER: "dummy" }, stdio: ["ignore", "pipe", "pipe"] });
}

// `dev` is a device (its canvas's size is taken) or a size in pixels.
export async function desktopDump(scene, dev, seed, time = 0.5, extra = []) {
  const size = canvasOf(dev);
  const { mkdtempSync, readFileSync, rmSync } = await import("node:fs");
  const dir = mkdtempSync("/tmp/wumbly-web-");
  try {
    const file = path.join(dir, "dump.json");
    desktopRun(["--size", `${size.width}x${size.height}`, "--seed", String(seed), "--scene", scene,
                "--data-dir", dir, "--dump", `${time}:${file}`, ...extra]);
    return JSON.parse(readFileSync(file, "utf8"));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export function object(dump, p) {
  const o = dump.objects.find((x) => x.path === p);
  if (!o) throw new Error(`no ${p} in the dump of ${dump.scene}`);
  return o;
}
export const centre = (o) => ({ x: o.rect[0] + o.rect[2] / 2, y: o.rect[1] + o.rect[3] / 2 });
