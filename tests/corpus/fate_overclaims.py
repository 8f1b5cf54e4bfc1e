#!/usr/bin/env python3
"""Fates that claim more than the re-export loses, over a folder of decks.

usage: fate_overclaims.py HOST DECKS_DIR WORK_DIR [JOBS] [DECK ...]

Each deck is imported and exported again (orvia-host import DECK --export WORK/<deck>.inp). A
fate "left out" or "refused" without a part at a keyword line claims the whole record of that
line lost: the keyword block, which the round trip judge (ccx_roundtrip.py) then removes whole.
When the re-export still defines the record (a keyword line of the same keyword and the same
name: NAME=, NSET= of *NSET, ELSET= of *ELSET, INTERACTION= of *CONTACT PAIR), the fate claims
more than is lost: it should name the part that is (the parameter, the members, the law's own
block). One line per such fate, then the count of fates and decks. A deck whose export wrote no
deck, or one without a named keyword line, is listed "no re-export" (nothing to look at).

Not part of CI: it imports every deck (a few minutes for the CalculiX suite).
"""

import concurrent.futures
import os
import subprocess
import sys

NAME_PARAMETERS = {"NSET": "NSET", "ELSET": "ELSET", "CONTACT PAIR": "INTERACTION"}


def squeeze(text):
    return "".join(text.split()).upper()


def keyword_and_name(line):
    """(keyword, name) of a keyword line ("*MATERIAL, NAME=M" -> ("MATERIAL", "M")); the name
    empty when the keyword line gives none."""
    parts = line.strip().split(",")
    keyword = " ".join(parts[0][1:].split()).upper()
    wanted = NAME_PARAMETERS.get(keyword, "NAME")
    for part in parts[1:]:
        key, equals, value = part.partition("=")
        if equals and squeeze(key) == wanted:
            return keyword, squeeze(value)
    return keyword, ""


def defined(lines):
    """The (keyword, name) of every keyword line that gives a name."""
    found = set()
    for line in lines:
        if line.startswith("*") and not line.startswith("**"):
            keyword, name = keyword_and_name(line)
            if name:
                found.add((keyword, name))
    return found


def read_lines(path):
    try:
        with open(path, errors="replace") as handle:
            return handle.read().splitlines()
    except OSError:
        return []


def one_deck(host, decks, work, name):
    deck = os.path.join(decks, name + ".inp")
    out = os.path.join(work, name + ".inp")
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    listing_path = os.path.join(decks, name + ".lis")
    try:
        subprocess.run([host, "import", deck, "--export", out], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    except subprocess.TimeoutExpired:
        return name, None
    back = defined(read_lines(out))
    if not back:
        return name, None
    files = {}
    claims = []
    for line in read_lines(listing_path):
        pieces = line.split("\t")
        if len(pieces) < 6 or pieces[0] != "FATE" or pieces[1] not in ("left out", "refused"):
            continue
        if pieces[4] or not pieces[3].isdigit():
            continue
        path = pieces[2] if os.path.isabs(pieces[2]) else os.path.join(decks, pieces[2])
        text = files.setdefault(path, read_lines(path))
        number = int(pieces[3])
        if number < 1 or number > len(text):
            continue
        source = text[number - 1]
        if not source.startswith("*") or source.startswith("**"):
            continue
        keyword, record = keyword_and_name(source)
        if record and (keyword, record) in back:
            claims.append("%s:%d %s" % (os.path.basename(path), number, source.strip()))
    return name, claims


def main():
    host, decks, work = (os.path.abspath(a) for a in sys.argv[1:4])
    jobs = int(sys.argv[4]) if len(sys.argv) > 4 else os.cpu_count()
    names = sys.argv[5:] or sorted(f[:-4] for f in os.listdir(decks) if f.endswith(".inp"))
    os.makedirs(work, exist_ok=True)
    fates = 0
    with_claims = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for name, claims in pool.map(lambda n: one_deck(host, decks, work, n), names):
            if claims is None:
                print("%-18s no re-export" % name, flush=True)
                continue
            for claim in claims:
                print("%-18s %s" % (name, claim), flush=True)
            fates += len(claims)
            with_claims += 1 if claims else 0
    print("== %d fates in %d of %d decks claim a whole record the re-export still defines"
          % (fates, with_claims, len(names)))
    return 1 if fates else 0


if __name__ == "__main__":
    sys.exit(main())
