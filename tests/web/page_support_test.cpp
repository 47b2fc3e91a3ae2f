// The page's sides without a browser: finished saves taken for download, and
// the one folder a save may be written in.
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

class SavedFiles : public TempDirTest {
 protected:
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
};

TEST_F(SavedFiles, EachRegularFileIsTakenOnceWithItsBytes) {
  write("NEWS.TXT", std::string("a\r\nb\0c", 6));
  write("empty", "");
  fs::create_directory(dir_ / "folder");
  fs::create_symlink("NEWS.TXT", dir_ / "link");

  std::vector<SavedFile> saved = web::take_saved_files(dir_.string());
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
  EXPECT_TRUE(web::take_saved_files("/no/such/folder").empty());
}

constexpr fs::perms any_write =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

class SaveFolder : public TempDirTest {
 protected:
  // Everything writable again, so that the folder can be removed.
  void TearDown() override {
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      if (!entry.is_symlink())
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
    TempDirTest::TearDown();
  }
  bool writable(const fs::path& path) {
    return (fs::symlink_status(path).permissions() & any_write) != fs::perms::none;
  }
};

TEST_F(SaveFolder, OnlyTheSaveFolderAndWhatItHoldsKeepTheirWritePermission) {
  fs::create_directories(dir_ / "tmp/deep");
  fs::create_directories(dir_ / "saves/kept");
  std::ofstream(dir_ / "tmp/deep/file") << "x";
  std::ofstream(dir_ / "saves/old.txt") << "x";
  std::ofstream(dir_ / "open_to_all") << "x";
  fs::permissions(dir_ / "open_to_all", fs::perms::all);
  fs::create_symlink("saves", dir_ / "to-saves");

  web::keep_writes_in(dir_.string(), (dir_ / "saves").string());

  for (const char* taken : {"", "tmp", "tmp/deep", "tmp/deep/file", "open_to_all"})
    EXPECT_FALSE(writable(dir_ / taken)) << taken;
  for (const char* kept : {"saves", "saves/kept", "saves/old.txt"})
    EXPECT_TRUE(writable(dir_ / kept)) << kept;
  // The rest of each mode stays: what could be read, searched or run still can.
  EXPECT_EQ(fs::status(dir_ / "open_to_all").permissions(), fs::perms::all & ~any_write);
  EXPECT_TRUE(fs::is_symlink(dir_ / "to-saves"));
  EXPECT_TRUE(writable(dir_ / "to-saves/kept"));
}

}  // namespace
