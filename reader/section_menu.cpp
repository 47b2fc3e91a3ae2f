// The one menu loop of every department and gallery, and the notice sections.
#include "console/console.h"
#include "popups/popups.h"
#include "reader/key_table.h"
#include "reader/reader.h"

namespace reader {
namespace {

using issue::show_screen;

enum class SectionKey : std::uint8_t { other, extended, leave, instant_exit, quit };

// The eight codes every section menu answers besides its item letters.
constexpr KeyBinding<SectionKey> section_keys[] = {
    {0, SectionKey::extended}, {27, SectionKey::leave},         {'R', SectionKey::leave},
    {'r', SectionKey::leave},  {'I', SectionKey::instant_exit}, {'i', SectionKey::instant_exit},
    {'Q', SectionKey::quit},   {'q', SectionKey::quit},
};

void run_item(const issue::MenuItem& item) {
  switch (item.kind) {
    case issue::ITEM_ARTICLE:
      read_article(item.article);
      break;
    case issue::ITEM_SCREEN:
      show_screen(item.screen);
      console::read_key();  // any key, unlooked-at, dismisses the picture
      break;
    case issue::ITEM_GALLERY:
      run_section_menu(*item.gallery);
      break;
  }
}

}  // namespace

void run_section_menu(const issue::Section& section) {
  show_screen(section.menu);
  for (;;) {
    const std::uint8_t code = console::wait_key();
    switch (look_up(section_keys, code, SectionKey::other)) {
      case SectionKey::extended:
        popups::handle_extended_key(popups::HELP_ARTICLE, help_context());
        break;
      case SectionKey::leave:
        return;
      case SectionKey::instant_exit:
        console::end_program();
      case SectionKey::quit:
        play_exit_screens();
        console::end_program();
      case SectionKey::other:
        if (const issue::MenuItem* item = issue::find_item(section, code)) {
          run_item(*item);
          show_screen(section.menu);
        }
        break;
    }
  }
}

void read_notice(const issue::Article& notice) {
  std::int16_t index = 0;
  show_screen(notice.pages[0]);
  for (;;) {
    const std::int16_t answer = page_article(index, notice.page_count);
    if (answer == PAGE_QUIT || answer == notice.page_count) return;
    if (answer == PAGE_SAVE) {
      popups::show_cannot_save();
      index = 0;
    } else {
      index = answer;
    }
    show_screen(notice.pages[index]);
  }
}

}  // namespace reader
