// The main menu and the ways out, driven through the scripted console.
#include <gtest/gtest.h>

#include "issue/model.h"
#include "reader/plain_mode.h"
#include "reader/reader.h"
#include "tests/scripted_console.h"

namespace {

using issue::dialpaper_issue;
using testing_support::ext;
using testing_support::runs_to_end;
using testing_support::ScriptedConsole;

// A screen reaches the stream with one newline after it.
std::string shown(const char* screen) {
  return std::string(screen) + "\n";
}
const std::string title = shown(dialpaper_issue.intro[0]);
const std::string masthead = shown(dialpaper_issue.intro[1]);
const std::string cover = shown(dialpaper_issue.cover);
// In the order they are shown: poem, board, closing.
const std::string farewells = shown(dialpaper_issue.farewell[0]) +
                              shown(dialpaper_issue.farewell[1]) +
                              shown(dialpaper_issue.farewell[2]);
// The attribute reset written on the way out. How often it appears depends on where the reader
// quits, so the tests spell out each one.
const std::string reset = "\x1b[0;m\n";

// True if the reader ended the program, false if run_reader returned.
bool run(std::vector<std::string> args) {
  std::vector<char*> argv;
  // The loop needs a reference: argv points into the strings of args, which must stay alive and
  // unmoved until the reader is done.
  for (std::string& a : args) argv.push_back(a.data());
  return runs_to_end([&] { reader::run_reader(static_cast<int>(argv.size()), argv.data()); });
}

// "/0" counts only as the argument right after the program name, so "x /0" stays normal while "/0
// x" is plain. In normal mode "a" and "b" dismiss the title and masthead before "I" exits.
TEST(Shell, OnlyAnExactFirstArgumentSelectsPlainMode) {
  struct Case {
    std::vector<std::string> args;
    bool plain;
  };
  const Case cases[] = {
      {{"dialpaper"}, false},           {{"dialpaper", "/0"}, true},
      {{"dialpaper", "/0x"}, false},    {{"dialpaper", "/O"}, false},
      {{"dialpaper", "-0"}, false},     {{"dialpaper", "x", "/0"}, false},
      {{"dialpaper", "/0", "x"}, true},
  };
  for (const Case& c : cases) {
    ScriptedConsole con({"a", "b", "I"});
    ASSERT_TRUE(run(c.args));
    EXPECT_EQ(reader::plain_mode, c.plain ? 1 : 0) << c.args.back();
    EXPECT_EQ(con.output.starts_with(title), !c.plain) << c.args.back();
  }
}

// "x" and "y" dismiss the opening screens, "Q" quits, and the digits dismiss the three farewells.
// Quitting from the main menu writes the reset twice.
TEST(Shell, QuitAtTheMainMenu) {
  ScriptedConsole con({"x", "y", "Q", "1", "2", "3"});
  ASSERT_TRUE(run({"dialpaper"}));
  EXPECT_EQ(con.output, title + masthead + cover + farewells + reset + reset);
  EXPECT_TRUE(con.finished);
}

// Plain mode starts at the cover and skips the poem and board, so a single "k" is enough after
// "q".
TEST(Shell, QuitInPlainModeShowsOnlyTheClosingScreen) {
  ScriptedConsole con({"q", "k"});
  ASSERT_TRUE(run({"dialpaper", "/0"}));
  EXPECT_EQ(con.output, cover + shown(dialpaper_issue.farewell[2]) + reset + reset);
}

// Not even the attribute reset follows the cover.
TEST(Shell, InstantExitWritesNothingMore) {
  for (const char* key : {"I", "i"}) {
    ScriptedConsole con({key});
    ASSERT_TRUE(run({"dialpaper", "/0"}));
    EXPECT_EQ(con.output, cover);
  }
}

// "x" dismisses the title and the keys run out at the masthead, so no farewell or reset is
// written.
TEST(Shell, EndOfInputEndsAsInstantExit) {
  ScriptedConsole con({"x"});
  ASSERT_TRUE(run({"dialpaper"}));
  EXPECT_EQ(con.output, title + masthead);
}

TEST(Shell, UnboundKeysChangeNothing) {
  ScriptedConsole con({"z", "5", "\x1b", "G", "\r", ext(0x3C), ext(0x51), "I"});
  ASSERT_TRUE(run({"dialpaper", "/0"}));
  EXPECT_EQ(con.output, cover);
  // Comparing cells also catches a change drawn on the screen without any stream bytes.
  EXPECT_EQ(con.final_screen.cells, con.wait_screens.front().cells);
}

// If "Q" survived, the farewells would follow the cover; instead the cover waits for the next
// batch, "I".
TEST(Shell, KeysTypedAheadOnTheMastheadAreDiscarded) {
  ScriptedConsole con({"x", "yQ", "I"});  // Q typed with the key that dismissed the masthead
  ASSERT_TRUE(run({"dialpaper"}));
  EXPECT_EQ(con.output, title + masthead + cover);
}

// "Q" is used up dismissing the masthead, and the run ends at the cover for want of keys. Had the
// second code done that, "Q" would have quit and written the farewells.
TEST(Shell, AnExtendedKeyOnTheTitleDismissesOnlyTheTitle) {
  ScriptedConsole con({ext(0x3B), "Q"});  // its second code must not dismiss the masthead
  ASSERT_TRUE(run({"dialpaper"}));
  EXPECT_EQ(con.output, title + masthead + cover);
}

// Here the second code is kept: the first byte dismisses the poem and the second the board, which
// therefore never waits for a batch. "k" is left for the closing screen.
TEST(Shell, AnExtendedKeyOnThePoemDismissesTwoFarewells) {
  ScriptedConsole con({"x", "x", "Q", ext(0x3B), "k", "never read"});
  ASSERT_TRUE(run({"dialpaper"}));
  EXPECT_EQ(con.output, title + masthead + cover + farewells + reset + reset);
  EXPECT_EQ(con.wait_screens.size(), 5u);  // title, masthead, cover, poem, closing
}

// "v" opens the section, "r" leaves it and the cover is written afresh before "I" exits.
TEST(Shell, TheCoverIsShownAgainAfterASection) {
  ScriptedConsole con({"v", "r", "I"});
  ASSERT_TRUE(run({"dialpaper", "/0"}));
  const issue::Section* v = issue::find_section(dialpaper_issue, 'V');
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(con.output, cover + shown(v->menu) + cover);
}

// Both checks are needed: the first also holds if the reset is missing its twin, and the second
// rules out the pair seen when quitting from the main menu.
TEST(Shell, QuitInASectionWritesTheResetOnce) {
  ScriptedConsole con({"V", "Q", "k"});
  ASSERT_TRUE(run({"dialpaper", "/0"}));
  EXPECT_TRUE(con.output.ends_with(shown(dialpaper_issue.farewell[2]) + reset));
  EXPECT_FALSE(con.output.ends_with(reset + reset));
}

}  // namespace
