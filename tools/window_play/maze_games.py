"""The two maze games: the ball dragged along the way out, and tilted along it with the arrow keys."""
import time

from .app import Fail
from .dumps import active, centre, line, obj, won
from .maze_route import maze_route, read_maze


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
