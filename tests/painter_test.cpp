// The painter, checked by effect: its bytes are replayed through a small
// terminal and must leave exactly the model's cells and cursor.
#include "console/core/painter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "console/core/ansi_stream.h"
#include "console/core/cp437.h"
#include "console/posix/terminal.h"
#include "issue/model.h"
#include "tests/replay_terminal.h"
#include "tests/scripted_console.h"

namespace {

using console::Cell;
using console::Charset;
using console::ColourDepth;
using console::Painter;
using console::PaintOptions;
using console::ScreenModel;
using testing_support::ReplayTerminal;

ScreenModel random_screen(unsigned seed) {
  std::mt19937 rng(seed);
  ScreenModel s;
  for (Cell& c : s.cells)
    c = {static_cast<std::uint8_t>(1 + rng() % 255),  // 0 draws as a blank
         static_cast<std::uint8_t>(rng() % 256)};
  s.col = static_cast<int>(rng() % 80);
  s.row = static_cast<int>(rng() % 25);
  return s;
}

TEST(Painter, FirstPaintShowsEveryCell) {
  Painter p({ColourDepth::ansi_16, Charset::utf8});
  ReplayTerminal term;
  const ScreenModel model = random_screen(1);
  term.play(p.paint(model));
  EXPECT_EQ(term.view().cells, model.cells);
  EXPECT_EQ(term.view().col, model.col);
  EXPECT_EQ(term.view().row, model.row);
}

TEST(Painter, SendsOnlyChangedCells) {
  Painter p({ColourDepth::ansi_16, Charset::utf8});
  ReplayTerminal term;
  ScreenModel model = random_screen(2);
  term.play(p.paint(model));
  EXPECT_EQ(p.paint(model), "");  // nothing changed, cursor already there
  model.at(10, 5) = {'A', 0x1E};
  model.at(11, 5) = {'B', 0x1E};
  model.at(79, 24) = {'Z', 0x4F};
  model.col = 3;
  model.row = 7;
  const std::string update = p.paint(model);
  EXPECT_LT(update.size(), 60u);
  term.play(update);
  EXPECT_EQ(term.view().cells, model.cells);
  EXPECT_EQ(term.view().col, 3);
  EXPECT_EQ(term.view().row, 7);
}

TEST(Painter, InvalidateRepaintsAll) {
  Painter p({ColourDepth::ansi_16, Charset::utf8});
  const ScreenModel model = random_screen(3);
  p.paint(model);
  p.invalidate();
  ReplayTerminal term;
  term.play(p.paint(model));
  EXPECT_EQ(term.view().cells, model.cells);
}

// What a PC terminal can show of the model: the codes it acts on (none of
// which the issue draws) as their stand-ins, and its bottom-right cell,
// which is never written (it would scroll), as it was.
ScreenModel as_a_pc_terminal_shows(ScreenModel model, const ScreenModel& shown) {
  for (console::Cell& c : model.cells)
    if (console::acts_on_pc_terminals(c.ch))
      c.ch = static_cast<std::uint8_t>(console::cp437_to_ascii(c.ch));
  model.cells.back() = shown.cells.back();
  return model;
}

// The replay terminal shows exactly the model (each cell as the terminal
// is to draw it at that depth), and understood everything.
void expect_shows(ReplayTerminal& term, const ScreenModel& model, int left = 1, int top = 1,
                  ColourDepth depth = ColourDepth::ansi_16) {
  const ScreenModel shown = term.view(left, top);
  EXPECT_FALSE(term.confused);
  const ScreenModel expected = term.pc ? as_a_pc_terminal_shows(model, shown) : model;
  std::vector<console::Look> looks;
  for (const console::Cell& c : expected.cells) looks.push_back(console::look_of(c, depth));
  EXPECT_EQ(term.looks(left, top), looks);
  EXPECT_EQ(shown.col, model.col);
  EXPECT_EQ(shown.row, model.row);
}

struct Depth {
  const char* name;
  PaintOptions options;
};

const Depth depths[] = {
    {"true_colour", {ColourDepth::true_colour, Charset::utf8, false}},
    {"palette_256", {ColourDepth::palette_256, Charset::utf8, false}},
    {"ansi_16", {ColourDepth::ansi_16, Charset::utf8, false}},
    {"true_colour_bce", {ColourDepth::true_colour, Charset::utf8, true}},
    {"palette_256_bce", {ColourDepth::palette_256, Charset::utf8, true}},
    {"ansi_16_bce", {ColourDepth::ansi_16, Charset::utf8, true}},
    {"pc_terminal", {ColourDepth::pc_16, Charset::cp437, true, true}},
};

void PrintTo(const Depth& d, std::ostream* os) {
  *os << d.name;
}

class EveryDepth : public ::testing::TestWithParam<Depth> {};

// Every screen of the issue in turn, each painted over the last, then a few
// random screens and changes: after every paint the terminal shows the model.
TEST_P(EveryDepth, TheTerminalShowsEveryScreenOfTheIssue) {
  const std::vector<issue::Screen> screens = issue::every_screen(issue::dialpaper_issue);
  Painter p(GetParam().options);
  p.set_terminal_columns(80);
  p.set_terminal_rows(25);
  ReplayTerminal term;
  term.pc = GetParam().options.depth == ColourDepth::pc_16;
  ScreenModel model;
  console::AnsiStream stream(model);
  const ColourDepth depth = GetParam().options.depth;
  for (issue::Screen s : screens) {
    stream.write(s);
    term.play(p.paint(model));
    expect_shows(term, model, 1, 1, depth);
    if (HasFailure()) return;
  }
  for (unsigned seed = 10; seed < 20; ++seed) {
    ScreenModel changed = random_screen(seed);
    for (int i = 0; i < 1500; ++i)
      changed.cells[static_cast<std::size_t>(i)] = model.cells[static_cast<std::size_t>(i)];
    model = changed;
    term.play(p.paint(model));
    expect_shows(term, model, 1, 1, depth);
  }
}

INSTANTIATE_TEST_SUITE_P(Painter, EveryDepth, ::testing::ValuesIn(depths),
                         testing_support::CaseName{});

// A model painted over a screen: the cells that differ, after the first paint.
std::string update_bytes(Painter& p, ReplayTerminal& term, ScreenModel& model,
                         void (*change)(ScreenModel&)) {
  term.play(p.paint(model));
  change(model);
  const std::string bytes = p.paint(model);
  term.play(bytes);
  expect_shows(term, model);
  return bytes;
}

ScreenModel text_screen() {
  ScreenModel s;
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) s.at(c, r) = {static_cast<std::uint8_t>('a' + (r + c) % 26), 0x07};
  s.col = s.row = 0;
  return s;
}

