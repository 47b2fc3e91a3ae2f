// The console when standard output or input is not a terminal: the stream's
// bytes go out as written (LF as CR LF), and every input byte is a key code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/core/backend.h"
#include "console/posix/crlf_stream.h"

namespace console {

// Output errors are ignored, but an output that nothing reads any more
// (a pipe whose reader has gone) ends the reader.
class RedirectedOutput final : public OutputSink {
 public:
  explicit RedirectedOutput(int fd) : out_(fd) {}
  void stream_bytes(std::string_view bytes) override { out_.write(bytes); }
  void present(const ScreenModel&) override {}
  void finish(const ScreenModel&) override { out_.flush(); }
  bool shows_model() const override { return false; }
  bool closed() const override { return out_.closed() || far_end_closed(out_.fd()); }

 private:
  CrLfStream out_;
};

class RedirectedKeys final : public KeySource {
 public:
  explicit RedirectedKeys(int fd) : fd_(fd) {}
  // Only the second code of an extended key counts as pending, so a script
  // of keys is never thrown away by a wait.
  bool pending() override { return after_zero_; }
  KeyEvent next() override;
  KeyEvent wait_for_change() override;
  std::optional<KeyEvent> idle(int ms) override;
  void discard() override;
  void stop_process() override;

 private:
  int fd_;
  std::optional<KeyEvent> kept_;  // what a discard met that was not a key
  bool after_zero_ = false;
  std::array<std::uint8_t, 512> buffer_{};
  std::size_t size_ = 0;
  std::size_t next_ = 0;
};

}  // namespace console
