"""The games a child plays by tapping: piano, memory, shapes, animals, moles and cups."""
import time

from .app import Fail
from .dumps import active, centre, line, obj, rights_heard, under, won


def play_piano(app, d, report):
    t0 = app.mark()
    keys = [o for o in under(d, "Canvas/Piano/Teclas/") if o["name"].startswith("Tecla")]
    if len(keys) != 8:
        raise Fail(f"{len(keys)} keys, not 8")
    # After two still seconds (the loop sleeps), a click still wakes it at once.
    time.sleep(2)
    n = app.mark()
    began = time.monotonic()
    app.click(*centre(keys[0]))
    app.wait("a note after a still screen", lambda: app.sounds(n), 1)
    report.append(f"a click on the still screen sounded in {1000 * (time.monotonic() - began):.0f} ms")
    for k in keys:
        app.click(*centre(k))
        time.sleep(0.15)
    app.wait("eight notes", lambda: len([s for s in app.sounds(t0) if s.startswith("piano/note/")]) >= 9, 3)
    # A slide over all keys with the button held sounds each key again.
    before = len([s for s in app.sounds(t0) if s.startswith("piano/note/")])
    a, b = centre(keys[0]), centre(keys[-1])
    app.drag(line(a, b, 40), step=1 / 30)
    app.wait("notes from a slide", lambda: len([s for s in app.sounds(t0) if s.startswith("piano/note/")]) >= before + 7,
             3)
    # Every other button on the panel.
    buttons = [o for o in under(d, "Canvas/Piano/") if o.get("button") and "/Teclas/" not in o["path"]]
    for o in buttons:
        app.click(*centre(o))
        time.sleep(0.2)
    notes = len([s for s in app.sounds(t0) if s.startswith("piano/note/")])
    report.append(f"{notes} notes from 9 clicks and a slide, {len(app.sounds(t0)) - notes} other sounds "
                  f"from {len(buttons)} panel buttons")


def play_memory(app, d, report):
    t0 = app.mark()
    boards = 0
    while True:
        d = app.fresh()
        if won(app, t0):
            break
        pairs = {}
        for lid in under(d, "Canvas/board/"):
            if lid["name"] != "Tapa":
                continue
            card = lid["path"][: -len("/Tapa")]
            face = obj(d, card + "/Interior/Imatge")
            pairs.setdefault(face["rawImage"]["texture"], []).append(centre(lid))
        if not pairs:
            app.wait("the next board or the win layer", lambda: won(app, t0) or under(app.dump(), "Canvas/board/"), 6)
            continue
        boards += 1
        for picture, at in pairs.items():
            if len(at) != 2:
                raise Fail(f"{len(at)} cards show {picture}")
            for p in at:
                app.click(*p)
                time.sleep(0.45)
            time.sleep(1.0)
        rights = app.sounds(t0).count("sfx/right")
        app.wait("the board to clear", lambda: won(app, t0) or not under(app.dump(), "Canvas/board/") or
                 app.sounds(t0).count("sfx/right") >= rights, 5)
        if boards > 6:
            raise Fail("more than six boards without a win")
        if won(app, t0):
            break
        time.sleep(1.5)
    report.append(f"{app.sounds(t0).count('sfx/right')} pairs found on {boards} board(s)")


def play_shapes(app, d, report):
    t0 = app.mark()
    for rnd in range(9):
        d = app.wait("a prompt", lambda: (lambda x: x if active(x, "Canvas/prompt/selectedElement") else None)(
            app.fresh()), 6)
        shape = obj(d, "Canvas/prompt/selectedElement")["image"]["sprite"].rsplit("/", 1)[1]
        board = {o["image"]["sprite"].rsplit("/", 1)[1]: o for o in under(d, "Canvas/touch_list/")
                 if "image" in o}
        if shape not in board:
            raise Fail(f"round {rnd + 1}: {shape} is not on the board")
        wrong = [o for s, o in board.items() if s != shape]
        if wrong:
            app.click(*centre(wrong[0]))
            time.sleep(0.3)
        rights = rights_heard(app, t0)
        app.click(*centre(board[shape]))
        app.wait(f"round {rnd + 1} right", lambda: rights_heard(app, t0) > rights, 3)
        if rnd < 8:
            time.sleep(3.1)
    app.wait("the win layer", lambda: won(app, t0), 8)
    report.append(f"9 shapes right, {app.sounds(t0).count('sfx/wrong')} wrong presses")


