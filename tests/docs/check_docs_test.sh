#!/bin/sh
# Runs check_docs.sh over a small repository made here, whose README and docs name paths,
# ./dev commands and orvia-host commands and options that are there and some that are not, with
# a stand-in orvia-host; compares what it reports with what was planted.
set -eu
script=$(cd "$(dirname "$0")" && pwd)/check_docs.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/docs" "$work/src/base" "$work/tests"
touch "$work/src/base/Text.h" "$work/src/base/Parser.y" "$work/tests/RealTest.cpp"
cat >"$work/dev" <<'DEV'
case "${1:-}" in
    demo) demo ;;
    test) test_all ;;
esac
DEV
cat >"$work/host" <<'HOST'
#!/bin/sh
case "$1" in
    --help) echo "commands: import check  options: --deck --batch" ;;
    help) [ "$2" = import ] || [ "$2" = check ] ;;
esac
HOST
chmod +x "$work/host"
cat >"$work/README.md" <<'DOC'
Paths: `src/base/Text.h`, `base/Text.h`, `Parser.y`, [status](docs/status.md), `a.b/deck`,
`build/release/x`, `tests/GoneTest.cpp`, `Gone.cpp`, `"base/Gone.h"`, a span `that runs
over a line end`, `tests/Real*.cpp`.
Commands: `./dev demo`, `./dev test`, `./dev bake`.

    orvia-host import beam.inp          # orvia-host whatever in a comment
    orvia-host solve --deck beam.inp --batch --quiet
    orvia-host import other.inp && orvia-host solve --deck other.inp
DOC
cat >"$work/docs/status.md" <<'DOC'
See [the readme](../README.md) and `orvia-host check --deck d.inp`; orvia-host exit 5 in prose.
DOC
expected="README.md:2: no path tests/GoneTest.cpp
README.md:2: no file Gone.cpp
README.md:2: no path src/base/Gone.h
README.md:4: ./dev has no command bake
README.md:7: orvia-host has no command solve
README.md:7: orvia-host --help lists no --quiet
README.md:8: orvia-host has no command solve"
status=0
found=$(sh "$script" "$work" "$work/host" 2>&1 >/dev/null) || status=$?
if [ "$status" -ne 1 ] || [ "$found" != "$expected" ]; then
    echo "check_docs.sh answered $status and reported:" >&2
    echo "$found" >&2
    echo "expected 1 and:" >&2
    echo "$expected" >&2
    exit 1
fi
