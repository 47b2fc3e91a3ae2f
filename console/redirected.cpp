#include "console/redirected.h"

#include <unistd.h>

#include <cerrno>

#include "console/signals.h"

namespace console {

void write_all(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

void RedirectedOutput::put(char byte) {
  block_[used_++] = byte;
  if (used_ == block_.size()) flush();
}

void RedirectedOutput::stream_bytes(std::string_view bytes) {
  for (char b : bytes) {
    if (b == '\n') put('\r');
    put(b);
  }
}

void RedirectedOutput::flush() {
  write_all(fd_, block_.data(), used_);
  used_ = 0;
}

KeyEvent RedirectedKeys::next() {
  while (next_ == size_) {
    const WaitResult w = wait_readable(fd_, -1);
    if (w == WaitResult::interrupted) return {KeyEvent::Kind::end};
    if (w == WaitResult::resized) return {KeyEvent::Kind::redraw};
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

}  // namespace console
