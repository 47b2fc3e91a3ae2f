#!/usr/bin/env python3
"""The reader as a caller with a PC terminal meets it: a BBS terminal that
speaks ANSI with code page 437, or a setting that asks for one charset.

    tests/pc_terminal_test.py READER ISSUE_TEXT [--sanitized]

What goes out is checked byte by byte: the screen's own code page 437
bytes (0xCD for the double line) and no UTF-8; no private mode or 24-bit
colour a PC terminal would print or misread; its keys, DOS's NUL and scan
code among them, act; and DIALPAPER_BAUD paces the screens as a modem.
"""
import re
import sys
import time
import unittest

from pty_reader import ReaderTest, Setup, configure

DOUBLE_LINE_UTF8 = "═".encode()
CP437_DOUBLE_LINE = b"\xcd"
UTF8_LOCALE = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
# The ANSI.SYS forms: cursor position and movement, erases, and attributes.
PC_SEQUENCE = re.compile(rb"\x1b\[[0-9;]*[HABCDJKm]")


def sgr_parameters(out):
    for params in re.findall(rb"\x1b\[([0-9;]*)m", out):
        yield from (int(p or b"0") for p in params.split(b";"))


class PcTerminals(ReaderTest):
    def start_pc(self, term="syncterm", **env):
        return self.start_at_cover(env={"TERM": term, **UTF8_LOCALE, **env})

    def test_a_bbs_terminal_gets_the_code_page_itself(self):
        for term in ("syncterm", "ansi-bbs", "pcansi", "ansi.sys", "ANSI"):
            with self.subTest(term=term):
                reader = self.start_pc(term)
                out = reader.output()
                self.assertIn(CP437_DOUBLE_LINE * 10, out)
                self.assertNotIn(DOUBLE_LINE_UTF8, out)
                every_sequence = re.findall(rb"\x1b\[[^A-Za-z]*[A-Za-z]", out)
                odd = [s for s in every_sequence if not PC_SEQUENCE.fullmatch(s)]
                self.assertEqual(odd, [], "sequences a PC terminal does not know")
                self.assertLessEqual(set(sgr_parameters(out)),
                                     {0, 1, 5, *range(30, 38), *range(40, 48)})

    def test_the_setting_overrides_the_terminal_and_the_locale(self):
        bbs_in_utf8 = self.start_pc(DIALPAPER_CHARSET="utf-8").output()
        self.assertIn(DOUBLE_LINE_UTF8, bbs_in_utf8)
        xterm_in_cp437 = self.start_pc("xterm-256color", DIALPAPER_CHARSET="cp437").output()
        self.assertIn(CP437_DOUBLE_LINE * 10, xterm_in_cp437)
        self.assertNotIn(DOUBLE_LINE_UTF8, xterm_in_cp437)
        ascii_only = self.start_pc("xterm-256color", DIALPAPER_CHARSET="ascii").output()
        self.assertTrue(all(b < 0x80 for b in ascii_only))

    def test_its_keys_act(self):
        reader = self.start(env={"TERM": "syncterm", **UTF8_LOCALE}, args=())
        time.sleep(0.5)
        reader.settle()  # the title is whole: a key typed before is thrown away, as on the PC
        for keys, shows in ((b"x", Setup.marks["masthead"]), (b"x", Setup.marks["cover"]),
                            (b"\x00;", b"Welcome To DialPaper Magazine"),  # DOS's F1
                            (b"x", Setup.marks["cover"]),
                            (b"v", Setup.marks["V menu"]),
                            (b"b", b"Quit this article")):
            shown = len(reader.output())
            reader.type(keys)
            self.assertTrue(reader.wait_for(shows, after=shown), f"{keys!r} did not act")
        for pgdn in (b"\x1b[U", b"\x00Q"):  # PgDn as ANSI-BBS and as DOS send it
            shown = len(reader.output())
            reader.type(pgdn)
            time.sleep(0.3)
            reader.settle()
            self.assertGreater(len(reader.output()) - shown, 500, f"{pgdn!r} did not page")

    def test_a_modem_paces_the_screen(self):
        # The cover at 9600 bits a second takes about two seconds.
        reader = self.start(env={"TERM": "syncterm", **UTF8_LOCALE, "DIALPAPER_BAUD": "9600"},
                            args=("/0",))
        time.sleep(0.6)
        footer = b"555-0142"
        self.assertNotIn(footer, reader.text(), "the cover came whole at once")
        self.assertTrue(reader.wait_for(footer, timeout=6), "the cover never came")

    def test_an_unusable_setting_is_said_and_the_reader_goes_on(self):
        reader = self.start(env={"TERM": "xterm-256color", **UTF8_LOCALE,
                                 "DIALPAPER_BAUD": "warp", "COLORTERM": "truecolor"},
                            stderr_to_terminal=True)
        self.assertTrue(reader.wait_for(Setup.marks["cover"]))
        self.assertIn(b"DIALPAPER_BAUD is \"warp\"", reader.output())


if __name__ == "__main__":
    configure(sys.argv)
    unittest.main(argv=[sys.argv[0], "-v"])
