#!/usr/bin/env python3
"""The shape sweep of the keywords ccx does not read: the mutants ccx_shapes.py makes, judged by
what the import hands the host, as its re-export writes it.

usage: host_shapes.py --host ORVIA_HOST --table ORVIA_DECK_TABLE --work DIR [--jobs N]
                      [--fast K] [--detail TEXT ...] DECK ...

ccx cannot judge a keyword it does not read, so the re-export's text (its comment lines aside)
stands for what the host holds. Each deck's first line names the keywords it sweeps
("** sweep: *SYSTEM, *KINEMATIC COUPLING"); only their blocks are varied. A mutant is right
("same" or "named") when:

  value, label   the re-export changes, or the import names the changed line
  noparam        the same: a parameter taken off its line changes what the block holds, or is
                 named (the sweep's decks give no parameter at its default)
  repeat         the re-export changes, or the import names the line (the later line for the
                 same target replaces the first, a later table row adds a row)
  blank          the re-export is the one of the deck with 0 in the field (a blank number is the
                 solver's 0; SOLVER_BLANKS lists the keywords that read a blank otherwise), or
                 the import names the line; a blank name is always named
  drop           the re-export is the one of the deck with 0 in each field dropped, or the import
                 names the line
  add            the import names the line (a field past those the row takes), or the line's
                 declaration repeats to its end and the re-export changes
  nodata         the import names the block, or the re-export is the one of the deck without
                 the block (a keyword alone may mean something: *SYSTEM alone ends a system),
                 or the one of the deck whose block gives its lines with every field blank (a
                 data line the solver takes as optional: each value its default)
  lower, equals  the re-export is the deck's own, and the import names nothing the deck's own
                 import does not
  reorder, swap, reverse, domain
                 the re-export changes (rows held in the order given, fields where they stand,
                 a value outside the solver's domain handed on as given), or the import names
                 the line (a row out of order, a value outside its field's domain)
  again          its first row again with its last number changed: as repeat; the block again
                 whole, like move and op: a re-export (the text cannot tell whether the host
                 should hold the block once or twice, in one step or another; ccx_shapes.py
                 judges these operators on the keywords ccx reads); the block again with the
                 name it defines spelled otherwise: the deck's own re-export (one name), or the
                 import names the line

A message counts as naming the change by ccx_shapes.named_changes (at a changed line, the block's
keyword line or a later line of the block; never at another block); a mutant the import or the
export refuses is named as ccx_shapes names one ccx refuses (also by an error at any line of the
block, or by a message naming the parameter taken off). Anything else is silent:
"lost" (the change reached nothing and nothing was said), "differs" (another re-export than the
one the shape gives) or "no re-export". --fast K judges K mutants of each operator. Prints one
line per silent mutant and the counts per operator and keyword; exits 1 on a silent mutant.
"""
import argparse
import concurrent.futures
import hashlib
import os
import re
import shutil
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ccx_shapes as cs  # noqa: E402

SILENT = ("lost", "differs", "no re-export")
# The operators whose mutant holds other values than the deck: right when the re-export changes.
CHANGES = ("value", "label", "repeat", "noparam", "reorder", "swap", "reverse", "domain")
SWEEP_LINE = re.compile(r"^\*\*\s*sweep:\s*(?P<keywords>.*)$", re.IGNORECASE)


def swept_keywords(lines):
    """The keywords the deck's first line names."""
    match = SWEEP_LINE.match(lines[0].strip()) if lines else None
    if not match:
        return []
    return [k.strip() for k in match.group("keywords").split(",") if k.strip()]


def export_text(path):
    """The re-export's lines that say something to the solver: comments and blank lines aside,
    blanks at the ends of a line aside."""
    try:
        with open(path, errors="replace") as handle:
            return [line.strip() for line in handle
                    if line.strip() and not line.lstrip().startswith("**")]
    except OSError:
        return None


class Runs:
    """Imports and exports of deck texts, each once, in a folder of their own."""

    def __init__(self, host, work, name):
        self.host = host
        self.work = work
        self.name = name
        self.lock = threading.Lock()
        self.done = {}  # a text's key -> its run's result, or the lock its first run holds

    def run(self, lines):
        """(export lines or None, listing messages, exit code, folder) of the deck's lines."""
        key = hashlib.sha1("".join(lines).encode()).hexdigest()[:16]
        with self.lock:
            entry = self.done.setdefault(key, threading.Lock())
        if not isinstance(entry, tuple):
            with entry:
                if not isinstance(self.done[key], tuple):
                    self.done[key] = self.first_run(key, lines)
        return self.done[key]

    def first_run(self, key, lines):
        folder = os.path.join(self.work, self.name, key)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        deck = os.path.join(folder, self.name + ".inp")
        with open(deck, "w") as handle:
            handle.writelines(lines)
        out = os.path.join(folder, "back.inp")
        code, text = cs.run_host(self.host, deck, out)
        with open(os.path.join(folder, "host.out"), "w") as handle:
            handle.write(text)
        messages = cs.listing_messages(os.path.join(folder, self.name + ".lis"), self.name)
        exported = export_text(out) if code in (0, 5) else None
        return exported, messages, code, folder


