// The console services the reader uses: one output stream, the keyboard and
// a text window, all on one 80x25 screen. This is the whole interface the
// reader, popups and issue code see.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace console {

// Output stream: bytes with ANSI.SYS sequences; each LF is written as CR LF.
void write_output(std::string_view bytes);

// Keyboard: 8-bit codes; an extended key is 0 and then its scan code.
bool key_pending();
std::uint8_t read_key();
void discard_keys();
std::uint8_t wait_key();
std::uint8_t read_key_echo();

// Text window, 1-based inclusive coordinates.
void set_window(int left, int top, int right, int bottom);
void set_foreground(int colour);
void set_background(int colour);
void clear_window();
void window_write(std::string_view text);
void window_write_formatted(std::string_view format, std::string_view text);
void save_cells(int left, int top, int right, int bottom, std::span<std::uint8_t> buffer);
void restore_cells(int left, int top, int right, int bottom, std::span<const std::uint8_t> buffer);

// The end of the program: the display is left as the screen holds it and
// the terminal as it was found; the caller then returns from main (status 0).
void finish_program();
// The same from anywhere (a menu deep in the reader, the end of the input):
// the program ends here, with status 0.
[[noreturn]] void end_program();

}  // namespace console
