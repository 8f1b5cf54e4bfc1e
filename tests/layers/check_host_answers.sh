#!/bin/sh
# The host's counts, sizes, ids and labels reach the module only checked. Every call, under SRC,
# of an operation of the host interface (a class of namespace Tarvik::Caeapi) that answers an
# integer and is named
#   a count or a size: GetNum..., GetSize, GetIdCount, GetMaxNodesPerElement, GetMaxLabel
#   an id or a label:  GetId, GetLabel, GetEntityId, GetSubEntityId
# is handed straight to a check that notes a refused or impossible answer and hands on a value
# that is neither (as the check's argument, with nothing but conversions, parentheses and
# temporaries between; an answer that passes through a module function, a cast or arithmetic on
# its way into the check, or that is read inside a list walk's item lambda, is read raw):
#   counts: HostCount::Read, HostCount::Unnoted (a second read of a count the first one noted),
#           NotedHostValueCount, NoteRefusedCount, ReadHostList, NotedMaxLabel, HostId::Read
#   ids:    HostId::Read, ReadHostLabel, NotedHostCode, and Uid::FromHost / Uid::SetHostId for the
#           host's own object ids, which the module only compares
# and every call of an operation of the host interface that answers an object (a pointer to a
# class of Tarvik::Caeapi) is handed the same way to a call that says what a null answer means:
#   objects: ReadHostObject / HostObject::Read (noted as refused), SentHostObject /
#            HostObject::Sent (noted as refused while the model is sent), HostObjectOrNone /
#            HostObject::OrNone (the interface's "none"), RereadHostObject / HostObject::Reread (a
#            second read of one the first read notes), Need (thrown, named), ReadHostList (the
#            list walk notes a null item, when the answer is what its fetching lambda returns),
#            so never as the argument of another operation of the host or the object it is
#            called on
# The calls are found by type, not by name alone: clang-query parses every translation unit of the
# module (the object library orvia_abaqus_obj in BUILD's compile_commands.json: its unity batches,
# or its sources one at a time; a unit whose build record names no header of the interface is
# passed over, see below), so a module method of the same name is not taken for one of the host's,
# and an operation the interface headers gain is checked as soon as it is called.
#   check_host_answers.sh BUILD SRC CLANG_QUERY [JOBS] [PART]
# PART, "i/n", checks the i-th of n parts of the units (the units in name order, every n-th from
# the i-th), so that ctest runs the parts side by side with other tests; without it, every unit.
# Each raw read is listed as "file:line:column: a host count read unchecked" (or "a host id", "a
# host object") and
# the check fails; so does a translation unit clang-query cannot parse. Without CLANG_QUERY the
# check is skipped (exit 77), except under CI, where it fails.
set -eu
build=$1
src=$2
query=${3:-}
jobs=${4:-2}
part=${5:-1/1}
case "$part" in
    [1-9]*/[1-9]*) ;;
    *)
        echo "check_host_answers: PART is i/n, not $part" >&2
        exit 1
        ;;
esac
index=${part%/*}
parts=${part#*/}
case "$index$parts" in
    *[!0-9]*)
        echo "check_host_answers: PART is i/n, not $part" >&2
        exit 1
        ;;
esac
if [ "$index" -gt "$parts" ]; then
    echo "check_host_answers: part $part does not exist" >&2
    exit 1
fi
if [ -z "$query" ] || ! command -v "$query" >/dev/null 2>&1; then
    echo "check_host_answers: clang-query not found (Debian package clang-tools)" >&2
    if [ -n "${CI:-}" ]; then
        exit 1
    fi
    exit 77
fi
db="$build/compile_commands.json"
if [ ! -f "$db" ]; then
    echo "check_host_answers: no $db (CMAKE_EXPORT_COMPILE_COMMANDS)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The module's translation units: the "file" of every entry whose command makes an object of
