#!/usr/bin/python3
"""Every drawn screen of the catalogue (catalogue.txt) at once.

    make.py --check          regenerate every scripted screen and compare it
                             with the committed file, byte for byte; check
                             every hand-made one (SAUCE record, format, size);
                             writes nothing; status 1 on any difference
    make.py --render DIR     a PNG of every drawn screen in DIR, by ansilove
                             (with --check: compare, render, write no screen)
    make.py                  run every picture script, writing its screen

The catalogue must name every screen under issue/content/ that carries a
SAUCE record, and every script under pictures/.
"""
import argparse
import glob
import os
import subprocess
import sys

from toolkit import verify
from toolkit.picture import ART, CONTENT, catalogue, render
from toolkit.sauce import split


def check_hand_made(entry):
    with open(os.path.join(CONTENT, entry.path), 'rb') as f:
        screen, sauce = split(f.read())
    found = []
    if sauce is None:
        found.append('has no SAUCE record (title, artist, group, a date in 1992, 80x25)')
    if len(screen) != entry.size:
        found.append('is %d bytes, not %d' % (len(screen), entry.size))
    error = verify.replay(screen).format_error
    if error:
        found.append('breaks the screen format: line ' + error)
    return found


def check_coverage(entries):
    named = {e.path for e in entries}
    scripts = {e.source for e in entries if e.source != 'hand'}
    found = []
    for path in sorted(glob.glob(os.path.join(CONTENT, '**', '*.ans'), recursive=True)):
        rel = os.path.relpath(path, CONTENT)
        with open(path, 'rb') as f:
            signed = f.read()[-128:-121] == b'SAUCE00'
        if signed and rel not in named:
            found.append('%s carries a SAUCE record but is not in the catalogue' % rel)
    for e in entries:
        if not os.path.exists(os.path.join(CONTENT, e.path)):
            found.append('%s is in the catalogue but not in issue/content/' % e.path)
    for script in sorted(glob.glob(os.path.join(ART, 'pictures', '*.py'))):
        rel = os.path.relpath(script, ART)
        if rel not in scripts:
            found.append('%s makes no screen of the catalogue' % rel)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--check', action='store_true')
    parser.add_argument('--render', metavar='DIR')
    args = parser.parse_args()
    entries = catalogue()
    failures = check_coverage(entries)
    for e in entries:
        if e.source == 'hand':
            if args.check:
                failures += ['%s %s' % (e.path, p) for p in check_hand_made(e)]
            if args.render:
                with open(os.path.join(CONTENT, e.path), 'rb') as f:
                    render(f.read(), os.path.join(args.render, e.path.replace('/', '_') + '.png'))
            continue
        command = [sys.executable, os.path.join(ART, e.source)]
        if args.check:
            command.append('--check')
        if args.render:
            command += ['--render', os.path.join(args.render, e.path.replace('/', '_') + '.png')]
        if subprocess.run(command).returncode:
            failures.append('%s: %s failed' % (e.path, e.source))
    for f in failures:
        print(f, file=sys.stderr)
    scripted = sum(e.source != 'hand' for e in entries)
    print('%d screens: %d made by scripts, %d by hand; %s' % (
        len(entries), scripted, len(entries) - scripted,
        '%d problems' % len(failures) if failures else 'all as committed' if args.check
        else 'done'))
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
