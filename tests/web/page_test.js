// The page's scripts without a browser: key presses to the PC's codes, the
// painter's pixels (palette, blink, cursor), the screen's size, what a tap
// or a swipe presses, links to sections, and the place a reload plays back.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const fs = require("node:fs");
const vm = require("node:vm");

// vga_glyphs.js is a plain script: its table is read as the page reads it.
const glyph_source = fs.readFileSync(path.join(__dirname, "../../web/vga_glyphs.js"), "utf8");
const VGA_GLYPHS = vm.runInNewContext(glyph_source + "; VGA_GLYPHS");
const page = require("../../web/page.js");
const screen = require("../../web/screen_text.js");

test("keys give the PC's codes", () => {
  const cases = [
    [{ key: "F1" }, [0, 0x3B]], [{ key: "F2" }, [0, 0x3C]], [{ key: "PageUp" }, [0, 0x49]],
    [{ key: "PageDown" }, [0, 0x51]], [{ key: "Home" }, [0, 0x47]], [{ key: "End" }, [0, 0x4F]],
    [{ key: "ArrowUp" }, [0, 0x48]], [{ key: "ArrowDown" }, [0, 0x50]],
    [{ key: "ArrowLeft" }, [0, 0x4B]], [{ key: "ArrowRight" }, [0, 0x4D]],
    [{ key: "Enter" }, [13]], [{ key: "Backspace" }, [8]], [{ key: "Escape" }, [27]],
    [{ key: "q" }, [0x71]], [{ key: "Q" }, [0x51]], [{ key: "7" }, [0x37]], [{ key: "." }, [0x2E]],
    [{ key: "Shift" }, []], [{ key: "Tab" }, []], [{ key: "é" }, [0x82]], [{ key: "Ñ" }, [0xA5]],
    [{ key: "€" }, []], [{ key: "☺" }, []], [{ key: "\u00A0" }, [0xFF]],
    [{ key: "q", ctrlKey: true }, []], [{ key: "F1", altKey: true }, []], [{ key: "q", metaKey: true }, []],
    // AltGr: Ctrl+Alt on Windows, its own modifier elsewhere; it types characters only.
    [{ key: "@", ctrlKey: true, altKey: true }, [0x40]],
    [{ key: "@", getModifierState: (m) => m === "AltGraph" }, [0x40]],
    [{ key: "é", ctrlKey: true, altKey: true }, [0x82]],
    [{ key: "F1", ctrlKey: true, altKey: true }, []], [{ key: "Enter", ctrlKey: true, altKey: true }, []],
  ];
  for (const [event, codes] of cases)
    assert.deepStrictEqual(page.codes_of_key(event), codes, JSON.stringify(event));
});

// The page reads a typed character, and writes the screen's text, by the
// console's own code page table.
test("the page's code page 437 is the console's", () => {
  const source = fs.readFileSync(path.join(__dirname, "../../console/core/cp437.cpp"), "utf8");
  const table = source.slice(source.indexOf("unicode_of = {"));
  const codes = table.slice(0, table.indexOf("};")).match(/0x[0-9A-Fa-f]{4}/g).map(Number);
  assert.strictEqual(codes.length, 256);
  assert.strictEqual(screen.CP437, String.fromCharCode(...codes));
  assert.strictEqual(page.CP437_HIGH_HALF, screen.CP437.slice(0x80));
  assert.deepStrictEqual(page.codes_of_text("a☺é€\u00A0"), [0x61, 0x82, 0xFF]);
});

