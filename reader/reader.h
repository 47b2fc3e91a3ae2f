// The reader: the main menu, the section menus and notice sections, the
// article pager and article saving.
#pragma once

#include <cstdint>

#include "issue/model.h"
#include "popups/popups.h"

namespace reader {

// The pager's special answers.
inline constexpr std::int16_t PAGE_QUIT = -1;
inline constexpr std::int16_t PAGE_SAVE = -2;

// Writes a screen whole to the console's output stream, then a newline:
// the one way every screen, page and picture reaches the display.
void show_screen(issue::Screen screen);

// The program: start-up, intro, the main menu; returns once the reader has
// ended at the cover (a section's Q or I, or the end of the input, ends it
// where it stands).
void run_reader(int argc, char** argv);
// The farewell screens and the attribute reset (Q in any menu).
void play_exit_screens();

// Plain mode and the issue's help texts, for the extended keys.
popups::HelpContext help_context();

void run_section_menu(const issue::Section& section);
void read_notice(const issue::Article& notice);

std::int16_t page_article(std::int16_t index, std::int16_t page_count);
void read_article(const issue::Article& article);

// F2 on a page: answers whether the reading goes on, from page 0.
using SaveHandler = bool (*)(const issue::Article& article);
// The one page loop of articles and notices: page 0, then wherever
// page_article's answers lead, until one leaves or pages on past the end.
void page_through(const issue::Article& article, SaveHandler on_save);

}  // namespace reader
