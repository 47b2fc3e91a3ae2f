// The text window: accept rule, colour masks, wrapping, scrolling, controls.
#include "console/core/text_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/scripted_console.h"

namespace {

using console::ScreenModel;
using console::TextWindow;
using testing_support::row_text;

TEST(TextWindow, AcceptsOnlyRectanglesOnTheScreen) {
  ScreenModel screen;
  TextWindow w(screen);
  struct {
    int l, t, r, b;
    bool ok;
  } cases[] = {
      {1, 1, 80, 25, true},  {17, 4, 65, 21, true}, {5, 5, 5, 5, true},    {0, 1, 80, 25, false},
      {1, 1, 81, 25, false}, {1, 1, 80, 26, false}, {10, 1, 9, 25, false}, {1, 9, 80, 8, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(w.set(c.l, c.t, c.r, c.b), c.ok) << c.l << "," << c.t << "," << c.r << "," << c.b;
  }
  // A refused window changes nothing: still the 5,5 one, cursor there.
  EXPECT_EQ(w.area().left, 4);
  EXPECT_EQ(screen.col, 4);
  EXPECT_EQ(screen.row, 4);
}

TEST(TextWindow, ColourMasks) {
  ScreenModel screen;
  TextWindow w(screen);
  w.set_foreground(0);
  w.set_background(3);
  EXPECT_EQ(w.attribute(), 0x30);
  w.set_background(4);
  EXPECT_EQ(w.attribute(), 0x40);  // foreground kept
  w.set_foreground(0);
  w.set_background(7);
  EXPECT_EQ(w.attribute(), 0x70);
  w.set_foreground(132);  // red + blink
  EXPECT_EQ(w.attribute(), 0xF4);
  w.set_background(12);  // only three bits of background
  EXPECT_EQ(w.attribute(), 0xC4);
}

TEST(TextWindow, WrapsAtTheRightColumnAndScrollsAtTheBottom) {
  ScreenModel screen;
  TextWindow w(screen);
  w.set(11, 3, 13, 4);  // 3 columns, 2 rows
  w.set_background(1);
  w.clear();
  w.write("abcde");
  EXPECT_EQ(row_text(screen, 3, 11, 13), "abc");
  EXPECT_EQ(row_text(screen, 4, 11, 13), "de ");
  w.write("f");  // the bottom-right cell: the cursor moves below, so it scrolls at once
  EXPECT_EQ(row_text(screen, 3, 11, 13), "def");
  EXPECT_EQ(row_text(screen, 4, 11, 13), "   ");
  EXPECT_EQ(screen.at(12, 3).attr, 0x17);  // new row blank in the window attribute
  EXPECT_EQ(screen.col, 10);
  EXPECT_EQ(screen.row, 3);
  EXPECT_EQ(row_text(screen, 3, 10, 10), " ");  // outside untouched
}

TEST(TextWindow, Controls) {
  ScreenModel screen;
  TextWindow w(screen);
  w.set(13, 6, 54, 14);
  w.write("ab\ncd");  // LF: down one, same column
  EXPECT_EQ(row_text(screen, 6, 13, 14), "ab");
  EXPECT_EQ(row_text(screen, 7, 15, 16), "cd");
  w.write("\r");  // CR: left column
  EXPECT_EQ(screen.col, 12);
  w.write("\b\b");  // BS stops at the left column, erases nothing
  EXPECT_EQ(screen.col, 12);
  EXPECT_TRUE(w.write("\x07"));                 // BEL rings the bell,
  EXPECT_EQ(screen.col, 12);                    // moves nothing
  EXPECT_EQ(row_text(screen, 7, 13, 13), " ");  // and draws nothing
  EXPECT_FALSE(w.write("e"));                   // other text rings nothing
  EXPECT_EQ(row_text(screen, 7, 13, 13), "e");
}

TEST(TextWindow, SaveAndRestoreARectangle) {
  ScreenModel screen;
  for (int i = 0; i < 80 * 25; ++i)
    screen.cells[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i),
                                                 static_cast<std::uint8_t>(i / 7)};
  const ScreenModel before = screen;
  std::vector<std::uint8_t> buffer(2 * 3 * 2);
  ASSERT_TRUE(console::save_rect(screen, {2, 1, 4, 2}, buffer));
  EXPECT_EQ(buffer[0], screen.at(2, 1).ch);
  EXPECT_EQ(buffer[1], screen.at(2, 1).attr);
  EXPECT_EQ(buffer[6], screen.at(2, 2).ch);  // row by row
  screen.fill({0, 0, 79, 24}, {'#', 0x4F});
  ASSERT_TRUE(console::restore_rect(screen, {2, 1, 4, 2}, buffer));
  EXPECT_EQ(screen.at(3, 2), before.at(3, 2));
  EXPECT_EQ(screen.at(5, 2).ch, '#');
  EXPECT_FALSE(console::save_rect(screen, {2, 1, 4, 2}, std::span(buffer).first(10)));
}

}  // namespace
