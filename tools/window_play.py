#!/usr/bin/env python3
"""Plays every game of the app in a real window with real X mouse events.

Each game gets a fresh run of build/wumbly in a window on an X display
(Xvfb unless --display names one), started on the start screen. The run
writes a dump of the scene every quarter second and a trace; this script
reads them as a player looks at the screen, and clicks, drags and presses
keys through xdotool. Per game it prints PASS or FAIL with the reason.
"""
import argparse
import glob
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

W, H = 1280, 720
DUMP_STEP = 0.25


class Fail(Exception):
    pass


class App:
    """One run of the program in a window, with its dumps and trace."""

    def __init__(self, binary, display, out, seconds, extra=()):
        self.out = out
        self.display = display
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(os.path.join(out, "d"))
        self.trace_path = os.path.join(out, "trace.jsonl")
        args = [binary, "--size", f"{W}x{H}", "--data-dir", os.path.join(out, "data"),
                "--trace", self.trace_path, *extra]
        t = 0.5
        while t < seconds:
            args += ["--dump", f"{t:.2f}:{out}/d/{int(round(t * 100)):06d}.json"]
            t += DUMP_STEP
        self.env = dict(os.environ, DISPLAY=display)
        self.env.pop("SDL_VIDEODRIVER", None)
        # Saved paintings go to this run's own pictures folder, not the user's.
        config = os.path.join(out, "config")
        os.makedirs(config)
        with open(os.path.join(config, "user-dirs.dirs"), "w") as fh:
            fh.write(f'XDG_PICTURES_DIR="{os.path.join(out, "pictures")}"\n')
        self.env["XDG_CONFIG_HOME"] = config
        self.log = open(os.path.join(out, "stderr.txt"), "w")
        self.proc = subprocess.Popen(args, env=self.env, stdout=self.log, stderr=self.log)
        self.started = time.monotonic()
        self.window = None
        self.clicks = 0
        self.seen_dumps = set()
        out_ = self.xdo("search", "--sync", "--onlyvisible", "--name", "^Wumbly$", timeout=15)
        self.window = out_.split()[0]
        geo = self.xdo("getwindowgeometry", "--shell", self.window)
        g = dict(line.split("=", 1) for line in geo.split())
        if (int(g["WIDTH"]), int(g["HEIGHT"])) != (W, H):
            raise Fail(f"window is {g['WIDTH']}x{g['HEIGHT']}, not {W}x{H}")

    # --- X input -----------------------------------------------------------
    def xdo(self, *args, timeout=10):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=timeout)
        if r.returncode != 0:
            raise Fail(f"xdotool {' '.join(args)}: {r.stderr.strip()}")
        return r.stdout

    def move(self, x, y):
        self.xdo("mousemove", "--window", self.window, str(int(round(x))), str(int(round(y))))

    def click(self, x, y):
        self.alive()
        self.move(x, y)
        self.xdo("click", "1")
        self.clicks += 1

    def click_obj(self, dump, path):
        o = obj(dump, path)
        if o is None:
            raise Fail(f"no {path} in the scene {dump['scene']}")
        self.click(*centre(o))

    def drag(self, points, step=1 / 60):
        """Left button down at the first point, moves through the rest, up at the last."""
        self.alive()
        self.move(*points[0])
        self.xdo("mousedown", "1")
        time.sleep(step)
        for p in points[1:]:
            self.move(*p)
            time.sleep(step)
        self.xdo("mouseup", "1")
        self.clicks += 1

    def key(self, name):
        self.alive()
        self.xdo("key", "--window", self.window, name)

    # --- what the program shows --------------------------------------------
    def alive(self):
        if self.proc.poll() is not None:
            raise Fail(f"the program ended (exit {self.proc.returncode}) at {self.elapsed():.1f} s")

    def elapsed(self):
        return time.monotonic() - self.started

    def dump(self, newer_than=None):
        """The newest complete dump (one written since `newer_than` game seconds, waiting for it)."""
        deadline = time.monotonic() + 5
        while True:
            self.alive()
            files = sorted(glob.glob(os.path.join(self.out, "d", "*.json")))
            for f in reversed(files):
                try:
                    with open(f) as fh:
                        d = json.load(fh)
                except (ValueError, OSError):
                    continue  # still being written
                if newer_than is None or d["time"] > newer_than:
                    return d
                break
            if time.monotonic() > deadline:
                raise Fail("no new dump for 5 s: the window stopped running frames")
            time.sleep(0.05)

    def fresh(self):
        """A dump taken after now."""
        return self.dump(newer_than=self.dump()["time"])

    def trace(self):
        events = []
        try:
            with open(self.trace_path) as fh:
                for line in fh:
                    try:
                        events.append(json.loads(line))
                    except ValueError:
                        pass
        except OSError:
            pass
        return events

    def mark(self):
        """Where the trace is now. Its times are the game clock's, which a long frame (a scene
        load) holds back against the dumps' times, so events are counted from a place, not a time."""
        return len(self.trace())

    def sounds(self, since=0):
        return [e["clip"] for e in self.trace()[since:] if e["event"] == "sound"]

    def scenes(self):
        return [e["name"] for e in self.trace() if e["event"] == "scene"]

    def wait(self, what, pred, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.alive()
            r = pred()
            if r:
                return r
            time.sleep(0.05)
        raise Fail(f"waited {timeout} s for {what}")

    def wait_scene(self, name, timeout=8):
        self.wait(f"the scene {name}", lambda: self.scenes() and self.scenes()[-1] == name, timeout)
        # The first dump that shows it.
        return self.wait(f"a dump of {name}", lambda: (lambda d: d if d["scene"] == name else None)(self.dump()),
                         timeout)

    def shot(self, name):
        """The window as X shows it (what a user sees), if ImageMagick is there."""
        if shutil.which("xwd"):
            subprocess.run(["xwd", "-id", self.window, "-out", os.path.join(self.out, name)], env=self.env,
                           capture_output=True, timeout=10)

    def close(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()


# --- dumps -------------------------------------------------------------------
def obj(dump, path):
    for o in dump["objects"]:
        if o["path"] == path:
            return o
    return None


def active(dump, path):
    o = obj(dump, path)
    return bool(o and o["activeInHierarchy"])


def under(dump, prefix):
    return [o for o in dump["objects"] if o["path"].startswith(prefix) and o["activeInHierarchy"]]


def centre(o):
    x, y, w, h = o["rect"]
    return x + w / 2, y + h / 2


def line(a, b, n=10):
    return [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n + 1)]


# --- the games -----------------------------------------------------------------
def won(app, since):
    """The win layer shows (and its sound was heard)."""
    d = app.dump()
    return active(d, "Canvas/WinLayer") and "sfx/win" in app.sounds(since)


def back_and_escape(app, slot, scene, menu, report):
    """The back button, then the slot again and Escape, both lead to the main menu."""
    d = app.dump()
    if active(d, "Canvas/WinLayer"):
        # The win layer covers the game; its own menu button appears after 5 s.
        exit_ = "Canvas/WinLayer/menuExit/btnExit"
        d = app.wait("the win layer's buttons", lambda: (lambda x: x if active(x, exit_) else None)(app.fresh()), 8)
        app.click_obj(d, exit_)
        menu = app.wait_scene("MainMenu")
        report.append("win layer's menu button → MainMenu")
        app.click_obj(menu, f"Canvas/Slot{slot}")
        d = app.wait_scene(scene)
        time.sleep(0.3)
    app.click_obj(d, "Canvas/btnBack")
    menu = app.wait_scene("MainMenu")
    app.click_obj(menu, f"Canvas/Slot{slot}")
    app.wait_scene(scene)
    time.sleep(0.5)
    app.key("Escape")
    app.wait_scene("MainMenu")
    report.append("back button and Escape → MainMenu")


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
        rights = len([s for s in app.sounds(t0) if s in ("sfx/right", "sfx/complete")])
        app.click(*centre(board[shape]))
        app.wait(f"round {rnd + 1} right", lambda: len([s for s in app.sounds(t0) if s in ("sfx/right", "sfx/complete")]) > rights, 3)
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
        rights = len([s for s in app.sounds(t0) if s in ("sfx/right", "sfx/complete")])
        for texture, target in board:
            app.click(*centre(target))
            tries += 1
            time.sleep(0.35)
            if len([s for s in app.sounds(t0) if s in ("sfx/right", "sfx/complete")]) > rights:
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
        done = app.sounds(t0).count("sfx/complete")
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


def xwd_pixel(path, x, y):
    """One pixel of a 24/32-bit ZPixmap xwd file, as (r, g, b)."""
    import struct
    with open(path, "rb") as fh:
        data = fh.read()
    hv = struct.unpack(">25I", data[:100])
    header_size, width, bpp, line, ncolors = hv[0], hv[4], hv[11], hv[12], hv[19]
    at = header_size + ncolors * 12 + y * line + x * (bpp // 8)
    b, g, r = data[at], data[at + 1], data[at + 2]
    return (r, g, b)


def play_paint(app, d, report):
    t0 = app.mark()
    page = obj(d, "PaintCanvas")
    x, y, w, h = page["rect"]
    # A stroke across the lower part of the page with the brush and the first crayon.
    app.click_obj(d, "Canvas/PaintToolbar/btnBrush")
    app.click_obj(d, "Canvas/PaintToolbar/Palette/Colour1")
    a, b = (x + w * 0.1, y + h * 0.93), (x + w * 0.9, y + h * 0.93)
    mid = (int((a[0] + b[0]) / 2), int(a[1]))
    before = os.path.join(app.out, "paint_before.xwd")
    after = os.path.join(app.out, "paint_after.xwd")
    app.shot("paint_before.xwd")
    app.drag(line(a, b, 30))
    time.sleep(0.5)
    app.shot("paint_after.xwd")
    if os.path.exists(before) and os.path.exists(after):
        was, now = xwd_pixel(before, *mid), xwd_pixel(after, *mid)
        if was == now:
            raise Fail(f"a brush stroke left the page unchanged at {mid} ({now})")
        # The middle of a stroke is the crayon's own colour, as its swatch shows it.
        crayon = tuple(obj(d, "Canvas/PaintToolbar/Palette/Colour1")["image"]["color"][:3])
        if max(abs(a - b) for a, b in zip(now, crayon)) > 8:
            raise Fail(f"a stroke with the crayon {crayon} painted {now} at {mid}")
        report.append(f"a brush stroke painted the page in the crayon's colour ({was} → {now})")
    app.click_obj(d, "Canvas/PaintToolbar/btnSave")
    files = app.wait("a saved picture", lambda: [e["path"] for e in app.trace()[t0:] if e["event"] == "file"], 4)
    # The working copy moves into the gallery: the gallery's copy is the one left.
    if not os.path.isfile(files[-1]) or not files[-1].startswith(os.path.join(app.out, "pictures")):
        raise Fail(f"the saved picture {files[-1]} is not in this run's pictures folder")
    report.append(f"saved {os.path.basename(files[-1])} ({len(files)} files)")
    # The game's own "saving" cover takes no presses for a moment after a save.
    time.sleep(2)
    n = app.mark()
    app.click_obj(d, "Canvas/PaintToolbar/btnNextPage")
    app.wait("the next page's sound", lambda: app.sounds(n), 2)


def read_maze(d):
    """The maze as its dump shows it: cells, their open sides, the entrance and the exit."""
    board = "Canvas/MazeArea/board/"
    m = {"open": {}, "rows": 0, "cols": 0}
    for o in d["objects"]:
        p = o["path"]
        if not p.startswith(board) or not o["activeInHierarchy"]:
            continue
        field, _, side = p[len(board):].partition("/")
        c = tuple(int(v) for v in field.split(","))
        if not side:
            m.setdefault("cell", o["rect"][2])
            if c == (0, 0):
                m["top_left"] = o["rect"][:2]
            m["rows"], m["cols"] = max(m["rows"], c[0] + 1), max(m["cols"], c[1] + 1)
        elif side in ("N", "S", "E", "W"):
            m["open"].setdefault(c, {})[side] = o["rawImage"].get("enabled", True) is False
    m["centre"] = lambda c: (m["top_left"][0] + (c[1] + 0.5) * m["cell"], m["top_left"][1] + (c[0] + 0.5) * m["cell"])
    m["at"] = lambda p: (int((p[1] - m["top_left"][1]) // m["cell"]), int((p[0] - m["top_left"][0]) // m["cell"]))
    m["entrance"] = m["at"](centre(obj(d, "Canvas/MazeArea/IN")))
    m["exit"] = m["at"](centre(obj(d, "Canvas/MazeArea/OUT")))
    return m


def maze_route(m):
    # "N" faces the row above, "E" the column on the left.
    steps = {"N": (-1, 0), "S": (1, 0), "E": (0, -1), "W": (0, 1)}
    came = {m["entrance"]: None}
    todo = [m["entrance"]]
    while todo:
        c = todo.pop(0)
        if c == m["exit"]:
            break
        for side, (dr, dc) in steps.items():
            n = (c[0] + dr, c[1] + dc)
            if m["open"].get(c, {}).get(side) and n not in came:
                came[n] = c
                todo.append(n)
    if m["exit"] not in came:
        raise Fail("the dumped maze has no way out")
    way = [m["exit"]]
    while came[way[-1]] is not None:
        way.append(came[way[-1]])
    return way[::-1]


def play_maze_drag(app, d, report):
    t0 = app.mark()
    m = read_maze(d)
    way = maze_route(m)
    points = [centre(obj(d, "Canvas/MazeArea/ball"))]
    for a, b in zip(way, way[1:]):
        points += line(m["centre"](a), m["centre"](b), 5)[1:]
    app.drag(points, step=0.07)
    app.wait("the win layer", lambda: won(app, t0), 6)
    report.append(f"the ball dragged along {len(way)} cells to the flag")


def play_maze_tilt(app, d, report):
    """The arrow keys stand in for tilting: held towards the next cell of the way out, a little at a time."""
    t0 = app.mark()
    m = read_maze(d)
    way = maze_route(m)
    presses = 0
    k = 1
    deadline = time.monotonic() + 120
    while not won(app, t0):
        if time.monotonic() > deadline:
            raise Fail(f"the ball reached cell {k} of {len(way)} in 120 s")
        d = app.fresh()
        if active(d, "Canvas/WinLayer"):
            continue
        ball = centre(obj(d, "Canvas/MazeArea/ball"))
        here = m["at"](ball)
        if here in way:
            k = max(k, way.index(here) + 1)
        target = m["centre"](way[min(k, len(way) - 1)])
        dx, dy = target[0] - ball[0], target[1] - ball[1]
        keys = []
        if abs(dx) > m["cell"] * 0.15:
            keys.append("Right" if dx > 0 else "Left")
        if abs(dy) > m["cell"] * 0.15:
            keys.append("Down" if dy > 0 else "Up")
        if not keys:
            continue
        for key in keys:
            app.xdo("keydown", "--window", app.window, key)
        time.sleep(0.08)
        for key in keys:
            app.xdo("keyup", "--window", app.window, key)
        presses += 1
    report.append(f"the ball tilted with the arrow keys along {len(way)} cells in {presses} presses")


GAMES = [
    # slot, scene, player
    (1, "Game1_Piano", play_piano),
    (2, "Game2_Memory", play_memory),
    (3, "Game3_MazeTouch", play_maze_drag),
    (4, "Game4_Paint", play_paint),
    (5, "Game5_Shapes", play_shapes),
    (6, "Game6_Mole", play_mole),
    (7, "Game7_MazeAccel", play_maze_tilt),
    (8, "Game8_Animals", play_animals),
    (9, "Game9_Relacionar", play_matching),
    (10, "Game10_Cloud", play_cloud),
    (11, "Game11_Cup", play_cups),
    (12, "Game12_Dots", play_dots),
]


def to_menu(app):
    d = app.wait_scene("FirstScene")
    app.click_obj(d, "Canvas/btnPlay")
    return app.wait_scene("MainMenu", timeout=10)


def unlock_paint(app, menu, report):
    """The locked slot opens the reward dialog; its yes plays the stand-in video; then the slot opens."""
    yes = "AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes"
    offered = lambda: (lambda x: x if active(x, yes) else None)(app.fresh())
    # Escape closes the offer and stays on the menu; the slot offers it again.
    app.click_obj(menu, "Canvas/Slot4")
    app.wait("the reward dialog", offered, 4)
    app.key("Escape")
    app.wait("Escape to close the reward dialog", lambda: not active(app.fresh(), yes), 3)
    if app.scenes()[-1] != "MainMenu":
        raise Fail(f"Escape on the reward dialog left the menu for {app.scenes()[-1]}")
    app.click_obj(menu, "Canvas/Slot4")
    d = app.wait("the reward dialog again", offered, 4)
    app.click_obj(d, "AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes")
    started = time.monotonic()
    app.wait("the slot unlocked", lambda: not active(app.fresh(), "Canvas/Slot4/Lock"), 12)
    hosts = [e["method"] for e in app.trace() if e["event"] == "host"]
    report.append("Escape closed the offer; " f"unlocked by the video in {time.monotonic() - started:.1f} s (host calls: {', '.join(hosts)})")


def run_game(binary, display, out, slot, scene, player):
    report = []
    app = App(binary, display, out, seconds=240)
    try:
        menu = to_menu(app)
        if slot == 4:
            unlock_paint(app, menu, report)
            menu = app.fresh()
        began = time.monotonic()
        app.click_obj(menu, f"Canvas/Slot{slot}")
        d = app.wait_scene(scene)
        time.sleep(0.3)
        d = app.fresh()
        clicks = app.clicks
        player(app, d, report)
        report.insert(0, f"played in {time.monotonic() - began:.1f} s with {app.clicks - clicks} clicks/drags")
        app.shot("end.xwd")
        back_and_escape(app, slot, scene, menu, report)
        # Escape on the menu, then on the start screen, quits.
        app.key("Escape")
        app.wait_scene("FirstScene")
        app.key("Escape")
        deadline = time.monotonic() + 5
        while app.proc.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        if app.proc.poll() is None:
            raise Fail("Escape on the start screen did not quit")
        if app.proc.returncode != 0:
            raise Fail(f"exit status {app.proc.returncode}")
        report.append("Escape twice more quits")
        return True, report
    except Fail as e:
        app.shot("fail.xwd")
        report.append(f"FAIL: {e}")
        return False, report
    finally:
        app.close()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(here, "..", "build", "wumbly"))
    ap.add_argument("--display", help="an X display to use instead of starting Xvfb")
    ap.add_argument("--out", help="where each game's trace, dumps and screenshots go (kept)")
    ap.add_argument("games", nargs="*", help="slots or scene names to play (all by default)")
    o = ap.parse_args()
    for tool in ("xdotool",) + (() if o.display else ("Xvfb",)):
        if not shutil.which(tool):
            sys.exit(f"window_play: {tool} is missing (apt-get install -y {'xdotool' if tool == 'xdotool' else 'xvfb'})")
    out = o.out or tempfile.mkdtemp(prefix="window_play.")
    xvfb = None
    display = o.display
    if not display:
        for n in range(77, 99):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                display = f":{n}"
                break
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{W}x{H + 80}x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
                break
            time.sleep(0.1)
    chosen = [g for g in GAMES if not o.games or str(g[0]) in o.games or g[1] in o.games]
    failed = 0
    try:
        for slot, scene, player in chosen:
            ok, report = run_game(o.binary, display, os.path.join(out, scene), slot, scene, player)
            failed += not ok
            print(f"{'PASS' if ok else 'FAIL'} slot {slot:2} {scene}: " + "; ".join(report), flush=True)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    print(f"{len(chosen) - failed}/{len(chosen)} games passed; traces, dumps and screenshots in {out}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
