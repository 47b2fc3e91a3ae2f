// What the terminals answer at start, as five real terminals answered the
// reader's questions (their bytes recorded under X), and what the reader
// makes of each: 24-bit colour, the cursor style and colour to give back.
#include "console/core/terminal_query.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/core/key_decoder.h"

namespace {

using console::TerminalAnswers;
using console::TerminalKnown;

// The terminal's bytes through the key decoder, as they arrive at start.
TerminalAnswers answers_to(const std::string& bytes, std::string* typed = nullptr) {
  console::KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
  d.feed(bytes);
  TerminalAnswers a;
  for (const std::string& answer : d.answers()) console::take_answer(a, answer);
  if (typed)
    for (const console::KeyEvent& e : d.events()) typed->push_back(static_cast<char>(e.code));
  return a;
}

struct Terminal {
  const char* name;
  TerminalKnown known;
  std::string answers;  // what it sent back, in order
  bool true_colour;
  std::optional<std::string> cursor_style_back;
  std::optional<std::string> cursor_colour_back;
};

const Terminal terminals[] = {
    {"xterm 379",
     {"xterm", "\x1b[2 q", std::nullopt},
     "\x1bP1$r0;48:2::1:2:3m\x1b\\\x1bP0+r\x1b\\\x1bP1$r2 q\x1b\\\x1b]12;rgb:0000/0000/0000\x1b\\"
     "\x1b[>41;379;0c\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c",
     true,
     "\x1b[2 q",
     "rgb:0000/0000/0000"},
    {"VTE 0.70 (sakura)",
     {"xterm-256color", "\x1b[2 q", std::nullopt},
     "\x1bP0$r\x1b\\\x1bP0+r\x1b\\\x1bP1$r0 q\x1b\\\x1b]12;rgb:ffff/ffff/ffff\x1b\\"
     "\x1b[>65;7006;1c\x1b[?65;1;9c",
     false,
     "\x1b[0 q",
     std::nullopt},
    {"rxvt-unicode 9.30, black on white",
     {"rxvt-unicode-256color", "", 0},
     "\x1b[>85;95;0c\x1b]702;rxvt-unicode;urxvt;9;3\a\x1b]4;0;rgb:0000/0000/0000\a\x1b[?1;2c",
     true,
     "\x1b[2 q",
     "rgb:0000/0000/0000"},
    {"rxvt-unicode 9.22",
     {"rxvt-unicode-256color", "", 15},
     "\x1b[>85;95;0c\x1b]702;rxvt-unicode;urxvt;9;22\a\x1b]4;15;rgb:ffff/ffff/ffff\a\x1b[?1;2c",
     false,
     "\x1b[2 q",
     std::nullopt},
    {"st 0.9",
     {"st-256color", "\x1b[2 q", std::nullopt},
     "\x1b]12;rgb:cccc/cccc/cccc\a\x1b[?6c",
     true,
     "\x1b[2 q",
     std::nullopt},
    {"answers nothing and has no Se",
     {"vt100", "", std::nullopt},
     "",
     false,
     std::nullopt,
     std::nullopt},
};

TEST(TerminalQuery, WhatEachTerminalsAnswersTell) {
  for (const Terminal& t : terminals) {
    SCOPED_TRACE(t.name);
    const TerminalAnswers a = answers_to(t.answers);
    EXPECT_EQ(a.complete, !t.answers.empty());
    EXPECT_EQ(console::draws_true_colour(a, t.known), t.true_colour);
    EXPECT_EQ(console::cursor_style_restore(a, t.known), t.cursor_style_back);
    EXPECT_EQ(console::cursor_colour_restore(a, t.known), t.cursor_colour_back);
  }
}

// rxvt-unicode alone is asked its version and its foreground's colour.
TEST(TerminalQuery, TheQuestionsFitTheTerminal) {
  const std::string xterm = console::terminal_query({"xterm-256color", "", std::nullopt});
  EXPECT_EQ(xterm.find("702"), std::string::npos);
  EXPECT_TRUE(xterm.ends_with("\x1b[c"));
  const std::string rxvt = console::terminal_query({"rxvt-unicode-256color", "", 0});
  EXPECT_NE(rxvt.find("\x1b]702;?"), std::string::npos);
  EXPECT_NE(rxvt.find("\x1b]4;0;?"), std::string::npos);
  EXPECT_TRUE(rxvt.ends_with("\x1b[c"));
}

// Keys typed among the answers stay keys; an answer's content never is one,
// nor anything a terminal could slip into the colour it names.
TEST(TerminalQuery, AnswersAreNeverKeysNorPassedOnUnchecked) {
  std::string typed;
  const TerminalAnswers a =
      answers_to("v\x1bP1$r2 q\x1b\\r\x1b]12;rgb:0/0/0;\"2J\a\x1b[?6c", &typed);
  EXPECT_EQ(typed, "vr");
  EXPECT_EQ(a.cursor_style, 2);
  EXPECT_FALSE(a.cursor_colour.has_value());
  EXPECT_TRUE(a.complete);
}

}  // namespace
