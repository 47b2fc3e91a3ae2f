// The page around the reader: draws the reader's 2,000 cells on the canvas
// in the VGA font and palette, fitted to the window; turns key presses, taps,
// swipes and the touch key bar into the PC's codes; keeps the screen's text
// for screen readers; offers saved articles as downloads; keeps the reader's
// place across a reload; and starts the reader again once it has ended.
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

// A typed character of code page 437's upper half is its PC code, as the
// terminal side reads it: an accented letter typed in a file name.
const CP437_HIGH_HALF = (typeof CP437 !== "undefined" ? CP437 : require("./screen_text.js").CP437).slice(0x80);

// The codes a keydown gives; empty if the reader has no use for it. AltGr
// (Ctrl+Alt on Windows) types characters such as @ on many keyboards; Ctrl,
// Alt or Meta with anything else is the browser's or the system's.
function codes_of_key(event) {
  const alt_graph = (event.getModifierState && event.getModifierState("AltGraph")) ||
    (event.ctrlKey && event.altKey);
  if (!alt_graph && (event.ctrlKey || event.altKey || event.metaKey)) return [];
  if (!alt_graph && event.key in EXTENDED_KEYS) return [0, EXTENDED_KEYS[event.key]];
  if (!alt_graph && event.key in PLAIN_KEYS) return [PLAIN_KEYS[event.key]];
  return event.key.length === 1 ? codes_of_text(event.key) : [];
}

