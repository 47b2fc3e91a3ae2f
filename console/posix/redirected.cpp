#include "console/posix/redirected.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/posix/signals.h"

namespace console {

KeyEvent RedirectedKeys::next() {
  if (kept_) return *std::exchange(kept_, std::nullopt);
  while (next_ == size_) {
    const WaitResult w = wait_readable(fd_, -1);
    if (w == WaitResult::interrupted) return {KeyEvent::Kind::end};
    if (w == WaitResult::resized) return {KeyEvent::Kind::redraw};
    if (w == WaitResult::stop) return {KeyEvent::Kind::stop};
    if (w == WaitResult::continued) return {KeyEvent::Kind::continued};
    const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return {KeyEvent::Kind::end};
    size_ = static_cast<std::size_t>(n);
    next_ = 0;
  }
  const std::uint8_t code = buffer_[next_++];
  after_zero_ = !after_zero_ && code == 0;
  return {KeyEvent::Kind::key, code};
}

// Only an extended key's second code is pending: the script's keys are
// never thrown away.
void RedirectedKeys::discard() {
  if (!after_zero_) return;
  const KeyEvent e = next();
  if (e.kind != KeyEvent::Kind::key) kept_ = e;
}

// The keys are a script: they wait, unread, for the display to change.
KeyEvent RedirectedKeys::wait_for_change() {
  switch (wait_readable(-1, -1)) {
    case WaitResult::stop:
      return {KeyEvent::Kind::stop};
    case WaitResult::continued:
      return {KeyEvent::Kind::continued};
    case WaitResult::interrupted:
      return {KeyEvent::Kind::end};
    default:
      return {KeyEvent::Kind::redraw};
  }
}

// The keys are a script; only signals are answered while time passes.
std::optional<KeyEvent> RedirectedKeys::idle(int ms) {
  switch (wait_readable(-1, ms)) {
    case WaitResult::stop:
      return KeyEvent{KeyEvent::Kind::stop};
    case WaitResult::continued:
      return KeyEvent{KeyEvent::Kind::continued};
    case WaitResult::interrupted:
      return KeyEvent{KeyEvent::Kind::end};
    case WaitResult::resized:
      return KeyEvent{KeyEvent::Kind::redraw};
    default:
      return std::nullopt;
  }
}

void RedirectedKeys::stop_process() {
  console::stop_process();
}

}  // namespace console
