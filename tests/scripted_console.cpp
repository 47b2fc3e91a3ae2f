#include "tests/scripted_console.h"

#include "console/core/console.h"
#include "popups/popups.h"
#include "reader/plain_mode.h"

namespace testing_support {

namespace {
void throw_ended() {
  throw ProgramEnded{};
}
}  // namespace

ScriptedConsole::ScriptedConsole(std::initializer_list<std::string> batches) : batches_(batches) {
  console::reset_state();
  console::attach(*this, *this);
  console::set_end_handler(throw_ended);
  reader::plain_mode = 0;
}

ScriptedConsole::~ScriptedConsole() {
  console::set_end_handler(nullptr);
}

console::KeyEvent ScriptedConsole::next() {
  if (typed_.empty()) {
    if (batches_.empty()) {
      ran_out_of_keys = true;
      return {console::KeyEvent::Kind::end};
    }
    wait_screens.push_back(console::screen());
    for (char c : batches_.front()) typed_.push_back(static_cast<unsigned char>(c));
    batches_.pop_front();
    if (typed_.empty()) return next();
  }
  const unsigned char code = typed_.front();
  typed_.pop_front();
  return {console::KeyEvent::Kind::key, code};
}

std::string row_text(const console::ScreenModel& s, int row, int from, int to) {
  std::string out;
  for (int c = from; c <= to; ++c) out += static_cast<char>(s.at(c - 1, row - 1).ch);
  return out;
}

std::string ext(unsigned char scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

}  // namespace testing_support
