// The PC keyboard's scan codes for the keys that have no character: the
// second code of an extended key (the first is 0).
#pragma once

#include <cstdint>

namespace console::scan {

inline constexpr std::uint8_t f1 = 0x3B, f2 = 0x3C, f3 = 0x3D, f4 = 0x3E, f5 = 0x3F, f6 = 0x40,
                              f7 = 0x41, f8 = 0x42, f9 = 0x43, f10 = 0x44;
inline constexpr std::uint8_t home = 0x47, up = 0x48, page_up = 0x49, left = 0x4B, right = 0x4D,
                              end = 0x4F, down = 0x50, page_down = 0x51, insert = 0x52, del = 0x53;
// Ctrl-@ (Ctrl-Space) comes as an extended key of its own.
inline constexpr std::uint8_t ctrl_at = 0x03;
// Alt and a letter: the scan code of the letter's key, from Q (0x10) on.
inline constexpr std::uint8_t alt_q = 0x10;

}  // namespace console::scan