test("the glyph table has 256 glyphs of 16 rows, the drawn ones included", () => {
  assert.strictEqual(VGA_GLYPHS.length, 256);
  for (const hex of VGA_GLYPHS) assert.match(hex, /^[0-9a-f]{32}$/);
  const bits = page.glyph_bits(VGA_GLYPHS);
  const rows = (code) => Array.from(bits.subarray(code * 16, code * 16 + 16));
  assert.deepStrictEqual(rows(0xDF), [...Array(8).fill(0xFF), ...Array(8).fill(0)]);  // ▀
  assert.deepStrictEqual(rows(0xDD), Array(16).fill(0xF0));                            // ▌
  assert.deepStrictEqual(rows(0xDB), Array(16).fill(0xFF));                            // █
  assert.deepStrictEqual(rows(0xB2), rows(0xB0).map((b) => b ^ 0xFF));                 // ▓ of ░
  assert.ok(rows(0x01).some((b) => b !== 0), "☺ is drawn");
  assert.deepStrictEqual(rows(0x20), Array(16).fill(0));
});

// One cell painted alone: its 8x16 pixels as palette indexes.
function paint_one(ch, attr, blink_on, cursor) {
  const cells = new Uint8Array(4000);
  for (let i = 0; i < 4000; i += 2) { cells[i] = 0x20; cells[i + 1] = 0x07; }
  cells[0] = ch; cells[1] = attr;
  const pixels = new Uint8ClampedArray(page.WIDTH * page.HEIGHT * 4);
  page.paint_cells(pixels, cells, page.glyph_bits(VGA_GLYPHS), blink_on, cursor);
  const index = (p) => page.VGA_PALETTE.findIndex((c) =>
    c[0] === pixels[p] && c[1] === pixels[p + 1] && c[2] === pixels[p + 2]);
  const out = [];
  for (let y = 0; y < 16; ++y)
    for (let x = 0; x < 8; ++x) out.push(index((y * page.WIDTH + x) * 4));
  return out;
}

test("cells are painted in the VGA palette, blinking and with the cursor", () => {
  const full = Array(128).fill(0);
  // A full block, yellow (14) on blue (1): all foreground.
  assert.deepStrictEqual(paint_one(0xDB, 0x1E, true, null), full.map(() => 14));
  // A space: all background.
  assert.deepStrictEqual(paint_one(0x20, 0x1E, true, null), full.map(() => 1));
  // Blinking (bit 7): shown, then only its background (bit 7 is no bright background).
  assert.deepStrictEqual(paint_one(0xDB, 0x9E, true, null), full.map(() => 14));
  assert.deepStrictEqual(paint_one(0xDB, 0x9E, false, null), full.map(() => 1));
  // The cursor: scan lines 13 and 14 in the cell's foreground.
  const cursor = paint_one(0x20, 0x1E, true, { col: 0, row: 0 });
  for (let y = 0; y < 16; ++y)
    assert.deepStrictEqual(cursor.slice(y * 8, y * 8 + 8), Array(8).fill(y === 13 || y === 14 ? 14 : 1), `line ${y}`);
  assert.deepStrictEqual(page.VGA_PALETTE[6], [0xAA, 0x55, 0x00], "brown, not dark yellow");
});

test("the screen fits its space, by whole device pixels where that loses little", () => {
  // width, height, ratio: the size in CSS pixels, the device pixels a screen
  // pixel is drawn with, and whether the browser then scales it smoothly.
  const cases = [
    [640, 400, 1, 640, 400, 1, false], [1280, 800, 1, 1280, 800, 2, false],
    [1279, 799, 1, 1278.4, 799, 2, true],    // just short of 2: smooth, not a whole step down
    [1920, 1000, 1, 1280, 800, 2, false],     // 2 of a possible 2.5
    [1000, 700, 1.5, 853.3, 533.3, 2, false], // whole steps of device pixels, not CSS pixels
    [500, 400, 1, 500, 312.5, 1, true],       // smaller than 640x400: scaled down
    [390, 800, 3, 390, 243.75, 2, true],      // a phone: 1.83 device pixels a pixel
    [2560, 1440, 2, 2240, 1400, 7, false],    // 7 of a possible 7.2
  ];
  for (const [w, h, ratio, width, height, scale, smooth] of cases) {
    const size = page.fit_screen(w, h, ratio);
    const label = `${w}x${h} at ${ratio}: ${JSON.stringify(size)}`;
    assert.ok(Math.abs(size.width - width) < 0.1 && Math.abs(size.height - height) < 1, label);
    assert.strictEqual(size.scale, scale, label);
    assert.strictEqual(size.smooth, smooth, label);
    assert.ok(size.width <= w && size.height <= h, label);
  }
});

