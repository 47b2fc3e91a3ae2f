// The parser alone: the bytes it is fed and the events it gives, before any
// meaning is put on them.
#include "console/core/ansi_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scripted_console.h"

namespace {

using console::AnsiParser;
using console::CsiCommand;

// Writes each event as a line: "print AB" (a run of glyphs, <0B> for a byte
// that is not printable ASCII), "execute 0A", "csi 1;;5H" (the parameters
// as they came, a missing one empty), or "foreign m" for a sequence that is
// not ours.
class Recorder {
 public:
  std::vector<std::string> events;

  void print(std::uint8_t glyph) {
    if (events.empty() || !events.back().starts_with("print ")) events.emplace_back("print ");
    if (glyph >= 0x20 && glyph < 0x7F) {
      events.back() += static_cast<char>(glyph);
    } else {
      events.back() += "<" + hex(glyph) + ">";
    }
  }
  void execute(std::uint8_t control) { events.push_back("execute " + hex(control)); }
  void csi_dispatch(const CsiCommand& c) {
    if (c.ignored) {
      events.push_back(std::string("foreign ") + c.final);
      return;
    }
    std::string params;
    for (int i = 0; i < c.count; ++i) {
      if (i > 0) params += ';';
      const int p = c.param(i, CsiCommand::missing);
      if (p != CsiCommand::missing) params += std::to_string(p);
    }
    events.push_back("csi " + params + c.final);
  }

 private:
  static std::string hex(std::uint8_t b) {
    constexpr char digits[] = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 0x0F]};
  }
};

struct ParserCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> events;
};

const ParserCase parser_cases[] = {
    // Between sequences
    {"text prints", "AB", {"print AB"}},
    {"the five controls act",
     "\a\b\t\n\r",
     {"execute 07", "execute 08", "execute 09", "execute 0A", "execute 0D"}},
    {"VT, FF and the other controls are glyphs",
     "\x01\x0B\x0C\x0E\x1A\x1C\x1F",
     {"print <01><0B><0C><0E><1A><1C><1F>"}},
    {"DEL and the high half are glyphs", "\x7F\xB0\xFF", {"print <7F><B0><FF>"}},
    {"NUL is a glyph", std::string("\0x", 2), {"print <00>x"}},

    // Sequences
    {"parameters", "\x1b[1;33;46m", {"csi 1;33;46m"}},
    {"no parameter", "\x1b[m", {"csi m"}},
    {"missing parameters stay missing", "\x1b[;5H\x1b[2;H", {"csi ;5H", "csi 2;H"}},
    {"a lone separator is two missing", "\x1b[;m", {"csi ;m"}},
    {"every final byte dispatches", "\x1b[@\x1b[~", {"csi @", "csi ~"}},
    {"sixteen parameters at most",
     "\x1b[" + std::string(20, ';') + "m",
     {"csi " + std::string(15, ';') + "m"}},
    {"a huge number saturates", "\x1b[123456789H", {"csi 12345H"}},

    // What is not ours
    {"a private marker makes it foreign", "\x1b[?25lX", {"foreign l", "print X"}},
    {"a colon makes it foreign through its final", "\x1b[1:2mX", {"foreign m", "print X"}},
    {"an intermediate makes it foreign", "\x1b[1 qX", {"foreign q", "print X"}},
    {"ESC and anything but [ are dropped",
     "\x1b"
     "7Z\x1b\x01Y",
     {"print ZY"}},
    {"a second ESC may start a sequence", "\x1b\x1b[A", {"csi A"}},

    // Bytes inside a sequence
    {"the five controls act inside and it goes on",
     "\x1b[1\n;\r2H",
     {"execute 0A", "execute 0D", "csi 1;2H"}},
    {"ESC inside starts anew", "\x1b[12\x1b[3m", {"csi 3m"}},
    {"another control breaks it off and goes with it", "\x1b[1\x01mX", {"print mX"}},
    {"DEL breaks it off", "\x1b[1\x7FmX", {"print mX"}},
    {"a high byte breaks it off", "\x1b[1\xB0mX", {"print mX"}},
};

void PrintTo(const ParserCase& c, std::ostream* os) {
  *os << c.name;
}

class Parser : public ::testing::TestWithParam<ParserCase> {};

TEST_P(Parser, GivesTheEvents) {
  AnsiParser parser;
  Recorder recorder;
  for (char b : GetParam().bytes) parser.feed(static_cast<std::uint8_t>(b), recorder);
  EXPECT_EQ(recorder.events, GetParam().events);
  EXPECT_EQ(parser.state(), AnsiParser::State::ground);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Parser, ::testing::ValuesIn(parser_cases),
                         testing_support::CaseName{});

// The check every state's table is held to at compile time refuses a gap, an
// overlap and a table that stops short of 0xFF.
namespace table = console::parser_table;
constexpr table::Range with_gap[] = {{0x00, 0x10, table::Action::print, table::State::ground},
                                     {0x12, 0xFF, table::Action::print, table::State::ground}};
constexpr table::Range with_overlap[] = {{0x00, 0x10, table::Action::print, table::State::ground},
                                         {0x10, 0xFF, table::Action::print, table::State::ground}};
constexpr table::Range short_end[] = {{0x00, 0xFE, table::Action::print, table::State::ground}};
constexpr table::Range whole[] = {{0x00, 0x7F, table::Action::print, table::State::ground},
                                  {0x80, 0xFF, table::Action::print, table::State::ground}};
static_assert(!table::covers_every_byte_once(with_gap));
static_assert(!table::covers_every_byte_once(with_overlap));
static_assert(!table::covers_every_byte_once(short_end));
static_assert(table::covers_every_byte_once(whole));

// A run of text is measured by the same table the machine steps through.
TEST(Parser, PrintableRunStopsWhereTheMachineWouldAct) {
  const std::string bytes = "ab\x0B\xFFz\ncd";
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  AnsiParser parser;
  EXPECT_EQ(parser.printable_run(p, p + bytes.size()), 5U);  // up to the LF
  Recorder recorder;
  parser.feed(0x1B, recorder);
  EXPECT_EQ(parser.printable_run(p, p + bytes.size()), 0U);  // inside a sequence
}

}  // namespace
