// The page's sides' parts that need no browser: finished saves and the pace.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "web/page_console.h"

namespace web {

namespace {

std::string contents_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// A save writes a hidden file beside its target and renames it when all is
// written; no key is waited for in between, so at a key wait every regular
// file is a finished save.
std::vector<SavedFile> take_saved_files(const std::string& folder) {
  std::vector<SavedFile> saved;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return saved;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    const std::string path = folder + "/" + name;
    if (!is_regular_file(path)) continue;
    saved.push_back({name, contents_of(path)});
    unlink(path.c_str());
  }
  closedir(dir);
  return saved;
}

int Pace::after(std::size_t bytes, Clock::time_point now) {
  using namespace std::chrono;
  if (due_ < now) due_ = now;
  due_ += duration_cast<Clock::duration>(seconds(1)) * static_cast<std::int64_t>(bytes) /
          bytes_per_second_;
  return static_cast<int>(floor<milliseconds>(due_ - now).count());
}

}  // namespace web
