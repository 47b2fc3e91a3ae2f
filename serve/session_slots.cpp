#include "serve/session_slots.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace serve {
namespace {

// The sessions file's byte ranges, a slot a byte: the slots of all sessions
// first, then a block for each source.
constexpr off_t all_slots_start = 0;
constexpr off_t source_slots_start = max_readers_limit;
constexpr off_t slots_per_source = max_per_source_limit;
// An IPv6 prefix is folded into this many bits, above the IPv4 addresses.
constexpr int ipv6_key_bits = 40;

off_t source_slots(std::uint64_t source) {
  return source_slots_start + static_cast<off_t>(source) * slots_per_source;
}

std::uint64_t big_endian(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

// Spreads the bits of a prefix before they are folded (splitmix64's finaliser).
std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9U;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebU;
  return z ^ (z >> 31);
}

struct flock one_byte(short type, off_t at) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = at;
  lock.l_len = 1;
  return lock;
}

constexpr off_t probe_failed = -1;

// The first slot `start + nth(i)`, for i below `probes`, that no session
// holds; `start + count` when those are held. A probe for a write lock meets
// every read lock that another open file description holds there, and walks
// all the file's locks to find it.
template <typename Nth>
off_t free_slot(int sessions, off_t start, int count, int probes, Nth nth) {
  for (int i = 0; i < probes; ++i) {
    const off_t at = start + nth(i);
    struct flock probe = one_byte(F_WRLCK, at);
    if (fcntl(sessions, F_OFD_GETLK, &probe) != 0) return probe_failed;
    if (probe.l_type == F_UNLCK) return at;
  }
  return start + count;
}

std::uint64_t fresh_seed() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return mix(static_cast<std::uint64_t>(now.tv_nsec) ^
             static_cast<std::uint64_t>(now.tv_sec) << 30 ^
             static_cast<std::uint64_t>(getpid()) << 40);
}

// Telling that every slot of a large limit is held would take a probe of
// each: past this many slots, the gate probes this many at random and takes
// the board for full when all are held. The slots are taken at random too,
// so a limit over it is held to within about 1%: refused at 98% of it one
// time in 180, at 99% one time in 13.
constexpr int most_probes_of_all = 256;

// A slot of all that no session holds. Not the lowest: taken from the lowest
// up, the held slots would be a block that every later gate probes through,
// each probe walking all the locks, at a cost growing with the square of the
// sessions. From anywhere, a free slot is a probe or two away until the
// limit is nearly reached.
off_t free_slot_of_all(int sessions, int count) {
  const std::uint64_t seed = fresh_seed();
  const auto n = static_cast<std::uint64_t>(count);
  if (count <= most_probes_of_all)
    return free_slot(sessions, all_slots_start, count, count,
                     [&](int i) { return static_cast<off_t>((seed + i) % n); });
  return free_slot(sessions, all_slots_start, count, most_probes_of_all,
                   [&](int i) { return static_cast<off_t>(mix(seed + i) % n); });
}

bool hold(int sessions, off_t at) {
  struct flock lock = one_byte(F_RDLCK, at);
  return fcntl(sessions, F_OFD_SETLK, &lock) == 0;
}

// While a gate chooses its slots, no other gate probes: a slot found free
// stays free until it is held. The file's flock(2) lock, apart from the
// slots' byte locks, serves.
class ChoosingTurn {
 public:
  explicit ChoosingTurn(int sessions) : sessions_(sessions) {
    constexpr int tries = 500;
    constexpr timespec pause{0, 10'000'000};
    for (int i = 0; i < tries; ++i) {
      if (flock(sessions_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) return;
      nanosleep(&pause, nullptr);
    }
    timed_out_ = true;
  }
  ~ChoosingTurn() {
    if (held_) flock(sessions_, LOCK_UN);
  }
  ChoosingTurn(const ChoosingTurn&) = delete;
  ChoosingTurn& operator=(const ChoosingTurn&) = delete;
  bool held() const { return held_; }
  bool timed_out() const { return timed_out_; }

 private:
  int sessions_;
  bool held_ = false;
  bool timed_out_ = false;
};

}  // namespace

std::optional<std::uint64_t> source_key(std::string_view address) {
  // A zone index ("%eth0") names the server's link, not the caller.
  const std::string text(address.substr(0, address.find('%')));
  unsigned char bytes[16];
  if (inet_pton(AF_INET, text.c_str(), bytes) == 1) return big_endian(bytes, 4);
  if (inet_pton(AF_INET6, text.c_str(), bytes) != 1) return std::nullopt;
  constexpr unsigned char v4_mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::equal(bytes, bytes + 12, v4_mapped)) return big_endian(bytes + 12, 4);
  return (std::uint64_t{1} << 32) + (mix(big_endian(bytes, 8)) >> (64 - ipv6_key_bits));
}

Admission take_slot(int sessions, std::uint64_t source, Limits limits) {
  const ChoosingTurn turn(sessions);
  if (!turn.held()) return turn.timed_out() ? Admission::busy : Admission::failed;
  off_t from_source = probe_failed;
  if (limits.per_source > 0) {
    const off_t start = source_slots(source);
    from_source = free_slot(sessions, start, limits.per_source, limits.per_source,
                            [](int i) { return static_cast<off_t>(i); });
    if (from_source == probe_failed) return Admission::failed;
    if (from_source == start + limits.per_source) return Admission::source_full;
  }
  off_t of_all = probe_failed;
  if (limits.total > 0) {
    of_all = free_slot_of_all(sessions, limits.total);
    if (of_all == probe_failed) return Admission::failed;
    if (of_all == all_slots_start + limits.total) return Admission::all_full;
  }
  for (const off_t slot : {from_source, of_all}) {
    if (slot != probe_failed && !hold(sessions, slot)) return Admission::failed;
  }
  return Admission::admitted;
}

}  // namespace serve
