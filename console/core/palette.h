// The PC's sixteen text colours: how the VGA draws them, and how the ANSI
// colour numbers (red, green, blue) stand to the PC's (blue, green, red).
#pragma once

#include <array>
#include <cstdint>

namespace console {

struct Rgb {
  int r, g, b;
};

// In PC colour order: black, blue, green, cyan, red, magenta, brown, light
// grey, then their bright forms.
inline constexpr std::array<Rgb, 16> vga_palette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// ANSI colour n is PC colour swapped_red_blue[n], and PC colour n is ANSI
// colour swapped_red_blue[n]: the swap is its own inverse.
inline constexpr std::array<std::uint8_t, 8> swapped_red_blue = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace console
