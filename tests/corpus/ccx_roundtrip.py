#!/usr/bin/env python3
"""Round trip of a deck folder through the module and CalculiX, judged by what ccx computes.

usage: ccx_roundtrip.py HOST DECKS_DIR WORK_DIR [JOBS] [DECK ...]

For each deck (WORK_DIR/<deck>/ keeps every file of its runs):
  orig/     ccx on the deck as it stands;
  back/     orvia-host import <deck> --export back/<deck>.inp, then ccx on the re-export;
  reduced/  only when the two differ: the deck with the import's fates applied (below), then ccx
            on it.

Every deck gets, before each *END STEP, output requests for the nodal and element fields
(*NODE FILE U,RF,NT,RFL and *EL FILE S,HFL), so a deck that prints nothing is compared too; a
deck that ccx refuses with them added runs without them (the line says "as given").

Verdicts, one line per deck and the totals at the end:
  same          the re-export computes what the deck computes
  explained     it does not, but the deck with the import's fates applied computes what the
                re-export computes: the import named every loss and change (the line says how
                many fates were removed, applied as stated, removed as changed in words)
  unexplained   neither: a loss or change the listing does not name (a fault)
  refused by ccx  ccx stops on the re-export
  no re-export  the import or the export failed, or wrote no deck
and, outside the judgement, "original fails in ccx" for a deck that this ccx does not run.

What the import's fates say, and how they are applied. The listing names what became of each
deck line the import did not hold as given, one machine-readable line a fate:
    FATE<TAB><fate><TAB><file><TAB><line><TAB><part><TAB><detail>
for the line of file (the deck or an include, as the reader numbers lines: every line counted,
comments and blank lines too). A fate "noted" holds the line and changes nothing. A fate "left
out" or "refused" removes the record:
  - at a keyword line: the keyword block, that is the keyword line, its continuation lines (a
    keyword line ending in ',' goes on) and its data lines up to the next keyword line; a
    *STEP line names the whole step, through its *END STEP;
  - at a keyword line with the part "parameter NAME": only that parameter, taken off the keyword
    line and its continuations; the block stays;
  - at a data line: that line, and the lines it continues onto (a data line ending in ',' goes
    on, as an element's node list does); a block left without data lines goes whole, unless
    its keyword line acts by itself (OP=NEW);
  - at a data line with the part "fields 3,4": only those fields, left empty (their commas
    stay, so later fields keep their places; empty fields at the end go);
  - at a set's keyword line with the part "members 7,9": only those ids, taken out of the
    block's data lines (a GENERATE block is written out id by id without them).
A fate "changed" applies the change it states: the part "element type OLD" with the detail
"TYPE=NEW" retypes every *ELEMENT block of TYPE=OLD, in every file; a detail "NAME=VALUE" at a
keyword line sets that parameter, with the part "parameter NAME" as well as without a part; the
part "repeated members" at a set's keyword line lists each id once: an id the set's block, or an
earlier block of the same set, listed already is taken out of the block. A change stated in
words only removes the record (or the parameter it is of) as above.
Comment lines ("**") inside a removed block go with it. Nothing else changes.

Comparison: every value of every block of the .frd (nodal results: displacements, stresses,
temperatures, forces, ...; one block per field and output time) and of the .dat (every table
ccx prints; tables of one heading by their order, not by the name of their set, which a re-export
may write otherwise), keyed by step/time, field, node or element and column; and whether each other
result file the deck's run writes (a substructure's .mtx, a frequency step's .eig) is written. A value differs when it is
further than 1e-5 of its field's largest value in its step (over both runs) from the other
run's; a value the deck's run has and the re-export's lacks is lost. Values the re-export has
beyond the deck's are not judged, nor is ccx's error estimate (ERROR, HERROR blocks), nor the
zeros ccx prints for a set's ids that are no node of the mesh, nor the values of a node that
no element uses where the re-export's .frd leaves the node out. A step's modes pair in order of
their eigenvalues, not by the number ccx lists them under (it may list two close eigenvalues out
of order), the eigenvalue table's rows with them. Mode shapes (eigen and buckling modes, in the .frd and in
the .dat's per-mode sections and participation factors) compare up to sign, and where
eigenvalues repeat (within 1e-4) the modes of the group compare as spaces: each mode of one run
must lie in the span of the other run's modes of the group, judged on the shapes (displacements
and participation factors; the stresses and forces of a repeated eigenvalue's modes follow the
basis the solver converged to and are not judged); the effective modal masses of such a group
compare as the group's sum. The shapes of a step's last group (whose eigenvalue may repeat
in modes the step did not compute) are judged only where they agree; where they do not, the line
says "not judged" (their eigenvalues are still compared, and a lost value is still lost).

Not part of CI: the suite takes tens of minutes in ccx. CCX_TIMEOUT (seconds, default 300)
bounds each ccx run; JOBS decks run at once, ccx on one thread each.
"""
import concurrent.futures
import math
import os
import re
import shutil
import subprocess
import sys

CCX_TIMEOUT = int(os.environ.get("CCX_TIMEOUT", "300"))
HOST_TIMEOUT = int(os.environ.get("HOST_TIMEOUT", "600"))
REL_TOL = float(os.environ.get("REL_TOL", "1e-5"))
# Eigenvalues closer than this (relative) are one repeated eigenvalue.
EIGEN_GROUP = 1e-4

NODE_REQUEST = "*NODE FILE\nU,RF,NT,RFL\n"
ELEMENT_REQUEST = "*EL FILE\nS,HFL\n"

VERDICTS = ("same", "explained", "unexplained", "refused by ccx", "no re-export",
            "original fails in ccx")

# ----------------------------------------------------------------------------------------------
# Numbers


NUMBER = re.compile(r"^[-+]?(\d+\.?\d*|\.\d+)([eEdD][-+]?\d+)?$|^[-+]?(nan|inf)$", re.I)


def is_number(text):
    return bool(NUMBER.match(text))


def to_float(text):
    return float(text.replace("D", "E").replace("d", "e"))


# A .frd value is written "%12.5E"; a three-digit exponent takes the blank that separates the
# values, so the fields are cut where a number ends: its exponent's digits stop before a sign, a
# blank, the end of the line or the next number's "d." (its leading digit and point).
FRD_VALUE = re.compile(r"[-+]?(?:\d\.\d*(?:[eE][-+]?\d+?(?=[-+ ]|\d\.|$))?|nan|inf)", re.I)


