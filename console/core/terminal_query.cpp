#include "console/core/terminal_query.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace console {
namespace {

bool is_rxvt_unicode(const TerminalAnswers& a, const TerminalKnown& k) {
  return a.terminal_id == 85 || a.rxvt_version || k.term.starts_with("rxvt-unicode");
}

// The numbers of a ;-separated list; a part that is no number is -1.
std::vector<int> numbers(std::string_view list) {
  std::vector<int> out;
  while (true) {
    const auto semicolon = list.find(';');
    const std::string_view part = list.substr(0, semicolon);
    int n = -1;
    if (std::from_chars(part.data(), part.data() + part.size(), n).ec != std::errc()) n = -1;
    out.push_back(n);
    if (semicolon == std::string_view::npos) return out;
    list.remove_prefix(semicolon + 1);
  }
}

// DECRQSS: "P1$r" and the setting in force, then what was asked.
void take_setting(TerminalAnswers& a, std::string_view setting) {
  if (setting.ends_with(" q")) {
    const std::vector<int> style = numbers(setting.substr(0, setting.size() - 2));
    if (style.size() == 1 && style[0] >= 0 && style[0] <= 6) a.cursor_style = style[0];
  } else if (setting.ends_with("m")) {
    for (std::string_view kept : {"48;2;1;2;3", "48:2::1:2:3", "48:2:1:2:3"})
      if (setting.find(kept) != std::string_view::npos) a.true_colour = true;
  }
}

// An X colour as a terminal names one; nothing else goes back to it.
bool is_colour_spec(std::string_view spec) {
  return !spec.empty() && spec.size() <= 32 && std::all_of(spec.begin(), spec.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':' ||
           c == '/' || c == '#';
  });
}

// OSC answers: 12 the cursor colour, 4 a palette colour, 702 rxvt-unicode's
// name and version ("702;rxvt-unicode;urxvt;9;3": 9.30, its last zero dropped).
void take_osc(TerminalAnswers& a, std::string_view osc) {
  if (osc.starts_with("12;")) {
    if (is_colour_spec(osc.substr(3))) a.cursor_colour = std::string(osc.substr(3));
  } else if (osc.starts_with("4;")) {
    const auto semicolon = osc.find(';', 2);
    const std::vector<int> index = numbers(osc.substr(2, semicolon - 2));
    if (semicolon != std::string_view::npos && index[0] >= 0 &&
        is_colour_spec(osc.substr(semicolon + 1)))
      a.palette[index[0]] = std::string(osc.substr(semicolon + 1));
  } else if (osc.starts_with("702;rxvt-unicode;")) {
    const std::string_view rest = osc.substr(17);
    const auto version_at = rest.find(';');
    if (version_at == std::string_view::npos) return;
    const std::vector<int> v = numbers(rest.substr(version_at + 1));
    const std::string_view minor = rest.substr(rest.rfind(';') + 1);
    if (v.size() == 2 && v[0] >= 0 && v[1] >= 0)
      a.rxvt_version = v[0] * 100 + (minor.size() == 1 ? v[1] * 10 : v[1]);
  }
}

// Red, green and blue of an X colour ("rgb:RRRR/GGGG/BBBB" or "#rrggbb"),
// each 0-255.
std::optional<std::array<int, 3>> rgb_of(std::string_view spec) {
  std::array<int, 3> c{};
  if (spec.starts_with("rgb:")) {
    spec.remove_prefix(4);
    for (int& channel : c) {
      const std::string_view part = spec.substr(0, spec.find('/'));
      int v = 0;
      if (part.empty() || part.size() > 4 ||
          std::from_chars(part.data(), part.data() + part.size(), v, 16).ec != std::errc())
        return std::nullopt;
      channel = (v * 255) / ((1 << (4 * part.size())) - 1);
      spec.remove_prefix(std::min(spec.size(), part.size() + 1));
    }
    return c;
  }
  if (spec.size() == 7 && spec[0] == '#') {
    for (std::size_t i = 0; i < 3; ++i)
      if (std::from_chars(spec.data() + 1 + 2 * i, spec.data() + 3 + 2 * i, c[i], 16).ec !=
          std::errc())
        return std::nullopt;
    return c;
  }
  return std::nullopt;
}

// Too dark to see on black: the VGA dark grey (85) and below.
bool is_dark(std::string_view spec) {
  const auto c = rgb_of(spec);
  return c && std::max({(*c)[0], (*c)[1], (*c)[2]}) <= 0x55;
}

}  // namespace

std::string terminal_query(const TerminalKnown& known) {
  std::string q =
      "\x1b[48;2;1;2;3m\x1bP$qm\x1b\\\x1bP+q524742\x1b\\\x1b[0m"
      "\x1bP$q q\x1b\\\x1b]12;?\x1b\\\x1b[>c";
  if (known.term.starts_with("rxvt")) {
    q += "\x1b]702;?\x1b\\";
    if (known.foreground_index)
      q += "\x1b]4;" + std::to_string(*known.foreground_index) + ";?\x1b\\";
  }
  return q + "\x1b[c";
}

void take_answer(TerminalAnswers& a, std::string_view answer) {
  if (answer.starts_with("P1$r")) {
    take_setting(a, answer.substr(4));
  } else if (answer.starts_with("P1+r524742")) {
    a.true_colour = true;
  } else if (answer.starts_with("]")) {
    take_osc(a, answer.substr(1));
  } else if (answer.starts_with("[>") && answer.ends_with("c")) {
    const std::vector<int> ps = numbers(answer.substr(2, answer.size() - 3));
    if (ps[0] >= 0) a.terminal_id = ps[0];
  } else if ((answer.starts_with("[?") || answer.starts_with("[=")) && answer.ends_with("c")) {
    a.complete = true;  // the primary device attributes (SyncTERM's with '=')
  }
}

bool draws_true_colour(const TerminalAnswers& a, const TerminalKnown& k) {
  if (a.true_colour) return true;
  if (a.rxvt_version && *a.rxvt_version >= 930) return true;
  return k.term == "st" || k.term.starts_with("st-");
}

std::optional<std::string> cursor_style_restore(const TerminalAnswers& a, const TerminalKnown& k) {
  if (a.cursor_style) return "\x1b[" + std::to_string(*a.cursor_style) + " q";
  if (!k.cursor_default.empty()) return k.cursor_default;
  if (is_rxvt_unicode(a, k)) return std::string("\x1b[2 q");
  return std::nullopt;
}

std::optional<std::string> cursor_colour_restore(const TerminalAnswers& a, const TerminalKnown& k) {
  if (a.cursor_colour) return is_dark(*a.cursor_colour) ? a.cursor_colour : std::nullopt;
  // rxvt-unicode tells nothing of its cursor, which is drawn in its
  // foreground colour unless set: that colour, where COLORFGBG names it.
  if (is_rxvt_unicode(a, k) && k.foreground_index) {
    const auto fg = a.palette.find(*k.foreground_index);
    if (fg != a.palette.end() && is_dark(fg->second)) return fg->second;
  }
  return std::nullopt;
}

std::string set_cursor_colour(std::string_view spec) {
  return "\x1b]12;" + std::string(spec) + "\a";
}

}  // namespace console
