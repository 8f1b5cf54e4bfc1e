#!/usr/bin/env python3
"""The shape sweep: decks varied over the shapes input takes, each mutant judged by ccx.

usage: ccx_shapes.py --host ORVIA_HOST --table ORVIA_DECK_TABLE --work DIR [--jobs N]
                     [--fast K] [--known FILE] [--only KEYWORD ...] [--cap N --sample DECK ...]
                     DECK ...

The keyword table comes from the reader itself (orvia-deck-table prints it): every block, the
keywords that open it, its field declaration, its parameters, and the label tables with the
fields or parameters they label. Every block of a deck whose keyword the table knows is varied
along a fixed set of operators:

  value    one field's value changed (a real times 1.5, or 1.5 where it was 0; a whole number,
           a degree of freedom or a node or element id plus 1), each field of the block's first
           data line that holds a number
  blank    one field of the first data line left blank (its comma stays), and of a middle row
           of a table of three rows or more
  drop     the first data line cut after each of its fields but the last
  add      a field (7.) added at the end of the first data line, and of a middle row of a
           table of three rows or more
  repeat   the first data line given again right after it, its last number changed
  nodata   the block's data lines removed
  label    every label the label tables list for a field or parameter of the block, in its place,
           and for a parameter also a word no table lists
  lower    the block (keyword line and data lines) in lower case
  equals   blanks around every '=' of the keyword line
  noparam  each parameter of the keyword line taken off it

and along operators that read a block against its neighbours:

  again    the block given again right after itself: whole (the same targets), whole with the
           name it defines (the table's "defines") in lower case, with a blank and in quotes
           (the same name as the solvers compare names: named is right only when the re-export
           computes what the mutant computes, or ccx refuses the mutant, or the import's
           message there says how ccx reads it otherwise: the table's definedAgainSaysSolver),
           and with its first data line alone, its last number changed (an overlapping target)
  move     a block of a step moved into each other step (before its *END STEP), its first data
           line alone moved into each other step as a block of its own, and a block of the
           model data that a step may hold (one with OP=) moved into the first step; the id
           names the block's keyword line, as two blocks moved into one place begin there
  op       OP=NEW and OP=MOD on the keyword line of a block that takes OP, in whichever step it
           stands (the first one included)
  reorder  the first two data lines of the block swapped (a table's rows out of order)
  swap     the first two numbers of the first data line swapped
  reverse  a degree-of-freedom range given the other way round (the last before the first)
  domain   a number of the first data line pushed outside what a solver can compute with: each
           real made negative (or -1 where it is 0)

A mutant is judged as ./dev roundtrip judges a deck (ccx_roundtrip.py: output requests added,
every .frd and .dat value compared at 1e-5 of its field's largest value):

  same      the mutant runs in ccx and its re-export (orvia-host import --export) computes what
            it computes
  named     the import records a fate (its listing's FATE lines: noted, changed, left out,
            refused) for the changed line, a later line of the changed block or the block's
            keyword line (the deck's file and the line, a fate the deck's own import does not
            give, or one it gives too that leaves the changed line out or refuses it), whether
            it reads on or refuses the deck; or ccx refuses the mutant and the import does not
            hold a line of the changed block. A fate at a line of another block never names the
            change, but for a parameter taken off (noparam) whose value the mutant uses
            elsewhere, which ccx refuses: a fate that names the value, or one that does not hold
            a line that uses it
  refused alike
            ccx refuses the mutant and refuses its re-export alike (failed_alike): the import
            handed on what the deck says, a model that computes what the mutant computes,
            nothing. Two refusals are alike when they give the same first error line (or the
            same exit code where ccx writes none), or when both stop in the same step after the
            same increments: their job summaries (.sta) agree, row by row, up to and with the
            first attempt either run did not converge. From there ccx's cutbacks follow its
            rounding, not the model, and the two may end on other errors (too many cutbacks, or
            its crash, exit 255, without an error line). Also a mutant at ccx's edge: one ccx
            finishes only with the output requests added (which change nothing it computes)
            and stops on as given, whose re-export it stops on, as given, alike. Whether ccx
            finishes such a model is decided by its rounding too: the lines of one *BOUNDARY
            block in another order, or an initial temperature of 0 in a static step, turn it
            either way. A run that runs out of time is never alike
and anything else is a silent mutant, a fault, by what happened:
  differs            the re-export computes something else
  re-export refused  ccx refuses the re-export of a mutant it runs
  ccx refuses        ccx refuses the mutant, and the import reads it without a word at the line
                     into a model ccx runs or refuses otherwise
  no re-export       the import or the export failed without naming the line

Every mutant of the DECKs is judged; of the --sample decks (the test suite's, say) at most N
mutants of each keyword and operator over all of them (--cap, default 5), taken in the decks'
order, spread over each deck's mutants.

A deck whose own round trip is not "same" (or that ccx refuses) gives no mutants: its line says
why. --fast K judges K mutants of each operator, spread evenly over the sweep's order (the same
ones every run). --known FILE lists silent mutants already known (one id a line, '#' comments):
they are reported but do not fail the run; a listed mutant that is right now is reported too.
Prints one line per silent mutant, then the counts per operator and per keyword; exits 1 when a
silent mutant is not listed in --known.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus"))
import ccx_roundtrip as rt  # noqa: E402

# A mutant may make a deck ccx does not finish (a set that starts with a blank member): its run
# ends sooner than a suite deck's.
rt.CCX_TIMEOUT = int(os.environ.get("CCX_TIMEOUT", "30"))

OPERATORS = ("value", "blank", "drop", "add", "repeat", "nodata", "label", "lower", "equals",
             "noparam", "again", "move", "op", "reorder", "swap", "reverse", "domain")
RIGHT = ("same", "named", "refused alike")
SILENT = ("differs", "re-export refused", "ccx refuses", "no re-export")
ADDED_FIELD = "7."
UNLISTED_WORD = "UNLISTED"

# ----------------------------------------------------------------------------------------------
# The table


class Table:
    """The reader's keyword table, as orvia-deck-table prints it."""

    def __init__(self, data):
        self.blocks = data["blocks"]
        self.labels = data["labels"]
        self.by_keyword = {}
        for block in self.blocks:
            for keyword in block["keywords"]:
                self.by_keyword[squeeze_keyword(keyword)] = block

    def block_of(self, keyword_line):
        """The table's block of a keyword line, None for a keyword the table does not know. The
        longest keyword the line's name begins with wins (*NODE PRINT before *NODE)."""
        name = squeeze_keyword(rt.keyword_name(keyword_line))
        best = None
        for keyword, block in self.by_keyword.items():
            if name == keyword:
                return block
            if name.startswith(keyword) and (best is None or len(keyword) > len(best[0])):
                best = (keyword, block)
        # Only the keywords the reader finds by their first words (*CONTACT PAIR ...) take more.
        if best is not None and best[0] in PREFIX_KEYWORDS:
            return best[1]
        return None

    def label_places(self, block):
        return [p for p in self.labels
                if any(k in block["keywords"] for k in p["keywords"])]


