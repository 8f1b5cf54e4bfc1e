#!/usr/bin/env python3
"""The round trip's fixed point over a deck folder: a deck the export wrote, imported and exported
again, comes back byte for byte.

usage: fixpoint.py HOST DECKS_DIR WORK_DIR [JOBS] [DECK ...]

For each deck D of DECKS_DIR (or each DECK named), in WORK_DIR/<deck>/:
  1/<deck>.inp   orvia-host export --from-deck D                     (the first trip, D')
  2/<deck>.inp   orvia-host export --from-deck 1/<deck>.inp          (the second trip, D'')
and D' against D''. Both trips write a file of the same name, so the banner's file lines agree;
the banner's creation date and time are the only lines left out of the comparison.

Verdicts, one line per deck and the totals at the end:
  fixed            D'' is D'
  differs          D'' is not D' (the first differing lines follow, and WORK_DIR/<deck>/diff.txt
                   holds the whole difference)
  second fails     the export of D' failed or wrote no deck, though D' was written
  no first trip    the import or export of D failed or wrote no deck (outside the judgement)

Exits 1 when a deck differs or its second trip fails, else 0. HOST_TIMEOUT (seconds, default
600) bounds each orvia-host run; JOBS decks run at once. Not part of CI, which runs a few decks
(tests/host/cli/roundtrip/FixedPointRoundTripTest.cpp).
"""
import concurrent.futures
import difflib
import os
import re
import shutil
import subprocess
import sys

HOST_TIMEOUT = int(os.environ.get("HOST_TIMEOUT", "600"))
VERDICTS = ("fixed", "differs", "second fails", "no first trip")
# The banner's lines of the hour a deck was written.
CLOCK_LINE = re.compile(r"^\*\*%\s+CREATION (DATE|TIME):")


def export(host, source, target):
    """orvia-host export --from-deck source --deck target; true when the deck was written."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    try:
        done = subprocess.run([host, "export", "--from-deck", source, "--deck", target],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                              timeout=HOST_TIMEOUT)
    except subprocess.TimeoutExpired:
        return False, "timeout"
    written = os.path.isfile(target)
    # 0 done, 5 done with parts left out: either wrote the deck.
    return written and done.returncode in (0, 5), "exit %d" % done.returncode


def comparable(path):
    with open(path, encoding="latin-1") as handle:
        return [line for line in handle if not CLOCK_LINE.match(line)]


def judge(host, decks_dir, work_dir, name):
    deck = os.path.join(decks_dir, name + ".inp")
    folder = os.path.join(work_dir, name)
    shutil.rmtree(folder, ignore_errors=True)
    first = os.path.join(folder, "1", name + ".inp")
    second = os.path.join(folder, "2", name + ".inp")
    ok, how = export(host, deck, first)
    if not ok:
        return name, "no first trip", how
    ok, how = export(host, first, second)
    if not ok:
        return name, "second fails", how
    before = comparable(first)
    after = comparable(second)
    if before == after:
        return name, "fixed", ""
    diff = list(difflib.unified_diff(before, after, "1/" + name + ".inp", "2/" + name + ".inp",
                                     n=0))
    with open(os.path.join(folder, "diff.txt"), "w", encoding="latin-1") as handle:
        handle.writelines(diff)
    changed = [line.rstrip("\n") for line in diff[2:] if line[:1] in "+-"][:4]
    return name, "differs", "; ".join(changed)


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 64
    host, decks_dir, work_dir = (os.path.abspath(a) for a in argv[1:4])
    jobs = int(argv[4]) if len(argv) > 4 else 1
    names = [os.path.splitext(os.path.basename(d))[0] for d in argv[5:]]
    if not names:
        names = sorted(f[:-4] for f in os.listdir(decks_dir) if f.endswith(".inp"))
    os.makedirs(work_dir, exist_ok=True)
    counts = dict.fromkeys(VERDICTS, 0)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for name, verdict, detail in pool.map(
                lambda n: judge(host, decks_dir, work_dir, n), names):
            counts[verdict] += 1
            print("%-20s %s%s" % (name, verdict, ("  " + detail) if detail else ""), flush=True)
    judged = counts["fixed"] + counts["differs"] + counts["second fails"]
    print("== second trip identical to the first: %d of %d decks (%d differ, %d fail on the "
          "second trip; %d without a first trip)" % (counts["fixed"], judged, counts["differs"],
                                                      counts["second fails"],
                                                      counts["no first trip"]))
    return 1 if counts["differs"] or counts["second fails"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