// A screen of blank cells with texts put on it: [col, row, text, attr].
function screen_with(...texts) {
  const cells = new Uint8Array(4000);
  for (let i = 0; i < 4000; i += 2) { cells[i] = 0x20; cells[i + 1] = 0x07; }
  for (const [col, row, text, attr] of texts)
    [...text].forEach((ch, i) => {
      cells[(row * 80 + col + i) * 2] = screen.CP437.indexOf(ch);
      cells[(row * 80 + col + i) * 2 + 1] = attr;
    });
  return cells;
}

test("a menu's letters: in brackets, or a word's first letter in a colour of its own", () => {
  const cases = [
    [[[8, 0, "[A] Sky Watch", 0x0F]], [{ col: 9, code: 0x41 }]],
    [[[8, 0, "<D>", 0x03]], [{ col: 9, code: 0x44 }]],
    [[[13, 0, "W", 0x3E], [14, 0, "riter's Block", 0x38]], [{ col: 13, code: 0x57 }]],
    [[[2, 0, "Larkspur Bend (c) 1992", 0x0B]], []],          // one colour; (c) is no key
    [[[2, 0, "BALER 3.0: A First Look", 0x0F]], []],
    [[[2, 0, "O", 0x0F], [3, 0, "K", 0x0F], [4, 0, "ay", 0x07]], []],  // not a word's first letter
  ];
  for (const [texts, letters] of cases)
    assert.deepStrictEqual(screen.highlighted_letters(screen_with(...texts), 0), letters, JSON.stringify(texts));
});

test("a tap: an article's page, a menu's letter, the save name, or any key", () => {
  const menu = screen_with([8, 9, "[A] Sky Watch", 0x0F], [12, 10, "June and July", 0x03],
    [13, 14, "W", 0x3E], [14, 14, "riter's Block", 0x38], [50, 14, "A", 0x3E], [51, 14, "nnouncements", 0x38]);
  const article = screen_with([2, 6, "SKY WATCH", 0x0F], [3, 24, "<D>Pgdown  <U>PgUp  <B>Begin", 0x03]);
  const dialog = screen_with([3, 24, "<D>Pgdown  <U>PgUp", 0x03], [20, 8, "Save this article as :", 0x70]);
  const cases = [
    [menu, 30, 9, { codes: [0x41] }], [menu, 30, 10, { codes: [0x41] }],  // the item, its second line
    [menu, 20, 14, { codes: [0x57] }], [menu, 70, 14, { codes: [0x41] }], // the nearer of two
    [menu, 30, 15, { codes: [0x57] }], [menu, 30, 20, { codes: [13] }],
    [article, 10, 6, { codes: [0x55] }], [article, 40, 6, { codes: [0x44] }], [article, 40, 24, { codes: [0x44] }],
    [dialog, 40, 12, { type_name: true }],
  ];
  for (const [cells, col, row, action] of cases)
    assert.deepStrictEqual(screen.tap_action(cells, col, row), action, `${col},${row}`);
  const swipes = [
    [article, -80, 10, [0x44]], [article, 80, -10, [0x55]], [article, 5, -60, [0x44]], [article, 5, 60, [0x55]],
    [menu, -80, 0, [13]], [dialog, -80, 0, []],
  ];
  for (const [cells, dx, dy, codes] of swipes)
    assert.deepStrictEqual(screen.swipe_action(cells, dx, dy), { codes }, `${dx},${dy}`);
});

test("a link's keys: the intro, then a letter for each step", () => {
  const cases = [
    ["#w-a", false, [13, 13, 0x57, 0x41]], ["#W-A", false, [13, 13, 0x57, 0x41]],
    ["#f-a-b", true, [0x46, 0x41, 0x42]], ["#v", false, [13, 13, 0x56]],
    ["", false, null], ["#", false, null], ["#foo", false, null], ["#w-", false, null], ["#w--a", false, null],
  ];
  for (const [hash, plain, codes] of cases)
    assert.deepStrictEqual(page.keys_of_route(hash, plain), codes, hash);
});

