// The key decoder on what several terminals send.
#include "console/core/key_decoder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "tests/scripted_console.h"

namespace {

using console::KeyDecoder;
using console::KeyEvent;

// The codes the events carry, then -1 if Ctrl-C has ended the reader.
std::vector<int> codes(KeyDecoder& d) {
  std::vector<int> out;
  for (const KeyEvent& e : d.events()) out.push_back(e.code);
  d.events().clear();
  if (d.end_typed()) out.push_back(-1);
  return out;
}

struct KeyCase {
  const char* name;
  std::string bytes;
  std::vector<int> expected;
};

const KeyCase key_cases[] = {
    {"xterm F1", "\x1bOP", {0, 0x3B}},
    {"vt220 F1", "\x1b[11~", {0, 0x3B}},
    {"linux console F1", "\x1b[[A", {0, 0x3B}},
    {"xterm F2", "\x1bOQ", {0, 0x3C}},
    {"F10", "\x1b[21~", {0, 0x44}},
    {"xterm Home", "\x1b[H", {0, 0x47}},
    {"vt220 Home", "\x1b[1~", {0, 0x47}},
    {"rxvt Home", "\x1b[7~", {0, 0x47}},
    {"application End", "\x1bOF", {0, 0x4F}},
    {"rxvt End", "\x1b[8~", {0, 0x4F}},
    {"PgUp", "\x1b[5~", {0, 0x49}},
    {"PgDn", "\x1b[6~", {0, 0x51}},
    {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {0, 0x48, 0, 0x50, 0, 0x4D, 0, 0x4B}},
    {"application arrows", "\x1bOA\x1bOD", {0, 0x48, 0, 0x4B}},
    {"Insert and Delete", "\x1b[2~\x1b[3~", {0, 0x52, 0, 0x53}},
    {"letters, Enter, Tab", "aZ\r\t", {'a', 'Z', 13, 9}},
    {"Backspace as DEL or BS", "\x7f\x08", {8, 8}},
    {"control letters", "\x01\x1a", {1, 26}},
    {"UTF-8 e acute is 0x82", "\xc3\xa9", {0x82}},
    {"UTF-8 box drawing is its CP437 code", "\xe2\x95\x90", {0xCD}},
    {"a character CP437 lacks gives nothing",
     "\xe2\x82\xac"
     "x",
     {'x'}},
    {"SGR mouse report gives nothing", "\x1b[<0;10;5M\x1b[<0;10;5mq", {'q'}},
    {"X10 mouse report gives nothing", "\x1b[M !!w", {'w'}},
    {"focus reports give nothing", "\x1b[I\x1b[Ok", {'k'}},
    {"paste markers give nothing, the text is typed", "\x1b[200~ab\x1b[201~", {'a', 'b'}},
    {"ctrl-arrow (no PC code here) gives nothing", "\x1b[1;5Az", {'z'}},
    {"unknown SS3 gives nothing", "\x1bOzy", {'y'}},
    {"Alt-x is the PC's Alt scan code", "\x1bx", {0, 0x2D}},
    {"ESC then ESC-sequence", "\x1b\x1b[A", {27, 0, 0x48}},
    {"Ctrl-C ends", "\x03", {-1}},
    {"Ctrl-C ends before the keys typed ahead of it",
     "ab\x03"
     "c",
     {'a', 'b', 'c', -1}},
    {"a DECRQSS answer gives nothing", "\x1bP1$r0;48;2;1;2;3m\x1b\\q", {'q'}},
    {"an XTGETTCAP answer gives nothing", "\x1bP1+r524742\x1b\\q", {'q'}},
    {"an OSC answer ended by BEL gives nothing", "\x1b]11;rgb:0000/0000/0000\aq", {'q'}},
    {"APC, PM and SOS strings give nothing", "\x1b_a\x1b\\\x1b^b\x1b\\\x1bXc\x1b\\q", {'q'}},
    {"a long device attributes answer gives nothing",
     "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28cq",
     {'q'}},
    {"ESC in a string ends it and starts a key", "\x1bPab\x1b[Aq", {0, 0x48, 'q'}},
    {"ESC in an unknown sequence ends it and starts a key", "\x1b[1;\x1b[A", {0, 0x48}},
    {"Ctrl-@ is the PC's extended key 0, 3", std::string("\0Q", 2), {0, 3, 'Q'}},
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class Decoder : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Decoder, GivesThePcCodes) {
  KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
  d.feed(GetParam().bytes);
  EXPECT_EQ(codes(d), GetParam().expected);
  EXPECT_FALSE(d.undecided());
}

// A terminal's bytes may come a read at a time: each key is decided as its
// last byte arrives, whatever came before.
TEST_P(Decoder, GivesTheSameCodesOneByteAtATime) {
  KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
  for (char b : GetParam().bytes) d.feed(std::string_view(&b, 1));
  EXPECT_EQ(codes(d), GetParam().expected);
  EXPECT_FALSE(d.undecided());
}

INSTANTIATE_TEST_SUITE_P(Terminals, Decoder, ::testing::ValuesIn(key_cases),
                         testing_support::CaseName{});

TEST(Decoder, SequenceSplitAcrossReads) {
  KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
  d.feed("\x1b");
  EXPECT_TRUE(d.undecided());
  d.feed("[");
  d.feed("6");
  EXPECT_TRUE(codes(d).empty());
  d.feed("~");
  EXPECT_EQ(codes(d), (std::vector<int>{0, 0x51}));
  d.feed("\xc3");
  EXPECT_TRUE(d.undecided());
  d.feed("\xa9");
  EXPECT_EQ(codes(d), (std::vector<int>{0x82}));
}

TEST(Decoder, LoneEscIsDecidedByTheWait) {
  KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
  d.feed("\x1b");
  EXPECT_TRUE(codes(d).empty());
  d.timeout();
  EXPECT_EQ(codes(d), (std::vector<int>{27}));
  d.feed("\x1b[1");  // an unfinished sequence is not a key
  d.timeout();
  EXPECT_TRUE(codes(d).empty());
  EXPECT_FALSE(d.undecided());
}

TEST(Decoder, TerminfoStringsComeFirst) {
  std::vector<console::KeyString> table = {{"\x1b[11~", console::scan::f2}};
  for (auto& k : console::builtin_key_strings()) table.push_back(k);
  KeyDecoder d(table, console::Charset::utf8);
  d.feed("\x1b[11~");
  EXPECT_EQ(codes(d), (std::vector<int>{0, 0x3C}));
}

// In a single-byte locale a byte above 0x7F is that locale's character; the
// C locale has none there, so it gives nothing.
TEST(Decoder, SingleByteLocale) {
  std::setlocale(LC_CTYPE, "C");
  KeyDecoder d(console::builtin_key_strings(), console::Charset::ascii);
  d.feed("A\xE9\x01");
  EXPECT_EQ(codes(d), (std::vector<int>{'A', 1}));
  EXPECT_FALSE(d.undecided());
}

// An unterminated sequence costs no more than its bytes, holds no more than
// a key's worth, and is dropped whole: through its final byte.
TEST(Decoder, AnOverlongSequenceIsDroppedWhole) {
  KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
  d.feed("\x1b[");
  const std::string digits(4096, '7');
  for (int i = 0; i < 256; ++i) {  // a megabyte of parameters
    d.feed(digits);
    ASSERT_LE(d.held_bytes(), KeyDecoder::max_held_bytes);
  }
  EXPECT_TRUE(codes(d).empty());
  EXPECT_TRUE(d.undecided());
  d.feed("9~x\x1b[6~");
  EXPECT_EQ(codes(d), (std::vector<int>{'x', 0, 0x51}));
  EXPECT_FALSE(d.undecided());
  d.feed("\x1b[" + std::string(100, '1') + "Ay");  // in one read, too
  EXPECT_EQ(codes(d), (std::vector<int>{'y'}));
}

// A PC terminal types code page 437 itself, and sends its function keys as
// NUL and the scan code (ANSI.SYS, DoorWay).
TEST(Decoder, APcTerminalsKeys) {
  KeyDecoder d(console::builtin_key_strings(), console::Charset::cp437, true);
  d.feed(std::string("\x82\xCD", 2) + std::string("\0;\0Q\0\0", 6) + "\x1b[A");
  EXPECT_EQ(codes(d), (std::vector<int>{0x82, 0xCD, 0, 0x3B, 0, 0x51, 0, 3, 0, 0x48}));
  d.feed(std::string("\0", 1));
  EXPECT_TRUE(d.undecided());
  d.feed("<");
  EXPECT_EQ(codes(d), (std::vector<int>{0, 0x3C}));
}

// However much is typed, a few hundred codes wait; an extended key is kept
// or dropped whole, and a Ctrl-C typed after the flood still ends.
TEST(Decoder, TypedKeysWaitInABoundedQueue) {
  KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
  d.feed(std::string(KeyDecoder::max_queued_codes - 1, 'x'));
  d.feed("\x1bOP");  // F1: two codes, one place left
  EXPECT_EQ(d.events().size(), KeyDecoder::max_queued_codes - 1);
  EXPECT_EQ(d.events().back().code, 'x');
  for (int i = 0; i < 256; ++i) d.feed(std::string(4096, 'y'));  // a megabyte
  EXPECT_EQ(d.events().size(), KeyDecoder::max_queued_codes);
  EXPECT_FALSE(d.end_typed());
  d.feed("\x03");
  EXPECT_TRUE(d.end_typed());
}

// A terminal's string waits long for its end (a slow link), is kept for
// whoever asked (bounded), and one that never ends gives the keyboard back.
TEST(Decoder, TerminalStrings) {
  KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
  d.feed("\x1b");
  EXPECT_EQ(d.decision_wait_ms(), 50);
  d.feed("P1$r48;2;1;2;3m");
  EXPECT_EQ(d.decision_wait_ms(), 2000);
  d.feed("\x1b");
  d.feed("\\");
  EXPECT_FALSE(d.undecided());
  ASSERT_EQ(d.answers().size(), 1u);
  EXPECT_EQ(d.answers().front(), "P1$r48;2;1;2;3m");

  d.feed("\x1b]" + std::string(KeyDecoder::max_string_bytes + 3, 'a') + "q");
  EXPECT_EQ(codes(d), (std::vector<int>{'a', 'a', 'q'}));
  d.feed("\x1bPcut");
  d.timeout();
  d.feed("q");
  EXPECT_EQ(codes(d), (std::vector<int>{'q'}));
  for (const std::string& kept : d.answers())
    EXPECT_LE(kept.size(), KeyDecoder::kept_string_bytes + 1);
}

// The answer to the reader's own question waits as long as a string.
TEST(Decoder, AnAnswersStartWaitsLong) {
  KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
  d.feed("\x1b[?6");
  EXPECT_EQ(d.decision_wait_ms(), 2000);
  d.feed("2;4c");
  EXPECT_TRUE(codes(d).empty());
}

}  // namespace
