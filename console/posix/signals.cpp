#include "console/posix/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace console {
namespace {

int wake_pipe[2] = {-1, -1};
EndWatch* end_watch = nullptr;
std::atomic<bool> end_requested_flag{false};
std::atomic<bool> resize_requested{false};
std::atomic<bool> stop_requested{false};
std::atomic<bool> continued{false};

extern "C" void on_signal(int sig) {
  const int saved = errno;
  if (sig == SIGWINCH) {
    resize_requested = true;
  } else if (sig == SIGTSTP) {
    stop_requested = true;
  } else if (sig == SIGCONT) {
    continued = true;
  } else {
    end_requested_flag = true;
  }
  const char byte = 0;
  if (wake_pipe[1] >= 0) [[maybe_unused]]
    auto n = write(wake_pipe[1], &byte, 1);
  errno = saved;
}

void drain_wake_pipe() {
  char buf[64];
  while (read(wake_pipe[0], buf, sizeof buf) > 0) {
  }
}

}  // namespace

void install_signal_handlers() {
  if (wake_pipe[0] < 0 && pipe(wake_pipe) == 0) {
    for (int fd : wake_pipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGWINCH, SIGTSTP, SIGCONT})
    sigaction(sig, &sa, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  // Past a file-size limit a write fails (and the save says so) instead of
  // the signal ending the reader.
  std::signal(SIGXFSZ, SIG_IGN);
}

void stop_process() {
  struct sigaction ours {};
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(SIGTSTP, &plain, &ours);
  raise(SIGTSTP);  // stops here until SIGCONT
  sigaction(SIGTSTP, &ours, nullptr);
  continued = false;  // this continuation is answered by the caller
}

bool end_requested() {
  return end_requested_flag;
}

void put_back(WaitResult signal) {
  if (signal == WaitResult::stop) stop_requested = true;
  if (signal == WaitResult::continued) continued = true;
  if (signal == WaitResult::resized) resize_requested = true;
}

void set_end_watch(EndWatch* watch) {
  end_watch = watch;
}

bool wait_writable(int fd) {
  for (;;) {
    if (end_requested_flag) return false;
    pollfd fds[3] = {{fd, POLLOUT, 0}, {wake_pipe[0], POLLIN, 0}, {-1, POLLIN, 0}};
    if (end_watch) fds[2].fd = end_watch->fd();
    const int n = poll(fds, 3, -1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (fds[1].revents) drain_wake_pipe();
    if (fds[2].revents && end_watch->read_for_end()) return false;
    if (fds[0].revents) return true;  // room, or an error the write reports
  }
}

WaitResult wait_readable(int fd, int timeout_ms) {
  for (;;) {
    if (end_requested_flag) return WaitResult::interrupted;
    if (stop_requested.exchange(false)) return WaitResult::stop;
    if (continued.exchange(false)) return WaitResult::continued;
    if (resize_requested.exchange(false)) return WaitResult::resized;
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
    const int n = poll(fds, wake_pipe[0] >= 0 ? 2 : 1, timeout_ms);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return WaitResult::interrupted;
    if (n == 0) return WaitResult::timed_out;
    if (fds[1].revents) {
      drain_wake_pipe();
      continue;
    }
    return WaitResult::readable;  // data, end of file or hang-up: read() tells
  }
}

}  // namespace console
