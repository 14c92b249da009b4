// The phone turned: a landscape game waits behind the turn sign, and memory
// lays out anew upright with its found pair kept.
import { canvasOf, upright, centre, object, pageDump, touchSession, waitForTrace } from "../harness.mjs";
import { test, check, openScene, waitForWin, litShare } from "./steps.mjs";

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
