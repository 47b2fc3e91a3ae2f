#include "serve/telnet_protocol.h"

#include <algorithm>
#include <cctype>

namespace serve::telnet {
namespace {

// A subnegotiation longer than this is no terminal type or window size: dropped.
constexpr std::size_t longest_subnegotiation = 64;

// What the server does, and what it asks the caller to do, at the opening;
// every other option is refused either way.
constexpr std::uint8_t offered_by_server[] = {option_echo, option_sga, option_binary};
constexpr std::uint8_t asked_of_caller[] = {option_binary, option_sga, option_ttype, option_naws};

template <std::size_t N>
bool among(const std::uint8_t (&options)[N], std::uint8_t option) {
  return std::find(std::begin(options), std::end(options), option) != std::end(options);
}

void append_command(std::string& out, std::uint8_t verb, std::uint8_t option) {
  out += static_cast<char>(iac);
  out += static_cast<char>(verb);
  out += static_cast<char>(option);
}

int big_endian_16(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

}  // namespace

std::optional<std::string> terminal_type_from(std::string_view sent) {
  if (sent.empty() || sent.size() > longest_terminal_type) return std::nullopt;
  std::string type;
  for (const char c : sent) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '-' && c != '.' && c != '_' && c != '+') return std::nullopt;
    type += static_cast<char>(std::tolower(u));
  }
  return type;
}

std::string Session::opening() {
  std::string out;
  for (const std::uint8_t option : offered_by_server) {
    ours_[option] = State::want_yes;
    append_command(out, verb_will, option);
  }
  for (const std::uint8_t option : asked_of_caller) {
    theirs_[option] = State::want_yes;
    append_command(out, verb_do, option);
  }
  return out;
}

bool Session::take_window_change() {
  const bool changed = window_changed_;
  window_changed_ = false;
  return changed;
}

void Session::receive(std::string_view bytes, std::string& keys, std::string& replies) {
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    switch (parse_) {
      case Parse::data:
        if (byte == iac)
          parse_ = Parse::command;
        else
          take_key(byte, keys);
        break;
      case Parse::command:
        parse_ = Parse::data;
        if (byte == iac) {
          take_key(byte, keys);
        } else if (byte >= verb_will) {
          verb_ = byte;
          parse_ = Parse::option;
        } else if (byte == sb) {
          sub_.clear();
          sub_overflow_ = false;
          parse_ = Parse::sub;
        }
        // NOP, go-ahead, break, interrupt, are-you-there and the others: nothing to do.
        break;
      case Parse::option:
        command(verb_, byte, replies);
        parse_ = Parse::data;
        break;
      case Parse::sub:
        if (byte == iac) {
          parse_ = Parse::sub_command;
        } else if (sub_.size() < longest_subnegotiation) {
          sub_ += static_cast<char>(byte);
        } else {
          sub_overflow_ = true;
        }
        break;
      case Parse::sub_command:
        if (byte == iac) {  // a doubled IAC inside: one 255
          if (sub_.size() < longest_subnegotiation)
            sub_ += static_cast<char>(byte);
          else
            sub_overflow_ = true;
          parse_ = Parse::sub;
        } else if (byte == se) {
          if (!sub_overflow_) subnegotiation();
          parse_ = Parse::data;
        } else {
          // IAC and anything else ends a subnegotiation that was never
          // closed: it is dropped, and the byte read as a command.
          parse_ = Parse::command;
          receive(std::string_view(&c, 1), keys, replies);
        }
        break;
    }
  }
}

// RFC 1143's tables, for the caller's options (WILL, WONT) and the server's (DO, DONT).
void Session::command(std::uint8_t verb, std::uint8_t option, std::string& replies) {
  const bool theirs = verb == verb_will || verb == verb_wont;
  const bool enable = verb == verb_will || verb == verb_do;
  State& state = theirs ? theirs_[option] : ours_[option];
  const bool supported = theirs ? among(asked_of_caller, option) : among(offered_by_server, option);
  const std::uint8_t agree = theirs ? verb_do : verb_will;
  const std::uint8_t refuse = theirs ? verb_dont : verb_wont;
  const State before = state;
  if (enable) {
    switch (state) {
      case State::no:
        if (supported) {
          state = State::yes;
          append_command(replies, agree, option);
        } else {
          append_command(replies, refuse, option);
        }
        break;
      case State::yes:
        break;
      case State::want_no:  // a refusal answered by an agreement: the refusal stands
        state = State::no;
        break;
      case State::want_yes:
        state = State::yes;
        break;
    }
  } else {
    if (state == State::yes) append_command(replies, refuse, option);
    state = State::no;
  }
  if (!theirs) return;
  if (state == State::yes && before != State::yes) enabled_theirs(option, replies);
  if (state == State::no && before != State::no) disabled_theirs(option);
}

void Session::enabled_theirs(std::uint8_t option, std::string& replies) {
  if (option == option_ttype) {
    replies += static_cast<char>(iac);
    replies += static_cast<char>(sb);
    replies += static_cast<char>(option_ttype);
    replies += static_cast<char>(ttype_send);
    replies += static_cast<char>(iac);
    replies += static_cast<char>(se);
  }
}

void Session::disabled_theirs(std::uint8_t option) {
  if (option == option_ttype) type_settled_ = true;
  if (option == option_naws) size_settled_ = true;
}

void Session::subnegotiation() {
  if (sub_.empty()) return;
  const auto option = static_cast<std::uint8_t>(sub_[0]);
  if (option == option_ttype && sub_.size() >= 2 &&
      static_cast<std::uint8_t>(sub_[1]) == ttype_is) {
    // The first type named is the terminal's own; a later one is ignored.
    if (!type_settled_) terminal_type_ = terminal_type_from(std::string_view(sub_).substr(2));
    type_settled_ = true;
  } else if (option == option_naws && sub_.size() == 5) {
    const WindowSize size{big_endian_16(sub_, 1), big_endian_16(sub_, 3)};
    size_settled_ = true;
    // A zero is a size the caller does not know (RFC 1073).
    if (size.columns > 0 && size.rows > 0 && window_ != size) {
      window_ = size;
      window_changed_ = true;
    }
  }
}

// Enter comes as CR LF from most clients, and outside binary as the NVT's
// CR NUL: either is one CR. In binary a NUL after CR is kept, since it may
// begin a PC's extended key.
void Session::take_key(std::uint8_t byte, std::string& keys) {
  if (after_cr_) {
    after_cr_ = false;
    if (byte == '\n' || (byte == 0 && !binary_from_caller())) return;
  }
  after_cr_ = byte == '\r';
  keys += static_cast<char>(byte);
}

void Session::encode(std::string_view bytes, std::string& out) const {
  const bool binary = binary_to_caller();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    out += c;
    if (static_cast<std::uint8_t>(c) == iac) {
      out += c;
    } else if (c == '\r' && !binary && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) {
      out += '\0';
    }
  }
}

}  // namespace serve::telnet
