#!/bin/sh
# A small turn of the fate judges for ctest (./dev overclaims and ./dev fatewords run them over
# the CalculiX suite): the decks of tests/data/fates, which carry fates of part of a record
# (members, parameters, repeated members, a material's law, lines named with their block),
# imported and exported again; no fate may claim a whole record the re-export still defines,
# and every fate must be said by its message. Then the judges on a planted host whose listing
# overclaims and leaves a fate unsaid: both must fail.
# usage: fate_judges_test.sh HOST PYTHON SOURCE_DIR WORK_DIR
set -u
host=$1 python=$2 source=$3 work=$4
rm -rf "$work"
mkdir -p "$work/decks" "$work/planted"
cp "$source"/tests/data/fates/*.inp "$work/decks/"
status=0
"$python" -W error "$source/tests/corpus/fate_overclaims.py" "$host" "$work/decks" \
    "$work/export" 2 || status=1
"$python" -W error "$source/tests/corpus/fate_words.py" "$host" "$work/decks" 2 || status=1

# The planted host: its listing leaves the set TOP out whole, which its export still defines,
# and says that fate in no message.
cat > "$work/planted/host" <<PLANT
#!$python
import sys
deck = sys.argv[2]
with open(deck[:-4] + ".lis", "w") as listing:
    listing.write("  ...WARNING : %s, line 1: a message that says no fate\n" % deck)
    listing.write("FATE\tleft out\t%s\t1\t\t\n" % deck)
if "--export" in sys.argv:
    with open(sys.argv[sys.argv.index("--export") + 1], "w") as export:
        export.write("*NSET, NSET=TOP\n1\n")
PLANT
chmod +x "$work/planted/host"
printf '*NSET, NSET=TOP\n1\n' > "$work/planted/top.inp"
if "$python" -W error "$source/tests/corpus/fate_overclaims.py" "$work/planted/host" \
    "$work/planted" "$work/planted/export" 1 top > "$work/planted/overclaims.txt"; then
    echo "the overclaims judge passed a planted overclaim"; status=1
fi
if "$python" -W error "$source/tests/corpus/fate_words.py" "$work/planted/host" \
    "$work/planted" 1 top > "$work/planted/words.txt"; then
    echo "the words judge passed a planted unsaid fate"; status=1
fi
exit $status