def frd_values(body):
    return [float(t) for t in FRD_VALUE.findall(body)]


# ----------------------------------------------------------------------------------------------
# Results: every value keyed, with its field (what scales it) and, for mode shapes, its mode.


class Results:
    """Values of one run. key -> value; field[key] names the quantity whose largest value scales
    the tolerance; mode[key] = (source, step, mode number) for values that follow a mode's sign;
    quadratic keys (effective modal masses) follow it squared."""

    def __init__(self):
        self.values = {}
        self.field = {}
        self.mode = {}
        self.quadratic = set()
        self.eigen = {}  # (source, step, mode number) -> eigenvalue
        self.eigen_rows = {}  # key of an eigenvalue table's value -> its mode's tag
        self.step = {}  # key -> the step whose largest value scales it (None: the whole run's)
        self.step_of_time = {}  # an output time of the .frd -> its step
        self.dat_time = {}  # key of a .dat table's value -> the table's time
        self.nodes = set()  # the node ids of the .frd's mesh
        self.connected = set()  # those of them that an element of the mesh uses
        self.problems = []

    def put(self, key, value, field, mode=None, quadratic=False):
        self.values[key] = value
        self.field[key] = field
        if mode is not None:
            self.mode[key] = mode
            if quadratic:
                self.quadratic.add(key)


# ccx's estimate of its own discretisation error (a ratio of stress jumps, noise wherever the
# stresses vanish): no result of the model.
UNJUDGED_FRD = ("ERROR", "HERROR")


def parse_frd(path, results):
    """The result blocks of a .frd: '-4  NAME  ncomps' opens a block, '-5' lines name its
    components, '-1' starts a node's record (node id in 10 columns, or 5 in the short format)
    and '-2' continues it, '-3' closes the block. '1PSTEP', '1PMODE', '1PHID' and '1PGK' lines
    and the '100C' line before a block say which step, mode and time it belongs to."""
    try:
        handle = open(path, errors="replace")
    except OSError:
        return
    step = "?"
    mode = None
    hid = "0"
    eigen = None
    time = None
    long_ids = True
    block = None
    seen = {}
    node = None
    values = []

    def flush():
        if block is not None and node is not None:
            for column, value in enumerate(values):
                results.put(block + (node, column), value, block_field, block_mode)
                results.step[block + (node, column)] = block_step

    in_nodes = False  # in the mesh's node block ("2C") or element block ("3C")
    with handle:
        for line in handle:
            line = line.rstrip("\n")
            code = line.split()[0] if line.strip() else ""
            if code in ("2C", "3C"):
                in_nodes = code
            elif in_nodes == "2C" and line.startswith(" -1"):
                results.nodes.add(line[3:13].strip())
            elif in_nodes == "3C" and line.startswith(" -2"):
                results.connected.update(line[3:].split())
            elif in_nodes and not line.startswith(" -1"):
                in_nodes = False
            if line.startswith(" -1") and block is not None:
                flush()
                width = 10 if long_ids else 5
                node = line[3:3 + width].strip()
                values = frd_values(line[3 + width:])
            elif line.startswith(" -2") and block is not None:
                values += frd_values(line[3 + (10 if long_ids else 5):])
            elif line.startswith(" -3"):
                flush()
                block = None
                node = None
                values = []
            elif line.startswith(" -4"):
                flush()
                node = None
                values = []
                parts = line.split()
                name = parts[1] if len(parts) > 1 else "?"
                if name in UNJUDGED_FRD:
                    block = None
                    continue
                if mode is not None:
                    tag = ("frd", step, hid, mode)
                    results.eigen[tag] = eigen if eigen is not None else 0.0
                    where = (tag,)
                    block_mode = tag
                    block_step = None
                else:
                    where = (step, time)
                    block_mode = None
                    block_step = step
                    try:
                        results.step_of_time.setdefault(float(time), step)
                    except (TypeError, ValueError):
                        pass
                occurrence = seen.get(where + (name,), 0) + 1
                seen[where + (name,)] = occurrence
                block = ("frd", name, occurrence) + where
                block_field = "frd " + name
            elif code == "1PSTEP":
                parts = line.split()
                step = parts[3] if len(parts) > 3 else "?"
                mode = None
                hid = "0"
                eigen = None
            elif code == "1PMODE":
                parts = line.split()
                mode = parts[1] if len(parts) > 1 else "?"
            elif code == "1PHID":
                parts = line.split()
                hid = parts[1] if len(parts) > 1 else "0"
            elif code == "1PGK":
                parts = line.split()
                try:
                    eigen = float(parts[1])
                except (IndexError, ValueError):
                    eigen = None
            elif code.startswith("100C"):
                # 100CL, then the set counter, the time (or frequency), the node count, a text,
                # the analysis type, the step or mode number and the format (0 short, 1 long,
                # 2 binary).
                parts = line[7:].split()
                time = parts[1] if len(parts) > 1 else "?"
                tail = line.split()[-1] if line.split() else "1"
                if tail in ("0", "1", "2"):
                    long_ids = tail != "0"
                    if tail == "2":
                        results.problems.append("%s: binary .frd not read" % path)
                        return
        flush()


SPACED_TITLE = re.compile(r"^\s*([A-Z] )+[A-Z]\b")


def squeeze(text):
    return re.sub(r"\s+", "", text).upper()


# The end of a .dat table's title: "... for set NALL and time  0.1000000E+01".
TABLE_TIME = re.compile(r"\band time\s+[-+]?\d+\.\d*E[-+]?\d+\s*$", re.I)


