// The telnet front end's protocol: what it offers, how it answers, what keys
// the reader gets and what bytes the caller gets.
#include <gtest/gtest.h>

#include <string>

#include "serve/telnet_protocol.h"

namespace {

using namespace serve::telnet;

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out += static_cast<char>(v);
  return out;
}

std::string command(int verb, int option) {
  return bytes({iac, verb, option});
}

struct Exchange {
  std::string keys;
  std::string replies;
};

Exchange feed(Session& session, const std::string& from_caller) {
  Exchange e;
  session.receive(from_caller, e.keys, e.replies);
  return e;
}

// A caller that agrees to everything offered, as BBS terminals do.
Session agreed_session() {
  Session session;
  session.opening();
  feed(session, command(verb_do, option_echo) + command(verb_do, option_sga) +
                    command(verb_do, option_binary) + command(verb_will, option_binary) +
                    command(verb_will, option_sga) + command(verb_will, option_ttype) +
                    command(verb_will, option_naws));
  return session;
}

const std::string ttype_request =
    bytes({iac, sb, option_ttype, serve::telnet::ttype_send, iac, se});

std::string ttype_answer(const std::string& name) {
  return bytes({iac, sb, option_ttype, serve::telnet::ttype_is}) + name + bytes({iac, se});
}

TEST(TelnetProtocol, OffersWhatBbsTerminalsExpect) {
  Session session;
  EXPECT_EQ(session.opening(), command(verb_will, option_echo) + command(verb_will, option_sga) +
                                   command(verb_will, option_binary) +
                                   command(verb_do, option_binary) + command(verb_do, option_sga) +
                                   command(verb_do, option_ttype) + command(verb_do, option_naws));
  EXPECT_FALSE(session.settled());
  EXPECT_FALSE(session.binary_to_caller());
}

TEST(TelnetProtocol, AgreementsAreNotAnsweredAgainAndTheTypeIsAskedForOnce) {
  Session session;
  session.opening();
  const Exchange e =
      feed(session, command(verb_do, option_echo) + command(verb_do, option_sga) +
                        command(verb_do, option_binary) + command(verb_will, option_binary) +
                        command(verb_will, option_sga) + command(verb_will, option_ttype) +
                        command(verb_will, option_naws) + command(verb_will, option_ttype) +
                        command(verb_do, option_binary));
  EXPECT_EQ(e.replies, ttype_request);
  EXPECT_TRUE(e.keys.empty());
  EXPECT_TRUE(session.binary_to_caller());
  EXPECT_TRUE(session.binary_from_caller());
  EXPECT_TRUE(session.echoes());
  EXPECT_TRUE(session.suppresses_go_ahead());
}

TEST(TelnetProtocol, AnswersEachRequestByRfc1143) {
  struct Case {
    const char* what;
    std::string from_caller;
    std::string replies;
  };
  const Case cases[] = {
      {"an option the server does not do", command(verb_do, 34), command(verb_wont, 34)},
      {"linemode offered by the caller", command(verb_will, 34), command(verb_dont, 34)},
      {"the caller's environment", command(verb_will, 39), command(verb_dont, 39)},
      {"echo offered by the caller", command(verb_will, option_echo),
       command(verb_dont, option_echo)},
      {"a refusal of what is off", command(verb_wont, 34) + command(verb_dont, 34), ""},
      {"binary turned off after agreement, twice",
       command(verb_dont, option_binary) + command(verb_dont, option_binary),
       command(verb_wont, option_binary)},
      {"binary from the caller ended, twice",
       command(verb_wont, option_binary) + command(verb_wont, option_binary),
       command(verb_dont, option_binary)},
      {"binary asked again after it was turned off",
       command(verb_dont, option_binary) + command(verb_do, option_binary),
       command(verb_wont, option_binary) + command(verb_will, option_binary)},
  };
  for (const Case& c : cases) {
    Session session = agreed_session();
    EXPECT_EQ(feed(session, c.from_caller).replies, c.replies) << c.what;
  }
}

TEST(TelnetProtocol, RefusedOffersAreNotAskedAgain) {
  Session session;
  session.opening();
  const Exchange e =
      feed(session, command(verb_dont, option_binary) + command(verb_wont, option_binary) +
                        command(verb_wont, option_ttype) + command(verb_wont, option_naws));
  EXPECT_EQ(e.replies, "");
  EXPECT_FALSE(session.binary_to_caller());
  EXPECT_FALSE(session.binary_from_caller());
  EXPECT_TRUE(session.settled());
  EXPECT_FALSE(session.terminal_type());
  EXPECT_FALSE(session.window());
}

TEST(TelnetProtocol, TheFirstTerminalTypeNamedIsTaken) {
  struct Case {
    std::string sent;
    std::optional<std::string> taken;
  };
  const Case cases[] = {
      {"SyncTERM", "syncterm"},
      {"XTERM-256COLOR", "xterm-256color"},
      {"ansi.sys", "ansi.sys"},
      {"ANSI-BBS", "ansi-bbs"},
      {"x term", std::nullopt},
      {"xterm;rm", std::nullopt},
      {std::string(41, 'a'), std::nullopt},
      {std::string(40, 'a'), std::string(40, 'a')},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    Session session = agreed_session();
    feed(session, ttype_answer(c.sent) + ttype_answer("vt100"));
    EXPECT_EQ(session.terminal_type(), c.taken) << c.sent;
    EXPECT_FALSE(session.settled()) << "the window size is still to come";
    feed(session, command(verb_wont, option_naws));
    EXPECT_TRUE(session.settled()) << c.sent;
  }
}

