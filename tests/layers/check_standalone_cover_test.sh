#!/bin/sh
# check_standalone_cover.py (run by PYTHON, the first argument) on a planted tree: a batch of three
# sources of which the last has an entry of its own; the middle one, compiled only after the
# first, is named and fails the check; with an entry of its own it passes. Then a build.ninja whose
# clang-check process parses middle, last and a source with no entry: that source is named; and one
# that parses last alone: middle, whose parse entry no process names, is.
set -eu
here=$(dirname "$0")
python=${1:-python3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/src/a" "$work/build/Unity"
for name in first middle last; do
    echo "int $name() { return 0; }" >"$work/root/src/a/$name.cpp"
done
printf '/* generated */\n\n#include "%s"\n\n#include "%s"\n\n#include "%s"\n' \
    "$work/root/src/a/first.cpp" "$work/root/src/a/middle.cpp" "$work/root/src/a/last.cpp" \
    >"$work/build/Unity/unity_0.cxx"
entries() {
    printf '[{"directory": "%s", "command": "c++ -c Unity/unity_0.cxx", "file": "%s"}' \
        "$work/build" "$work/build/Unity/unity_0.cxx"
    for name in "$@"; do
        printf ',\n {"directory": "%s", "command": "c++ -fsyntax-only -c %s", "file": "%s"}' \
            "$work/build" "$name" "$work/root/src/a/$name.cpp"
    done
    printf ']\n'
}
entries last >"$work/build/compile_commands.json"
if "$python" -W error "$here/check_standalone_cover.py" "$work/build" "$work/root" >"$work/out" 2>&1; then
    echo "the check passed a source compiled only inside its batch:" >&2
    cat "$work/out" >&2
    exit 1
fi
if ! grep -q '^src/a/middle\.cpp: compiled only after its batch-mates' "$work/out" ||
    grep -q 'first\.cpp\|last\.cpp' "$work/out"; then
    echo "the check named other sources than src/a/middle.cpp:" >&2
    cat "$work/out" >&2
    exit 1
fi
entries last middle >"$work/build/compile_commands.json"
"$python" -W error "$here/check_standalone_cover.py" "$work/build" "$work/root"
# The check's parse through clang-check: each unit a process parses needs its own entry, and each
# parse entry a process.
echo "int stray() { return 0; }" >"$work/root/src/a/stray.cpp"
parse() {
    printf 'build check: CUSTOM_COMMAND\n  COMMAND = cd %s && /usr/bin/clang-check -p %s %s\n' \
        "$work/build" "$work/build" "$*" >"$work/build/build.ninja"
}
for case in "stray:$work/root/src/a/middle.cpp $work/root/src/a/last.cpp $work/root/src/a/stray.cpp" \
    "middle:$work/root/src/a/last.cpp"; do
    name=${case%%:*}
    parse "${case#*:}"
    if "$python" -W error "$here/check_standalone_cover.py" "$work/build" "$work/root" \
        >"$work/out" 2>&1; then
        echo "the check passed a clang-check parse at odds with the compile lines ($name.cpp):" >&2
        cat "$work/out" >&2
        exit 1
    fi
    if ! grep -q "/src/a/$name\.cpp: " "$work/out" || [ "$(grep -c '/src/a/' "$work/out")" -ne 1 ]; then
        echo "the check did not name src/a/$name.cpp alone:" >&2
        cat "$work/out" >&2
        exit 1
    fi
done
parse "$work/root/src/a/middle.cpp" "$work/root/src/a/last.cpp"
"$python" -W error "$here/check_standalone_cover.py" "$work/build" "$work/root"
