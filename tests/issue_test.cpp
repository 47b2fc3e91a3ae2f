// The issue against its catalogue: every size, count, letter and kind, and
// the conventions its screens keep.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <regex>
#include <string>

#include "issue/model.h"
#include "tests/screen_trace.h"
#include "tests/scripted_console.h"
#include "tools/screen_check.h"

namespace {

using issue::Article;
using issue::dialpaper_issue;
using issue::Section;
using testing_support::row_text;
using testing_support::trace_screen;

std::size_t size_of(issue::Screen s) {
  return std::strlen(s);
}

std::size_t size_of(const Article& a) {
  std::size_t n = 0;
  for (int i = 0; i < a.page_count; ++i) n += size_of(a.pages[i]);
  return n;
}

const Section& section(char key) {
  const Section* s = issue::find_section(dialpaper_issue, static_cast<std::uint8_t>(key));
  EXPECT_NE(s, nullptr) << key;
  return *s;
}

int count_matches(const std::string& s, const std::regex& re) {
  return static_cast<int>(
      std::distance(std::sregex_iterator(s.begin(), s.end(), re), std::sregex_iterator()));
}

bool starts_with_black_clear(const std::string& s) {
  static const std::regex opening("^\\x1b\\[2J\\x1b\\[[0-9;]*40[0-9;]*m\\x1b\\[2J");
  return std::regex_search(s, opening);
}

bool ends_like_a_menu(const std::string& s) {
  return s.ends_with("\x1b[23;1H\x1b[0m") || s.ends_with("\x1b[23;1H\x1b[0m\x1b[255D");
}

TEST(Issue, FixedScreensAndTexts) {
  EXPECT_EQ(size_of(dialpaper_issue.intro[0]), 5294u);
  EXPECT_EQ(size_of(dialpaper_issue.intro[1]), 1633u);
  EXPECT_EQ(size_of(dialpaper_issue.cover), 1965u);
  EXPECT_EQ(size_of(dialpaper_issue.farewell[0]), 764u);
  EXPECT_EQ(size_of(dialpaper_issue.farewell[1]), 1767u);
  EXPECT_EQ(size_of(dialpaper_issue.farewell[2]), 1115u);
  EXPECT_STREQ(dialpaper_issue.reset_sequence, "\x1b[0;m");
  for (const char* help : {dialpaper_issue.help_menu, dialpaper_issue.help_article}) {
    EXPECT_EQ(size_of(help), 833u);
    EXPECT_FALSE(tools::check_help_text(help));
  }
  EXPECT_EQ(std::string(dialpaper_issue.help_menu).substr(49, 49),
            " \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD Welcome To DialPaper Magazine "
            "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB ");
  EXPECT_NE(std::string(dialpaper_issue.help_article).find(" DialPaper Help! "), std::string::npos);
}

TEST(Issue, TitleIsPlacedOneCharacterPerPositioning) {
  const std::string title = dialpaper_issue.intro[0];
  EXPECT_TRUE(starts_with_black_clear(title));
  const std::regex positioning("\\x1b\\[[0-9]+;[0-9]+H");
  const std::regex positioning_and_char("\\x1b\\[[0-9]+;[0-9]+H[^\\x1b]");
  const std::regex other_movement("\\x1b\\[[0-9;]*[ABCDsu]");
  EXPECT_EQ(count_matches(title, positioning), 443);
  EXPECT_EQ(count_matches(title, positioning_and_char), 443);
  EXPECT_EQ(count_matches(title, other_movement), 0);
}

TEST(Issue, CoverKeysStandWhereTheLabelsSay) {
  const auto t = trace_screen(dialpaper_issue.cover);
  struct Key {
    char letter;
    int row, col;
    std::uint8_t attr;
  };
  const Key keys[] = {{'W', 10, 14, 0x3E}, {'A', 10, 51, 0x3E}, {'F', 12, 14, 0x3E},
                      {'B', 12, 51, 0x3E}, {'R', 14, 14, 0x3E}, {'S', 14, 51, 0x3E},
                      {'N', 16, 14, 0x3E}, {'V', 16, 51, 0x3E}, {'H', 18, 14, 0x3E},
                      {'Q', 18, 39, 0x6F}, {'E', 18, 51, 0x3E}};
  for (const Key& k : keys) {
    const console::Cell& cell = t.screen.at(k.col - 1, k.row - 1);
    EXPECT_EQ(cell.ch, k.letter) << k.letter;
    EXPECT_EQ(cell.attr, k.attr) << k.letter;
    const std::uint8_t rest = k.letter == 'Q' ? 0x6E : 0x38;
    EXPECT_EQ(t.screen.at(k.col, k.row - 1).attr, rest) << k.letter;
  }
  EXPECT_EQ(row_text(t.screen, 18, 39, 42), "Quit");
  EXPECT_EQ(row_text(t.screen, 12, 51, 67), "BBS NewsStand Ads");
  const std::string cover = dialpaper_issue.cover;
  EXPECT_TRUE(starts_with_black_clear(cover));
  EXPECT_TRUE(cover.ends_with("\x1b[23;1H\x1b[0m"));
  EXPECT_EQ(t.scrolls, 0);
}

TEST(Issue, CoverRuleOnRow3WrapsIntoRow4) {
  const std::string cover = dialpaper_issue.cover;
  const auto t = trace_screen(cover);
  for (int col = 1; col <= 80; ++col) EXPECT_NE(t.screen.at(col - 1, 2).ch, ' ') << col;
  // The rule is written from row 3 column 1 and nothing positions the
  // cursor between its 80th character and the lettering on row 4.
  std::smatch rule;
  ASSERT_TRUE(std::regex_search(cover, rule, std::regex("\\x1b\\[3(;1)?H")));
  const std::string after = rule.suffix();
  const auto next_positioning = after.find('H');
  std::size_t glyphs = 0;
  for (std::size_t i = 0; i < next_positioning && i < after.size(); ++i) {
    if (after[i] == '\x1b') {
      while (!std::isalpha(static_cast<unsigned char>(after[i]))) ++i;
      continue;
    }
    ++glyphs;
  }
  EXPECT_GT(glyphs, 80u);  // the rule, then lettering on row 4 before any positioning
}

TEST(Issue, FarewellEndings) {
  const auto poem = trace_screen(dialpaper_issue.farewell[0]);
  EXPECT_EQ(poem.scrolls, 0);
  EXPECT_LT(poem.screen.row, 24);
  const std::string board = dialpaper_issue.farewell[1];
  const auto b = trace_screen(board);
  EXPECT_TRUE(board.ends_with("\n"));
  EXPECT_EQ(b.scrolls, 1);  // its own LF on row 25
  EXPECT_EQ(b.last_scroll_byte, static_cast<int>(board.size()) - 1);
  const std::string closing = dialpaper_issue.farewell[2];
  const auto c = trace_screen(closing);
  EXPECT_EQ(c.scrolls, 0);
  EXPECT_EQ(c.screen.row, 24);  // ends on row 25
  EXPECT_NE(closing.find("Please strike a key to return to DOS"), std::string::npos);
  for (const auto& t : {b, c}) EXPECT_FALSE(t.wrote_last_cell);
  EXPECT_TRUE(starts_with_black_clear(board));
  EXPECT_TRUE(starts_with_black_clear(closing));
}

TEST(Issue, SectionsOfTheCover) {
  struct Expected {
    char key;
    issue::SectionKind kind;
  };
  const Expected expected[] = {{'A', issue::SECTION_NOTICE},
                               {'B', issue::SECTION_MENU},
                               {'N', issue::SECTION_NOTICE},
                               {'V', issue::SECTION_MENU}};
  for (const Expected& e : expected) EXPECT_EQ(section(e.key).kind, e.kind) << e.key;
  for (char key : {'I', 'Q'}) EXPECT_EQ(issue::find_section(dialpaper_issue, key), nullptr);
}

void expect_article(const Article& a, int pages, std::size_t bytes) {
  EXPECT_EQ(a.page_count, pages);
  EXPECT_EQ(size_of(a), bytes);
}

TEST(Issue, ViewsAndNews) {
  const Section& v = section('V');
  EXPECT_EQ(size_of(v.menu), 874u);
  ASSERT_EQ(v.items.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(v.items[i].key, "ABC"[i]);
    EXPECT_EQ(v.items[i].kind, issue::ITEM_ARTICLE);
  }
  expect_article(v.items[0].article, 3, 1427);
  expect_article(v.items[1].article, 6, 5435);
  expect_article(v.items[2].article, 6, 4740);
  EXPECT_NE(std::string(v.menu).find("News and Views"), std::string::npos);
}

TEST(Issue, NoticeSections) {
  const std::size_t a_sizes[] = {2131, 1975, 775, 1067, 1372};
  const std::size_t n_sizes[] = {968, 586, 2870, 689};
  const Article& a = section('A').notice;
  const Article& n = section('N').notice;
  ASSERT_EQ(a.page_count, 5);
  ASSERT_EQ(n.page_count, 4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(size_of(a.pages[i]), a_sizes[i]) << "A page " << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(size_of(n.pages[i]), n_sizes[i]) << "N page " << i;
  for (const Article* notice : {&a, &n})
    for (int i = 0; i < notice->page_count; ++i) {
      EXPECT_TRUE(starts_with_black_clear(notice->pages[i])) << i;
      EXPECT_EQ(trace_screen(notice->pages[i]).scrolls, 0) << i;
    }
}

TEST(Issue, NewsStandAdsGallery) {
  const Section& b = section('B');
  EXPECT_EQ(size_of(b.menu), 1488u);
  EXPECT_TRUE(starts_with_black_clear(b.menu));
  EXPECT_TRUE(ends_like_a_menu(b.menu));
  const std::string keys = "ABCDEFGHJK";
  const std::size_t sizes[] = {2028, 1976, 2284, 2707, 4608, 1471, 2663, 1751, 2476, 17979};
  ASSERT_EQ(b.items.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const issue::MenuItem& item = b.items[i];
    EXPECT_EQ(item.key, keys[i]);
    EXPECT_EQ(item.kind, issue::ITEM_SCREEN);
    EXPECT_EQ(size_of(item.screen), sizes[i]) << keys[i];
    const auto t = trace_screen(item.screen);
    EXPECT_EQ(t.scrolls, 0) << keys[i];
    EXPECT_FALSE(t.wrote_last_cell) << keys[i];
    EXPECT_EQ(t.screen.row == 24, keys[i] == 'F') << keys[i] << " ends on row " << t.screen.row + 1;
  }
  const std::string k = b.items[9].screen;
  const int sequences = count_matches(k, std::regex("\\x1b\\[[0-9;]*[A-Za-z]"));
  const int relative = count_matches(k, std::regex("\\x1b\\[[0-9]*[ABCDsu]"));
  const int absolute = count_matches(k, std::regex("\\x1b\\[[0-9;]*H"));
  EXPECT_EQ(sequences, 3138);
  EXPECT_GT(relative, 4 * absolute);  // mostly relative movement
}

TEST(Issue, MenusKeepTheirConventions) {
  for (char key : {'B', 'V'}) {
    const std::string menu = section(key).menu;
    EXPECT_TRUE(starts_with_black_clear(menu)) << key;
    EXPECT_TRUE(ends_like_a_menu(menu)) << key;
    const auto t = trace_screen(menu);
    std::string text;
    for (int r = 1; r <= 25; ++r) text += row_text(t.screen, r) + "\n";
    EXPECT_NE(text.find("[R]"), std::string::npos) << key;
    for (const char* absent : {"[I]", "[Q]", "ESC"})
      EXPECT_EQ(text.find(absent), std::string::npos) << key;
  }
}

std::size_t widest_line(const std::string& page) {
  const std::string plain = std::regex_replace(page, std::regex("\\x1b\\[[0-9;]*[A-Za-z]"), "");
  std::size_t widest = 0, start = 0;
  for (std::size_t i = 0; i <= plain.size(); ++i)
    if (i == plain.size() || plain[i] == '\n') {
      widest = std::max(widest, i - start);
      start = i + 1;
    }
  return widest;
}

TEST(Issue, ArticlePagesAreTextScreens) {
  int full_pages = 0, pages = 0;
  for (const issue::MenuItem& item : section('V').items) {
    for (int p = 0; p < item.article.page_count; ++p, ++pages) {
      const std::string page = item.article.pages[p];
      EXPECT_TRUE(page.starts_with("\x1b[2J"));
      EXPECT_EQ(page.find("\x1b[2J", 4), std::string::npos) << "one clear per page";
      const auto lines = std::count(page.begin(), page.end(), '\n');
      EXPECT_LE(lines, 22) << item.key << p;
      full_pages += lines == 22;
      const bool wide_allowed = item.key == 'A' && (p == 0 || p == 2);
      if (!wide_allowed) {
        EXPECT_LE(widest_line(page), 78u) << item.key << p;
      }
    }
  }
  EXPECT_GT(full_pages * 4, pages * 3);  // most pages are full
  EXPECT_EQ(widest_line(section('V').items[0].article.pages[0]), 88u);
  EXPECT_EQ(widest_line(section('V').items[0].article.pages[2]), 90u);
  // Page 0 of the meteor showers is full.
  const std::string meteors = section('V').items[0].article.pages[0];
  EXPECT_EQ(std::count(meteors.begin(), meteors.end(), '\n'), 22);
}

}  // namespace
