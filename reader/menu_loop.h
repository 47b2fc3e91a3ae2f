// The one menu loop. The cover and every section menu differ only in their
// data: the screen, the menu's own keys, the help text F1 shows, and what a
// letter of theirs runs.
#pragma once

#include <cstdint>
#include <span>

#include "console/core/console.h"
#include "issue/model.h"
#include "popups/popups.h"
#include "reader/key_table.h"
#include "reader/reader.h"

namespace reader {

enum class MenuKey : std::uint8_t { other, extended, leave, instant_exit, quit };

struct Menu {
  issue::Screen screen = nullptr;  // shown on entry and after every choice
  std::span<const KeyBinding<MenuKey>> keys;
  popups::HelpSelector help = popups::HELP_MENU;  // the help box F1 shows
  // The cover: its Q writes the attribute reset once more than a section's
  // Q, so the last farewell screen ends one row higher, as the issue always
  // did; and Q and I end its loop, the program's last, where a section's
  // end the program from where it stands.
  bool is_cover = false;
};

// Shows the menu and answers its keys until one of them leaves. Every other
// code goes to choose, which runs what the code stands for and answers
// whether it stood for anything: if so the menu is shown again. An extended
// key leaves the screen as the help box restored it. Only the cover's loop
// returns at the end (Q, I): the program then ends from run_reader.
template <typename Choose>
void run_menu(const Menu& menu, Choose choose) {
  show_screen(menu.screen);
  for (;;) {
    const std::uint8_t code = console::wait_key();
    switch (look_up(menu.keys, code, MenuKey::other)) {
      case MenuKey::extended:
        popups::handle_extended_key(menu.help, help_context());  // its result is not used
        break;
      case MenuKey::leave:
        return;
      case MenuKey::instant_exit:
        if (menu.is_cover) return;
        console::end_program();
      case MenuKey::quit:
        play_exit_screens();
        if (!menu.is_cover) console::end_program();
        show_screen(issue::dialpaper_issue.reset_sequence);
        return;
      case MenuKey::other:
        if (choose(code)) show_screen(menu.screen);
        break;
    }
  }
}

}  // namespace reader
