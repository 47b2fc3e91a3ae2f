#include "console/crlf_stream.h"

#include <unistd.h>

#include <cerrno>

namespace console {

bool write_all(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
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
  if (!failed_ && !write_all(fd_, block_.data(), used_)) failed_ = true;
  used_ = 0;
}

}  // namespace console
