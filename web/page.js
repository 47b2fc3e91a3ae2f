// The page around the reader: draws the reader's 2,000 cells on the canvas
// in the VGA font and palette, turns key presses into the PC's codes, offers
// saved articles as downloads, and starts the reader again once it has ended.
"use strict";

const COLUMNS = 80, ROWS = 25, GLYPH_WIDTH = 8, GLYPH_HEIGHT = 16;
const WIDTH = COLUMNS * GLYPH_WIDTH, HEIGHT = ROWS * GLYPH_HEIGHT;

// The VGA's 16 text colours, as its DAC is set at start.
const VGA_PALETTE = [
  [0x00, 0x00, 0x00], [0x00, 0x00, 0xAA], [0x00, 0xAA, 0x00], [0x00, 0xAA, 0xAA],
  [0xAA, 0x00, 0x00], [0xAA, 0x00, 0xAA], [0xAA, 0x55, 0x00], [0xAA, 0xAA, 0xAA],
  [0x55, 0x55, 0x55], [0x55, 0x55, 0xFF], [0x55, 0xFF, 0x55], [0x55, 0xFF, 0xFF],
  [0xFF, 0x55, 0x55], [0xFF, 0x55, 0xFF], [0xFF, 0xFF, 0x55], [0xFF, 0xFF, 0xFF],
];
// At 70 frames a second the VGA turns the cursor every 16 frames and
// blinking characters every 32.
const CURSOR_PHASE_MS = 16000 / 70, BLINK_PHASE_MS = 32000 / 70;
const CURSOR_LINES = [13, 14];  // the underline: scan lines 13 and 14 of 16

// Key presses as the PC's codes: an extended key is 0 and its scan code.
const EXTENDED_KEYS = {
  F1: 0x3B, F2: 0x3C, Home: 0x47, ArrowUp: 0x48, PageUp: 0x49, ArrowLeft: 0x4B,
  ArrowRight: 0x4D, End: 0x4F, ArrowDown: 0x50, PageDown: 0x51,
};
const PLAIN_KEYS = { Enter: 13, Backspace: 8, Escape: 27 };

// Code page 437's characters 0x80-0xFF, as the terminal side reads a typed
// character: an accented letter typed in a file name is its PC code.
const CP437_HIGH_HALF =
  "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// The codes a keydown gives; empty if the reader has no use for it.
function codes_of_key(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return [];
  if (event.key in EXTENDED_KEYS) return [0, EXTENDED_KEYS[event.key]];
  if (event.key in PLAIN_KEYS) return [PLAIN_KEYS[event.key]];
  if (event.key.length === 1) {
    const code = event.key.charCodeAt(0);
    if (code >= 0x20 && code < 0x7F) return [code];
    const high = CP437_HIGH_HALF.indexOf(event.key);
    if (code >= 0x80 && high >= 0) return [0x80 + high];
  }
  return [];
}

function glyph_bits(glyphs) {
  const bits = new Uint8Array(256 * GLYPH_HEIGHT);
  glyphs.forEach((hex, code) => {
    for (let line = 0; line < GLYPH_HEIGHT; ++line)
      bits[code * GLYPH_HEIGHT + line] = parseInt(hex.substr(line * 2, 2), 16);
  });
  return bits;
}

// Paints cells (character, attribute pairs) into RGBA pixels. blink_on:
// blinking characters are shown; cursor: {col, row} or null when hidden.
function paint_cells(pixels, cells, bits, blink_on, cursor) {
  for (let row = 0; row < ROWS; ++row) {
    for (let col = 0; col < COLUMNS; ++col) {
      const at = (row * COLUMNS + col) * 2;
      const ch = cells[at], attr = cells[at + 1];
      const fg = VGA_PALETTE[attr & 0x0F], bg = VGA_PALETTE[(attr >> 4) & 0x07];
      const hidden = (attr & 0x80) !== 0 && !blink_on;
      const under_cursor = cursor && cursor.col === col && cursor.row === row;
      for (let line = 0; line < GLYPH_HEIGHT; ++line) {
        let glyph = hidden ? 0 : bits[ch * GLYPH_HEIGHT + line];
        if (under_cursor && CURSOR_LINES.includes(line)) glyph = 0xFF;
        let p = ((row * GLYPH_HEIGHT + line) * WIDTH + col * GLYPH_WIDTH) * 4;
        for (let x = 0; x < GLYPH_WIDTH; ++x, p += 4) {
          const c = (glyph & (0x80 >> x)) ? fg : bg;
          pixels[p] = c[0]; pixels[p + 1] = c[1]; pixels[p + 2] = c[2]; pixels[p + 3] = 0xFF;
        }
      }
    }
  }
}

// The largest whole multiple of 640x400 device pixels that fits the space.
function whole_scale(width, height, pixel_ratio) {
  const k = Math.floor(Math.min(width * pixel_ratio / WIDTH, height * pixel_ratio / HEIGHT));
  return Math.max(1, k);
}

