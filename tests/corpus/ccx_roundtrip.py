#!/usr/bin/env python3
"""Round trip of a deck folder through the module and CalculiX: for each deck, ccx on the
deck as it stands, then orvia-host import with --export, then ccx on the re-export, and the
two runs' printed (.dat) and file (.frd) results compared value by value.

usage: ccx_roundtrip.py HOST DECKS_DIR WORK_DIR [JOBS] [DECK ...]

Prints one line per deck (same, differs, lost results, re-export fails, ...) and a summary.
Not part of CI: the suite takes minutes in ccx.
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

CCX_TIMEOUT = int(os.environ.get("CCX_TIMEOUT", "240"))
REL_TOL = float(os.environ.get("REL_TOL", "2e-3"))

NUMBER = re.compile(r"^[-+]?(\d+\.?\d*|\.\d+)([eEdD][-+]?\d+)?$")


def is_number(text):
    return bool(NUMBER.match(text))


def parse_dat(path):
    """Values of the .dat tables, keyed by (table header, row ids, column)."""
    values = {}
    header = None
    seen = {}
    try:
        lines = open(path, errors="replace").read().splitlines()
    except OSError:
        return values
    for line in lines:
        fields = line.split()
        if not fields:
            continue
        if not is_number(fields[0]):
            # A header: the set name and time stay in it (the re-export keeps the deck's sets).
            header = " ".join(fields).lower()
            seen[header] = seen.get(header, 0) + 1
            header = "%s #%d" % (header, seen[header])
            continue
        if header is None:
            continue
        ids = []
        # A row may end in text (a shell's or beam's expanded element: "_shell_0000000006").
        rest = [f for f in fields if is_number(f)]
        while rest and re.match(r"^\d+$", rest[0]) and len(ids) < 2:
            ids.append(rest[0])
            rest = rest[1:]
        for column, text in enumerate(rest):
            values[(header, tuple(ids), column)] = float(text.replace("D", "E").replace("d", "e"))
    return values


def parse_frd(path):
    """Nodal values of the .frd result blocks, keyed by (block, step time, node, column)."""
    values = {}
    try:
        lines = open(path, errors="replace").read().splitlines()
    except OSError:
        return values
    time = None
    block = None
    count = {}
    for line in lines:
        if line.startswith("  100C"):
            parts = line[5:].split()
            time = parts[1] if len(parts) > 1 else "?"
            block = None
        elif line.startswith(" -4"):
            name = line.split()[1]
            key = (name, time)
            count[key] = count.get(key, 0) + 1
            block = "%s@%s#%d" % (name, time, count[key])
        elif line.startswith(" -1") and block is not None:
            node = line[3:13].strip()
            body = line[13:]
            for column in range(len(body) // 12):
                text = body[12 * column:12 * column + 12].strip()
                try:
                    values[(block, node, column)] = float(text)
                except ValueError:
                    pass
        elif line.startswith(" -3"):
            block = None
    return values


def compare(orig, back):
    """(keys lost, keys differing, worst relative difference, an example key)."""
    scale = {}
    for key, value in orig.items():
        table = key[0]
        scale[table] = max(scale.get(table, 0.0), abs(value))
    lost = 0
    differ = 0
    worst = 0.0
    example = None
    for key, value in orig.items():
        if key not in back:
            lost += 1
            if example is None:
                example = ("lost", key)
            continue
        floor = max(scale[key[0]] * 1e-6, 1e-30)
        diff = abs(value - back[key]) / max(abs(value), floor)
        if diff > REL_TOL and abs(value - back[key]) > scale[key[0]] * 1e-5:
            differ += 1
            if diff > worst:
                worst = diff
                example = ("differs", key, value, back[key])
    return lost, differ, worst, example


def run_ccx(folder, job):
    env = dict(os.environ, OMP_NUM_THREADS="1", CCX_NPROC_EQUATION_SOLVER="1")
    try:
        done = subprocess.run(["ccx", "-i", job], cwd=folder, env=env, capture_output=True,
                              text=True, errors="replace", timeout=CCX_TIMEOUT)
    except subprocess.TimeoutExpired:
        return "timeout"
    text = done.stdout + done.stderr
    if "*ERROR" in text or done.returncode != 0:
        first = [l for l in text.splitlines() if "*ERROR" in l]
        return "error: " + (first[0].strip() if first else "exit %d" % done.returncode)
    return "ok"


# What a run leaves beside a deck (the import's listing, ccx's results): never linked, so that
# each run writes files of its own and reads no other run's.
RUN_OUTPUTS = (".lis", ".out", ".dat", ".frd", ".sta", ".cvg", ".12d", ".diag", ".log")


def link_folder(source, target):
    os.makedirs(target, exist_ok=True)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if name.endswith(RUN_OUTPUTS):
            continue
        if os.path.isfile(path) and not os.path.exists(os.path.join(target, name)):
            os.symlink(os.path.abspath(path), os.path.join(target, name))


def one_deck(host, decks, work, name):
    folder = os.path.join(work, name)
    shutil.rmtree(folder, ignore_errors=True)
    orig = os.path.join(folder, "orig")
    back = os.path.join(folder, "back")
    link_folder(decks, orig)
    os.makedirs(back)
    first = run_ccx(orig, name)
    if first != "ok":
        return name, "original fails in ccx (%s)" % first, ""
    deck = os.path.join(orig, name + ".inp")
    out = os.path.join(back, name + ".inp")
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    try:
        done = subprocess.run([host, "import", deck, "--export", out], env=env, capture_output=True,
                              text=True, errors="replace", timeout=600)
    except subprocess.TimeoutExpired:
        return name, "import/export timeout", ""
    open(os.path.join(folder, "host.out"), "w").write(done.stdout + done.stderr)
    named = done.returncode == 5
    if not os.path.exists(out) or done.returncode not in (0, 5):
        return name, "no re-export (exit %d)" % done.returncode, ""
    second = run_ccx(back, name)
    if second != "ok":
        return name, "re-export fails in ccx (%s)" % second, "named" if named else "silent"
    dat = compare(parse_dat(os.path.join(orig, name + ".dat")),
                  parse_dat(os.path.join(back, name + ".dat")))
    frd = compare(parse_frd(os.path.join(orig, name + ".frd")),
                  parse_frd(os.path.join(back, name + ".frd")))
    lost = dat[0] + frd[0]
    differ = dat[1] + frd[1]
    tag = "named" if named else "silent"
    if lost == 0 and differ == 0:
        return name, "same", tag
    example = dat[3] if dat[3] is not None else frd[3]
    verdict = "lost %d results, %d differ (worst %.3g) e.g. %s" % (lost, differ,
                                                                   max(dat[2], frd[2]), example)
    return name, verdict, tag


def main():
    host, decks, work = sys.argv[1:4]
    jobs = int(sys.argv[4]) if len(sys.argv) > 4 else os.cpu_count()
    names = sys.argv[5:] or sorted(f[:-4] for f in os.listdir(decks) if f.endswith(".inp"))
    os.makedirs(work, exist_ok=True)
    results = []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for name, verdict, tag in pool.map(lambda n: one_deck(host, decks, work, n), names):
            line = "%-16s %-7s %s" % (name, tag, verdict)
            print(line, flush=True)
            results.append((name, verdict, tag))
    kinds = {}
    for _, verdict, tag in results:
        kind = verdict.split(" (")[0].split(" e.g.")[0]
        kind = "same" if kind == "same" else re.sub(r"\d+", "N", kind)
        kinds[(kind, tag)] = kinds.get((kind, tag), 0) + 1
    print("== summary")
    for (kind, tag), n in sorted(kinds.items()):
        print("%5d  %-7s %s" % (n, tag, kind))


if __name__ == "__main__":
    main()
