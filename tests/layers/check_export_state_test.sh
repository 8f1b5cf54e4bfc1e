#!/bin/sh
# Runs check_export_state.sh over a small tree made here, with each kind of static declaration
# it allows or refuses, and compares what it reports with the offences planted.
set -eu
script=$(dirname "$0")/check_export_state.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lbc"
cat >"$work/lbc/Books.cpp" <<'SRC'
namespace {
std::vector<int>& Names() {
    static std::vector<int> names;
    return names;
}
int Count() {
    static const int limit = 3;
    static constexpr int kRows = 2;
    static_assert(kRows == 2, "rows");
    thread_local int calls = 0;
    return static_cast<int>(limit + kRows + calls);
}
}  // namespace
struct Table {
    static int Lookup(const char* name);
    static constexpr int kSize = 4;
    // static int counter; in a comment
};
SRC
expected="$work/lbc/Books.cpp:3:    static std::vector<int> names;
$work/lbc/Books.cpp:10:    thread_local int calls = 0;"
if actual=$(sh "$script" "$work" 2>/dev/null); then
    echo "the check passed a tree with planted offences" >&2
    exit 1
fi
if [ "$actual" != "$expected" ]; then
    echo "reported:" >&2
    echo "$actual" >&2
    echo "expected:" >&2
    echo "$expected" >&2
    exit 1
fi
