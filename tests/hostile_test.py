#!/usr/bin/env python3
"""The reader against what a careless or hostile user can do to it.

    tests/hostile_test.py READER ISSUE_TEXT [--sanitized]

The built reader runs on a pseudo-terminal (or with its output in a pipe)
and is flooded, resized to the largest window a terminal can name, killed,
continued without a stop, made to save into a FIFO nobody reads or onto its
own terminal, and sent a late answer to its start-up question. Each case
checks what the user is left with: a reader that ends when asked, a terminal
in the shell's modes, files and screens unharmed. Deadlines are generous
(seconds where the reader takes milliseconds): they say "it ends", not "it
is fast"; bench/flood.py measures.
"""
import fcntl
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from pty_reader import ENTER_SCREEN, F2, LEAVE_SCREEN, ReaderTest, Setup, configure


class Floods(ReaderTest):
    """A flood of typing never holds the reader's end up."""

    def test_every_end_is_answered_after_a_flood(self):
        for end in ("SIGTERM", "Ctrl-C", "hangup"):
            with self.subTest(end=end):
                reader = self.start_at_cover()
                reader.flood(8)
                if end == "SIGTERM":
                    reader.process.send_signal(signal.SIGTERM)
                elif end == "Ctrl-C":
                    reader.type(b"\x03")
                else:
                    os.close(reader.master)
                self.assertEqual(self.assert_ended(reader, end), 0)

    def test_a_flood_in_a_window_too_small(self):
        reader = self.start(columns=40, rows=10)
        self.assertTrue(reader.wait_for(b"Ctrl-C"))
        self.assertTrue(reader.flood(8), "the notice's wait does not keep up with typing")
        reader.type(b"\x03")
        self.assertEqual(self.assert_ended(reader, "Ctrl-C after a flood"), 0)
        self.assert_shell_modes(reader)


class Windows(ReaderTest):
    def test_the_largest_window_costs_no_more_than_a_small_one(self):
        limit = None if Setup.sanitized else 256 << 20
        reader = self.start_at_cover(columns=65535, rows=65535, memory_limit=limit)
        shown = len(reader.output())
        reader.type(b"v")
        self.assertTrue(reader.wait_for(Setup.marks["V menu"], after=shown), "a key did not act")
        self.assertLess(len(reader.output()), 1 << 20, "the margin was painted cell by cell")
        reader.type(b"I")
        self.assertEqual(self.assert_ended(reader, "I"), 0)
        self.assert_shell_modes(reader)

    def test_an_abort_still_gives_the_terminal_back(self):
        reader = self.start_at_cover()
        reader.process.send_signal(signal.SIGABRT)
        self.assertEqual(self.assert_ended(reader, "SIGABRT"), -signal.SIGABRT)
        time.sleep(0.2)
        out = reader.output()
        self.assertGreater(out.rfind(LEAVE_SCREEN), out.rfind(ENTER_SCREEN))
        self.assert_shell_modes(reader)

    def test_a_continuation_without_a_stop_keeps_the_shells_modes(self):
        reader = self.start_at_cover()
        reader.process.send_signal(signal.SIGCONT)
        time.sleep(0.3)
        reader.type(b"v")
        self.assertTrue(reader.wait_for(Setup.marks["V menu"]), "the reader stopped taking keys")
        reader.type(b"I")
        self.assertEqual(self.assert_ended(reader, "I"), 0)
        self.assert_shell_modes(reader)


class SlowTerminal(ReaderTest):
    """A terminal whose descriptor came non-blocking and that stops reading
    for a moment still gets every byte of the screen."""

    def show_picture(self, stall):
        reader = self.start_at_cover(non_blocking=True)
        reader.type(b"b")
        reader.settle()
        reader.type(b"k")
        if stall:
            time.sleep(0.05)
            reader.reading.clear()
            time.sleep(1.5)
            reader.reading.set()
        time.sleep(0.2)
        reader.settle()
        return reader.output()

    def rendered(self, output):
        with tempfile.NamedTemporaryFile(delete=False) as f:
            f.write(output)
        self.addCleanup(os.unlink, f.name)
        sock = f"dialpaper-slow-{os.getpid()}"
        tmux = ["tmux", "-L", sock]
        self.addCleanup(subprocess.run, tmux + ["kill-server"], stderr=subprocess.DEVNULL)
        # What the terminal answers to the reader's questions is not echoed.
        subprocess.run(tmux + ["-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25",
                               f"stty -echo; cat '{f.name}'; sleep 60"], check=True)
        time.sleep(0.5)
        return subprocess.run(tmux + ["capture-pane", "-p", "-e"], capture_output=True,
                              check=True).stdout

    def test_a_stalled_non_blocking_terminal_gets_the_whole_screen(self):
        self.assertEqual(self.rendered(self.show_picture(stall=True)),
                         self.rendered(self.show_picture(stall=False)))


