#!/usr/bin/env python3
"""The forms sweep: every form a keyword's documentation allows, as the readers declare it beside
the block's fields (KeywordActionTable.h, DocumentedForm; orvia-deck-table prints them under
"forms"), put into a deck of the sweep's own and round-tripped.

usage: forms_sweep.py --host ORVIA_HOST --table ORVIA_DECK_TABLE --work DIR [--jobs N]
                      [--fast K] [--log FILE] DECK ...

Each DECK (tests/data/forms) names on its first line the keywords whose forms it holds
("** forms: *HYPERELASTIC, *HYPERFOAM") and has a line "** form" where the form's keyword line
and data lines go (a deck names a block by its name or by one of its keywords). A form is

  same     ccx computes the same from the deck and from its re-export (ccx_shapes.round_trip:
           output requests added, every .frd and .dat value compared); for a keyword ccx does
           not read (a form with sameAs), the re-export is the one of the deck with the explicit
           form sameAs in its place (an empty sameAs: the deck without the block; a sameAs
           that begins with a keyword line: that block, with its own keyword line): the host
           holds the two alike
  named    the import records a fate (left out, refused, changed, noted) at a line of the form:
           the form the host cannot hold, named at its line
  refused alike
           ccx refuses the deck and its re-export alike (ccx_shapes.failed_alike): ccx 2.20 does
           not compute the form, and the import hands on what the deck gives

and anything else is silent: "differs" (another result, or another re-export than sameAs's),
"re-export refused", "ccx refuses" (ccx refuses the form, the import reads it without a word),
"no re-export", "not held" (a form with a non-empty sameAs whose re-export is the one of the deck
without the block: the host holds nothing of it). A keyword whose forms no DECK takes is reported as "no deck", and the blocks of
the reader table that declare no form are counted.

--fast K judges the first K forms of each keyword. Prints one line per silent form, the counts
per keyword and the closing line "forms N, same N, named N, refused alike N, silent N"; exits 1
on a silent form or a keyword without a deck.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ccx_shapes as cs  # noqa: E402

FORMS_LINE = re.compile(r"^\*\*\s*forms:\s*(?P<keywords>.*)$", re.IGNORECASE)
MARKER = re.compile(r"^\*\*\s*form\s*$", re.IGNORECASE)
RIGHT = ("same", "named", "refused alike")


def read_table_forms(program):
    """The reader table (ccx_shapes.Table) and its forms, in the table's order."""
    done = subprocess.run([program], stdout=subprocess.PIPE, check=True, text=True,
                          env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    data = json.loads(done.stdout)
    return cs.Table(data), data.get("forms", [])


def read_decks(paths):
    """The sweep's decks by the keyword (squeezed) whose forms each takes: (path, lines)."""
    decks = {}
    for path in paths:
        with open(path) as handle:
            lines = handle.readlines()
        match = FORMS_LINE.match(lines[0].strip()) if lines else None
        if not match or not any(MARKER.match(line.strip()) for line in lines):
            raise SystemExit("%s: no '** forms:' first line or no '** form' line" % path)
        for keyword in match.group("keywords").split(","):
            if keyword.strip():
                decks[cs.squeeze_keyword(keyword)] = (path, lines)
    return decks


def with_form(lines, keyword_line, data):
    """The deck's lines with the form in place of its marker, and the form's line numbers."""
    at = next(i for i, line in enumerate(lines) if MARKER.match(line.strip()))
    form = [keyword_line + "\n"] + [line + "\n" for line in data.split("\n") if data != ""]
    return lines[:at] + form + lines[at + 1:], set(range(at + 1, at + 1 + len(form)))


def form_id(index, form):
    return "%d:%s|%s" % (index, form["line"], form["data"].replace("\n", "/"))


def judge(host, work, index, form, deck):
    path, lines = deck
    name = "form"
    source = os.path.dirname(os.path.abspath(path))
    folder = os.path.join(work, "forms", "%03d" % index)
    shutil.rmtree(folder, ignore_errors=True)
    form_lines, at = with_form(lines, form["line"], form["data"])
    if form.get("sameAs") is not None:
        runs = []
        # A non-empty sameAs is also held apart from the deck without the block: a form both
        # lose is not held alike.
        compared = (("form", form["data"]), ("same", form["sameAs"])) + \
            ((("none", ""),) if form["sameAs"] != "" else ())
        for which, data in compared:
            sub = os.path.join(folder, which)
            os.makedirs(sub)
            deck_path = os.path.join(sub, name + ".inp")
            keyword_line = form["line"]
            if which == "same" and data.startswith("*"):
                # A sameAs that begins with a keyword line is a block of its own (the nodes a
                # generation keyword makes, given one by one).
                keyword_line, _, data = data.partition("\n")
            # An empty sameAs: the deck without the block (a form that changes nothing).
            deck_lines = with_form(lines, keyword_line, data)[0] if data != "" or \
                which == "form" or keyword_line != form["line"] else \
                with_form(lines, "**", "")[0]
            with open(deck_path, "w") as handle:
                handle.writelines(deck_lines)
            out = os.path.join(sub, "back.inp")
            code, text = cs.run_host(host, deck_path, out)
            with open(os.path.join(sub, "host.out"), "w") as handle:
                handle.write(text)
            messages = cs.listing_messages(os.path.join(sub, name + ".lis"), name)
            exported = None
            if code in (0, 5) and os.path.exists(out):
                with open(out, errors="replace") as handle:
                    exported = [line.strip() for line in handle
                                if line.strip() and not line.lstrip().startswith("**")]
            runs.append((exported, messages, code))
        named = [(line, what) for line, what in runs[0][1] if line in at]
        if named:
            verdict, detail = "named", "line %d: %s" % named[0]
        elif runs[0][0] is None:
            verdict, detail = "no re-export", "import --export exit %d" % runs[0][2]
        elif len(runs) > 2 and runs[0][0] == runs[2][0]:
            verdict, detail = "not held", "the re-export of the deck without the block"
        elif runs[0][0] == runs[1][0]:
            verdict, detail = "same", "the re-export of " + form["sameAs"].replace("\n", "/")
        else:
            verdict, detail = "differs", "not the re-export of " + \
                form["sameAs"].replace("\n", "/")
    else:
        result = cs.round_trip(host, source, folder, name, form_lines)
        named = [(line, what) for line, what in result["messages"] if line in at]
        verdict, detail = cs.verdict_of(result, named)
    if verdict in RIGHT:
        shutil.rmtree(folder, ignore_errors=True)  # only the silent forms' runs are kept
    return verdict, detail


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--host", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--fast", type=int, default=0)
    parser.add_argument("--log", help="a file that takes every form's verdict")
    parser.add_argument("decks", nargs="+")
    args = parser.parse_args(argv)
    table, forms = read_table_forms(args.table)
    decks = read_decks(args.decks)
    os.makedirs(args.work, exist_ok=True)

    chosen = []
    per_keyword = {}
    for index, form in enumerate(forms):
        keyword = form["block"]
        per_keyword[keyword] = per_keyword.get(keyword, 0) + 1
        if args.fast and per_keyword[keyword] > args.fast:
            continue
        chosen.append((index, form))
    declared = {form["block"] for form in forms}
    # A deck names a block by its name or by any of its keywords ("*EL PRINT" for the block
    # "*EL FILE/PRINT, *ELEMENT OUTPUT", whose name holds a comma).
    for block in table.blocks:
        for keyword in block["keywords"]:
            if cs.squeeze_keyword(keyword) in decks:
                decks.setdefault(cs.squeeze_keyword(block["block"]),
                                 decks[cs.squeeze_keyword(keyword)])
    without_deck = sorted(k for k in declared if cs.squeeze_keyword(k) not in decks)
    undeclared = [b["block"] for b in table.blocks if b["block"] not in declared]

    def job(entry):
        index, form = entry
        deck = decks.get(cs.squeeze_keyword(form["block"]))
        if deck is None:
            return entry, "no deck", ""
        verdict, detail = judge(args.host, args.work, index, form, deck)
        return entry, verdict, detail

    counts = {}
    silent = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(job, chosen))
    log = open(args.log, "w") if args.log else None
    for (index, form), verdict, detail in results:
        if log:
            log.write("%-14s %s: %s\n" % (verdict, form_id(index, form), detail))
        row = counts.setdefault(form["block"], {})
        row[verdict] = row.get(verdict, 0) + 1
        if verdict not in RIGHT and verdict != "no deck":
            silent += 1
            print("SILENT %-18s %s: %s" % (verdict, form_id(index, form), detail))
    if log:
        log.close()
    print("== by keyword: forms, same, named, refused alike, silent")
    totals = {}
    for keyword in sorted(counts):
        row = counts[keyword]
        n = sum(row.values())
        bad = n - sum(row.get(v, 0) for v in RIGHT) - row.get("no deck", 0)
        for key, value in (("forms", n), ("same", row.get("same", 0)),
                           ("named", row.get("named", 0)),
                           ("refused alike", row.get("refused alike", 0)), ("silent", bad)):
            totals[key] = totals.get(key, 0) + value
        print("%-24s %4d  same %4d  named %4d  refused alike %4d  silent %4d" %
              (keyword, n, row.get("same", 0), row.get("named", 0), row.get("refused alike", 0),
               bad))
    for keyword in without_deck:
        print("NO DECK %s: its forms are declared, no deck of the sweep takes them" % keyword)
    print("blocks of the reader table without a declared form: %d of %d" %
          (len(undeclared), len(table.blocks)))
    print("forms %d, same %d, named %d, refused alike %d, silent %d" %
          tuple(totals.get(k, 0) for k in ("forms", "same", "named", "refused alike", "silent")))
    return 1 if silent or without_deck else 0


if __name__ == "__main__":
    sys.exit(main())
