// A screen shown while it is written: the frames a screen makes on a paced
// display, the model after each, and what a pause between frames answers.
// The clock is a fake one; nothing here sleeps.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "console/core/console.h"
#include "console/core/key_decoder.h"
#include "console/posix/terminal.h"
#include "issue/model.h"
#include "tests/screen_trace.h"
#include "tests/scripted_console.h"

namespace {

using issue::dialpaper_issue;
using testing_support::ScriptedConsole;

int non_blank(const console::ScreenModel& s) {
  int n = 0;
  for (const console::Cell& c : s.cells) n += c.ch != ' ';
  return n;
}

TEST(Pacing, TheTitleAssemblesFrameByFrame) {
  ScriptedConsole con;
  con.frame = 333;
  const std::string title = dialpaper_issue.intro[0];
  console::write_output(title);
  ASSERT_EQ(con.frames.size(), (title.size() + 332) / 333);
  int drawn = -1;
  for (std::size_t k = 0; k < con.frames.size(); ++k) {
    const std::string written = title.substr(0, std::min(title.size(), (k + 1) * 333));
    EXPECT_EQ(con.frames[k].cells, testing_support::trace_screen(written).screen.cells) << k;
    EXPECT_GT(non_blank(con.frames[k]), drawn) << "frame " << k << " adds to the title";
    drawn = non_blank(con.frames[k]);
  }
  EXPECT_EQ(con.frames.back().cells, console::screen().cells);
}

TEST(Pacing, TheFramesFollowTheScreensSize) {
  const issue::Section* b = issue::find_section(dialpaper_issue, 'B');
  ASSERT_NE(b, nullptr);
  for (issue::Screen s : {dialpaper_issue.cover, dialpaper_issue.farewell[0], b->items[9].screen}) {
    ScriptedConsole con;
    con.frame = 333;
    console::write_output(s);
    const std::size_t size = std::string(s).size();
    EXPECT_EQ(con.frames.size(), (size + 332) / 333) << size;
  }
  ScriptedConsole unpaced;
  console::write_output(dialpaper_issue.cover);
  EXPECT_TRUE(unpaced.frames.empty());
}

TEST(Pacing, ACtrlCWhileAScreenIsWrittenEndsAtOnce) {
  ScriptedConsole con;
  con.frame = 333;
  con.idle_answer = console::KeyEvent{console::KeyEvent::Kind::end};
  EXPECT_TRUE(
      testing_support::runs_to_end([] { console::write_output(dialpaper_issue.intro[0]); }));
  EXPECT_EQ(con.frames.size(), 1u);
}

// The terminal takes a screen at 20,000 bytes a second; after a pause
// the count starts afresh.
std::chrono::steady_clock::time_point fake_now;
std::chrono::steady_clock::time_point fake_clock() {
  return fake_now;
}

TEST(Pacing, TheTerminalTakesTwentyThousandBytesASecond) {
  const int null_fd = open("/dev/null", O_WRONLY);
  ASSERT_GE(null_fd, 0);
  {
    console::TerminalOutput out(null_fd, {}, fake_clock);
    EXPECT_EQ(out.frame_bytes(), 333u);  // 20,000 bytes a second
    const console::ScreenModel screen;
    EXPECT_EQ(out.show_frame(screen, 333), 16);  // 333 bytes at 20,000 a second
    EXPECT_EQ(out.show_frame(screen, 333), 33);  // no time has passed: both frames due
    fake_now += std::chrono::milliseconds(33);
    EXPECT_EQ(out.show_frame(screen, 1), 0);     // a newline takes a twentieth of a ms
    EXPECT_EQ(out.show_frame(screen, 333), 17);  // and what was left over counts
    fake_now += std::chrono::seconds(1);
    EXPECT_EQ(out.show_frame(screen, 333), 16);  // after a pause, counted afresh
  }
  close(null_fd);
}

// Between frames, typed keys stay pending and a typed Ctrl-C is answered.
TEST(Pacing, APauseKeepsKeysAndAnswersCtrlC) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  console::TerminalKeys keys(
      pipe_fds[0], console::KeyDecoder(console::builtin_key_strings(), console::Charset::utf8));
  ASSERT_EQ(write(pipe_fds[1], "a", 1), 1);
  EXPECT_FALSE(keys.idle(20).has_value());
  EXPECT_TRUE(keys.pending());
  ASSERT_EQ(write(pipe_fds[1], "\x03", 1), 1);
  const auto answer = keys.idle(5000);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->kind, console::KeyEvent::Kind::end);
  close(pipe_fds[1]);
  close(pipe_fds[0]);
}

}  // namespace
