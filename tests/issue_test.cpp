// The issue against its catalogue: every size, count, letter and kind, and
// the conventions its screens keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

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

// The catalogue: every section of the cover, its menu, and every item.
struct ExpectedItem {
  char key;
  issue::ItemKind kind;
  int pages;          // articles; 0 for pictures and galleries
  std::size_t bytes;  // articles: all pages; pictures: the screen
  bool drawn;         // the menu shows "[key]"
};

struct ExpectedSection {
  char key;  // 0 for the gallery nested in F
  std::size_t menu_bytes;
  const char* banner;
  int banner_row;  // the first of its three rows
  std::vector<ExpectedItem> items;
};

constexpr auto A = issue::ITEM_ARTICLE;
constexpr auto P = issue::ITEM_SCREEN;
constexpr auto G = issue::ITEM_GALLERY;

const std::vector<ExpectedSection> menu_sections = {
    {'E',
     928,
     "Editorials and Comments",
     3,
     {{'A', A, 19, 20239, true}, {'B', A, 17, 17917, true}}},
    {'V',
     874,
     "News and Views",
     3,
     {{'A', A, 3, 1427, true}, {'B', A, 6, 5435, true}, {'C', A, 6, 4740, true}}},
    {'F',
     1054,
     "Fillers",
     3,
     {{'A', G, 0, 0, true},
      {'B', A, 6, 5245, true},
      {'C', A, 10, 10327, true},
      {'D', A, 6, 5933, true},
      {'E', A, 15, 32875, true}}},
    {0,
     1240,
     "ANSI Gallery",
     3,
     {{'A', P, 0, 2569, true},
      {'B', P, 0, 2779, true},
      {'C', P, 0, 6410, true},
      {'D', P, 0, 3300, true},
      {'E', P, 0, 4718, true}}},
    {'S',
     674,
     "Software Reviews",
     3,
     {{'A', A, 9, 9005, true},
      {'B', A, 1, 70, false},
      {'C', A, 1, 70, false},
      {'D', A, 1, 70, false},
      {'E', A, 1, 70, false},
      {'F', A, 1, 1306, true}}},
    {'B',
     1488,
     "BBS Ads",
     3,
     {{'A', P, 0, 2028, true},
      {'B', P, 0, 1976, true},
      {'C', P, 0, 2284, true},
      {'D', P, 0, 2707, true},
      {'E', P, 0, 4608, true},
      {'F', P, 0, 1471, true},
      {'G', P, 0, 2663, true},
      {'H', P, 0, 1751, true},
      {'J', P, 0, 2476, true},
      {'K', P, 0, 17979, true}}},
    {'H',
     943,
     "Humor and Fun",
     2,
     {{'A', A, 5, 4347, true}, {'B', A, 9, 7670, true}, {'C', A, 7, 11824, true}}},
    {'R',
     915,
     "Roundabout the CPU",
     3,
     {{'A', A, 18, 15361, true},
      {'B', A, 23, 22616, true},
      {'C', A, 6, 5700, true},
      {'D', A, 1, 76, false}}},
    {'W',
     889,
     "Writer's Block",
     3,
     {{'A', A, 33, 34465, true}, {'B', A, 6, 5949, true}, {'C', A, 4, 2715, true}}},
};

// The gallery nested in F, reached only through F's item A.
const Section& nested_gallery() {
  const issue::MenuItem* a = issue::find_item(section('F'), 'A');
  return *a->gallery;
}

const Section& section_of(const ExpectedSection& e) {
  return e.key ? section(e.key) : nested_gallery();
}

std::string screen_text(issue::Screen s) {
  const auto t = trace_screen(s);
  std::string text;
  for (int r = 1; r <= 25; ++r) text += row_text(t.screen, r) + "\n";
  return text;
}

