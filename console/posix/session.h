// Chooses how the console meets the outside: a terminal or redirected
// streams, separately for input and output.
#pragma once

namespace console {

void start_console();

}  // namespace console
