// Start-up, the main menu and the ways out.
#include <cstring>
#include <string_view>

#include "console/core/console.h"
#include "popups/popups.h"
#include "reader/menu_loop.h"
#include "reader/plain_mode.h"
#include "reader/reader.h"

namespace reader {

std::int16_t plain_mode = 0;

void show_screen(issue::Screen screen) {
  console::write_output(std::string_view(screen));
  console::write_output("\n");
}

namespace {

using issue::dialpaper_issue;

// The cover's own keys; every section letter is looked up in the issue. ESC
// is not among them: at the cover it does nothing.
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
  const Menu cover{dialpaper_issue.cover, main_menu_keys, popups::HELP_MENU, true};
  run_menu(cover, [](std::uint8_t code) {
    const issue::Section* section = issue::find_section(dialpaper_issue, code);
    if (section != nullptr) run_section(*section);
    return section != nullptr;
  });
  console::finish_program();  // Q or I at the cover
}

}  // namespace reader
