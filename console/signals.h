// Signals and waiting for input. Handlers only write to a self-pipe, so a
// wait never misses a signal that arrives just before it starts.
#pragma once

namespace console {

enum class WaitResult { readable, timed_out, interrupted, resized };

// SIGTERM, SIGHUP and SIGINT end the reader; SIGWINCH repaints; SIGPIPE is ignored.
void install_signal_handlers();
// Waits until fd is readable, timeout_ms passes (-1: no limit) or a signal arrives.
WaitResult wait_readable(int fd, int timeout_ms);

}  // namespace console
