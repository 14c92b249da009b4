"""The maze as a dump shows it, and the way from its entrance to its exit."""
from .app import Fail
from .dumps import centre, obj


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