class Saves(ReaderTest):
    """What a save name can do to the reader and to files."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        os.chmod(self.dir, 0o755)
        self.addCleanup(shutil.rmtree, self.dir)

    def open_article(self, reader, keys=b"wa"):
        time.sleep(0.5)
        reader.settle()  # the title is whole: a key typed before is thrown away, as on the PC
        reader.type(b"x")
        self.assertTrue(reader.wait_for(Setup.marks["masthead"]), "no masthead")
        reader.type(b"x")
        self.assertTrue(reader.wait_for(Setup.marks["cover"]), "no cover")
        for key in keys:
            reader.type(bytes([key]))
            time.sleep(0.1)
            reader.settle()
        self.assertTrue(reader.wait_for(b"Quit this article"), "no article")

    def save_as(self, reader, name):
        shown = len(reader.output())
        reader.type(F2)
        self.assertTrue(reader.wait_for(b"Save this article as", after=shown))
        reader.type(name + b"\r")

    def test_a_fifo_nobody_reads_never_holds_the_end(self):
        for end in ("SIGTERM", "SIGHUP", "Ctrl-C"):
            with self.subTest(end=end):
                fifo = os.path.join(self.dir, f"fifo-{end}")
                os.mkfifo(fifo)
                held = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
                self.addCleanup(os.close, held)
                fcntl.fcntl(held, 1031, 4096)  # F_SETPIPE_SZ: the least a pipe holds
                reader = self.start(args=())
                self.open_article(reader)
                self.save_as(reader, fifo.encode())
                time.sleep(0.5)
                self.assertIsNone(reader.process.poll())
                if end == "Ctrl-C":
                    reader.type(b"\x03")
                else:
                    reader.process.send_signal(getattr(signal, end))
                self.assertEqual(self.assert_ended(reader, f"{end} while the FIFO is full"), 0)
                self.assert_shell_modes(reader)

    def test_the_readers_own_terminal_is_refused(self):
        for name in ("/dev/tty", "/dev/stdout", "its own pts"):
            with self.subTest(name=name):
                reader = self.start(args=())
                if name == "its own pts":
                    name = os.ttyname(reader.slave)
                name = name.encode()
                self.open_article(reader)
                self.save_as(reader, name)
                self.assertTrue(reader.wait_for(b"cannot open"), "the save went onto the screen")
                self.assertNotIn(b"This article is Copyrighted", reader.output())

    def test_a_file_that_cannot_be_replaced_is_left_whole(self):
        # A file the reader may write, in a folder where it may make nothing.
        folder = os.path.join(self.dir, "locked")
        os.mkdir(folder)
        target = os.path.join(folder, "old.txt")
        with open(target, "w") as f:
            f.write("precious")
        os.chmod(target, 0o666)
        os.chmod(folder, 0o555)
        as_user = None
        if os.geteuid() == 0:  # the superuser may make files anywhere: save as nobody
            nobody = pwd.getpwnam("nobody")
            as_user = (nobody.pw_uid, nobody.pw_gid)
        reader = self.start_as(as_user, args=())
        self.open_article(reader)
        self.save_as(reader, target.encode())
        self.assertTrue(reader.wait_for(b"cannot open"))
        with open(target) as f:
            self.assertEqual(f.read(), "precious")

    def start_as(self, user, **kwargs):
        if user is None:
            return self.start(**kwargs)
        plain = Setup.reader
        wrapper = os.path.join(self.dir, "as-user")
        with open(wrapper, "w") as f:
            f.write(f"#!/bin/sh\nexec setpriv --reuid={user[0]} --regid={user[1]} "
                    f"--clear-groups -- '{plain}' \"$@\"\n")
        os.chmod(wrapper, 0o755)
        Setup.reader = wrapper
        try:
            return self.start(**kwargs)
        finally:
            Setup.reader = plain


class Answers(ReaderTest):
    """The terminal's answers to the start-up question are never keys."""

    REPLY = (b"\x1bP1$r0;48;2;1;2;3m\x1b\\", b"\x1bP1+r524742=382F38\x1b\\", b"\x1b[?62;22c")

    def test_a_late_answer_opens_nothing(self):
        reader = self.start_at_cover()
        shown = len(reader.output())
        for part in self.REPLY:  # each cut in two, a moment apart
            reader.type(part[:4])
            time.sleep(0.1)
            reader.type(part[4:])
        time.sleep(0.5)
        self.assertNotIn(Setup.marks["R menu"], reader.text(shown), "the answer opened a section")
        reader.type(b"v")
        self.assertTrue(reader.wait_for(Setup.marks["V menu"], after=shown), "keys no longer act")

    def test_a_late_answer_does_not_skip_the_title(self):
        reader = self.start(args=())
        time.sleep(0.5)
        for part in self.REPLY:
            reader.type(part)
        time.sleep(0.8)
        self.assertNotIn(Setup.marks["masthead"], reader.text(), "the answer passed the title")


class Pipes(unittest.TestCase):
    def test_a_closed_output_ends_the_reader(self):
        pipeline = subprocess.Popen(
            ["bash", "-c", f"'{Setup.reader}' < /dev/zero | head -c 100 > /dev/null; "
                           "echo ${PIPESTATUS[0]}"],
            stdout=subprocess.PIPE)
        try:
            out, _ = pipeline.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            subprocess.run(["pkill", "-f", "-x", f"{Setup.reader}"])
            pipeline.kill()
            self.fail("the reader went on after its output closed")
        self.assertEqual(out.strip(), b"0")


if __name__ == "__main__":
    configure(sys.argv)
    unittest.main(argv=[sys.argv[0], "-v"])
