#!/usr/bin/python3
"""Writes the site around the page's program: the hand-written page and its
script and style, the program (wumbly.js, wumbly.wasm), the packed resources
in two packages (wumbly.data: the two fonts, subset to the characters and
emoji the app's sources use, and the list of clips; wumbly-clips.data: the
baked clips as Ogg Vorbis one after the other, which the page fetches after
the first frame and unpacks itself), a web app manifest
with the app's icons, and a service worker whose cache is named after this
build's files. The big files get a Brotli copy beside them (NAME.br), which
a server that knows it sends to a browser that takes Brotli; a plain static
host serves the files as they are.

  make_site.py --app DIR --resources DIR --icon-tool PROGRAM --out DIR
"""
import argparse
import brotli
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TEXT_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
FILE_PACKAGER = "/usr/share/emscripten/tools/file_packager.py"
ICON_SIZES = (192, 512)
# Files sent before the first frame, and the clips: Brotli takes a quarter
# off the WebAssembly that gzip leaves (1.43 MB to 1.09), on a slow link a
# second and a half.
PRECOMPRESSED = ("wumbly.wasm", "wumbly.js", "wumbly.data", "wumbly-data.js", "wumbly-clips.data", "page.js")


def used_characters():
    """Every character the app's sources can show: printable ASCII, and what
    their texts hold, written out or escaped (\\u, \\U, or UTF-8 as \\x bytes)."""
    chars = set(chr(c) for c in range(0x20, 0x7F))
    escaped = re.compile(r"\\U([0-9A-Fa-f]{8})|\\u([0-9A-Fa-f]{4})|((?:\\x[0-9A-Fa-f]{2})+)")
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        for name in files:
            if not name.endswith((".cpp", ".h", ".tsv", ".txt")):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                text = f.read()
            chars.update(c for c in text if ord(c) > 0x7F)
            for m in escaped.finditer(text):
                if m.group(1) or m.group(2):
                    chars.add(chr(int(m.group(1) or m.group(2), 16)))
                else:
                    raw = bytes(int(h, 16) for h in re.findall(r"\\x([0-9A-Fa-f]{2})", m.group(3)))
                    chars.update(c for c in raw.decode("utf-8", errors="ignore") if ord(c) > 0x7F)
    # Emoji take their text-or-picture selector and joiner with them.
    chars.update(("\ufe0f", "\u200d"))
    return "".join(sorted(chars))