def parse_dat(path, results):
    """The tables of a .dat. A table's title is the text lines before its rows (several lines
    for the eigenvalue tables); its field is the title without set name, time and numbers; rows
    are keyed by their leading integers (node, or element and integration point) or a leading
    word ("TOTAL"). Mode sections ('E I G E N V A L U E   N U M B E R  k') and the
    participation factor tables give their values a mode; effective modal masses are squares."""
    try:
        with open(path, errors="replace") as handle:
            lines = handle.read().splitlines()
    except OSError:
        return
    title_lines = []
    title = None
    table_time = None

    field = None
    last_row_mode = None
    table_mode = None  # "linear": rows keyed by mode; "quadratic"; "ssd": column 0 plain
    occurrences = {}
    eigen_step = 0
    eigen_rows = False
    section_mode = None
    section_titles = set()
    first_section_size = None
    section_size = 0
    for line in lines:
        fields = line.split()
        if not fields:
            continue
        numeric = [f for f in fields if is_number(f)]
        row = is_number(fields[0]) or (len(fields) > 1 and len(numeric) == len(fields) - 1
                                       and fields[0].upper() == "TOTAL")
        if not row:
            # A table printed without rows (a contact print with no contact yet) ends at its
            # title: its title is not part of the next table's.
            if title_lines and TABLE_TIME.search(title_lines[-1]):
                title_lines = []
            title_lines.append(line)
            continue
        if title_lines:
            text = " ".join(" ".join(t.split()) for t in title_lines)
            title_lines = []
            flat = squeeze(text)
            marker = re.search(r"(EIGENVALUE|BUCKLINGFACTOR)NUMBER(\d+)", flat)
            if flat.startswith("EIGENVALUEOUTPUT") or flat.startswith("BUCKLINGFACTOROUTPUT"):
                eigen_step += 1
                section_mode = None
                first_section_size = None
            if marker is not None:
                if section_mode is not None and first_section_size is None:
                    first_section_size = section_size
                section_mode = marker.group(2)
                section_titles = set()
                section_size = 0
                text = re.sub(r".*N\s*U\s*M\s*B\s*E\s*R\s+\d+", "", text).strip()
                flat = squeeze(text)
            field = re.sub(r"for set \S+", "", text, flags=re.I)
            field = re.sub(r"and time\s+\S+", "", field, flags=re.I)
            field = re.sub(r"[-+]?\d+\.\d*E[-+]?\d+", "#", field, flags=re.I)
            field = "dat " + " ".join(field.split()).lower()
            eigen_rows = flat.startswith("EIGENVALUEOUTPUT") or \
                flat.startswith("BUCKLINGFACTOROUTPUT")
            if flat.startswith("PARTICIPATIONFACTORSFORFREQUENCY"):
                table_mode = "ssd"
            elif flat.startswith("PARTICIPATIONFACTORSFORMODE"):
                table_mode = None
            elif flat.startswith("PARTICIPATIONFACTORS"):
                table_mode = "linear"
            elif flat.startswith("EFFECTIVEMODALMASS"):
                table_mode = "quadratic"
            else:
                table_mode = None
            in_section = False
            if section_mode is not None and not eigen_rows and table_mode is None:
                # A mode's section holds each of its tables once and, after the first mode,
                # as many as the first mode's: a table seen again, or one more, is the next
                # step's output.
                if field in section_titles or (first_section_size is not None
                                               and section_size >= first_section_size):
                    section_mode = None
                else:
                    section_titles.add(field)
                    section_size += 1
                    in_section = True
            if in_section:
                title = ("dat", field, eigen_step, "mode", section_mode)
            else:
                # The set a table is of is named as each deck names it (the re-export may write
                # a set under another name, ORVIA_NALL for a deck's NALL that is not every
                # node): tables of one heading are told apart by their order, the order of
                # their requests.
                keyed = re.sub(r"for set \S+", "for set", text, flags=re.I)
                occurrences[keyed] = occurrences.get(keyed, 0) + 1
                title = ("dat", keyed.lower(), occurrences[keyed])
            block_mode = ("dat", eigen_step, section_mode) if in_section else None
            at = re.search(r"\band time\s+([-+]?\d+\.\d*E[-+]?\d+)", text, re.I)
            table_time = to_float(at.group(1)) if at and not in_section else None
        if title is None:
            continue
        ids = []
        rest = fields
        if not is_number(rest[0]):
            ids.append(rest[0].upper())
            rest = rest[1:]
        rest = [f for f in rest if is_number(f)]
        while rest and re.match(r"^\d+$", rest[0]) and len(ids) < 2:
            ids.append(rest[0])
            rest = rest[1:]
        ids = tuple(ids)
        numbers = [to_float(t) for t in rest]
        if eigen_rows and ids and ids[0].isdigit() and numbers:
            results.eigen[("dat", eigen_step, ids[0])] = numbers[0]
        for column, value in enumerate(numbers):
            key = title + (ids, column)
            if eigen_rows and ids and ids[0].isdigit():
                results.eigen_rows[key] = ("dat", eigen_step, ids[0])
            mode = block_mode
            quadratic = False
            if table_mode in ("linear", "quadratic", "ssd") and ids and ids[0].isdigit():
                if not (table_mode == "ssd" and column == 0):
                    mode = ("dat", eigen_step, ids[0])
                    quadratic = table_mode == "quadratic"
                    key = ("dat", field, eigen_step, "row", ids[0]) + title[2:] + (ids[1:],
                                                                                 column)
                    last_row_mode = mode
            elif table_mode == "quadratic" and ids == ("TOTAL",) and last_row_mode:
                # The sum over the modes computed, the last ones too: judged with them.
                mode = last_row_mode
                quadratic = True
            results.put(key, value, field, mode, quadratic)
            if table_time is not None and mode is None:
                results.dat_time[key] = table_time



# ----------------------------------------------------------------------------------------------
# Comparison


class Verdict:
    def __init__(self):
        self.lost = 0
        self.differ = 0
        self.worst = 0.0
        self.example = None
        self.compared = 0
        self.unjudged = []  # the shapes of a step's last modes, where they differ

    def same(self):
        return self.lost == 0 and self.differ == 0

    def note_lost(self, key):
        self.lost += 1
        if self.example is None:
            self.example = "lost %s" % (describe(key),)

    def note_differ(self, key, a, b, relative):
        self.differ += 1
        if relative > self.worst:
            self.worst = relative
            self.example = "%s: %.6g against %.6g" % (describe(key), a, b)

    def text(self):
        return "%d lost, %d differ (worst %.3g of the field's largest in its step) e.g. %s%s" % (
            self.lost, self.differ, self.worst, self.example, self.unjudged_text())

    def unjudged_text(self):
        if not self.unjudged:
            return ""
        return "; not judged: the shapes of the last modes %s" % " and ".join(self.unjudged)


