// Extended keys, the help boxes and the message box.
#include "popups/popups.h"

#include <gtest/gtest.h>

#include "console/core/backend.h"
#include "console/core/console.h"
#include "reader/reader.h"
#include "tests/scripted_console.h"

namespace {

using testing_support::ext;
using testing_support::row_text;
using testing_support::runs_to_end;
using testing_support::ScriptedConsole;

// Fills the screen with a pattern through the stream, so restores show.
void draw_pattern() {
  std::string s = "\x1b[2J";
  for (int i = 0; i < 80 * 24; ++i) {
    if (i % 80 == 0) s += "\x1b[" + std::to_string(31 + i / 80 % 7) + "m";
    s += static_cast<char>('A' + i % 26);
  }
  console::write_output(s);
}

// What the reader hands the popups: the issue's help texts.
const popups::HelpContext issue_help = {false, issue::dialpaper_issue.help_menu,
                                        issue::dialpaper_issue.help_article};

TEST(ExtendedKey, Results) {
  struct Case {
    unsigned char scan;
    std::uint8_t result;
  };
  const Case cases[] = {{0x3C, 0x3C}, {0x47, 0x47}, {0x49, 0x49}, {0x4F, 0x4F},
                        {0x51, 0x51}, {0x48, 0},    {0x50, 0},    {0x3D, 0},
                        {0x44, 0},    {0x52, 0},    {0x53, 0},    {0x2D, 0}};
  for (const Case& c : cases) {
    ScriptedConsole con({std::string(1, static_cast<char>(c.scan))});
    EXPECT_EQ(popups::handle_extended_key(popups::HELP_MENU, issue_help), c.result) << int(c.scan);
  }
}

TEST(ExtendedKey, PlainModeSwallowsEveryKey) {
  for (unsigned char scan : {0x3B, 0x3C, 0x51, 0x48}) {
    ScriptedConsole con({std::string(1, static_cast<char>(scan))});
    const auto before = console::screen().cells;
    popups::HelpContext plain = issue_help;
    plain.plain_mode = true;
    EXPECT_EQ(popups::handle_extended_key(popups::HELP_MENU, plain), 0x20);
    EXPECT_EQ(console::screen().cells, before);
  }
}

TEST(HelpBox, DrawsTheTextAndPutsEveryCellBack) {
  for (auto selector : {popups::HELP_MENU, popups::HELP_ARTICLE}) {
    ScriptedConsole con({"\x3B", "x"});
    draw_pattern();
    const console::ScreenModel before = console::screen();
    EXPECT_EQ(popups::handle_extended_key(selector, issue_help), 0x3B);
    const console::ScreenModel& during = con.wait_screens.at(1);
    const char* title =
        selector == popups::HELP_MENU ? "Welcome To DialPaper Magazine" : "DialPaper Help!";
    EXPECT_NE(row_text(during, 5, 17, 65).find(title), std::string::npos);
    for (int r = 4; r <= 20; ++r)
      for (int c = 17; c <= 65; ++c) EXPECT_EQ(during.at(c - 1, r - 1).attr, 0x30) << r << "," << c;
    EXPECT_EQ(row_text(during, 4, 17, 65), std::string(49, ' '));
    EXPECT_EQ(row_text(during, 5, 18, 18), "\xC9");
    EXPECT_EQ(row_text(during, 19, 64, 64), "\xBC");
    EXPECT_EQ(during.at(16, 20), before.at(16, 20));  // row 21 is not written
    EXPECT_EQ(during.at(15, 4), before.at(15, 4));    // nor column 16
    EXPECT_EQ(during.col, 16);
    EXPECT_EQ(during.row, 20);
    EXPECT_EQ(console::screen().cells, before.cells);  // all 882 cells back
    EXPECT_EQ(console::screen().col, 0);               // window reset to the screen
  }
}

TEST(HelpBox, WithoutMemoryTheBoxStays) {
  ScriptedConsole con({"\x3B", "x"});
  const auto saved_source = popups::take_cell_buffer;
  popups::take_cell_buffer = [](std::size_t) { return std::unique_ptr<std::uint8_t[]>(); };
  draw_pattern();
  EXPECT_EQ(popups::handle_extended_key(popups::HELP_MENU, issue_help), 0x3B);
  popups::take_cell_buffer = saved_source;
  EXPECT_NE(row_text(console::screen(), 5, 17, 65).find("Welcome"), std::string::npos);
}

TEST(HelpBox, AKeyTypedAheadClosesItAtOnce) {
  ScriptedConsole con(
      {"\x3B"
       "q"});
  draw_pattern();
  const auto before = console::screen().cells;
  EXPECT_EQ(popups::handle_extended_key(popups::HELP_ARTICLE, issue_help), 0x3B);
  EXPECT_EQ(con.wait_screens.size(), 1u);  // no wait of its own
  EXPECT_EQ(console::screen().cells, before);
}

TEST(MessageBox, CannotSave) {
  ScriptedConsole con({"k"});
  draw_pattern();
  popups::show_cannot_save();
  const console::ScreenModel& s = con.wait_screens.at(0);
  EXPECT_EQ(s.at(11, 4).attr & 0xF0, 0x40);   // red border, top-left corner
  EXPECT_EQ(s.at(54, 14).attr & 0xF0, 0x40);  // bottom-right corner
  EXPECT_EQ(s.at(12, 5).attr, 0x70);          // light grey inside
  EXPECT_EQ(row_text(s, 8, 16, 21), "Sorry.");
  EXPECT_EQ(row_text(s, 9, 13, 32), "   Announcement and ");
  EXPECT_EQ(row_text(s, 10, 16, 43), "NewsStand Information cannot");
  EXPECT_EQ(row_text(s, 11, 16, 34), "be saved to a file.");
  EXPECT_EQ(row_text(s, 13, 16, 43), "Hit any key to continue. . .");
  EXPECT_EQ(s.col + 1, 44);
  EXPECT_EQ(s.row + 1, 13);
  EXPECT_EQ(s.at(11, 15).ch, 'A' + (15 * 80 + 11) % 26);  // below the box: untouched
}

}  // namespace
