// Asking the terminal whether it draws 24-bit colour, against scripted
// terminals: one that answers the query, one that answers only the sentinel,
// one that answers nothing. Keys typed meanwhile are kept, answers never are.
#include "console/colour_query.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "console/key_decoder.h"

namespace {

struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) close(fd);
  }
  std::string drain() const {
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
      out.append(buf, static_cast<std::size_t>(n));
      if (n < static_cast<ssize_t>(sizeof buf)) break;
    }
    return out;
  }
};

struct Case {
  const char* name;
  std::string answers;  // what the terminal sends back
  bool complete, true_colour;
  std::string typed;
};

TEST(ColourQuery, ScriptedTerminals) {
  const Case cases[] = {
      {"xterm: keeps the colour", "\x1bP1$r0;48:2::1:2:3m\x1b\\\x1bP0+r\x1b\\\x1b[?64;1;22c", true,
       true, ""},
      {"a terminal with the RGB capability", "\x1bP0$r\x1b\\\x1bP1+r524742\x1b\\\x1b[?62c", true,
       true, ""},
      {"answers only the sentinel", "\x1b[?1;2c", true, false, ""},
      {"a key typed meanwhile is kept", "q\x1b[?6c", true, false, "q"},
      {"answers nothing", "", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pipe to_terminal, from_terminal;
    ASSERT_EQ(write(from_terminal.fds[1], c.answers.data(), c.answers.size()),
              static_cast<ssize_t>(c.answers.size()));
    const console::QueryAnswer a =
        console::ask_true_colour(from_terminal.fds[0], to_terminal.fds[1], 100);
    EXPECT_EQ(a.complete, c.complete);
    EXPECT_EQ(a.true_colour, c.true_colour);
    EXPECT_EQ(a.typed, c.typed);
    EXPECT_EQ(to_terminal.drain(), console::colour_query);
  }
}

// An answer split across reads is read whole; one still coming when the
// wait ends goes on to the keys' decoder, which takes none of it as keys.
TEST(ColourQuery, AnswersInPieces) {
  const console::QueryAnswer part = console::read_query_answers("\x1bP1$r48;2;1;2;3m");
  EXPECT_FALSE(part.complete);
  EXPECT_EQ(part.typed, "\x1bP1$r48;2;1;2;3m");
  console::KeyDecoder keys(console::builtin_key_strings(), console::Charset::utf8);
  keys.feed(part.typed);
  keys.feed("\x1b\\\x1b[?62;4c");
  EXPECT_TRUE(keys.events().empty());
  EXPECT_FALSE(keys.undecided());
  const console::QueryAnswer whole =
      console::read_query_answers("\x1bP1$r48;2;1;2;3m\x1b\\\x1b[?62;4c");
  EXPECT_TRUE(whole.complete);
  EXPECT_TRUE(whole.true_colour);
}

}  // namespace