def describe(key):
    return " ".join(str(k) for k in key if k not in ((), None))


def mode_free(key):
    """A mode-following key without its mode, so one mode's values line up with another's."""
    if key[0] == "frd":
        return key[:3] + key[4:]  # (frd, name, occurrence, node, column)
    if len(key) > 4 and key[3] in ("mode", "row"):
        return key[:4] + key[5:]
    return key


def is_shape(key, field):
    """Whether a mode's value is of its shape (displacements, participation factors), not
    derived from it (stresses, forces)."""
    return field == "frd DISP" or field.startswith("dat displacements") or \
        (key[0] == "dat" and key[3] == "row")


def eigen_groups(tags, eigen):
    """Modes of one step by eigenvalue, grouped where eigenvalues repeat."""
    by_step = {}
    for tag in tags:
        by_step.setdefault(tag[:-1], []).append(tag)
    groups = []
    for step_tags in by_step.values():
        step_tags.sort(key=lambda t: (eigen.get(t, 0.0), mode_number(t)))
        largest = max([abs(eigen.get(t, 0.0)) for t in step_tags] + [0.0])
        current = []
        for tag in step_tags:
            value = eigen.get(tag, 0.0)
            if current:
                last = eigen.get(current[-1], 0.0)
                if abs(value - last) <= EIGEN_GROUP * max(abs(value), abs(last)) + \
                        1e-6 * largest:
                    current.append(tag)
                    continue
                groups.append(current)
            current = [tag]
        if current:
            groups.append(current)
        groups[-1] = groups[-1] + [None]  # the step's last group: its eigenvalue may go on
    return groups


def mode_number(tag):
    return int(tag[-1]) if tag[-1].isdigit() else 0


def paired_modes(orig, back):
    """The re-export's mode for each of the deck's, step by step: the modes in order of their
    eigenvalues (ccx may list two close eigenvalues out of order; which it lists first is no
    result). A step whose runs computed different numbers of modes pairs them by number."""
    def by_step(eigen):
        steps = {}
        for tag in eigen:
            steps.setdefault(tag[:-1], []).append(tag)
        for tags in steps.values():
            tags.sort(key=lambda t: (eigen[t], mode_number(t)))
        return steps
    pairs = {}
    theirs = by_step(back.eigen)
    for step, tags in by_step(orig.eigen).items():
        other = theirs.get(step, [])
        if len(other) == len(tags):
            pairs.update(zip(tags, other))
    return pairs


def residual(vectors, target):
    """Largest entry of target less its least-squares projection on the span of vectors."""
    basis = []
    for v in vectors:
        w = list(v)
        for _ in range(2):  # twice, for orthogonality in floating point
            for b in basis:
                dot = sum(x * y for x, y in zip(w, b))
                w = [x - dot * y for x, y in zip(w, b)]
        norm = math.sqrt(sum(x * x for x in w))
        if norm > 1e-12:
            basis.append([x / norm for x in w])
    r = list(target)
    for _ in range(2):
        for b in basis:
            dot = sum(x * y for x, y in zip(r, b))
            r = [x - dot * y for x, y in zip(r, b)]
    return max([abs(x) for x in r] + [0.0])


