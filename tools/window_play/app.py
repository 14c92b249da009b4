"""One run of the program in a window: starting it, reading its dumps and trace, and X input."""
import glob
import json
import os
import shutil
import signal
import subprocess
import time

from .dumps import centre, obj

W, H = 1280, 720
DUMP_STEP = 0.25


class Fail(Exception):
    """A game did not go as a child would see it go; the message is the reason its FAIL line gives."""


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
        try:
            self.window = self.find_window()
        except BaseException:
            # A program whose window was not found would otherwise run on after this game.
            self.close()
            raise

    def find_window(self):
        try:
            found = self.xdo("search", "--sync", "--onlyvisible", "--name", "^Wumbly$", timeout=15)
        except subprocess.TimeoutExpired:
            raise Fail("no window named Wumbly in 15 s") from None
        window = found.split()[0]
        geo = self.xdo("getwindowgeometry", "--shell", window)
        g = dict(line.split("=", 1) for line in geo.split())
        if (int(g["WIDTH"]), int(g["HEIGHT"])) != (W, H):
            raise Fail(f"window is {g['WIDTH']}x{g['HEIGHT']}, not {W}x{H}")
        return window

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
        """The window as X shows it (what a user sees), where xwd (x11-apps) is installed."""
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
