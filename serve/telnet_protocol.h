// The telnet side of the reading server's telnet front end, with no I/O of
// its own: bytes from the caller go in, and out come the keys for the
// reader's terminal and the server's answers; the reader's bytes go out
// encoded for the caller. It speaks what BBS terminals expect of a board:
// binary both ways, echo and no go-aheads by the server, the terminal's
// type (TTYPE) and its window's size (NAWS). Options are agreed by the
// "Q method" of RFC 1143, so that no answer is sent twice and no loop can
// start; every option it does not know is refused.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace serve::telnet {

// The bytes of the protocol (RFC 854), its verbs and the options spoken
// (RFC 856, 857, 858, 1091, 1073).
inline constexpr std::uint8_t iac = 255, sb = 250, se = 240;
inline constexpr std::uint8_t verb_dont = 254, verb_do = 253, verb_wont = 252, verb_will = 251;
inline constexpr std::uint8_t option_binary = 0, option_echo = 1, option_sga = 3, option_ttype = 24,
                              option_naws = 31;
inline constexpr std::uint8_t ttype_is = 0, ttype_send = 1;

// The longest terminal type taken; a longer one, or one with a character
// no terminal type has, is not taken.
inline constexpr std::size_t longest_terminal_type = 40;

struct WindowSize {
  int columns = 0;
  int rows = 0;
  bool operator==(const WindowSize&) const = default;
};

class Session {
 public:
  // What the server offers as the call opens.
  std::string opening();

  // Takes bytes from the caller: the keys (commands taken out, CR LF and the
  // NVT's CR NUL as one CR) are appended to `keys`, answers to `replies`.
  void receive(std::string_view bytes, std::string& keys, std::string& replies);

  // The reader's bytes as they go to the caller: IAC doubled, and outside
  // binary a lone CR followed by NUL, as the NVT has it.
  void encode(std::string_view bytes, std::string& out) const;

  // Whether the caller has said its type and its window's size, or refused to.
  bool settled() const { return type_settled_ && size_settled_; }
  // The terminal type the caller gave (lower case), if any.
  const std::optional<std::string>& terminal_type() const { return terminal_type_; }
  // The window's size as last given; empty until the caller gives one.
  std::optional<WindowSize> window() const { return window_; }
  // Whether a size has come since the last call.
  bool take_window_change();

  bool binary_to_caller() const { return ours_[option_binary] == State::yes; }
  bool binary_from_caller() const { return theirs_[option_binary] == State::yes; }
  bool echoes() const { return ours_[option_echo] == State::yes; }
  bool suppresses_go_ahead() const { return ours_[option_sga] == State::yes; }

 private:
  // An option's state on one side (RFC 1143, without its queue: the server
  // never changes its mind about an option once the call is open).
  enum class State : std::uint8_t { no, yes, want_no, want_yes };
  enum class Parse : std::uint8_t { data, command, option, sub, sub_command };

  void command(std::uint8_t verb, std::uint8_t option, std::string& replies);
  void subnegotiation();
  void enabled_theirs(std::uint8_t option, std::string& replies);
  void disabled_theirs(std::uint8_t option);
  void take_key(std::uint8_t byte, std::string& keys);

  std::array<State, 256> ours_{};    // what the server does (WILL, WONT)
  std::array<State, 256> theirs_{};  // what the caller does (DO, DONT)
  Parse parse_ = Parse::data;
  std::uint8_t verb_ = 0;
  std::string sub_;
  bool sub_overflow_ = false;
  bool after_cr_ = false;
  bool type_settled_ = false;
  bool size_settled_ = false;
  bool window_changed_ = false;
  std::optional<std::string> terminal_type_;
  std::optional<WindowSize> window_;
};

// A terminal type as the caller sent it, in lower case, if it is one.
std::optional<std::string> terminal_type_from(std::string_view sent);

}  // namespace serve::telnet