def compare(orig, back):
    verdict = Verdict()
    # Each field is judged on its own scale in each step: the largest value of the field in the
    # step, over both runs (a step's reactions against that step's largest, not the run's). A
    # value of no known step (a mode's, a table whose time the .frd gives no step) goes by the
    # field's largest over the whole run.
    scale = {}
    for results in (orig, back):
        for key, value in results.values.items():
            field = orig.field.get(key) or results.field[key]
            step = orig.step.get(key) if key in orig.field else results.step.get(key)
            if math.isfinite(value):
                scale[field] = max(scale.get(field, 0.0), abs(value))
                if step is not None:
                    scale[(field, step)] = max(scale.get((field, step), 0.0), abs(value))

    def scale_of(field):
        """field: a field's name, or (name, step)."""
        if isinstance(field, tuple) and field not in scale:
            return scale.get(field[0], 0.0)
        return scale.get(field, 0.0)

    def judged(key):
        """The scale a value of the deck's run is judged on."""
        step = orig.step.get(key)
        return orig.field[key] if step is None else (orig.field[key], step)

    def tol(field):
        return REL_TOL * scale_of(field) * (1 + 1e-9)

    def far(a, b, field):
        if not (math.isfinite(a) and math.isfinite(b)):
            return not (a == b or (math.isnan(a) and math.isnan(b)))
        return abs(a - b) > tol(field)

    def relative(a, b, field):
        s = scale_of(field)
        if not (math.isfinite(a) and math.isfinite(b)) or s == 0.0:
            return float("inf")
        return abs(a - b) / s

    pairs = paired_modes(orig, back)

    def theirs_of(key):
        """The re-export's key of a value: an eigenvalue table's row is its paired mode's."""
        tag = orig.eigen_rows.get(key)
        if tag is None or tag not in pairs:
            return key
        ids = key[-2]
        return key[:-2] + ((pairs[tag][-1],) + ids[1:], key[-1])

    # Values that follow no mode: one by one.
    for key, value in orig.values.items():
        if key in orig.mode:
            continue
        other = theirs_of(key)
        if other not in back.values:
            if key[0] == "dat" and value == 0.0 and orig.nodes and key[-2] and \
                    key[-2][0] not in orig.nodes:
                continue  # a set's id that is no node of the mesh: ccx prints it as zeros
            if key[0] == "frd" and orig.connected and key[-2] not in orig.connected:
                continue  # a node no element uses: the re-export's mesh may leave it out
            verdict.compared += 1
            verdict.note_lost(key)
            continue
        verdict.compared += 1
        if far(value, back.values[other], judged(key)):
            verdict.note_differ(key, value, back.values[other],
                                relative(value, back.values[other], judged(key)))

    # Mode-following values: by mode, up to sign, and by group where eigenvalues repeat.
    linear = {}
    quadratic = {}
    for key, tag in orig.mode.items():
        (quadratic if key in orig.quadratic else linear).setdefault(tag, []).append(key)
    back_by_tag = {}  # by the deck's mode each is paired with
    paired_with = {theirs: mine for mine, theirs in pairs.items()}
    for key, tag in back.mode.items():
        if key in back.values:
            back_by_tag.setdefault(paired_with.get(tag, tag), {})[mode_free(key)] = key
    whole = verdict
    for group in eigen_groups(set(orig.mode.values()), orig.eigen):
        last = group[-1] is None
        if last:
            group = group[:-1]
            verdict = Verdict()
        keys = {}
        for tag in group:
            for key in linear.get(tag, []):
                if len(group) > 1 and not is_shape(key, orig.field[key]):
                    continue
                keys.setdefault(mode_free(key), orig.field[key])
        free = sorted(keys, key=str)
        a_vectors = []
        b_vectors = []
        missing = False
        for tag in group:
            own = {mode_free(k): k for k in linear.get(tag, []) if mode_free(k) in keys}
            theirs = back_by_tag.get(tag, {})
            a, b = [], []
            for f in free:
                s = scale.get(keys[f], 0.0) or 1.0
                a.append(orig.values[own[f]] / s if f in own else 0.0)
                if f in own and f not in theirs:
                    verdict.note_lost(own[f])
                    missing = True
                b.append(back.values[theirs[f]] / s if f in theirs else 0.0)
            a_vectors.append(a)
            b_vectors.append(b)
            verdict.compared += len(own)
        if missing or not free:
            pass
        elif len(group) == 1:
            a, b = a_vectors[0], b_vectors[0]
            plus = max(abs(x - y) for x, y in zip(a, b))
            minus = max(abs(x + y) for x, y in zip(a, b))
            worst = min(plus, minus)
            if not worst <= REL_TOL * (1 + 1e-9):
                sign = 1.0 if plus <= minus else -1.0
                at = max(range(len(a)), key=lambda i: abs(a[i] - sign * b[i]))
                tag = group[0]
                key = {mode_free(k): k for k in linear[tag]}[free[at]]
                verdict.note_differ(key, orig.values[key], back.values.get(
                    back_by_tag[tag][free[at]], float("nan")), worst)
        else:
            # Printed values carry 5e-6 of rounding each; a rotated basis adds them up.
            limit = REL_TOL * len(group)
            for mine, other, label in ((b_vectors, a_vectors, "re-export"),
                                       (a_vectors, b_vectors, "deck")):
                for i, v in enumerate(mine):
                    worst = residual(other, v)
                    if worst > limit:
                        verdict.differ += 1
                        if worst > verdict.worst:
                            verdict.worst = worst
                            verdict.example = ("the %s's mode %s lies outside the other run's "
                                               "modes %s of a repeated eigenvalue (residual %.3g)"
                                               % (label, group[i][-1],
                                                  ",".join(t[-1] for t in group), worst))
        # Squares of the modes: the group's sums.
        sums_a, sums_b = {}, {}
        fields = {}
        for tag in group:
            theirs = back_by_tag.get(tag, {})
            for key in quadratic.get(tag, []):
                f = mode_free(key)
                fields[f] = orig.field[key]
                sums_a[f] = sums_a.get(f, 0.0) + orig.values[key]
                if f in theirs:
                    sums_b[f] = sums_b.get(f, 0.0) + back.values[theirs[f]]
                verdict.compared += 1
        for f, value in sums_a.items():
            if f not in sums_b:
                verdict.note_lost(f)
            elif far(value, sums_b[f], fields[f]):
                verdict.note_differ(f, value, sums_b[f], relative(value, sums_b[f], fields[f]))
        if last:
            # The modes the step computed last may be part of a repeated eigenvalue whose other
            # modes it did not compute: their shapes are judged only where they agree (their
            # eigenvalues are compared in the tables), a loss always.
            whole.compared += verdict.compared
            if verdict.lost:
                whole.lost += verdict.lost
                whole.differ += verdict.differ
                whole.example = whole.example or verdict.example
            elif verdict.differ:
                whole.unjudged.append(",".join(t[-1] for t in group))
            verdict = whole
    return verdict


# What ccx writes beside its results that is no result (or is read above).
NOT_RESULT_FILES = (".inp", ".lis", ".ccx.log", ".sta", ".cvg", ".12d", ".dat", ".frd", ".out")


def assign_dat_steps(results):
    """A .dat table's step is the .frd's step of the table's time (ccx counts time on from step
    to step, and writes both files at the same times); a table at a time the .frd does not give
    keeps no step."""
    steps = {}
    for time, step in results.step_of_time.items():
        steps["%.6e" % time] = step
    for key, time in results.dat_time.items():
        step = steps.get("%.6e" % time)
        if step is not None:
            results.step[key] = step


def read_results(folder, name):
    results = Results()
    parse_frd(os.path.join(folder, name + ".frd"), results)
    parse_dat(os.path.join(folder, name + ".dat"), results)
    assign_dat_steps(results)

    # Other result files (a substructure's .mtx, the .eig of STORAGE=YES): whether the run
    # wrote them, as the value 1 of a key of their own.
    for entry in os.listdir(folder):
        path = os.path.join(folder, entry)
        if entry.startswith(name + ".") and not entry.endswith(NOT_RESULT_FILES) and \
                not os.path.islink(path) and os.path.isfile(path) and os.path.getsize(path):
            results.put(("file", entry[len(name):]), 1.0, "file " + entry[len(name):])
    return results


# ----------------------------------------------------------------------------------------------
# Decks: keyword blocks, output requests, the named records removed


def is_keyword(line):
    s = line.lstrip()
    return s.startswith("*") and not s.startswith("**")


def is_comment(line):
    return line.lstrip().startswith("**")


def keyword_name(line):
    return " ".join(line.lstrip()[1:].split(",")[0].split()).upper()


def keyword_extent(lines, start):
    """Index past the keyword line at start and its continuation lines."""
    i = start
    while i < len(lines) and lines[i].rstrip().endswith(",") and i + 1 < len(lines):
        i += 1
    return i + 1


def block_extent(lines, start):
    """Index past the keyword block that starts at start (keyword line, continuations, data)."""
    i = keyword_extent(lines, start)
    while i < len(lines) and not is_keyword(lines[i]):
        i += 1
    return i


def step_extent(lines, start):
    i = start + 1
    while i < len(lines):
        if is_keyword(lines[i]) and keyword_name(lines[i]) == "END STEP":
            return i + 1
        i += 1
    return i


