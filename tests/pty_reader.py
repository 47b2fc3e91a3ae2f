"""A reader on a pseudo-terminal of its own, for the tests that meet it as a
user's terminal does: type at it, read what it paints, signal it, look at
the terminal's modes after it."""
import fcntl
import os
import re
import resource
import select
import struct
import subprocess
import termios
import threading
import time
import unittest

F2 = b"\x1bOQ"
ENTER_SCREEN = b"\x1b[?1049h"
LEAVE_SCREEN = b"\x1b[?1049l"
# One piece of the terminal's stream: a CSI sequence, another escape
# (OSC, DCS and the like up to their end, or a two-byte escape), or a character.
SEQUENCE = re.compile(r"(\x1b\[([0-9;?>]*)[ -/]*([@-~]))|(\x1b[\]PX^_][^\x07\x1b]*(?:\x07|\x1b\\)?|\x1b.)|(.)",
                      re.S)
COOKED = termios.ICANON | termios.ECHO | termios.ISIG

class Setup:
    """What every test is given: the reader, the words that tell its screens
    apart, and whether it is a sanitizer build (which takes no memory limit)."""
    reader = None
    sanitized = False
    marks = {}


def configure(argv):
    """READER ISSUE_TEXT [--sanitized], as each test program is called."""
    Setup.reader = os.path.abspath(argv[1])
    Setup.marks = find_marks(argv[2])
    Setup.sanitized = "--sanitized" in argv[3:]


def words_on_screens(issue_text):
    words = {}
    listing = subprocess.run([issue_text], capture_output=True, check=True).stdout.decode()
    for line in listing.splitlines():
        fields = line.split("\t")
        if len(fields) == 4 and fields[0] == "en":
            found = set(re.findall(r"[A-Za-z]{5,}", fields[3]))
            words.setdefault(fields[1], set()).update(found)
    return words


def find_marks(issue_text):
    """A word that only one screen shows tells that it is up."""
    marks = {}
    words = words_on_screens(issue_text)
    for screen, not_on in (("masthead", ("title",)), ("cover", ("title", "masthead")),
                           ("V menu", ("title", "masthead", "cover")),
                           ("R menu", ("title", "masthead", "cover"))):
        unique = words.get(screen, set()) - set().union(*(words.get(o, set()) for o in not_on))
        marks[screen] = max(sorted(unique), key=len).encode()
    return marks


