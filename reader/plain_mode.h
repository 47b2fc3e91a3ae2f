// Plain mode: "/0" on the command line. No intro or farewell screens, and
// extended keys do nothing.
#pragma once

#include <cstdint>

namespace reader {

extern std::int16_t plain_mode;  // 0 or 1, set once before anything is shown

}  // namespace reader
