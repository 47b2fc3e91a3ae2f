// The pager's keys, clamping and special answers.
#include <gtest/gtest.h>

#include "reader/plain_mode.h"
#include "reader/reader.h"
#include "tests/fixture_issue.h"
#include "tests/scripted_console.h"

namespace {

using namespace testing_support;
using reader::page_article;
using reader::PAGE_QUIT;
using reader::PAGE_SAVE;

const std::string footer =
    "\n   <D>Pgdown  <U>PgUp  <B>Begin  <L>Last Page   <ESC>Quit this article";

struct PagerCase {
  std::string key;
  std::int16_t index;
  std::int16_t count;
  std::int16_t answer;
};

TEST(Pager, Answers) {
  const PagerCase cases[] = {
      {"d", 0, 5, 1}, {"D", 4, 5, 5},       {ext(0x51), 2, 5, 3},      {ext(0x51), 0, 1, 1},
      {"u", 3, 5, 2}, {"U", 0, 5, 0},       {ext(0x49), 0, 5, 0},      {ext(0x49), 4, 5, 3},
      {"b", 3, 5, 0}, {"B", 0, 1, 0},       {ext(0x47), 4, 5, 0},      {"l", 0, 5, 4},
      {"L", 4, 5, 4}, {ext(0x4F), 1, 5, 4}, {"\x1b", 2, 5, PAGE_QUIT}, {ext(0x3C), 3, 5, PAGE_SAVE},
  };
  for (const PagerCase& c : cases) {
    ScriptedConsole con({c.key});
    EXPECT_EQ(page_article(c.index, c.count), c.answer) << c.key << " on " << c.index;
    EXPECT_EQ(con.output, footer);
  }
}

TEST(Pager, KeysWithoutMeaningAreReadPast) {
  ScriptedConsole con({"x", "7", " ", "\r", ext(0x48), ext(0x50), ext(0x3D), ext(0x44), "d"});
  EXPECT_EQ(page_article(0, 3), 1);
  EXPECT_EQ(con.output, footer);  // written once
}

TEST(Pager, PlainModeIgnoresExtendedKeys) {
  ScriptedConsole con({ext(0x3B), ext(0x3C), ext(0x51), ext(0x47), ext(0x4F), ext(0x49), "d"});
  reader::plain_mode = 1;
  EXPECT_EQ(page_article(0, 3), 1);
  EXPECT_EQ(con.wait_screens.size(), 7u);  // no help box
}

TEST(Pager, KeysTypedWhileAPageIsWrittenAreDiscarded) {
  ScriptedConsole con({"ld", "\x1b"});  // l and d typed at once: d is discarded
  EXPECT_FALSE(runs_to_end([] { reader::read_article({two_pages, 2}); }));
  EXPECT_EQ(con.output,
            "\x1b[2J" + std::string(two_pages[0]) + "\n" + footer + two_pages[1] + "\n" + footer);
}

TEST(Pager, OnePageArticle) {
  ScriptedConsole con({"u", ext(0x47), "L", "d"});
  EXPECT_FALSE(runs_to_end([] { reader::read_article({one_page, 1}); }));
  const std::string page = std::string(one_page[0]) + "\n" + footer;
  EXPECT_EQ(con.output, "\x1b[2J" + page + page + page + page);
}

TEST(Pager, HelpLeavesPageAndFooterAsTheyWere) {
  ScriptedConsole con({ext(0x3B), "k", "\x1b"});
  EXPECT_FALSE(runs_to_end([] { reader::read_article({two_pages, 2}); }));
  EXPECT_EQ(con.wait_screens.at(2).cells, con.wait_screens.at(0).cells);
  EXPECT_EQ(con.output, "\x1b[2J" + std::string(two_pages[0]) + "\n" + footer);
}

TEST(Pager, EveryReadingStartsAtPageZero) {
  ScriptedConsole con({"d", "\x1b", "\x1b"});
  EXPECT_FALSE(runs_to_end([] {
    reader::read_article({two_pages, 2});
    reader::read_article({two_pages, 2});
  }));
  const std::string first = "\x1b[2J" + std::string(two_pages[0]) + "\n" + footer;
  EXPECT_EQ(con.output, first + two_pages[1] + "\n" + footer + first);
}

}  // namespace
