#!/usr/bin/env python3
"""Callers from the BBS world at a served DialPaper, for tests/serve_test.sh:
a scripted telnet client that answers as a BBS terminal does, and an SSH
client in a pseudo-terminal of its own. Each command prints what it saw and
exits 1 on the first thing that is not as a caller should find it.

  serve_bbs_caller.py telnet-read PORT
      a PC terminal (TTYPE syncterm, NAWS 80x25, binary both ways): the title
      and the cover in code page 437, an article, a 255 typed and echoed
      (IAC doubled both ways), a new window size, I
  serve_bbs_caller.py telnet-refused PORT SOURCE TEXT
      a caller from SOURCE that claims another address in its environment
      is told TEXT and hung up on
  serve_bbs_caller.py telnet-hold PORT SOURCE
      a caller that reaches the title and stays until its standard input ends
  serve_bbs_caller.py ssh CHARSET TERM SSH_ARGUMENT...
      ssh -tt in a pseudo-terminal with TERM set: the cover's double lines
      come as CHARSET's bytes (cp437: 0xCD; utf-8: E2 95 90)
"""
import os
import pty
import select
import socket
import subprocess
import sys
import time

IAC, DONT, DO, WONT, WILL, SB, SE = 255, 254, 253, 252, 251, 250, 240
BINARY, ECHO, SGA, TTYPE, NAWS, NEW_ENVIRON = 0, 1, 3, 24, 31, 39
VERBS = {DO: "DO", DONT: "DONT", WILL: "WILL", WONT: "WONT"}
# What a BBS terminal agrees to when the board asks, and offers when asked.
AGREES_TO_DO = {BINARY, SGA, TTYPE, NAWS, NEW_ENVIRON}
AGREES_TO_WILL = {BINARY, ECHO, SGA}
DOUBLE_LINE_CP437 = b"\xcd"
DOUBLE_LINE_UTF8 = "═".encode()
# The title is drawn letter by letter, out of order: of its words, this one
# comes whole.
TITLE = b"ELECTRONIC"
MASTHEAD = b"How to reach us"
COVER = b"Larkspur Bend"
SECTION = b"Return to Page One"
ARTICLE = b"Quit this article"
SAVE_PROMPT = b"Save this article as :"
F2_DOS = b"\x00\x3c"  # a NUL and F2's scan code, as a PC terminal sends it
WAIT_S = 10


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


