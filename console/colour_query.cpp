#include "console/colour_query.h"

#include <unistd.h>

#include <chrono>

#include "console/crlf_stream.h"
#include "console/signals.h"

namespace console {
namespace {

constexpr char esc = '\x1b';

// The end of a string terminated by ST (ESC \), from `from`; npos if unfinished.
std::size_t string_end(std::string_view s, std::size_t from) {
  const std::size_t st = s.find("\x1b\\", from);
  return st == std::string_view::npos ? st : st + 2;
}

// The end of a CSI sequence ending in `final`; npos if unfinished.
std::size_t csi_end(std::string_view s, std::size_t from) {
  for (std::size_t i = from + 2; i < s.size(); ++i)
    if (s[i] >= 0x40 && s[i] <= 0x7E) return i + 1;
  return std::string_view::npos;
}

// DECRQSS: "1$r" and the parameters in force; the 24-bit colour survives as
// 48;2;1;2;3 or 48:2::1:2:3 (or 48:2:1:2:3).
bool keeps_true_colour(std::string_view reply) {
  return reply.find("1$r") != std::string_view::npos &&
         (reply.find("48;2;1;2;3") != std::string_view::npos ||
          reply.find("48:2::1:2:3") != std::string_view::npos ||
          reply.find("48:2:1:2:3") != std::string_view::npos);
}

// XTGETTCAP: "1+r" followed by the capability's name in hex means it exists.
bool has_rgb(std::string_view reply) {
  return reply.find("1+r524742") != std::string_view::npos;
}

}  // namespace

QueryAnswer read_query_answers(std::string_view bytes) {
  QueryAnswer a;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == esc && i + 1 < bytes.size() && bytes[i + 1] == 'P') {  // DCS ... ST
      const std::size_t end = string_end(bytes, i + 2);
      if (end == std::string_view::npos) {  // the rest comes later, to the keys' decoder
        a.typed.append(bytes.substr(i));
        break;
      }
      const std::string_view reply = bytes.substr(i, end - i);
      a.true_colour = a.true_colour || keeps_true_colour(reply) || has_rgb(reply);
      i = end;
    } else if (bytes[i] == esc && i + 2 < bytes.size() && bytes[i + 1] == '[' &&
               bytes[i + 2] == '?') {  // the device attributes: ESC [ ? ... c
      const std::size_t end = csi_end(bytes, i);
      if (end == std::string_view::npos) {
        a.typed.append(bytes.substr(i));
        break;
      }
      a.complete = a.complete || bytes[end - 1] == 'c';
      i = end;
    } else {
      a.typed += bytes[i++];
    }
  }
  return a;
}

QueryAnswer ask_true_colour(int in_fd, int out_fd, int timeout_ms) {
  using namespace std::chrono;
  (void)write_all(out_fd, colour_query.data(), colour_query.size());  // unsent: no answer comes
  const auto until = steady_clock::now() + milliseconds(timeout_ms);
  std::string got;
  for (;;) {
    const QueryAnswer a = read_query_answers(got);
    const auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
    if (a.complete || left <= 0) return a;
    const WaitResult w = wait_readable(in_fd, static_cast<int>(left));
    if (w == WaitResult::timed_out) continue;
    if (w != WaitResult::readable) {  // an end or a stop does not wait for the answer
      put_back(w);
      return read_query_answers(got);
    }
    char buf[256];
    const ssize_t n = read(in_fd, buf, sizeof buf);
    if (n <= 0) return read_query_answers(got);
    got.append(buf, static_cast<std::size_t>(n));
  }
}

}  // namespace console
