// Counting the reading server's live sessions without a writable file: each
// session holds a read lock on one byte of a shared, read-only sessions file
// (an open-file-description lock, which the reader inherits and which ends
// with it, however it ends). One byte range counts all sessions, another
// range per source address counts that caller's. A front end of any kind
// (sshd's forced command, or another server that runs the gate in the jail)
// takes its slots through the same file, so the limits hold across them all.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace serve {

// The most a limit may be: the sizes of the byte ranges that hold the slots.
inline constexpr int max_readers_limit = 5000;
inline constexpr int max_per_source_limit = 1000;

// How many readers may hold a slot at once, in all and from one source; 0 is no limit.
struct Limits {
  int total = 0;
  int per_source = 0;
};

// A caller's source as a number: an IPv4 address (an IPv4-mapped IPv6 one
// too), or an IPv6 address's /64 prefix, since one subscriber holds a whole
// /64; nothing for text that is not an address.
std::optional<std::uint64_t> source_key(std::string_view address);

enum class Admission { admitted, source_full, all_full, busy, failed };

// Takes a slot from the source, and one of all, on the sessions file open at
// `sessions` (read-only is enough), unless either limit is reached. A
// second gate waits while one chooses its slots (`busy` after 5 s). The
// slots stay held by that open file description until its last descriptor
// closes.
Admission take_slot(int sessions, std::uint64_t source, Limits limits);

}  // namespace serve
