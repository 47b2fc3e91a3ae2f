// The reader in a web page: the page's sides instead of a terminal's.
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>

#include "console/core/backend.h"
#include "reader/reader.h"
#include "web/page_console.h"

namespace {

// Saves land here, in the page's memory, until the page offers them; the
// rest of that file system takes no file.
constexpr char save_folder[] = "/saves";

}  // namespace

int main(int argc, char** argv) {
  // Typed names reach the file system, and the download, as UTF-8.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  // Emscripten starts a program with the umask 0777, which would give every
  // save the mode 0 and leave it unreadable to the page: the usual one here.
  umask(022);
  mkdir(save_folder, 0755);
  if (chdir(save_folder) != 0) return 1;
  web::keep_writes_in("/", save_folder);
  static web::PageDisplay display(save_folder);
  static web::PageKeys keys;
  console::attach(display, keys);
  console::set_end_handler(web::sleep_for_good);
  reader::run_reader(argc, argv);
}
