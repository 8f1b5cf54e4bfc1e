#!/usr/bin/env python3
"""Whether each fate's message says the fate, over a folder of decks.

usage: fate_words.py HOST DECKS_DIR [JOBS] [DECK ...]

Each deck is imported (orvia-host import DECK, the listing DECK.lis beside it). The writer of
fates ends every message of a fate with the fate as its FATE line gives it: " [left out]",
" [changed: parameter GLOBAL]". The judge reads the listing and requires, for every FATE line:
  - a fate with a message of its own: a message at its place ("<file>, line <n>:") that ends
    with its word and part, or one message that gives no place (a fixed text of the reader), or
    for a fate of no one line any message, ending so;
  - a fate named with its block (the FATE line's last two fields, the line it goes with): a
    message at that line that ends with the same word, the whole line's;
  - either of them held back by the bound on messages of a kind: a count line ("... more lines
    of this block") at a block of the same file at or before the line, and a message of the same
    word shown in that block;
and for every message that ends with a fate: a FATE line of that fate at its place, and no word
of another fate in its own words where it would say more is lost than is ("left out" or
"refused" in the text of a note or a change, "refused" in the text of a fate left out).
One line per fault, then the counts. Exit 1 when there is a fault.
"""

import concurrent.futures
import os
import re
import subprocess
import sys

WORDS = ("noted", "changed", "left out", "refused")


def fixed_wordings():
    """The texts whose words are fixed (kFixedWordings, src/reader/listing/ListingMessage.cpp):
    shown without the fate at their end; the FATE line beside each says it."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "reader",
                          "listing", "ListingMessage.cpp")
    with open(source, encoding="utf-8") as text:
        table = re.search(r"kFixedWordings\[\] = \{(.*?)\};", text.read(), re.S)
    return [w.encode().decode("unicode_escape") for w in re.findall(r'"((?:[^"\\]|\\.)*)"',
                                                                     table.group(1))]


FIXED = fixed_wordings()
SAID = re.compile(r" \[(noted|changed|left out|refused)(?:: ([^\]]*))?\]$")
PLACE = re.compile(r"(?:WARNING|ERROR|Note) ?: ?(.*?), line (\d+): ")
HELD_BACK = re.compile(r"WARNING : (.*), line (\d+): (\d+) more lines of this block")
# The words of another fate that claim more is lost than the fate says.
CLAIMS_MORE = {
    "noted": ("left out", "refused"),
    "changed": ("left out", "refused"),
    "left out": ("refused",),
    "refused": (),
}


def same_part(said, part):
    """Whether the part a message says is the FATE line's: whole, or its beginning and "..."
    (a long part)."""
    return said == part or (said.endswith("...") and part.startswith(said[:-3]))


def read_lines(path):
    try:
        with open(path, errors="replace") as handle:
            return handle.read().splitlines()
    except OSError:
        return []


def judge(listing):
    """The faults of one listing's lines, and the count of FATE lines judged."""
    fates = []
    said = {}  # (file, line) -> [(word, part, text)]
    said_nowhere = []  # (word, part) of messages without a place
    held_back = []  # (file, block line)
    fixed = set()  # the places (None: no place) of texts of fixed words, which say any fate
    faults = []
    for line in listing:
        if line.startswith("FATE\t"):
            pieces = line.split("\t")
            if len(pieces) >= 6 and pieces[1] in WORDS and pieces[3].lstrip("-").isdigit():
                with_place = (pieces[6], int(pieces[7])) if len(pieces) >= 8 else None
                fates.append((pieces[1], pieces[2], int(pieces[3]), pieces[4], with_place))
            else:
                faults.append("unreadable FATE line: %r" % line)
            continue
        back = HELD_BACK.search(line)
        if back:
            held_back.append((back.group(1), int(back.group(2))))
            continue
        tag = SAID.search(line)
        if not tag:
            if any(wording in line for wording in FIXED):
                place = PLACE.search(line)
                fixed.add((place.group(1), int(place.group(2))) if place else None)
            continue
        word, part = tag.group(1), tag.group(2) or ""
        text = line[: tag.start()]
        for other in CLAIMS_MORE[word]:
            if other in text:
                faults.append("says '%s' under [%s]: %s" % (other, word, line.strip()))
        place = PLACE.search(text)
        if place:
            said.setdefault((place.group(1), int(place.group(2))), []).append((word, part, text))
        else:
            said_nowhere.append((word, part))

    def shown_in_block(file, line, word):
        blocks = [b for f, b in held_back if f == file and b <= line]
        if not blocks:
            return False
        block = max(blocks)
        return any(place[0] == file and place[1] >= block and any(s[0] == word for s in saying)
                   for place, saying in said.items())

    recorded = {}
    for word, file, line, part, with_place in fates:
        recorded.setdefault((file, line, word), []).append(part)
        if with_place is not None:
            if any(s[0] == word and not s[1] for s in said.get(with_place, [])):
                continue
            if shown_in_block(with_place[0], with_place[1], word):
                continue
            faults.append("FATE %s %s:%d goes with %s:%d, whose message does not say it"
                          % (word, file, line, with_place[0], with_place[1]))
            continue
        if line > 0 and any(s[0] == word and same_part(s[1], part)
                            for s in said.get((file, line), [])):
            continue
        if line > 0 and shown_in_block(file, line, word):
            continue
        # A message whose text gives no place (one of the reader's fixed texts) says one fate.
        unplaced = [i for i, (w, p) in enumerate(said_nowhere) if w == word and same_part(p, part)]
        if unplaced:
            said_nowhere.pop(unplaced[0])
            continue
        if line == 0 and any(s[0] == word and same_part(s[1], part)
                             for saying in said.values() for s in saying):
            continue
        if (file, line) in fixed or None in fixed:
            continue
        faults.append("FATE %s%s %s:%d has no message that says it"
                      % (word, " (" + part + ")" if part else "", file, line))
    for (file, line), saying in said.items():
        for word, part, text in saying:
            if not any(same_part(part, p) for p in recorded.get((file, line, word), [])):
                faults.append("message says [%s%s] with no such FATE line: %s"
                              % (word, ": " + part if part else "", text.strip()))
    return faults, len(fates)


def one_deck(host, decks, name):
    deck = os.path.join(decks, name + ".inp")
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    try:
        subprocess.run([host, "import", deck], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=600)
    except subprocess.TimeoutExpired:
        return name, ["import timed out"], 0
    faults, count = judge(read_lines(os.path.join(decks, name + ".lis")))
    return name, faults, count


def main():
    host, decks = (os.path.abspath(a) for a in sys.argv[1:3])
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else os.cpu_count()
    names = sys.argv[4:] or sorted(f[:-4] for f in os.listdir(decks) if f.endswith(".inp"))
    faults = 0
    fates = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for name, found, count in pool.map(lambda n: one_deck(host, decks, n), names):
            for fault in found:
                print("%-18s %s" % (name, fault), flush=True)
            faults += len(found)
            fates += count
    print("== %d faults over %d FATE lines of %d decks: each fate said by its message"
          % (faults, fates, len(names)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