TEST(Painter, AColourChangeSendsOnlyWhatChanged) {
  Painter p({ColourDepth::ansi_16, Charset::utf8});
  ReplayTerminal term;
  ScreenModel model = text_screen();
  const std::string bytes = update_bytes(p, term, model, [](ScreenModel& m) {
    m.at(10, 3) = {'X', 0x0F};  // brighter
    m.at(11, 3) = {'Y', 0x1F};  // and on blue
    m.at(12, 3) = {'Z', 0x9F};  // and blinking
  });
  EXPECT_EQ(bytes, "\x1b[4;11H\x1b[97mX\x1b[44mY\x1b[5mZ\x1b[H");
}

TEST(Painter, SkipsTakeTheShortestMove) {
  Painter p({ColourDepth::ansi_16, Charset::utf8});
  ReplayTerminal term;
  ScreenModel model = text_screen();
  const std::string bytes = update_bytes(p, term, model, [](ScreenModel& m) {
    m.at(10, 3).ch = 'X';
    m.at(12, 3).ch = 'Y';  // one cell over: written again
    m.at(30, 3).ch = 'Z';  // farther on the row: a cursor-forward
    m.at(2, 4).ch = 'W';   // the next row, near its start: CR LF, then the cells again
    m.at(3, 9).ch = 'V';   // the column the cursor is in, lower: a cursor-down
    m.col = 0;
    m.row = 9;  // the start of the row: CR
  });
  EXPECT_EQ(bytes, "\x1b[4;11HXoY\x1b[17CZ\r\nefW\x1b[5BV\r");
}

