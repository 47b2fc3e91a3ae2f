// The reading server's telnet front end. The super-server (xinetd) starts it
// as root for each call, the connection as its standard input and output.
// It takes the caller's address from the connection itself and opens a
// terminal for the reader; then it shuts itself in the jail as the
// anonymous account, as sshd does a session, before it reads a byte from
// the caller, so that the telnet protocol is spoken unprivileged. It agrees
// the options, starts the gate on the terminal (which counts the caller
// against the limits and becomes the reader), and carries the bytes between
// the caller and the terminal until either ends.
//
//   dialpaper-telnet --jail DIR --user NAME
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <syslog.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serve/telnet_protocol.h"

namespace {

namespace telnet = serve::telnet;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int connection = 0;  // the super-server's socket, as standard input
constexpr char gate_path[] = "/usr/libexec/dialpaper/dialpaper-gate";
// The type of a terminal that names none: BBS terminals and the PCs behind
// network modems are the callers that may not answer.
constexpr char unnamed_terminal_type[] = "ansi";
constexpr telnet::WindowSize pc_screen{80, 25};
// How long the caller has to say its terminal's type and size: one exchange
// takes a fraction of a second even across the world.
constexpr auto negotiation_time = 3s;
// A caller who sends nothing for this long is let go, as over SSH.
constexpr auto idle_limit = 20min;
// How long the caller's last screen may take to go once the reader has ended.
constexpr auto farewell_time = 5s;
// At most this much waits each way; past it, the side that sends is not read.
constexpr std::size_t most_waiting = 64 * 1024;
constexpr char cannot_take_call[] =
    "\r\nDialPaper cannot take your call just now. Please call again later.\r\n";

volatile std::sig_atomic_t asked_to_end = 0;

struct Options {
  std::string jail;
  std::string user;
};

std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name(argv[i]);
    if (name == "--jail")
      options.jail = argv[i + 1];
    else if (name == "--user")
      options.user = argv[i + 1];
    else
      return std::nullopt;
  }
  if (argc % 2 == 0 || options.jail.empty() || options.jail[0] != '/' || options.user.empty())
    return std::nullopt;
  return options;
}

