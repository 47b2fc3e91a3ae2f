// The native reader's screen after a script of keys, for comparing with the
// browser edition's: each argument is one batch of key codes in hex (what is
// typed while the reader waits once), e.g. `model_after_keys 0d 0d 003b 1b`.
// Prints one JSON object: cells (character, attribute pairs), col, row, and
// ended (the reader ended itself rather than running out of keys). Saves land
// in the working folder, as the reader writes them, named in the locale's
// encoding (the page's is UTF-8).
#include <clocale>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/console.h"
#include "reader/reader.h"

namespace {

struct Ended {};
struct OutOfKeys {};

class ScriptedKeys final : public console::OutputSink, public console::KeySource {
 public:
  explicit ScriptedKeys(std::deque<std::string> batches) : batches_(std::move(batches)) {}
  void stream_bytes(std::string_view) override {}
  void present(const console::ScreenModel&) override {}
  void finish(const console::ScreenModel&) override {}
  bool pending() override { return !typed_.empty(); }
  console::KeyEvent next() override {
    if (typed_.empty()) {
      if (batches_.empty()) throw OutOfKeys{};
      for (char c : batches_.front()) typed_.push_back(static_cast<unsigned char>(c));
      batches_.pop_front();
    }
    const unsigned char code = typed_.front();
    typed_.pop_front();
    return {console::KeyEvent::Kind::key, code};
  }

 private:
  std::deque<std::string> batches_;
  std::deque<unsigned char> typed_;
};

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
  std::deque<std::string> batches;
  for (int i = 1; i < argc; ++i) batches.push_back(bytes_of_hex(argv[i]));
  ScriptedKeys console_double(std::move(batches));
  console::attach(console_double, console_double);
  console::set_end_handler([] { throw Ended{}; });
  char name[] = "dialpaper";
  char* reader_argv[] = {name, nullptr};
  bool ended = false;
  try {
    reader::run_reader(1, reader_argv);
  } catch (const Ended&) {
    ended = true;
  } catch (const OutOfKeys&) {
  }
  print_model(ended);
}