TEST(Painter, TrailingBlanksAreErasedWhereTheTerminalEraseInTheBackground) {
  const auto blue_tail = [](ScreenModel& m) {
    for (int c = 20; c < 80; ++c) m.at(c, 7) = {' ', 0x17};
  };
  for (bool bce : {false, true}) {
    Painter p({ColourDepth::ansi_16, Charset::utf8, bce});
    p.set_terminal_columns(80);
    ReplayTerminal term;
    ScreenModel model = text_screen();
    const std::string bytes = update_bytes(p, term, model, blue_tail);
    SCOPED_TRACE(bce);
    EXPECT_EQ(bytes.find("\x1b[K") != std::string::npos, bce);
    if (bce) {
      EXPECT_EQ(bytes, "\x1b[8;21H\x1b[44m\x1b[K\x1b[H");
    }
  }
}

// A wider terminal keeps its own colours right of the model: no erase there.
TEST(Painter, NoEraseWhereTheTerminalIsWiderThanTheModel) {
  Painter p({ColourDepth::ansi_16, Charset::utf8, true});
  p.set_terminal_columns(100);
  ReplayTerminal term(100, 25);
  ScreenModel model;
  model.fill({0, 0, 79, 24}, {' ', 0x17});
  term.play(p.paint(model));
  expect_shows(term, model);
  for (int r = 0; r < 25; ++r)
    for (int c = 80; c < 100; ++c) EXPECT_EQ(term.at(c, r), console::Look{}) << c << "," << r;
}

TEST(Painter, AnOriginPlacesTheModelAndItsCursor) {
  Painter p({ColourDepth::ansi_16, Charset::utf8, true});
  p.set_origin(11, 4);
  p.set_terminal_columns(100);
  ReplayTerminal term(100, 30);
  ScreenModel model = random_screen(7);
  term.play(p.paint(model));
  expect_shows(term, model, 11, 4);
  model.at(0, 0) = {'A', 0x1E};
  model.at(5, 1) = {'B', 0x1E};
  model.at(79, 24) = {'C', 0x4F};
  model.col = 0;
  model.row = 2;
  term.play(p.paint(model));
  expect_shows(term, model, 11, 4);
  int outside = 0;
  for (int r = 0; r < 30; ++r)
    for (int c = 0; c < 100; ++c)
      if ((c < 10 || c >= 90 || r < 3 || r >= 28) && !(term.at(c, r) == console::Look{})) ++outside;
  EXPECT_EQ(outside, 0);

  // A new origin repaints everything there.
  p.set_origin(1, 1);
  ReplayTerminal fresh(100, 30);
  fresh.play(p.paint(model));
  expect_shows(fresh, model);
}

TEST(Painter, ColourForms) {
  // yellow on blue, blinking
  EXPECT_EQ(console::sgr_for(0x9E, ColourDepth::true_colour),
            "\x1b[0;38;2;255;255;85;48;2;0;0;170;5m");
  EXPECT_EQ(console::sgr_for(0x1E, ColourDepth::palette_256), "\x1b[0;38;5;227;48;5;19m");
  EXPECT_EQ(console::sgr_for(0x1E, ColourDepth::ansi_16), "\x1b[0;93;44m");
  EXPECT_EQ(console::sgr_for(0x06, ColourDepth::true_colour), "\x1b[0;38;2;170;85;0;48;2;0;0;0m");
}