class TelnetCaller:
    """A telnet client that answers the board's options as a BBS terminal
    does, keeps every byte it was sent, and the screen's bytes apart."""

    def __init__(self, port, source="127.0.0.1", ttype="syncterm", size=(80, 25),
                 environment=None):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.bind((source, 0))
        self.sock.settimeout(WAIT_S)
        self.sock.connect(("127.0.0.1", int(port)))
        self.ttype, self.size, self.environment = ttype, size, environment or {}
        self.raw = b""          # every byte the board sent
        self.screen = b""       # the bytes for the screen, commands taken out
        self.offers = []        # (verb, option) the board sent, in order
        self.pending = b""
        self.closed = False
        self.doubled_iacs = 0   # IAC IAC pairs among the screen's bytes
        # A caller may send its environment unasked: the board must not take
        # an address from it.
        if self.environment:
            self.send_environment()

    def send(self, data):
        self.sock.sendall(bytes(data))

    def send_environment(self):
        body = bytearray([IAC, SB, NEW_ENVIRON, 0])
        for name, value in self.environment.items():
            body += bytes([0]) + name.encode() + bytes([1]) + value.encode()
        self.send(body + bytes([IAC, SE]))

    def send_size(self, columns, rows):
        self.size = (columns, rows)
        fields = bytearray()
        for value in (columns >> 8, columns & 255, rows >> 8, rows & 255):
            fields += bytes([value, IAC]) if value == IAC else bytes([value])
        self.send(bytes([IAC, SB, NAWS]) + fields + bytes([IAC, SE]))

    def press(self, keys):
        """Keys as typed: a 255 goes doubled, as binary telnet has it."""
        self.send(keys.replace(b"\xff", b"\xff\xff"))

    def answer(self, verb, option):
        self.offers.append((VERBS[verb], option))
        if verb == DO:
            self.send([IAC, WILL if option in AGREES_TO_DO else WONT, option])
            if option == NAWS:
                self.send_size(*self.size)
        elif verb == WILL:
            self.send([IAC, DO if option in AGREES_TO_WILL else DONT, option])

    def subnegotiation(self, body):
        if body[:2] == bytes([TTYPE, 1]):
            self.send(bytes([IAC, SB, TTYPE, 0]) + self.ttype.encode() + bytes([IAC, SE]))

    def take(self, data):
        self.raw += data
        buf = self.pending + data
        i = 0
        while i < len(buf):
            b = buf[i]
            if b != IAC:
                j = buf.find(bytes([IAC]), i)
                j = len(buf) if j < 0 else j
                self.screen += buf[i:j]
                i = j
                continue
            if i + 1 >= len(buf):
                break
            c = buf[i + 1]
            if c == IAC:
                self.screen += b"\xff"
                self.doubled_iacs += 1
                i += 2
            elif c in VERBS:
                if i + 2 >= len(buf):
                    break
                self.answer(c, buf[i + 2])
                i += 3
            elif c == SB:
                end = buf.find(bytes([IAC, SE]), i)
                if end < 0:
                    break
                self.subnegotiation(buf[i + 2:end])
                i = end + 2
            else:
                i += 2
        self.pending = buf[i:]

    def pump(self, seconds):
        """Reads what comes within the time; false once the board hung up."""
        end = time.monotonic() + seconds
        while not self.closed:
            left = end - time.monotonic()
            if left <= 0:
                return True
            ready, _, _ = select.select([self.sock], [], [], left)
            if not ready:
                return True
            try:
                data = self.sock.recv(65536)
            except ConnectionResetError:
                data = b""
            if not data:
                self.closed = True
                return False
            self.take(data)
        return False

    def wait_for(self, text, since=0):
        end = time.monotonic() + WAIT_S
        while text not in self.screen[since:]:
            if self.closed or time.monotonic() > end:
                fail(f"telnet: never showed {text!r}; the last bytes: {self.screen[-300:]!r}")
            self.pump(0.1)
        self.settle()

    def settle(self):
        """Until nothing has come for 0.4 s: a screen is drawn at a pace."""
        before = -1
        while before != len(self.raw) and not self.closed:
            before = len(self.raw)
            self.pump(0.4)

    def step(self, keys, text):
        mark = len(self.screen)
        self.press(keys)
        self.wait_for(text, mark)
        return self.screen[mark:]

    def wait_closed(self):
        end = time.monotonic() + WAIT_S
        while self.pump(0.2):
            if time.monotonic() > end:
                fail("telnet: the board did not hang up")


