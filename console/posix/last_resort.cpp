#include "console/posix/last_resort.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>

namespace console {
namespace {

struct Kept {
  volatile sig_atomic_t modes_fd = -1;
  termios modes{};
  volatile sig_atomic_t screen_fd = -1;
  char screen[64] = {};
  volatile sig_atomic_t screen_size = 0;
};

Kept kept;

constexpr int fatal_signals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
// What each fatal signal did before (the default, or a sanitizer's report):
// it still does it, once the terminal is given back.
struct sigaction before[std::size(fatal_signals)];

extern "C" void on_fatal_signal(int sig) {
  give_terminal_back();
  for (std::size_t i = 0; i < std::size(fatal_signals); ++i)
    if (fatal_signals[i] == sig) sigaction(sig, &before[i], nullptr);
  raise(sig);
}

[[noreturn]] void on_terminate() {
  give_terminal_back();
  std::abort();
}

}  // namespace

void install_last_resort() {
  std::set_terminate(on_terminate);
  struct sigaction sa {};
  sa.sa_handler = on_fatal_signal;
  sigemptyset(&sa.sa_mask);
  for (std::size_t i = 0; i < std::size(fatal_signals); ++i)
    sigaction(fatal_signals[i], &sa, &before[i]);
}

void keep_modes(int fd, const termios& modes) {
  kept.modes_fd = -1;
  kept.modes = modes;
  kept.modes_fd = fd;
}

void forget_modes() {
  kept.modes_fd = -1;
}

void keep_screen_restore(int fd, std::string_view bytes) {
  kept.screen_fd = -1;
  const std::size_t n = bytes.size() < sizeof kept.screen ? bytes.size() : sizeof kept.screen - 1;
  std::memcpy(kept.screen, bytes.data(), n);
  kept.screen_size = static_cast<sig_atomic_t>(n);
  kept.screen_fd = fd;
}

void forget_screen_restore() {
  kept.screen_fd = -1;
}

// Only write and tcsetattr, both safe in a handler; each is done once.
void give_terminal_back() {
  if (const int fd = kept.screen_fd; fd >= 0) {
    kept.screen_fd = -1;
    [[maybe_unused]] const ssize_t n =
        write(fd, kept.screen, static_cast<size_t>(kept.screen_size));
  }
  if (const int fd = kept.modes_fd; fd >= 0) {
    kept.modes_fd = -1;
    tcsetattr(fd, TCSANOW, &kept.modes);
  }
}

}  // namespace console
