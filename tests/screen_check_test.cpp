// The build's checks on content files.
#include "tools/screen_check.h"

#include <gtest/gtest.h>

namespace {

struct BadScreen {
  std::string bytes;
  int line;
  std::string message_part;
};

TEST(ScreenCheck, RefusesWhatBreaksTheFormat) {
  const BadScreen cases[] = {
      {"\x1b[2Jab\r\n", 1, "CR"},
      {"\x1b[2J\nx\ty", 2, "TAB"},
      {"\x1b[2J\n\nbell\x07", 3, "BEL"},
      {"\x1b[2Jback\x08", 1, "BS"},
      {"\x1b[2J\x0c", 1, "form feed"},
      {"\x1b[2J\x1a", 1, "end-of-file"},
      {std::string("\x1b[2Jx\0y", 7), 1, "0 byte"},
      {"\x1b[2J\n\x1b[1;33", 2, "without its letter"},
      {"\x1b[2J\x1b[1;3\x1b[0m", 1, "without its letter"},
      {"\x1b[2J\x1b"
       "7",
       1, "ESC not followed"},
      {"hello", 1, "start with ESC[2J"},
      {"\x1b[0m\x1b[2J", 1, "start with ESC[2J"},
  };
  for (const BadScreen& c : cases) {
    const auto error = tools::check_screen(c.bytes);
    ASSERT_TRUE(error) << c.message_part;
    EXPECT_EQ(error->line, c.line) << c.message_part;
    EXPECT_NE(error->message.find(c.message_part), std::string::npos) << error->message;
  }
}

TEST(ScreenCheck, AcceptsTheFormat) {
  EXPECT_FALSE(tools::check_screen("\x1b[2J\x1b[0;1;33;40mHi\n\x02\x04\x0F\x10\x11\xDB\x1b[255D"));
  EXPECT_FALSE(tools::check_screen("\x1b[2J"));
}

TEST(ScreenCheck, HelpTexts) {
  EXPECT_FALSE(tools::check_help_text(std::string(833, ' ')));
  const auto short_text = tools::check_help_text(std::string(832, ' '));
  ASSERT_TRUE(short_text);
  EXPECT_NE(short_text->message.find("833"), std::string::npos);
  std::string with_lf(833, ' ');
  with_lf[100] = '\n';
  ASSERT_TRUE(tools::check_help_text(with_lf));
  std::string with_esc(833, ' ');
  with_esc[5] = '\x1b';
  ASSERT_TRUE(tools::check_help_text(with_esc));
}

TEST(ScreenCheck, StripsSauce) {
  const std::string screen = "\x1b[2JArt";
  std::string sauce(128, ' ');
  sauce.replace(0, 7, "SAUCE00");
  sauce[104] = 0;
  EXPECT_EQ(tools::strip_sauce(screen + "\x1a" + sauce), screen);
  std::string with_comment = sauce;
  with_comment[104] = 1;
  const std::string comment = "COMNT" + std::string(64, 'c');
  EXPECT_EQ(tools::strip_sauce(screen + "\x1a" + comment + with_comment), screen);
  EXPECT_EQ(tools::strip_sauce(screen), screen);  // nothing to strip
}

}  // namespace