// A cell one colour covers whole is painted as a blank in that colour where
// every colour can be a background (24-bit, 256): no glyph, so no seam.
TEST(Painter, CellsOfOneColourArePaintedWithoutAGlyph) {
  ScreenModel model;
  model.at(0, 0) = {0xDB, 0x0E};  // █ yellow: a yellow blank
  model.at(1, 0) = {0xDF, 0x44};  // ▀ red on red: a red blank
  model.at(2, 0) = {0xDF, 0x4E};  // ▀ yellow on red: two colours, stays
  model.at(3, 0) = {0xDB, 0x8E};  // █ blinking: stays
  for (ColourDepth depth : {ColourDepth::true_colour, ColourDepth::palette_256}) {
    Painter p({depth, Charset::utf8});
    const std::string bytes = p.paint(model);
    EXPECT_EQ(bytes.find("\u2588\u2580"), std::string::npos);  // neither of the first two
    EXPECT_NE(bytes.find("\u2580\x1b"), std::string::npos);
    EXPECT_EQ(console::look_of(model.at(0, 0), depth), (console::Look{' ', 0xEE}));
    EXPECT_EQ(console::look_of(model.at(1, 0), depth), (console::Look{' ', 0x44}));
    EXPECT_EQ(console::look_of(model.at(3, 0), depth).ch, 0xDB);
    ReplayTerminal term;
    term.play(bytes);
    EXPECT_FALSE(term.confused);
    EXPECT_EQ(term.at(0, 0), (console::Look{' ', 0xEE}));
  }
  // Where a bright background is blink, every glyph goes out as it is.
  for (ColourDepth depth : {ColourDepth::ansi_16, ColourDepth::pc_16})
    EXPECT_EQ(console::look_of(model.at(0, 0), depth).ch, 0xDB);
}

TEST(Painter, PcColourForms) {
  // bright yellow on blue, blinking: bold for the bright foreground
  EXPECT_EQ(console::sgr_for(0x9E, ColourDepth::pc_16), "\x1b[0;1;33;44;5m");
  EXPECT_EQ(console::sgr_for(0x06, ColourDepth::pc_16), "\x1b[0;33;40m");
}

// A PC terminal takes bold and blink off only by a reset.
TEST(Painter, APcTerminalTurnsBrightnessOffByAReset) {
  Painter p({ColourDepth::pc_16, Charset::cp437, true, true});
  ScreenModel model;
  model.at(0, 0) = {'a', 0x9E};
  model.at(1, 0) = {'b', 0x1F};
  model.at(2, 0) = {'c', 0x17};
  const std::string bytes = p.paint(model);
  EXPECT_TRUE(bytes.starts_with("\x1b[H\x1b[0;1;33;44;5ma\x1b[0;1;37;44mb\x1b[0;37;44mc"))
      << testing::PrintToString(bytes);
}

TEST(Painter, GlyphsInUtf8AndAscii) {
  std::string s;
  console::append_glyph(s, 0x01, Charset::utf8);
  console::append_glyph(s, 0xCD, Charset::utf8);
  console::append_glyph(s, 0x7F, Charset::utf8);
  EXPECT_EQ(s, "\u263A\u2550\u2302");
  s.clear();
  for (std::uint8_t c : {0xC9, 0xCD, 0xBA, 0xB0, 0xDB, 0x41})
    console::append_glyph(s, c, Charset::ascii);
  EXPECT_EQ(s, "+=|.#A");
  // To a PC terminal the code page's own bytes, but for the codes it acts on.
  s.clear();
  for (std::uint8_t c : {0xCD, 0x02, 0x10, 0x1B, 0x0D, 0x07})
    console::append_glyph(s, c, Charset::cp437);
  EXPECT_EQ(s, "\xCD\x02\x10<!.");
}

// Rows are printed whole, black blanks included, so that a light terminal
// shows the PC's black screen.
TEST(FinalScreen, PrintsRowsInUseWhole) {
  ScreenModel s;
  s.at(0, 0) = {'H', 0x07};
  s.at(1, 0) = {'i', 0x07};
  s.at(0, 2) = {' ', 0x17};  // a blue blank is kept
  s.col = 0;
  s.row = 5;  // the cursor on row 6: rows 1-5 are printed
  const std::string text = console::final_screen_text(s, {ColourDepth::ansi_16, Charset::utf8});
  const std::string blank_row = "\x1b[0;37;40m" + std::string(80, ' ') + "\x1b[0m\r\n";
  EXPECT_EQ(text, "\x1b[0;37;40mHi" + std::string(78, ' ') + "\x1b[0m\r\n" + blank_row +
                      "\x1b[0;37;44m \x1b[0;37;40m" + std::string(79, ' ') + "\x1b[0m\r\n" +
                      blank_row + blank_row);
}

