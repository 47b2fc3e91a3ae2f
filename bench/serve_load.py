#!/usr/bin/env python3
"""N readers at once over loopback SSH (or telnet), each through the title
and the cover into an article and through its pages, then I. Prints what a
reader costs the server: memory (RSS and PSS of the session's processes),
the time to the first screen, and CPU per session.

  serve_load.py PORT ACCOUNT KNOWN_HOSTS N LISTENER_PID
  serve_load.py --telnet PORT ACCOUNT N LISTENER_PID

CPU per session is what the listener's reaped children used: over SSH the
per-connection sshd, which reaps the account's sshd, which reaps the reader
(key exchange, authentication, the channel and the reader, all of it); over
telnet the front end, which reaps the reader. The telnet callers answer as a
PC terminal does (TTYPE syncterm, NAWS 80x25, binary both ways).
"""
import fcntl
import os
import pty
import pwd
import selectors
import socket
import struct
import subprocess
import sys
import termios
import time

# The keys each reader presses, one after each screen has finished: the title,
# the masthead, the cover's Views and News, its second article, four pages
# down, one up, ESC back to the menu, then I.
KEYS = [b"x", b"x", b"v", b"b", b"d", b"d", b"d", b"d", b"u", b"\x1b", b"I"]
# A screen is finished when nothing has arrived for this long.
QUIET_S = 0.6
# The article's key line: the reader is in the article.
IN_ARTICLE = b"Quit this article"
MEASURE_AT = KEYS.index(b"u")  # keys sent when the memory is sampled
DEADLINE_S = 240


class Reader:
    """A caller through ssh -tt on a pseudo-terminal."""

    def __init__(self, argv):
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.started = time.monotonic()
        self.proc = subprocess.Popen(argv, stdin=slave, stdout=slave, stderr=slave,
                                     start_new_session=True)
        os.close(slave)
        self.fd = master
        self.first_byte = None
        self.first_screen = None
        self.last_output = None
        self.sent = 0
        self.seen_article = False
        self.tail = b""
        self.done = False
        self.status = None

    def take(self):
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            data = b""
        if not data:
            return False
        return self.took(data)

    def took(self, data):
        now = time.monotonic()
        if self.first_byte is None:
            self.first_byte = now
        self.last_output = now
        window = self.tail + data
        if IN_ARTICLE in window:
            self.seen_article = True
        self.tail = window[-64:]
        return True

    def send(self, data):
        os.write(self.fd, data)

    def close(self):
        os.close(self.fd)
        self.status = self.proc.wait()

    def kill(self):
        self.proc.kill()
        self.status = self.proc.wait()

    def quiet(self, now):
        return self.last_output is not None and now - self.last_output >= QUIET_S

    def press(self, now):
        if self.sent == 0 and self.first_screen is None:
            self.first_screen = self.last_output
        self.send(KEYS[self.sent])
        self.sent += 1
        self.last_output = now  # the next key waits for the next screen


IAC, DONT, DO, WONT, WILL, SB, SE = 255, 254, 253, 252, 251, 250, 240
BINARY, ECHO, SGA, TTYPE, NAWS = 0, 1, 3, 24, 31