def telnet_read(port):
    caller = TelnetCaller(port)
    caller.wait_for(TITLE)
    wanted = [("WILL", ECHO), ("WILL", SGA), ("WILL", BINARY), ("DO", BINARY), ("DO", TTYPE),
              ("DO", NAWS)]
    missing = [w for w in wanted if w not in caller.offers]
    if missing:
        fail(f"telnet: the board did not offer {missing}; it offered {caller.offers}")
    title = caller.screen
    caller.step(b"x", MASTHEAD)
    cover = caller.step(b"x", COVER)
    for name, screen in (("title", title), ("cover", cover)):
        if DOUBLE_LINE_UTF8[:2] in screen or b"\xe2\x96" in screen:
            fail(f"telnet: the {name} came with UTF-8 line characters")
    if DOUBLE_LINE_CP437 not in cover or b"\xdb" not in title:
        fail("telnet: the cover is not in code page 437 (no 0xCD double line, or no 0xDB block)")
    caller.step(b"v", SECTION)
    caller.step(b"b", ARTICLE)
    # A 255 typed into the save prompt comes back on the screen: doubled
    # both ways, as binary telnet has it.
    caller.step(F2_DOS, SAVE_PROMPT)
    mark, doubled_before = len(caller.screen), caller.doubled_iacs
    caller.press(b"a\xffb")
    caller.wait_for(b"a\xffb", mark)
    if caller.doubled_iacs != doubled_before + 1 or b"a\xff\xffb" not in caller.raw:
        fail("telnet: the 255 on the screen did not come as IAC IAC")
    caller.step(b"\x1b", SECTION)
    # A new window size repaints the article, where the window has it.
    mark = len(caller.screen)
    caller.send_size(100, 30)
    caller.settle()
    if b"\x1b[3;11H" not in caller.screen[mark:]:
        fail(f"telnet: no repaint centred in 100x30: {caller.screen[mark:mark + 200]!r}")
    caller.send_size(80, 25)
    caller.settle()
    caller.press(b"I")
    caller.wait_closed()
    print(f"telnet: a PC terminal read the cover in code page 437 and an article, "
          f"{len(caller.raw)} bytes, its 255 doubled; I hung up")


def telnet_refused(port, source, text):
    caller = TelnetCaller(port, source,
                          environment={"DIALPAPER_PEER": "198.51.100.7",
                                       "SSH_CONNECTION": "198.51.100.7 1 127.0.0.1 22"})
    caller.wait_closed()
    if text.encode() not in caller.screen:
        fail(f"telnet from {source}: not told {text!r}: {caller.screen[-300:]!r}")
    print(f"telnet from {source}: told \"{text}\"")


def telnet_hold(port, source):
    caller = TelnetCaller(port, source)
    caller.wait_for(TITLE)
    print("held", flush=True)
    while caller.pump(0.2):
        if select.select([sys.stdin], [], [], 0)[0] and not sys.stdin.read(1):
            return
    print("telnet: hung up", flush=True)


def ssh_reader(charset, term, ssh_arguments):
    master, slave = pty.openpty()
    environment = dict(os.environ, TERM=term)
    proc = subprocess.Popen(["ssh", "-tt", *ssh_arguments], stdin=slave, stdout=slave,
                            stderr=slave, env=environment, start_new_session=True)
    os.close(slave)
    output = b""

    def read_for(seconds, until=None):
        nonlocal output
        end = time.monotonic() + seconds
        quiet_since = time.monotonic()
        while time.monotonic() < end:
            ready, _, _ = select.select([master], [], [], 0.1)
            if ready:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    return
                if not data:
                    return
                output += data
                quiet_since = time.monotonic()
            elif until and until in output and time.monotonic() - quiet_since > 0.4:
                return

    read_for(WAIT_S, TITLE)
    for key, text in ((b"x", MASTHEAD), (b"x", COVER)):
        os.write(master, key)
        read_for(WAIT_S, text)
    os.write(master, b"I")
    read_for(5)
    proc.wait(timeout=10)
    os.close(master)
    if COVER not in output:
        fail(f"ssh TERM={term}: never reached the cover: {output[-300:]!r}")
    cp437 = DOUBLE_LINE_CP437 in output and DOUBLE_LINE_UTF8 not in output
    utf8 = DOUBLE_LINE_UTF8 in output
    if (charset == "cp437" and not cp437) or (charset == "utf-8" and not utf8):
        fail(f"ssh TERM={term} {' '.join(ssh_arguments[:-1])}: the cover's lines are not {charset}")
    print(f"ssh TERM={term}: the cover in {charset}")


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "telnet-read":
        telnet_read(*args)
    elif command == "telnet-refused":
        telnet_refused(*args)
    elif command == "telnet-hold":
        telnet_hold(*args)
    elif command == "ssh":
        ssh_reader(args[0], args[1], args[2:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
