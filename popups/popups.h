// Extended keys, the two help boxes and the red-framed message box.
#pragma once

#include <cstdint>
#include <memory>

namespace popups {

inline constexpr std::int16_t HELP_MENU = 1;
inline constexpr std::int16_t HELP_ARTICLE = 2;

// Scan codes the callers act on.
inline constexpr std::uint8_t KEY_F1 = 0x3B, KEY_F2 = 0x3C, KEY_HOME = 0x47, KEY_PGUP = 0x49,
                              KEY_END = 0x4F, KEY_PGDN = 0x51;

// What the extended keys depend on, handed over by the reader: plain mode
// turns them off, and F1 shows one of the two help texts.
struct HelpContext {
  bool plain_mode = false;
  const char* help_menu = nullptr;
  const char* help_article = nullptr;
};

// Called right after a key read gave 0: reads the scan code that follows,
// shows the help box for F1, and answers the key's result code.
std::uint8_t handle_extended_key(std::int16_t selector, const HelpContext& context);

// Draws the message box and leaves its inner window set, black on light grey.
void open_message_box();

// Tells the reader that a notice section cannot be saved; waits for a key.
void show_cannot_save();

// Where the help box's cell buffer comes from (null when there is no memory).
using CellBufferSource = std::unique_ptr<std::uint8_t[]> (*)(std::size_t size);
extern CellBufferSource take_cell_buffer;

}  // namespace popups
