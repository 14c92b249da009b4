"""What a dump of the scene shows and what the trace heard, as a player sees and hears them."""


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


def won(app, since):
    """The win layer shows (and its sound was heard)."""
    d = app.dump()
    return active(d, "Canvas/WinLayer") and "sfx/win" in app.sounds(since)


def rights_heard(app, since):
    """Right answers heard: a round's last right answer sounds "complete" instead of "right"."""
    return len([s for s in app.sounds(since) if s in ("sfx/right", "sfx/complete")])
