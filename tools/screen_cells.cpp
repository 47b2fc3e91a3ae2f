// Replays one screen file through the console's own stream and prints the
// 2,000 cells it leaves, so that a picture's generator can check that its
// bytes draw exactly what it designed:
//
//   screen_cells FILE      (FILE "-" reads standard input)
//
// A SAUCE record at the end is cut off first, as the build does. The output
// is text, one item a line:
//
//   bytes N                the screen's size without its SAUCE record
//   format OK | format LINE MESSAGE     the content compiler's verdict
//   cursor ROW COL         where the screen leaves the cursor, 1-based
//   scrolls N              how often it scrolled the screen
//   last_cell 0|1          whether it wrote the last cell of row 25
//   row R HEX              row R's 80 cells, four hex digits each:
//                          the code page 437 byte, then the attribute byte
//
// The replay starts from the reader's state after a menu: a blank screen in
// light grey on black, the cursor home.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "console/core/screen.h"
#include "tests/screen_trace.h"
#include "tools/screen_check.h"

namespace {

std::optional<std::string> read_all(const char* path) {
  if (std::string(path) == "-")
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void print_cells(const console::ScreenModel& screen) {
  for (int r = 0; r < console::screen_rows; ++r) {
    std::printf("row %d ", r + 1);
    for (int c = 0; c < console::screen_columns; ++c) {
      const console::Cell& cell = screen.at(c, r);
      std::printf("%02X%02X", cell.ch, cell.attr);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screen_cells FILE|-\n");
    return 2;
  }
  std::ios::sync_with_stdio(false);
  const std::optional<std::string> file = read_all(argv[1]);
  if (!file) {
    std::fprintf(stderr, "screen_cells: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string screen(tools::strip_sauce(*file));
  std::printf("bytes %zu\n", screen.size());
  if (const auto error = tools::check_screen(screen))
    std::printf("format %d %s\n", error->line, error->message.c_str());
  else
    std::printf("format OK\n");
  const testing_support::ScreenTrace trace = testing_support::trace_screen(screen);
  std::printf("cursor %d %d\n", trace.screen.row + 1, trace.screen.col + 1);
  std::printf("scrolls %d\n", trace.scrolls);
  std::printf("last_cell %d\n", trace.wrote_last_cell ? 1 : 0);
  print_cells(trace.screen);
  return 0;
}
