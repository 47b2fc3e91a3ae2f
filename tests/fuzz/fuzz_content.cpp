// The content checker and the export filter on arbitrary screens. A screen
// the checker accepts keeps the format its readers rely on; the export of
// any page holds no ESC and no line longer than 80 characters.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "reader/save.h"
#include "tools/screen_check.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

std::string export_of(const std::string& page) {
  static const std::string path = "/tmp/dialpaper-fuzz-export-" + std::to_string(getpid());
  reader::save_file.stream = console::SaveStream::open(path);
  require(reader::save_file.stream != nullptr);
  reader::write_export_page(page.c_str());
  require(reader::save_file.stream->close());
  reader::save_file.stream.reset();
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view screen = tools::strip_sauce(bytes);
  if (!tools::check_screen(screen)) {
    require(screen.starts_with("\x1b[2J"));
    for (char forbidden : {'\r', '\t', '\a', '\b', '\f', '\x1a', '\0'})
      require(screen.find(forbidden) == std::string_view::npos);
  }
  tools::check_help_text(screen);

  const std::string page(bytes.c_str());  // a screen ends at its first 0
  const std::string disk = export_of(page);
  require(disk.find('\x1b') == std::string::npos);
  std::size_t column = 0;
  for (char c : disk) {
    column = (c == '\n' || c == '\r') ? 0 : column + 1;
    require(column <= 80);
  }
  return 0;
}
