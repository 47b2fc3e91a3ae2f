// Recognises the ANSI.SYS dialect byte by byte; knows nothing of cells. The
// one reader of escape sequences: whoever needs to know where one ends uses
// it, with a performer of its own.
//
// The parser is a table-driven state machine (one 256-entry row per state,
// built at compile time), so a sequence split across writes resumes where it
// stopped. What a sequence means is the performer's business. feed is inline
// and takes its performer by type, so a stream pays no call per byte.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace console {

struct CsiCommand {
  static constexpr int max_params = 16;
  static constexpr int missing = -1;
  std::array<int, max_params> params{};
  int count = 0;         // parameters seen, missing ones included
  bool ignored = false;  // a byte no sequence of ours holds: not ours
  char foreign = 0;      // the first such byte (a private marker, an intermediate)
  char final = 0;

  // The parameter at i, or fallback when it is missing or absent.
  int param(int i, int fallback) const {
    return (i < count && params[static_cast<std::size_t>(i)] != missing)
               ? params[static_cast<std::size_t>(i)]
               : fallback;
  }
};

// What a performer answers: each use of the parser (the console's stream,
// the export of a saved article, the build's check of a screen, the key
// decoder's unknown sequences) is one.
template <typename P>
concept AnsiPerformer = requires(P& p, std::uint8_t byte, const CsiCommand& command) {
  p.print(byte);
  p.execute(byte);
  p.csi_dispatch(command);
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
  std::uint8_t first;
  std::uint8_t last;
  Action action;
  State next;
};

// True when the ranges run upwards from 0x00 to 0xFF, each starting right
// after the one before: every byte of the state has exactly one transition.
template <std::size_t N>
constexpr bool covers_every_byte_once(const Range (&ranges)[N]) {
  int next = 0;
  for (const Range& r : ranges) {
    if (r.first != next || r.last < r.first) return false;
    next = r.last + 1;
  }
  return next == 256;
}

template <std::size_t N>
constexpr Row expand(const Range (&ranges)[N]) {
  Row row{};
  for (const Range& r : ranges)
    for (int b = r.first; b <= r.last; ++b) row[static_cast<std::size_t>(b)] = {r.action, r.next};
  return row;
}

// The dialect's bytes, state by state: the one place they are read. Each
// table reads top to bottom, one range per line, no range over another.
// clang-format off

// Between sequences. The PC's console acts on BEL, BS, TAB, LF and CR alone;
// every other byte is a glyph of code page 437, VT (0x0B) and FF (0x0C) too.
constexpr Range ground_ranges[] = {
    {0x00, 0x06, Action::print,     State::ground},
    {0x07, 0x0A, Action::execute,   State::ground},     // BEL BS TAB LF
    {0x0B, 0x0C, Action::print,     State::ground},     // VT FF: glyphs
    {0x0D, 0x0D, Action::execute,   State::ground},     // CR
    {0x0E, 0x1A, Action::print,     State::ground},
    {0x1B, 0x1B, Action::none,      State::escape},     // ESC
    {0x1C, 0xFF, Action::print,     State::ground},
};

// After ESC. Only ESC [ starts a sequence; ESC and any other byte are both
// dropped, except a second ESC, which may start one itself.
constexpr Range escape_ranges[] = {
    {0x00, 0x1A, Action::none,      State::ground},
    {0x1B, 0x1B, Action::none,      State::escape},     // ESC
    {0x1C, 0x5A, Action::none,      State::ground},
    {0x5B, 0x5B, Action::enter_csi, State::csi_param},  // [
    {0x5C, 0xFF, Action::none,      State::ground},
};

// Inside ESC [. The five controls act where they stand and the sequence goes
// on; ESC starts a new one. A byte that no sequence of ours holds (":",
// private markers, intermediates) marks it foreign: it runs to its final byte
// and does nothing. Any other byte breaks it off and is dropped with it.
constexpr Range csi_param_ranges[] = {
    {0x00, 0x06, Action::none,      State::ground},
    {0x07, 0x0A, Action::execute,   State::csi_param},  // BEL BS TAB LF
    {0x0B, 0x0C, Action::none,      State::ground},
    {0x0D, 0x0D, Action::execute,   State::csi_param},  // CR
    {0x0E, 0x1A, Action::none,      State::ground},
    {0x1B, 0x1B, Action::none,      State::escape},     // ESC
    {0x1C, 0x1F, Action::none,      State::ground},
    {0x20, 0x2F, Action::mark,      State::csi_param},  // intermediates
    {0x30, 0x39, Action::digit,     State::csi_param},  // 0-9
    {0x3A, 0x3A, Action::mark,      State::csi_param},  // : (sub-parameters)
    {0x3B, 0x3B, Action::separator, State::csi_param},  // ;
    {0x3C, 0x3F, Action::mark,      State::csi_param},  // < = > ? (private)
    {0x40, 0x7E, Action::dispatch,  State::ground},     // final byte
    {0x7F, 0xFF, Action::none,      State::ground},
};

// clang-format on

static_assert(covers_every_byte_once(ground_ranges));
static_assert(covers_every_byte_once(escape_ranges));
static_assert(covers_every_byte_once(csi_param_ranges));

constexpr Row ground_row = expand(ground_ranges);
constexpr Row escape_row = expand(escape_ranges);
constexpr Row csi_param_row = expand(csi_param_ranges);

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

  template <AnsiPerformer Performer>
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

template <AnsiPerformer Performer>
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
      if (!csi_.ignored) csi_.foreign = static_cast<char>(byte);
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
  csi_.foreign = 0;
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