def data_extent(lines, start):
    i = start
    while i + 1 < len(lines) and lines[i].rstrip().endswith(",") and \
            not is_keyword(lines[i + 1]) and not is_comment(lines[i + 1]):
        i += 1
    return i + 1


def set_of_block(line):
    """(keyword, set name) of an *NSET or *ELSET keyword line, else None."""
    keyword = keyword_name(line)
    if keyword not in ("NSET", "ELSET"):
        return None
    for piece in line.rstrip("\n").split(",")[1:]:
        key, _, value = piece.partition("=")
        if squeeze(key) == keyword:
            return keyword, squeeze(value)
    return None


def block_ids(lines, i):
    """The ids a set block lists, in order (a GENERATE block's ranges written out; set names
    left out), and whether it is a GENERATE block."""
    generate = "GENERATE" in squeeze(lines[i]).split(",")
    ids = []
    for j in range(keyword_extent(lines, i), block_extent(lines, i)):
        if is_comment(lines[j]):
            continue
        fields = [f.strip() for f in lines[j].split(",") if f.strip()]
        if generate and len(fields) >= 2 and all(f.isdigit() for f in fields[:3]):
            step = int(fields[2]) if len(fields) > 2 else 1
            ids += list(range(int(fields[0]), int(fields[1]) + 1, max(step, 1)))
        else:
            ids += [int(f) for f in fields if f.isdigit()]
    return ids, generate


def drop_members(lines, drop, i, part):
    """The set block at i without the ids part names ("members": those ids; "repeats": each id
    listed already, in the block or an earlier block of the set); set names stay."""
    named = set_of_block(lines[i])
    if named is None:
        return
    if part[0] == "members":
        gone = set(part[1])
        keep = lambda ident, seen: ident not in gone
        seen = set()
    else:
        seen = set()
        for k in range(i):
            if is_keyword(lines[k]) and not drop[k] and set_of_block(lines[k]) == named:
                seen.update(block_ids(lines, k)[0])
        keep = lambda ident, seen: ident not in seen
    ids, generate = block_ids(lines, i)
    start, end = keyword_extent(lines, i), block_extent(lines, i)
    names = []
    for j in range(start, end):
        if not is_comment(lines[j]):
            names += [f.strip() for f in lines[j].split(",")
                      if f.strip() and not f.strip().isdigit() and not generate]
    kept = []
    for ident in ids:
        if keep(ident, seen):
            kept.append(str(ident))
        seen.add(ident)
    if generate:
        lines[i] = drop_parameter(lines[i], "GENERATE")
    body = [", ".join((kept + names)[k:k + 16]) + "\n" for k in range(0, len(kept + names), 16)]
    # The block's data lines give way to the kept ids, written in the first of them.
    for j in range(start, end):
        drop[j] = True
    if body and start < end:
        lines[start] = "".join(body)
        drop[start] = False


def drop_parameter(line, name, keyword_line=True):
    """The keyword line (or a continuation of it) without the parameter NAME (NAME=value or
    the flag NAME)."""
    body = line.rstrip("\n")
    parts = body.split(",")
    wanted = squeeze(name)
    first = 1 if keyword_line else 0
    kept = parts[:first] + [p for p in parts[first:] if squeeze(p.split("=")[0]) != wanted]
    return ",".join(kept) + ("\n" if line.endswith("\n") else "")


# The import's listing names what became of each deck line it did not hold as given, one line a
# fate: "FATE<TAB>fate<TAB>file<TAB>line<TAB>part<TAB>detail", the fate one of "noted",
# "changed", "left out", "refused"; the part empty for the record, "parameter NAME" or
# "fields 3,4"; the detail, for a change, what the line became ("TYPE=S8R", "SECTION=PIPE").
FATE_MARK = "FATE\t"
FATES = ("noted", "changed", "left out", "refused")


def read_fates(listing):
    """(fate, file, line, part, detail) of each fate line of the listing."""
    fates = []
    try:
        with open(listing, errors="replace") as handle:
            text = handle.read()
    except OSError:
        return fates
    for line in text.splitlines():
        if not line.startswith(FATE_MARK):
            continue
        pieces = line.split("\t")
        if len(pieces) < 6 or pieces[1] not in FATES or not pieces[3].isdigit():
            continue
        fates.append((pieces[1], pieces[2], int(pieces[3]), pieces[4], pieces[5]))
    return fates


def fate_part(fate, part, detail):
    """How the reduced deck takes a fate: None for the record removed, ("parameter", NAME) or
    ("fields", [numbers]) for the part removed, ("retype", OLD, NEW) and ("set", NAME, VALUE)
    for a change applied; and whether it is a stated change applied."""
    if fate == "changed":
        key, equals, value = detail.partition("=")
        if part.startswith("element type ") and key == "TYPE" and equals:
            return ("retype", part[len("element type "):].strip().upper(), value.strip().upper()), \
                True
        if not part and equals and re.match(r"^[A-Z][A-Z0-9_ -]*$", key.strip()):
            return ("set", key.strip().upper(), value.strip().upper()), True
        # A parameter held as another value: "parameter GLOBAL" with "GLOBAL=NO".
        if part.startswith("parameter ") and equals and \
                key.strip().upper() == part[len("parameter "):].strip().upper():
            return ("set", key.strip().upper(), value.strip().upper()), True
    if part == "repeated members":
        return ("repeats",), fate == "changed"
    if part.startswith("members "):
        return ("members", [int(n) for n in re.findall(r"\d+", part)]), False
    if part.startswith("parameter "):
        return ("parameter", part[len("parameter "):].strip().upper()), False
    if part.startswith("fields "):
        return ("fields", [int(n) for n in re.findall(r"\d+", part)]), False
    return None, False


def named_records(listing):
    """(file, line, part, how) of each fate of the listing that changes the deck's meaning
    (changed, left out, refused); part as fate_part gives it, how one of "removed" (left out or
    refused: the record or part removed), "applied" (a change stated as deck text, applied to
    the original) and "changed" (a change stated in words only: the record removed)."""
    named = []
    for fate, file, line, part, detail in read_fates(listing):
        if fate == "noted":
            continue
        how_part, applied = fate_part(fate, part, detail)
        how = "applied" if applied else "changed" if fate == "changed" else "removed"
        named.append((file, line, how_part, how))
    return named


