// A small terminal for checking the painter by effect: it understands what
// the painter sends in 16-colour mode (CUP, SGR, UTF-8) and keeps the cells.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/screen.h"

namespace testing_support {

struct ReplayTerminal {
  using ScreenModel = console::ScreenModel;
  ScreenModel screen;
  std::uint8_t attr = 0x07;

  static int pc_of_ansi(int a) {
    constexpr int map[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return map[a];
  }
  void sgr(const std::vector<int>& ps) {
    for (int p : ps) {
      if (p == 0)
        attr = 0x07;
      else if (p == 5)
        attr |= 0x80;
      else if (p >= 30 && p <= 37)
        attr = static_cast<std::uint8_t>((attr & 0xF0) | pc_of_ansi(p - 30));
      else if (p >= 90 && p <= 97)
        attr = static_cast<std::uint8_t>((attr & 0xF0) | 8 | pc_of_ansi(p - 90));
      else if (p >= 40 && p <= 47)
        attr = static_cast<std::uint8_t>((attr & 0x8F) | pc_of_ansi(p - 40) << 4);
    }
  }
  void play(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
      if (s[i] == '\x1b') {
        std::vector<int> ps{0};
        std::size_t j = i + 2;
        for (; !std::isalpha(static_cast<unsigned char>(s[j])); ++j) {
          if (s[j] == ';')
            ps.push_back(0);
          else
            ps.back() = ps.back() * 10 + (s[j] - '0');
        }
        if (s[j] == 'H') screen.move_to(ps[1] - 1, ps[0] - 1);
        if (s[j] == 'm') sgr(ps);
        i = j + 1;
        continue;
      }
      // one UTF-8 character
      const auto b = static_cast<unsigned char>(s[i]);
      std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      char32_t cp = n == 1 ? b : (b & (0xFF >> (n + 1)));
      for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      std::uint8_t code = 1;  // 0 and the space share a glyph
      while (console::cp437_to_unicode(code) != cp) ++code;
      screen.at(screen.col, screen.row) = {code, attr};
      if (screen.col < 79) ++screen.col;
      i += n;
    }
  }
};

}  // namespace testing_support