TEST(TelnetProtocol, WindowSizes) {
  Session session = agreed_session();
  feed(session, bytes({iac, sb, option_naws, 0, 80, 0, 25, iac, se}));
  EXPECT_EQ(session.window(), (WindowSize{80, 25}));
  EXPECT_TRUE(session.take_window_change());
  EXPECT_FALSE(session.take_window_change());
  // The same size again is no change; a zero is a size the caller does not know.
  feed(session, bytes({iac, sb, option_naws, 0, 80, 0, 25, iac, se}));
  feed(session, bytes({iac, sb, option_naws, 0, 0, 0, 30, iac, se}));
  EXPECT_FALSE(session.take_window_change());
  // 255 is doubled inside the subnegotiation.
  const Exchange e = feed(session, bytes({iac, sb, option_naws, 0, iac, iac, 1, 0, iac, se}) + "k");
  EXPECT_EQ(session.window(), (WindowSize{255, 256}));
  EXPECT_TRUE(session.take_window_change());
  EXPECT_EQ(e.keys, "k");
}

TEST(TelnetProtocol, KeysFromTheCaller) {
  struct Case {
    const char* what;
    bool binary;
    std::string from_caller;
    std::string keys;
  };
  const Case cases[] = {
      {"Enter as CR LF", true, "a\r\nb", "a\rb"},
      {"Enter as CR NUL outside binary", false, "a\r" + bytes({0}) + "b", "a\rb"},
      {"a NUL after CR kept in binary: a PC's extended key", true, "\r" + bytes({0, 0x3b}),
       "\r" + bytes({0, 0x3b})},
      {"a lone LF and NUL", true, "\n" + bytes({0, 0x48}), "\n" + bytes({0, 0x48})},
      {"255 doubled", true, bytes({iac, iac, 'x'}), bytes({255, 'x'})},
      {"commands taken out", true, bytes({'a', iac, 241, 'b', iac, 249, 'c', iac, 244}), "abc"},
      {"a subnegotiation of another option taken out", true,
       "a" + bytes({iac, sb, 39, 1, 2, 3, iac, se}) + "b", "ab"},
      {"an overlong subnegotiation dropped", true,
       "a" + bytes({iac, sb, option_ttype, ttype_is}) + std::string(200, 'z') + bytes({iac, se}) +
           "b",
       "ab"},
  };
  for (const Case& c : cases) {
    Session session = agreed_session();
    if (!c.binary) feed(session, command(verb_wont, option_binary));
    EXPECT_EQ(feed(session, c.from_caller).keys, c.keys) << c.what;
  }
}

TEST(TelnetProtocol, BytesSplitAnywhereGiveTheSameKeysAndAnswers) {
  const std::string stream = "ab\r\n" + command(verb_will, 34) + bytes({iac, iac}) +
                             bytes({iac, sb, option_naws, 0, 100, 0, 30, iac, se}) + "\r" +
                             bytes({0}) + "z";
  Session whole = agreed_session();
  const Exchange expected = feed(whole, stream);
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    Session split = agreed_session();
    Exchange e = feed(split, stream.substr(0, cut));
    const Exchange rest = feed(split, stream.substr(cut));
    EXPECT_EQ(e.keys + rest.keys, expected.keys) << "cut at " << cut;
    EXPECT_EQ(e.replies + rest.replies, expected.replies) << "cut at " << cut;
    EXPECT_EQ(split.window(), (WindowSize{100, 30})) << "cut at " << cut;
  }
}

TEST(TelnetProtocol, AnUnclosedSubnegotiationEndsAtTheNextCommand) {
  Session session = agreed_session();
  const Exchange e = feed(
      session, bytes({iac, sb, option_naws, 0, 80, iac}) + command(verb_will, 34).substr(1) + "q");
  EXPECT_EQ(e.replies, command(verb_dont, 34));
  EXPECT_EQ(e.keys, "q");
  EXPECT_FALSE(session.window());
}

TEST(TelnetProtocol, TheReadersBytesToTheCaller) {
  Session binary = agreed_session();
  std::string out;
  binary.encode("a\rb" + bytes({0xcd, 0xff, 0x00}) + "\r\n", out);
  EXPECT_EQ(out, "a\rb" + bytes({0xcd, 0xff, 0xff, 0x00}) + "\r\n");

  Session nvt = agreed_session();
  feed(nvt, command(verb_dont, option_binary));
  out.clear();
  nvt.encode("a\rb" + bytes({0xff}) + "\r\n\r", out);
  EXPECT_EQ(out, "a\r" + bytes({0}) + "b" + bytes({0xff, 0xff}) + "\r\n\r" + bytes({0}));
}

}  // namespace
