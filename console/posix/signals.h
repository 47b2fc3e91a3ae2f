// Signals and waiting for input. Handlers only write to a self-pipe, so a
// wait never misses a signal that arrives just before it starts.
#pragma once

#include <cstdint>

namespace console {

enum class WaitResult : std::uint8_t { readable, timed_out, interrupted, resized, stop, continued };

// SIGTERM, SIGHUP and SIGINT end the reader; SIGWINCH repaints; SIGTSTP asks
// the terminal side to give the terminal back before the process stops, and
// SIGCONT to take it again; SIGPIPE and SIGXFSZ are ignored.
void install_signal_handlers();
// Stops the process as SIGTSTP would have; returns once it is continued.
void stop_process();
// Waits until fd is readable, timeout_ms passes (-1: no limit) or a signal arrives.
WaitResult wait_readable(int fd, int timeout_ms);
// A signal has asked the reader to end (it stays asked).
bool end_requested();
// A stop, continuation or resize that a wait took but could not answer is
// handed to the next wait.
void put_back(WaitResult signal);

// What output that waits for its reader still listens to: a typed Ctrl-C
// ends the wait as a signal does. The terminal's keys register themselves.
class EndWatch {
 public:
  virtual ~EndWatch() = default;
  virtual int fd() const = 0;
  // Reads what has arrived; true once the reader is to end.
  virtual bool read_for_end() = 0;
};
void set_end_watch(EndWatch* watch);

// Waits until fd takes more bytes; false when the reader is to end first (a
// signal, or the end watch's Ctrl-C or hang-up).
bool wait_writable(int fd);

}  // namespace console