def subset_font(source, out, text, number=0):
    """The font with only the glyphs of `text` (and what their layout needs)."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as t:
        t.write(text)
    try:
        subprocess.run([sys.executable, "-m", "fontTools.subset", source, "--text-file=" + t.name, "--output-file=" + out,
                        "--font-number=%d" % number, "--layout-features=*", "--notdef-outline",
                        "--name-IDs=*", "--drop-tables+=DSIG"], check=True)
    finally:
        os.unlink(t.name)


def compress_clips(folder, packed):
    """Every baked WAV clip as Ogg Vorbis, one after the other in the file
    `packed` (the second package), with an empty .ogg left in its place (the
    program takes such a clip as on its way) and a list of them (clips.txt:
    path, sample rate, offset and length in `packed`, a line), from which the
    page decodes them back into the same WAV files once they come. Vorbis
    keeps the level, so the clips keep their loudness."""
    listed = []
    with open(packed, "wb") as out:
        for root, _, files in sorted(os.walk(folder)):
            for name in sorted(files):
                if not name.endswith(".wav"):
                    continue
                wav = os.path.join(root, name)
                with open(wav, "rb") as f:
                    head = f.read(28)
                rate = int.from_bytes(head[24:28], "little")
                ogg = wav[:-4] + ".ogg"
                subprocess.run(["oggenc", "--quiet", "-q", "4", "-o", ogg, wav], check=True)
                os.unlink(wav)
                with open(ogg, "rb") as f:
                    data = f.read()
                listed.append("%s %d %d %d" % (os.path.relpath(ogg, folder), rate, out.tell(), len(data)))
                out.write(data)
                open(ogg, "wb").close()
    with open(os.path.join(folder, "clips.txt"), "w") as f:
        f.write("\n".join(listed) + "\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True, help="folder holding wumbly.js and wumbly.wasm")
    ap.add_argument("--resources", required=True, help="the desktop build's baked resources")
    ap.add_argument("--icon-tool", required=True, help="the desktop build's wumbly_render_app_icon")
    ap.add_argument("--out", required=True)
    a = ap.parse_args()

    out = os.path.abspath(a.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for name in ("index.html", "page.js", "site.css"):
        shutil.copy(os.path.join(HERE, "site", name), out)
    for name in ("wumbly.js", "wumbly.wasm"):
        shutil.copy(os.path.join(a.app, name), out)

    # What goes into the program's files: the clips, and the fonts subset.
    with tempfile.TemporaryDirectory() as work:
        pack = os.path.join(work, "pack")
        # The desktop's baked pictures are for its picture cache, which the
        # page has not: it draws what it shows, and they would be 15 MB more.
        shutil.copytree(a.resources, os.path.join(pack, "resources"),
                        ignore=lambda folder, names: ["pictures"] if os.path.samefile(folder, a.resources) else [])
        compress_clips(os.path.join(pack, "resources"), os.path.join(out, "wumbly-clips.data"))
        os.makedirs(os.path.join(pack, "fonts"))
        text = used_characters()
        subset_font(TEXT_FONT, os.path.join(pack, "fonts", "text.ttf"), text)
        subset_font(EMOJI_FONT, os.path.join(pack, "fonts", "emoji.ttf"), text)
        subprocess.run([sys.executable, FILE_PACKAGER, os.path.join(out, "wumbly.data"),
                        "--preload", os.path.join(pack, "resources") + "@/resources",
                        "--preload", os.path.join(pack, "fonts") + "@/fonts",
                        "--js-output=" + os.path.join(out, "wumbly-data.js"), "--no-heap-copy"],
                       check=True, cwd=work, stdout=subprocess.DEVNULL)

        icons = os.path.join(work, "icons")
        subprocess.run([a.icon_tool, icons, "wumbly"] + [str(s) for s in ICON_SIZES], check=True)
        subprocess.run([a.icon_tool, "--maskable", icons, "wumbly-maskable"] + [str(s) for s in ICON_SIZES],
                       check=True)
        for s in ICON_SIZES:
            for name, suffix in (("wumbly", ""), ("wumbly-maskable", "-maskable")):
                shutil.copy(os.path.join(icons, "%dx%d" % (s, s), "apps", name + ".png"),
                            os.path.join(out, "icon-%d%s.png" % (s, suffix)))

    manifest = {
        # Who the installed app is, whatever address it was installed from.
        "id": "com.tobbin.wumbly",
        "name": "Wumbly",
        "short_name": "Wumbly",
        "description": "Eleven touch games for small children",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": "#000000",
        "theme_color": "#2a9df4",
        "icons": [{"src": "icon-%d%s.png" % (s, suffix), "sizes": "%dx%d" % (s, s), "type": "image/png",
                   "purpose": purpose} for s in ICON_SIZES
                  for suffix, purpose in (("", "any"), ("-maskable", "maskable"))],
    }
    with open(os.path.join(out, "manifest.webmanifest"), "w") as f:
        json.dump(manifest, f, indent=2)

    # The worker keeps the files themselves; the Brotli copies are only the wire's.
    files = sorted(os.listdir(out))
    for name in PRECOMPRESSED:
        with open(os.path.join(out, name), "rb") as f:
            data = f.read()
        with open(os.path.join(out, name + ".br"), "wb") as f:
            f.write(brotli.compress(data, quality=11, lgwin=24))
    digest = hashlib.sha256()
    sums = {}
    for name in files:
        digest.update(name.encode())
        with open(os.path.join(out, name), "rb") as f:
            data = f.read()
        digest.update(data)
        sums[name] = hashlib.sha256(data).hexdigest()
    sums["./"] = sums["index.html"]
    with open(os.path.join(HERE, "site", "sw.js")) as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace(
        "@FILES@", json.dumps(sums, sort_keys=True))
    with open(os.path.join(out, "sw.js"), "w") as f:
        f.write(worker)
    print("web: site in " + out)


if __name__ == "__main__":
    main()