// The caller's address, numeric, as the kernel has it: never anything the
// caller sends, nor a name its own DNS could choose.
std::optional<std::string> caller_address() {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getpeername(connection, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return std::nullopt;
  char text[INET6_ADDRSTRLEN] = {};
  const void* bytes = nullptr;
  if (address.ss_family == AF_INET)
    bytes = &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr;
  else if (address.ss_family == AF_INET6)
    bytes = &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr;
  if (bytes == nullptr || inet_ntop(address.ss_family, bytes, text, sizeof text) == nullptr)
    return std::nullopt;
  return std::string(text);
}

// A dead caller is noticed within about a minute, as sshd's probes do; keys
// go out at once, not gathered into larger packets.
void tune_connection() {
  const int on = 1, idle = 15, interval = 15, probes = 4;
  setsockopt(connection, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
  setsockopt(connection, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
  setsockopt(connection, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
  setsockopt(connection, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
  setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void set_window(int terminal, telnet::WindowSize size) {
  winsize ws{};
  ws.ws_col = static_cast<unsigned short>(size.columns);
  ws.ws_row = static_cast<unsigned short>(size.rows);
  ioctl(terminal, TIOCSWINSZ, &ws);
}

struct Terminal {
  int master = -1;
  int slave = -1;
};

// A terminal in raw modes, so that nothing typed before the reader starts is
// echoed or changed; the reader sets its own.
std::optional<Terminal> open_terminal() {
  termios modes{};
  cfmakeraw(&modes);
  winsize size{};
  size.ws_col = static_cast<unsigned short>(pc_screen.columns);
  size.ws_row = static_cast<unsigned short>(pc_screen.rows);
  Terminal terminal;
  if (openpty(&terminal.master, &terminal.slave, nullptr, &modes, &size) != 0) return std::nullopt;
  fcntl(terminal.master, F_SETFD, FD_CLOEXEC);
  return terminal;
}

// Root's part ends here: into the jail, as the account, for good. The
// account's groups are read before the jail hides /etc.
bool enter_jail(const Options& options) {
  const passwd* account = getpwnam(options.user.c_str());
  if (account == nullptr || account->pw_uid == 0 || account->pw_gid == 0) {
    syslog(LOG_ERR, "%s is no account to serve as", options.user.c_str());
    return false;
  }
  const uid_t uid = account->pw_uid;
  const gid_t gid = account->pw_gid;
  if (initgroups(options.user.c_str(), gid) != 0 || chroot(options.jail.c_str()) != 0 ||
      chdir("/") != 0 || setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0) {
    syslog(LOG_ERR, "cannot enter the jail %s as %s: %s", options.jail.c_str(),
           options.user.c_str(), std::strerror(errno));
    return false;
  }
  // A process that could become root again must not read the caller.
  if (setuid(0) == 0 || geteuid() != uid || getegid() != gid) {
    syslog(LOG_ERR, "root could be regained after entering the jail");
    return false;
  }
  return true;
}

// The gate's environment, made here whole: nothing of the caller's but its
// terminal's type, and its address as the connection has it.
std::vector<std::string> gate_environment(const std::string& terminal_type,
                                          const std::string& address, const Options& options) {
  return {"TERM=" + terminal_type,     "LANG=C.UTF-8",
          "DIALPAPER_PEER=" + address, "HOME=/",
          "PATH=/usr/bin:/bin",        "USER=" + options.user,
          "LOGNAME=" + options.user,   std::string("SHELL=") + gate_path};
}

// The gate on the terminal, as the leader of a session of its own whose
// controlling terminal it is, so that a hangup reaches the reader.
pid_t start_gate(const Terminal& terminal, const std::vector<std::string>& environment) {
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  char name[] = "dialpaper-gate";
  char* argv[] = {name, nullptr};
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setsid();
  ioctl(terminal.slave, TIOCSCTTY, 0);
  for (int fd = 0; fd < 3; ++fd) dup2(terminal.slave, fd);
  closefrom(3);
  for (const int sig : {SIGPIPE, SIGTERM, SIGHUP}) std::signal(sig, SIG_DFL);
  execve(gate_path, argv, envp.data());
  (void)!write(STDOUT_FILENO, cannot_take_call, sizeof cannot_take_call - 1);
  _exit(127);
}

// Writes what it can of `pending` without waiting; false when the other end is gone.
bool send_some(int fd, std::string& pending) {
  const ssize_t n = write(fd, pending.data(), pending.size());
  if (n > 0) pending.erase(0, static_cast<std::size_t>(n));
  return n >= 0 || errno == EAGAIN || errno == EINTR;
}

int milliseconds_until(Clock::time_point when) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 60'000));
}

// The call, from the opening offers to the last byte of the reader's last screen.
class Call {
 public:
  Call(Terminal terminal, std::string address, Options options)
      : terminal_(terminal), address_(std::move(address)), options_(std::move(options)) {}

  void run() {
    to_caller_ = session_.opening();
    const auto negotiation_end = Clock::now() + negotiation_time;
    last_key_ = Clock::now();
    for (;;) {
      if (gate_ == 0 && (session_.settled() || Clock::now() >= negotiation_end) && !start()) return;
      if (gate_ != 0 && session_.take_window_change())
        set_window(terminal_.master, *session_.window());
      if (reader_ended_ && to_caller_.empty()) return;
      const auto now = Clock::now();
      if (now - last_key_ >= idle_limit) return;
      // Told to end (by dialpaper-serve stop), the call still carries what
      // the reader, told too, writes as it gives the terminal back.
      if (asked_to_end && !ending_) {
        ending_ = true;
        ending_at_ = now + 2s;
      }
      if ((reader_ended_ || ending_) && now >= ending_at_) return;

      // An ended terminal is not polled: it would report its hangup at once, every time.
      pollfd fds[2] = {{connection, 0, 0}, {reader_ended_ ? -1 : terminal_.master, 0, 0}};
      if (to_reader_.size() < most_waiting) fds[0].events |= POLLIN;
      if (!to_caller_.empty()) fds[0].events |= POLLOUT;
      if (gate_ != 0 && !reader_ended_ && to_caller_.size() < most_waiting) fds[1].events |= POLLIN;
      if (gate_ != 0 && !reader_ended_ && !to_reader_.empty()) fds[1].events |= POLLOUT;
      Clock::time_point wake = last_key_ + idle_limit;
      if (gate_ == 0) wake = std::min(wake, negotiation_end);
      if (reader_ended_ || ending_) wake = std::min(wake, ending_at_);
      if (poll(fds, 2, milliseconds_until(wake)) < 0 && errno != EINTR) return;
      if (fds[0].revents & (POLLIN | POLLHUP | POLLERR) && !from_caller()) return;
      if (fds[0].revents & POLLOUT && !send_some(connection, to_caller_)) return;
      if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) from_reader();
      if (fds[1].revents & POLLOUT && !send_some(terminal_.master, to_reader_)) reader_end();
    }
  }

  // The reader hung up on (its terminal closed) or ended: reaped, so that
  // the super-server counts the call as long as it lasts and its time is
  // the call's.
  ~Call() {
    close(terminal_.master);
    if (gate_ <= 0) return;
    for (int tries = 0; tries < 200 && waitpid(gate_, nullptr, WNOHANG) == 0; ++tries)
      usleep(10'000);
  }

 private:
  bool start() {
    const std::string type = session_.terminal_type().value_or(unnamed_terminal_type);
    if (const auto size = session_.window()) set_window(terminal_.master, *size);
    gate_ = start_gate(terminal_, gate_environment(type, address_, options_));
    close(terminal_.slave);
    terminal_.slave = -1;
    if (gate_ < 0) {
      to_caller_ += cannot_take_call;
      (void)send_some(connection, to_caller_);
      return false;
    }
    return true;
  }

  // False when the caller has gone.
  bool from_caller() {
    char buffer[4096];
    const ssize_t n = read(connection, buffer, sizeof buffer);
    if (n == 0) return false;
    if (n < 0) return errno == EAGAIN || errno == EINTR;
    session_.receive(std::string_view(buffer, static_cast<std::size_t>(n)), to_reader_, to_caller_);
    last_key_ = Clock::now();
    return true;
  }

  void from_reader() {
    char buffer[4096];
    const ssize_t n = read(terminal_.master, buffer, sizeof buffer);
    if (n > 0)
      session_.encode(std::string_view(buffer, static_cast<std::size_t>(n)), to_caller_);
    else if (n == 0 || (errno != EAGAIN && errno != EINTR))
      reader_end();  // EIO: the reader, the last to hold the terminal, has ended
  }

  void reader_end() {
    if (reader_ended_) return;
    reader_ended_ = true;
    to_reader_.clear();
    ending_at_ =
        std::min(ending_ ? ending_at_ : Clock::time_point::max(), Clock::now() + farewell_time);
  }

  Terminal terminal_;
  std::string address_;
  Options options_;
  telnet::Session session_;
  std::string to_caller_, to_reader_;
  pid_t gate_ = 0;
  bool reader_ended_ = false;
  bool ending_ = false;
  Clock::time_point ending_at_{};
  Clock::time_point last_key_{};
};

void on_end_signal(int) {
  asked_to_end = 1;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse_options(argc, argv);
  if (!options) {
    std::fputs("usage: dialpaper-telnet --jail DIR --user NAME (started by the super-server)\n",
               stderr);
    return 2;
  }
  std::signal(SIGPIPE, SIG_IGN);
  // Opened now, while /dev/log is in reach: the jail has none.
  openlog("dialpaper-telnet", LOG_PID | LOG_NDELAY, LOG_DAEMON);
  const auto address = caller_address();
  if (!address) {
    syslog(LOG_ERR, "standard input is not a TCP connection");
    return 1;
  }
  const auto terminal = open_terminal();
  if (!terminal || !enter_jail(*options)) {
    (void)!write(connection, cannot_take_call, sizeof cannot_take_call - 1);
    return 1;
  }
  tune_connection();
  fcntl(connection, F_SETFL, fcntl(connection, F_GETFL) | O_NONBLOCK);
  fcntl(terminal->master, F_SETFL, fcntl(terminal->master, F_GETFL) | O_NONBLOCK);
  struct sigaction end {};
  end.sa_handler = on_end_signal;
  sigaction(SIGTERM, &end, nullptr);
  sigaction(SIGHUP, &end, nullptr);
  Call(*terminal, *address, *options).run();
  shutdown(connection, SHUT_RDWR);
  return 0;
}
