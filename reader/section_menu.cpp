// The one menu loop of every department and gallery, and the notice sections.
#include "console/core/console.h"
#include "popups/popups.h"
#include "reader/menu_loop.h"
#include "reader/reader.h"

namespace reader {
namespace {

// The eight codes every section menu answers besides its item letters.
constexpr KeyBinding<MenuKey> section_keys[] = {
    {0, MenuKey::extended}, {27, MenuKey::leave},         {'R', MenuKey::leave},
    {'r', MenuKey::leave},  {'I', MenuKey::instant_exit}, {'i', MenuKey::instant_exit},
    {'Q', MenuKey::quit},   {'q', MenuKey::quit},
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
  const Menu menu{section.menu, section_keys, popups::HELP_ARTICLE, false};
  run_menu(menu, [&section](std::uint8_t code) {
    const issue::MenuItem* item = issue::find_item(section, code);
    if (item != nullptr) run_item(*item);
    return item != nullptr;
  });
}

void read_notice(const issue::Article& notice) {
  page_through(notice, [](const issue::Article&) {
    popups::show_cannot_save();  // a notice is not saved; it is read on from page 0
    return true;
  });
}

}  // namespace reader