// One run of the reader: its key queue, and what it asks of the page.
class Session {
  constructor(page) {
    this.page = page;
    this.queue = [];
    this.waiter = null;   // resolves the reader's wait for a key
    this.waiting = false;
    this.ended = false;
  }
  type(codes) {
    if (this.ended) return;
    this.queue.push(...codes);
    if (this.waiter && this.queue.length) {
      const resolve = this.waiter;
      this.waiter = null;
      this.waiting = false;
      resolve(this.queue.shift());
    }
  }
  // The instance's host: see web/page_console.cpp.
  host() {
    return {
      show: (cells, col, row) => this.page.show(cells, col, row),
      bell: () => this.page.bell(),
      ended: () => { this.ended = true; this.page.ended(); },
      download: (name, bytes) => this.page.download(name, bytes),
      pending: () => this.queue.length > 0,
      next_key: () => {
        if (this.queue.length) return Promise.resolve(this.queue.shift());
        this.waiting = true;
        return new Promise((resolve) => { this.waiter = resolve; });
      },
    };
  }
}

class Page {
  constructor(canvas, status) {
    this.canvas = canvas;
    this.status = status;
    this.context = canvas.getContext("2d", { alpha: false });
    this.context.imageSmoothingEnabled = false;
    this.image = this.context.createImageData(WIDTH, HEIGHT);
    this.bits = glyph_bits(VGA_GLYPHS);
    this.cells = new Uint8Array(COLUMNS * ROWS * 2);
    for (let i = 0; i < this.cells.length; i += 2) { this.cells[i] = 0x20; this.cells[i + 1] = 0x07; }
    this.cursor = { col: 0, row: 0 };
    this.downloads = [];  // every save offered, for anyone who asks the page
    this.session = null;
    this.drawn = null;
    this.fit();
    window.addEventListener("resize", () => this.fit());
    window.addEventListener("keydown", (event) => this.key(event));
    requestAnimationFrame((t) => this.frame(t));
  }
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const k = whole_scale(window.innerWidth, window.innerHeight * 0.92, ratio);
    this.canvas.style.width = (WIDTH * k / ratio) + "px";
    this.canvas.style.height = (HEIGHT * k / ratio) + "px";
  }
  key(event) {
    if (!this.session || this.session.ended) return;
    const codes = codes_of_key(event);
    if (codes.length === 0) return;
    event.preventDefault();
    this.session.type(codes);
  }
  show(cells, col, row) {
    this.cells.set(cells);
    this.cursor = { col, row };
    this.drawn = null;
  }
  // Redraws when the cells changed or a blink phase turned.
  frame(now) {
    const blink_on = Math.floor(now / BLINK_PHASE_MS) % 2 === 0;
    const cursor_on = Math.floor(now / CURSOR_PHASE_MS) % 2 === 0 && !(this.session && this.session.ended);
    const state = blink_on + "," + cursor_on;
    if (this.drawn !== state) {
      paint_cells(this.image.data, this.cells, this.bits, blink_on, cursor_on ? this.cursor : null);
      this.context.putImageData(this.image, 0, 0);
      this.drawn = state;
    }
    requestAnimationFrame((t) => this.frame(t));
  }
  bell() {
    try {
      this.audio = this.audio || new AudioContext();
      const tone = this.audio.createOscillator();
      tone.type = "square";
      tone.frequency.value = 800;
      tone.connect(this.audio.destination);
      tone.start();
      tone.stop(this.audio.currentTime + 0.15);
    } catch (e) { /* no sound here: the bell is silent */ }
  }
  download(name, bytes) {
    this.downloads.push({ name, bytes: Array.from(bytes) });
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }
  ended() {
    this.status.textContent = "The reader has ended. ";
    const again = document.createElement("button");
    again.textContent = "Start it again";
    again.addEventListener("click", () => this.start());
    this.status.appendChild(again);
    again.focus();
  }
  start() {
    this.status.textContent = "";
    this.session = new Session(this);
    const session = this.session;
    const options = { host: session.host(), arguments: this.arguments() };
    if (typeof dialpaperWasm === "string") options.wasmBinary = base64_bytes(dialpaperWasm);
    createDialPaper(options).catch((error) => {
      // The reader's end is the program's exit; anything else is a fault.
      if (!session.ended) this.status.textContent = "The reader stopped: " + error;
    });
  }
  // index.html?/0 starts the reader in plain mode, as `dialpaper /0` does.
  arguments() {
    const query = decodeURIComponent(window.location.search.slice(1));
    return query ? query.split("&") : [];
  }
  // What a test reads back: the cells, the cursor and the reader's state.
  state() {
    const s = this.session;
    return {
      cells: Array.from(this.cells), col: this.cursor.col, row: this.cursor.row,
      waiting: !!(s && s.waiting && s.queue.length === 0), ended: !!(s && s.ended),
      downloads: this.downloads,
    };
  }
}

function base64_bytes(text) {
  const raw = atob(text);
  const bytes = new Uint8Array(raw.length);
  for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
  return bytes;
}

// A page opened from a file may not fetch the .wasm: it loads the .wasm as
// a script instead (dialpaper.wasm.js), then the program.
function load_script(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error("cannot load " + src));
    document.body.appendChild(script);
  });
}

if (typeof module !== "undefined") {
  module.exports = {
    codes_of_key, paint_cells, glyph_bits, whole_scale, VGA_PALETTE, CP437_HIGH_HALF, WIDTH, HEIGHT,
  };
} else {
  const scripts = window.location.protocol === "file:" ? ["dialpaper.wasm.js"] : [];
  scripts.push("dialpaper.js");
  scripts.reduce((loaded, src) => loaded.then(() => load_script(src)), Promise.resolve())
    .then(() => {
      window.dialpaper = new Page(document.getElementById("screen"), document.getElementById("status"));
      window.dialpaper.start();
    })
    .catch((error) => { document.getElementById("status").textContent = String(error); });
}
