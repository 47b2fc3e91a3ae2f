#include "console/posix/crlf_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "console/posix/signals.h"

namespace console {
namespace {

constexpr int ending_write_ms = 1000;

// The descriptor's flags with O_NONBLOCK, for the life of the object: a
// write after an end request must not block on a reader that never reads.
class NonBlocking {
 public:
  explicit NonBlocking(int fd) : fd_(fd), flags_(fcntl(fd, F_GETFL)) {
    if (flags_ != -1 && (flags_ & O_NONBLOCK) == 0) fcntl(fd_, F_SETFL, flags_ | O_NONBLOCK);
  }
  ~NonBlocking() {
    if (flags_ != -1 && (flags_ & O_NONBLOCK) == 0) fcntl(fd_, F_SETFL, flags_);
  }
  NonBlocking(const NonBlocking&) = delete;
  NonBlocking& operator=(const NonBlocking&) = delete;

 private:
  int fd_;
  int flags_;
};

// The last writes of a reader that is to end: whatever the descriptor takes
// within the time left.
bool write_before_deadline(int fd, const char* bytes, std::size_t size) {
  using namespace std::chrono;
  const NonBlocking non_blocking(fd);
  const auto until = steady_clock::now() + milliseconds(ending_write_ms);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n > 0) {
      bytes += n;
      size -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    const auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, POLLOUT, 0};
    poll(&p, 1, static_cast<int>(left));
  }
  return true;
}

}  // namespace

bool write_all(int fd, const char* bytes, std::size_t size) {
  if (end_requested()) return write_before_deadline(fd, bytes, size);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n > 0) {
      bytes += n;
      size -= static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      if (!wait_writable(fd)) return false;
    } else if (n == 0 || errno != EINTR) {
      return false;
    }
    // A signal broke the write off: an end request is answered now, and the
    // rest is not waited for.
    if (size > 0 && end_requested()) return false;
  }
  return true;
}

bool far_end_closed(int fd) {
  pollfd p{fd, 0, 0};
  return poll(&p, 1, 0) == 1 && (p.revents & (POLLERR | POLLHUP)) != 0;
}

void CrLfStream::add(char byte) {
  block_[used_++] = byte;
  if (used_ == block_.size()) flush();
}

void CrLfStream::put(char byte) {
  if (byte == '\n') add('\r');
  add(byte);
}

void CrLfStream::write(std::string_view bytes) {
  for (char b : bytes) put(b);
}

void CrLfStream::flush() {
  if (!failed_ && !write_all(fd_, block_.data(), used_)) {
    failed_ = true;
    closed_ = errno == EPIPE;
  }
  used_ = 0;
}

}  // namespace console
