// The output stream against the sequences the screens use, checked on the
// cells, attributes and cursor they leave.
#include "console/ansi_stream.h"

#include <gtest/gtest.h>

#include "issue/model.h"
#include "tests/scripted_console.h"

namespace {

using console::AnsiStream;
using console::ScreenModel;
using testing_support::row_text;

struct StreamCase {
  const char* name;
  std::vector<std::string> writes;  // written one after another
  int row;                          // where to look (1-based)
  int col;
  std::string text;  // expected characters from there
  int attr;          // expected attribute of the first, or -1
  int cursor_col;    // expected cursor (1-based)
  int cursor_row;
};

const StreamCase stream_cases[] = {
    {"plain text from home", {"AB"}, 1, 1, "AB", 0x07, 3, 1},
    {"LF is CR LF", {"AB\nC"}, 2, 1, "C", 0x07, 2, 2},
    {"column 80 wraps at once", {"\x1b[3;80Hx"}, 3, 80, "x", 0x07, 1, 4},
    {"the char after column 80 lands on the next row",
     {"\x1b[3;1H" + std::string(80, '=') + "y"},
     4,
     1,
     "y",
     0x07,
     2,
     4},
    {"a wrap on row 25 scrolls", {"\x1b[25;80Hz"}, 24, 80, "z", 0x07, 1, 25},
    {"LF on row 25 scrolls", {"\x1b[25;1Hq\n"}, 24, 1, "q", 0x07, 1, 25},
    {"CUP row alone means column 1", {"\x1b[5;9H\x1b[7Hk"}, 7, 1, "k", 0x07, 2, 7},
    {"CUP 0 and missing are 1", {"\x1b[;0Hm"}, 1, 1, "m", 0x07, 2, 1},
    {"CUP clamps", {"\x1b[99;99H"}, 1, 1, " ", 0x07, 80, 25},
    {"CUU stops at row 1", {"\x1b[3;5H\x1b[22A"}, 1, 1, " ", -1, 5, 1},
    {"CUU without count moves one", {"\x1b[3;5H\x1b[A"}, 1, 1, " ", -1, 5, 2},
    {"CUD stops at row 25", {"\x1b[19B\x1b[19B"}, 1, 1, " ", -1, 1, 25},
    {"CUF stops at column 80", {"\x1b[79C\x1b[5C"}, 1, 1, " ", -1, 80, 1},
    {"CUB 255 returns to column 1", {"\x1b[4;60H\x1b[255D"}, 1, 1, " ", -1, 1, 4},
    {"save and restore", {"\x1b[6;7H\x1b[s\x1b[20;1Hx\x1b[uy"}, 6, 7, "y", 0x07, 8, 6},
    {"restore returns to the latest save",
     {"\x1b[2;2H\x1b[s\x1b[9;9H\x1b[s\x1b[1;1H\x1b[u"},
     1,
     1,
     " ",
     -1,
     9,
     9},
    {"bright yellow on cyan", {"\x1b[1;33;46mY"}, 1, 1, "Y", 0x3E, 2, 1},
    {"bright black is dark grey", {"\x1b[1;30;46mg"}, 1, 1, "g", 0x38, 2, 1},
    {"ANSI red is PC red, blue is PC blue", {"\x1b[31;44mr"}, 1, 1, "r", 0x14, 2, 1},
    {"blink sets bit 7", {"\x1b[5;31;47mb"}, 1, 1, "b", 0xF4, 2, 1},
    {"0 resets", {"\x1b[1;33;44m\x1b[0mn"}, 1, 1, "n", 0x07, 2, 1},
    {"0 and an empty parameter reset", {"\x1b[1;35;42m\x1b[0;m."}, 1, 1, ".", 0x07, 2, 1},
    {"unknown value 440 is ignored", {"\x1b[1;32m\x1b[440mv"}, 1, 1, "v", 0x0A, 2, 1},
    {"four parameters", {"\x1b[0;1;33;40mw"}, 1, 1, "w", 0x0E, 2, 1},
    {"ED clears in the current attributes and homes",
     {"junk\x1b[44m\x1b[2J"},
     1,
     1,
     "    ",
     0x17,
     1,
     1},
    {"EL clears to the end of the row",
     {"\x1b[2;1Habcdef\x1b[2;3H\x1b[41m\x1b[K"},
     2,
     1,
     "ab    ",
     0x07,
     3,
     2},
    {"a sequence split across writes",
     {"\x1b[1;3", "3mS", "\x1b", "[2", ";4HT"},
     2,
     4,
     "T",
     0x0E,
     5,
     2},
    {"glyph bytes 02 04 0F 10 11 print",
     {"\x02\x04\x0F\x10\x11"},
     1,
     1,
     "\x02\x04\x0F\x10\x11",
     0x07,
     6,
     1},
    {"one run of glyphs wraps and scrolls",
     {"\x1b[25;75H0123456789"},
     24,
     75,
     "012345",
     0x07,
     5,
     25},
    {"a run ends at a control and goes on after it", {"ab\rc\td"}, 1, 1, "cb      d", 0x07, 10, 1},
    {"unknown final and private marker are ignored", {"\x1b[?25lX\x1b[5n"}, 1, 1, "X", 0x07, 2, 1},
    {"ESC without '[' is dropped",
     {"\x1b"
      "7Z"},
     1,
     1,
     "Z",
     0x07,
     2,
     1},
};

void PrintTo(const StreamCase& c, std::ostream* os) {
  *os << c.name;
}

class Stream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(Stream, LeavesCellsAndCursor) {
  const StreamCase& c = GetParam();
  ScreenModel screen;
  AnsiStream stream(screen);
  for (const std::string& w : c.writes) stream.write(w);
  EXPECT_EQ(row_text(screen, c.row, c.col, c.col + static_cast<int>(c.text.size()) - 1), c.text);
  if (c.attr >= 0) {
    EXPECT_EQ(screen.at(c.col - 1, c.row - 1).attr, c.attr);
  }
  EXPECT_EQ(screen.col + 1, c.cursor_col);
  EXPECT_EQ(screen.row + 1, c.cursor_row);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Stream, ::testing::ValuesIn(stream_cases),
                         testing_support::CaseName{});

TEST(Stream, ScrollKeepsTheRowsInOrder) {
  ScreenModel screen;
  AnsiStream stream(screen);
  for (int i = 0; i < 26; ++i) stream.write(std::string(1, static_cast<char>('a' + i)) + "\n");
  EXPECT_EQ(row_text(screen, 1, 1, 1), "c");  // a and b scrolled away
  EXPECT_EQ(row_text(screen, 24, 1, 1), "z");
  EXPECT_EQ(screen.row, 24);
}

TEST(Stream, AttributesPersistAcrossWrites) {
  ScreenModel screen;
  AnsiStream stream(screen);
  stream.write("\x1b[1;36m");
  stream.write("x");
  EXPECT_EQ(screen.at(0, 0).attr, 0x0B);
  EXPECT_EQ(stream.attributes().byte(), 0x0B);
}

void add_screens(std::vector<std::string>& out, const issue::Section& s) {
  if (s.menu) out.emplace_back(s.menu);
  for (int i = 0; i < s.notice.page_count; ++i) out.emplace_back(s.notice.pages[i]);
  for (const issue::MenuItem& item : s.items) {
    if (item.screen) out.emplace_back(item.screen);
    for (int i = 0; i < item.article.page_count; ++i) out.emplace_back(item.article.pages[i]);
    if (item.gallery) add_screens(out, *item.gallery);
  }
}

// Every screen of the issue one after another, as one string.
std::string every_screen() {
  const issue::Issue& magazine = issue::dialpaper_issue;
  std::vector<std::string> screens = {magazine.intro[0], magazine.intro[1], magazine.cover};
  for (const issue::Section& s : magazine.sections) add_screens(screens, s);
  std::string all;
  for (const std::string& s : screens) all += s + "\n";
  return all;
}

// Runs of text and sequences cut anywhere leave the cells as one write does.
TEST(Stream, EveryScreenWrittenInPiecesLeavesWhatOneWriteLeaves) {
  const std::string all = every_screen();
  ScreenModel whole;
  AnsiStream(whole).write(all);
  for (std::size_t piece : {1, 2, 7, 79, 80, 81, 4096}) {
    ScreenModel cut;
    AnsiStream stream(cut);
    for (std::size_t at = 0; at < all.size(); at += piece)
      stream.write(std::string_view(all).substr(at, piece));
    SCOPED_TRACE(piece);
    EXPECT_EQ(cut.cells, whole.cells);
    EXPECT_EQ(cut.col, whole.col);
    EXPECT_EQ(cut.row, whole.row);
  }
}

TEST(Screen, FillBlanksJustTheRectangle) {
  ScreenModel screen;
  screen.fill({3, 2, 5, 4}, {'#', 0x1F});
  int filled = 0;
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) {
      const bool inside = c >= 3 && c <= 5 && r >= 2 && r <= 4;
      filled += inside;
      EXPECT_EQ(screen.at(c, r), (inside ? console::Cell{'#', 0x1F} : console::Cell{}))
          << c << "," << r;
    }
  EXPECT_EQ(filled, 9);
  screen.fill({0, 23, 79, 24}, {'=', 0x20});
  EXPECT_EQ(row_text(screen, 24), std::string(80, '='));
  EXPECT_EQ(row_text(screen, 25), std::string(80, '='));
  EXPECT_EQ(screen.at(79, 22), console::Cell{});
}

}  // namespace
