// The console's pace: how long a screen still takes as its frames go out.
#include "console/core/pace.h"

#include <gtest/gtest.h>

namespace {

TEST(Pace, ScreensTakeTheirTimeFromTheFirstByteAfterAPause) {
  using Clock = console::Pace::Clock;
  using std::chrono::milliseconds;
  struct Step {
    std::size_t bytes;
    int at_ms;        // when the frame's bytes are written
    int expected_ms;  // how long the screen still takes then
  };
  // 1,000 bytes a second: a byte a ms.
  const Step steps[] = {
      {100, 0, 100},    // a screen starts
      {100, 50, 150},   // written ahead of its pace: the wait grows
      {100, 150, 150},  // still 50 ms behind
      {10, 1000, 10},   // after a pause the count starts again
      {0, 1000, 10},
  };
  console::Pace pace(1000);
  const Clock::time_point start{};
  for (const Step& s : steps)
    EXPECT_EQ(pace.after(s.bytes, start + milliseconds(s.at_ms)), s.expected_ms)
        << s.bytes << " bytes at " << s.at_ms << " ms";
}

}  // namespace
