#!/usr/bin/python3
"""Floods a reader on a pseudo-terminal with typed input and measures it.

    bench/flood.py READER [--mb 10 100] [--end term ctrl-c hangup] [--window 80x25]
    bench/flood.py --ssh PORT USER KNOWN_HOSTS [...]

For each size and way of ending: the reader starts in plain mode on a pty
of the window's size, N MB of 'x' are typed at it as fast as the pty takes
them, then the end is asked for (SIGTERM to the reader, a typed Ctrl-C, or
the pty's hangup). Printed: how long the typing took, the time from the end
request to the reader's exit, its peak resident memory and its CPU time.
A window under 80x25 shows the "too small" notice, which takes no keys;
65535x65535 is the largest a terminal can name.

With --ssh the reader is the one a served instance on 127.0.0.1:PORT starts
for USER (bench/flood_ssh.sh sets one up): the flood goes through an ssh
client on the pty, "hangup" kills that client outright, and the reader is
measured from /proc.
"""
import argparse
import fcntl
import os
import select
import signal
import struct
import subprocess
import sys
import termios
import threading
import time

CHUNK = 64 * 1024
GIVE_UP_S = 120
TICKS = os.sysconf("SC_CLK_TCK")


def set_size(fd, columns, rows):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


def drain(fd, stop):
    while not stop.is_set():
        try:
            ready, _, _ = select.select([fd], [], [], 0.1)
            if ready and not os.read(fd, 65536):
                return
        except OSError:
            return


class Local:
    """The reader as a child of this process: its own rusage at the end."""

    def __init__(self, reader, master, slave):
        env = dict(os.environ, TERM="xterm-256color", COLORTERM="truecolor", LANG="C.UTF-8")
        self.child = subprocess.Popen(
            [reader, "/0"], stdin=slave, stdout=slave, stderr=slave, env=env,
            start_new_session=True, preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))

    def signal(self, sig):
        self.child.send_signal(sig)

    def kill_client(self):
        pass

    def wait_exit(self):
        start = time.monotonic()
        while time.monotonic() - start < GIVE_UP_S:
            pid, _, usage = os.wait4(self.child.pid, os.WNOHANG)
            if pid:
                return time.monotonic() - start, usage.ru_maxrss / 1024, usage.ru_utime + usage.ru_stime
            time.sleep(0.005)
        self.child.kill()
        _, _, usage = os.wait4(self.child.pid, 0)
        return None, usage.ru_maxrss / 1024, usage.ru_utime + usage.ru_stime


class OverSsh:
    """The reader a served instance started for this client, seen in /proc."""

    def __init__(self, target, master, slave):
        port, user, known_hosts = target
        self.user = user
        self.client = subprocess.Popen(
            ["ssh", "-tt", "-p", port, "-o", f"UserKnownHostsFile={known_hosts}",
             "-o", "StrictHostKeyChecking=yes", "-o", "SetEnv=COLORTERM=truecolor",
             f"{user}@127.0.0.1"],
            stdin=slave, stdout=slave, stderr=slave, start_new_session=True,
            env=dict(os.environ, TERM="xterm-256color"),
            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        self.pid = None
        for _ in range(300):
            found = subprocess.run(["pgrep", "-u", user, "-x", "dialpaper"], capture_output=True,
                                   text=True).stdout.split()
            if found:
                self.pid = int(found[-1])
                break
            time.sleep(0.05)
        self.peak_mb = self.cpu_s = 0.0
        self.watching = True
        threading.Thread(target=self._watch, daemon=True).start()

    def _watch(self):
        while self.watching and self.pid:
            try:
                with open(f"/proc/{self.pid}/status") as f:
                    for line in f:
                        if line.startswith("VmHWM:"):
                            self.peak_mb = max(self.peak_mb, int(line.split()[1]) / 1024)
                with open(f"/proc/{self.pid}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                    self.cpu_s = (int(fields[11]) + int(fields[12])) / TICKS
            except (OSError, IndexError, ValueError):
                return
            time.sleep(0.02)

    def signal(self, sig):
        os.kill(self.pid, sig)

    def kill_client(self):
        self.client.kill()

    def wait_exit(self):
        start = time.monotonic()
        while time.monotonic() - start < GIVE_UP_S and os.path.exists(f"/proc/{self.pid}"):
            time.sleep(0.005)
        took = time.monotonic() - start
        self.watching = False
        if os.path.exists(f"/proc/{self.pid}"):
            os.kill(self.pid, signal.SIGKILL)
            took = None
        self.client.kill()
        self.client.wait()
        return took, self.peak_mb, self.cpu_s


def type_flood(master, megabytes):
    data = b"x" * CHUNK
    left = megabytes * 1024 * 1024
    os.set_blocking(master, False)
    start = time.monotonic()
    while left > 0:
        _, ready, _ = select.select([], [master], [], 1.0)
        if not ready:
            if time.monotonic() - start > GIVE_UP_S:
                break
            continue
        try:
            left -= os.write(master, data[:min(left, CHUNK)])
        except BlockingIOError:
            pass
    return time.monotonic() - start, left == 0


def ask_end(how, master, reader):
    if how == "term":
        reader.signal(signal.SIGTERM)
    elif how == "ctrl-c":
        os.set_blocking(master, True)
        os.write(master, b"\x03")
    elif how == "hangup":
        reader.kill_client()
        os.close(master)


def run_one(args, megabytes, how):
    columns, rows = (int(n) for n in args.window.split("x"))
    master, slave = os.openpty()
    set_size(master, columns, rows)
    reader = OverSsh(args.ssh, master, slave) if args.ssh else Local(args.reader, master, slave)
    os.close(slave)
    stop = threading.Event()
    drainer = threading.Thread(target=drain, args=(master, stop), daemon=True)
    drainer.start()
    time.sleep(1.0 if args.ssh else 0.5)  # the cover is up
    typing_s, all_typed = type_flood(master, megabytes)
    ask_end(how, master, reader)
    exit_s, peak_mb, cpu_s = reader.wait_exit()
    stop.set()
    drainer.join()
    if how != "hangup":
        os.close(master)
    return {
        "typed": f"{megabytes} MB" + ("" if all_typed else " (cut)"),
        "end": how,
        "typing_s": f"{typing_s:.1f}",
        "exit_s": "never" if exit_s is None else f"{exit_s:.3f}",
        "peak_rss_mb": f"{peak_mb:.1f}",
        "cpu_s": f"{cpu_s:.2f}",
    }


def main():
    p = argparse.ArgumentParser()
    p.add_argument("reader", nargs="?")
    p.add_argument("--ssh", nargs=3, metavar=("PORT", "USER", "KNOWN_HOSTS"))
    p.add_argument("--mb", type=int, nargs="+", default=[10, 100])
    p.add_argument("--end", nargs="+", default=["term", "ctrl-c", "hangup"])
    p.add_argument("--window", default="80x25")
    a = p.parse_args()
    if not a.ssh and not a.reader:
        p.error("a READER or --ssh")
    columns = ["typed", "end", "typing_s", "exit_s", "peak_rss_mb", "cpu_s"]
    where = "over SSH" if a.ssh else "on a pty"
    print(f"window {a.window}, {where}:")
    print("  " + "  ".join(f"{c:>12}" for c in columns))
    for mb in a.mb:
        for how in a.end:
            row = run_one(a, mb, how)
            print("  " + "  ".join(f"{row[c]:>12}" for c in columns), flush=True)


if __name__ == "__main__":
    sys.exit(main())
