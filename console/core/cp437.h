// Code page 437: the character set of every screen and of the keyboard codes.
#pragma once

#include <cstdint>
#include <optional>

namespace console {

// The Unicode code point of a code page 437 glyph; 0x00-0x1F and 0x7F are
// drawn as the PC draws them (☺ ☻ ♥ … ⌂), 0x00 as a blank.
char32_t cp437_to_unicode(std::uint8_t code);

// The nearest printable ASCII character, for terminals without UTF-8.
char cp437_to_ascii(std::uint8_t code);

// A code that the PC's own terminals (ANSI-BBS, ANSI.SYS) act on rather
// than draw: NUL, BEL, BS, TAB, LF, FF, CR and ESC. Every other code,
// the faces and arrows below 0x20 too, they draw as its glyph.
bool acts_on_pc_terminals(std::uint8_t code);

// The code page 437 code of a typed character, if it has one.
std::optional<std::uint8_t> unicode_to_cp437(char32_t cp);

// Appends the UTF-8 form of a code point to out; returns the new end.
char* encode_utf8(char32_t cp, char* out);

}  // namespace console