TEST(Issue, SectionsOfTheCover) {
  const std::string menu_keys = "BEFHRSVW";
  ASSERT_EQ(dialpaper_issue.sections.size(), 10u);
  for (const Section& s : dialpaper_issue.sections) {
    const bool notice = s.key == 'A' || s.key == 'N';
    EXPECT_EQ(s.kind, notice ? issue::SECTION_NOTICE : issue::SECTION_MENU) << s.key;
    EXPECT_TRUE(notice || menu_keys.find(s.key) != std::string::npos) << s.key;
  }
  for (char key : {'I', 'Q'}) EXPECT_EQ(issue::find_section(dialpaper_issue, key), nullptr);
}

TEST(Issue, EveryItemHasItsLetterKindAndSize) {
  for (const ExpectedSection& e : menu_sections) {
    const Section& s = section_of(e);
    ASSERT_EQ(s.items.size(), e.items.size()) << e.banner;
    for (std::size_t i = 0; i < e.items.size(); ++i) {
      const ExpectedItem& want = e.items[i];
      const issue::MenuItem& item = s.items[i];
      SCOPED_TRACE(std::string(e.banner) + " item " + want.key);
      EXPECT_EQ(item.key, want.key);
      ASSERT_EQ(item.kind, want.kind);
      if (want.kind == A) {
        EXPECT_EQ(item.article.page_count, want.pages);
        EXPECT_EQ(size_of(item.article), want.bytes);
      } else if (want.kind == P) {
        EXPECT_EQ(size_of(item.screen), want.bytes);
      } else {
        EXPECT_EQ(item.gallery, &nested_gallery());
      }
    }
  }
}

TEST(Issue, MenusDrawTheirBannerAndTheirItems) {
  for (const ExpectedSection& e : menu_sections) {
    const Section& s = section_of(e);
    SCOPED_TRACE(e.banner);
    EXPECT_EQ(size_of(s.menu), e.menu_bytes);
    EXPECT_TRUE(starts_with_black_clear(s.menu));
    EXPECT_TRUE(ends_like_a_menu(s.menu));
    const auto t = trace_screen(s.menu);
    EXPECT_EQ(t.scrolls, 0);
    std::string banner_rows;
    for (int r = e.banner_row; r < e.banner_row + 3; ++r) banner_rows += row_text(t.screen, r);
    EXPECT_NE(banner_rows.find(e.banner), std::string::npos);
    if (e.banner_row > 1) {
      const std::string above = row_text(t.screen, e.banner_row - 1);
      EXPECT_EQ(above.find(e.banner), std::string::npos) << "banner starts a row higher";
    }
    const std::string text = screen_text(s.menu);
    for (const ExpectedItem& item : e.items) {
      const std::string label = std::string("[") + item.key + "]";
      EXPECT_EQ(text.find(label) != std::string::npos, item.drawn) << label;
    }
    EXPECT_NE(text.find("[R]"), std::string::npos);
    for (const char* absent : {"[I]", "[Q]", "ESC"})
      EXPECT_EQ(text.find(absent), std::string::npos);
  }
  EXPECT_NE(screen_text(nested_gallery().menu).find("Ansi Artwork"), std::string::npos);
  EXPECT_NE(screen_text(section('B').menu).find("NewsStand Advertisements"), std::string::npos);
  EXPECT_NE(screen_text(section('S').menu).find("Description"), std::string::npos);
}

// Every picture of both galleries stays inside the screen.
TEST(Issue, PicturesStayOnTheScreen) {
  for (const Section* g : {&section('B'), &nested_gallery()})
    for (const issue::MenuItem& item : g->items) {
      const std::string picture = item.screen;
      SCOPED_TRACE(std::string(1, item.key) + " of " + (g->key ? "B" : "the nested gallery"));
      const auto t = trace_screen(picture);
      EXPECT_EQ(t.scrolls, 0);
      EXPECT_FALSE(t.wrote_last_cell);
      const bool f_of_ads = g->key == 'B' && item.key == 'F';
      EXPECT_EQ(t.screen.row == 24, f_of_ads) << "ends on row " << t.screen.row + 1;
      EXPECT_TRUE(picture.starts_with("\x1b[2J"));
    }
}

TEST(Issue, OnePictureHasAGlyphBetweenItsTwoClears) {
  int between = 0;
  for (const Section* g : {&section('B'), &nested_gallery()})
    for (const issue::MenuItem& item : g->items) {
      const std::string p = item.screen;
      between += p.size() > 9 && p[4] != '\x1b' && p.compare(5, 4, "\x1b[2J") == 0;
    }
  EXPECT_EQ(between, 1);
}

