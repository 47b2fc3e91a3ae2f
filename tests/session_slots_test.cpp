#include "serve/session_slots.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

namespace {

using serve::Admission;

TEST(SourceKey, OneKeyPerIPv4AddressAndPerIPv6Prefix) {
  const std::optional<std::uint64_t> v4 = serve::source_key("192.0.2.7");
  ASSERT_TRUE(v4);
  EXPECT_EQ(*v4, 0xC0000207U);
  EXPECT_EQ(serve::source_key("::ffff:192.0.2.7"), v4);
  EXPECT_NE(serve::source_key("192.0.2.8"), v4);

  // One subscriber holds a whole /64: its addresses are one source.
  const auto v6 = serve::source_key("2001:db8:1:2::5");
  ASSERT_TRUE(v6);
  EXPECT_GE(*v6, std::uint64_t{1} << 32) << "an IPv6 source is apart from every IPv4 one";
  EXPECT_EQ(serve::source_key("2001:db8:1:2:ffff:ffff:ffff:9"), v6);
  EXPECT_NE(serve::source_key("2001:db8:1:3::5"), v6);
  EXPECT_EQ(serve::source_key("2001:db8:1:2::5%eth0"), v6);

  for (const char* not_an_address : {"", "localhost", "192.0.2", "2001:db8::1::2", "1.2.3.4 22"})
    EXPECT_FALSE(serve::source_key(not_an_address)) << not_an_address;
}

// Each session of a test is an open file description of the sessions file,
// as each gate's open(2) is.
class SessionSlots : public testing_support::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    path_ = (dir_ / "sessions").string();
    close(open(path_.c_str(), O_WRONLY | O_CREAT, 0444));
  }
  void TearDown() override {
    for (int fd : open_) close(fd);
    TempDirTest::TearDown();
  }
  int call() {
    open_.push_back(open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    return open_.back();
  }
  Admission call_from(const char* address, serve::Limits limits) {
    return serve::take_slot(call(), *serve::source_key(address), limits);
  }
  void hang_up(int session) {
    close(session);
    std::erase(open_, session);
  }

  std::string path_;
  std::vector<int> open_;
};

TEST_F(SessionSlots, LimitsFromOneSourceAndInAll) {
  const serve::Limits limits{.total = 3, .per_source = 2};
  EXPECT_EQ(call_from("198.51.100.1", limits), Admission::admitted);
  EXPECT_EQ(call_from("198.51.100.1", limits), Admission::admitted);
  EXPECT_EQ(call_from("198.51.100.1", limits), Admission::source_full);
  EXPECT_EQ(call_from("::ffff:198.51.100.1", limits), Admission::source_full);
  EXPECT_EQ(call_from("198.51.100.2", limits), Admission::admitted);
  EXPECT_EQ(call_from("2001:db8::1", limits), Admission::all_full);
  // A refused call held nothing; an ended session's slots are free again.
  hang_up(open_.front());
  EXPECT_EQ(call_from("2001:db8::1", limits), Admission::admitted);
  EXPECT_EQ(call_from("198.51.100.1", limits), Admission::all_full);
}

// Past 256, the gate probes 256 slots of all at random: it refuses only when
// nearly all are held (the chance of a first refusal below 95% of the limit
// is about one in 100000), and never lets more in than the limit.
TEST_F(SessionSlots, ALargeLimitIsHeldToWithinAFewSessions) {
  const serve::Limits limits{.total = 300, .per_source = 1};
  std::uint64_t source = 1;
  int let_in = 0;
  while (serve::take_slot(call(), source++, limits) == Admission::admitted) ++let_in;
  EXPECT_GE(let_in, 285) << "refused while the board had room";
  for (int i = 0; i < 200; ++i) {
    if (serve::take_slot(call(), source++, limits) == Admission::admitted) ++let_in;
  }
  EXPECT_LE(let_in, 300);
}

TEST_F(SessionSlots, NoneIsNoLimit) {
  for (int i = 0; i < 30; ++i) ASSERT_EQ(call_from("203.0.113.9", {}), Admission::admitted) << i;
  EXPECT_EQ(call_from("203.0.113.9", {.total = 0, .per_source = 30}), Admission::admitted)
      << "the sessions let in without a limit hold no slot";
  EXPECT_EQ(call_from("203.0.113.9", {.total = 0, .per_source = 1}), Admission::source_full);
}

// The gate takes the slots and becomes the reader: the slots go with the
// descriptor into the program it runs, and end when that program ends.
TEST_F(SessionSlots, TheProgramRunAfterTheGateHoldsTheSlots) {
  const serve::Limits limits{.total = 0, .per_source = 1};
  const int session = call();
  int taken[2];
  ASSERT_EQ(pipe2(taken, O_CLOEXEC), 0);
  const pid_t reader = fork();
  if (reader == 0) {
    const char admitted =
        serve::take_slot(session, *serve::source_key("192.0.2.1"), limits) == Admission::admitted;
    fcntl(session, F_SETFD, 0);
    if (write(taken[1], &admitted, 1) != 1) _exit(2);
    execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(3);
  }
  close(taken[1]);
  hang_up(session);  // only the child's copy holds it now
  char admitted = 0;
  ASSERT_EQ(read(taken[0], &admitted, 1), 1);
  EXPECT_TRUE(admitted);
  // The end of the pipe: the exec has closed the child's write end.
  EXPECT_EQ(read(taken[0], &admitted, 1), 0);
  close(taken[0]);
  EXPECT_EQ(call_from("192.0.2.1", limits), Admission::source_full)
      << "the program the gate ran holds no slot";
  kill(reader, SIGKILL);
  int status = 0;
  waitpid(reader, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child did not run the program: " << status;
  EXPECT_EQ(call_from("192.0.2.1", limits), Admission::admitted);
}

}  // namespace
