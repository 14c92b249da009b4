// The two mazes won: the ball dragged along the way, and steered by
// emulated motion.
import { pageDump, touchSession, waitForTrace } from "../harness.mjs";
import { test, check, openScene, shown, wonBy, waitForWin, mazeWay, ballAt, apart } from "./steps.mjs";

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