TEST(Issue, ThunderRoadIsBuiltByScatteredMovement) {
  const std::string k = issue::find_item(section('B'), 'K')->screen;
  const int sequences = count_matches(k, std::regex("\\x1b\\[[0-9;]*[A-Za-z]"));
  const int relative = count_matches(k, std::regex("\\x1b\\[[0-9]*[ABCDsu]"));
  const int absolute = count_matches(k, std::regex("\\x1b\\[[0-9;]*H"));
  EXPECT_EQ(sequences, 3138);
  EXPECT_GT(relative, 4 * absolute);  // mostly relative movement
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

TEST(Issue, TheEditorialReportEndsOnAnEmptyPage) {
  const Article& a = issue::find_item(section('E'), 'A')->article;
  EXPECT_STREQ(a.pages[a.page_count - 1], "\x1b[2J");
}

TEST(Issue, TheReviewConditionsAreADrawnPageEndingOnRow23) {
  const issue::Screen page = issue::find_item(section('S'), 'F')->article.pages[0];
  EXPECT_TRUE(starts_with_black_clear(page));
  const auto t = trace_screen(page);
  EXPECT_EQ(t.screen.row, 22);
  EXPECT_EQ(t.screen.col, 0);
  EXPECT_EQ(t.scrolls, 0);
}

TEST(Issue, PlaceholdersAreOnePageEach) {
  const issue::Screen s_b = issue::find_item(section('S'), 'B')->article.pages[0];
  for (char key : {'C', 'D', 'E'})
    EXPECT_STREQ(issue::find_item(section('S'), key)->article.pages[0], s_b) << key;
  EXPECT_NE(screen_text(s_b).find_first_not_of(" \n"), std::string::npos);
  EXPECT_NE(
      screen_text(issue::find_item(section('R'), 'D')->article.pages[0]).find_first_not_of(" \n"),
      std::string::npos);
}

// The bilingual article carries its French accents as code page 437 bytes,
// not as UTF-8.
TEST(Issue, TheFrenchColumnHasItsAccents) {
  const Article& c = issue::find_item(section('H'), 'C')->article;
  std::string all;
  for (int p = 0; p < c.page_count; ++p) all += c.pages[p];
  const struct {
    const char* letter;
    char cp437;
  } accents[] = {{"e acute", '\x82'}, {"e grave", '\x8A'},   {"e circumflex", '\x88'},
                 {"a grave", '\x85'}, {"c cedilla", '\x87'}, {"u circumflex", '\x96'},
                 {"E acute", '\x90'}, {"C cedilla", '\x80'}};
  for (const auto& a : accents) EXPECT_NE(all.find(a.cp437), std::string::npos) << a.letter;
  EXPECT_EQ(all.find("\xC3\xA9"), std::string::npos) << "an e acute in UTF-8";
}

// Every screen of the issue, gathered once for the totals below.
struct Catalogue {
  int articles = 0, pages = 0, notice_pages = 0, pictures = 0, menus = 1;  // the cover
  std::size_t article_bytes = 0, notice_bytes = 0, picture_bytes = 0, menu_bytes = 0;
  int menu_sections = 0, notice_sections = 0;
  std::vector<std::string> all_pages;
  std::vector<std::string> all_screens;

  void add_section(const Section& s) {
    if (s.kind == issue::SECTION_NOTICE) {
      ++notice_sections;
      for (int p = 0; p < s.notice.page_count; ++p, ++notice_pages) {
        notice_bytes += size_of(s.notice.pages[p]);
        all_screens.push_back(s.notice.pages[p]);
      }
      return;
    }
    ++menu_sections;
    ++menus;
    menu_bytes += size_of(s.menu);
    all_screens.push_back(s.menu);
    for (const issue::MenuItem& item : s.items) {
      if (item.kind == issue::ITEM_GALLERY) {
        add_section(*item.gallery);
      } else if (item.kind == issue::ITEM_SCREEN) {
        ++pictures;
        picture_bytes += size_of(item.screen);
        all_screens.push_back(item.screen);
      } else {
        ++articles;
        article_bytes += size_of(item.article);
        for (int p = 0; p < item.article.page_count; ++p, ++pages) {
          all_pages.push_back(item.article.pages[p]);
          all_screens.push_back(item.article.pages[p]);
        }
      }
    }
  }
};

Catalogue whole_issue() {
  Catalogue c;
  c.menu_bytes = size_of(dialpaper_issue.cover);
  for (const Section& s : dialpaper_issue.sections) c.add_section(s);
  return c;
}

TEST(Issue, TotalsOfTheWholeIssue) {
  const Catalogue c = whole_issue();
  EXPECT_EQ(c.menu_sections, 9);
  EXPECT_EQ(c.notice_sections, 2);
  EXPECT_EQ(c.articles, 25);
  EXPECT_EQ(c.pages, 214);
  EXPECT_EQ(c.article_bytes, 225452u);
  EXPECT_EQ(c.notice_pages, 9);
  EXPECT_EQ(c.notice_bytes, 12433u);
  EXPECT_EQ(c.pictures, 15);
  EXPECT_EQ(c.picture_bytes, 59719u);
  EXPECT_EQ(c.menus, 10);
  EXPECT_EQ(c.menu_bytes, 10970u);
  const auto [smallest, largest] = std::minmax_element(
      c.all_pages.begin(), c.all_pages.end(),
      [](const std::string& x, const std::string& y) { return x.size() < y.size(); });
  EXPECT_EQ(smallest->size(), 4u);
  EXPECT_EQ(largest->size(), 3133u);
  // 253 screens: these, the two intro screens, the cover and three farewells.
  EXPECT_EQ(c.all_screens.size() + 6, 253u);
}

TEST(Issue, OneScreenHoldsTheIrregularAttribute) {
  const Catalogue c = whole_issue();
  const auto holders =
      std::count_if(c.all_screens.begin(), c.all_screens.end(),
                    [](const std::string& s) { return s.find("\x1b[440m") != std::string::npos; });
  EXPECT_EQ(holders, 1);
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

// Article pages are text: one clear, at most 23 rows of at most 78 columns;
// the drawn review conditions and the empty last page of the report apart.
TEST(Issue, ArticlePagesAreTextScreens) {
  int full_pages = 0, pages = 0;
  for (const ExpectedSection& e : menu_sections)
    for (const issue::MenuItem& item : section_of(e).items) {
      if (item.kind != issue::ITEM_ARTICLE) continue;
      const bool drawn = e.key == 'S' && item.key == 'F';
      for (int p = 0; p < item.article.page_count; ++p, ++pages) {
        const std::string page = item.article.pages[p];
        SCOPED_TRACE(std::string(1, e.key) + "-" + item.key + " page " + std::to_string(p));
        EXPECT_TRUE(page.starts_with("\x1b[2J"));
        if (drawn) continue;
        EXPECT_EQ(page.find("\x1b[2J", 4), std::string::npos) << "one clear per page";
        EXPECT_EQ(count_matches(page, std::regex("\\x1b\\[[0-9;]*[ABCDHsuK]")), 0);
        const auto lines = std::count(page.begin(), page.end(), '\n');
        EXPECT_LE(lines, 22);
        full_pages += lines == 22;
        const bool wide_allowed = e.key == 'V' && item.key == 'A' && (p == 0 || p == 2);
        if (!wide_allowed) {
          EXPECT_LE(widest_line(page), 78u);
        }
        EXPECT_EQ(trace_screen(page).scrolls, 0);
      }
    }
  EXPECT_EQ(pages, 214);
  EXPECT_GT(full_pages * 4, pages * 3);  // most pages are full
  const Article& meteors = section('V').items[0].article;
  EXPECT_EQ(widest_line(meteors.pages[0]), 88u);
  EXPECT_EQ(widest_line(meteors.pages[2]), 90u);
  const std::string first = meteors.pages[0];
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 22);  // full, and wraps once
}

}  // namespace
