// The console when standard output or input is not a terminal: the stream's
// bytes go out as written (LF as CR LF), and every input byte is a key code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/backend.h"

namespace console {

class RedirectedOutput final : public OutputSink {
 public:
  explicit RedirectedOutput(int fd) : fd_(fd) {}
  void stream_bytes(std::string_view bytes) override;
  void present(const ScreenModel&) override {}
  void finish(const ScreenModel&) override { flush(); }

 private:
  void put(char byte);
  void flush();

  int fd_;
  std::array<char, 512> block_{};
  std::size_t used_ = 0;
};

class RedirectedKeys final : public KeySource {
 public:
  explicit RedirectedKeys(int fd) : fd_(fd) {}
  // Only the second code of an extended key counts as pending, so a script
  // of keys is never thrown away by a wait.
  bool pending() override { return after_zero_; }
  KeyEvent next() override;

 private:
  int fd_;
  bool after_zero_ = false;
  std::array<std::uint8_t, 512> buffer_{};
  std::size_t size_ = 0;
  std::size_t next_ = 0;
};

// Writes all of bytes to fd, ignoring errors (a closed output never stops the reader).
void write_all(int fd, const char* bytes, std::size_t size);

}  // namespace console