PREFIX_KEYWORDS = ("CONTACTPAIR", "MODELCHANGE", "NODEFILE", "NODEPRINT", "NODEOUTPUT",
                   "ELFILE", "ELPRINT", "ELEMENTOUTPUT", "CONTACTFILE", "CONTACTPRINT",
                   "CONTACTOUTPUT", "VISCOELASTIC", "SECTIONPOINTS")


def squeeze_keyword(text):
    return re.sub(r"[\s*]", "", text).upper()


def read_table(program):
    done = subprocess.run([program], stdout=subprocess.PIPE, check=True, text=True,
                          env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    return Table(json.loads(done.stdout))


class Declaration:
    """A field declaration (KeywordActionTable.h): letters per field, each perhaps with the mark
    of its value domain after it, '|' before the letters that repeat to the end of the line, a
    leading '!' for a line whose fault refuses the deck."""

    DOMAIN_MARKS = "+0~^"

    def __init__(self, text):
        text = text or ""
        self.refuses = text.startswith("!")
        text = "".join(ch for ch in text.lstrip("!") if ch not in self.DOMAIN_MARKS)
        fixed, _, cycle = text.partition("|")
        self.fixed = fixed
        self.cycle = cycle if "|" in text else ""

    def kind(self, index):
        if index < len(self.fixed):
            return self.fixed[index]
        if self.cycle:
            return self.cycle[(index - len(self.fixed)) % len(self.cycle)]
        return "-"


# ----------------------------------------------------------------------------------------------
# Mutants


class Mutant:
    def __init__(self, deck, keyword, operator, detail, lines, changed, origin, head,
                 block_size, copied=None):
        self.deck = deck  # the deck's file name
        self.keyword = keyword  # the block's first keyword in the table
        self.operator = operator
        self.detail = detail
        self.lines = lines
        self.changed = changed  # the mutant's changed lines, numbered from 1
        self.origin = origin  # the deck's line of each mutant line (None for an added one)
        # The deck's line an added line copies as it stands (a block given again or moved; None
        # for a line of the deck's own, or an added line of other text).
        self.copied = copied or [None] * len(lines)
        self.head = head  # the changed block's keyword line, numbered from 1
        # The changed block's lines in the mutant, from its keyword line to its last line.
        self.block = range(head, head + block_size)
        self.id = "%s:%d:%s:%s" % (deck, min(changed), operator, detail)


def split_fields(line):
    body = line.rstrip("\n").rstrip("\r")
    return body.split(",")


def join_fields(fields, newline=True):
    return ",".join(fields) + ("\n" if newline else "")


def is_number(text):
    return rt.is_number(text.strip())


def changed_number(text, kind):
    """The field's text with another value of the same kind."""
    t = text.strip()
    if kind in "IDdT" and re.match(r"^[-+]?\d+$", t):
        value = int(t)
        if kind in "Dd":
            return " %d" % (value % 6 + 1 if value != 11 else 11)
        return " %d" % (value + 1)
    value = rt.to_float(t)
    # Twelve digits at most: ccx takes a field of up to 20 characters, so a longer text would be
    # a mutant only ccx refuses.
    text = "%.12g" % (value * 1.5 if value != 0.0 else 1.5)
    return " " + text + ("" if any(c in text for c in ".eEn") else ".")


def data_lines(lines, start, end):
    """Indexes of the block's data lines (comment and blank lines aside)."""
    return [j for j in range(start, end)
            if lines[j].strip() and not rt.is_comment(lines[j])]


def mutants_of_deck(table, deck_name, lines, only=None):
    """The mutants of every block of the deck the table knows; of the blocks of the keywords
    only lists (a keyword or a list of them) when it is given."""
    if isinstance(only, str):
        only = [only]
    wanted = set(squeeze_keyword(k) for k in only or [])
    mutants = []
    origin = list(range(1, len(lines) + 1))
    steps = step_ranges(lines)
    i = 0
    while i < len(lines):
        if not rt.is_keyword(lines[i]):
            i += 1
            continue
        head = rt.keyword_extent(lines, i)
        end = rt.block_extent(lines, i)
        block = table.block_of(lines[i])
        if block is not None and (not only or any(
                squeeze_keyword(k) in wanted for k in block["keywords"])):
            mutants += block_mutants(table, block, deck_name, lines, origin, i, head, end)
            mutants += relational_mutants(block, deck_name, lines, i, head, end, steps)
        i = end
    return mutants


def step_ranges(lines):
    """(index of the *STEP line, index of its *END STEP line) of each step of the deck."""
    steps = []
    i = 0
    while i < len(lines):
        if rt.is_keyword(lines[i]) and rt.keyword_name(lines[i]).startswith("STEP"):
            end = rt.step_extent(lines, i) - 1
            if end < len(lines) and rt.is_keyword(lines[end]):
                steps.append((i, end))
            i = end + 1
            continue
        i += 1
    return steps


def with_op(keyword_line, op):
    """The keyword line with OP=op, in place of the OP it gives or added at its end."""
    body = keyword_line.rstrip("\n")
    parts = body.split(",")
    for k, part in enumerate(parts[1:], 1):
        if squeeze_keyword(part.partition("=")[0]) == "OP":
            parts[k] = " OP=" + op
            return ",".join(parts) + "\n"
    return body.rstrip().rstrip(",") + ", OP=" + op + "\n"


def respelled_names(block, keyword_line):
    """The keyword line with the name the block defines (the table's "defines" parameter)
    spelled otherwise: in lower case, with a blank in it, in quotes. (detail, line) pairs; none
    when the block defines no name or the line does not give it."""
    defines = block.get("defines")
    if not defines:
        return []
    pattern = r"(,\s*" + r"\s*".join(re.escape(w) for w in defines.split()) + \
        r"\s*=\s*)([^,\n]+?)(\s*(?:,|\n|$))"
    match = re.search(pattern, keyword_line, re.IGNORECASE)
    if not match or not match.group(2).strip('"'):
        return []
    name = match.group(2).strip('"')

    def spelled(text):
        return keyword_line[:match.start(2)] + text + keyword_line[match.end(2):]

    out = [("%s in lower case" % defines, spelled(name.lower()))]
    if len(name) > 1:
        out.append(("%s with a blank" % defines, spelled(name[0] + " " + name[1:])))
    out.append(("%s in quotes" % defines, spelled('"' + name + '"')))
    return [(detail, line) for detail, line in out if line != keyword_line]


def relational_mutants(block, deck, lines, start, head, end, steps):
    """The block read against its neighbours: given again, moved into another step, OP= in its
    step, its rows reordered, two fields swapped, a range reversed, a value outside its domain."""
    keyword = block["keywords"][0]
    declaration = Declaration(block["fields"])
    rows = data_lines(lines, head, end)
    takes_op = "OP" in block["parameters"]
    out = []

    def add(operator, detail, new_lines, changed, new_origin, new_head, size, copied=None):
        if new_lines != lines:
            out.append(Mutant(deck, keyword, operator, detail, new_lines, changed, new_origin,
                              new_head, size, copied))

    def copies(at, first, count, total):
        """The copied list of a mutant of total lines whose lines at..at+count-1 copy the deck's
        lines from first (numbered from 0)."""
        return [None] * at + list(range(first + 1, first + count + 1)) + \
            [None] * (total - at - count)

    def inserted(at, text_lines):
        """The deck with text_lines inserted before index at: lines, origin, changed lines."""
        new_lines = lines[:at] + text_lines + lines[at:]
        new_origin = list(range(1, at + 1)) + [None] * len(text_lines) + \
            list(range(at + 1, len(lines) + 1))
        return new_lines, new_origin, list(range(at + 1, at + len(text_lines) + 1))

    def replaced(index, text):
        new = list(lines)
        new[index] = text
        return new

    origin = list(range(1, len(lines) + 1))
    keyword_lines = lines[start:head]
    # The block again, right after itself.
    new_lines, new_origin, changed = inserted(end, lines[start:end])
    add("again", "whole", new_lines, changed, new_origin, end + 1, end - start,
        copies(end, start, end - start, len(new_lines)))
    # The block again with the name it defines spelled otherwise: the one comparison of names
    # reads each as the same name.
    for detail, respelled in respelled_names(block, lines[start]):
        text = [respelled] + lines[start + 1:end]
        new_lines, new_origin, changed = inserted(end, text)
        add("again", detail, new_lines, changed, new_origin, end + 1, len(text),
            copies(end + 1, start + 1, len(text) - 1, len(new_lines)))
        # Named is right only with a re-export that computes alike, unless the import's message
        # there says how ccx reads the block otherwise.
        out[-1].alike_too = not block.get("definedAgainSaysSolver")
    if rows and not lines[rows[0]].rstrip().endswith(","):
        fields = split_fields(lines[rows[0]])
        numbers = [k for k, f in enumerate(fields) if f.strip() and is_number(f)]
        if numbers:
            new = list(fields)
            new[numbers[-1]] = changed_number(fields[numbers[-1]],
                                              declaration.kind(numbers[-1]))
            text = keyword_lines + [join_fields(new)]
            new_lines, new_origin, changed = inserted(end, text)
            add("again", "first row", new_lines, changed, new_origin, end + 1, len(text),
                copies(end, start, len(keyword_lines), len(new_lines)))

    # The block, or its first row, moved into another step.
    own = [k for k, (s, e) in enumerate(steps) if s < start < e]
    if own:
        for k, (s, e) in enumerate(steps):
            if k == own[0]:
                continue
            kept = [line for j, line in enumerate(lines) if not (start <= j < end)]
            kept_origin = [o for j, o in enumerate(origin) if not (start <= j < end)]
            at = e if e < start else e - (end - start)
            new_lines = kept[:at] + lines[start:end] + kept[at:]
            new_origin = kept_origin[:at] + [None] * (end - start) + kept_origin[at:]
            add("move", "to step %d from line %d" % (k + 1, start + 1), new_lines,
                list(range(at + 1, at + end - start + 1)), new_origin, at + 1, end - start,
                copies(at, start, end - start, len(new_lines)))
            if len(rows) >= 2:
                row = rows[0]
                kept = lines[:row] + lines[row + 1:]
                kept_origin = origin[:row] + origin[row + 1:]
                at = e if e < row else e - 1
                text = keyword_lines + [lines[row]]
                new_lines = kept[:at] + text + kept[at:]
                new_origin = kept_origin[:at] + [None] * len(text) + kept_origin[at:]
                copied = copies(at, start, len(keyword_lines), len(new_lines))
                copied[at + len(keyword_lines)] = row + 1
                add("move", "row 1 to step %d from line %d" % (k + 1, start + 1), new_lines,
                    list(range(at + 1, at + len(text) + 1)), new_origin, at + 1, len(text),
                    copied)
    elif takes_op and steps and start < steps[0][0]:
        s, e = steps[0]
        kept = [line for j, line in enumerate(lines) if not (start <= j < end)]
        kept_origin = [o for j, o in enumerate(origin) if not (start <= j < end)]
        at = e - (end - start)
        new_lines = kept[:at] + lines[start:end] + kept[at:]
        new_origin = kept_origin[:at] + [None] * (end - start) + kept_origin[at:]
        add("move", "to step 1 from line %d" % (start + 1), new_lines,
            list(range(at + 1, at + end - start + 1)),
            new_origin, at + 1, end - start, copies(at, start, end - start, len(new_lines)))

    # OP=NEW and OP=MOD in the block's own step.
    if takes_op and own:
        for op in ("NEW", "MOD"):
            new_lines = replaced(start, with_op(lines[start], op))
            add("op", op, new_lines, [start + 1], origin, start + 1, end - start)

    if rows:
        first = rows[0]
        if len(rows) >= 2 and lines[first] != lines[rows[1]] and \
                not lines[first].rstrip().endswith(",") and \
                not lines[rows[1]].rstrip().endswith(","):
            new_lines = list(lines)
            new_lines[first], new_lines[rows[1]] = lines[rows[1]], lines[first]
            add("reorder", "rows 1 and 2", new_lines, [first + 1, rows[1] + 1], origin,
                start + 1, end - start)
        fields = split_fields(lines[first])
        numbers = [k for k, f in enumerate(fields) if f.strip() and is_number(f)]
        if len(numbers) >= 2:
            a, b = numbers[:2]
            if fields[a].strip() != fields[b].strip():
                new = list(fields)
                new[a], new[b] = (" " if a else "") + fields[b].strip(), \
                    (" " if b else "") + fields[a].strip()
                add("swap", "f%d f%d" % (a + 1, b + 1), replaced(first, join_fields(new)),
                    [first + 1], origin, start + 1, end - start)
        dofs = [k for k in range(len(fields)) if declaration.kind(k) in "Dd-" and
                k + 1 < len(fields) and declaration.kind(k + 1) in "Dd" and
                re.match(r"^\s*\d+\s*$", fields[k]) and re.match(r"^\s*\d+\s*$", fields[k + 1])]
        for k in dofs[:1]:
            if int(fields[k]) < int(fields[k + 1]):
                new = list(fields)
                new[k], new[k + 1] = " " + fields[k + 1].strip(), " " + fields[k].strip()
                add("reverse", "f%d f%d" % (k + 1, k + 2), replaced(first, join_fields(new)),
                    [first + 1], origin, start + 1, end - start)
        for k, field in enumerate(fields):
            if declaration.kind(k) == "R" and field.strip() and is_number(field):
                value = rt.to_float(field.strip())
                new = list(fields)
                new[k] = " %.12g" % (-value if value != 0.0 else -1.0)
                if not any(c in new[k] for c in ".eEn"):
                    new[k] += "."
                add("domain", "f%d" % (k + 1), replaced(first, join_fields(new)), [first + 1],
                    origin, start + 1, end - start)
    return out


def block_mutants(table, block, deck, lines, origin, start, head, end):
    keyword = block["keywords"][0]
    declaration = Declaration(block["fields"])
    rows = data_lines(lines, head, end)
    out = []

    def make(operator, detail, new_lines, changed, new_origin=None):
        if new_lines == lines:
            return
        out.append(Mutant(deck, keyword, operator, detail, new_lines, changed,
                          new_origin or origin, start + 1,
                          end - start + len(new_lines) - len(lines)))

    def replaced(index, text):
        new = list(lines)
        new[index] = text
        return new

    if rows:
        first = rows[0]
        fields = split_fields(lines[first])
        numbered = first + 1
        for k, field in enumerate(fields):
            if field.strip() and is_number(field):
                new = list(fields)
                new[k] = changed_number(field, declaration.kind(k))
                make("value", "f%d" % (k + 1), replaced(first, join_fields(new)), [numbered])
        # A blank field on the first row and, in a table of three rows or more, on a middle row
        # (where a reader that fills the table row by row must keep the rows after it in place).
        blanks = [first]
        if len(rows) >= 3:
            blanks.append(rows[len(rows) // 2])
        for row in blanks:
            row_fields = split_fields(lines[row])
            for k, field in enumerate(row_fields):
                if field.strip():
                    new = list(row_fields)
                    new[k] = ""
                    make("blank", "f%d" % (k + 1), replaced(row, join_fields(new)), [row + 1])
        kept = [f for f in fields]
        while kept and not kept[-1].strip():
            kept.pop()
        for k in range(1, len(kept)):
            make("drop", "after f%d" % k, replaced(first, join_fields(kept[:k])), [numbered])
        adds = [first]
        if len(rows) >= 3:
            adds.append(rows[len(rows) // 2])
        for row in adds:
            text = lines[row].rstrip("\n")
            if text.rstrip().endswith(","):
                continue  # a line that goes on: an added field would join the next line's
            make("add", "row %d" % (rows.index(row) + 1),
                 replaced(row, text + ", " + ADDED_FIELD + "\n"), [row + 1])
        numbers = [k for k, f in enumerate(fields) if f.strip() and is_number(f)]
        if numbers and not lines[first].rstrip().endswith(","):
            last = numbers[-1]
            new = list(fields)
            new[last] = changed_number(fields[last], declaration.kind(last))
            new_lines = lines[:first + 1] + [join_fields(new)] + lines[first + 1:]
            new_origin = origin[:first + 1] + [None] + origin[first + 1:]
            make("repeat", "f%d" % (last + 1), new_lines, [numbered, numbered + 1], new_origin)
        new_lines = [line for j, line in enumerate(lines) if not (head <= j < end)]
        new_origin = [o for j, o in enumerate(origin) if not (head <= j < end)]
        make("nodata", "", new_lines, [start + 1], new_origin)

    for place in table.label_places(block):
        if place["parameter"]:
            parameter = squeeze_keyword(place["parameter"])
            parts = split_fields(lines[start])
            for k, part in enumerate(parts[1:], 1):
                name, eq, value = part.partition("=")
                if eq and squeeze_keyword(name) == parameter:
                    # Every word the table lists, and one it does not.
                    for label in place["labels"] + [UNLISTED_WORD]:
                        if label.upper() == value.strip().upper():
                            continue
                        new = list(parts)
                        new[k] = name + eq + label
                        make("label", "%s=%s" % (place["parameter"], label),
                             replaced(start, join_fields(new)), [start + 1])
            continue
        for row in rows[:1]:
            fields = split_fields(lines[row])
            k = place["field"] - 1
            if k >= len(fields) or not fields[k].strip():
                continue
            for label in place["labels"]:
                if label.upper() == fields[k].strip().upper():
                    continue
                new = list(fields)
                new[k] = (" " if k else "") + label
                make("label", label, replaced(row, join_fields(new)), [row + 1])

    lowered = list(lines)
    for j in range(start, end):
        if not rt.is_comment(lines[j]):
            lowered[j] = lines[j].lower()
    make("lower", "", lowered, list(range(start + 1, end + 1)))
    spaced = list(lines)
    for j in range(start, head):
        spaced[j] = re.sub(r"\s*=\s*", " = ", lines[j])
    make("equals", "", spaced, list(range(start + 1, head + 1)))
    for j in range(start, head):
        parts = split_fields(lines[j])
        for k in range(1 if j == start else 0, len(parts)):
            if parts[k].strip():
                make("noparam", parts[k].strip(),
                     replaced(j, join_fields(parts[:k] + parts[k + 1:])), [j + 1])
    return out


# ----------------------------------------------------------------------------------------------
# Judging


def run_host(host, deck, out):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    try:
        done = subprocess.run([host, "import", deck, "--export", out], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              errors="replace", timeout=rt.HOST_TIMEOUT)
    except subprocess.TimeoutExpired:
        return -1, "timeout"
    return done.returncode, done.stdout


def listing_messages(listing, name):
    """(line, what) of each fate the import's listing records at a line of the deck itself
    (ccx_roundtrip.read_fates): what is the fate ("left out", "refused", "changed", "noted"),
    then the part of the line it is of (" parameter NAME", " fields 3,4") and what a change
    became (": TYPE=S8R"), where the fate gives them."""
    messages = []
    for fate, file, line, part, detail in rt.read_fates(listing):
        if line > 0 and os.path.basename(file.replace("\\", "/")) == name + ".inp":
            messages.append((line, fate + (" " + part if part else "") +
                             (": " + detail if detail else "")))
    return messages


def ccx_run(folder, source, name, lines):
    """ccx on the lines (with output requests, else as given): (status, requests)."""
    for requests in (True, False):
        shutil.rmtree(folder, ignore_errors=True)
        rt.prepare(folder, source, name, lines, requests)
        status = rt.run_ccx(folder, name)
        if status == "ok":
            return "ok", requests
    return status, False


def round_trip(host, source, folder, name, lines):
    """Runs the deck's lines in ccx and through the import and export and ccx again. Returns a
    dict: ccx (the deck's status), host (exit code), messages, back (the re-export's status),
    verdict of the comparison."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    result = {}
    status, requests = ccx_run(os.path.join(folder, "orig"), source, name, lines)
    result["ccx"] = status
    deck_dir = os.path.join(folder, "deck")
    rt.link_folder(source, deck_dir)
    rt.write_over(os.path.join(deck_dir, name + ".inp"), lines)
    back = os.path.join(folder, "back")
    os.makedirs(back)
    out = os.path.join(back, name + ".inp")
    code, text = run_host(host, os.path.join(deck_dir, name + ".inp"), out)
    result["host"] = code
    with open(os.path.join(folder, "host.out"), "w") as handle:
        handle.write(text)
    result["messages"] = listing_messages(os.path.join(deck_dir, name + ".lis"), name)
    result["back"] = None
    if os.path.exists(out) and code in (0, 5):
        exported = rt.read_lines(out)
        if status == "ok" and requests:
            rt.write_lines(out, rt.add_requests(exported))
        result["back"] = rt.run_ccx(back, name)
        result["ccx sta"] = job_summary(os.path.join(folder, "orig"), name)
        result["back sta"] = job_summary(back, name)
        if status == "ok" and requests and result["back"] != "ok":
            result["as given"] = as_given(folder, source, back, name, lines, exported)
        if status == "ok" and result["back"] == "ok":
            verdict = rt.compare(rt.read_results(os.path.join(folder, "orig"), name),
                                 rt.read_results(back, name))
            result["compared"] = verdict.compared
            result["same"] = verdict.same() and verdict.compared > 0
            result["difference"] = "" if verdict.same() else verdict.text()
    return result


def as_given(folder, source, back, name, lines, exported):
    """For a mutant ccx finishes with the output requests added and whose re-export it stops on:
    ccx on both as given, ((the mutant's status, its job summary), (the re-export's)), or None
    when ccx finishes the mutant as given too."""
    mutant = ccx_run_as_given(os.path.join(folder, "orig-as-given"), source, name, lines)
    if mutant[0] == "ok":
        return None
    return mutant, ccx_run_as_given(os.path.join(folder, "back-as-given"), back, name, exported)


def ccx_run_as_given(folder, source, name, lines):
    shutil.rmtree(folder, ignore_errors=True)
    rt.prepare(folder, source, name, lines, False)
    return rt.run_ccx(folder, name), job_summary(folder, name)


def job_summary(folder, name):
    """The rows of ccx's job summary (<name>.sta): (step, increment, attempt, iterations, total
    time, step time, increment time) as written; an attempt that did not converge ends in "U"."""
    rows = []
    try:
        with open(os.path.join(folder, name + ".sta"), errors="replace") as handle:
            for line in handle:
                fields = line.split()
                if len(fields) == 7 and fields[0].isdigit() and fields[1].isdigit():
                    rows.append(tuple(fields))
    except OSError:
        pass
    return rows


def failed_alike(first, first_rows, second, second_rows):
    """Whether two runs ccx stops on stop alike: the same first error line (or exit code), or the
    same step after the same increments, their job summaries the same up to and with the first
    attempt either did not converge. A run out of time is never alike."""
    if first == "ok" or second in ("ok", None) or first.startswith("timeout") or \
            second.startswith("timeout"):
        return False
    if first == second:
        return True
    if not first_rows or not second_rows or first_rows[-1][0] != second_rows[-1][0]:
        return False
    unconverged = [i for i, rows in enumerate(zip(first_rows, second_rows))
                   if rows[0][2].endswith("U") or rows[1][2].endswith("U")]
    if not unconverged:
        return False
    upto = unconverged[0] + 1
    return first_rows[:upto] == second_rows[:upto]


def verdict_of(result, named, alike_too=False):
    """The verdict and its detail of a mutant's round trip (round_trip's result) from the fates
    that name its change (named_changes). alike_too: a named mutant that ccx runs is right only
    when its re-export computes what it computes (a name given again in another spelling with
    the same content: whichever definition ccx takes, the re-export's one computes alike)."""
    given = result.get("as given")
    if named and alike_too and result["ccx"] == "ok" and result["back"] != "ok":
        return "re-export refused", "named at line %d, and ccx refuses its re-export: %s" % (
            named[0][0], result["back"])
    if named and alike_too and result["ccx"] == "ok" and not result.get("same"):
        return "differs", "named at line %d, but its re-export computes otherwise: %s" % (
            named[0][0], result.get("difference") or "no value to compare")
    if named:
        return "named", "line %d: %s" % named[0]
    if failed_alike(result["ccx"], result.get("ccx sta"), result["back"],
                    result.get("back sta")):
        return "refused alike", result["ccx"] + ("" if result["back"] == result["ccx"] else
                                                 "; its re-export, after the same increments: "
                                                 + result["back"])
    if result["ccx"] == "ok" and given is not None and \
            failed_alike(given[0][0], given[0][1], given[1][0], given[1][1]):
        return "refused alike", "at ccx's edge: it finishes the mutant only with the output " \
            "requests added; as given: %s; its re-export: %s" % (given[0][0], given[1][0])
    if result["ccx"] != "ok":
        return "ccx refuses", "%s; its re-export: %s" % (result["ccx"], result["back"])
    if result["back"] is None:
        return "no re-export", "import --export exit %d" % result["host"]
    if result["back"] != "ok":
        return "re-export refused", result["back"]
    if result.get("same"):
        return "same", "%d values" % result["compared"]
    return "differs", result.get("difference") or "no value to compare"


def line_left_out(what):
    """The fate says its whole line is not held (left out or refused, not a part of it): it
    names any change of that line, though the deck's own import gives it too (the line goes
    whatever it holds); at a block's keyword line, any change of the block."""
    return what in ("left out", "refused")


def not_held(what):
    """The fate says the import does not hold its line or a part of it."""
    return what.startswith(("left out", "refused"))


def named_changes(base_messages, mutant, messages, refused=False):
    """The mutant's fates (listing_messages) at a changed line, at the keyword line of the block
    it changed (a set that lists a member twice is named there), or at a later line of the
    changed block (a change shows where the block reads on: a member listed again, a row that no
    longer fits), that the deck's own listing does not give at that line (unless it says the
    changed line itself is left out or refused, line_left_out: then it names any change of it, as
    one at the keyword line that leaves the whole block out does); a line a block given again or
    moved copies is read against the deck's listing at the line it copies; for a mutant ccx refuses
    (refused), also a line or part the import does not hold at any line of the changed block (an
    element id given twice is refused where it is given again). A message at a line of another block does
    not name the change, even one the change brought about (an element a changed REMOVE left
    active, named where a later block adds it): such a mutant is judged by what ccx computes.
    A parameter taken off its keyword line (noparam) whose name another block uses, which ccx
    refuses there (an *ELEMENT without its ELSET, the set a section names), is also named by a
    fate that names the name at any line (in its part or what it became), or by a fate that does
    not hold a line that uses the name (a *NODE without its NSET=NALL, the set an *INITIAL
    CONDITIONS line names: the line left out)."""
    known = set(base_messages)
    first = min(mutant.changed)
    removed = mutant.detail.partition("=")[2].strip().upper() \
        if mutant.operator == "noparam" else ""

    def names_removed(text):
        return re.search(r"(?<![A-Z0-9_])" + re.escape(removed) + r"(?![A-Z0-9_])", text.upper())

    def at_change(line, what):
        return line in mutant.changed or line == mutant.head or \
            (line in mutant.block and line >= first) or \
            (refused and not_held(what) and line in mutant.block) or \
            (refused and removed != "" and (
                names_removed(what) or
                (not_held(what) and line <= len(mutant.lines) and
                 names_removed(mutant.lines[line - 1]))))

    def deck_line(line):
        """The deck's line whose own messages the mutant's line is read against: its own, or
        the one it copies (a block given again or moved gives the deck's messages there too,
        which say nothing of the copy); None for a line of new text."""
        own = mutant.origin[line - 1]
        return own if own is not None else mutant.copied[line - 1]

    return [(line, what) for line, what in messages
            if at_change(line, what) and
            (deck_line(line) is None or (deck_line(line), what) not in known or
             (line in mutant.changed and not_held(what) and names_the_change(mutant, what)) or
             (line == mutant.head and line_left_out(what)))]


# The parameter a mutant of the keyword line changes ("noparam OP=NEW", "label TYPE=X", "op NEW").
def changed_parameter(mutant):
    if mutant.operator == "op":
        return "OP"
    if mutant.operator == "noparam" or (mutant.operator == "label" and "=" in mutant.detail):
        return squeeze_keyword(mutant.detail.partition("=")[0])
    return None


def names_the_change(mutant, what):
    """A fate the deck's own listing records at a changed line too names the change only when
    it is of the whole line, or of the parameter or field the mutant changed: a fate of another
    parameter or field of the line (AMPLITUDE left out, at a line whose OP changed) says nothing
    of the change."""
    match = re.match(r"^(?:left out|refused|changed|noted)(?: (parameter|fields?) ([^:]*))?",
                     what)
    if match is None or match.group(1) is None:
        return True
    if match.group(1) == "parameter":
        parameter = changed_parameter(mutant)
        return parameter is not None and squeeze_keyword(match.group(2)) == parameter
    fields = [int(n) for n in re.findall(r"f(\d+)", mutant.detail)]
    return any(int(n) in fields for n in re.findall(r"\d+", match.group(2)))


def judge(host, source, work, base, mutant):
    name = os.path.splitext(mutant.deck)[0]
    folder = os.path.join(work, "mutants", re.sub(r"[^A-Za-z0-9_.-]", "_", mutant.id))
    result = round_trip(host, source, folder, name, mutant.lines)
    named = named_changes(base["messages"], mutant, result["messages"], result["ccx"] != "ok")
    verdict, detail = verdict_of(result, named, getattr(mutant, "alike_too", False))
    with open(os.path.join(folder, "verdict.txt"), "w") as handle:
        handle.write("%s: %s\n" % (verdict, detail))
    if verdict in RIGHT:
        shutil.rmtree(folder, ignore_errors=True)  # only the silent mutants' runs are kept
    return verdict, detail


def base_of(host, source, work, name, lines):
    """The deck's own round trip: its listing's messages, and why it gives no mutants (None
    when it gives them)."""
    result = round_trip(host, source, os.path.join(work, "base", name), name, lines)
    why = None
    if result["ccx"] != "ok":
        why = "ccx refuses the deck: " + result["ccx"]
    elif result["back"] != "ok":
        why = "no re-export or ccx refuses it (exit %d, %s)" % (result["host"], result["back"])
    elif not result.get("same"):
        why = "its round trip is not the same: " + (result.get("difference") or "no values")
    result["why"] = why
    return result


def few_of_each_operator(items, count, mutant_of=lambda item: item):
    """count items of each operator (the item's mutant's), spread over the sweep's order."""
    chosen = []
    for operator in OPERATORS:
        chosen += spread([i for i in items if mutant_of(i).operator == operator], count)
    return chosen


def spread(items, count):
    """count items spread evenly over the list, the same ones every run."""
    if count >= len(items):
        return list(items)
    return [items[(2 * k + 1) * len(items) // (2 * count)] for k in range(count)]


def read_known(path):
    known = set()
    if not path:
        return known
    with open(path) as handle:
        for line in handle:
            line = line.split("  #", 1)[0].strip()
            if line.startswith("#"):
                continue
            if line:
                known.add(line)
    return known


# The counts and their tables take the silent verdicts of their judge (the host-judged sweep,
# host_shapes.py, has verdicts of its own).
def count(by_operator, by_keyword, keyword, operator, verdict, silent=SILENT):
    for counts, key in ((by_operator, operator), (by_keyword, keyword)):
        row = counts.setdefault(key, dict((v, 0) for v in RIGHT + silent))
        row[verdict] += 1


def table_of(title, counts, order, silent=SILENT, right=RIGHT):
    print("== %s: mutants, right (%s), silent (%s)" % (title, ", ".join(right),
                                                       ", ".join(silent)))
    total = dict((v, 0) for v in RIGHT + silent)
    for key in order:
        row = counts.get(key)
        if row is None:
            continue
        for v in row:
            total[v] += row[v]
        print_row(key, row, silent, right)
    print_row("all", total, silent, right)


def print_row(key, row, silent=SILENT, right=RIGHT):
    good = sum(row[v] for v in right)
    wrong = sum(row[v] for v in silent)
    print("%-28s %6d  right %6d (%s)  silent %5d (%s)" % (
        key, good + wrong, good, ", ".join(str(row[v]) for v in right), wrong,
        ", ".join(str(row[v]) for v in silent)))


def summarize(logs):
    """The counts of the verdicts the logs hold, and their silent mutants."""
    by_operator = {}
    by_keyword = {}
    for path in logs:
        with open(path) as handle:
            for line in handle:
                parts = line.rstrip("\n").split("\t")
                if len(parts) < 5:
                    continue  # a line cut short by a run that was stopped
                mutant_id, keyword, operator, verdict, detail = parts[:5]
                count(by_operator, by_keyword, keyword, operator, verdict)
                if verdict in SILENT:
                    print("SILENT %-18s %s: %s" % (verdict, mutant_id, detail))
    table_of("by operator", by_operator, OPERATORS)
    table_of("by keyword", by_keyword, sorted(by_keyword))
    return 0


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--fast", type=int, default=0)
    parser.add_argument("--known")
    parser.add_argument("--only", action="append", help="a keyword whose blocks alone are "
                        "varied; given again, each keyword given")
    parser.add_argument("--operator", action="append", choices=OPERATORS,
                        help="an operator whose mutants alone are judged; given again, each "
                        "operator given")
    parser.add_argument("--detail", action="append",
                        help="a text a mutant's detail holds for it to be judged (\"in lower "
                        "case\": the blocks given again with the name they define respelled); "
                        "given again, any text given")
    parser.add_argument("--cap", type=int, default=5)
    parser.add_argument("--sample", nargs="*", default=[])
    parser.add_argument("--log", help="a file each verdict is added to as it is judged (id, "
                        "keyword, operator, verdict, detail; tab-separated), so a run cut short "
                        "still tells what it judged")
    parser.add_argument("--summary", action="store_true",
                        help="print the counts of the --log files given as DECKs, judge nothing")
    parser.add_argument("decks", nargs="*")
    args = parser.parse_args(argv)
    if args.summary:
        return summarize(args.decks)
    host = os.path.abspath(args.host)
    work = os.path.abspath(args.work)
    os.makedirs(work, exist_ok=True)
    table = read_table(os.path.abspath(args.table))
    known = read_known(args.known)

    decks = []
    for path in args.decks + args.sample:
        path = os.path.abspath(path)
        decks.append((os.path.dirname(path), os.path.basename(path), path in
                      [os.path.abspath(p) for p in args.sample]))

    def base_job(deck):
        source, file_name, _ = deck
        name = os.path.splitext(file_name)[0]
        lines = rt.read_lines(os.path.join(source, file_name))
        return deck, lines, base_of(host, source, work, name, lines)

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        bases = list(pool.map(base_job, decks))
    mutants = []
    taken = {}
    for (source, file_name, sampled), lines, base in bases:
        if base["why"]:
            print("%-24s gives no mutants: %s" % (file_name, base["why"]), flush=True)
            continue
        own = mutants_of_deck(table, file_name, lines, args.only)
        if args.operator:
            own = [m for m in own if m.operator in args.operator]
        if args.detail:
            own = [m for m in own if any(text in m.detail for text in args.detail)]
        if sampled:
            groups = {}
            for mutant in own:
                groups.setdefault((mutant.keyword, mutant.operator), []).append(mutant)
            own = []
            for key, group in groups.items():
                room = args.cap - taken.get(key, 0)
                if room > 0:
                    chosen = spread(group, room)
                    taken[key] = taken.get(key, 0) + len(chosen)
                    own += chosen
        for mutant in own:
            mutants.append((source, base, mutant))
    if args.fast:
        mutants = few_of_each_operator(mutants, args.fast, lambda entry: entry[2])

    def job(entry):
        source, base, mutant = entry
        try:
            return entry, judge(host, source, work, base, mutant)
        except Exception as error:  # a fault of this script: never a verdict on the reader
            return entry, ("no re-export", "the sweep script failed: %r" % (error,))

    by_operator = {}
    by_keyword = {}
    unknown_silent = 0
    now_right = []
    log = open(args.log, "a") if args.log else None
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for (source, base, mutant), (verdict, detail) in pool.map(job, mutants):
            count(by_operator, by_keyword, mutant.keyword, mutant.operator, verdict)
            if log:
                log.write("\t".join((mutant.id, mutant.keyword, mutant.operator, verdict,
                                     detail.replace("\t", " ").replace("\n", " "))) + "\n")
                log.flush()
            if verdict in SILENT:
                listed = mutant.id in known
                unknown_silent += not listed
                print("SILENT %-18s %s%s: %s" % (verdict, mutant.id, " (known)" if listed else "",
                                                 detail), flush=True)
            elif mutant.id in known:
                now_right.append(mutant.id)
    for mutant_id in now_right:
        print("listed as silent, right now: %s" % mutant_id)

    table_of("by operator", by_operator, OPERATORS)
    table_of("by keyword", by_keyword, sorted(by_keyword))
    reached = set(by_keyword)
    missed = [b["keywords"][0] for b in table.blocks
              if (b["dataLine"] or b["parameters"]) and b["keywords"][0] not in reached]
    if missed and not args.fast:
        print("== keywords of the table no deck gave a mutant: %s" % ", ".join(missed))
    return 1 if unknown_silent else 0


if __name__ == "__main__":
    sys.exit(main())
