#include "console/session.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <optional>

#include "console/backend.h"
#include "console/colour_query.h"
#include "console/last_resort.h"
#include "console/redirected.h"
#include "console/settings.h"
#include "console/signals.h"
#include "console/terminal.h"
#include "console/terminfo.h"

namespace console {
namespace {

// Live for the whole run; end_program finishes them before the process exits.
std::optional<RedirectedOutput> redirected_output;
std::optional<TerminalOutput> terminal_output;
std::optional<RedirectedKeys> redirected_keys;
std::optional<TerminalKeys> terminal_keys;

// How long a terminal has to answer what it is asked at start.
constexpr int colour_query_wait_ms = 300;

// A closed standard descriptor would be taken by the next file the console
// opens (the signal pipe, say) and read or written as if it were the input or
// the output. Held by /dev/null instead, a closed input reads as its end and
// a closed output swallows what is written.
void hold_closed_standard_descriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (held != fd && held >= 0) ::close(held);
  }
}

}  // namespace

void start_console() {
  std::setlocale(LC_CTYPE, "");
  hold_closed_standard_descriptors();
  install_signal_handlers();
  install_last_resort();
  const Settings settings = read_settings(stderr);
  const bool input_terminal = isatty(STDIN_FILENO) == 1;
  const bool output_terminal = isatty(STDOUT_FILENO) == 1;
  TerminalFacts facts;
  if (input_terminal || output_terminal)
    facts = probe_terminal(output_terminal ? STDOUT_FILENO : STDIN_FILENO, settings);

  KeySource* keys = nullptr;
  if (input_terminal) {
    keys = &terminal_keys.emplace(STDIN_FILENO,
                                  KeyDecoder(facts.key_strings, facts.charset, facts.pc_terminal));
  } else {
    keys = &redirected_keys.emplace(STDIN_FILENO);
  }
  // With the keys raw, a terminal that says nothing of 24-bit colour is
  // asked; a PC terminal is never asked (it might print the question).
  if (input_terminal && output_terminal && !facts.pc_terminal &&
      facts.depth != ColourDepth::true_colour) {
    const QueryAnswer answer = ask_true_colour(STDIN_FILENO, STDOUT_FILENO, colour_query_wait_ms);
    if (answer.true_colour) facts.depth = ColourDepth::true_colour;
    terminal_keys->take_typed(answer.typed);
  }
  OutputSink* sink = nullptr;
  if (output_terminal) {
    TerminalStyle style;
    style.paint = {facts.depth, facts.charset, facts.erase_in_background};
    style.pc_cursor_shape = facts.cursor_shape;
    if (settings.bits_per_second) style.bytes_per_second = *settings.bits_per_second / 10;
    if (facts.pc_terminal) style = pc_terminal_style(style);
    sink = &terminal_output.emplace(STDOUT_FILENO, style);
  } else {
    sink = &redirected_output.emplace(STDOUT_FILENO);
  }
  attach(*sink, *keys);
}

}  // namespace console
