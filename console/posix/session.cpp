#include "console/posix/session.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <optional>

#include "console/core/backend.h"
#include "console/core/terminal_query.h"
#include "console/posix/crlf_stream.h"
#include "console/posix/last_resort.h"
#include "console/posix/redirected.h"
#include "console/posix/settings.h"
#include "console/posix/signals.h"
#include "console/posix/terminal.h"
#include "console/posix/terminfo.h"

namespace console {
namespace {

// Live for the whole run; end_program finishes them before the process exits.
std::optional<RedirectedOutput> redirected_output;
std::optional<TerminalOutput> terminal_output;
std::optional<RedirectedKeys> redirected_keys;
std::optional<TerminalKeys> terminal_keys;

// How long a terminal has to answer what it is asked at start; an answer
// that comes later still counts (TerminalOutput::late_answer).
constexpr int answer_wait_ms = 300;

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
  TerminalStyle style;
  style.paint = {facts.depth, facts.charset, facts.erase_in_background};
  if (settings.bits_per_second) style.bytes_per_second = *settings.bits_per_second / 10;
  const char* term = std::getenv("TERM");
  const char* colorfgbg = std::getenv("COLORFGBG");
  style.known = {term ? term : "", facts.cursor_default,
                 colorfgbg ? foreground_of_colorfgbg(colorfgbg) : std::nullopt};
  // With the keys raw, the terminal is asked about itself; a PC terminal is
  // never asked (it might print the questions).
  const bool ask = input_terminal && output_terminal && !facts.pc_terminal;
  if (ask) {
    const std::string query = terminal_query(style.known);
    if (write_all(STDOUT_FILENO, query.data(), query.size()))  // unsent: no answer comes
      terminal_keys->await_answers(style.answers, answer_wait_ms);
    if (draws_true_colour(style.answers, style.known)) style.paint.depth = ColourDepth::true_colour;
  }
  if (facts.pc_terminal) style = pc_terminal_style(style);
  OutputSink* sink = nullptr;
  if (output_terminal) {
    sink = &terminal_output.emplace(STDOUT_FILENO, style);
    if (ask) terminal_keys->set_late_answers(&*terminal_output);
  } else {
    sink = &redirected_output.emplace(STDOUT_FILENO);
  }
  attach(*sink, *keys);
}

}  // namespace console