def noted_count(listing):
    return sum(1 for fate in read_fates(listing) if fate[0] == "noted")


def blank_fields(line, numbers):
    """The data line with the fields numbered (from 1) left empty; empty fields at its end go."""
    body = line.rstrip("\n")
    parts = body.split(",")
    for n in numbers:
        if 1 <= n <= len(parts):
            parts[n - 1] = ""
    while len(parts) > 1 and parts[-1].strip() == "":
        parts.pop()
    return ",".join(parts) + ("\n" if line.endswith("\n") else "")


def set_parameter(line, name, value):
    """A keyword line with its parameter name given the value (added when it has none)."""
    body = line.rstrip("\n")
    parts = body.split(",")
    kept = parts[:1] + [p for p in parts[1:] if squeeze(p.split("=")[0]) != name]
    return ",".join(kept + [" %s=%s" % (name, value)]) + ("\n" if line.endswith("\n") else "")


def retype_element_line(line, old, new):
    """An *ELEMENT keyword line of TYPE=old with TYPE=new; any other line as it is."""
    parts = line.rstrip("\n").split(",")
    for k, piece in enumerate(parts[1:], 1):
        key, _, value = piece.partition("=")
        if squeeze(key) == "TYPE" and squeeze(value) == old:
            parts[k] = "TYPE=" + new
    return ",".join(parts) + ("\n" if line.endswith("\n") else "")


def reduce_lines(lines, marks):
    """lines without the records marks names: [(line number from 1, part)], part as
    named_records gives it."""
    drop = [False] * len(lines)
    lines = list(lines)
    for number, part in marks:
        if part is not None and part[0] == "retype":
            for j, line in enumerate(lines):
                if is_keyword(line) and keyword_name(line) == "ELEMENT":
                    lines[j] = retype_element_line(line, part[1], part[2])
            continue
        i = number - 1
        if i < 0 or i >= len(lines):
            continue
        if part is not None and part[0] == "set" and is_keyword(lines[i]):
            lines[i] = set_parameter(lines[i], part[1], part[2])
            continue
        if part is not None and part[0] == "parameter" and is_keyword(lines[i]):
            for j in range(i, keyword_extent(lines, i)):
                lines[j] = drop_parameter(lines[j], part[1], j == i)
            continue
        if part is not None and part[0] == "fields" and not is_keyword(lines[i]):
            lines[i] = blank_fields(lines[i], part[1])
            continue
        if part is not None and part[0] in ("members", "repeats") and is_keyword(lines[i]):
            drop_members(lines, drop, i, part)
            continue
        if is_keyword(lines[i]):
            end = step_extent(lines, i) if keyword_name(lines[i]) == "STEP" else \
                block_extent(lines, i)
        else:
            end = data_extent(lines, i)
        for j in range(i, end):
            drop[j] = True
    # A block whose data lines all went goes with them (ccx refuses some empty blocks), unless
    # its keyword line acts by itself (OP=NEW).
    i = 0
    while i < len(lines):
        if not is_keyword(lines[i]):
            i += 1
            continue
        head = keyword_extent(lines, i)
        end = block_extent(lines, i)
        data = [j for j in range(head, end) if not is_comment(lines[j]) and lines[j].strip()]
        if data and all(drop[j] for j in data) and "OP=" not in squeeze(lines[i]):
            for j in range(i, end):
                drop[j] = True
        i = end
    return [line for line, gone in zip(lines, drop) if not gone]


def add_requests(lines):
    out = []
    for line in lines:
        if is_keyword(line) and keyword_name(line) == "END STEP":
            out.append(NODE_REQUEST)
            out.append(ELEMENT_REQUEST)
        out.append(line)
    return out


def read_lines(path):
    with open(path, errors="replace") as handle:
        return handle.read().splitlines(True)


def write_lines(path, lines):
    with open(path, "w") as handle:
        for line in lines:
            handle.write(line if line.endswith("\n") else line + "\n")


# ----------------------------------------------------------------------------------------------
# Runs


def run_ccx(folder, job):
    env = dict(os.environ, OMP_NUM_THREADS="1", CCX_NPROC_EQUATION_SOLVER="1",
               CCX_NPROC_RESULTS="1", CCX_NPROC_STIFFNESS="1")
    try:
        done = subprocess.run(["ccx", "-i", job], cwd=folder, env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, errors="replace",
                              timeout=CCX_TIMEOUT)
    except subprocess.TimeoutExpired:
        return "timeout after %d s" % CCX_TIMEOUT
    text = done.stdout
    with open(os.path.join(folder, job + ".ccx.log"), "w") as handle:
        handle.write(text)
    if "*ERROR" in text or done.returncode != 0:
        first = [l for l in text.splitlines() if "*ERROR" in l]
        return first[0].strip() if first else "exit %d" % done.returncode
    return "ok"


# What a run leaves beside a deck: never linked, so that each run writes files of its own.
RUN_OUTPUTS = (".lis", ".out", ".dat", ".frd", ".sta", ".cvg", ".12d", ".diag", ".log")


def link_folder(source, target):
    os.makedirs(target, exist_ok=True)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if name.endswith(RUN_OUTPUTS) or not os.path.isfile(path):
            continue
        if not os.path.exists(os.path.join(target, name)):
            os.symlink(os.path.abspath(path), os.path.join(target, name))


def write_over(path, lines):
    """Writes a file of the run's own where link_folder left a link to the deck folder's."""
    if os.path.lexists(path):
        os.remove(path)
    write_lines(path, lines)


def prepare(folder, source, name, lines, requests):
    link_folder(source, folder)
    write_over(os.path.join(folder, name + ".inp"), add_requests(lines) if requests else lines)


