// Prints the text that every screen of the issue leaves on the 80x25 screen,
// one row a line, for the spelling check and for editors who want to grep
// the issue:
//
//   issue_text            lines of LANGUAGE <tab> SCREEN <tab> ROW <tab> TEXT (UTF-8)
//
// Screens are run through the console's own stream, so text placed by cursor
// positioning reads as it shows; ROW is 1-based and blank rows are left out.
// The bilingual article prints its left column as English ("en") and its
// right column as French ("fr"), and each whole row as "row". A last line
// "cursor" gives the row on which the screen leaves the cursor.
#include <cstdio>
#include <string>
#include <string_view>

#include "console/core/ansi_stream.h"
#include "console/core/cp437.h"
#include "console/core/screen.h"
#include "issue/model.h"

namespace {

using issue::dialpaper_issue;

// An article whose pages set English and French side by side: columns up to
// `split` are English, the columns after it French.
struct Bilingual {
  char section;
  char item;
  int split;  // 1-based column of the divider
};
constexpr Bilingual bilingual_articles[] = {{'H', 'C', 40}};

const Bilingual* bilingual(char section, char item) {
  for (const Bilingual& b : bilingual_articles)
    if (b.section == section && b.item == item) return &b;
  return nullptr;
}

void append_glyph(std::string& text, std::uint8_t code) {
  char buf[4];
  const char* end = console::encode_utf8(console::cp437_to_unicode(code), buf);
  text.append(buf, static_cast<std::size_t>(end - buf));
}

std::string utf8_of(const console::ScreenModel& screen, int row, int from, int to) {
  std::string text;
  for (int c = from; c < to; ++c) append_glyph(text, screen.at(c, row).ch);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void print_row(const char* language, const std::string& label, int row, const std::string& text) {
  if (!text.empty()) std::printf("%s\t%s\t%d\t%s\n", language, label.c_str(), row, text.c_str());
}

void print_screen(std::string_view bytes, const std::string& label,
                  const Bilingual* two = nullptr) {
  console::ScreenModel screen;
  console::AnsiStream stream(screen);
  stream.write(bytes);
  for (int r = 0; r < console::screen_rows; ++r) {
    const std::string whole = utf8_of(screen, r, 0, console::screen_columns);
    if (two) {
      print_row("row", label, r + 1, whole);
      print_row("en", label, r + 1, utf8_of(screen, r, 0, two->split - 1));
      print_row("fr", label, r + 1, utf8_of(screen, r, two->split, console::screen_columns));
    } else {
      print_row("en", label, r + 1, whole);
    }
  }
  std::printf("cursor\t%s\t%d\t\n", label.c_str(), screen.row + 1);
}

// A help text is rows of 49 characters laid end to end.
void print_help(std::string_view text, const std::string& label) {
  constexpr std::size_t width = 49;
  for (std::size_t at = 0; at < text.size(); at += width) {
    std::string row;
    for (char ch : text.substr(at, width)) append_glyph(row, static_cast<std::uint8_t>(ch));
    print_row("en", label, static_cast<int>(at / width) + 1, row);
  }
}

void print_article(const issue::Article& a, const std::string& label, const Bilingual* two) {
  for (int p = 0; p < a.page_count; ++p)
    print_screen(a.pages[p], label + " page " + std::to_string(p), two);
}

void print_section(const issue::Section& s, const std::string& label) {
  if (s.kind == issue::SECTION_NOTICE) {
    print_article(s.notice, label + " notice", nullptr);
    return;
  }
  print_screen(s.menu, label + " menu");
  for (const issue::MenuItem& item : s.items) {
    const std::string name = label + "-" + item.key;
    switch (item.kind) {
      case issue::ITEM_ARTICLE:
        print_article(item.article, name, bilingual(label.front(), item.key));
        break;
      case issue::ITEM_SCREEN:
        print_screen(item.screen, name + " picture");
        break;
      case issue::ITEM_GALLERY:
        print_section(*item.gallery, name);
        break;
    }
  }
}

}  // namespace

int main() {
  const issue::Issue& i = dialpaper_issue;
  print_screen(i.intro[0], "title");
  print_screen(i.intro[1], "masthead");
  print_screen(i.cover, "cover");
  print_help(i.help_menu, "help menu");
  print_help(i.help_article, "help article");
  for (const issue::Section& s : i.sections) print_section(s, std::string(1, s.key));
  const char* farewell_names[] = {"farewell poem", "farewell board", "farewell closing"};
  for (int f = 0; f < 3; ++f) print_screen(i.farewell[f], farewell_names[f]);
  return 0;
}
