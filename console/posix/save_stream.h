// The file an article is saved to, as the PC's text mode writes it (each
// LF as CR LF). The reader's save dialog and the browser edition's page
// both save through it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "console/posix/crlf_stream.h"

namespace console {

// A file descriptor, owned: closed when it goes, unless closed before.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { (void)close(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // False if the close failed (the last of the data may be lost).
  bool close();

 private:
  int fd_ = -1;
};

// A save never destroys what it replaces: an existing file (or a symlink's
// target) gets its new content only when all of it is written, by renaming a
// new file beside it, with the old file's permissions, onto it; a failed save
// leaves it as it was; a file that cannot be replaced so is not saved at all.
// Devices and FIFOs are written as they are, though never the reader's own
// terminal, and a FIFO's reader that stops reading never holds the reader.
class SaveStream {
 public:
  // Null when the name cannot be opened for writing at once.
  static std::unique_ptr<SaveStream> open(const std::string& file_system_name);
  // Never closed: a file it was to replace stays as it was.
  ~SaveStream();
  SaveStream(const SaveStream&) = delete;
  SaveStream& operator=(const SaveStream&) = delete;

  void put(char byte) { out_.put(byte); }
  void write(std::string_view bytes) { out_.write(bytes); }
  // Writes out the buffer and closes; false if any write or the close failed.
  bool close();

 private:
  SaveStream(UniqueFd fd, std::string temp_name = {}, std::string target_name = {})
      : fd_(std::move(fd)),
        out_(fd_.get()),
        temp_name_(std::move(temp_name)),
        target_name_(std::move(target_name)) {}
  bool replacing() const { return !temp_name_.empty(); }

  UniqueFd fd_;
  CrLfStream out_;           // the PC's text mode: LF reaches the disk as CR LF
  std::string temp_name_;    // the new content, until it replaces...
  std::string target_name_;  // ...this file
  bool closed_ = false;
  bool close_failed_ = false;
};

}  // namespace console
