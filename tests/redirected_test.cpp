// Output that is not a terminal: the stream's bytes go out as written and
// the screen model, which nothing can show, is not drawn on.
#include "console/posix/redirected.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "console/core/console.h"
#include "tests/scripted_console.h"

namespace {

TEST(Redirected, TheModelIsFedOnlyWhereItCanBeSeen) {
  testing_support::ScriptedConsole con;
  console::write_output("\x1b[2;3H\x1b[1;33mseen");
  EXPECT_EQ(testing_support::row_text(console::screen(), 2, 3, 6), "seen");
  EXPECT_EQ(console::screen().at(2, 1).attr, 0x0E);

  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  {
    console::RedirectedOutput out(pipe_fds[1]);
    console::attach(out, con);
    const console::ScreenModel before = console::screen();
    console::write_output("\x1b[2J\x1b[5;5Hunseen\n");
    EXPECT_EQ(console::screen().cells, before.cells);
    EXPECT_EQ(console::screen().col, before.col);
    out.finish(console::screen());
  }
  close(pipe_fds[1]);
  char buf[64];
  const ssize_t n = read(pipe_fds[0], buf, sizeof buf);
  close(pipe_fds[0]);
  EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0),
            "\x1b[2J\x1b[5;5Hunseen\r\n");
}

}  // namespace