def with_fields(mutant, base_lines, fill):
    """The deck's lines with the mutant's changed line given its dropped or blank fields as 0:
    None when a field to fill held no number in the deck (a name has no solver's 0)."""
    line_number = min(mutant.changed)
    origin = mutant.origin[line_number - 1]
    original = cs.split_fields(base_lines[origin - 1])
    changed = cs.split_fields(mutant.lines[line_number - 1])
    filled = []
    for k, field in enumerate(original):
        now = changed[k] if k < len(changed) else ""
        if now.strip() or not field.strip():
            filled.append(now if k < len(changed) else field)
        elif cs.is_number(field):
            filled.append(" " + fill(field))
        else:
            return None
    lines = list(base_lines)
    lines[origin - 1] = cs.join_fields(filled)
    return lines


def kinematic_coupling_dofs(fields, original=()):
    """A *KINEMATIC COUPLING line with its DOFs given: a blank first DOF is every DOF, a blank
    last DOF the first alone."""
    fields = list(fields) + [""] * (3 - len(fields))
    if not fields[1].strip():
        return fields[:1] + [" 1", " 6"]
    if not fields[2].strip():
        return fields[:2] + [fields[1]]
    return fields


def ones_at(first, last=99):
    """A line whose fields first to last the solver takes as 1 where they are blank or missing
    (up to the deck's own line's count): an *NGEN increment, an *ELGEN count or increment."""
    def read(fields, original):
        fields = list(fields) + [""] * max(0, len(original) - len(fields))
        return [" 1" if first <= k <= last and not field.strip() else field
                for k, field in enumerate(fields)]
    return read


def system_origin_alone(fields, original=()):
    """A *SYSTEM first line (the only line the blank and drop operators change) that gives no
    field of its second point is the origin alone, a translation: the point on the x axis is the
    origin plus (1, 0, 0)."""
    fields = list(fields) + [""] * max(0, 3 - len(fields))
    if any(f.strip() for f in fields[3:6]):
        return fields
    origin = [cs.rt.to_float(f) if f.strip() else 0.0 for f in fields[:3]]
    return fields[:3] + [" %r" % (origin[0] + 1.0), " %r" % origin[1], " %r" % origin[2]]


# Keywords whose blank fields the solver reads as something else than 0: the line as it reads it.
SOLVER_BLANKS = {"*KINEMATIC COUPLING": kinematic_coupling_dofs, "*NGEN": ones_at(2, 2),
                 "*ELGEN": ones_at(1), "*SYSTEM": system_origin_alone}


def as_read(mutant, base_lines):
    """The deck's lines with the mutant's changed line written out as the solver reads it, for a
    keyword of SOLVER_BLANKS; None for another keyword."""
    explicit = SOLVER_BLANKS.get(mutant.keyword)
    if explicit is None:
        return None
    line_number = min(mutant.changed)
    lines = list(base_lines)
    origin = mutant.origin[line_number - 1]
    lines[origin - 1] = cs.join_fields(
        explicit(cs.split_fields(mutant.lines[line_number - 1]),
                 cs.split_fields(base_lines[origin - 1])))
    return lines


def zeroed(lines):
    """The lines with every blank or zero field of a data line written 0: under the hypothesis a
    blank or drop mutant tests (a blank field is the solver's 0), a re-export that writes a field
    blank says what one writing it 0 says."""
    out = []
    for line in lines:
        if line.startswith("*"):
            out.append(line)
            continue
        fields = []
        for field in line.split(","):
            text = field.strip()
            fields.append("0" if not text or (cs.is_number(text) and
                                               cs.rt.to_float(text) == 0.0) else text)
        while len(fields) > 1 and fields[-1] == "0":
            fields.pop()
        out.append(",".join(fields))
    return out


def zero_of(field):
    return "0" if re.match(r"^[-+]?\d+$", field.strip()) else "0."


