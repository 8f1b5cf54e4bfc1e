#!/bin/sh
# Runs check_host_answers.sh on a translation unit made here, which reads host counts, ids and
# objects raw and checked (on one line, across lines, in a condition, inside a list walk's lambda,
# through a module method of the same name, handed straight on to another host operation, passed
# through a module function, arithmetic, a cast or a flag inside a check, used in a list walk's item lambda,
# on an instance of a class template of the interface), and compares what the check lists with the
# raw reads planted.
#   check_host_answers_test.sh ROOT CLANG_QUERY
set -eu
root=$1
query=${2:-}
script=$(dirname "$0")/check_host_answers.sh
if [ -z "$query" ] || ! command -v "$query" >/dev/null 2>&1; then
    echo "check_host_answers_test: clang-query not found (Debian package clang-tools)" >&2
    if [ -n "${CI:-}" ]; then
        exit 1
    fi
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/sets"
cat >"$work/src/sets/Reads.cpp" <<'SRC'
#include <vector>
#include "caeapi/IGroup.h"
#include "caeapi/IGroupManager.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/Uid.h"
using namespace PelmorOrvia;
struct OwnGroup {
    int GetNumNodes() const { return 3; }
    int GetId() const { return 1; }
};
int Reads(const Tarvik::Caeapi::IGroupManager& groups, const Tarvik::Caeapi::IGroup& group,
          const OwnGroup& own) {
    const int raw = groups.GetNumGroups();
    const int checked = HostCount::Read(groups.GetNumGroups(), "groups").Value();
    const int spread = HostCount::Read(
        group.GetNumNodes(),
        "the nodes", kMostHostLabels).Value();
    for (int i = 0; i < group.GetNumElements(); ++i) {
    }
    const int again = HostCount::Unnoted(groups.GetMaxLabel(), 10).Value();
    const int most = groups.GetMaxLabel() + 1;
    const int label = ReadHostLabel(group.GetLabel(), "a label");
    const Uid uid = Uid::FromHost(group.GetId());
    const int id = group.GetId();
    std::vector<int> sized(static_cast<unsigned>(own.GetNumNodes() + own.GetId()));
    return raw + checked + spread + again + most + label + id + uid.hostId +
           static_cast<int>(sized.size()) + (group.GetLabel() > 0 ? 1 : 0);
}
struct OwnManager {
    OwnGroup* GetGroup(int) const { return nullptr; }
};
int Objects(const Tarvik::Caeapi::IGroupManager& groups, const Tarvik::Caeapi::IGroup& group,
            const OwnManager& own) {
    std::unique_ptr<Tarvik::Caeapi::IGroup> raw(groups.GetGroup(0));
    std::unique_ptr<Tarvik::Caeapi::IGroup> checked =
        ReadHostObject(groups.GetGroup(1), "group 2").Take();
    std::unique_ptr<Tarvik::Caeapi::IGroup> none =
        HostObjectOrNone(groups.GetMatchingGroup(&group)).Take();
    int held = 0;
    ReadHostList(
        2, "groups", [&](int i) { return std::unique_ptr<Tarvik::Caeapi::IGroup>(groups.GetGroup(i)); },
        [&](std::unique_ptr<Tarvik::Caeapi::IGroup>) { ++held; });
    if (groups.GetMatchingGroup(
            &group) != nullptr) {
        ++held;
    }
    std::unique_ptr<Tarvik::Caeapi::IGroup> handed =
        HostObjectOrNone(groups.GetMatchingGroup(groups.GetGroup(3))).Take();
    return held + (own.GetGroup(0) != nullptr ? 1 : 0) + (raw != nullptr) + (checked != nullptr) +
           (none != nullptr) + (handed != nullptr);
}
int Own(int answered) { return answered * 2; }
Tarvik::Caeapi::IGroup* Own(Tarvik::Caeapi::IGroup* answered) { return answered; }
int Through(const Tarvik::Caeapi::IGroupManager& groups, const Tarvik::Caeapi::IGroup& group) {
    const int count = HostCount::Read(Own(group.GetNumNodes()), "the nodes").Value();
    const int sum = HostCount::Read(group.GetNumElements() + 1, "the elements").Value();
    const int id = HostId::Read(Own(group.GetId()), "an id").Get().value_or(0);
    std::unique_ptr<Tarvik::Caeapi::IGroup> owned =
        ReadHostObject(Own(groups.GetGroup(5)), "group 6").Take();
    int held = 0;
    ReadHostList(
        2, "groups", [&](int i) { return std::unique_ptr<Tarvik::Caeapi::IGroup>(groups.GetGroup(i)); },
        [&](std::unique_ptr<Tarvik::Caeapi::IGroup>) { held += group.GetNumNodes(); });
    const int direct = HostCount::Read((group.GetNumNodes()), "the nodes").Value() +
                       HostId::Read(static_cast<int>(group.GetId()), "an id").Get().value_or(0);
    const int either =
        HostCount::Read(held > 0 ? group.GetNumNodes() : group.GetNumElements(), "x").Value();
    const int flag = HostCount::Read(group.GetNumNodes() ? 1 : 0, "y").Value();
    return count + sum + id + held + direct + either + flag + (owned != nullptr);
}
namespace Tarvik::Caeapi {
template <typename T>
class IList {
public:
    virtual ~IList() = default;
    virtual int GetNumItems() const = 0;
};
}  // namespace Tarvik::Caeapi
int Templated(const Tarvik::Caeapi::IList<int>& list) {
    return list.GetNumItems() + HostCount::Read(list.GetNumItems(), "the items").Value();
}
SRC
cat >"$work/compile_commands.json" <<EOF
[
{
  "directory": "$work",
  "command": "/usr/bin/clang++ -I$root/src -I$root/host/caeapi/include -std=c++17 -o src/CMakeFiles/orvia_abaqus_obj.dir/sets/Reads.cpp.o -c $work/src/sets/Reads.cpp",
  "file": "$work/src/sets/Reads.cpp"
}
]
EOF
expected="$work/src/sets/Reads.cpp:13:21: a host count read unchecked
$work/src/sets/Reads.cpp:18:25: a host count read unchecked
$work/src/sets/Reads.cpp:21:22: a host count read unchecked
$work/src/sets/Reads.cpp:24:20: a host id read unchecked
$work/src/sets/Reads.cpp:27:46: a host id read unchecked
$work/src/sets/Reads.cpp:34:49: a host object read unchecked
$work/src/sets/Reads.cpp:43:9: a host object read unchecked
$work/src/sets/Reads.cpp:48:50: a host object read unchecked
$work/src/sets/Reads.cpp:55:43: a host count read unchecked
$work/src/sets/Reads.cpp:56:37: a host count read unchecked
$work/src/sets/Reads.cpp:57:37: a host id read unchecked
$work/src/sets/Reads.cpp:59:28: a host object read unchecked
$work/src/sets/Reads.cpp:63:64: a host count read unchecked
$work/src/sets/Reads.cpp:65:54: a host id read unchecked
$work/src/sets/Reads.cpp:68:38: a host count read unchecked
$work/src/sets/Reads.cpp:80:12: a host count read unchecked"
if found=$(sh "$script" "$work" "$work/src" "$query" 1); then
    echo "the check passed a unit with raw reads" >&2
    exit 1
