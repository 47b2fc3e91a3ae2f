// Start-up, the main menu and the ways out.
#include <cstring>

#include "console/console.h"
#include "popups/popups.h"
#include "reader/key_table.h"
#include "reader/plain_mode.h"
#include "reader/reader.h"

namespace reader {

std::int16_t plain_mode = 0;

namespace {

using issue::dialpaper_issue;
using issue::show_screen;

enum class MenuKey : std::uint8_t { unbound, extended, instant_exit, quit };

// The main menu's own keys; every section letter is looked up in the issue.
constexpr KeyBinding<MenuKey> main_menu_keys[] = {
    {0, MenuKey::extended}, {'I', MenuKey::instant_exit}, {'i', MenuKey::instant_exit},
    {'Q', MenuKey::quit},   {'q', MenuKey::quit},
};

void run_section(const issue::Section& section) {
  if (section.kind == issue::SECTION_NOTICE) {
    read_notice(section.notice);
  } else {
    run_section_menu(section);
  }
}

void play_intro() {
  show_screen(dialpaper_issue.intro[0]);
  console::wait_key();
  show_screen(dialpaper_issue.intro[1]);
  console::wait_key();
}

}  // namespace

popups::HelpContext help_context() {
  return {plain_mode == 1, dialpaper_issue.help_menu, dialpaper_issue.help_article};
}

void play_exit_screens() {
  if (plain_mode == 0) {
    show_screen(dialpaper_issue.farewell[0]);
    console::read_key();
    show_screen(dialpaper_issue.farewell[1]);
    console::read_key();
  }
  show_screen(dialpaper_issue.farewell[2]);
  console::read_key();
  show_screen(dialpaper_issue.reset_sequence);
}

void run_reader(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "/0") == 0) plain_mode = 1;
  if (plain_mode == 0) play_intro();
  console::discard_keys();
  show_screen(dialpaper_issue.cover);
  for (;;) {
    const std::uint8_t code = console::wait_key();
    switch (look_up(main_menu_keys, code, MenuKey::unbound)) {
      case MenuKey::extended:
        popups::handle_extended_key(popups::HELP_MENU, help_context());
        break;
      case MenuKey::instant_exit:
        console::end_program();
      case MenuKey::quit:
        play_exit_screens();
        show_screen(dialpaper_issue.reset_sequence);
        console::end_program();
      case MenuKey::unbound:
        if (const issue::Section* section = issue::find_section(dialpaper_issue, code)) {
          run_section(*section);
          show_screen(dialpaper_issue.cover);
        }
        break;
    }
  }
}

}  // namespace reader
