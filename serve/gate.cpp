// The reading server's login, inside its jail: the anonymous account's shell
// and sshd's forced command. It lets a caller in while the limits on
// sessions allow (from the caller's address, and in all), then becomes the
// reader, which inherits the slots and holds them until it ends. Outside the
// jail (`su` to the account, say) it runs nothing.
//
// Its settings are the jail's file /dialpaper-jail.conf, which
// dialpaper-serve writes; that file is also how the gate knows it is in the
// jail, since only root could put one at the system's root. The caller's
// address comes from sshd (SSH_CONNECTION), or from DIALPAPER_PEER where a
// front end of another kind (the telnet front end) runs the gate in the jail.
// A modem's pace for every caller, when the server sets one, is given to the
// reader as DIALPAPER_BAUD, whatever the caller's environment says.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "serve/session_slots.h"

namespace {

constexpr char settings_path[] = "/dialpaper-jail.conf";

struct Settings {
  std::string reader;
  std::string sessions;
  serve::Limits limits;
  std::string baud;  // bits a second, or empty: the console's pace
};

// "none" or a number from 1 to `most`; "none" is 0, no limit.
bool parse_limit(std::string_view text, int most, int& limit) {
  if (text == "none") {
    limit = 0;
    return true;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
  return error == std::errc{} && end == text.data() + text.size() && limit >= 1 && limit <= most;
}

// "none" or a number of bits a second, which the reader checks further.
bool parse_baud(std::string_view text, std::string& baud) {
  if (text == "none") {
    baud.clear();
    return true;
  }
  baud = text;
  return !text.empty() && text.size() <= 7 &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

// One "name value" line of the settings into `settings`; false for a line
// that is not one of them.
bool take_setting(std::string_view line, Settings& settings) {
  const auto space = line.find(' ');
  if (space == std::string_view::npos) return false;
  const std::string_view name = line.substr(0, space), value = line.substr(space + 1);
  if (name == "reader")
    settings.reader = value;
  else if (name == "sessions")
    settings.sessions = value;
  else if (name == "max-readers")
    return parse_limit(value, serve::max_readers_limit, settings.limits.total);
  else if (name == "per-source-max-readers")
    return parse_limit(value, serve::max_per_source_limit, settings.limits.per_source);
  else if (name == "baud")
    return parse_baud(value, settings.baud);
  else
    return false;
  return value.starts_with('/');
}

enum class Found { settings, outside_the_jail, unreadable };

// The jail's settings, from a file that is root's and written by no one else.
Found read_settings(Settings& settings) {
  struct stat st {};
  if (lstat(settings_path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != 0 ||
      (st.st_mode & 022) != 0)
    return Found::outside_the_jail;
  std::FILE* file = std::fopen(settings_path, "re");
  if (file == nullptr) return Found::unreadable;
  char text[1024];
  const std::size_t length = std::fread(text, 1, sizeof text, file);
  std::fclose(file);
  std::string_view rest(text, length);
  bool good = length < sizeof text;
  while (good && !rest.empty()) {
    const auto end = rest.find('\n');
    good = end != std::string_view::npos && take_setting(rest.substr(0, end), settings);
    rest.remove_prefix(end + 1);
  }
  return good && !settings.reader.empty() && !settings.sessions.empty() ? Found::settings
                                                                        : Found::unreadable;
}

// sshd's SSH_CONNECTION is "address port address port"; a client cannot set it.
std::string caller_address() {
  if (const char* ssh = std::getenv("SSH_CONNECTION")) {
    const std::string_view connection(ssh);
    return std::string(connection.substr(0, connection.find(' ')));
  }
  if (const char* peer = std::getenv("DIALPAPER_PEER")) return peer;
  return {};
}

// What the caller reads when not let in: on the terminal, which may be raw.
void refuse(serve::Admission why, const serve::Limits& limits) {
  switch (why) {
    case serve::Admission::source_full:
      std::printf(
          "\r\nDialPaper: %d readers are already connected from your address, as many as one "
          "address may have.\r\nPlease end one of those calls, then call again.\r\n",
          limits.per_source);
      break;
    case serve::Admission::all_full:
      std::printf("\r\nDialPaper: all %d lines are busy. Please call again later.\r\n",
                  limits.total);
      break;
    default:
      std::printf("\r\nDialPaper cannot take your call just now. Please call again later.\r\n");
  }
  std::fflush(stdout);
}

}  // namespace

int main() {
  Settings settings;
  switch (read_settings(settings)) {
    case Found::settings:
      break;
    case Found::outside_the_jail:
      std::fputs(
          "dialpaper-gate: this account reads DialPaper through its reading server "
          "(dialpaper-serve) only; here it runs nothing\n",
          stderr);
      return 1;
    case Found::unreadable:
      std::fprintf(stderr, "dialpaper-gate: %s is not as dialpaper-serve writes it\n",
                   settings_path);
      return 1;
  }
  const auto source = serve::source_key(caller_address());
  const int sessions = open(settings.sessions.c_str(), O_RDONLY | O_CLOEXEC);
  const serve::Admission admission = !source || sessions < 0
                                         ? serve::Admission::failed
                                         : serve::take_slot(sessions, *source, settings.limits);
  if (admission != serve::Admission::admitted) {
    refuse(admission, settings.limits);
    return 1;
  }
  // The reader keeps the descriptor, and with it the slots, for as long as it runs.
  fcntl(sessions, F_SETFD, 0);
  if (settings.baud.empty())
    unsetenv("DIALPAPER_BAUD");
  else
    setenv("DIALPAPER_BAUD", settings.baud.c_str(), 1);
  execl(settings.reader.c_str(), "dialpaper", static_cast<char*>(nullptr));
  std::perror(settings.reader.c_str());
  return 127;
}
