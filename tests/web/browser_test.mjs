// The browser tests: the site in the system's headless Chromium, a phone on
// its side (touch only), driven by the browser's own touch events through
// the DevTools protocol. Each test reads the page as the desktop tests read
// the app: its trace (trace=1: JSON lines on the console) and, for where
// things are, a dump of the desktop program at the same size and seed.
// The tests live in suite/, by what they cover; importing a file registers
// its tests, in the order they run.
//   node tests/web/browser_test.mjs [NAME-FILTER]
import { launch, phoneContext, serveSite, siteDir } from "./harness.mjs";
import { tests } from "./suite/steps.mjs";
import "./suite/start_and_pages.mjs";
import "./suite/drawing.mjs";
import "./suite/games_played.mjs";
import "./suite/mazes.mjs";
import "./suite/piano_paint.mjs";
import "./suite/sensor_and_loading.mjs";
import "./suite/turning.mjs";
import "./suite/storage_and_tabs.mjs";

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
