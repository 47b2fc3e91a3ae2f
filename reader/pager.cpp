// Paging through an article one screen at a time.
#include <string_view>

#include "console/core/console.h"
#include "console/core/scan_codes.h"
#include "popups/popups.h"
#include "reader/key_table.h"
#include "reader/reader.h"
#include "reader/save.h"

namespace reader {
namespace {

constexpr std::string_view footer =
    "\n   <D>Pgdown  <U>PgUp  <B>Begin  <L>Last Page   <ESC>Quit this article";
// The issue's own key line, byte for byte; with no newline after it, it stays
// on row 25 while the key is awaited.
static_assert(footer.size() == 71);

enum class Move : std::uint8_t { none, quit, first, previous, next, last, save };

constexpr KeyBinding<Move> pager_keys[] = {
    {27, Move::quit},  {'B', Move::first},    {'b', Move::first},
    {'D', Move::next}, {'d', Move::next},     {'L', Move::last},
    {'l', Move::last}, {'U', Move::previous}, {'u', Move::previous},
};

// Results of handle_extended_key that page; every other result is read past.
constexpr KeyBinding<Move> pager_extended_keys[] = {
    {console::scan::f2, Move::save},        {console::scan::page_up, Move::previous},
    {console::scan::page_down, Move::next}, {console::scan::home, Move::first},
    {console::scan::end, Move::last},
};

std::int16_t answer_for(Move move, std::int16_t index, std::int16_t page_count) {
  switch (move) {
    case Move::quit:
      return PAGE_QUIT;
    case Move::save:
      return PAGE_SAVE;
    case Move::first:
      return 0;
    case Move::previous:
      return index > 0 ? static_cast<std::int16_t>(index - 1) : 0;
    case Move::next:  // not clamped: page_count leaves the article
      return static_cast<std::int16_t>(index + 1);
    case Move::last:
      return static_cast<std::int16_t>(page_count - 1);
    case Move::none:
      break;
  }
  return index;
}

// F2 in an article: the dialog, then every page into the file. Leaves the
// article on ESC, on a name that cannot be opened and on a failed write.
bool save_article(const issue::Article& article) {
  if (save_article_dialog() != 0) return false;
  for (std::int16_t i = 0; i < article.page_count; ++i) write_export_page(article.pages[i]);
  return close_save_file();
}

}  // namespace

std::int16_t page_article(std::int16_t index, std::int16_t page_count) {
  console::write_output(footer);
  for (;;) {
    const std::uint8_t code = console::wait_key();
    const Move move =
        code == 0
            ? look_up(pager_extended_keys,
                      popups::handle_extended_key(popups::HELP_ARTICLE, help_context()), Move::none)
            : look_up(pager_keys, code, Move::none);
    if (move != Move::none) return answer_for(move, index, page_count);
  }
}

void page_through(const issue::Article& article, SaveHandler on_save) {
  std::int16_t index = 0;
  show_screen(article.pages[0]);
  for (;;) {
    const std::int16_t answer = page_article(index, article.page_count);
    if (answer == PAGE_QUIT || answer == article.page_count) return;
    if (answer == PAGE_SAVE) {
      if (!on_save(article)) return;
      index = 0;
    } else {
      index = answer;
    }
    show_screen(article.pages[index]);
  }
}

void read_article(const issue::Article& article) {
  console::write_output("\x1b[2J");
  page_through(article, save_article);
}

}  // namespace reader