// With autowrap off, every line of the notice must fit the terminal it is for.
TEST(FinalScreen, SizeNoticeFitsTheTerminalItNames) {
  for (int columns : {20, 21, 40, 79}) {
    const std::string notice = console::size_notice(columns, 10);
    const std::string text = notice.substr(notice.find("\x1b[H") + 3);
    std::string words;
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find("\r\n", start), text.size());
      EXPECT_LE(end - start, static_cast<std::size_t>(columns)) << text.substr(start, end - start);
      words += text.substr(start, end - start) + " ";
      start = end + 2;
    }
    SCOPED_TRACE(columns);
    EXPECT_NE(words.find(std::to_string(columns) + " by 10"), std::string::npos);
    EXPECT_NE(words.find("press Ctrl-C to leave."), std::string::npos);
  }
}

// What has come through the pipe so far (it holds it all: below 64 KB).
std::string read_all(int fd, std::size_t most) {
  std::string got;
  char buf[4096];
  const int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  ssize_t n;
  while (got.size() < most && (n = read(fd, buf, sizeof buf)) > 0)
    got.append(buf, static_cast<std::size_t>(n));
  fcntl(fd, F_SETFL, flags);
  return got;
}

// What a TerminalOutput sends for a screen, read back through a pipe.
std::string sent_by(console::TerminalStyle style, const ScreenModel& screen = {}) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  {
    console::TerminalOutput out(fds[1], style);
    out.present(screen);
    out.finish(screen);
  }
  close(fds[1]);
  std::string got;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) got.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  return got;
}

console::TerminalStyle style_of(ColourDepth depth) {
  console::TerminalStyle style;
  style.paint = {depth, Charset::utf8};
  return style;
}

// The cursor is the PC's blinking underline, light grey, while the reader
// runs, where the terminal's own can be given back: exactly as it answered
// at start, before the alternate screen is left.
TEST(TerminalOutput, TakesThePcCursorAndGivesItBackAsItWas) {
  console::TerminalStyle style = style_of(ColourDepth::ansi_16);
  console::take_answer(style.answers, "P1$r2 q");
  console::take_answer(style.answers, "]12;rgb:0000/0000/0000");
  const std::string shaped = sent_by(style);
  const auto on = shaped.find("\x1b[3 q");
  const auto grey = shaped.find("\x1b]12;#aaaaaa\a");
  const auto off = shaped.find("\x1b[2 q");
  const auto black = shaped.find("\x1b]12;rgb:0000/0000/0000\a");
  ASSERT_NE(on, std::string::npos);
  ASSERT_NE(grey, std::string::npos);
  ASSERT_NE(off, std::string::npos);
  ASSERT_NE(black, std::string::npos);
  EXPECT_LT(on, off);
  EXPECT_LT(grey, black);
  EXPECT_LT(off, shaped.find("\x1b[?1049l"));
  // Where nothing can be given back, nothing is changed.
  const std::string plain = sent_by(style_of(ColourDepth::ansi_16));
  EXPECT_EQ(plain.find(" q"), std::string::npos);
  EXPECT_EQ(plain.find("\x1b]12"), std::string::npos);
}

// An answer that comes after the wait at start still counts: 24-bit colour
// from the next paint on (all of it), and the PC's cursor.
TEST(TerminalOutput, ALateAnswerSwitchesTo24BitAndShapesTheCursor) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string late;
  {
    console::TerminalOutput out(fds[1], style_of(ColourDepth::palette_256));
    ScreenModel screen;
    screen.at(0, 0) = {'x', 0x1E};
    out.present(screen);
    read_all(fds[0], 65536);
    out.late_answer("P1$r0;48:2::1:2:3m");
    out.late_answer("P1$r1 q");
    out.present(screen);
    late = read_all(fds[0], 65536);
    out.finish(screen);
  }
  close(fds[1]);
  close(fds[0]);
  EXPECT_NE(late.find("\x1b[3 q"), std::string::npos);
  EXPECT_NE(late.find("38;2;255;255;85"), std::string::npos) << "the yellow x in 24-bit";
  EXPECT_EQ(late.find("38;5;"), std::string::npos);
}

}  // namespace
