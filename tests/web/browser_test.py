#!/usr/bin/env python3
"""The browser edition from outside, in headless Chromium, the site served as
a static server serves it (each file's precompressed copy where the browser
takes one):

- key scripts: after real key presses the page's cells and cursor equal the
  native reader's model after the same keys (model_after_keys), its text for
  screen readers equals the screen's rows, and a download the native save;
- glyphs: each of the 256 as the canvas draws it, against glyph_reference.py;
- viewports (phone, tablet, a small window, desktop): the whole screen in
  view, on whole device pixels where that fits;
- touch: taps and swipes open a section and page an article, the key bar and
  the name field save it;
- a save outside the save folder is refused as the reader refuses any;
- a reload keeps the place, a link opens a section, AltGr types in a name;
- nothing missing (the icon), nothing in the console, the site precompressed;
and prints the load size and the time to the first screen.

  browser_test.py SITE_DIR MODEL_AFTER_KEYS [SHOTS_DIR]

With SHOTS_DIR, PNGs of a few screens and of the page on a phone, a tablet
and a desktop are written there too.
"""
import functools
import gzip
import http.server
import io
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import cdp  # noqa: E402
import glyph_reference  # noqa: E402

# Each key: the PC's codes, and the key press Chromium is to send.
EXTENDED = {"F1": 0x3B, "F2": 0x3C, "Home": 0x47, "ArrowUp": 0x48, "PageUp": 0x49,
            "ArrowLeft": 0x4B, "ArrowRight": 0x4D, "End": 0x4F, "ArrowDown": 0x50,
            "PageDown": 0x51}
PLAIN = {"Enter": 13, "Backspace": 8, "Escape": 27}
CP437 = "".join(map(chr, glyph_reference.make_vga_glyphs.cp437_unicode()))


def codes_of(key):
    if key in EXTENDED:
        return bytes([0, EXTENDED[key]])
    if key in PLAIN:
        return bytes([PLAIN[key]])
    assert len(key) == 1, key
    return key.encode("cp437")


def keys(*names_or_text):
    """Key names as they are, any other argument typed a character at a time."""
    out = []
    for item in names_or_text:
        out += [item] if item in EXTENDED or item in PLAIN else list(item)
    return out


INTRO = keys("Enter", "Enter")  # the title and the poem
SCRIPTS = [
    ("cover", INTRO, None),
    ("help box", INTRO + keys("F1"), None),
    ("help box and back", INTRO + keys("F1", "Escape"), None),
    ("article paged to its end", INTRO + keys("V", "A", "PageDown", "PageDown", "PageUp", "End"), None),
    ("article past its end", INTRO + keys("V", "A", "End", "PageDown"), None),
    ("gallery picture", INTRO + keys("F", "A", "B"), None),
    ("save dialog with a name and ESC", INTRO + keys("V", "A", "F2", "notes", "Backspace", "Escape"), None),
    ("save", INTRO + keys("V", "A", "PageDown", "F2", "NEWS.TXT", "Enter"), "NEWS.TXT"),
    ("save under an accented name", INTRO + keys("V", "A", "F2", "CAFÉ.TXT", "Enter"), "CAFÉ.TXT"),
    ("save refused", INTRO + keys("V", "A", "F2", "no/such/x", "Enter"), None),
    ("quit with the farewell screens", INTRO + keys("Q", "Enter", "Enter", "Enter"), None),
    ("instant exit", INTRO + keys("I"), None),
]
SHOTS = {"cover": "cover.png", "help box": "help.png", "article paged to its end": "article.png",
         "gallery picture": "gallery.png"}
# Where the page is looked at: CSS pixels, device pixels to one, touch, and
# the whole number of device pixels a screen pixel must take (None: scaled
# smoothly, or either).
VIEWPORTS = [
    ("phone", 390, 844, 3, True, None),
    ("phone on its side", 844, 390, 3, True, None),
    ("tablet", 820, 1180, 2, True, None),
    ("small window", 500, 400, 1, False, None),
    ("desktop", 1280, 900, 1, False, 2),
    ("desktop, two device pixels to one", 1440, 900, 2, False, 4),
]


