// The built program as its users meet it with redirected input and output,
// and the content compiler as an editor meets it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "issue/model.h"
#include "reader/reader.h"
#include "reader/save.h"
#include "tests/screen_trace.h"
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

// With its output redirected the reader leaves the screen model alone; its
// output must still be the stream exactly as the reader wrote it, through
// the help boxes, the save dialog's echo and the message box.
TEST_F(Program, RedirectedOutputIsTheStreamAsWritten) {
  const std::string f1 = std::string("\0;", 2), f2 = std::string("\0<", 2);
  const std::string keys = "  " + f1 + "x" + "W" + f1 + "x" + "A" + "d" + f2 + "ab\b\x1b" + "d" +
                           "\x1b" + "r" + "A" + f2 + "x" + "\x1b" + "qxxx";
  testing_support::ScriptedConsole con;
  for (char k : keys) con.type(std::string(1, k));
  std::string name = "dialpaper";
  char* argv[] = {name.data(), nullptr};
  ASSERT_TRUE(testing_support::runs_to_end([&] { reader::run_reader(1, argv); }));
  bool saw_dialog = false;
  for (const console::ScreenModel& s : con.wait_screens)
    saw_dialog |= testing_support::row_text(s, 8).find("Save this article as") != std::string::npos;
  EXPECT_TRUE(saw_dialog);

  const Result r = reader("", keys);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, crlf(con.output));
  EXPECT_GT(r.output.size(), 10000u);
}

TEST_F(Program, TheEndOfInputEndsTheReader) {
  const Result r = reader("", "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, shown(dialpaper_issue.intro[0]));
  EXPECT_EQ(r.errors, "");
}

// A closed standard input reads as its end, whatever else the reader opens.
TEST_F(Program, AClosedInputEndsTheReader) {
  const Result r = run("timeout 10 sh -c '" + std::string(DIALPAPER_BINARY) + " <&-'", "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, shown(dialpaper_issue.intro[0]));
}

// Over the file-size limit the save fails, and the file it would have
// replaced is left exactly as it was.
TEST_F(Program, AFailedSaveKeepsTheOldFile) {
  std::ofstream(dir_ / "old.txt") << "precious";
  const std::string keys = std::string("xxVB") + '\0' + '\x3C' + "old.txt\rk\x1bI";
  const Result r = run("bash -c 'ulimit -f 4; exec " + std::string(DIALPAPER_BINARY) + "'", keys);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(read_file(dir_ / "old.txt"), "precious");
}

// A FIFO without a reader is a name that cannot be opened at once.
TEST_F(Program, AFifoAsTheSaveNameDoesNotHang) {
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0666), 0);
  const std::string keys = std::string("xxVB") + '\0' + '\x3C' + "fifo\rk\x1bI";
  const Result r = run("timeout 10 " + std::string(DIALPAPER_BINARY), keys);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
}

// A reader whose output is closed under it goes on and ends with status 0:
// the status read is the reader's own (bash's PIPESTATUS), not the pipe's.
TEST_F(Program, AClosedOutputIsNotAnError) {
  const Result r = run("bash -c '" + std::string(DIALPAPER_BINARY) +
                           " < in | head -c 10 > /dev/null; exit ${PIPESTATUS[0]}'",
                       std::string("xxVBdddddddddd") + "Q123");
  EXPECT_EQ(r.status, 0);
}

const issue::MenuItem& item_of(char section, char item) {
  const issue::Section* s =
      issue::find_section(dialpaper_issue, static_cast<std::uint8_t>(section));
  const issue::MenuItem* i = s ? issue::find_item(*s, static_cast<std::uint8_t>(item)) : nullptr;
  if (!i) throw std::runtime_error(std::string("no item ") + section + "-" + item);
  return *i;
}

const std::string footer =
    crlf("\n   <D>Pgdown  <U>PgUp  <B>Begin  <L>Last Page   <ESC>Quit this article");

std::string page_shown(const issue::Article& a, int p) {
  return shown(a.pages[p]) + footer;
}

