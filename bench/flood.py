#!/usr/bin/python3
"""Floods a reader on a pseudo-terminal with typed input and measures it.

    bench/flood.py READER [--mb 10 100] [--end term ctrl-c hangup] [--small]

For each size and way of ending: the reader starts in plain mode on an 80x25
pty, N MB of 'x' are typed at it as fast as the pty takes them, then the end
is asked for (SIGTERM, a typed Ctrl-C, or the pty's hangup). Printed: how
long the typing took, the time from the end request to the reader's exit, its
peak resident memory and its CPU time. --small runs it in a 40x10 window,
where the reader shows its "too small" notice and takes no keys.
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


def spawn(reader, columns, rows):
    master, slave = os.openpty()
    set_size(master, columns, rows)
    env = dict(os.environ, TERM="xterm-256color", COLORTERM="truecolor", LANG="C.UTF-8")
    child = subprocess.Popen([reader, "/0"], stdin=slave, stdout=slave, stderr=slave,
                             env=env, start_new_session=True,
                             preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
    os.close(slave)
    return master, child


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


def ask_end(how, master, child):
    if how == "term":
        child.send_signal(signal.SIGTERM)
    elif how == "ctrl-c":
        os.set_blocking(master, True)
        os.write(master, b"\x03")
    elif how == "hangup":
        os.close(master)


def wait_exit(child):
    start = time.monotonic()
    while time.monotonic() - start < GIVE_UP_S:
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid:
            return time.monotonic() - start, usage
        time.sleep(0.005)
    child.kill()
    _, _, usage = os.wait4(child.pid, 0)
    return None, usage


def run_one(reader, megabytes, how, small):
    master, child = spawn(reader, 40 if small else 80, 10 if small else 25)
    stop = threading.Event()
    drainer = threading.Thread(target=drain, args=(master, stop), daemon=True)
    drainer.start()
    time.sleep(0.5)  # the cover is up
    typing_s, all_typed = type_flood(master, megabytes)
    ask_end(how, master, child)
    exit_s, usage = wait_exit(child)
    stop.set()
    drainer.join()
    if how != "hangup":
        os.close(master)
    return {
        "typed": f"{megabytes} MB" + ("" if all_typed else " (cut)"),
        "end": how,
        "typing_s": f"{typing_s:.1f}",
        "exit_s": "never" if exit_s is None else f"{exit_s:.3f}",
        "peak_rss_mb": f"{usage.ru_maxrss / 1024:.1f}",
        "cpu_s": f"{usage.ru_utime + usage.ru_stime:.2f}",
    }


def main():
    p = argparse.ArgumentParser()
    p.add_argument("reader")
    p.add_argument("--mb", type=int, nargs="+", default=[10, 100])
    p.add_argument("--end", nargs="+", default=["term", "ctrl-c", "hangup"])
    p.add_argument("--small", action="store_true")
    a = p.parse_args()
    columns = ["typed", "end", "typing_s", "exit_s", "peak_rss_mb", "cpu_s"]
    print(("window 40x10 (too small)" if a.small else "window 80x25, the cover") + ":")
    print("  " + "  ".join(f"{c:>12}" for c in columns))
    for mb in a.mb:
        for how in a.end:
            row = run_one(a.reader, mb, how, a.small)
            print("  " + "  ".join(f"{row[c]:>12}" for c in columns), flush=True)


if __name__ == "__main__":
    sys.exit(main())