def native_model(tool, script, folder, plain=False):
    batches = [codes_of(k).hex() for k in script]
    env = {**os.environ, "LC_ALL": "C.UTF-8"}  # the page's locale
    out = subprocess.run([tool, *(["/0"] if plain else []), *batches], cwd=folder, env=env,
                         check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def rows_of(model):
    cells = model["cells"]
    return ["".join(CP437[cells[(row * 80 + col) * 2]] for col in range(80)).rstrip(" ")
            for row in range(25)]


def item_cell(model, letter):
    """Where a finger taps a menu's item: on the line under its "[A]" when the
    item has one, else on its own title (0-based column and row)."""
    rows = rows_of(model)
    row = next(r for r, text in enumerate(rows) if f"[{letter}]" in text)
    below = rows[row + 1] if row + 1 < len(rows) else ""
    if below.strip() and "[" not in below:
        return len(below) - len(below.lstrip()) + 2, row + 1
    return rows[row].index(f"[{letter}]") + 5, row


def key_event(key, modifiers=0):
    if key in EXTENDED or key in PLAIN:
        return {"type": "rawKeyDown", "key": key, "modifiers": modifiers}
    return {"type": "keyDown", "key": key, "text": key, "modifiers": modifiers}


# The headers docs/web.md asks of a static server, besides the types.
HEADERS = {
    "Cache-Control": "no-cache",
    "X-Content-Type-Options": "nosniff",
    "Content-Security-Policy": "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
                               "style-src 'self' 'unsafe-inline'; object-src 'none'; base-uri 'none'",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Serves FILE.br or FILE.gz for FILE where the request accepts it, with
    the headers of docs/web.md, as a static server set up by it does; notes
    what it served."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".html": "text/html; charset=utf-8", ".ico": "image/vnd.microsoft.icon"}

    def __init__(self, *args, served, **kwargs):
        self.served = served
        super().__init__(*args, **kwargs)

    def end_headers(self):
        for name, value in HEADERS.items():
            self.send_header(name, value)
        super().end_headers()

    def send_head(self):
        path = Path(self.translate_path(self.path))
        accepted = [e.strip().split(";")[0] for e in self.headers.get("Accept-Encoding", "").split(",")]
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            packed = Path(str(path) + suffix)
            if encoding in accepted and path.is_file() and packed.is_file():
                body = packed.read_bytes()
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(str(path)))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                self.served.append((path.name, encoding, 200))
                return io.BytesIO(body)
        head = super().send_head()
        self.served.append((path.name, None, 200 if head else 404))
        return head

    def log_message(self, *args):
        pass


class Server:
    """The site on a loopback port, for the length of the run."""

    def __init__(self, site):
        self.served = []
        handler = functools.partial(SiteHandler, directory=site, served=self.served)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/index.html"

    def close(self):
        self.httpd.shutdown()


PAGE_READY = "window.dialpaper && window.dialpaper.session && window.dialpaper.state()"
SETTLED = "(s => s.waiting || s.ended)(window.dialpaper.state())"
CANVAS_RECT = ("(r => ({x: r.x, y: r.y, width: r.width, height: r.height}))"
               "(document.getElementById('screen').getBoundingClientRect())")


class Reader:
    """The page in the browser, and the native reader to hold it against."""

    def __init__(self, browser, server, tool):
        self.browser, self.server, self.tool = browser, server, tool
        self.downloads = None

    def open(self, address="", downloads=None):
        self.downloads = downloads
        if downloads:
            self.browser.send("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads,
                                                              "eventsEnabled": True}, session=False)
        self.browser.send("Page.navigate", {"url": self.server.url + address})
        return self.settle()

    def settle(self):
        self.browser.wait_for(PAGE_READY)
        self.browser.wait_for(SETTLED)
        return self.state()

    def state(self):
        return self.browser.evaluate("window.dialpaper.state()")

    def press(self, *script, modifiers=0):
        for key in script:
            self.browser.send("Input.dispatchKeyEvent", key_event(key, modifiers))
            # The reader takes the key and waits for the next (or has ended).
            self.browser.wait_for(SETTLED)
        return self.state()

    def native(self, script, plain=False):
        with tempfile.TemporaryDirectory() as folder:
            return native_model(self.tool, script, folder, plain)

    def reload(self):
        self.browser.send("Page.reload")
        time.sleep(0.1)  # the old page may still answer before it goes
        return self.settle()


