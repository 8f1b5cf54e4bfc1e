#!/usr/bin/env python3
"""Every source compiled on its own: the build compiles a source of a unity batch with its
batch-mates before it, except the batch's first; the target standalone-check parses each of the
others on its own (cmake/StandaloneCheck.cmake). This check reads BUILD's compile_commands.json
and names every C++ source under ROOT's src, host, tests, bench, fuzz and tools that no entry
compiles with nothing before it: neither an entry of its own (a compile or the check's parse)
nor the first source of a unity batch. Where BUILD's build.ninja parses the check's units through
clang-check, which takes each unit's compile line from compile_commands.json, it also names every
unit such a process parses with no entry of its own (clang-check would parse it on a line made up
from another file's) and every parse entry that no such process names.

    check_standalone_cover.py BUILD ROOT
"""
import json
import os
import re
import shlex
import sys

FOLDERS = ("src", "host", "tests", "bench", "fuzz", "tools")
INCLUDE = re.compile(r'^#include "(.*)"\s*$')


CLANG_CHECK = re.compile(r"clang-check(?:-[0-9]+)? -p (.*)$")


def clang_check_units(build):
    """The units that build.ninja's clang-check commands parse, or None where it has none."""
    path = os.path.join(build, "build.ninja")
    if not os.path.exists(path):
        return None
    units = None
    with open(path, encoding="utf-8") as ninja:
        for line in ninja:
            match = CLANG_CHECK.search(line)
            if match:
                units = units or set()
                units.update(os.path.realpath(word) for word in shlex.split(match.group(1))[1:])
    return units


def main():
    build, root = sys.argv[1], os.path.realpath(sys.argv[2])
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as db:
        entries = json.load(db)
    alone, batched, parses = set(), set(), set()
    for entry in entries:
        path = os.path.realpath(os.path.join(entry.get("directory", ""), entry["file"]))
        if "-fsyntax-only" in entry.get("command", ""):
            parses.add(path)
        if "/Unity/" not in path:
            alone.add(path)
            continue
        with open(path, encoding="utf-8") as batch:
            members = [m.group(1) for m in map(INCLUDE.match, batch) if m]
        members = [os.path.realpath(member) for member in members]
        if members:
            alone.add(members[0])
            batched.update(members[1:])
    if not alone:
        print(f"check_standalone_cover: no translation unit in {build}", file=sys.stderr)
        return 1
    sources = set()
    for folder in FOLDERS:
        for top, _, files in os.walk(os.path.join(root, folder)):
            sources.update(os.path.join(top, f) for f in files if f.endswith(".cpp"))
    # A source that no entry compiles at all is not built in this configuration (a probe of a
    # script, a deck of data); a batched source is compiled, so it must be compiled alone too.
    missed = sorted(s for s in batched - alone if s.startswith(root + os.sep))
    for source in missed:
        print(f"{os.path.relpath(source, root)}: compiled only after its batch-mates, never on its own")
    units = clang_check_units(build)
    unlisted = sorted(units - alone) if units is not None else []
    for unit in unlisted:
        print(f"{unit}: parsed by clang-check with no compile line of its own")
    unparsed = sorted(parses - units) if units is not None else []
    for unit in unparsed:
        print(f"{unit}: has the check's compile line, and no clang-check process parses it")
    checked = len(sources & alone)
    print(f"check_standalone_cover: {checked} sources compiled or parsed on their own, "
          f"{len(missed)} only inside a batch")
    return 1 if missed or unlisted or unparsed else 0


if __name__ == "__main__":
    sys.exit(main())
