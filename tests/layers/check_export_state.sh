#!/bin/sh
# Checks that the deck writer keeps no state of an export outside the deck (wabDeck's books):
# no file under DIR (src/export) declares a mutable static inside a function or a thread_local.
#   check_export_state.sh DIR
# A function-local static is an indented "static" declaration of a variable: not const or
# constexpr, not static_assert or static_cast, and not a member function (a "(" before the end of
# the declaration). Prints one line per offence (file:line: text) and exits 1 when there is one.
set -eu
dir=$1
found=$(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) | sort | xargs grep -nHE \
    '^[[:space:]]+static[[:space:]]|(^|[^_[:alnum:]])thread_local([^_[:alnum:]]|$)' |
    grep -vE ':[[:space:]]+static[[:space:]]+(const|constexpr|inline[[:space:]]+const|inline[[:space:]]+constexpr)[[:space:]]' |
    grep -vE ':[[:space:]]+static[[:space:]]+[^=;{]*\(' |
    grep -vE ':[[:space:]]*//' || true)
if [ -n "$found" ]; then
    echo "$found"
    echo "state of an export kept outside the deck (use wabDeck::book<T>):" >&2
    exit 1
fi
