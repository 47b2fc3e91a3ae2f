// The page's script without a browser: key presses to the PC's codes, the
// painter's pixels (palette, blink, cursor) and the whole-pixel scale.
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
    [{ key: "q", ctrlKey: true }, []], [{ key: "F1", altKey: true }, []],
  ];
  for (const [event, codes] of cases)
    assert.deepStrictEqual(page.codes_of_key(event), codes, JSON.stringify(event));
});

// The page reads a typed character as the terminal side does, by the same
// code page table.
test("the page's code page 437 upper half is the console's", () => {
  const source = fs.readFileSync(path.join(__dirname, "../../console/cp437.cpp"), "utf8");
  const table = source.slice(source.indexOf("unicode_of = {"));
  const codes = table.slice(0, table.indexOf("};")).match(/0x[0-9A-Fa-f]{4}/g).map(Number);
  assert.strictEqual(codes.length, 256);
  assert.strictEqual(page.CP437_HIGH_HALF, String.fromCharCode(...codes.slice(0x80)));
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

test("the screen is scaled by whole device pixels", () => {
  const cases = [
    [640, 400, 1, 1], [1279, 799, 1, 1], [1280, 800, 1, 2], [1920, 1000, 1, 2],
    [500, 300, 1, 1], [1280, 800, 2, 4], [1000, 700, 1.5, 2],
  ];
  for (const [w, h, ratio, k] of cases)
    assert.strictEqual(page.whole_scale(w, h, ratio), k, `${w}x${h} at ${ratio}`);
});
