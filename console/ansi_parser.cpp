/*
 * Turns bytes into calls on a performer by looking up the current state and the byte in a table.
 * Each entry names an action and the next state, so feed itself makes no decisions about byte
 * values. Digits and separators gather in csi_, which starts afresh at ESC [ and is handed over on
 * the final byte. Since the state and csi_ outlive each call, a sequence may arrive in pieces.
 */
#include "console/ansi_parser.h"

namespace console {
namespace {

enum class Action : std::uint8_t {
  none,
  print,
  execute,
  enter_csi,
  digit,
  separator,
  mark,
  dispatch
};

using State = AnsiParser::State;

struct Transition {
  Action action = Action::none;
  State next = State::ground;
};

using Row = std::array<Transition, 256>;

struct Range {
  int first;
  int last;
  Action action;
  State next;
};

constexpr Row expand(std::initializer_list<Range> ranges) {
  Row row{};
  // The counter is an int so that a range ending at 0xFF can finish; a byte would wrap to 0.
  for (const Range& r : ranges)
    for (int b = r.first; b <= r.last; ++b) row[static_cast<std::size_t>(b)] = {r.action, r.next};
  return row;
}

// Later ranges override earlier ones.
constexpr Row ground_row = expand({
    {0x00, 0xFF, Action::print, State::ground},
    {0x07, 0x0A, Action::execute, State::ground},  // BEL BS TAB LF
    {0x0D, 0x0D, Action::execute, State::ground},  // CR
    {0x1B, 0x1B, Action::none, State::escape},
});

constexpr Row escape_row = expand({
    {0x00, 0xFF, Action::none, State::ground},  // ESC + anything but '[': dropped
    {0x1B, 0x1B, Action::none, State::escape},
    {'[', '[', Action::enter_csi, State::csi_param},
});

constexpr Row csi_param_row = expand({
    {0x00, 0xFF, Action::none, State::ground},
    {0x07, 0x0A, Action::execute, State::csi_param},
    {0x0D, 0x0D, Action::execute, State::csi_param},
    {0x1B, 0x1B, Action::none, State::escape},
    {0x20, 0x2F, Action::mark, State::csi_param},  // intermediates
    {'0', '9', Action::digit, State::csi_param},
    {';', ';', Action::separator, State::csi_param},
    {0x3C, 0x3F, Action::mark, State::csi_param},  // private markers
    {0x40, 0x7E, Action::dispatch, State::ground},
});

// The rows must stand in the order of the State enumerators, because feed uses the state's value
// as the index.
constexpr std::array<Row, 3> table = {ground_row, escape_row, csi_param_row};

}  // namespace

void AnsiParser::add_digit(std::uint8_t byte) {
  if (csi_.count == 0) csi_.count = 1;
  // A count above the maximum means the current parameter has no slot, so its digits are dropped.
  if (csi_.count > CsiCommand::max_params) return;
  int& p = csi_.params[static_cast<std::size_t>(csi_.count - 1)];
  if (p == CsiCommand::missing) p = 0;
  // Once p has five digits the rest are ignored: 12345678 stays at 12345.
  if (p < 10000) p = p * 10 + (byte - '0');  // saturates well above any screen size
}

void AnsiParser::next_param() {
  if (csi_.count == 0) csi_.count = 1;  // ";" alone: two missing parameters
  if (csi_.count < CsiCommand::max_params) {
    csi_.params[static_cast<std::size_t>(csi_.count)] = CsiCommand::missing;
  }
  // Counts on past the last slot, which is how add_digit knows to drop the digits that follow.
  ++csi_.count;
}

void AnsiParser::feed(std::uint8_t byte, AnsiPerformer& performer) {
  const Transition t = table[static_cast<std::size_t>(state_)][byte];
  state_ = t.next;
  switch (t.action) {
    case Action::none:
      break;
    case Action::print:
      performer.print(byte);
      break;
    case Action::execute:
      performer.execute(byte);
      break;
    case Action::enter_csi:
      csi_ = {};
      // Clearing csi_ leaves zeros, which would read as parameters given as 0; the marker lets the
      // performer's fallbacks apply.
      csi_.params.fill(CsiCommand::missing);
      break;
    case Action::digit:
      add_digit(byte);
      break;
    case Action::separator:
      next_param();
      break;
    case Action::mark:
      csi_.ignored = true;
      break;
    case Action::dispatch:
      // Brings the count back to the slots that exist, so param cannot index beyond the array.
      if (csi_.count > CsiCommand::max_params) csi_.count = CsiCommand::max_params;
      csi_.final = static_cast<char>(byte);
      performer.csi_dispatch(csi_);
      break;
  }
}

}  // namespace console
