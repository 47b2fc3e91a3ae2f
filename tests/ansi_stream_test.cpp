// The output stream against the sequences the screens use, checked on the
// cells, attributes and cursor they leave.
#include "console/core/ansi_stream.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "issue/model.h"
#include "tests/scripted_console.h"

namespace {

using console::AnsiStream;
using console::ScreenModel;
using testing_support::row_text;

// A region of the screen as a picture, one string a row: the cells'
// characters, a '|', then each cell's attribute as a letter of the legend
// ("a=3E b=17"; '.' is 07, light grey on black).
struct Pos {
  int row;  // 1-based
  int col;
  bool operator==(const Pos&) const = default;
};

void PrintTo(const Pos& p, std::ostream* os) {
  *os << "row " << p.row << ", column " << p.col;
}

struct StreamFixture {
  const char* name;
  std::vector<std::string> writes;  // written one after another
  Pos at;                           // the picture's top left cell
  std::vector<std::string> picture;
  std::string legend;
  Pos cursor;
};

// clang-format off
const StreamFixture stream_fixtures[] = {
    // Text, wrapping and scrolling
    {"plain text from home", {"AB"},
     {1, 1}, {"AB |..."}, "", {1, 3}},
    {"LF is CR LF", {"AB\nC"},
     {1, 1}, {"AB |...",
              "C  |..."}, "", {2, 2}},
    {"column 80 wraps at once", {"\x1b[3;80Hx"},
     {3, 78}, {"  x|...",
               "   |..."}, "", {4, 1}},
    {"the char after column 80 lands on the next row", {"\x1b[3;1H" + std::string(80, '=') + "y"},
     {3, 1}, {"====|....",
              "y   |...."}, "", {4, 2}},
    {"a wrap on row 25 scrolls", {"\x1b[25;80Hz"},
     {24, 78}, {"  z|...",
                "   |..."}, "", {25, 1}},
    {"LF on row 25 scrolls", {"\x1b[25;1Hq\n"},
     {24, 1}, {"q |..",
               "  |.."}, "", {25, 1}},
    {"one run of glyphs wraps and scrolls", {"\x1b[25;75H0123456789"},
     {24, 75}, {"012345|......",
                "      |......"}, "", {25, 5}},
    {"a run ends at a control and goes on after it", {"ab\rc\td"},
     {1, 1}, {"cb      d |.........."}, "", {1, 10}},
    {"glyph bytes 02 04 0F 10 11 print", {"\x02\x04\x0F\x10\x11"},
     {1, 1}, {"\x02\x04\x0F\x10\x11 |......"}, "", {1, 6}},
    {"VT and FF print as glyphs", {"\x0B\x0C"},
     {1, 1}, {"\x0B\x0C |..."}, "", {1, 3}},

    // Cursor positioning and movement
    {"CUP row alone means column 1", {"\x1b[5;9H\x1b[7Hk"},
     {7, 1}, {"k |.."}, "", {7, 2}},
    {"CUP 0 and missing are 1", {"\x1b[;0Hm"},
     {1, 1}, {"m |.."}, "", {1, 2}},
    {"CUP clamps", {"\x1b[99;99H"},
     {25, 79}, {"  |.."}, "", {25, 80}},
    {"CUU stops at row 1", {"\x1b[3;5H\x1b[22A"},
     {1, 5}, {" |."}, "", {1, 5}},
    {"CUU without count moves one", {"\x1b[3;5H\x1b[A"},
     {2, 5}, {" |."}, "", {2, 5}},
    {"CUD stops at row 25", {"\x1b[19B\x1b[19B"},
     {25, 1}, {" |."}, "", {25, 1}},
    {"CUF stops at column 80", {"\x1b[79C\x1b[5C"},
     {1, 80}, {" |."}, "", {1, 80}},
    {"CUB 255 returns to column 1", {"\x1b[4;60H\x1b[255D"},
     {4, 1}, {" |."}, "", {4, 1}},
    {"save and restore", {"\x1b[6;7H\x1b[s\x1b[20;1Hx\x1b[uy"},
     {6, 7}, {"y |.."}, "", {6, 8}},
    {"restore returns to the latest save", {"\x1b[2;2H\x1b[s\x1b[9;9H\x1b[s\x1b[1;1H\x1b[u"},
     {9, 9}, {" |."}, "", {9, 9}},

    // Attributes
    {"bright yellow on cyan", {"\x1b[1;33;46mY"},
     {1, 1}, {"Y |a."}, "a=3E", {1, 2}},
    {"bright black is dark grey", {"\x1b[1;30;46mg"},
     {1, 1}, {"g |a."}, "a=38", {1, 2}},
    {"ANSI red is PC red, blue is PC blue", {"\x1b[31;44mr"},
     {1, 1}, {"r |a."}, "a=14", {1, 2}},
    {"blink sets bit 7", {"\x1b[5;31;47mb"},
     {1, 1}, {"b |a."}, "a=F4", {1, 2}},
    {"0 resets", {"\x1b[1;33;44m\x1b[0mn"},
     {1, 1}, {"n |.."}, "", {1, 2}},
    {"0 and an empty parameter reset", {"\x1b[1;35;42m\x1b[0;m."},
     {1, 1}, {". |.."}, "", {1, 2}},
    {"unknown value 440 is ignored", {"\x1b[1;32m\x1b[440mv"},
     {1, 1}, {"v |a."}, "a=0A", {1, 2}},
    {"four parameters", {"\x1b[0;1;33;40mw"},
     {1, 1}, {"w |a."}, "a=0E", {1, 2}},

    // Erasing
    {"ED clears in the current attributes and homes", {"junk\x1b[44m\x1b[2J"},
     {1, 1}, {"     |aaaaa"}, "a=17", {1, 1}},
    {"ED clears to the last cell", {"\x1b[44m\x1b[2J"},
     {25, 78}, {"   |aaa"}, "a=17", {1, 1}},
    {"EL clears to the end of the row", {"\x1b[2;1Habcdef\x1b[2;3H\x1b[41m\x1b[K"},
     {2, 1}, {"ab      |..aaaaaa"}, "a=47", {2, 3}},
    {"EL clears through column 80 and no further", {"\x1b[1;77Hwxyz\x1b[1;78H\x1b[41m\x1b[K"},
     {1, 76}, {" w   |..aaa",
               "     |....."}, "a=47", {1, 78}},

    // Sequences cut, foreign or broken
    {"a sequence split across writes", {"\x1b[1;3", "3mS", "\x1b", "[2", ";4HT"},
     {1, 1}, {"S    |a....",
              "   T |...a."}, "a=0E", {2, 5}},
    {"unknown final and private marker are ignored", {"\x1b[?25lX\x1b[5n"},
     {1, 1}, {"X |.."}, "", {1, 2}},
    {"a colon makes a sequence foreign", {"\x1b[1:2mX"},
     {1, 1}, {"X  |..."}, "", {1, 2}},
    {"a stray control breaks a sequence off", {"\x1b[1\x01mX"},
     {1, 1}, {"mX |..."}, "", {1, 3}},
    {"LF inside a sequence acts and the sequence goes on", {"\x1b[1\n;33mY"},
     {1, 1}, {"  |..",
              "Y |a."}, "a=0E", {2, 2}},
    {"ESC without '[' is dropped", {"\x1b" "7Z"},
     {1, 1}, {"Z |.."}, "", {1, 2}},
};
// clang-format on

void PrintTo(const StreamFixture& f, std::ostream* os) {
  *os << f.name;
}

// The region of the screen the fixture pictures, drawn the same way, with
// '?' for an attribute the legend does not name.
std::vector<std::string> picture_of(const ScreenModel& screen, const StreamFixture& f) {
  std::map<std::uint8_t, char> letters = {{0x07, '.'}};
  std::istringstream legend(f.legend);
  for (std::string entry; legend >> entry;)
    letters[static_cast<std::uint8_t>(std::stoi(entry.substr(2), nullptr, 16))] = entry[0];
  const int width = static_cast<int>(f.picture.at(0).find('|'));
  std::vector<std::string> rows;
  for (int r = 0; r < static_cast<int>(f.picture.size()); ++r) {
    std::string glyphs;
    std::string attrs;
    for (int c = 0; c < width; ++c) {
      const console::Cell& cell = screen.at(f.at.col - 1 + c, f.at.row - 1 + r);
      glyphs += static_cast<char>(cell.ch);
      const auto letter = letters.find(cell.attr);
      attrs += letter == letters.end() ? '?' : letter->second;
    }
    rows.push_back(glyphs + "|" + attrs);
  }
  return rows;
}

class Stream : public ::testing::TestWithParam<StreamFixture> {};

TEST_P(Stream, LeavesThePicturedCellsAndCursor) {
  const StreamFixture& f = GetParam();
  for (const std::string& row : f.picture) {  // the fixture itself is well formed
    const auto bar = row.find('|');
    ASSERT_NE(bar, std::string::npos) << row;
    ASSERT_EQ(row.size(), 2 * bar + 1) << row;
    ASSERT_EQ(bar, f.picture[0].find('|')) << row;
  }
  ScreenModel screen;
  AnsiStream stream(screen);
  for (const std::string& w : f.writes) stream.write(w);
  EXPECT_EQ(picture_of(screen, f), f.picture);
  EXPECT_EQ((Pos{screen.row + 1, screen.col + 1}), f.cursor);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Stream, ::testing::ValuesIn(stream_fixtures),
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

// Every screen of the issue one after another, as one string.
std::string every_screen() {
  std::string all;
  for (issue::Screen s : issue::every_screen(issue::dialpaper_issue)) all.append(s).append("\n");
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
