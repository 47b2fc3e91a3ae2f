// Recognises the ANSI.SYS dialect byte by byte; knows nothing of cells.
//
// The parser is a table-driven state machine (one 256-entry row per state,
// built at compile time), so a sequence split across writes resumes where it
// stopped. What a sequence means is the performer's business. feed is inline
// and takes its performer by type, so a stream pays no call per byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace console {

struct CsiCommand {
  static constexpr int max_params = 16;
  static constexpr int missing = -1;
  std::array<int, max_params> params{};
  int count = 0;         // parameters seen, missing ones included
  bool ignored = false;  // private markers or intermediates: not ours
  char final = 0;

  // The parameter at i, or fallback when it is missing or absent.
  int param(int i, int fallback) const {
    return (i < count && params[static_cast<std::size_t>(i)] != missing)
               ? params[static_cast<std::size_t>(i)]
               : fallback;
  }
};

// What a performer answers; AnsiParser::feed works with any type that has
// these three members, this interface included.
class AnsiPerformer {
 public:
  virtual ~AnsiPerformer() = default;
  virtual void print(std::uint8_t glyph) = 0;
  virtual void execute(std::uint8_t control) = 0;
  virtual void csi_dispatch(const CsiCommand& command) = 0;
};

namespace parser_table {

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
enum class State : std::uint8_t { ground, escape, csi_param };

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

// Later ranges override earlier ones.
constexpr Row expand(std::initializer_list<Range> ranges) {
  Row row{};
  for (const Range& r : ranges)
    for (int b = r.first; b <= r.last; ++b) row[static_cast<std::size_t>(b)] = {r.action, r.next};
  return row;
}

// The dialect's bytes: the one place they are read.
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

constexpr std::array<Row, 3> table = {ground_row, escape_row, csi_param_row};

// The ground bytes that print, for scanning a run of text without the machine.
constexpr std::array<bool, 256> prints_in_ground = [] {
  std::array<bool, 256> prints{};
  for (std::size_t b = 0; b < prints.size(); ++b)
    prints[b] = ground_row[b].action == Action::print && ground_row[b].next == State::ground;
  return prints;
}();

}  // namespace parser_table

class AnsiParser {
 public:
  using State = parser_table::State;

  template <typename Performer>
  void feed(std::uint8_t byte, Performer& performer);
  State state() const { return state_; }

  // How many of the bytes from `from` up to `to` print, one after another,
  // from where the parser stands (none unless it is between sequences).
  std::size_t printable_run(const std::uint8_t* from, const std::uint8_t* to) const {
    if (state_ != State::ground) return 0;
    const std::uint8_t* p = from;
    while (p != to && parser_table::prints_in_ground[*p]) ++p;
    return static_cast<std::size_t>(p - from);
  }

 private:
  void enter_csi();
  void add_digit(std::uint8_t byte);
  void next_param();

  State state_ = State::ground;
  CsiCommand csi_{};
};

template <typename Performer>
void AnsiParser::feed(std::uint8_t byte, Performer& performer) {
  using parser_table::Action;
  const parser_table::Transition t = parser_table::table[static_cast<std::size_t>(state_)][byte];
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
      enter_csi();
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
      if (csi_.count > CsiCommand::max_params) csi_.count = CsiCommand::max_params;
      csi_.final = static_cast<char>(byte);
      performer.csi_dispatch(csi_);
      break;
  }
}

inline void AnsiParser::enter_csi() {
  csi_.count = 0;
  csi_.ignored = false;
  csi_.params.fill(CsiCommand::missing);
}

inline void AnsiParser::add_digit(std::uint8_t byte) {
  if (csi_.count == 0) csi_.count = 1;
  if (csi_.count > CsiCommand::max_params) return;
  int& p = csi_.params[static_cast<std::size_t>(csi_.count - 1)];
  if (p == CsiCommand::missing) p = 0;
  if (p < 10000) p = p * 10 + (byte - '0');  // saturates well above any screen size
}

inline void AnsiParser::next_param() {
  if (csi_.count == 0) csi_.count = 1;  // ";" alone: two missing parameters
  if (csi_.count < CsiCommand::max_params) {
    csi_.params[static_cast<std::size_t>(csi_.count)] = CsiCommand::missing;
  }
  ++csi_.count;
}

}  // namespace console
