// The page's sides without a browser: finished saves taken for download, and
// the console's pace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/temp_dir.h"
#include "web/page_console.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;
using web::SavedFile;

// Fills a temporary folder with two files, a subfolder and a link, then checks that one take
// returns and removes just the regular files.
class SavedFiles : public TempDirTest {
 protected:
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
};

TEST_F(SavedFiles, EachRegularFileIsTakenOnceWithItsBytes) {
  // The explicit length 6 keeps the NUL and the c after it, which a plain literal would lose.
  write("NEWS.TXT", std::string("a\r\nb\0c", 6));
  write("empty", "");
  fs::create_directory(dir_ / "folder");
  // lstat sees the link itself, so NEWS.TXT is not taken twice.
  fs::create_symlink("NEWS.TXT", dir_ / "link");

  std::vector<SavedFile> saved = web::take_saved_files(dir_.string());
  // readdir promises no order; by byte value N sorts before e.
  std::sort(saved.begin(), saved.end(),
            [](const SavedFile& a, const SavedFile& b) { return a.name < b.name; });
  const std::vector<SavedFile> expected = {{"NEWS.TXT", std::string("a\r\nb\0c", 6)},
                                           {"empty", ""}};
  EXPECT_EQ(saved, expected);
  EXPECT_FALSE(fs::exists(dir_ / "NEWS.TXT"));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_TRUE(web::take_saved_files(dir_.string()).empty());
}

TEST(SavedFilesFolder, AMissingFolderHasNone) {
  // opendir fails here, which gives an empty list, not an error.
  EXPECT_TRUE(web::take_saved_files("/no/such/folder").empty());
}

}  // namespace
