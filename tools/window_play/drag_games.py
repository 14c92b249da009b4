"""The games a child plays by dragging: matching pairs, dot to dot and clouds to their pipes."""
import time

from .app import H, W, Fail
from .dumps import centre, line, obj, under, won


def play_matching(app, d, report):
    t0 = app.mark()
    boards = 0
    while not won(app, t0) and boards < 6:
        d = app.fresh()
        left = {o["name"]: centre(o) for o in under(d, "Canvas/_zona_left/") if o["path"].count("/") == 2}
        right = {o["name"]: centre(o) for o in under(d, "Canvas/_zona_right/") if o["path"].count("/") == 2}
        if len(left) != 3 or set(left) != set(right):
            time.sleep(0.3)
            continue
        boards += 1
        for pair in sorted(left):
            rights = app.sounds(t0).count("sfx/right")
            app.drag(line(left[pair], right[pair], 15))
            app.wait(f"board {boards}: pair {pair} right", lambda: app.sounds(t0).count("sfx/right") > rights, 3)
            time.sleep(0.5)
        app.wait(f"board {boards} complete", lambda: app.sounds(t0).count("sfx/complete") >= boards, 4)
        # The next board comes in.
        time.sleep(2.5)
    app.wait("the win layer", lambda: won(app, t0), 8)
    report.append(f"{boards} boards, {app.sounds(t0).count('sfx/right')} lines drawn right")


def play_dots(app, d, report):
    t0 = app.mark()
    pictures = 0
    while not won(app, t0) and pictures < 5:
        d = app.fresh()
        dots = [o for o in under(d, "Canvas/board/") if o["name"].startswith("Dot") and o["name"][3:].isdigit()]
        if len(dots) < 3:
            time.sleep(0.3)
            continue
        dots.sort(key=lambda o: int(o["name"][3:]))
        pictures += 1
        points = [centre(dots[0])]
        for a, b in zip(dots, dots[1:]):
            points += line(centre(a), centre(b), 8)[1:]
        app.drag(points)
        app.wait(f"picture {pictures} complete", lambda: app.sounds(t0).count("sfx/complete") >= pictures, 4)
        time.sleep(4.5)
    app.wait("the win layer", lambda: won(app, t0), 8)
    s = app.sounds(t0)
    report.append(f"{pictures} pictures in one drag each, {len([c for c in s if c.startswith('numeros/')])} numbers spoken")


def play_cloud(app, d, report):
    t0 = app.mark()
    drags = 0
    while app.sounds(t0).count("sfx/right") < 12:
        if drags > 40:
            raise Fail(f"{app.sounds(t0).count('sfx/right')} clouds delivered in {drags} drags")
        a = app.fresh()
        b = app.fresh()
        pipes = {}
        for o in under(b, "Canvas/Tuberies/"):
            if o["name"] == "Imatge":
                pipes[o["image"]["sprite"]] = centre(o)
        choice = None
        for o in under(b, "Canvas/Cielo/Nubols/"):
            face = obj(b, o["path"] + "/Imatge")
            x, y, w, h = o["rect"]
            if not face or not face["activeInHierarchy"] or x < 0 or x + w > W or y < 0 or y + h > H * 0.7:
                continue
            if face["image"]["sprite"] not in pipes:
                continue
            was = obj(a, o["path"])
            # Where it will be when the finger lands: its drift since the last dump, carried on.
            cx, cy = centre(o)
            if was:
                dt = b["time"] - a["time"]
                px, py = centre(was)
                cx += (cx - px) / dt * 0.15 if dt > 0 else 0
                cy += (cy - py) / dt * 0.15 if dt > 0 else 0
            choice = ((cx, cy), pipes[face["image"]["sprite"]])
            break
        if not choice:
            time.sleep(0.3)
            continue
        rights = app.sounds(t0).count("sfx/right")
        app.drag(line(choice[0], choice[1], 20))
        drags += 1
        try:
            app.wait("a delivery", lambda: app.sounds(t0).count("sfx/right") > rights, 1.5)
        except Fail:
            pass
    app.wait("the win layer", lambda: won(app, t0), 10)
    s = app.sounds(t0)
    report.append(f"12 clouds delivered in {drags} drags ({s.count('sfx/touch')} pick-ups heard)")