# orvia_abaqus_obj (CMake writes "command" before "file" in each entry), each with that object.
awk '
    /"command":/ {
        object = ""
        if (match($0, / -o [^ ]+/)) object = substr($0, RSTART + 4, RLENGTH - 4)
        module = ($0 ~ /orvia_abaqus_obj\.dir\//)
    }
    /"file":/ && module {
        line = $0
        sub(/^[^:]*: *"/, "", line)
        sub(/",? *$/, "", line)
        print line "\t" object
        module = 0
    }
' "$db" | sort -u >"$work/all"
if [ ! -s "$work/all" ]; then
    echo "check_host_answers: no translation unit of orvia_abaqus_obj in $db" >&2
    exit 1
fi
awk -v index_="$index" -v parts="$parts" '(NR - index_) % parts == 0' "$work/all" >"$work/part"
if [ ! -s "$work/part" ]; then
    echo "check_host_answers: part $part holds no translation unit" >&2
    exit 1
fi

# A unit that includes no header of the host interface cannot call one of its operations. Where
# the build's ninja records the headers a unit's object was compiled from, the record is valid and
# none of those files is newer than the object, a unit whose record names no header of the
# interface is passed over; every other unit (another generator, not built, out of date) is
# checked.
if [ -f "$build/build.ninja" ] && command -v ninja >/dev/null 2>&1; then
    : >"$work/units"
    while IFS="$(printf '\t')" read -r unit object; do
        if [ -n "$object" ] && ninja -C "$build" -t deps "$object" >"$work/deps" 2>/dev/null &&
            head -n 1 "$work/deps" | grep -q '(VALID)$' &&
            ! grep -q '/caeapi/include/caeapi/' "$work/deps"; then
            case "$object" in
                /*) made=$object ;;
                *) made=$build/$object ;;
            esac
            # A file of the record that is newer than the object, or gone, is printed.
            newer=$(sed -n 's/^    //p' "$work/deps" |
                xargs -d '\n' sh -c 'find "$@" -prune -newer "$0" -print 2>&1 || echo gone' "$made")
            [ -z "$newer" ] && continue
        fi
        echo "$unit" >>"$work/units"
    done <"$work/part"
    passed=$(($(wc -l <"$work/part") - $(wc -l <"$work/units")))
    if [ "$passed" -gt 0 ]; then
        echo "check_host_answers: $passed of $(wc -l <"$work/part") units include no header of the host interface" >&2
    fi
    if [ ! -s "$work/units" ]; then
        exit 0
    fi
else
    cut -f 1 "$work/part" >"$work/units"
fi

under=$(printf '%s/' "$src" | sed 's|//*$|/|; s/[][\.*^$()+?{}|]/\\&/g')
counts='"::PelmorOrvia::HostCount::Read","::PelmorOrvia::HostCount::Unnoted","::PelmorOrvia::NotedHostValueCount","::PelmorOrvia::NoteRefusedCount","::PelmorOrvia::ReadHostList","::PelmorOrvia::NotedMaxLabel","::PelmorOrvia::HostId::Read"'
ids='"::PelmorOrvia::HostId::Read","::PelmorOrvia::ReadHostLabel","::PelmorOrvia::NotedHostCode","::PelmorOrvia::Uid::FromHost","::PelmorOrvia::Uid::SetHostId"'
objects='"::PelmorOrvia::ReadHostObject","::PelmorOrvia::HostObjectOrNone","::PelmorOrvia::HostObject::Read","::PelmorOrvia::HostObject::OrNone","::PelmorOrvia::SentHostObject","::PelmorOrvia::HostObject::Sent","::PelmorOrvia::RereadHostObject","::PelmorOrvia::HostObject::Reread","::PelmorOrvia::Need","::PelmorOrvia::ReadHostList"'
caeapi='hasDeclContext(namespaceDecl(hasName("Caeapi"), hasDeclContext(namespaceDecl(hasName("Tarvik")))))'
host="ofClass(cxxRecordDecl($caeapi))"
object="returns(pointerType(pointee(hasUnqualifiedDesugaredType(recordType(hasDeclaration(cxxRecordDecl($caeapi)))))))"
# The answer is handed to the check itself: between the call of the host and the check's call stand
# only nodes that change no value (implicit conversions other than to a flag, parentheses, a
# branch of a conditional, temporaries, a smart pointer of the standard library taking the
# object), or, for a list walk, the return of the lambda that fetches an item. An answer that
# passes through any other call first (a module function, another operation of the host, an
# operator), a cast or arithmetic is used raw before it is checked, whatever check encloses it.
# Up to six such nodes are looked through; more read as a raw read.
pass='expr(anyOf(implicitCastExpr(unless(anyOf(hasCastKind("CK_IntegralToBoolean"), hasCastKind("CK_PointerToBoolean")))), parenExpr(), conditionalOperator(), materializeTemporaryExpr(), cxxBindTemporaryExpr(), exprWithCleanups(), cxxFunctionalCastExpr(), cxxConstructExpr(hasDeclaration(cxxConstructorDecl(ofClass(matchesName("^::std::")))))))'
# handed CHECKS: a matcher of an expression that reaches a call of one of CHECKS (a list of names)
# through `pass` nodes only.
handed() {
    at="callExpr(callee(functionDecl(hasAnyName($1))))"
    near="anyOf(hasParent($at), hasParent(expr($pass, hasParent($at))), hasParent(expr($pass, hasParent(expr($pass, hasParent($at))))))"
    fetch="returnStmt(hasParent(compoundStmt(hasParent(cxxMethodDecl(hasParent(cxxRecordDecl(isLambda(), hasParent(lambdaExpr($near)))))))))"
    up="anyOf(hasParent($at), hasParent($fetch))"
    for i in 1 2 3 4 5 6; do
        up="anyOf(hasParent($at), hasParent($fetch), hasParent(expr($pass, $up)))"
    done
    echo "$up"
}
# One matcher, so one walk of each unit: the three kinds are its branches, each bound under its own
# name, and only calls under SRC go on to the branches. The host's classes are told by their
# declaration context, which needs no map of the unit's parents; that map is made only once a call
# of the host under SRC is walked up to its check. A precompiled header of the standard and host
# headers does not pay here: the walk visits every declaration of the unit, those read back from a
# precompiled header too, and reading them back costs about what parsing them does.
cat >"$work/queries" <<EOF
set output diag
set bind-root false
match cxxMemberCallExpr(isExpansionInFileMatching("^$under"), eachOf(cxxMemberCallExpr(callee(cxxMethodDecl($host, returns(isInteger()), matchesName("::Get(Num[A-Za-z0-9]*|Size|IdCount|MaxNodesPerElement|MaxLabel)\$"))), unless($(handed "$counts"))).bind("count"), cxxMemberCallExpr(callee(cxxMethodDecl($host, returns(isInteger()), matchesName("::Get(Id|Label|EntityId|SubEntityId)\$"))), unless($(handed "$ids"))).bind("id"), cxxMemberCallExpr(callee(cxxMethodDecl($host, $object)), unless($(handed "$objects"))).bind("object")))
EOF

# One clang-query a unit, JOBS at once; each writes its own file.
mkdir "$work/out"
n=0
while IFS= read -r unit; do
    n=$((n + 1))
    printf '%s\n%s\n' "$unit" "$work/out/$n"
done <"$work/units" |
    xargs -d '\n' -n 2 -P "$jobs" sh -c '"$0" -p "$1" -f "$2" "$3" >"$4" 2>&1 || echo "exit $?" >>"$4"' \
        "$query" "$build" "$work/queries"

status=0
if grep -l -E ': error:|^exit [0-9]' "$work/out/"* >"$work/failed" 2>/dev/null; then
    for out in $(cat "$work/failed"); do
        echo "check_host_answers: clang-query could not parse a translation unit:" >&2
        grep -m 5 -E ': error:|^exit' "$out" >&2
    done
    status=1
fi
cat "$work/out/"* | sed -n 's/^\(.*\): note: "\(count\|id\|object\)" binds here$/\1 \2/p' | sort -u |
    while read -r place kind; do
        echo "$place: a host $kind read unchecked"
    done >"$work/found"
if [ -s "$work/found" ]; then
    cat "$work/found"
    status=1
fi
exit $status
