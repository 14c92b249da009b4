// Every game opens from the menu, and each tap or drag game is won by touch
// as a child plays it, read from the page's own dumps.
import { PHONE, PHONE_UPRIGHT, centre, desktopDump, object, pageDump, touchSession, waitForTrace } from "../harness.mjs";
import { SEED, test, SIDE, EVERY, check, scenes, openScene, shown, wonBy, sounds, heard, waitForWin, drag } from "./steps.mjs";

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
