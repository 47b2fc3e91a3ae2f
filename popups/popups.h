// Extended keys, the two help boxes and the red-framed message box.
#pragma once

#include <cstdint>
#include <memory>

namespace popups {

// Which help box F1 shows: a plain enum, so that its values are constants
// of the namespace as the reader names them.
enum HelpSelector : std::int16_t { HELP_MENU = 1, HELP_ARTICLE = 2 };

// What the extended keys depend on, handed over by the reader: plain mode
// turns them off, and F1 shows one of the two help texts.
struct HelpContext {
  bool plain_mode = false;
  const char* help_menu = nullptr;
  const char* help_article = nullptr;
};

// Called right after a key read gave 0: reads the scan code that follows,
// shows the help box for F1, and answers the key's result code: the scan
// code (console/core/scan_codes.h) of F1, F2, Home, PgUp, End or PgDn, 0 for any
// other key, and ' ' for every key in plain mode.
std::uint8_t handle_extended_key(HelpSelector selector, const HelpContext& context);

// Draws the message box and leaves its inner window set, black on light grey.
void open_message_box();

// Tells the reader that a notice section cannot be saved; waits for a key.
void show_cannot_save();

// Where the help box's cell buffer comes from (null when there is no memory).
using CellBufferSource = std::unique_ptr<std::uint8_t[]> (*)(std::size_t size);
extern CellBufferSource take_cell_buffer;

}  // namespace popups
