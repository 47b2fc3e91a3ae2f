#include "console/posix/save_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <initializer_list>

namespace console {
namespace {

// A file without write permission is read-only, even to the superuser.
bool is_read_only(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

// The file mode a new file gets: 0666 less the umask.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

std::string directory_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save into `name` writes: a symlink's target.
std::string resolved(const std::string& name) {
  char real[PATH_MAX];
  return realpath(name.c_str(), real) ? std::string(real) : name;
}

bool is_symlink(const std::string& name) {
  struct stat st {};
  return lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A new file beside `target`, to be renamed onto it once everything is
// written; none if the directory takes no new file.
UniqueFd make_replacement(const std::string& target, std::string& temp_name, mode_t mode) {
  temp_name = directory_of(target) + "/." + base_of(target) + ".XXXXXX";
  UniqueFd fd(mkostemp(temp_name.data(), O_CLOEXEC));
  if (fd) fchmod(fd.get(), mode);
  return fd;
}

// The reader's own terminal, under any name (/dev/tty, /dev/stdout, its
// pts): a save there would write over the screen.
bool is_readers_terminal(int fd) {
  struct stat st {};
  if (!isatty(fd) || fstat(fd, &st) != 0) return false;
  if (st.st_rdev == makedev(5, 0)) return true;  // /dev/tty: the controlling terminal
  for (int own : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    struct stat o {};
    if (fstat(own, &o) == 0 && S_ISCHR(o.st_mode) && o.st_rdev == st.st_rdev) return true;
  }
  return false;
}

}  // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    (void)close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

bool UniqueFd::close() {
  if (fd_ < 0) return true;
  return ::close(std::exchange(fd_, -1)) == 0;
}

std::unique_ptr<SaveStream> SaveStream::open(const std::string& name) {
  if (name.empty() || is_read_only(name.c_str())) return nullptr;
  // O_NONBLOCK: a FIFO without a reader fails at once instead of waiting;
  // it stays, so that a reader that stops reading never holds the save.
  UniqueFd existing(::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!existing && errno != ENOENT) return nullptr;
  if (existing) {
    struct stat st {};
    if (fstat(existing.get(), &st) != 0 || is_readers_terminal(existing.get())) return nullptr;
    if (!S_ISREG(st.st_mode))  // a device, or a FIFO with a reader: written as it is
      return std::unique_ptr<SaveStream>(new SaveStream(std::move(existing)));
    existing = UniqueFd();
    // Replaced only by renaming the new content onto it; where no file can
    // be made beside it, it is not touched at all.
    const std::string target = resolved(name);
    std::string temp;
    UniqueFd fd = make_replacement(target, temp, st.st_mode & 07777);
    if (!fd) return nullptr;
    [[maybe_unused]] const int kept = fchown(fd.get(), st.st_uid, st.st_gid);  // where allowed
    return std::unique_ptr<SaveStream>(new SaveStream(std::move(fd), temp, target));
  }
  if (is_symlink(name)) {  // dangling: the save creates its target
    UniqueFd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666));
    if (!fd) return nullptr;
    return std::unique_ptr<SaveStream>(new SaveStream(std::move(fd)));
  }
  std::string temp;
  UniqueFd fd = make_replacement(name, temp, new_file_mode());
  if (!fd) return nullptr;
  return std::unique_ptr<SaveStream>(new SaveStream(std::move(fd), temp, name));
}

SaveStream::~SaveStream() {
  if (closed_) return;
  if (replacing()) {
    (void)fd_.close();
    unlink(temp_name_.c_str());
  } else {
    (void)close();
  }
}

bool SaveStream::close() {
  if (!closed_) {
    out_.flush();
    close_failed_ = !fd_.close();
    closed_ = true;
    if (replacing()) {
      const bool written = !out_.failed() && !close_failed_;
      if (!written || rename(temp_name_.c_str(), target_name_.c_str()) != 0) {
        close_failed_ = true;
        unlink(temp_name_.c_str());
      }
    }
  }
  return !out_.failed() && !close_failed_;
}

}  // namespace console
