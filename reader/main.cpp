#include "console/posix/session.h"
#include "reader/reader.h"

int main(int argc, char** argv) {
  console::start_console();
  reader::run_reader(argc, argv);
  return 0;
}
