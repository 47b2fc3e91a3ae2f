// Saving an article: the export filter, the save stream and the dialog.
#include "reader/save.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/core/backend.h"
#include "console/core/console.h"
#include "reader/reader.h"
#include "tests/fixture_issue.h"
#include "tests/scripted_console.h"
#include "tests/temp_dir.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

const std::string header_on_disk =
    "\r\n       \xCC\xCD\xCD\xCD\xCDThis article is Copyrighted (c) DialPaper "
    "Magazine\xCD\xCD\xCD\xCD\xB9\r\n\r\n";

// Each test runs in a fresh directory of its own.
class Save : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    TempDirTest::TearDown();
  }
  // The export of one page, as it reaches the disk.
  std::string export_of(const std::string& page) {
    ScriptedConsole con;
    reader::save_file.stream = console::SaveStream::open("page.txt");
    reader::write_export_page(page.c_str());
    EXPECT_TRUE(reader::save_file.stream->close());
    reader::save_file.stream.reset();
    return read_file("page.txt");
  }
  fs::path old_;
};

TEST_F(Save, ExportFilter) {
  const std::string x100(100, 'x');
  struct Case {
    std::string page, disk;
  };
  const Case cases[] = {
      {"\x1b[2JAB\n\x1b[1;31mYZ\n", "AB\r\r\nYZ\r\r\n"},
      {"\x1b[2J" + x100, std::string(80, 'x') + "\r\r\n" + std::string(20, 'x')},
      {"\x1b[2J\n" + x100, "\r\r\n" + std::string(79, 'x') + "\r\r\n" + std::string(21, 'x')},
      {"\x1b[2J" + std::string(80, 'x') + "\ny", std::string(80, 'x') + "\r\r\ny"},
      {"\x1b[2J", ""},
      {"\x1b[2Jab\x1b[19Ccd", "abcd"},
      {"\x1b[2Jkeep\x02\x04\x10\x1b[1;3", "keep\x02\x04\x10"},  // ends inside a sequence
      {"\x1b[2J\xC9\xCD\xBB ok", "\xC9\xCD\xBB ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(export_of(c.page), c.disk) << c.page;
}

TEST_F(Save, StreamWritesLfAsCrLfAcrossItsBuffer) {
  auto s = console::SaveStream::open("big.txt");
  ASSERT_TRUE(s);
  std::string expected;
  for (int i = 0; i < 700; ++i) {
    s->put('\n');
    s->put('a');
    expected += "\r\na";
  }
  EXPECT_TRUE(s->close());
  EXPECT_EQ(read_file("big.txt"), expected);
}

TEST_F(Save, WholeArticleIsSavedAndPageZeroShownAgain) {
  ScriptedConsole con({"d", ext(0x3C), "art.txt\r", "\x1b"});
  EXPECT_FALSE(runs_to_end([] { reader::read_article({two_pages, 2}); }));
  EXPECT_EQ(read_file("art.txt"), header_on_disk + "page one\r\r\npage two\r\r\n");
  EXPECT_TRUE(con.output.ends_with(
      std::string(two_pages[0]) + "\n" +
      "\n   <D>Pgdown  <U>PgUp  <B>Begin  <L>Last Page   <ESC>Quit this article"));
}

TEST_F(Save, AnExistingFileIsReplaced) {
  std::ofstream("old.txt") << std::string(5000, 'z');
  ScriptedConsole con({ext(0x3C), "old.txt\r", "\x1b"});
  runs_to_end([] { reader::read_article({one_page, 1}); });
  EXPECT_EQ(read_file("old.txt"), header_on_disk + "only page\r\r\n");
}

TEST_F(Save, DialogLayout) {
  ScriptedConsole con({ext(0x3C), "a", "\x1b"});
  runs_to_end([] { reader::read_article({one_page, 1}); });
  const console::ScreenModel& s = con.wait_screens.at(2);  // waiting after "a"
  EXPECT_EQ(row_text(s, 8, 20, 41), "Save this article as :");
  EXPECT_EQ(row_text(s, 9, 20, 35), "( ESC to abort )");
  EXPECT_EQ(row_text(s, 11, 20, 20), "a");
  EXPECT_EQ(s.at(19, 10).attr, 0x70);
  EXPECT_EQ(s.col + 1, 21);
  EXPECT_EQ(s.row + 1, 11);
  EXPECT_EQ(console::screen().at(20, 10).ch, 0x1B);  // ESC's echo stays in the box
  EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

TEST_F(Save, EscFirstCreatesNothingAndLeaves) {
  ScriptedConsole con({ext(0x3C), "\x1b", "never"});
  EXPECT_FALSE(runs_to_end([] { reader::read_article({two_pages, 2}); }));
  EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

TEST_F(Save, BackspaceAndEnterOnAnEmptyName) {
  ScriptedConsole con({ext(0x3C), "\b", "\r", "ab\b", "c\r", "\x1b"});
  runs_to_end([] { reader::read_article({one_page, 1}); });
  const console::ScreenModel& after_bs = con.wait_screens.at(2);
  EXPECT_EQ(after_bs.col + 1, 19);  // one column left of where the echo began
  const console::ScreenModel& after_enter = con.wait_screens.at(3);
  EXPECT_EQ(after_enter.col + 1, 13);  // the window's left column
  EXPECT_EQ(read_file("ac"), header_on_disk + "only page\r\r\n");
}

TEST_F(Save, BackspaceRightAfterTheWrap) {
  const std::string name35(35, 'n');
  ScriptedConsole con({ext(0x3C), name35, "\b", "\r", "\x1b"});
  runs_to_end([] { reader::read_article({one_page, 1}); });
  const console::ScreenModel& s = con.wait_screens.at(3);
  EXPECT_EQ(row_text(s, 11, 20, 54), name35);  // still visible on row 11
  EXPECT_EQ(s.col + 1, 13);
  EXPECT_EQ(s.row + 1, 12);
  EXPECT_TRUE(fs::exists(std::string(34, 'n')));
}

TEST_F(Save, F1InTheNameAddsASemicolon) {
  ScriptedConsole con({ext(0x3C), std::string("a") + ext(0x3B) + "\r", "\x1b"});
  runs_to_end([] { reader::read_article({one_page, 1}); });
  EXPECT_TRUE(fs::exists("a;"));
}

TEST_F(Save, FiftyNineCharactersAndNoMore) {
  const std::string name59 = std::string(58, 'q') + "z";
  ScriptedConsole con({ext(0x3C), name59, "X", "\r", "\x1b"});
  runs_to_end([] { reader::read_article({one_page, 1}); });
  const console::ScreenModel& s = con.wait_screens.at(3);  // after the refused X
  EXPECT_EQ(row_text(s, 11, 20, 54), name59.substr(0, 35));
  EXPECT_EQ(row_text(s, 12, 13, 37), name59.substr(35) + " ");  // 24 columns, nothing echoed
  EXPECT_TRUE(fs::exists(name59));
}

TEST_F(Save, CannotOpen) {
  fs::create_directory("folder");
  std::ofstream("locked.txt") << "keep";
  fs::permissions("locked.txt", fs::perms::owner_read | fs::perms::group_read);
  for (const char* name : {"folder", "locked.txt", "missing/dir/file"}) {
    ScriptedConsole con({ext(0x3C), std::string(name) + "\r", "k", "never"});
    EXPECT_FALSE(runs_to_end([] { reader::read_article({one_page, 1}); })) << name;
    const console::ScreenModel& s = con.wait_screens.back();
    EXPECT_EQ(row_text(s, 12, 13, 39), "  Sorry, DialPaper Magazine");
    EXPECT_EQ(row_text(s, 13, 13, 26 + static_cast<int>(std::strlen(name))),
              "  cannot open " + std::string(name));
  }
  EXPECT_EQ(read_file("locked.txt"), "keep");
}

TEST_F(Save, AFailedWriteIsReportedAndTheArticleLeft) {
  ScriptedConsole con({ext(0x3C), "/dev/full\r", "k", "never"});
  EXPECT_FALSE(runs_to_end([] { reader::read_article({two_pages, 2}); }));
  const console::ScreenModel& s = con.wait_screens.back();
  EXPECT_EQ(row_text(s, 7, 13, 39), "  Sorry, DialPaper Magazine");
  EXPECT_EQ(row_text(s, 8, 13, 36), "  cannot write /dev/full");
  EXPECT_FALSE(reader::save_file.stream);
}

// A save replaces a file only once all of it is written.
TEST_F(Save, AFailedSaveLeavesTheOldFileAsItWas) {
  std::ofstream("old.txt") << "precious";
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlim_t before = limit.rlim_cur;
  limit.rlim_cur = 40;  // less than the header: the first block fails
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  ScriptedConsole con({ext(0x3C), "old.txt\r", "k", "never"});
  runs_to_end([] { reader::read_article({two_pages, 2}); });
  limit.rlim_cur = before;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, SIG_DFL);

  EXPECT_EQ(row_text(con.wait_screens.back(), 8, 13, 34), "  cannot write old.txt");
  EXPECT_EQ(read_file("old.txt"), "precious");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1)
      << "nothing left beside it";
}

TEST_F(Save, ASaveReplacesContentKeepingNameLinkAndMode) {
  std::ofstream("real.txt") << "old";
  fs::permissions("real.txt",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);  // 0640
  fs::create_symlink("real.txt", "link.txt");

  ScriptedConsole con({ext(0x3C), "link.txt\r", "never"});
  runs_to_end([] { reader::read_article({one_page, 1}); });
  EXPECT_TRUE(fs::is_symlink("link.txt"));
  EXPECT_EQ(read_file("real.txt"), header_on_disk + "only page\r\r\n");
  EXPECT_EQ(fs::status("real.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const mode_t old_mask = umask(027);
  export_of(one_page[0]);  // page.txt is new
  umask(old_mask);
  struct stat st {};
  ASSERT_EQ(stat("page.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A FIFO nobody reads cannot be opened at once: the reader says so.
TEST_F(Save, AFifoWithoutAReaderCannotBeOpened) {
  ASSERT_EQ(mkfifo("pipe", 0666), 0);
  ScriptedConsole con({ext(0x3C), "pipe\r", "k", "never"});
  EXPECT_FALSE(runs_to_end([] { reader::read_article({one_page, 1}); }));
  EXPECT_EQ(row_text(con.wait_screens.back(), 13, 13, 30), "  cannot open pipe");
  EXPECT_TRUE(fs::is_fifo("pipe"));
}

TEST_F(Save, NonAsciiNamesUseTheLocaleEncoding) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  EXPECT_EQ(reader::file_system_name("caf\x82"), "caf\xC3\xA9");
  std::setlocale(LC_CTYPE, "C");
  EXPECT_EQ(reader::file_system_name("caf\x82"), "");  // not writable in ASCII: cannot open
  EXPECT_EQ(reader::file_system_name("plain"), "plain");
}

}  // namespace
