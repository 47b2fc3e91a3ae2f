#include "reader/save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>

#include "console/core/console.h"
#include "console/core/cp437.h"
#include "popups/popups.h"

namespace reader {

SaveFile save_file;

namespace {

constexpr char prompt_texts[][34] = {
    "\n\r\n\r       Save this article as :",
    "\n\r       ( ESC to abort )",
    "\n\r\n\r       ",
};
constexpr char cannot_open_format[] = "\n\r  Sorry, DialPaper Magazine\n\r  cannot open %s";
constexpr char cannot_write_format[] = "\n\r  Sorry, DialPaper Magazine\n\r  cannot write %s";
constexpr char saving_notice[] = "\n\r\n\r    >>>>>Saving this article<<<<<";
constexpr char header[] =
    "\n       \xCC\xCD\xCD\xCD\xCDThis article is Copyrighted (c) DialPaper "
    "Magazine\xCD\xCD\xCD\xCD\xB9\n\n";
// The texts are the issue's own, byte for byte (their \n\r is the window's
// new line); the lengths catch an edit that changes one.
static_assert(sizeof cannot_open_format - 1 == 47);
static_assert(sizeof saving_notice - 1 == 37);
static_assert(sizeof header - 1 == 70);

constexpr int export_columns = 80;
constexpr int blinking_red = 132;

bool is_read_only(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool appends_to_name(std::uint8_t code) {
  return code != 27 && code != 8 && code != 13 && code != 0;
}

void echo(std::uint8_t code) {
  console::window_write(std::string_view(reinterpret_cast<const char*>(&code), 1));
}

// Reads the name; false when the reader pressed ESC.
bool read_file_name(std::string& name) {
  for (;;) {
    std::uint8_t code;
    if (name.size() < max_file_name) {
      code = console::read_key_echo();
    } else {
      code = console::read_key();
      if (appends_to_name(code)) continue;  // the name is full: refused, not echoed
      echo(code);
    }
    if (code == 27) return false;
    if (code == 8) {
      if (!name.empty()) {
        name.pop_back();
        console::window_write(" \b");
      }
    } else if (code == 13) {
      if (!name.empty()) {
        console::window_write("\r");
        return true;
      }
    } else if (code != 0) {
      name.push_back(static_cast<char>(code));
    }
  }
}

}  // namespace

namespace {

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
// written; -1 if the directory takes no new file.
int make_replacement(const std::string& target, std::string& temp_name, mode_t mode) {
  temp_name = directory_of(target) + "/." + base_of(target) + ".XXXXXX";
  const int fd = mkostemp(temp_name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  fchmod(fd, mode);
  return fd;
}

}  // namespace

namespace {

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

std::unique_ptr<SaveStream> SaveStream::open(const std::string& name) {
  // A file without write permission is read-only, even to the superuser.
  if (name.empty() || is_read_only(name.c_str())) return nullptr;
  // O_NONBLOCK: a FIFO without a reader fails at once instead of waiting;
  // it stays, so that a reader that stops reading never holds the save.
  const int existing = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (existing < 0 && errno != ENOENT) return nullptr;
  if (existing >= 0) {
    struct stat st {};
    if (fstat(existing, &st) != 0 || is_readers_terminal(existing)) {
      ::close(existing);
      return nullptr;
    }
    if (!S_ISREG(st.st_mode))  // a device, or a FIFO with a reader: written as it is
      return std::unique_ptr<SaveStream>(new SaveStream(existing));
    ::close(existing);
    // Replaced only by renaming the new content onto it; where no file can
    // be made beside it, it is not touched at all.
    const std::string target = resolved(name);
    std::string temp;
    const int fd = make_replacement(target, temp, st.st_mode & 07777);
    if (fd < 0) return nullptr;
    [[maybe_unused]] const int kept = fchown(fd, st.st_uid, st.st_gid);  // where allowed
    return std::unique_ptr<SaveStream>(new SaveStream(fd, temp, target));
  }
  if (is_symlink(name)) {  // dangling: the save creates its target
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    return std::unique_ptr<SaveStream>(new SaveStream(fd));
  }
  std::string temp;
  const int fd = make_replacement(name, temp, new_file_mode());
  if (fd < 0) return nullptr;
  return std::unique_ptr<SaveStream>(new SaveStream(fd, temp, name));
}

SaveStream::~SaveStream() {
  if (!open_) return;
  if (replacing()) {  // never closed: the file it was to replace stays as it was
    ::close(out_.fd());
    unlink(temp_name_.c_str());
  } else {
    close();
  }
}

bool SaveStream::close() {
  if (open_) {
    out_.flush();
    close_failed_ = ::close(out_.fd()) != 0;
    open_ = false;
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

std::string file_system_name(std::string_view typed) {
  std::string out;
  std::mbstate_t state{};
  char buf[MB_LEN_MAX];
  for (char c : typed) {
    const auto wc = static_cast<wchar_t>(console::cp437_to_unicode(static_cast<std::uint8_t>(c)));
    const std::size_t n = std::wcrtomb(buf, wc, &state);
    if (n == static_cast<std::size_t>(-1)) return {};
    out.append(buf, n);
  }
  return out;
}

std::int16_t save_article_dialog() {
  popups::open_message_box();
  for (const char* text : prompt_texts) console::window_write(text);
  std::string name;
  if (!read_file_name(name)) return 1;
  save_file.stream = SaveStream::open(file_system_name(name));
  save_file.typed_name = name;
  if (!save_file.stream) {
    console::window_write_formatted(cannot_open_format, name);
    console::read_key();
    return 1;
  }
  console::set_foreground(blinking_red);
  console::window_write(saving_notice);
  console::set_window(1, 1, 80, 25);
  save_file.stream->write(std::string_view(header, sizeof header - 1));
  return 0;
}

void write_export_page(issue::Screen page) {
  SaveStream& out = *save_file.stream;
  std::int16_t column = 0;
  for (const char* p = page; *p != 0; ++p) {
    if (*p == '\x1b') {  // drop the sequence through its letter
      while (*p != 0 && !is_letter(*p)) ++p;
      if (*p == 0) return;
      continue;
    }
    // Lines break as the issue's reader broke them, which saved files rely
    // on: the break is CR then LF, and the text-mode stream writes that LF as
    // CR LF, so every line ends CR CR LF; and the page's own LF is counted as
    // a column of the next line, so a line after an LF breaks at 79 columns.
    if (column >= export_columns || *p == '\n') {
      out.put('\r');
      column = 0;
      if (*p != '\n') out.put('\n');
    }
    out.put(*p);
    ++column;
  }
}

bool close_save_file() {
  const bool written = save_file.stream->close();
  save_file.stream.reset();
  if (written) return true;
  popups::open_message_box();
  console::window_write_formatted(cannot_write_format, save_file.typed_name);
  console::read_key();
  return false;
}

}  // namespace reader
