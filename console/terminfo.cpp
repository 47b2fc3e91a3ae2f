#include "console/terminfo.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>

#include <cstdlib>
#include <string_view>

namespace console {
namespace {

struct Capability {
  const char* name;
  std::uint8_t scan_code;
};

// The terminfo capability that holds each PC key's string, one key a row.
// clang-format off
constexpr Capability key_capabilities[] = {
    {"kf1",   scan::f1},
    {"kf2",   scan::f2},
    {"kf3",   scan::f3},
    {"kf4",   scan::f4},
    {"kf5",   scan::f5},
    {"kf6",   scan::f6},
    {"kf7",   scan::f7},
    {"kf8",   scan::f8},
    {"kf9",   scan::f9},
    {"kf10",  scan::f10},
    {"khome", scan::home},
    {"kend",  scan::end},
    {"kcuu1", scan::up},
    {"kcud1", scan::down},
    {"kcuf1", scan::right},
    {"kcub1", scan::left},
    {"kpp",   scan::page_up},
    {"knp",   scan::page_down},
    {"kich1", scan::insert},
    {"kdch1", scan::del},
};
// clang-format on

bool has_flag(const char* name) {
  return tigetflag(const_cast<char*>(name)) > 0;
}

std::string string_capability(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

ColourDepth colour_depth(bool have_terminfo) {
  const char* colorterm = std::getenv("COLORTERM");
  const std::string_view ct = colorterm ? colorterm : "";
  if (ct == "truecolor" || ct == "24bit") return ColourDepth::true_colour;
  if (have_terminfo) {
    if (has_flag("RGB") || has_flag("Tc")) return ColourDepth::true_colour;
    if (tigetnum(const_cast<char*>("colors")) >= 256) return ColourDepth::palette_256;
  }
  return ColourDepth::ansi_16;
}

}  // namespace

TerminalFacts probe_terminal(int fd) {
  TerminalFacts facts;
  int error = 0;
  const bool have_terminfo = setupterm(nullptr, fd, &error) == OK;
  if (have_terminfo) {
    for (const Capability& c : key_capabilities) {
      std::string bytes = string_capability(c.name);
      // A key string must start with ESC; anything else would shadow typing.
      if (!bytes.empty() && bytes[0] == '\x1b') facts.key_strings.push_back({bytes, c.scan_code});
    }
  }
  for (KeyString& k : builtin_key_strings()) facts.key_strings.push_back(std::move(k));
  facts.depth = colour_depth(have_terminfo);
  facts.erase_in_background = have_terminfo && has_flag("bce");
  const char* term = std::getenv("TERM");
  facts.cursor_shape = (have_terminfo && !string_capability("Ss").empty()) ||
                       (term && std::string_view(term).starts_with("xterm"));
  facts.utf8 = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  return facts;
}

}  // namespace console