test("a place is kept for its address only, and a storage that fails keeps none", () => {
  const storage = {
    items: {}, getItem(k) { return this.items[k] ?? null; }, setItem(k, v) { this.items[k] = v; },
    removeItem(k) { delete this.items[k]; },
  };
  page.keep_place(storage, "?/0#w", [0x57, 0x41]);
  assert.deepStrictEqual(page.load_place(storage, "?/0#w"), [0x57, 0x41]);
  assert.strictEqual(page.load_place(storage, "#w"), null);
  page.keep_place(storage, "?/0#w", null);
  assert.strictEqual(page.load_place(storage, "?/0#w"), null);
  storage.items["dialpaper.place"] = "{not json";
  assert.strictEqual(page.load_place(storage, ""), null);
  const refusing = { getItem() { throw new Error("no"); }, setItem() { throw new Error("no"); } };
  assert.strictEqual(page.load_place(refusing, ""), null);
  assert.doesNotThrow(() => page.keep_place(refusing, "", [1]));
});

// A stand-in for the page: what a session tells it.
function fake_page() {
  return {
    session: null, remembered: null, shown: 0, bells: 0, downloads: 0,
    remember(codes) { this.remembered = codes && codes.slice(); },
    settled() {}, show() { ++this.shown; }, bell() { ++this.bells; }, download() { ++this.downloads; },
  };
}

test("a session's place: the keys the reader took, less those its waits discarded", async () => {
  const p = fake_page();
  const s = p.session = new page.Session(p, []);
  const host = s.host();
  const waiting = host.next_key();
  s.type([0x56]);
  assert.strictEqual(await waiting, 0x56);
  s.type([0x31, 0x32]);  // typed while the reader was busy: its wait discards them
  assert.ok(host.pending());
  assert.strictEqual(await host.next_key(), 0x31);
  assert.ok(host.pending());
  assert.strictEqual(await host.next_key(), 0x32);
  assert.ok(!host.pending());
  const next = host.next_key();
  s.type([0, 0x3C]);  // an extended key: both codes are read, none discarded
  assert.strictEqual(await next, 0);
  assert.strictEqual(await host.next_key(), 0x3C);
  assert.deepStrictEqual(p.remembered, [0x56, 0, 0x3C]);
});

test("a place played back: a key at each read, unpaced and silent until the reader asks for more", async () => {
  const p = fake_page();
  const s = p.session = new page.Session(p, [0x56, 0x41]);
  const host = s.host();
  s.type([0x51]);  // typed meanwhile: no wait discards it before the place is reached
  assert.ok(host.unpaced());
  assert.ok(!host.pending());
  host.bell();
  host.download("A.TXT", new Uint8Array(1));
  assert.strictEqual(await host.next_key(), 0x56);
  assert.strictEqual(await host.next_key(), 0x41);
  assert.ok(host.unpaced(), "the screen the last key brings is drawn at once too");
  assert.strictEqual(await host.next_key(), 0x51);
  assert.ok(!host.unpaced());
  assert.deepStrictEqual([p.bells, p.downloads], [0, 0]);
  assert.deepStrictEqual(p.remembered, [0x56, 0x41, 0x51]);
  host.bell();
  assert.strictEqual(p.bells, 1);
});

test("a session the page has replaced shows nothing and never gets a key", async () => {
  const p = fake_page();
  const old = p.session = new page.Session(p, []);
  p.session = new page.Session(p, []);
  old.host().show(new Uint8Array(4000), 0, 0);
  assert.strictEqual(p.shown, 0);
  old.type([0x41]);
  const answer = await Promise.race([old.host().next_key(), new Promise((done) => setTimeout(() => done("none"), 20))]);
  assert.strictEqual(answer, "none");
});
