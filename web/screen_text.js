// What the page reads off the reader's screen: each row as text (for the
// screen readers' copy of the screen), and what a tap or a swipe on it
// presses. Only key codes go to the reader; this decides which, by what the
// screen shows: the pager's key line, the save dialog's prompt, the letters
// a menu highlights.
"use strict";

const SCREEN_COLUMNS = 80, SCREEN_ROWS = 25;

// Code page 437's 256 characters, as the console reads and writes them.
const CP437 =
  " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼" +
  " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~⌂" +
  "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// One row of cells (character, attribute pairs) as text, without the
// spaces at its end.
function row_text(cells, row) {
  let text = "";
  for (let col = 0; col < SCREEN_COLUMNS; ++col) text += CP437[cells[(row * SCREEN_COLUMNS + col) * 2]];
  return text.replace(/ +$/, "");
}

function screen_rows(cells) {
  return Array.from({ length: SCREEN_ROWS }, (_, row) => row_text(cells, row));
}

// The pager writes its key line under every page it shows, and the save
// dialog its prompt; both are the reader's own texts.
const PAGER_KEY_LINE = "<D>Pgdown  <U>PgUp";
const SAVE_PROMPT = "Save this article as :";
const NEXT_PAGE = 0x44, PREVIOUS_PAGE = 0x55, ANY_KEY = 13;  // D, U, Enter

function shows(cells, text) {
  return screen_rows(cells).some((line) => line.includes(text));
}

function is_letter(code) {
  return (code >= 0x41 && code <= 0x5A) || (code >= 0x61 && code <= 0x7A);
}

// The letters a menu offers on one row: a letter in brackets ([A] or <A>),
// or the first letter of a word drawn in a colour of its own (Writer's
// Block with a bright W). Each is {col, code}.
function highlighted_letters(cells, row) {
  const cell = (col) => {
    if (col < 0 || col >= SCREEN_COLUMNS) return { ch: 0x20, attr: -1 };
    const at = (row * SCREEN_COLUMNS + col) * 2;
    return { ch: cells[at], attr: cells[at + 1] };
  };
  const letters = [];
  for (let col = 0; col < SCREEN_COLUMNS; ++col) {
    const here = cell(col), before = cell(col - 1), after = cell(col + 1);
    if (!is_letter(here.ch)) continue;
    const brackets = String.fromCharCode(before.ch, after.ch);
    const bracketed = brackets === "[]" || brackets === "<>";
    const initial = !is_letter(before.ch) && is_letter(after.ch) && after.attr !== here.attr;
    if (bracketed || initial) letters.push({ col, code: here.ch });
  }
  return letters;
}

// The letter a tap at (col, row) presses: the nearest one highlighted on
// that row, or on the row above (a menu item's second line), or null.
function letter_at(cells, col, row) {
  for (const r of [row, row - 1]) {
    if (r < 0) continue;
    const letters = highlighted_letters(cells, r);
    if (letters.length === 0) continue;
    const distance = (letter) => Math.abs(letter.col - col);
    return letters.reduce((best, letter) => (distance(letter) < distance(best) ? letter : best)).code;
  }
  return null;
}

// What a tap at (col, row) does: {codes} to send, or {type_name: true} to
// open the keyboard for the save dialog's name. In an article a tap in the
// left third goes back a page and anywhere else on; on a menu it presses
// the item's letter; elsewhere it is "any key".
function tap_action(cells, col, row) {
  if (shows(cells, SAVE_PROMPT)) return { type_name: true };
  if (shows(cells, PAGER_KEY_LINE))
    return { codes: [col < SCREEN_COLUMNS / 3 ? PREVIOUS_PAGE : NEXT_PAGE] };
  const letter = letter_at(cells, col, row);
  return { codes: [letter === null ? ANY_KEY : letter] };
}

// A swipe pages an article: towards the left or up is the next page,
// towards the right or down the previous one. Elsewhere it is "any key",
// which a menu ignores.
function swipe_action(cells, dx, dy) {
  if (shows(cells, SAVE_PROMPT)) return { codes: [] };
  if (!shows(cells, PAGER_KEY_LINE)) return { codes: [ANY_KEY] };
  const onwards = Math.abs(dx) > Math.abs(dy) ? dx < 0 : dy < 0;
  return { codes: [onwards ? NEXT_PAGE : PREVIOUS_PAGE] };
}

if (typeof module !== "undefined") {
  module.exports = {
    CP437, row_text, screen_rows, highlighted_letters, letter_at, tap_action, swipe_action,
    SAVE_PROMPT,
  };
}