fi
if [ "$found" != "$expected" ]; then
    echo "expected:" >&2
    echo "$expected" >&2
    echo "found:" >&2
    echo "$found" >&2
    exit 1
fi
# The same unit with the raw reads taken out passes.
sed -i -e 's/const int raw = groups.GetNumGroups();/const int raw = 0;/' \
    -e 's/i < group.GetNumElements()/i < 0/' \
    -e 's/const int most = groups.GetMaxLabel() + 1;/const int most = 0;/' \
    -e 's/const int id = group.GetId();/const int id = 0;/' \
    -e 's/(group.GetLabel() > 0 ? 1 : 0)/0/' \
    -e 's/raw(groups.GetGroup(0))/raw/' \
    -e 's/if (groups.GetMatchingGroup(/if (HostObjectOrNone(groups.GetMatchingGroup(/' \
    -e 's/            &group) != nullptr) {/            \&group)).Held()) {/' \
    -e 's/GetMatchingGroup(groups.GetGroup(3))/GetMatchingGroup(\&group)/' \
    -e 's/Read(Own(group.GetNumNodes())/Read(group.GetNumNodes()/' \
    -e 's/Read(group.GetNumElements() + 1,/Read(group.GetNumElements(),/' \
    -e 's/Read(Own(group.GetId())/Read(group.GetId()/' \
    -e 's/ReadHostObject(Own(groups.GetGroup(5))/ReadHostObject(groups.GetGroup(5)/' \
    -e 's/held += group.GetNumNodes();/++held;/' \
    -e 's/static_cast<int>(group.GetId())/group.GetId()/' \
    -e 's/Read(group.GetNumNodes() ? 1 : 0,/Read(group.GetNumNodes(),/' \
    -e 's/return list.GetNumItems() + /return /' "$work/src/sets/Reads.cpp"
if ! found=$(sh "$script" "$work" "$work/src" "$query" 1); then
    echo "the check failed a unit without raw reads:" >&2
    echo "$found" >&2
    exit 1
fi
