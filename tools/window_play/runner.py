"""Plays every game of the app in a real window with real X mouse events.

Each game gets a fresh run of build/wumbly in a window on an X display
(Xvfb unless --display names one), started on the start screen. The run
writes a dump of the scene every quarter second and a trace; this script
reads them as a player looks at the screen, and clicks, drags and presses
keys through xdotool. Per game it prints PASS or FAIL with the reason.
"""
import argparse
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from .app import H, W, App, Fail
from .drag_games import play_cloud, play_dots, play_matching
from .maze_games import play_maze_drag, play_maze_tilt
from .menus import back_and_escape, to_menu, unlock_paint
from .paint_game import play_paint
from .tap_games import play_animals, play_cups, play_memory, play_mole, play_piano, play_shapes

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


def run_game(binary, display, out, slot, scene, player):
    try:
        app = App(binary, display, out, seconds=240)
    except Fail as e:
        return False, [f"FAIL: {e}"]
    report = []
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


def start_xvfb():
    """An Xvfb of our own on a display it picks and locks itself. A display picked here by looking for a free
    one can be taken by another run in the moment between, and two runs on one display share its pointer."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{W}x{H + 80}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(w,))
    os.close(w)
    # Xvfb writes its display's number once it takes connections, and closes the pipe unwritten if it ends.
    with os.fdopen(r) as fh:
        number = fh.readline().strip() if select.select([fh], [], [], 15)[0] else ""
    if not number.isdigit():
        xvfb.kill()
        xvfb.wait()
        sys.exit("window_play: Xvfb did not start a display in 15 s")
    return xvfb, f":{number}"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(prog="window_play.sh", description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(here, "..", "..", "build", "wumbly"))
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
        xvfb, display = start_xvfb()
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
