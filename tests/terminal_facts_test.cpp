// Which terminals are the PC's own, what charset each is drawn in, and the
// settings a user or sysop gives in the environment.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/posix/settings.h"
#include "console/posix/terminfo.h"

namespace {

using console::Charset;

TEST(TerminalTypes, ThePcsOwnTerminalsAreKnownByName) {
  for (const char* term : {"syncterm", "SyncTERM", "ansi-bbs", "ANSI", "ansi", "pcansi", "pcansi-m",
                           "ansi.sys", "ansi.sysk", "ansi.sys-old", "ansisys", "ansisysk"})
    EXPECT_TRUE(console::is_pc_terminal_type(term)) << term;
  for (const char* term : {"xterm-256color", "ansi-m", "ansi80x25", "linux", "screen", "vt100",
                           "syncterminal", "", "pcansix"})
    EXPECT_FALSE(console::is_pc_terminal_type(term)) << term;
}

struct CharsetCase {
  std::optional<Charset> setting;
  bool pc_terminal;
  const char* codeset;
  Charset expected;
};

TEST(TerminalTypes, TheCharsetGoesBySettingThenTerminalThenLocale) {
  const CharsetCase cases[] = {
      {std::nullopt, true, "UTF-8", Charset::cp437},     // a BBS terminal in a UTF-8 locale
      {Charset::utf8, true, "UTF-8", Charset::utf8},     // unless the setting says
      {Charset::cp437, false, "UTF-8", Charset::cp437},  // either way
      {Charset::ascii, true, "UTF-8", Charset::ascii},   //
      {std::nullopt, false, "UTF-8", Charset::utf8},     // then the locale
      {std::nullopt, false, "IBM437", Charset::cp437},   //
      {std::nullopt, false, "ANSI_X3.4-1968", Charset::ascii},
      {std::nullopt, false, "ISO-8859-1", Charset::ascii},
  };
  for (const CharsetCase& c : cases)
    EXPECT_EQ(console::choose_charset(c.setting, c.pc_terminal, c.codeset), c.expected)
        << c.codeset << " " << c.pc_terminal;
}

TEST(Settings, ValuesAreReadStrictly) {
  EXPECT_EQ(console::parse_charset("cp437"), Charset::cp437);
  EXPECT_EQ(console::parse_charset("CP437"), Charset::cp437);
  EXPECT_EQ(console::parse_charset("utf-8"), Charset::utf8);
  EXPECT_EQ(console::parse_charset("UTF8"), Charset::utf8);
  EXPECT_EQ(console::parse_charset("ascii"), Charset::ascii);
  EXPECT_EQ(console::parse_charset("latin1"), std::nullopt);
  EXPECT_EQ(console::parse_baud("2400"), 2400);
  EXPECT_EQ(console::parse_baud("14400"), 14400);
  for (const char* bad : {"", "fast", "2400bps", "-2400", "24 00", "100", "2000000", "99999999999"})
    EXPECT_EQ(console::parse_baud(bad), std::nullopt) << bad;
}

// A value that cannot be used is said, without its controls, and left out.
TEST(Settings, AnUnusableValueIsSaidAndLeftOut) {
  setenv("DIALPAPER_CHARSET", "ebcdic\x1b[2J", 1);
  setenv("DIALPAPER_BAUD", "2400", 1);
  char buf[512] = {};
  std::FILE* out = fmemopen(buf, sizeof buf - 1, "w");
  const console::Settings s = console::read_settings(out);
  std::fclose(out);
  unsetenv("DIALPAPER_CHARSET");
  unsetenv("DIALPAPER_BAUD");
  EXPECT_EQ(s.charset, std::nullopt);
  EXPECT_EQ(s.bits_per_second, 2400);
  const std::string said = buf;
  EXPECT_NE(said.find("DIALPAPER_CHARSET is \"ebcdic?[2J\""), std::string::npos) << said;
  EXPECT_EQ(said.find('\x1b'), std::string::npos);
}

}  // namespace
