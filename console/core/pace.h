// The pace at which a PC console of the day put a screen up. A display that
// shows a screen while it is written (the terminal, the web page) shows it
// a frame at a time and holds the frames to this pace.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace console {

inline constexpr int console_bytes_per_second = 20000;
inline constexpr int frames_per_second = 60;
// The stream bytes of one frame.
inline constexpr std::size_t bytes_per_frame = console_bytes_per_second / frames_per_second;
// The same at another pace (a modem's: bits a second / 10); a byte at least.
constexpr std::size_t frame_bytes_at(int bytes_per_second) {
  return bytes_per_second < frames_per_second
             ? 1
             : static_cast<std::size_t>(bytes_per_second / frames_per_second);
}

// A screen's bytes take their time, counted from the first byte after a
// pause; a frame waits only for what is due.
class Pace {
 public:
  using Clock = std::chrono::steady_clock;
  explicit Pace(int bytes_per_second = console_bytes_per_second)
      : bytes_per_second_(bytes_per_second) {}

  // How many ms the screen still takes once `bytes` more are out, at `now`.
  int after(std::size_t bytes, Clock::time_point now) {
    using namespace std::chrono;
    if (due_ < now) due_ = now;
    due_ += duration_cast<Clock::duration>(seconds(1)) * static_cast<std::int64_t>(bytes) /
            bytes_per_second_;
    return static_cast<int>(floor<milliseconds>(due_ - now).count());
  }

 private:
  int bytes_per_second_;
  Clock::time_point due_{};
};

}  // namespace console