// Typed text as codes: printable ASCII and code page 437's upper half; any
// other character has no PC code and is left out.
function codes_of_text(text) {
  const codes = [];
  for (const ch of text) {
    const code = ch.charCodeAt(0);
    const high = CP437_HIGH_HALF.indexOf(ch);
    if (code >= 0x20 && code < 0x7F) codes.push(code);
    else if (code >= 0x80 && high >= 0) codes.push(0x80 + high);
  }
  return codes;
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

// A whole number of device pixels for each of the screen's pixels is used
// while it gives at least this share of the largest size that fits; below
// it (a phone, a small window) the screen is scaled smoothly to fit.
const WHOLE_STEP_SHARE = 0.8;

// The screen's size in CSS pixels for a space of width x height CSS pixels
// at `ratio` device pixels to one: {width, height, scale, smooth}. scale is
// the whole number of device pixels each screen pixel is drawn with on the
// canvas; smooth: the browser scales that to the size, with smoothing.
function fit_screen(width, height, ratio) {
  const fits = Math.min(width * ratio / WIDTH, height * ratio / HEIGHT);
  const whole = Math.floor(fits);
  if (whole >= 1 && whole >= WHOLE_STEP_SHARE * fits)
    return { width: WIDTH * whole / ratio, height: HEIGHT * whole / ratio, scale: whole, smooth: false };
  return {
    width: WIDTH * fits / ratio, height: HEIGHT * fits / ratio,
    scale: Math.max(1, Math.ceil(fits)), smooth: true,
  };
}

// A link to a section: #w opens Writer's Block from the cover, #w-a its
// article A, #f-a-b the picture B of the gallery A in Fillers: the keys
// that get there, after the two intro screens (none in plain mode). Null
// for any other address.
function keys_of_route(hash, plain) {
  const route = hash.replace(/^#/, "");
  if (!/^[a-z0-9](-[a-z0-9])*$/i.test(route)) return null;
  const intro = plain ? [] : [PLAIN_KEYS.Enter, PLAIN_KEYS.Enter];
  return intro.concat(route.split("-").map((key) => key.toUpperCase().charCodeAt(0)));
}

// Where a reload finds the reader's place: the codes the reader took in
// this visit (per tab), for the same address.
const PLACE_KEY = "dialpaper.place";

function load_place(storage, address) {
  try {
    const place = JSON.parse(storage.getItem(PLACE_KEY) || "null");
    return place && place.address === address && Array.isArray(place.codes) ? place.codes : null;
  } catch (e) {
    return null;  // no storage here, or not ours: start at the title
  }
}

function keep_place(storage, address, codes) {
  try {
    if (codes) storage.setItem(PLACE_KEY, JSON.stringify({ address, codes }));
    else storage.removeItem(PLACE_KEY);
  } catch (e) { /* no storage: a reload starts at the title */ }
}

// One run of the reader: its key queue, and what it asks of the page. The
// codes it takes, less those its waits discard (wait_key empties the queue
// first), are its place: played back, each when the reader asks for a key,
// they bring it to the same screen. `replay` is such a list.
class Session {
  constructor(page, replay) {
    this.page = page;
    this.queue = [];
    this.replay = replay.slice();
    this.replaying = this.replay.length > 0;
    this.taken = [];
    this.discarding = false;  // the next key taken is being discarded
    this.waiter = null;  // resolves the reader's wait for a key
    this.waiting = false;
    this.ended = false;
  }
  current() { return this.page.session === this; }
  type(codes) {
    if (this.ended) return;
    this.queue.push(...codes);
    if (this.waiter && this.queue.length) {
      const resolve = this.waiter;
      this.waiter = null;
      this.waiting = false;
      resolve(this.take(this.queue.shift()));
    }
  }
  take(code) {
    if (!this.discarding) {
      this.taken.push(code);
      this.page.remember(this.taken);
    }
    this.discarding = false;
    return code;
  }
  next_key() {
    if (!this.current()) return new Promise(() => {});  // replaced: this reader waits for good
    if (this.replay.length) {
      const code = this.replay.shift();
      this.taken.push(code);
      return Promise.resolve(code);
    }
    if (this.replaying) {
      this.replaying = false;
      this.page.remember(this.taken);
    }
    if (this.queue.length) return Promise.resolve(this.take(this.queue.shift()));
    this.waiting = true;
    this.page.settled();
    return new Promise((resolve) => { this.waiter = resolve; });
  }
  // The instance's host: see web/page_console.cpp.
  host() {
    const when_current = (f) => (...args) => { if (this.current()) f(...args); };
    return {
      show: when_current((cells, col, row) => this.page.show(cells, col, row)),
      bell: when_current(() => { if (!this.replaying) this.page.bell(); }),
      ended: when_current(() => { this.ended = true; this.page.ended(); }),
      download: when_current((name, bytes) => { if (!this.replaying) this.page.download(name, bytes); }),
      unpaced: () => this.replaying,
      pending: () => {
        const pending = !this.replaying && this.queue.length > 0;
        if (pending) this.discarding = true;
        return pending;
      },
      next_key: () => this.next_key(),
    };
  }
}

// The touch key bar: the PC keys the reader uses.
const BAR_KEYS = [
  ["Esc", [27]], ["F1", [0, 0x3B]], ["F2", [0, 0x3C]], ["PgUp", [0, 0x49]],
  ["PgDn", [0, 0x51]], ["Home", [0, 0x47]], ["End", [0, 0x4F]],
];
const SWIPE_MIN_CSS_PX = 30;

class Page {
  constructor(elements) {
    Object.assign(this, elements);  // canvas, stage, status, text, bar, typing; program
    this.context = this.canvas.getContext("2d", { alpha: false });
    this.image = new ImageData(WIDTH, HEIGHT);
    this.unscaled = document.createElement("canvas");
    this.unscaled.width = WIDTH;
    this.unscaled.height = HEIGHT;
    this.bits = glyph_bits(VGA_GLYPHS);
    this.cells = new Uint8Array(COLUMNS * ROWS * 2);
    for (let i = 0; i < this.cells.length; i += 2) { this.cells[i] = 0x20; this.cells[i + 1] = 0x07; }
    this.cursor = { col: 0, row: 0 };
    this.downloads = [];  // every save offered, for anyone who asks the page
    this.session = null;
    this.drawn = null;
    this.first_screen_ms = null;
    this.rows = [];
    for (let row = 0; row < ROWS; ++row) this.rows.push(this.text.appendChild(document.createElement("div")));
    this.fit();
    new ResizeObserver(() => this.fit()).observe(this.stage);
    this.watch_pixel_ratio();
    window.addEventListener("keydown", (event) => this.key(event));
    window.addEventListener("hashchange", () => this.start(keys_of_route(location.hash, this.plain()) || []));
    this.listen_to_touch();
    requestAnimationFrame((t) => this.frame(t));
  }
  // The canvas on whole device pixels, centred in the stage.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    // The stage's size to the device pixel below, as the canvas may take.
    const space = this.stage.getBoundingClientRect();
    const floor = (css) => Math.floor(css * ratio) / ratio, snap = (css) => Math.round(css * ratio) / ratio;
    const width = floor(space.width), height = floor(space.height);
    const size = fit_screen(width, height, ratio);
    Object.assign(this.canvas.style, {
      width: floor(size.width) + "px", height: floor(size.height) + "px",
      left: snap((width - size.width) / 2) + "px", top: snap((height - size.height) / 2) + "px",
      imageRendering: size.smooth ? "auto" : "pixelated",
    });
    if (this.canvas.width !== WIDTH * size.scale) {
      this.canvas.width = WIDTH * size.scale;
      this.canvas.height = HEIGHT * size.scale;
      this.drawn = null;
    }
  }
  watch_pixel_ratio() {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener("change", () => { this.fit(); this.watch_pixel_ratio(); }, { once: true });
  }
  key(event) {
    if (!this.session || this.session.ended) return;
    const codes = codes_of_key(event);
    if (codes.length === 0) return;
    event.preventDefault();
    this.session.type(codes);
  }
  type(codes) {
    if (this.session && codes.length) this.session.type(codes);
  }
  // Taps and swipes on the screen, the key bar, and the field that brings
  // up a phone's keyboard for the save dialog's name.
  listen_to_touch() {
    let down = null;
    this.canvas.addEventListener("pointerdown", (event) => {
      if (event.isPrimary && event.button === 0) down = { x: event.clientX, y: event.clientY, id: event.pointerId };
    });
    this.canvas.addEventListener("pointercancel", () => { down = null; });
    this.canvas.addEventListener("pointerup", (event) => {
      if (!down || down.id !== event.pointerId) return;
      const dx = event.clientX - down.x, dy = event.clientY - down.y;
      const rect = this.canvas.getBoundingClientRect();
      const at = down;
      down = null;
      if (Math.max(Math.abs(dx), Math.abs(dy)) >= SWIPE_MIN_CSS_PX) {
        this.act(swipe_action(this.cells, dx, dy));
      } else {
        const col = Math.min(COLUMNS - 1, Math.floor((at.x - rect.left) / rect.width * COLUMNS));
        const row = Math.min(ROWS - 1, Math.floor((at.y - rect.top) / rect.height * ROWS));
        this.act(tap_action(this.cells, col, row));
      }
    });
    for (const [label, codes] of BAR_KEYS) this.add_bar_key(label, label, () => this.type(codes));
    this.add_bar_key("⌨ Name", "Type a name (opens the keyboard)", () => this.typing.focus());
    // A key on the bar keeps the focus where it was: the name field stays.
    this.bar.addEventListener("pointerdown", (event) => event.preventDefault());
    this.typing.addEventListener("beforeinput", (event) => this.typed(event));
    this.typing.addEventListener("compositionend", () => {
      this.type(codes_of_text(this.typing.value));
      this.typing.value = "";
    });
    if (navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches) this.show_bar();
    window.addEventListener("touchstart", () => this.show_bar(), { once: true, passive: true });
  }
  add_bar_key(label, name, press) {
    const key = this.bar.appendChild(document.createElement("button"));
    key.type = "button";
    key.textContent = label;
    key.setAttribute("aria-label", name);
    key.addEventListener("click", press);
  }
  show_bar() {
    this.bar.hidden = false;
  }
  act(action) {
    if (action.type_name) this.typing.focus();
    else this.type(action.codes);
  }
  // What the name field is given; typed keys of a real keyboard arrive as
  // keydowns instead (taken above, and kept from the field).
  typed(event) {
    if (event.isComposing) return;  // taken whole at the composition's end
    const kinds = {
      insertText: () => codes_of_text(event.data || ""),
      insertReplacementText: () => codes_of_text(event.data || ""),
      insertLineBreak: () => [PLAIN_KEYS.Enter], insertParagraph: () => [PLAIN_KEYS.Enter],
      deleteContentBackward: () => [PLAIN_KEYS.Backspace],
    };
    event.preventDefault();
    if (event.inputType in kinds) this.type(kinds[event.inputType]());
  }
  show(cells, col, row) {
    this.cells.set(cells);
    this.cursor = { col, row };
    this.drawn = null;
    if (this.first_screen_ms === null && cells.some((c, i) => i % 2 === 0 && c !== 0x20 && c !== 0))
      this.first_screen_ms = performance.now();
  }
  // The reader waits for a key with the screen complete: screen readers
  // get its text (only the rows that changed are new to them), and the
  // keyboard goes away with the save dialog.
  settled() {
    const lines = screen_rows(this.cells);
    lines.forEach((line, row) => {
      if (this.rows[row].textContent !== line) this.rows[row].textContent = line;
    });
    if (document.activeElement === this.typing && !lines.some((line) => line.includes(SAVE_PROMPT)))
      this.typing.blur();
  }
  // Redraws when the cells changed or a blink phase turned.
  frame(now) {
    const blink_on = Math.floor(now / BLINK_PHASE_MS) % 2 === 0;
    const cursor_on = Math.floor(now / CURSOR_PHASE_MS) % 2 === 0 && !(this.session && this.session.ended);
    const state = blink_on + "," + cursor_on;
    if (this.drawn !== state) {
      paint_cells(this.image.data, this.cells, this.bits, blink_on, cursor_on ? this.cursor : null);
      this.draw();
      this.drawn = state;
    }
    requestAnimationFrame((t) => this.frame(t));
  }
  // The screen's 640x400 pixels, each as scale x scale device pixels.
  draw() {
    if (this.canvas.width === WIDTH) {
      this.context.putImageData(this.image, 0, 0);
      return;
    }
    this.unscaled.getContext("2d").putImageData(this.image, 0, 0);
    this.context.imageSmoothingEnabled = false;
    this.context.drawImage(this.unscaled, 0, 0, this.canvas.width, this.canvas.height);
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
    this.remember(null);
    this.settled();
    this.status.textContent = "The reader has ended. ";
    const again = document.createElement("button");
    again.textContent = "Start it again";
    again.addEventListener("click", () => this.start([]));
    this.status.appendChild(again);
    again.focus();
  }
  address() {
    return window.location.search + window.location.hash;
  }
  remember(codes) {
    keep_place(window.sessionStorage, this.address(), codes);
  }
  // Starts the reader; the codes in `replay` are played back first, with
  // the screens they bring shown at once rather than at the console's pace.
  start(replay) {
    this.status.textContent = "";
    this.session = new Session(this, replay);
    const session = this.session;
    const options = {
      host: session.host(), arguments: this.arguments(),
      instantiateWasm: (imports, receive) => {
        this.program.then((program) => WebAssembly.instantiate(program, imports)
          .then((instance) => receive(instance, program)));
        return {};  // the exports come to `receive`
      },
    };
    createDialPaper(options).catch((error) => {
      if (!session.ended) this.status.textContent = "The reader stopped: " + error;
    });
  }
  // The place of this visit if the page is reloaded (or come back to),
  // else the section a link names, else the title.
  resume() {
    const [visit] = performance.getEntriesByType("navigation");
    const again = visit && (visit.type === "reload" || visit.type === "back_forward");
    this.start((again && load_place(window.sessionStorage, this.address())) ||
      keys_of_route(window.location.hash, this.plain()) || []);
  }
  // index.html?/0 starts the reader in plain mode, as `dialpaper /0` does.
  arguments() {
    const query = decodeURIComponent(window.location.search.slice(1));
    return query ? query.split("&") : [];
  }
  plain() {
    return this.arguments()[0] === "/0";
  }
  // What a test reads back: the cells, the cursor and the reader's state.
  state() {
    const s = this.session;
    return {
      cells: Array.from(this.cells), col: this.cursor.col, row: this.cursor.row,
      waiting: !!(s && s.waiting && s.queue.length === 0), ended: !!(s && s.ended),
      downloads: this.downloads, rows: this.rows.map((row) => row.textContent),
      first_screen_ms: this.first_screen_ms,
    };
  }
}

// The program compiled once, for every run of the reader: while it is
// fetched (from the start of the page, beside the loader). A page opened
// from a file may not fetch the .wasm: it loads the .wasm as a script
// (dialpaper.wasm.js) instead.
function compile_program() {
  if (window.location.protocol === "file:")
    return load_script("dialpaper.wasm.js").then(() => WebAssembly.compile(base64_bytes(dialpaperWasm)));
  const fetched = fetch("dialpaper.wasm", { credentials: "same-origin" });
  return WebAssembly.compileStreaming(fetched).catch((error) => {
    console.warn("dialpaper.wasm compiled once it had all come (a server that sends it as " +
      "application/wasm lets it compile while it comes):", error.message);
    return fetch("dialpaper.wasm", { credentials: "same-origin" })
      .then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
  });
}

function base64_bytes(text) {
  const raw = atob(text);
  const bytes = new Uint8Array(raw.length);
  for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
  return bytes;
}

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
    codes_of_key, codes_of_text, paint_cells, glyph_bits, fit_screen, keys_of_route, load_place,
    keep_place, Session, VGA_PALETTE, CP437_HIGH_HALF, WIDTH, HEIGHT,
  };
} else {
  const element = (id) => document.getElementById(id);
  const program = compile_program();
  program.catch((error) => { element("status").textContent = String(error); });
  // The loader, dialpaper.js, is the page's last script.
  window.addEventListener("DOMContentLoaded", () => {
    window.dialpaper = new Page({
      canvas: element("screen"), stage: element("stage"), status: element("status"),
      text: element("screen-text"), bar: element("keybar"), typing: element("typing"), program,
    });
    window.dialpaper.resume();
  });
}