class TelnetReader(Reader):
    """A caller by telnet, answering the board as a PC terminal does. Its
    status is 0 when the board hung up after I, as a session's end."""

    def __init__(self, port):  # pylint: disable=super-init-not-called
        self.started = time.monotonic()
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=30)
        self.sock.setblocking(False)
        self.fd = self.sock.fileno()
        self.first_byte = self.first_screen = self.last_output = None
        self.sent = 0
        self.seen_article = False
        self.tail = b""
        self.done = False
        self.status = None
        self.pending = b""

    def send(self, data):
        self.sock.sendall(data)

    def close(self):
        self.status = 0 if self.sent == len(KEYS) else 1
        self.sock.close()

    def kill(self):
        self.status = 1
        self.sock.close()

    def take(self):
        try:
            data = self.sock.recv(65536)
        except BlockingIOError:
            return True
        except OSError:
            data = b""
        if not data:
            return False
        screen, buf, i = b"", self.pending + data, 0
        while i < len(buf):
            if buf[i] != IAC:
                j = buf.find(bytes([IAC]), i)
                j = len(buf) if j < 0 else j
                screen += buf[i:j]
                i = j
            elif i + 1 < len(buf) and buf[i + 1] == IAC:
                screen += b"\xff"
                i += 2
            elif i + 2 < len(buf) and buf[i + 1] in (DO, DONT, WILL, WONT):
                verb, option = buf[i + 1], buf[i + 2]
                if verb == DO:
                    agree = option in (BINARY, SGA, TTYPE, NAWS)
                    self.send(bytes([IAC, WILL if agree else WONT, option]))
                    if option == NAWS:
                        self.send(bytes([IAC, SB, NAWS, 0, 80, 0, 25, IAC, SE]))
                elif verb == WILL:
                    agree = option in (BINARY, ECHO, SGA)
                    self.send(bytes([IAC, DO if agree else DONT, option]))
                i += 3
            elif i + 1 < len(buf) and buf[i + 1] == SB and buf.find(bytes([IAC, SE]), i) >= 0:
                end = buf.find(bytes([IAC, SE]), i)
                if buf[i + 2:i + 4] == bytes([TTYPE, 1]):
                    self.send(bytes([IAC, SB, TTYPE, 0]) + b"syncterm" + bytes([IAC, SE]))
                i = end + 2
            elif i + 1 < len(buf) and buf[i + 1] not in (DO, DONT, WILL, WONT, SB):
                i += 2
            else:
                break
        self.pending = buf[i:]
        if screen:
            return self.took(screen)
        return True


def session_processes(account):
    """The session's processes: the reader and the unprivileged sshd (the
    account's), and the privileged sshd above each (root's); or the reader
    and the telnet front end (the account's)."""
    uid = pwd.getpwnam(account).pw_uid
    kinds = {"reader": [], "sshd (account)": [], "sshd (root, per connection)": [],
             "telnet front end (account)": []}
    parents = set()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/status") as f:
                status = dict(line.split(":", 1) for line in f if ":" in line)
        except OSError:
            continue
        if int(status["Uid"].split()[0]) != uid:
            continue
        name = status["Name"].strip()
        if name == "dialpaper":
            kinds["reader"].append(int(pid))
        elif name.startswith("dialpaper-teln"):
            kinds["telnet front end (account)"].append(int(pid))
        elif name == "sshd":
            kinds["sshd (account)"].append(int(pid))
            parents.add(int(status["PPid"]))
    kinds["sshd (root, per connection)"] = sorted(parents)
    return kinds


def memory_kb(pid):
    values = {}
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            for line in f:
                key, _, rest = line.partition(":")
                if key in ("Rss", "Pss"):
                    values[key] = int(rest.split()[0])
    except OSError:
        pass
    return values.get("Rss", 0), values.get("Pss", 0)


def cpu_seconds(pid, children=False):
    """User and system time of the process, or of its reaped children."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return 0.0
    at = 13 if children else 11
    return (int(fields[at]) + int(fields[at + 1])) / os.sysconf("SC_CLK_TCK")


def cpu_on_core(pid):
    """Time the process has run on a core, in nanoseconds' resolution."""
    try:
        with open(f"/proc/{pid}/schedstat") as f:
            return int(f.read().split()[0]) / 1e9
    except OSError:
        return 0.0