def compare(page, native):
    faults = []
    if page["ended"] != native["ended"]:
        faults.append(f"ended: page {page['ended']}, native {native['ended']}")
    if (page["col"], page["row"]) != (native["col"], native["row"]):
        faults.append(f"cursor: page {page['col']},{page['row']}, native {native['col']},{native['row']}")
    differing = [i // 2 for i in range(0, 4000, 2)
                 if page["cells"][i:i + 2] != native["cells"][i:i + 2]]
    if differing:
        first = differing[0]
        faults.append(f"{len(differing)} cells differ, first at column {first % 80 + 1}, row "
                      f"{first // 80 + 1}: page {page['cells'][first * 2:first * 2 + 2]}, "
                      f"native {native['cells'][first * 2:first * 2 + 2]}")
    return faults


def compare_text(page, native):
    """The screen readers' copy: the rows of the screen, as text."""
    want = rows_of(native)
    differing = [row for row in range(25) if page["rows"][row] != want[row]]
    return [f"text of row {row + 1}: {page['rows'][row]!r}, the screen's {want[row]!r}"
            for row in differing[:3]]


def wait_for_file(path, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if path.exists() and not Path(str(path) + ".crdownload").exists():
            return path.read_bytes()
        time.sleep(0.05)
    return None


def check_save(saved, page, native_dir, downloads):
    faults = []
    native = (Path(native_dir) / saved).read_bytes()
    offered = bytes(page["downloads"][-1]["bytes"]) if page["downloads"] else None
    if offered != native:
        faults.append(f"the page offered {len(offered or b'')} bytes, the native save has {len(native)}")
    on_disk = wait_for_file(Path(downloads) / saved)
    if on_disk != native:
        faults.append(f"the download {saved} is {'missing' if on_disk is None else 'different'}")
    return faults


def check_scripts(reader, shots):
    for name, script, saved in SCRIPTS:
        with tempfile.TemporaryDirectory() as native_dir, tempfile.TemporaryDirectory() as downloads:
            native = native_model(reader.tool, script, native_dir)
            reader.open(downloads=downloads)
            page = reader.press(*script)
            found = compare(page, native) + compare_text(page, native)
            if saved:
                found += check_save(saved, page, native_dir, downloads)
            elif page["downloads"]:
                found.append("the page offered a download")
            if shots and name in SHOTS:
                reader.browser.screenshot(os.path.join(shots, SHOTS[name]), reader.browser.evaluate(CANVAS_RECT))
        yield name, found


# Paints all 256 codes, white on black, each alone, and reads back from the
# canvas which pixels each lit: 16 bytes a code, as hex.
READ_GLYPHS = """(async () => {
  const page = window.dialpaper, cells = new Uint8Array(4000);
  const at = (code) => (((code >> 5) * 2 * 80) + (code & 31) * 2) * 2;
  for (let i = 0; i < 4000; i += 2) { cells[i] = 0x20; cells[i + 1] = 0x0F; }
  for (let code = 0; code < 256; ++code) cells[at(code)] = code;
  page.show(cells, 79, 24);
  await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
  const canvas = page.canvas, scale = canvas.width / 640;
  const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  const lit = (x, y) => pixels[((y * scale + (scale >> 1)) * canvas.width + x * scale + (scale >> 1)) * 4] > 0x7F;
  return Array.from({length: 256}, (_, code) => {
    const left = ((code & 31) * 2) * 8, top = ((code >> 5) * 2) * 16;
    let hex = "";
    for (let y = 0; y < 16; ++y) {
      let byte = 0;
      for (let x = 0; x < 8; ++x) if (lit(left + x, top + y)) byte |= 0x80 >> x;
      hex += byte.toString(16).padStart(2, "0");
    }
    return hex;
  });
})()"""


def check_glyphs(reader):
    reader.open()
    glyphs = [bytes.fromhex(h) for h in reader.browser.evaluate(READ_GLYPHS)]
    yield "every glyph the PC's own", glyph_reference.glyph_faults(glyphs)


GEOMETRY = """(() => {
  const box = (e) => { const r = e.getBoundingClientRect(); return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height}; };
  const canvas = document.getElementById("screen"), bar = document.getElementById("keybar");
  return {screen: box(canvas), backing: canvas.width, bar: bar.hidden ? null : box(bar),
          width: innerWidth, height: innerHeight, ratio: devicePixelRatio,
          scroll_width: document.documentElement.scrollWidth, scroll_height: document.documentElement.scrollHeight};
})()"""


def geometry_faults(g, touch, whole):
    faults = []
    s, close = g["screen"], 0.01
    if s["left"] < -close or s["top"] < -close or s["right"] > g["width"] + close or s["bottom"] > g["height"] + close:
        faults.append(f"the screen ({s['left']:.1f},{s['top']:.1f})-({s['right']:.1f},{s['bottom']:.1f}) "
                      f"leaves the viewport {g['width']}x{g['height']}")
    if g["scroll_width"] > g["width"] or g["scroll_height"] > g["height"]:
        faults.append(f"the page scrolls: {g['scroll_width']}x{g['scroll_height']}")
    bar = g["bar"]
    if touch and bar is None:
        faults.append("no key bar on a touch screen")
    if not touch and bar is not None:
        faults.append("a key bar without a touch screen")
    if bar and (bar["bottom"] > g["height"] + close or bar["top"] < s["bottom"] - close):
        faults.append(f"the key bar ({bar['top']:.1f}-{bar['bottom']:.1f}) is not below the screen, in view")
    # As large as the space left fits, or a whole step below that of no
    # less than 0.8 of it (web/page.js).
    space = min(g["width"], (g["height"] - (bar["bottom"] - bar["top"] if bar else 0)) * 640 / 400)
    if s["width"] < 0.8 * space:
        faults.append(f"the screen is {s['width']:.0f} px wide where {space:.0f} would fit")
    if whole:
        corner = (s["left"] * g["ratio"], s["top"] * g["ratio"])
        if any(abs(c - round(c)) > close for c in corner):
            faults.append(f"the screen's corner is at {corner[0]:.2f},{corner[1]:.2f}, between device pixels")
        device = (s["width"] * g["ratio"], s["height"] * g["ratio"])
        if abs(device[0] - 640 * whole) > close or abs(device[1] - 400 * whole) > close or g["backing"] != 640 * whole:
            faults.append(f"the screen is {device[0]:.2f}x{device[1]:.2f} device pixels (canvas "
                          f"{g['backing']} wide), not {640 * whole}x{400 * whole}")
    return faults


def check_viewports(reader, shots):
    for name, width, height, ratio, touch, whole in VIEWPORTS:
        reader.browser.emulate(width, height, ratio, touch)
        reader.open()
        reader.press(*INTRO)
        faults = geometry_faults(reader.browser.evaluate(GEOMETRY), touch, whole)
        if shots:
            reader.browser.screenshot(os.path.join(shots, "page-" + name.split(",")[0].replace(" ", "-") + ".png"))
        yield f"fits a {name} ({width}x{height}, {ratio}x)", faults
    reader.browser.emulate(1280, 900)


class Touch:
    """Fingers on the page: taps on a cell or an element, swipes."""

    def __init__(self, reader):
        self.reader = reader

    def at_cell(self, col, row):
        r = self.reader.browser.evaluate(CANVAS_RECT)
        return r["x"] + (col + 0.5) * r["width"] / 80, r["y"] + (row + 0.5) * r["height"] / 25

    def touch(self, *points):
        send = lambda kind, pts: self.reader.browser.send(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": [{"x": x, "y": y} for x, y in pts]})
        send("touchStart", [points[0]])
        for point in points[1:]:
            send("touchMove", [point])
        send("touchEnd", [])
        self.reader.browser.wait_for(SETTLED)
        return self.reader.state()

    def tap_cell(self, col, row):
        return self.touch(self.at_cell(col, row))

    def swipe(self, from_cell, to_cell):
        (x0, y0), (x1, y1) = self.at_cell(*from_cell), self.at_cell(*to_cell)
        return self.touch((x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2), (x1, y1))

    def tap_key(self, label):
        x, y = self.reader.browser.evaluate(
            f"(b => {{ const r = b.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; }})"
            f"([...document.querySelectorAll('#keybar button')].find(b => b.textContent === {json.dumps(label)}))")
        return self.touch((x, y))


def check_touch(reader, shots):
    """On a phone: taps through the title to a section and its article, pages
    it by swipe, tap and the key bar, and saves it with the phone's keyboard."""
    finger = Touch(reader)
    reader.browser.emulate(390, 844, 3, True)
    with tempfile.TemporaryDirectory() as native_dir, tempfile.TemporaryDirectory() as downloads:
        reader.open(downloads=downloads)
        steps = [
            ("a tap passes the title", lambda: finger.tap_cell(40, 12), ["Enter"]),
            ("a tap passes the poem", lambda: finger.tap_cell(10, 3), ["Enter"]),
            ("a tap on a cover item's text opens it", lambda: finger.tap_cell(58, 15), ["V"]),
            ("a tap on a menu item's second line opens it",
             lambda: finger.tap_cell(*item_cell(reader.native(typed[:-1]), "A")), ["A"]),
            ("a swipe to the left turns the page", lambda: finger.swipe((60, 12), (10, 12)), ["D"]),
            ("a swipe down turns it back", lambda: finger.swipe((40, 5), (40, 20)), ["U"]),
            ("a tap on the right turns the page", lambda: finger.tap_cell(70, 12), ["D"]),
            ("a tap on the left turns it back", lambda: finger.tap_cell(5, 12), ["U"]),
            ("the bar's PgDn", lambda: finger.tap_key("PgDn"), ["PageDown"]),
            ("the bar's F2 opens the save dialog", lambda: finger.tap_key("F2"), ["F2"]),
        ]
        typed = []
        for step, (name, act, script) in enumerate(steps):
            typed += script
            page = act()
            yield f"touch: {name}", compare(page, reader.native(typed))
            if shots and step in (4, len(steps) - 1):
                reader.browser.screenshot(os.path.join(shots, f"page-phone-{'article' if step == 4 else 'save'}.png"))
        faults = []
        finger.tap_key("⌨ Name")
        if reader.browser.evaluate("document.activeElement.id") != "typing":
            faults.append("the Name key left the name field without the focus")
        reader.browser.send("Input.insertText", {"text": "TOUCH.TXT"})
        reader.browser.wait_for(SETTLED)
        page = reader.press("Enter")
        typed += keys("TOUCH.TXT", "Enter")
        native = native_model(reader.tool, typed, native_dir)
        faults += compare(page, native) + check_save("TOUCH.TXT", page, native_dir, downloads)
        if reader.browser.evaluate("document.activeElement.id") == "typing":
            faults.append("the name field keeps the keyboard after the dialog")
        yield "touch: the Name key's keyboard types the save name", faults
    reader.browser.emulate(1280, 900)


def check_saves_outside(reader):
    for name in ("../up.txt", "/tmp/abs.txt", "/dev/null"):
        with tempfile.TemporaryDirectory() as downloads:
            reader.open(downloads=downloads)
            page = reader.press(*INTRO, *keys("V", "A", "F2", name, "Enter"))
            faults = [] if any(f"cannot open {name}" in row for row in page["rows"]) else [
                f"no 'cannot open {name}' on the screen: {[r for r in page['rows'] if r.strip()]}"]
            if page["downloads"]:
                faults.append("the page offered a download")
            yield f"a save as {name} cannot open", faults


def check_place(reader):
    """A reload keeps the place; a link opens a section; AltGr types."""
    place = INTRO + keys("V", "B", "PageDown", "PageDown")
    reader.open()
    reader.press(*place)
    yield "a reload keeps the place", compare(reader.reload(), reader.native(place))
    page = reader.press("PageDown")
    yield "and goes on from there, past a second reload", (
        compare(page, reader.native(place + keys("PageDown")))
        + compare(reader.reload(), reader.native(place + keys("PageDown"))))
    reader.press("Escape", "Q", "Enter", "Enter", "Enter")
    yield "a reload after the end starts at the title", compare(reader.reload(), reader.native([]))
    yield "a link opens an article (#w-a)", compare(reader.open("#w-a"), reader.native(INTRO + keys("W", "A")))
    yield "in plain mode too (?/0#v-b)", compare(reader.open("?/0#v-b"), reader.native(keys("V", "B"), plain=True))
    reader.browser.evaluate("location.hash = '#h-b'")
    time.sleep(0.1)
    yield "a new link in the same page opens its article", compare(reader.settle(), reader.native(INTRO + keys("H", "B")))
    with tempfile.TemporaryDirectory() as native_dir, tempfile.TemporaryDirectory() as downloads:
        reader.open(downloads=downloads)
        reader.press(*INTRO, *keys("V", "A", "F2", "A"))
        reader.press("@", modifiers=3)  # Ctrl+Alt, as Windows sends AltGr
        page = reader.press(*keys("B.TXT", "Enter"))
        script = INTRO + keys("V", "A", "F2", "A@B.TXT", "Enter")
        native = native_model(reader.tool, script, native_dir)
        yield "an AltGr character in a save name", compare(page, native) + check_save("A@B.TXT", page, native_dir, downloads)


def check_accessibility(reader):
    """What a screen reader is given: a live region holding the screen's rows."""
    reader.open()
    page = reader.press(*INTRO, "V")
    nodes = reader.browser.send("Accessibility.getFullAXTree")["nodes"]
    name = lambda n: n.get("name", {}).get("value", "")
    region = next((n for n in nodes if name(n) == "The screen as text"), None)
    live = {p["name"]: p["value"]["value"] for p in (region or {}).get("properties", [])}.get("live")
    texts = {" ".join(name(n).split()) for n in nodes if n.get("role", {}).get("value") == "StaticText"}
    missing = [row for row in page["rows"] if row.strip() and " ".join(row.split()) not in texts]
    faults = [] if region and live == "polite" else [f"no polite live region (found {region and live})"]
    yield "the screen's rows reach the accessibility tree", faults + [f"not in the tree: {row!r}" for row in missing[:3]]


def check_again(reader):
    reader.open()
    reader.press(*INTRO, "I")
    reader.browser.evaluate("document.querySelector('#status button').click()")
    time.sleep(0.1)
    yield "Start it again: the title anew", compare(reader.settle(), reader.native([]))


def check_icon(reader):
    icon = reader.browser.evaluate("fetch('favicon.ico').then(r => r.arrayBuffer()).then(b => "
                                   "Array.from(new Uint8Array(b).slice(0, 4)))")
    linked = reader.browser.evaluate("document.querySelector('link[rel=icon]').href.endsWith('favicon.ico')")
    yield "the icon is there", [] if icon == [0, 0, 1, 0] and linked else [f"favicon.ico: {icon}, linked {linked}"]


def check_site(site):
    faults = []
    for file in sorted(Path(site).iterdir()):
        if file.suffix in (".gz", ".br"):
            continue
        gz, br = Path(str(file) + ".gz"), Path(str(file) + ".br")
        if not gz.exists() or gzip.decompress(gz.read_bytes()) != file.read_bytes():
            faults.append(f"{gz.name} is missing or not {file.name}")
        unpacked = subprocess.run(["node", "-e", "process.stdout.write(require('zlib').brotliDecompressSync("
                                   "require('fs').readFileSync(process.argv[1])))", str(br)],
                                  capture_output=True) if br.exists() else None
        if unpacked is None or unpacked.stdout != file.read_bytes():
            faults.append(f"{br.name} is missing or not {file.name}")
    yield "every file of the site precompressed (.gz, .br)", faults


def check_served(server):
    missing = sorted({name for name, _, status in server.served if status == 404})
    packed = {encoding for _, encoding, _ in server.served if encoding}
    yield "nothing the page asked for was missing", [f"404: {name}" for name in missing]
    yield "the page ran from the precompressed files", [] if packed else ["no precompressed file was sent"]


def console_faults(events):
    faults = []
    for event in events:
        method, params = event.get("method"), event.get("params", {})
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            faults.append("uncaught: " + details.get("exception", {}).get("description", details.get("text", "")))
        elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "warning", "assert"):
            faults.append(f"console.{params['type']}: " + " ".join(str(a.get("value", a.get("description")))
                                                                  for a in params["args"]))
        elif method == "Log.entryAdded" and params["entry"]["level"] in ("error", "warning"):
            faults.append(f"{params['entry']['level']}: {params['entry']['text']} {params['entry'].get('url', '')}")
    return faults


FIGURES = """(() => {
  const files = [performance.getEntriesByType("navigation")[0], ...performance.getEntriesByType("resource")];
  const sum = (key) => files.reduce((total, f) => total + f[key], 0);
  return {files: files.map((f) => f.name.split("/").pop()), bytes: sum("decodedBodySize"),
          sent: sum("encodedBodySize"), first_screen_ms: window.dialpaper.state().first_screen_ms};
})()"""


def figures(reader):
    """Load size and time to the first screen, with nothing cached."""
    reader.browser.send("Network.enable")
    reader.browser.send("Network.setCacheDisabled", {"cacheDisabled": True})
    reader.open()
    f = reader.browser.evaluate(FIGURES)
    reader.browser.send("Network.setCacheDisabled", {"cacheDisabled": False})
    encodings = sorted({e for _, e, _ in reader.server.served[-len(f["files"]):] if e})
    return (f"figures: {len(f['files'])} files ({', '.join(f['files'])}), {f['bytes']:,} bytes, "
            f"{f['sent']:,} as sent ({', '.join(encodings) or 'uncompressed'}); "
            f"first screen {f['first_screen_ms']:.0f} ms after the request")


def report(name, faults):
    print(f"{'ok' if not faults else 'FAIL'}: {name}", flush=True)
    for fault in faults:
        print("  " + fault)


def main():
    site, tool = sys.argv[1], os.path.abspath(sys.argv[2])
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    server = Server(site)
    browser = cdp.Browser()
    failed = passed = 0
    try:
        browser.open_page("about:blank")
        browser.send("Runtime.enable")
        browser.send("Log.enable")
        reader = Reader(browser, server, tool)
        checks = [check_scripts(reader, shots), check_glyphs(reader), check_viewports(reader, shots),
                  check_touch(reader, shots), check_saves_outside(reader), check_place(reader),
                  check_accessibility(reader), check_again(reader), check_icon(reader), check_site(site)]
        results = (result for check in checks for result in check)
        for name, found in results:
            report(name, found)
            failed, passed = failed + bool(found), passed + (not found)
        print(figures(reader))
        # Opened as a file, the page loads the .wasm as a script.
        browser.send("Page.navigate", {"url": Path(site, "index.html").resolve().as_uri()})
        title = reader.settle()["cells"][::2]
        found = [] if any(c != 32 for c in title) else ["from a file: the title screen is blank"]
        for name, found in [("opened as a file", found), *check_served(server),
                            ("a clean console", console_faults(browser.events))]:
            report(name, found)
            failed, passed = failed + bool(found), passed + (not found)
    finally:
        browser.close()
        server.close()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
