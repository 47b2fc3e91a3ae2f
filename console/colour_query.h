// Asking the terminal itself whether it draws 24-bit colour, for terminals
// whose TERM and COLORTERM do not say (xterm with TERM=xterm, say).
#pragma once

#include <string>
#include <string_view>

namespace console {

// Sent once at start: a 24-bit background is set and read back (DECRQSS),
// the terminfo capability RGB is asked for (XTGETTCAP), the attributes are
// reset, and a primary device attributes request follows as the sentinel
// that every terminal answers.
inline constexpr std::string_view colour_query =
    "\x1b[48;2;1;2;3m\x1bP$qm\x1b\\\x1bP+q524742\x1b\\\x1b[0m\x1b[c";

struct QueryAnswer {
  bool complete = false;     // the sentinel's answer came
  bool true_colour = false;  // the terminal kept the 24-bit colour, or has RGB
  std::string typed;         // bytes that were no answer: keys typed meanwhile
};

// Reads the answers out of what the terminal sent.
QueryAnswer read_query_answers(std::string_view bytes);

// Writes the query to out_fd and reads the answers from in_fd (in raw mode)
// for at most timeout_ms.
QueryAnswer ask_true_colour(int in_fd, int out_fd, int timeout_ms);

}  // namespace console
