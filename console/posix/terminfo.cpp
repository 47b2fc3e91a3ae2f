#include "console/posix/terminfo.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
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

// What the PC's terminals send for the keys the xterm forms do not cover:
// End, PgUp, PgDn and Insert in the ANSI-BBS forms, F5 as SyncTERM sends it.
// (Their function keys as NUL and a scan code the decoder reads itself.)
// clang-format off
const KeyString pc_terminal_keys[] = {
    {"\x1b[K", scan::end},
    {"\x1b[V", scan::page_up},
    {"\x1b[U", scan::page_down},
    {"\x1b[@", scan::insert},
    {"\x1bOt", scan::f5},
};

// The terminal types, compared without case; each with its variants
// (a '-' and a suffix), but "ansi" alone is exact.
constexpr std::string_view pc_terminal_families[] = {
    "syncterm", "ansi-bbs", "ansibbs", "pcansi", "ansi.sys", "ansi.sysk", "ansisys", "ansisysk",
};
// clang-format on

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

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

bool is_pc_terminal_type(std::string_view term) {
  const std::string t = lower(term);
  if (t == "ansi") return true;
  return std::any_of(std::begin(pc_terminal_families), std::end(pc_terminal_families),
                     [&](std::string_view family) {
                       return t == family || (t.starts_with(family) && t[family.size()] == '-');
                     });
}

std::optional<int> foreground_of_colorfgbg(std::string_view value) {
  const std::string_view first = value.substr(0, value.find(';'));
  int n = -1;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), n);
  if (error != std::errc() || end != first.data() + first.size() || n < 0 || n > 255)
    return std::nullopt;
  return n;
}

Charset choose_charset(std::optional<Charset> setting, bool pc_terminal,
                       std::string_view locale_codeset) {
  if (setting) return *setting;
  if (pc_terminal) return Charset::cp437;
  const std::string codeset = lower(locale_codeset);
  if (codeset == "ibm437" || codeset == "cp437" || codeset == "437") return Charset::cp437;
  if (codeset == "utf-8" || codeset == "utf8") return Charset::utf8;
  return Charset::ascii;
}

TerminalFacts probe_terminal(int fd, const Settings& settings) {
  TerminalFacts facts;
  const char* term = std::getenv("TERM");
  facts.pc_terminal = term != nullptr && is_pc_terminal_type(term);
  facts.charset = choose_charset(settings.charset, facts.pc_terminal, nl_langinfo(CODESET));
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
  if (facts.pc_terminal) {
    // Whatever terminfo says of it, such a terminal is the PC's console.
    for (const KeyString& k : pc_terminal_keys) facts.key_strings.push_back(k);
    facts.depth = ColourDepth::pc_16;
    facts.erase_in_background = true;
    return facts;
  }
  facts.depth = colour_depth(have_terminfo);
  facts.erase_in_background = have_terminfo && has_flag("bce");
  if (have_terminfo && !string_capability("Ss").empty())
    facts.cursor_default = string_capability("Se");
  return facts;
}

}  // namespace console
