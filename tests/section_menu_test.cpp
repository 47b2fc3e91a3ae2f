// Section menus, galleries and notice sections on a small fixture issue.
#include <gtest/gtest.h>

#include "issue/model.h"
#include "reader/plain_mode.h"
#include "reader/reader.h"
#include "tests/fixture_issue.h"
#include "tests/scripted_console.h"

namespace {

using namespace testing_support;

// Follows a page's own newline in the expected output; it ends without a newline, so the next
// screen's bytes join straight on.
const std::string footer =
    "\n   <D>Pgdown  <U>PgUp  <B>Begin  <L>Last Page   <ESC>Quit this article";
std::string shown(issue::Screen s) {
  return std::string(s) + "\n";
}
const std::string menu = shown(section.menu);
const std::string gallery_menu = shown(gallery.menu);

// True means the program ended inside the menu; false means the menu returned to its caller.
bool run_menu(const issue::Section& s) {
  return runs_to_end([&] { reader::run_section_menu(s); });
}

// A new console for each key starts with empty output. Leaving draws nothing, so the menu appears
// just once.
TEST(SectionMenu, LeavesOnEscAndR) {
  for (const char* key : {"\x1b", "R", "r"}) {
    ScriptedConsole con({key});
    EXPECT_FALSE(run_menu(section));
    EXPECT_EQ(con.output, menu);
  }
}

// "c" opens the article after a screen clear, and "d" pages past its only page, which brings the
// menu back. "D" opens the picture, "x" dismisses it and ESC leaves.
TEST(SectionMenu, ItemsAreFoundByKeyInEitherCase) {
  ScriptedConsole con({"c", "d", "D", "x", "\x1b"});  // C: hidden one-page article
  EXPECT_FALSE(run_menu(section));
  EXPECT_EQ(con.output, menu + "\x1b[2J" + shown(one_page[0]) + footer + menu +
                            shown(section_items[3].screen) + menu);
}

// ext() gives two bytes in one batch, and neither may redraw the menu or leave it; only the final
// "r" ends the run.
TEST(SectionMenu, OtherKeysDoNothing) {
  ScriptedConsole con({"G", "9", "\x01", "\r", ext(0x3C), ext(0x49), "r"});
  EXPECT_FALSE(run_menu(section));
  EXPECT_EQ(con.output, menu);
}

// "a" opens the gallery and "b" a picture. "q" returns to the gallery menu, ESC to the section
// menu, and "R" leaves that.
TEST(SectionMenu, NestedGalleryReturnsToItsSection) {
  ScriptedConsole con({"a", "b", "q", "\x1b", "R"});  // Q on a picture only dismisses it
  EXPECT_FALSE(run_menu(section));
  EXPECT_EQ(con.output, menu + gallery_menu + shown(gallery_items[1].screen) + gallery_menu + menu);
}

TEST(SectionMenu, QuitAndInstantExitInsideTheGallery) {
  {
    // "Q" quits from the nested menu; the three digits are there to dismiss the farewell screens.
    ScriptedConsole con({"A", "Q", "1", "2", "3"});
    EXPECT_TRUE(run_menu(section));
    EXPECT_TRUE(
        con.output.ends_with(std::string(issue::dialpaper_issue.farewell[2]) + "\n\x1b[0;m\n"));
    // The search starts at 1 because the first menu stands at offset 0 and would be found there.
    EXPECT_EQ(con.output.find(menu, 1), std::string::npos);  // no menu shown again
  }
  {
    ScriptedConsole con({"A", "i"});
    EXPECT_TRUE(run_menu(section));
    EXPECT_EQ(con.output, menu + gallery_menu);
  }
}

TEST(SectionMenu, AnExtendedKeyOnAPictureOnlyDismissesIt) {
  ScriptedConsole con({"D", ext(0x3B), "r"});  // F1's second code is discarded by the menu
  EXPECT_FALSE(run_menu(section));
  EXPECT_EQ(con.output, menu + shown(section_items[3].screen) + menu);
  // The waits are menu, picture and menu again; a help box would add a fourth.
  EXPECT_EQ(con.wait_screens.size(), 3u);  // no help box wait
}

// The box appears in the recorded screens but not in the stream, so output alone can't show that
// it was removed. Comparing the cells of waits 0 and 2 does.
TEST(SectionMenu, HelpIsTheArticleHelpAndTheMenuIsNotRedrawn) {
  ScriptedConsole con({ext(0x3B), "x", "r"});
  EXPECT_FALSE(run_menu(section));
  EXPECT_NE(row_text(con.wait_screens.at(1), 5, 17, 65).find("DialPaper Help!"), std::string::npos);
  EXPECT_EQ(con.output, menu);
  EXPECT_EQ(con.wait_screens.at(2).cells, con.wait_screens.at(0).cells);
}

// "u" on the first page shows that page again. The third "d" falls on the last page and leaves, so
// "never" stays unused.
TEST(Notice, PagesAndLeavesAfterTheLast) {
  ScriptedConsole con({"u", "d", "D", "d", "never"});
  EXPECT_FALSE(runs_to_end([] { reader::read_notice(notice); }));
  EXPECT_EQ(con.output, shown(notice_pages[0]) + footer + shown(notice_pages[0]) + footer +
                            shown(notice_pages[1]) + footer + shown(notice_pages[2]) + footer);
}

TEST(Notice, SavingIsRefusedAndPageZeroFollows) {
  ScriptedConsole con({"d", "d", ext(0x3C), "k", "\x1b"});
  EXPECT_FALSE(runs_to_end([] { reader::read_notice(notice); }));
  // Waits 0 to 2 are the three pages, so wait 3 is the refusal box. "k" dismisses it.
  const console::ScreenModel& box = con.wait_screens.at(3);
  EXPECT_EQ(row_text(box, 10, 16, 43), "NewsStand Information cannot");
  EXPECT_TRUE(
      con.output.ends_with(shown(notice_pages[2]) + footer + shown(notice_pages[0]) + footer));
}

}  // namespace
