// The page's sides' parts that need no browser: finished saves, and where
// saves may go.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "web/page_console.h"

namespace web {

namespace {

std::string contents_of(const std::string& path) {
  std::string bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char block[4096];
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;)
    bytes.append(block, static_cast<std::size_t>(n));
  close(fd);
  return bytes;
}

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joined(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// Every name in `folder` but . and ..; none if it cannot be read.
std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

}  // namespace

void keep_writes_in(const std::string& root, const std::string& folder) {
  if (root == folder) return;
  struct stat st {};
  if (lstat(root.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
    return;  // a link's target has its own turn
  chmod(root.c_str(), st.st_mode & 07555);
  if (S_ISDIR(st.st_mode))
    for (const std::string& name : names_in(root)) keep_writes_in(joined(root, name), folder);
}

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

}  // namespace web