def play_animals(app, d, report):
    t0 = app.mark()
    tries = 0
    for rnd in range(10):
        d = app.wait("a question", lambda: (lambda x: x if (obj(x, "Canvas/question/btnName/element_text") or {}).get("text") else None)(app.fresh()), 6)
        name = obj(d, "Canvas/question/btnName/element_text")["text"]
        board = []
        for o in under(d, "Canvas/touch_list/"):
            if o["path"].endswith("/animal"):
                board.append((o["rawImage"]["texture"], obj(d, o["path"][: -len("/animal")])))
        key = name.lower().replace(" ", "")
        # Its own picture first when the picture's name shows it, then the others, as a child tries.
        board.sort(key=lambda b: 0 if key in b[0].lower().replace("_", "").replace(" ", "") else 1)
        rights = rights_heard(app, t0)
        for texture, target in board:
            app.click(*centre(target))
            tries += 1
            time.sleep(0.35)
            if rights_heard(app, t0) > rights:
                break
        else:
            raise Fail(f"round {rnd + 1}: no picture was right for \"{name}\"")
        if rnd < 9:
            time.sleep(2.2)
    app.wait("the win layer", lambda: won(app, t0), 8)
    report.append(f"10 animals right in {tries} presses")


def play_mole(app, d, report):
    t0 = app.mark()
    tried = {}  # a mole's hole: when it was last clicked
    taps = 0
    while not won(app, t0):
        if app.elapsed() > 150:
            raise Fail(f"no win after {taps} taps")
        d = app.fresh()
        up = set()
        for o in under(d, "Canvas/field/"):
            if o["name"] != "topo":
                continue
            # Only the part of a mole above the rim shows (the top of its
            # picture) and takes presses: a player waits until it is out
            # and taps its head.
            fill = o.get("image", {}).get("fill", 1)
            key = o["path"]
            up.add(key)
            if fill < 0.35 or time.monotonic() - tried.get(key, 0) < 0.5:
                continue
            x, y, w, h = o["rect"]
            app.click(x + w / 2, y + h * fill / 2)
            taps += 1
            tried[key] = time.monotonic()
        # A mole that went down may come up again in the same hole.
        tried = {k: v for k, v in tried.items() if k in up}
    s = app.sounds(t0)
    report.append(f"{s.count('mole/bonk')} moles knocked from {taps} clicks, {s.count('mole/up')} came up")


def play_cups(app, d, report):
    t0 = app.mark()
    guesses = 0
    while app.sounds(t0).count("sfx/right") < 3:
        if guesses > 8:
            raise Fail(f"{app.sounds(t0).count('sfx/right')} right in {guesses} guesses")
        app.wait("the ball shown", lambda: active(app.fresh(), "Canvas/dontTouch"), 15)
        d = app.wait("the cups pressable", lambda: (lambda x: None if active(x, "Canvas/dontTouch") else x)(app.fresh()), 20)
        ball = [i for i in range(3) if active(d, f"Canvas/Table/cups[{i}]/Ball")]
        if len(ball) != 1:
            raise Fail(f"the ball is under {len(ball)} cups")
        i = ball[0] if guesses > 0 else (ball[0] + 1) % 3  # one wrong guess first
        n = len(app.sounds(t0))
        app.click_obj(d, f"Canvas/Table/cups[{i}]/Cup")
        guesses += 1
        app.wait("a sound for the guess", lambda: {"sfx/right", "sfx/wrong"} & set(app.sounds(t0)[n:]), 3)
    app.wait("the win layer", lambda: won(app, t0), 6)
    s = app.sounds(t0)
    report.append(f"{s.count('sfx/right')} right and {s.count('sfx/wrong')} wrong from {guesses} clicks")
