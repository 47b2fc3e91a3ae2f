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

}  // namespace console
