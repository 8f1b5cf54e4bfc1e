#!/bin/sh
# Runs check_layers.sh over a small source tree made here, with one include of each kind the
# order allows or forbids, and compares what it reports with the offences planted.
set -eu
script=$(dirname "$0")/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/src

# put FILE INCLUDE...: a source under src/ including each header named (quoted; <...> kept).
put() {
    file=$src/$1
    shift
    mkdir -p "$(dirname "$file")"
    : >"$file"
    for inc in "$@"; do
        case "$inc" in
        '<'*) echo "#include $inc" >>"$file" ;;
        *) echo "#include \"$inc\"" >>"$file" ;;
        esac
    done
}

# What the order allows.
put pelmor_api/base/Text.h '<vector>' caeapi/Caeapi.h
put pelmor_api/model/FeModel.h pelmor_api/base/Text.h
put pelmor_api/attributes/AttOrviaAgent.cpp pelmor_api/model/FeModel.h
put reader/base/Fields.h pelmor_api/base/Text.h
put export/deck/wabDeck.h pelmor_api/model/FeModel.h
put export/lbc/Loads.cpp export/deck/wabDeck.h export/lbc/Loads.h
put export/driver/Driver.cpp export/lbc/Loads.h export/deck/wabDeck.h query/Reads.h
put import/Importer.h reader/base/Fields.h
put import/loads/Cloads.cpp import/Importer.h import/loads/Cloads.h
put main/Entry.cpp import/Importer.h export/driver/Driver.h check/driver/Run.h massprops/log/Log.h
put query/Reads.h pelmor_api/model/FeModel.h
put catalog/Families.h pelmor_api/base/Text.h

if ! sh "$script" order "$src" >"$work/out" 2>&1; then
    echo "a tree that keeps the order is refused:"
    cat "$work/out"
    exit 1
fi

# One offence of each kind.
put pelmor_api/csys/Csys.cpp pelmor_api/model/FeModel.h
put pelmor_api/Loose.cpp
put reader/base/Scan.cpp import/Importer.h
put export/deck/wabDeck.cpp export/driver/Driver.h export/nowhere/X.h
put export/Loose.cpp
put import/Steps.cpp import/loads/Cloads.h export/deck/wabDeck.h
put import/loads/Other.cpp export/elements/ElementFamilyTable.h
put query/Thickness.cpp Reads.h main/Entry.h
put catalog/Faces.cpp reader/base/Fields.h
put stray/X.cpp

status=0
sh "$script" order "$src" >"$work/out" 2>&1 || status=$?
sed "s|$src/||" "$work/out" | sort >"$work/got"
sort >"$work/want" <<'EOF'
catalog/Faces.cpp:1: reader/base/Fields.h (catalog/ may not include the higher reader/)
export/Loose.cpp: not in one of the folders deck names elements materials properties orientations nodes thickness sets usertext lbc output pretension history changes contact surfaces couplings gaps driver of export/
export/deck/wabDeck.cpp:1: export/driver/Driver.h (export/deck/ may not include the higher export/driver/)
export/deck/wabDeck.cpp:2: export/nowhere/X.h (no such folder of export/)
import/Steps.cpp:1: import/loads/Cloads.h (import/ may not include the higher import/loads/)
import/Steps.cpp:2: export/deck/wabDeck.h (import/ may not include export/ of its own level)
import/loads/Other.cpp:1: export/elements/ElementFamilyTable.h (import/ may not include export/ of its own level)
pelmor_api/Loose.cpp: not in one of the folders base errors logging services units values attributes csys mesh properties sets lbc solution model of pelmor_api/
pelmor_api/csys/Csys.cpp:1: pelmor_api/model/FeModel.h (pelmor_api/csys/ may not include the higher pelmor_api/model/)
query/Thickness.cpp:1: Reads.h (no such subsystem)
query/Thickness.cpp:2: main/Entry.h (query/ may not include the higher main/)
reader/base/Scan.cpp:1: import/Importer.h (reader/ may not include the higher import/)
stray/X.cpp: not in one of the subsystems main import export check massprops query reader catalog pelmor_api
EOF
if [ "$status" -ne 1 ] || ! cmp -s "$work/want" "$work/got"; then
    echo "order: exit $status; expected lines (<) and reported lines (>):"
    diff "$work/want" "$work/got" || true
    exit 1
fi

# The in-memory host is out of reach from every source.
rm -rf "$src"
put query/Reads.cpp pelmor_api/base/Text.h
sh "$script" memhost "$src" >/dev/null
put export/deck/Probe.cpp '<memhost/MemHost.h>'
status=0
out=$(sh "$script" memhost "$src") || status=$?
case "$status:$out" in
"1:$src/export/deck/Probe.cpp:1:#include <memhost/MemHost.h> (the module reaches the host only through caeapi)") ;;
*)
    echo "memhost: exit $status, reported: $out"
    exit 1
    ;;
esac
echo "check_layers.sh reports every planted offence and nothing else"
