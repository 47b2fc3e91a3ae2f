// The terminal given back even when the reader dies: an uncaught exception
// (memory that ran out, say), abort, or a fatal signal still leaves the
// shell its modes and its screen. What to give back is kept in fixed
// storage, so that a signal handler can send it.
#pragma once

#include <termios.h>

#include <string_view>

namespace console {

// Installs the handlers; once, at start.
void install_last_resort();
// The modes to give the terminal on fd; forgotten once given back.
void keep_modes(int fd, const termios& modes);
void forget_modes();
// What takes the terminal's screen back from the reader (at most 63 bytes).
void keep_screen_restore(int fd, std::string_view bytes);
void forget_screen_restore();
// Gives back whatever is kept; safe in a signal handler.
void give_terminal_back();

}  // namespace console
