// Saving an article to a text file: the dialog, the export filter and the
// save stream (LF written as CR LF, as on the PC).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "console/posix/crlf_stream.h"
#include "issue/model.h"

namespace reader {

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
  ~SaveStream();
  SaveStream(const SaveStream&) = delete;
  SaveStream& operator=(const SaveStream&) = delete;

  void put(char byte) { out_.put(byte); }
  void write(std::string_view bytes) { out_.write(bytes); }
  // Writes out the buffer and closes; false if any write or the close failed.
  bool close();

 private:
  explicit SaveStream(int fd) : out_(fd) {}
  SaveStream(int fd, std::string temp_name, std::string target_name)
      : out_(fd), temp_name_(std::move(temp_name)), target_name_(std::move(target_name)) {}
  bool replacing() const { return !temp_name_.empty(); }

  console::CrLfStream out_;  // the PC's text mode: LF reaches the disk as CR LF
  std::string temp_name_;    // the new content, until it replaces...
  std::string target_name_;  // ...this file
  bool open_ = true;
  bool close_failed_ = false;
};

struct SaveFile {
  std::unique_ptr<SaveStream> stream;
  std::string typed_name;  // code page 437, as the reader typed it
};

extern SaveFile save_file;

inline constexpr std::size_t max_file_name = 59;

// 0: save_file is open with its header written; 1: nothing was saved.
std::int16_t save_article_dialog();
// One page with its control sequences removed and its lines broken at 80.
void write_export_page(issue::Screen page);
// Closes save_file; on a failed write or close tells the reader, waits for
// a key and answers false.
bool close_save_file();

// The typed name (code page 437) in the locale's encoding; empty if it has
// a character the locale cannot write.
std::string file_system_name(std::string_view typed);

}  // namespace reader
