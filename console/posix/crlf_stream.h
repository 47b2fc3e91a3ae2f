// Bytes to a file descriptor as the PC's text mode writes them: each LF goes
// out as CR LF, collected in 512-byte blocks.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace console {

// Writes all of bytes to fd, waiting for a descriptor that takes them slowly
// (or is non-blocking); false if a write failed (the rest is dropped). Once
// the reader is asked to end, a write that cannot go on is given up, and
// none waits more than a second.
bool write_all(int fd, const char* bytes, std::size_t size);

// The far end of fd has closed (a pipe's reader, a terminal's hang-up).
bool far_end_closed(int fd);

class CrLfStream {
 public:
  explicit CrLfStream(int fd) : fd_(fd) {}

  void put(char byte);
  void write(std::string_view bytes);
  void flush();
  // A write has failed since the stream was made.
  bool failed() const { return failed_; }
  // Nothing reads the descriptor any more (a pipe or socket closed at its end).
  bool closed() const { return closed_; }
  int fd() const { return fd_; }

 private:
  void add(char byte);

  int fd_;
  std::array<char, 512> block_{};
  std::size_t used_ = 0;
  bool failed_ = false;
  bool closed_ = false;
};

}  // namespace console
