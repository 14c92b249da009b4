"""The painting game: a brush stroke seen in the window's own grabs, a saved picture, the next page."""
import os
import struct
import time

from .app import Fail
from .dumps import line, obj


def xwd_pixel(path, x, y):
    """One pixel of a 24/32-bit ZPixmap xwd file, as (r, g, b)."""
    with open(path, "rb") as fh:
        data = fh.read()
    hv = struct.unpack(">25I", data[:100])
    header_size, bpp, stride, ncolors = hv[0], hv[11], hv[12], hv[19]
    at = header_size + ncolors * 12 + y * stride + x * (bpp // 8)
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
