#!/usr/bin/env python3
"""The reader in terminals scripted to answer its questions at start as real
ones do (xterm 379, rxvt-unicode 9.30, st 0.9, and one that answers late):
the cursor is the PC's while it reads and given back as it was, 24-bit
colour is used where the terminal draws it, and a late answer still counts.

    tests/terminals_test.py READER ISSUE_TEXT [--sanitized]
"""
import sys
import time
import unittest

from pty_reader import ENTER_SCREEN, LEAVE_SCREEN, ReaderTest, Setup, configure

PC_CURSOR = b"\x1b[3 q"
GREY_CURSOR = b"\x1b]12;#aaaaaa\x07"
TRUE_COLOUR = b"\x1b[38;2;"

XTERM = (b"\x1bP1$r0;48:2::1:2:3m\x1b\\\x1bP0+r\x1b\\\x1bP1$r2 q\x1b\\"
         b"\x1b]12;rgb:0000/0000/0000\x1b\\\x1b[>41;379;0c"
         b"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c")
RXVT = (b"\x1b[>85;95;0c\x1b]702;rxvt-unicode;urxvt;9;3\x07"
        b"\x1b]4;0;rgb:0000/0000/0000\x07\x1b[?1;2c")
ST = b"\x1b]12;rgb:cccc/cccc/cccc\x07\x1b[?6c"


class Terminals(ReaderTest):
    def read_and_quit(self, term, answers, delay=0.0, **env):
        reader = self.start(env={"TERM": term, "COLORTERM": None, **env}, answers=answers,
                            answer_delay=delay)
        self.assertTrue(reader.wait_for_screen(Setup.marks["cover"].decode()), "no cover")
        if answers:
            # On a busy machine the answers may still be on their way: a
            # key typed ahead of them would end the reader before it knew.
            self.assertTrue(reader.answered.wait(10), "the terminal never answered")
        reader.type(b"I")
        self.assertEqual(reader.wait_exit(), 0)
        return reader.output()

    def assert_cursor_given_back(self, out, style, colour=None):
        leave = out.rfind(LEAVE_SCREEN)
        self.assertIn(PC_CURSOR, out[:leave])
        self.assertLess(out.rfind(PC_CURSOR), out.rfind(style), "not given back")
        self.assertLess(out.rfind(style), leave)
        if colour:
            self.assertIn(GREY_CURSOR, out)
            self.assertIn(b"\x1b]12;" + colour + b"\x07", out[out.rfind(GREY_CURSOR):leave])
        else:
            self.assertNotIn(GREY_CURSOR, out)

    def test_xterm_gets_its_cursor_back_as_it_answered(self):
        out = self.read_and_quit("xterm", XTERM)
        self.assertIn(TRUE_COLOUR, out)
        self.assert_cursor_given_back(out, b"\x1b[2 q", b"rgb:0000/0000/0000")

    def test_an_answer_that_comes_as_the_wait_ends_still_counts(self):
        # Arriving while the first screen is drawn, it repaints that screen
        # in 24-bit midway; the cover must still end up whole on the terminal.
        for delay in (0.25, 0.3, 0.35):
            with self.subTest(delay=delay):
                out = self.read_and_quit("xterm", XTERM, delay=delay)
                self.assertIn(TRUE_COLOUR, out)
                self.assert_cursor_given_back(out, b"\x1b[2 q", b"rgb:0000/0000/0000")

    def test_rxvt_unicode_is_known_by_its_answers(self):
        out = self.read_and_quit("rxvt-unicode-256color", RXVT, COLORFGBG="0;default;15")
        self.assertIn(TRUE_COLOUR, out)
        self.assert_cursor_given_back(out, b"\x1b[2 q", b"rgb:0000/0000/0000")

    def test_st_draws_24_bit_and_has_its_own_cursor_back(self):
        out = self.read_and_quit("st-256color", ST)
        self.assertIn(TRUE_COLOUR, out)
        self.assert_cursor_given_back(out, b"\x1b[2 q")

    def test_a_terminal_that_answers_nothing_keeps_its_cursor(self):
        out = self.read_and_quit("vt220", b"")
        drawn = out[out.find(ENTER_SCREEN):]  # after the questions
        self.assertNotIn(b" q", drawn)
        self.assertNotIn(b"\x1b]12;", drawn)

    def test_a_late_answer_switches_to_24_bit(self):
        reader = self.start(env={"TERM": "xterm-256color", "COLORTERM": None}, answers=XTERM,
                            answer_delay=1.0)
        self.assertTrue(reader.wait_for(Setup.marks["cover"]), "no cover")
        before = reader.output()
        self.assertIn(b"\x1b[38;5;", before)
        self.assertNotIn(TRUE_COLOUR, before)
        time.sleep(1.2)
        reader.settle()
        after = reader.output()[len(before):]
        self.assertIn(TRUE_COLOUR, after, "the late answer did not repaint in 24-bit")
        self.assertIn(PC_CURSOR, after)


if __name__ == "__main__":
    configure(sys.argv)
    unittest.main(argv=[sys.argv[0], "-v"])