class PtyReader:
    """The reader on its own pseudo-terminal, as a user's terminal runs it."""

    def __init__(self, args=("/0",), columns=80, rows=25, env=None, memory_limit=None,
                 non_blocking=False, stderr_to_terminal=False, answers=None, answer_delay=0.0):
        """env: variables to set (None: unset). answers: what the terminal
        sends back when the reader has asked about it (its question ends
        with the primary device attributes, ESC [ c), after answer_delay s."""
        self.master, self.slave = os.openpty()
        self.columns, self.rows = columns, rows
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.out = bytearray()
        self.lock = threading.Lock()
        environment = dict(os.environ, TERM="xterm-256color", COLORTERM="truecolor",
                           LANG="C.UTF-8", LC_ALL="C.UTF-8")
        environment.update(env or {})
        environment = {k: v for k, v in environment.items() if v is not None}
        self.answers = answers
        self.answer_delay = answer_delay
        self.answered = threading.Event()  # the answers have been typed

        def child_setup():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)
            if memory_limit:
                resource.setrlimit(resource.RLIMIT_AS, (memory_limit, memory_limit))
            if non_blocking:
                fcntl.fcntl(1, fcntl.F_SETFL, fcntl.fcntl(1, fcntl.F_GETFL) | os.O_NONBLOCK)

        self.process = subprocess.Popen(
            [Setup.reader, *args], stdin=self.slave, stdout=self.slave,
            stderr=self.slave if stderr_to_terminal else subprocess.DEVNULL,
            env=environment, start_new_session=True, preexec_fn=child_setup)
        self.stopped = threading.Event()
        self.reading = threading.Event()
        self.reading.set()
        self.drainer = threading.Thread(target=self._drain, daemon=True)
        self.drainer.start()

    def _drain(self):
        while not self.stopped.is_set():
            if not self.reading.wait(0.05):
                continue  # a terminal that has stopped reading for a while
            try:
                ready, _, _ = select.select([self.master], [], [], 0.05)
                if ready:
                    data = os.read(self.master, 65536)
                    if not data:
                        return
                    with self.lock:
                        self.out += data
                    self._answer_the_question()
            except OSError:
                return

    def _answer_the_question(self):
        if self.answers is None or b"\x1b[c" not in self.output():
            return
        answers, self.answers = self.answers, None
        timer = threading.Timer(self.answer_delay, self._type_answers, (answers,))
        timer.daemon = True
        timer.start()

    def _type_answers(self, answers):
        self.type(answers)
        self.answered.set()

    def output(self):
        with self.lock:
            return bytes(self.out)

    def text(self, after=0):
        """What was sent from byte `after` on, without its control sequences."""
        return re.sub(rb"\x1b\[[0-9;?]*[ -/]*[@-~]", b"", self.output()[after:])

    def wait_for(self, text, timeout=10.0, after=0):
        """Waits for the text, then for the screen to be whole: a key typed
        while a screen is still being written is discarded, as on the PC."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if text in self.text(after):
                self.settle()
                return True
            if self.process.poll() is not None:
                return text in self.text(after)
            time.sleep(0.02)
        return False

    def screen(self):
        """The rows of text the terminal shows now: what was sent, replayed
        for cursor moves, erases and text (colours and modes aside). A late
        repaint may split a word across the stream; the screen has it whole."""
        rows = [[" "] * self.columns for _ in range(self.rows)]
        row = col = 0
        text = self.output().decode("utf-8", "replace")
        for m in SEQUENCE.finditer(text):
            csi, params, final, other, char = m.groups()
            if char is not None:
                if char == "\r":
                    col = 0
                elif char == "\n":
                    row = min(row + 1, self.rows - 1)
                elif char >= " " and col < self.columns:
                    rows[row][col] = char
                    col += 1
                continue
            if csi is None:
                continue
            numbers = [int(n) if n.isdigit() else 0 for n in params.split(";")]
            if final == "H":
                row = min(max(numbers[0], 1), self.rows) - 1
                col = min(max(numbers[1] if len(numbers) > 1 else 1, 1), self.columns) - 1
            elif final == "C":
                col = min(col + max(numbers[0], 1), self.columns)
            elif final == "K":
                rows[row][col:] = [" "] * (self.columns - col)
            elif final == "J" and numbers[0] == 2:
                rows = [[" "] * self.columns for _ in range(self.rows)]
        return ["".join(r) for r in rows]

    def wait_for_screen(self, text, timeout=10.0):
        """Waits until the terminal shows the text on one of its rows, then
        for the screen to be whole."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(text in r for r in self.screen()):
                self.settle()
                return True
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        return any(text in r for r in self.screen())

    def settle(self):
        size = -1
        while size != len(self.output()):
            size = len(self.output())
            time.sleep(0.2)

    def type(self, data):
        """Types the bytes, waiting while the terminal's input is full."""
        while data:
            select.select([], [self.master], [], 1.0)
            try:
                data = data[os.write(self.master, data):]
            except BlockingIOError:
                pass

    def flood(self, megabytes):
        """Types megabytes of 'x' as fast as the terminal takes them; false if
        the reader had not taken them all within a minute."""
        chunk = b"x" * 65536
        left = megabytes << 20
        fd = os.dup(self.master)
        os.set_blocking(fd, False)
        deadline = time.monotonic() + 60
        try:
            while left > 0 and time.monotonic() < deadline:
                _, ready, _ = select.select([], [fd], [], 0.5)
                if ready:
                    try:
                        left -= os.write(fd, chunk[:min(left, len(chunk))])
                    except BlockingIOError:
                        pass
        finally:
            os.set_blocking(fd, True)  # the flag is the master's too
            os.close(fd)
        return left == 0

    def modes(self):
        return termios.tcgetattr(self.slave)[3]

    def wait_exit(self, timeout=5.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.stopped.set()
        self.drainer.join()
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass


class ReaderTest(unittest.TestCase):
    def start(self, **kwargs):
        reader = PtyReader(**kwargs)
        self.addCleanup(reader.close)
        return reader

    def start_at_cover(self, **kwargs):
        reader = self.start(**kwargs)
        self.assertTrue(reader.wait_for(Setup.marks["cover"]), "the cover never came")
        return reader

    def assert_ended(self, reader, why):
        status = reader.wait_exit()
        self.assertIsNotNone(status, f"the reader did not end: {why}")
        return status

    def assert_shell_modes(self, reader):
        self.assertEqual(reader.modes() & COOKED, COOKED, "the terminal is left raw")


