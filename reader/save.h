// Saving an article to a text file: the dialog and the export filter; the
// file itself is the console's save stream (console/posix/save_stream.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "console/posix/save_stream.h"
#include "issue/model.h"

namespace reader {

struct SaveFile {
  std::unique_ptr<console::SaveStream> stream;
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