def one_deck(host, decks, work, name):
    """(verdict, detail) of one deck; the detail also goes to WORK/name/verdict.txt."""
    folder = os.path.join(work, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    verdict, detail = judge(host, decks, folder, name)
    with open(os.path.join(folder, "verdict.txt"), "w") as handle:
        handle.write("%s: %s\n" % (verdict, detail))
    return verdict, detail


def make_reduced(decks, folder, name, lines, named, requests):
    """The deck with the listing's fates applied, in folder/reduced: the records left out or
    refused removed, the changes stated as deck text applied, the records changed in words only
    removed. (its folder, the count of fates applied, the files named that are not in the deck
    folder)."""
    reduced = os.path.join(folder, "reduced")
    os.makedirs(reduced)
    marks = {}
    unplaced = []
    for file, line, part, _ in named:
        base = os.path.basename(file.replace("\\", "/"))
        if base == name + ".import.inp":
            base = name + ".inp"
        if not os.path.isfile(os.path.join(decks, base)):
            unplaced.append(file)
            continue
        marks.setdefault(base, []).append((line, part))
    # A change of an element type holds for every block of the type, in every file of the deck.
    count = sum(len(m) for m in marks.values())
    retypes = [(0, part) for _, _, part, _ in named
               if part is not None and part[0] == "retype"]
    for base in list(marks):
        marks[base] += [r for r in retypes if r not in marks[base]]
    if retypes:
        marks.setdefault(name + ".inp", list(retypes))
    for base, file_marks in marks.items():
        kept = reduce_lines(read_lines(os.path.join(decks, base)), file_marks)
        if base != name + ".inp":
            write_lines(os.path.join(reduced, base), kept)
    link_folder(decks, reduced)
    main_lines = reduce_lines(lines, marks.get(name + ".inp", []))
    write_over(os.path.join(reduced, name + ".inp"),
               add_requests(main_lines) if requests else main_lines)
    with open(os.path.join(folder, "named.txt"), "w") as handle:
        for file, line, part, how in named:
            handle.write("%s:%d %s%s\n" % (file, line, how,
                                           " " + " ".join(map(str, part)) if part else ""))
    return reduced, count, unplaced


def fates_text(named, listing):
    """How the fates explain a deck: "2 left out or refused removed, 1 change applied, 1 changed
    in words removed; 3 noted"."""
    count = dict((how, 0) for how in ("removed", "applied", "changed"))
    for _, _, _, how in named:
        count[how] += 1
    text = "%d left out or refused removed, %d changes applied, %d changed in words removed" % (
        count["removed"], count["applied"], count["changed"])
    notes = noted_count(listing)
    return text + ("; %d noted" % notes if notes else "")


def judge(host, decks, folder, name):
    source = os.path.join(decks, name + ".inp")
    lines = read_lines(source)
    orig = os.path.join(folder, "orig")
    back = os.path.join(folder, "back")
    requests = True
    prepare(orig, decks, name, lines, requests)
    first = run_ccx(orig, name)
    if first != "ok":
        requests = False
        shutil.rmtree(orig)
        prepare(orig, decks, name, lines, requests)
        plain = run_ccx(orig, name)
        if plain != "ok":
            return "original fails in ccx", first
    how = "" if requests else "(as given) "

    # The import of the deck as it stands (its listing beside it, in orig/).
    os.makedirs(back)
    imported = os.path.join(orig, name + ".import.inp")
    os.symlink(os.path.abspath(source), imported)
    out = os.path.join(back, name + ".inp")
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    try:
        done = subprocess.run([host, "import", imported, "--export", out], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              errors="replace", timeout=HOST_TIMEOUT)
    except subprocess.TimeoutExpired:
        return "no re-export", how + "import/export timeout"
    with open(os.path.join(folder, "host.out"), "w") as handle:
        handle.write(done.stdout)
    if not os.path.exists(out) or done.returncode not in (0, 5):
        return "no re-export", how + "exit %d" % done.returncode
    listing = os.path.join(orig, name + ".import.lis")
    named = named_records(listing)
    if requests:
        write_lines(out, add_requests(read_lines(out)))
    second = run_ccx(back, name)
    if second != "ok":
        # Whether the named losses alone make a deck ccx refuses.
        reduced, removed, _ = make_reduced(decks, folder, name, lines, named, requests)
        third = run_ccx(reduced, name) if removed else "ok"
        return "refused by ccx", how + second + (
            "; the deck with its %d fates applied is refused too (%s)" % (removed, third)
            if third != "ok" else "; the deck with its %d fates applied runs" % removed)
    deck_results = read_results(orig, name)
    back_results = read_results(back, name)
    first_look = compare(deck_results, back_results)
    if first_look.compared == 0:
        return "unexplained", how + "the deck's run gives no result to compare"
    if first_look.same():
        return "same", how + "%d values%s" % (first_look.compared, first_look.unjudged_text())

    reduced, removed, unplaced = make_reduced(decks, folder, name, lines, named, requests)
    what = "%s; %d fates (%s)" % (first_look.text(), removed, fates_text(named, listing))
    if unplaced:
        what += ", %d in files not found (%s)" % (len(unplaced), unplaced[0])
    if removed == 0:
        return "unexplained", how + what + ", none applies"
    third = run_ccx(reduced, name)
    if third != "ok":
        return "unexplained", how + what + "; the deck without them stops in ccx: " + third
    reduced_look = compare(read_results(reduced, name), back_results)
    if reduced_look.same():
        return "explained", how + what
    return "unexplained", how + what + "; without them: " + reduced_look.text()


def main():
    host, decks, work = sys.argv[1:4]
    host = os.path.abspath(host)
    decks = os.path.abspath(decks)
    work = os.path.abspath(work)
    jobs = int(sys.argv[4]) if len(sys.argv) > 4 else os.cpu_count()
    names = sys.argv[5:] or sorted(f[:-4] for f in os.listdir(decks) if f.endswith(".inp"))
    os.makedirs(work, exist_ok=True)
    totals = dict((v, 0) for v in VERDICTS)

    def job(n):
        try:
            return n, one_deck(host, decks, work, n)
        except Exception as error:  # a fault of this script: never a verdict on the deck
            return n, ("unexplained", "the round trip script failed: %r" % (error,))

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for name, (verdict, detail) in pool.map(job, names):
            print("%-18s %-22s %s" % (name, verdict, detail), flush=True)
            totals[verdict] = totals.get(verdict, 0) + 1
    print("== totals over %d decks" % len(names))
    for verdict in VERDICTS:
        print("%5d  %s" % (totals.get(verdict, 0), verdict))
    return 1 if totals.get("unexplained") else 0


if __name__ == "__main__":
    sys.exit(main())
