#!/usr/bin/env bash
# The peak memory and CPU time of decks of a few lines that generate as much as a deck may: for
# each generating keyword, a deck whose lines generate nodes and elements up to the deck's bound
# (kMostGeneratedRecordsInDeck, read from src/reader/actions/KeywordActionContext.h, each line
# within the bound of one line, kMostGeneratedRecords), imported whole by orvia-host under
# /usr/bin/time. Prints a table; not a test.
#
#   bench/generation-peak.sh [KIND ...]      (default: every kind below)
#
#   ngen    two *NODE ends a line and two *NGEN lines of half the bound each
#   nfill   four one-node sets and two *NFILL lines of half the bound each
#   ncopy   one *NGEN line of half the bound into a set, and an *NCOPY of that set, SHIFT
#   elgen   one *NGEN line of half the bound, one B31 beam and an *ELGEN of half the bound
#           (a beam section with its orientation on the generated set)
#
# Each deck's generating lines make up to twice half the deck's bound (the ncopy deck two fewer).
# Each import must end with exit 0 (the host holds every node and element of the deck). A deck
# whose peak resident memory is above LIMIT_KB (default 976562, 10^9 bytes) fails the run.
# BUILD (default build/release) is the build tree, WORK (default $BUILD/generation) where the
# decks go; SCALE (default 1) divides the bound, for a quick look at a smaller deck.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${BUILD:-build/release}
HOST=${HOST:-$BUILD/orvia-host}
[ -x "$HOST" ] || { echo "generation-peak: no orvia-host in $BUILD" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "generation-peak: /usr/bin/time is not installed" >&2; exit 1; }
WORK=${WORK:-$BUILD/generation}
LIMIT_KB=${LIMIT_KB:-976562}
SCALE=${SCALE:-1}
mkdir -p "$WORK"

# The deck's bound, as the reader defines it: twice what one line may generate.
line_bound=$(sed -n 's/^constexpr std::int64_t kMostGeneratedRecords = \([0-9'"'"']*\);.*/\1/p' \
    src/reader/actions/KeywordActionContext.h | tr -d "'")
deck_factor=$(sed -n 's/^constexpr std::int64_t kMostGeneratedRecordsInDeck = \([0-9]*\) \* kMostGeneratedRecords;.*/\1/p' \
    src/reader/actions/KeywordActionContext.h)
[ -n "$line_bound" ] && [ -n "$deck_factor" ] || {
    echo "generation-peak: the generation bounds were not found in KeywordActionContext.h" >&2
    exit 1
}
# Each deck generates half the deck's bound a line, two lines: within both bounds.
half=$((line_bound * deck_factor / 2 / SCALE))
[ "$half" -le "$line_bound" ] || half=$line_bound

ngen() {
    local n=$((half + 1)) l a b
    echo "*HEADING"
    echo "node generation"
    echo "*NODE"
    for l in 0 1; do
        a=$((l * (n + 1) + 1)); b=$((a + n))
        echo "$a, 0., 0., $l."
        echo "$b, 1., 2., $l."
    done
    echo "*NGEN"
    for l in 0 1; do
        a=$((l * (n + 1) + 1)); b=$((a + n))
        echo "$a, $b, 1"
    done
}

nfill() {
    local n=$((half + 1)) l a b
    echo "*HEADING"
    echo "node fill"
    for l in 0 1; do
        a=$((l * (n + 1) + 1)); b=$((a + n))
        echo "*NODE, NSET=A$l"
        echo "$a, 0., 0., $l."
        echo "*NODE, NSET=B$l"
        echo "$b, 1., 2., $l."
    done
    echo "*NFILL"
    for l in 0 1; do
        echo "A$l, B$l, $n, 1"
    done
}

ncopy() {
    # The set holds the line's nodes and its two ends: half + 1 nodes, copied once.
    local n=$((half))
    echo "*HEADING"
    echo "node copy"
    echo "*NODE"
    echo "1, 0., 0., 0."
    echo "$n, 1., 2., 0."
    echo "*NGEN, NSET=OLD"
    echo "1, $n, 1"
    echo "*NCOPY, OLD SET=OLD, CHANGE NUMBER=$n, SHIFT"
    echo "0., 0., 1."
    echo "0., 0., 0., 0., 0., 1., 0."
}

elgen() {
    local n=$((half + 2))
    echo "*HEADING"
    echo "element generation"
    echo "*NODE"
    echo "1, 0., 0., 0."
    echo "$n, 1., 2., 0."
    echo "*NGEN"
    echo "1, $n, 1"
    echo "*ELEMENT, TYPE=B31, ELSET=BAR"
    echo "1, 1, 2"
    echo "*ELGEN, ELSET=BAR"
    echo "1, $half, 1, 1"
    echo "*MATERIAL, NAME=STEEL"
    echo "*ELASTIC"
    echo "210000., 0.3"
    echo "*BEAM SECTION, ELSET=BAR, MATERIAL=STEEL, SECTION=RECT"
    echo "1., 1."
    echo "0., 0., -1."
}

kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(ngen nfill ncopy elgen)
failed=0
printf '%-8s %10s %12s %10s %8s  %s\n' kind bytes generated "peak KB" "CPU s" exit
for kind in "${kinds[@]}"; do
    deck=$WORK/$kind.inp
    "$kind" > "$deck"
    set +e
    /usr/bin/time -f '%M %U %S' -o "$WORK/$kind.time" "$HOST" import "$deck" > "$WORK/$kind.out" 2>&1
    code=$?
    set -e
    read -r peak user system < <(tail -n 1 "$WORK/$kind.time")
    cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.1f", u + s }')
    printf '%-8s %10s %12s %10s %8s  %s\n' "$kind" "$(wc -c < "$deck")" "$((2 * half))" \
        "$peak" "$cpu" "$code"
    if [ "$code" -ne 0 ]; then
        echo "generation-peak: $kind: the import ended with $code (see $WORK/$kind.out)" >&2
        failed=1
    elif [ "$peak" -gt "$LIMIT_KB" ]; then
        echo "generation-peak: $kind: peak $peak KB is above $LIMIT_KB KB" >&2
        failed=1
    fi
done
[ "$failed" = 0 ] || { echo "generation-peak: FAILED" >&2; exit 1; }
