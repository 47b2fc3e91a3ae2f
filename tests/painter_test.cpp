// The painter, checked by effect: its bytes are replayed through a small
// terminal and must leave exactly the model's cells and cursor.
#include "console/painter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "console/cp437.h"
#include "console/terminal.h"
#include "tests/replay_terminal.h"

namespace {

using console::Cell;
using console::ColourDepth;
using console::Painter;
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
  Painter p({ColourDepth::ansi_16, true});
  ReplayTerminal term;
  const ScreenModel model = random_screen(1);
  term.play(p.paint(model));
  EXPECT_EQ(term.screen.cells, model.cells);
  EXPECT_EQ(term.screen.col, model.col);
  EXPECT_EQ(term.screen.row, model.row);
}

TEST(Painter, SendsOnlyChangedCells) {
  Painter p({ColourDepth::ansi_16, true});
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
  EXPECT_EQ(term.screen.cells, model.cells);
  EXPECT_EQ(term.screen.col, 3);
  EXPECT_EQ(term.screen.row, 7);
}

TEST(Painter, InvalidateRepaintsAll) {
  Painter p({ColourDepth::ansi_16, true});
  const ScreenModel model = random_screen(3);
  p.paint(model);
  p.invalidate();
  ReplayTerminal term;
  term.play(p.paint(model));
  EXPECT_EQ(term.screen.cells, model.cells);
}

TEST(Painter, ColourForms) {
  // yellow on blue, blinking
  EXPECT_EQ(console::sgr_for(0x9E, ColourDepth::true_colour),
            "\x1b[0;38;2;255;255;85;48;2;0;0;170;5m");
  EXPECT_EQ(console::sgr_for(0x1E, ColourDepth::palette_256), "\x1b[0;38;5;227;48;5;19m");
  EXPECT_EQ(console::sgr_for(0x1E, ColourDepth::ansi_16), "\x1b[0;93;44m");
  EXPECT_EQ(console::sgr_for(0x06, ColourDepth::true_colour), "\x1b[0;38;2;170;85;0;48;2;0;0;0m");
}

TEST(Painter, GlyphsInUtf8AndAscii) {
  std::string s;
  console::append_glyph(s, 0x01, true);
  console::append_glyph(s, 0xCD, true);
  console::append_glyph(s, 0x7F, true);
  EXPECT_EQ(s, "\u263A\u2550\u2302");
  s.clear();
  for (std::uint8_t c : {0xC9, 0xCD, 0xBA, 0xB0, 0xDB, 0x41}) console::append_glyph(s, c, false);
  EXPECT_EQ(s, "+=|.#A");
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
  const std::string text = console::final_screen_text(s, {ColourDepth::ansi_16, true});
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

}  // namespace

namespace {

// What a TerminalOutput sends, read back through a pipe.
std::string sent_by(bool pc_cursor_shape) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  {
    console::TerminalOutput out(fds[1], {ColourDepth::ansi_16, true}, pc_cursor_shape);
    out.finish(ScreenModel{});
  }
  close(fds[1]);
  std::string got;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) got.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  return got;
}

// Where the terminal takes DECSCUSR, the cursor is the PC's blinking
// underline while the reader runs, and the terminal's own again at the end.
TEST(TerminalOutput, TakesThePcCursorAndGivesItBack) {
  const std::string shaped = sent_by(true);
  const auto on = shaped.find("\x1b[3 q");
  const auto off = shaped.find("\x1b[0 q");
  ASSERT_NE(on, std::string::npos);
  ASSERT_NE(off, std::string::npos);
  EXPECT_LT(on, off);
  EXPECT_LT(off, shaped.find("\x1b[?1049l"));  // before leaving the alternate screen
  const std::string plain = sent_by(false);
  EXPECT_EQ(plain.find(" q"), std::string::npos);
}

}  // namespace
