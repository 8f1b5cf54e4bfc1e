#!/usr/bin/env python3
"""The round trip's fixed point over a deck folder: a deck the export wrote is read back by the
import whole (exit 0), and exported again it comes back byte for byte, three trips deep.

usage: fixpoint.py HOST DECKS_DIR WORK_DIR [JOBS] [DECK ...]

For each deck D of DECKS_DIR (or each DECK named), in WORK_DIR/<deck>/:
  1/<deck>.inp   orvia-host export --from-deck D                     (the first trip, D1)
  2/<deck>.inp   orvia-host export --from-deck 1/<deck>.inp          (the second trip, D2)
  3/<deck>.inp   orvia-host export --from-deck 2/<deck>.inp          (the third trip, D3)
and D1 against D2, D2 against D3. A name "sample-<NAME>" (a file of that stem in DECKS_DIR,
its content unread) is the host's built-in sample NAME: the first trip is orvia-host export
--sample NAME, and its judgement starts at D2 (D3 against D2: a host model's deck carries what
only the host holds, such as the banner's file names and the names' case). Every trip writes a file of the same name, so the banner's file lines agree; the
banner's creation date and time are the only lines left out of the comparison. A name
"writer-<NAME>" is a deck the export wrote (./dev fixpoint takes those of the writers' sweep):
its first trip must exit 0 as well.

Verdicts, one line per deck and the totals at the end:
  fixed            D2 is D1 and D3 is D2, the second and third trips exit 0, and no keyword
                   line of D1 gives a parameter without its value ("POISSON=," or at the end)
  differs          D2 is not D1 (the first differing lines follow, and WORK_DIR/<deck>/diff.txt
                   holds the whole difference)
  third differs    D2 is D1 but D3 is not D2 (diff3.txt)
  not clean        a trip from a deck the export wrote exits 5 (or, for a writer's deck,
                   fails): the import passed over or refused something the export wrote (its
                   stderr follows), or the export left something out; or D1 writes a parameter
                   without a value (the line follows)
  second fails     the export of D1 or D2 failed or wrote no deck, though D1 was written
  no first trip    the import or export of D failed or wrote no deck (outside the judgement;
                   never a writer's deck, which the export wrote and the import must read)

Exits 1 when a deck has any verdict but "fixed" and "no first trip", else 0. HOST_TIMEOUT
(seconds, default 600) bounds each orvia-host run; JOBS decks run at once. Not part of CI,
which runs a few decks (tests/host/cli/roundtrip/FixedPointRoundTripTest.cpp).
"""
import concurrent.futures
import difflib
import os
import re
import shutil
import subprocess
import sys

HOST_TIMEOUT = int(os.environ.get("HOST_TIMEOUT", "600"))
VERDICTS = ("fixed", "differs", "third differs", "not clean", "second fails", "no first trip")
# The banner's lines of the hour a deck was written.
CLOCK_LINE = re.compile(r"^\*\*%\s+CREATION (DATE|TIME):")
# A keyword line's parameter without its value: "NAME=" before a comma or the line's end.
EMPTY_PARAMETER = re.compile(r"^\*[^*].*=\s*(,|$)")
SAMPLE = "sample-"
WRITER = "writer-"


def export(host, what, target):
    """orvia-host export of what (["--from-deck", deck] or ["--sample", name]) to target; true
    when the deck was written, the exit code and the run's stderr."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    try:
        done = subprocess.run([host, "export"] + what + ["--deck", target],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                              timeout=HOST_TIMEOUT)
    except subprocess.TimeoutExpired:
        return False, -1, "timeout"
    written = os.path.isfile(target)
    # 0 done, 5 done with parts left out: either wrote the deck.
    return (written and done.returncode in (0, 5), done.returncode,
            done.stderr.decode("latin-1", "replace"))


def empty_parameters(lines):
    """The keyword lines that give a parameter without its value."""
    return [line.rstrip("\n") for line in lines if EMPTY_PARAMETER.match(line.rstrip("\n"))]


def comparable(path):
    with open(path, encoding="latin-1") as handle:
        return [line for line in handle if not CLOCK_LINE.match(line)]


def difference(folder, before, after, one, two, file_name):
    """Writes the whole difference to folder/file_name and answers its first changed lines."""
    diff = list(difflib.unified_diff(before, after, one, two, n=0))
    with open(os.path.join(folder, file_name), "w", encoding="latin-1") as handle:
        handle.writelines(diff)
    changed = [line.rstrip("\n") for line in diff[2:] if line[:1] in "+-"][:4]
    return "; ".join(changed)


def judge(host, decks_dir, work_dir, name):
    deck = os.path.join(decks_dir, name + ".inp")
    folder = os.path.join(work_dir, name)
    shutil.rmtree(folder, ignore_errors=True)
    trips = [os.path.join(folder, str(n), name + ".inp") for n in (1, 2, 3)]
    if name.startswith(SAMPLE):
        source = ["--sample", name[len(SAMPLE):]]
    else:
        source = ["--from-deck", deck]
    ok, code, err = export(host, source, trips[0])
    # A deck the writers' sweep wrote is the export's own: its first trip must go through, and
    # clean, too (an import that refuses it is the fault the judgement looks for, not a deck
    # outside it).
    if not ok and not name.startswith(WRITER):
        return name, "no first trip", "exit %d" % code
    if name.startswith(WRITER) and code != 0:
        named = [line for line in err.splitlines() if line.strip()][:2]
        return name, "not clean", "1/%s.inp: exit %d: %s" % (name, code, " | ".join(named))
    for source, target in ((trips[0], trips[1]), (trips[1], trips[2])):
        ok, code, err = export(host, ["--from-deck", source], target)
        if not ok:
            return name, "second fails", "%s: exit %d" % (target[len(folder) + 1:], code)
        if code != 0:
            named = [line for line in err.splitlines() if line.strip()][:2]
            return name, "not clean", "%s: exit %d: %s" % (target[len(folder) + 1:], code,
                                                          " | ".join(named))
    first, second, third = (comparable(trip) for trip in trips)
    # A sample's deck carries what only the host holds (the banner's version and file names, the
    # solution's name, names in their case and with their blanks, the host's load types), which
    # no import of a deck gives back: its fixed point is judged from its first read-back on.
    if first != second and not name.startswith(SAMPLE):
        return name, "differs", difference(folder, first, second, "1/" + name + ".inp",
                                           "2/" + name + ".inp", "diff.txt")
    if second != third:
        return name, "third differs", difference(folder, second, third, "2/" + name + ".inp",
                                                 "3/" + name + ".inp", "diff3.txt")
    empty = empty_parameters(first)
    if empty:
        return name, "not clean", "a parameter without its value: " + empty[0]
    return name, "fixed", ""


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
    judged = sum(counts[verdict] for verdict in VERDICTS if verdict != "no first trip")
    print("== three trips, each deck the export wrote read back clean and written again byte for "
          "byte: %d of %d decks (%d differ on the second trip, %d on the third, %d not clean, %d "
          "fail on a later trip; %d without a first trip)"
          % (counts["fixed"], judged, counts["differs"], counts["third differs"],
             counts["not clean"], counts["second fails"], counts["no first trip"]))
    return 1 if judged != counts["fixed"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
