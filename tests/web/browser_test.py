#!/usr/bin/env python3
"""The browser edition against the native reader: headless Chromium plays
each key script on the page (real key presses through DevTools), then the
page's 2,000 cells and cursor must equal the native reader's model after the
same keys (model_after_keys), and a saved download's bytes the native save's.

  browser_test.py SITE_DIR MODEL_AFTER_KEYS [SHOTS_DIR]

With SHOTS_DIR, PNGs of a few screens are written there too.
"""
import functools
import http.server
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

# Each key: the PC's codes, and the key press Chromium is to send.
EXTENDED = {"F1": 0x3B, "F2": 0x3C, "Home": 0x47, "ArrowUp": 0x48, "PageUp": 0x49,
            "ArrowLeft": 0x4B, "ArrowRight": 0x4D, "End": 0x4F, "ArrowDown": 0x50,
            "PageDown": 0x51}
PLAIN = {"Enter": 13, "Backspace": 8, "Escape": 27}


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


def native_model(tool, script, folder):
    batches = [codes_of(k).hex() for k in script]
    env = {**os.environ, "LC_ALL": "C.UTF-8"}  # the page's locale
    out = subprocess.run([tool, *batches], cwd=folder, env=env, check=True, capture_output=True,
                         text=True)
    return json.loads(out.stdout)


def key_event(key):
    if key in EXTENDED or key in PLAIN:
        return {"type": "rawKeyDown", "key": key}
    return {"type": "keyDown", "key": key, "text": key}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Server:
    """The site on a loopback port, for the length of the run."""

    def __init__(self, site):
        handler = functools.partial(QuietHandler, directory=site)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/index.html"

    def close(self):
        self.httpd.shutdown()


PAGE_READY = "window.dialpaper && window.dialpaper.session && window.dialpaper.state()"
SETTLED = "(s => s.waiting || s.ended)(window.dialpaper.state())"


def play(browser, url, script, downloads):
    browser.send("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads,
                                                 "eventsEnabled": True}, session=False)
    browser.send("Page.navigate", {"url": url})
    browser.wait_for(PAGE_READY)
    browser.wait_for(SETTLED)
    for key in script:
        browser.send("Input.dispatchKeyEvent", key_event(key))
        # The reader takes the key and waits for the next (or has ended).
        browser.wait_for(SETTLED)
    return browser.evaluate("window.dialpaper.state()")


def compare(name, page, native):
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
    return [f"{name}: {f}" for f in faults]


def wait_for_file(path, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if path.exists() and not Path(str(path) + ".crdownload").exists():
            return path.read_bytes()
        time.sleep(0.05)
    return None


def check_save(name, saved, page, native_dir, downloads):
    faults = []
    native = (Path(native_dir) / saved).read_bytes()
    offered = bytes(page["downloads"][-1]["bytes"]) if page["downloads"] else None
    if offered != native:
        faults.append(f"{name}: the page offered {len(offered or b'')} bytes, the native save has {len(native)}")
    on_disk = wait_for_file(Path(downloads) / saved)
    if on_disk != native:
        faults.append(f"{name}: the download {saved} is {'missing' if on_disk is None else 'different'}")
    return faults


def main():
    site, tool = sys.argv[1], os.path.abspath(sys.argv[2])
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    server = Server(site)
    browser = cdp.Browser()
    faults, passed = [], 0
    try:
        browser.open_page("about:blank")
        for name, script, saved in SCRIPTS:
            with tempfile.TemporaryDirectory() as native_dir, tempfile.TemporaryDirectory() as downloads:
                native = native_model(tool, script, native_dir)
                page = play(browser, server.url, script, downloads)
                found = compare(name, page, native)
                if saved:
                    found += check_save(name, saved, page, native_dir, downloads)
                elif page["downloads"]:
                    found.append(f"{name}: the page offered a download")
                if shots and name in SHOTS:
                    browser.screenshot(os.path.join(shots, SHOTS[name]),
                                       browser.evaluate("(r => ({x: r.x, y: r.y, width: r.width, "
                                                        "height: r.height}))(document.getElementById"
                                                        "('screen').getBoundingClientRect())"))
            print(f"{'ok' if not found else 'FAIL'}: {name}")
            for f in found:
                print("  " + f)
            faults += found
            passed += not found
        # Opened as a file, the page loads the .wasm as a script.
        browser.send("Page.navigate", {"url": Path(site, "index.html").resolve().as_uri()})
        browser.wait_for(PAGE_READY)
        browser.wait_for(SETTLED)
        title = browser.evaluate("window.dialpaper.state().cells.filter((_, i) => i % 2 == 0)")
        if not any(c != 32 for c in title):
            faults.append("from a file: the title screen is blank")
        else:
            passed += 1
        print(f"{'ok' if title and any(c != 32 for c in title) else 'FAIL'}: opened as a file")
    finally:
        browser.close()
        server.close()
    print(f"{passed} passed, {len(faults)} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