def median(values):
    s = sorted(values)
    return s[len(s) // 2] if s else float("nan")


def main():
    telnet = sys.argv[1] == "--telnet"
    if telnet:
        port, account = sys.argv[2:4]
        count, listener = int(sys.argv[4]), int(sys.argv[5])
        start_one = lambda: TelnetReader(int(port))  # noqa: E731
        env_term = "syncterm (telnet)"
    else:
        port, account, known_hosts = sys.argv[1:4]
        count, listener = int(sys.argv[4]), int(sys.argv[5])
        argv = ["ssh", "-F", "/dev/null", "-tt", "-p", port, "-o", "BatchMode=yes",
                "-o", "StrictHostKeyChecking=yes", "-o", f"UserKnownHostsFile={known_hosts}",
                "-o", "ConnectTimeout=30", f"{account}@127.0.0.1"]
        start_one = lambda: Reader(argv)  # noqa: E731
        env_term = os.environ.setdefault("TERM", "xterm-256color")
    cpu_before = cpu_seconds(listener, children=True)
    selector = selectors.DefaultSelector()
    start = time.monotonic()
    readers = [start_one() for _ in range(count)]
    spawned = time.monotonic() - start
    for r in readers:
        selector.register(r.fd, selectors.EVENT_READ, r)
    sample = None
    reader_cpu = []
    while any(not r.done for r in readers):
        now = time.monotonic()
        if now - start > DEADLINE_S:
            print(f"over {DEADLINE_S} s: stopping", file=sys.stderr)
            break
        for key, _ in selector.select(timeout=0.05):
            r = key.data
            if not r.take():
                selector.unregister(r.fd)
                r.close()
                r.done = True
        now = time.monotonic()
        waiting = [r for r in readers if not r.done and r.sent < len(KEYS)]
        # Once every reader is in the article, its screen finished, the memory
        # and the readers' CPU so far are sampled; then the last keys go.
        if sample is None and all(r.done or r.sent >= MEASURE_AT for r in readers) and \
                all(r.done or r.quiet(now) for r in readers):
            processes = session_processes(account)
            sample = {kind: [memory_kb(p) for p in pids] for kind, pids in processes.items()}
            reader_cpu = [cpu_on_core(p) for p in processes["reader"]]
        for r in waiting:
            if not r.quiet(now):
                continue
            if r.sent == MEASURE_AT and sample is None:
                continue
            r.press(now)
    for r in readers:
        if not r.done:
            r.kill()
    # The listener reaps each connection's sshd soon after it ends.
    for _ in range(50):
        if not any(session_processes(account).values()):
            break
        time.sleep(0.1)
    session_cpu = cpu_seconds(listener, children=True) - cpu_before
    elapsed = time.monotonic() - start
    report(readers, sample, spawned, env_term)
    print(f"CPU per session (server side, whole session): {session_cpu / count * 1000:.0f} ms; "
          f"of it the reader up to the article's fourth page: median {median(reader_cpu) * 1000:.0f} ms")
    print(f"wall time for all {count}: {elapsed:.1f} s")


def report(readers, sample, spawned, term):
    served = [r for r in readers if r.status == 0 and r.seen_article]
    print(f"readers: {len(readers)} started in {spawned * 1000:.0f} ms, {len(served)} served "
          f"(status 0 after reading an article), TERM={term}")
    firsts = [(r.first_byte - r.started) * 1000 for r in readers if r.first_byte]
    screens = [(r.first_screen - r.started) * 1000 for r in readers if r.first_screen]
    if firsts:
        print(f"first byte of the title: median {median(firsts):.0f} ms, slowest {max(firsts):.0f} ms")
    if screens:
        print(f"title complete (first screen): median {median(screens):.0f} ms, "
              f"slowest {max(screens):.0f} ms (the title is paced at the PC console's speed)")
    if sample:
        total_rss = total_pss = 0
        for kind, values in sample.items():
            if not values:
                continue
            rss = sum(v[0] for v in values)
            pss = sum(v[1] for v in values)
            total_rss += rss
            total_pss += pss
            print(f"memory, {kind}: {len(values)} processes, per process RSS {rss / len(values):.0f} KB, "
                  f"PSS {pss / len(values):.0f} KB")
        n = max(len(sample["reader"]), 1)
        print(f"memory per reader (all its session's processes): PSS {total_pss / n:.0f} KB "
              f"(RSS {total_rss / n:.0f} KB, which counts the shared pages in every process)")


if __name__ == "__main__":
    main()
