// The native reader's screen after a script of keys, for comparing with the
// browser edition's: each argument is one batch of key codes in hex (what is
// typed while the reader waits once), e.g. `model_after_keys 0d 0d 003b 1b`;
// a first argument /0 starts the reader in plain mode, as it does the reader.
// Prints one JSON object: cells (character, attribute pairs), col, row, and
// ended (the reader ended itself rather than running out of keys). Saves land
// in the working folder, as the reader writes them, named in the locale's
// encoding (the page's is UTF-8).
#include <clocale>
#include <cstdio>
#include <string>

#include "console/core/console.h"
#include "reader/reader.h"
#include "tests/scripted_console.h"

namespace {

std::string bytes_of_hex(const std::string& hex) {
  std::string bytes;
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
  return bytes;
}

void print_model(bool ended) {
  const console::ScreenModel& s = console::screen();
  std::printf("{\"cells\": [");
  for (std::size_t i = 0; i < s.cells.size(); ++i)
    std::printf("%s%d, %d", i ? ", " : "", s.cells[i].ch, s.cells[i].attr);
  std::printf("], \"col\": %d, \"row\": %d, \"ended\": %s}\n", s.col, s.row,
              ended ? "true" : "false");
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "");  // a typed name is saved in the locale's encoding, as by the reader
  const bool plain = argc > 1 && std::string(argv[1]) == "/0";
  testing_support::ScriptedConsole console_double;
  for (int i = plain ? 2 : 1; i < argc; ++i) console_double.type(bytes_of_hex(argv[i]));
  char name[] = "dialpaper";
  char plain_switch[] = "/0";
  char* reader_argv[] = {name, plain ? plain_switch : nullptr, nullptr};
  const int reader_argc = plain ? 2 : 1;
  const bool ended =
      testing_support::runs_to_end([&] { reader::run_reader(reader_argc, reader_argv); });
  print_model(ended && !console_double.ran_out_of_keys);
}