def judge(runs, base, base_lines, declaration_repeats, mutant):
    exported, messages, code, folder = runs.run(mutant.lines)
    # A mutant the import or the export refuses is named as a deck ccx refuses is: also by an
    # error at any line of its changed block, or by a message naming the parameter taken off.
    named = cs.named_changes(base["messages"], mutant, messages, exported is None)
    op = mutant.operator
    if named:
        verdict, detail = "named", "line %d: %s" % named[0]
    elif exported is None:
        verdict, detail = "no re-export", "import --export exit %d" % code
    elif op == "again" and mutant.detail not in ("whole", "first row"):
        # The block again with the name it defines spelled otherwise: one name, so the host holds
        # what the deck's own import holds.
        if exported == base["export"]:
            verdict, detail = "same", "the deck's own re-export"
        else:
            verdict, detail = "differs", "another re-export than the deck's own"
    elif op in CHANGES or (op == "again" and mutant.detail == "first row") or \
            (op == "add" and declaration_repeats):
        changed = exported != base["export"]
        verdict = "same" if changed else "lost"
        detail = "the re-export changes" if changed else "the re-export is the deck's own"
    elif op in ("blank", "drop"):
        expected_lines = as_read(mutant, base_lines) or with_fields(mutant, base_lines, zero_of)
        if expected_lines is None:
            verdict, detail = "lost", "a name left out, and nothing said"
        else:
            expected, expected_messages, _, _ = runs.run(expected_lines)
            if expected is not None and zeroed(expected) == zeroed(exported):
                verdict, detail = "same", "as the deck with 0 there"
            else:
                verdict, detail = "differs", "not the re-export of the deck with 0 there"
    elif op == "nodata":
        # A keyword without its lines may mean something of its own (*SYSTEM alone ends the
        # local system): right when it is what the deck without the block at all holds.
        without = [line for j, line in enumerate(base_lines)
                   if not (mutant.head - 1 <= j < mutant.head - 1 + len(mutant.block) +
                           len(base_lines) - len(mutant.lines))]
        expected, _, _, _ = runs.run(without)
        blanked = list(base_lines)
        for j in range(mutant.head, mutant.head - 1 + len(mutant.block) + len(base_lines) -
                       len(mutant.lines)):
            if not base_lines[j].lstrip().startswith("*"):
                blanked[j] = ",".join(" " for _ in cs.split_fields(base_lines[j])) + "\n"
        defaults, _, _, _ = runs.run(blanked)
        if expected == exported:
            verdict, detail = "same", "as the deck without the block"
        elif defaults is not None and defaults == exported:
            verdict, detail = "same", "as the deck whose block gives every field blank"
        else:
            verdict, detail = "lost", "the block without its lines makes something, unnamed"
    elif op in ("again", "move", "op"):
        # A block given again whole, moved into another step or given OP=: the host may hold it
        # once or twice, in one step or another; the text of the re-export cannot tell which
        # reading is the solver's, only that the import read it.
        verdict, detail = "same", "a re-export (which reading holds, ccx_shapes.py judges)"
    elif op in ("lower", "equals"):
        if exported == base["export"]:
            verdict, detail = "same", "the deck's own re-export"
        else:
            verdict, detail = "differs", "another re-export than the deck's own"
    else:  # a field added past those the row takes
        verdict, detail = "lost", "nothing said"
    with open(os.path.join(folder, "verdict.txt"), "w") as handle:
        handle.write("%s %s: %s\n" % (mutant.id, verdict, detail))
    return verdict, detail


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--fast", type=int, default=0)
    parser.add_argument("--detail", action="append",
                        help="a text a mutant's detail holds for it to be judged; given again, "
                        "any text given")
    parser.add_argument("decks", nargs="+")
    args = parser.parse_args(argv)
    host = os.path.abspath(args.host)
    work = os.path.abspath(args.work)
    os.makedirs(work, exist_ok=True)
    table = cs.read_table(os.path.abspath(args.table))

    entries = []
    failed = 0
    for path in args.decks:
        file_name = os.path.basename(path)
        name = os.path.splitext(file_name)[0]
        lines = cs.rt.read_lines(path)
        keywords = swept_keywords(lines)
        runs = Runs(host, work, name)
        exported, messages, code, _ = runs.run(lines)
        if exported is None or not keywords:
            print("%-24s gives no mutants: %s" % (
                file_name, "its first line names no keyword to sweep" if not keywords
                else "no re-export (exit %d)" % code), flush=True)
            failed += 1
            continue
        base = {"export": exported, "messages": messages}
        for mutant in cs.mutants_of_deck(table, file_name, lines, keywords):
            if args.detail and not any(text in mutant.detail for text in args.detail):
                continue
            block = table.block_of(lines[mutant.head - 1])
            repeats = cs.Declaration(block["fields"]).cycle != ""
            entries.append((runs, base, lines, repeats, mutant))
    if args.fast:
        entries = cs.few_of_each_operator(entries, args.fast, lambda entry: entry[4])

    def job(entry):
        runs, base, lines, repeats, mutant = entry
        try:
            return mutant, judge(runs, base, lines, repeats, mutant)
        except Exception as error:  # a fault of this script: never a verdict on the reader
            return mutant, ("no re-export", "the sweep script failed: %r" % (error,))

    by_operator = {}
    by_keyword = {}
    silent = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for mutant, (verdict, detail) in pool.map(job, entries):
            cs.count(by_operator, by_keyword, mutant.keyword, mutant.operator, verdict, SILENT)
            if verdict in SILENT:
                silent += 1
                print("SILENT %-13s %s: %s" % (verdict, mutant.id, detail), flush=True)

    # A host-judged mutant has no ccx run: none is refused alike.
    right = ("same", "named")
    cs.table_of("by operator", by_operator, cs.OPERATORS, SILENT, right)
    cs.table_of("by keyword", by_keyword, sorted(by_keyword), SILENT, right)
    return 1 if silent or failed else 0


if __name__ == "__main__":
    sys.exit(main())
