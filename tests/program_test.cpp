// The built program as its users meet it with redirected input and output,
// and the content compiler as an editor meets it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "issue/model.h"
#include "reader/save.h"
#include "tests/scripted_console.h"
#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using issue::dialpaper_issue;
using testing_support::read_file;

std::string crlf(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string shown(issue::Screen s) {
  return crlf(std::string(s) + "\n");
}

struct Result {
  std::string output;
  std::string errors;
  int status = -1;
};

class Program : public testing_support::TempDirTest {
 protected:
  Result run(const std::string& command_line, const std::string& input) {
    std::ofstream(dir_ / "in", std::ios::binary) << input;
    const std::string cmd = "cd '" + dir_.string() + "' && " + command_line + " < in > out 2> err";
    const int raw = std::system(cmd.c_str());
    return {read_file(dir_ / "out"), read_file(dir_ / "err"),
            WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
  }
  Result reader(const std::string& args, const std::string& keys) {
    return run(std::string(DIALPAPER_BINARY) + " " + args, keys);
  }
};

TEST_F(Program, QuitInPlainMode) {
  const Result r = reader("/0", "Qx");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, shown(dialpaper_issue.cover) + shown(dialpaper_issue.farewell[2]) +
                          "\x1b[0;m\r\n\x1b[0;m\r\n");
}

TEST_F(Program, TheEndOfInputEndsTheReader) {
  const Result r = reader("", "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, shown(dialpaper_issue.intro[0]));
  EXPECT_EQ(r.errors, "");
}

TEST_F(Program, AClosedOutputIsNotAnError) {
  const Result r = run("sh -c '" + std::string(DIALPAPER_BINARY) +
                           " < in | head -c 10 > /dev/null; " + "echo ${PIPESTATUS:-0}'",
                       std::string("xxVBdddddddddd") + "Q123");
  EXPECT_EQ(r.status, 0);
}

TEST_F(Program, SavesAnArticleAsItsExport) {
  const issue::Section* v = issue::find_section(dialpaper_issue, 'V');
  ASSERT_NE(v, nullptr);
  const issue::Article& article = v->items[1].article;
  const std::string keys = std::string("xxVBdd") + '\0' + '\x3C' + "saved.txt\r\x1bI";
  const Result r = reader("", keys);
  EXPECT_EQ(r.status, 0);

  // What the file must hold: the header, then every page's export.
  testing_support::ScriptedConsole con;
  reader::save_file.stream = reader::SaveStream::open((dir_ / "expected").string());
  reader::save_file.stream->write(
      "\n       \xCC\xCD\xCD\xCD\xCDThis article is Copyrighted (c) DialPaper "
      "Magazine\xCD\xCD\xCD\xCD\xB9\n\n");
  for (int i = 0; i < article.page_count; ++i) reader::write_export_page(article.pages[i]);
  ASSERT_TRUE(reader::save_file.stream->close());
  reader::save_file.stream.reset();
  const std::string saved = read_file(dir_ / "saved.txt");
  EXPECT_EQ(saved, read_file(dir_ / "expected"));
  EXPECT_GT(saved.size(), 3000u);
}

TEST_F(Program, GalleryShowsEachPictureThenItsMenu) {
  const issue::Section* b = issue::find_section(dialpaper_issue, 'B');
  ASSERT_NE(b, nullptr);
  std::string keys = "B";
  std::string expected = shown(dialpaper_issue.cover) + shown(b->menu);
  for (const issue::MenuItem& item : b->items) {
    keys += item.key;
    keys += 'k';
    expected += shown(item.screen) + shown(b->menu);
  }
  const Result r = reader("/0", keys + "I");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, expected);
}

TEST_F(Program, TheBuildRefusesABrokenScreen) {
  fs::create_directories(dir_ / "content/blk/art");
  std::ofstream(dir_ / "content/blk/menu.ans", std::ios::binary) << "\x1b[2Jfine\n";
  std::ofstream(dir_ / "content/blk/art/01.ans", std::ios::binary)
      << "\x1b[2Jline one\nline\rtwo\n";
  const Result bad = run(std::string(ISSUE_COMPILER) + " content gen", "");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.errors.find("content/blk/art/01.ans:2: holds a CR (0x0D)"), std::string::npos)
      << bad.errors;

  std::ofstream(dir_ / "content/blk/art/01.ans", std::ios::binary) << "\x1b[2Jline one\n";
  std::ofstream(dir_ / "content/blk/art/03.ans", std::ios::binary) << "\x1b[2Jgap\n";
  const Result gap = run(std::string(ISSUE_COMPILER) + " content gen", "");
  EXPECT_EQ(gap.status, 1);
  EXPECT_NE(gap.errors.find("without gaps"), std::string::npos) << gap.errors;

  fs::remove(dir_ / "content/blk/art/03.ans");
  const Result good = run(std::string(ISSUE_COMPILER) + " content gen", "");
  EXPECT_EQ(good.status, 0) << good.errors;
  EXPECT_NE(read_file(dir_ / "gen/content.h").find("extern const Article blk_art;"),
            std::string::npos);
}

}  // namespace