// F2 saves the whole article: the header, then every page's export.
TEST_F(Program, SavesAnArticleAsItsExport) {
  for (const char* path : {"VB", "WA"}) {
    SCOPED_TRACE(path);
    const issue::Article& article = item_of(path[0], path[1]).article;
    const std::string keys = std::string("xx") + path + "dd" + '\0' + '\x3C' + "saved.txt\r\x1bI";
    fs::remove(dir_ / "saved.txt");
    const Result r = reader("", keys);
    EXPECT_EQ(r.status, 0);

    testing_support::ScriptedConsole con;
    reader::save_file.stream = console::SaveStream::open((dir_ / "expected").string());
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
}

// The export on disk, written out by hand for the one-page placeholder.
TEST_F(Program, SavesASmallArticleExactly) {
  const std::string keys = std::string("xxSB") + '\0' + '\x3C' + "small.txt\r\x1bI";
  const Result r = reader("", keys);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(read_file(dir_ / "small.txt"),
            "\r\n       \xCC\xCD\xCD\xCD\xCDThis article is Copyrighted (c) DialPaper "
            "Magazine\xCD\xCD\xCD\xCD\xB9\r\n\r\n"
            "\r\r\n"
            "  No review this month.\r\r\n"
            "  Write one for July: see item F.\r\r\n");
}

// E, A, then D through every page: each page's bytes and its footer, in order,
// and the report's empty last page puts its footer on row 3.
TEST_F(Program, PagesThroughTheEditorialReport) {
  const issue::MenuItem& e_a = item_of('E', 'A');
  const issue::Section& e = *issue::find_section(dialpaper_issue, 'E');
  const int pages = e_a.article.page_count;
  const Result r = reader("/0", "EA" + std::string(static_cast<std::size_t>(pages), 'D') + "I");
  std::string expected = shown(dialpaper_issue.cover) + shown(e.menu) + crlf("\x1b[2J");
  for (int p = 0; p < pages; ++p) expected += page_shown(e_a.article, p);
  EXPECT_EQ(r.output, expected + shown(e.menu));

  const std::string last_page = page_shown(e_a.article, pages - 1);
  const auto t = testing_support::trace_screen(last_page);
  EXPECT_EQ(testing_support::row_text(t.screen, 3, 1, 12), "   <D>Pgdown");
  EXPECT_EQ(t.screen.row, 2);
}

// Letters the menus do not draw still open their placeholders.
TEST_F(Program, HiddenPlaceholdersOpen) {
  for (const char* path : {"SB", "SC", "SD", "SE", "RD"}) {
    SCOPED_TRACE(path);
    const issue::Section& s =
        *issue::find_section(dialpaper_issue, static_cast<std::uint8_t>(path[0]));
    const issue::Article& a = item_of(path[0], path[1]).article;
    const Result r = reader("/0", std::string(path) + "\x1bI");
    EXPECT_EQ(r.output, shown(dialpaper_issue.cover) + shown(s.menu) + crlf("\x1b[2J") +
                            page_shown(a, 0) + shown(s.menu));
  }
}

// W, A, L shows the story's last page, U the one before it.
TEST_F(Program, TheStoryPagesToItsEndAndBack) {
  const issue::Article& story = item_of('W', 'A').article;
  ASSERT_EQ(story.page_count, 33);
  const issue::Section& w = *issue::find_section(dialpaper_issue, 'W');
  const Result r = reader("/0", "WALUI");
  EXPECT_EQ(r.output, shown(dialpaper_issue.cover) + shown(w.menu) + crlf("\x1b[2J") +
                          page_shown(story, 0) + page_shown(story, 32) + page_shown(story, 31));
}

// The ANSI Gallery inside Fillers: each picture, then the gallery's menu;
// R there goes back to the Fillers menu, not to the cover.
TEST_F(Program, TheNestedGalleryReturnsToFillers) {
  const issue::Section& f = *issue::find_section(dialpaper_issue, 'F');
  const issue::Section& g = *item_of('F', 'A').gallery;
  std::string keys = "FA";
  std::string expected = shown(dialpaper_issue.cover) + shown(f.menu) + shown(g.menu);
  for (const issue::MenuItem& item : g.items) {
    keys += item.key;
    keys += ' ';
    expected += shown(item.screen) + shown(g.menu);
  }
  const Result r = reader("/0", keys + "RRI");
  EXPECT_EQ(r.output, expected + shown(f.menu) + shown(dialpaper_issue.cover));

  const Result quit = reader("/0", "FAQx");
  EXPECT_EQ(quit.output, shown(dialpaper_issue.cover) + shown(f.menu) + shown(g.menu) +
                             shown(dialpaper_issue.farewell[2]) + "\x1b[0;m\r\n");
  const Result instant = reader("/0", "FAiQ");
  EXPECT_EQ(instant.output, shown(dialpaper_issue.cover) + shown(f.menu) + shown(g.menu));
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

// A generated file is written whole or not at all, and a failed write fails
// the build.
TEST_F(Program, TheBuildReportsAFileItCannotWrite) {
  fs::create_directories(dir_ / "content/blk");
  fs::create_directories(dir_ / "gen");
  std::ofstream(dir_ / "content/blk/menu.ans", std::ios::binary) << "\x1b[2Jfine\n";
  fs::create_symlink("/dev/full", dir_ / "gen/block_blk.cpp.tmp");
  const Result full = run(std::string(ISSUE_COMPILER) + " content gen", "");
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.errors.find("gen/block_blk.cpp: cannot be written"), std::string::npos)
      << full.errors;
  EXPECT_FALSE(fs::exists(dir_ / "gen/block_blk.cpp"));
}

}  // namespace
