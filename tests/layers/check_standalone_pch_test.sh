#!/bin/sh
# The standalone check (cmake/StandaloneCheck.cmake) parses a unit after precompiled standard
# headers only where the unit includes them itself before its first line of code, so a missing
# standard include still fails it. A planted project: one unity batch whose first source includes
# <map>, <string> and <vector>, so the batch compiles; after it, sources and headers that use what
# they do not include before using it; and a batch whose build precompiles <string>, led by a
# source that uses it without including it; and a target whose parse precompiles a project header
# most of its sources include, with a header and a source that use it before including it, a
# second header that the rest of its sources include, with a source that uses a header before
# including it, and a third that includes the first, for the sources that reach both. The
# build passes; standalone-check fails and names each of them (where a header is parsed as the
# first include of its source, the source fails with it); a source that includes what it uses is
# parsed after a precompiled set (clang), the largest its leading lines reach, and passes.
#   check_standalone_pch_test.sh ROOT CMAKE CXX GENERATOR
set -eu
root=$1
cmake=$2
cxx=$3
generator=${4:-Ninja}
keep_going=-k
[ "$generator" = Ninja ] && keep_going="-k 0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/src
mkdir -p "$src"
cp "$root/cmake/StandaloneCheck.cmake" "$src/"

cat >"$src/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.18)
project(planted CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_compile_options(-Wall -Werror)
include(StandaloneCheck.cmake)
set(sources first.cpp good.cpp lean.cpp late.cpp twin.cpp)
add_library(planted STATIC ${sources})
target_include_directories(planted PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
set_source_files_properties(${sources} PROPERTIES UNITY_GROUP all)
set_target_properties(planted PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
                      ORVIA_COMPILED_ALONE ${CMAKE_CURRENT_SOURCE_DIR}/first.cpp)
orvia_standalone(planted FILES ${CMAKE_CURRENT_SOURCE_DIR}/lean.h ${CMAKE_CURRENT_SOURCE_DIR}/twin.h)
# A batch whose build precompiles <string>: its first source counts as compiled alone only where
# it includes <string> itself.
add_library(batched STATIC built/lead.cpp built/after.cpp)
target_precompile_headers(batched PRIVATE <string>)
set_source_files_properties(built/lead.cpp built/after.cpp PROPERTIES UNITY_GROUP built)
set_target_properties(batched PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
                      ORVIA_COMPILED_ALONE ${CMAKE_CURRENT_SOURCE_DIR}/built/lead.cpp
                      ORVIA_BUILD_PCH batched ORVIA_PCH_HEADERS string)
orvia_standalone(batched)
# A target whose sources share project headers, precompiled for their parse (LOCAL_PCH): most of
# them fixture.h, some of those deep.h (which includes fixture.h), the rest gadget.h, each in a
# batch of its own.
set(fixtured f1.cpp f2.cpp f3.cpp f4.cpp f5.cpp f6.cpp f7.cpp f8.cpp f9.cpp f10.cpp f11.cpp)
list(TRANSFORM fixtured PREPEND fixtured/)
set(gadgets g1.cpp g2.cpp g3.cpp g4.cpp g5.cpp g6.cpp g7.cpp g8.cpp g9.cpp)
list(TRANSFORM gadgets PREPEND fixtured/)
set(deeps d1.cpp d2.cpp d3.cpp d4.cpp d5.cpp d6.cpp d7.cpp d8.cpp d9.cpp)
list(TRANSFORM deeps PREPEND fixtured/)
add_library(fixtured STATIC ${fixtured} ${gadgets} ${deeps})
target_include_directories(fixtured PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fixtured)
set_source_files_properties(${fixtured} PROPERTIES UNITY_GROUP fixtured)
set_source_files_properties(${gadgets} PROPERTIES UNITY_GROUP gadgets)
set_source_files_properties(${deeps} PROPERTIES UNITY_GROUP deeps)
set_target_properties(fixtured PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
                      ORVIA_COMPILED_ALONE "${CMAKE_CURRENT_SOURCE_DIR}/fixtured/f1.cpp;${CMAKE_CURRENT_SOURCE_DIR}/fixtured/g1.cpp;${CMAKE_CURRENT_SOURCE_DIR}/fixtured/d1.cpp")
orvia_standalone(fixtured HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/fixtured LOCAL_PCH)
EOF
mkdir -p "$src/fixtured"
cat >"$src/fixtured/fixture.h" <<'EOF'
#pragma once

#include <map>
#include <string>

struct Fixture {
    std::map<std::string, int> names;
};
EOF
for n in 1 2 3 6 7 8 9 10 11; do
    printf '#include "fixture.h"\n\nFixture f%s() { return {}; }\n' $n >"$src/fixtured/f$n.cpp"
done
# A larger header on top of fixture.h: the sources that include it are parsed after a set of it,
# and the other sources of fixture.h after fixture.h's.
printf '#pragma once\n\n#include <vector>\n\n#include "fixture.h"\n\nstruct Deep {\n    std::vector<Fixture> layers;\n};\n' \
    >"$src/fixtured/deep.h"
for n in 1 2 3 4 5 6 7 8 9; do
    printf '#include "deep.h"\n\nDeep d%s() { return {}; }\n' $n >"$src/fixtured/d$n.cpp"
done
printf '#pragma once\n\n#include <vector>\n\nstruct Gadget {\n    std::vector<int> parts;\n};\n' \
    >"$src/fixtured/gadget.h"
printf '#pragma once\n\nstruct Widget {\n    int size;\n};\n' >"$src/fixtured/widget.h"
for n in 1 2 3 4 5 6 7 9; do
    printf '#include "gadget.h"\n#include "widget.h"\n\nGadget g%s(Widget) { return {}; }\n' $n \
        >"$src/fixtured/g$n.cpp"
done
# A source parsed after gadget.h that includes widget.h only after its first line of code, which
# uses it (widget.h is a batch-mate's include, so the batch compiles).
cat >"$src/fixtured/g8.cpp" <<'EOF'
#include "gadget.h"

Gadget g8(Widget);

#include "widget.h"

Gadget g8(Widget) { return {}; }
EOF
# A header that uses Fixture without including fixture.h; its source includes fixture.h after it.
cat >"$src/fixtured/leans.h" <<'EOF'
#pragma once

inline Fixture makeLeaning() { return {}; }
EOF
cat >"$src/fixtured/f4.cpp" <<'EOF'
#include "leans.h"
#include "fixture.h"

Fixture f4() { return makeLeaning(); }
EOF
# A source that includes fixture.h only after its first line of code, which uses it.
cat >"$src/fixtured/f5.cpp" <<'EOF'
#include <string>

Fixture f5();

#include "fixture.h"

Fixture f5() { return {}; }
EOF
mkdir -p "$src/built"
cat >"$src/built/lead.cpp" <<'EOF'
#include <vector>

std::vector<std::string> leadNames() { return {}; }
EOF
cat >"$src/built/after.cpp" <<'EOF'
#include <string>

std::string afterName() { return "after"; }
EOF
# The batch's first source, compiled alone by the build: what the batch-mates lean on.
cat >"$src/first.cpp" <<'EOF'
#include <map>
#include <string>
#include <vector>

std::map<std::string, std::vector<int>> firstTable() { return {}; }
EOF
# Includes what it uses: passes, after the precompiled <string> and <vector>.
cat >"$src/good.cpp" <<'EOF'
#include <string>
#include <vector>

std::vector<std::string> goodNames() { return {"a"}; }
EOF
# A header that uses std::string and includes nothing; its one user includes <string> after it.
cat >"$src/lean.h" <<'EOF'
#pragma once

inline std::string leanName() { return "lean"; }
EOF
cat >"$src/lean.cpp" <<'EOF'
#include "lean.h"

#include <string>
#include <vector>

std::vector<std::string> leanNames() { return {leanName()}; }
EOF
# A source that includes <string> only after its first line of code, which uses it.
cat >"$src/late.cpp" <<'EOF'
#include <vector>

std::vector<std::string> lateNames();

#include <string>

std::vector<std::string> lateNames() { return {}; }
EOF
# A header that uses std::string and includes <vector> only; its source includes <string> after it.
cat >"$src/twin.h" <<'EOF'
#pragma once

#include <vector>

std::vector<std::string> twinNames();
EOF
cat >"$src/twin.cpp" <<'EOF'
#include "twin.h"

#include <string>

std::vector<std::string> twinNames() { return {"twin"}; }
EOF

"$cmake" -S "$src" -B "$work/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" >"$work/configure" 2>&1 || {
    cat "$work/configure" >&2
    exit 1
}
if ! "$cmake" --build "$work/build" --target planted batched fixtured >"$work/build.log" 2>&1; then
    echo "the planted batch does not compile, so it proves nothing:" >&2
    cat "$work/build.log" >&2
    exit 1
fi
if "$cmake" --build "$work/build" --target standalone-check -- $keep_going >"$work/check.log" 2>&1; then
    echo "standalone-check passed sources and headers that lack an include they use:" >&2
    cat "$work/check.log" >&2
    exit 1
fi
status=0
for name in lean.h late.cpp twin.h lead.cpp leans.h f5.cpp g8.cpp; do
    if ! grep -q "$name:[0-9]*:[0-9]*: error" "$work/check.log"; then
        echo "standalone-check did not name $name:" >&2
        status=1
    fi
done
for name in good.cpp first.cpp after.cpp f2.cpp f3.cpp f6.cpp g2.cpp g9.cpp d2.cpp d9.cpp; do
    if grep -q "$name:[0-9]*:[0-9]*: error" "$work/check.log"; then
        echo "standalone-check failed $name, which includes what it uses:" >&2
        status=1
    fi
done
# Under clang the sound source is parsed after a precompiled set: the precompiled path is the one
# this test holds to.
if "$cxx" --version | grep -q clang &&
    ! grep '"file": ".*/good\.cpp"' -B 3 "$work/build/compile_commands.json" |
    grep -q include-pch; then
    echo "good.cpp was not parsed after a precompiled set of standard headers" >&2
    status=1
fi
# g2.cpp reaches gadget.h and not fixture.h: it is parsed after a set of gadget.h. d2.cpp reaches
# deep.h and through it fixture.h: it is parsed after the larger set, deep.h's, and f2.cpp, which
# reaches fixture.h only, after fixture.h's.
if "$cxx" --version | grep -q clang; then
    for pair in g2:gadget f2:fixture d2:deep; do
        source=${pair%%:*}
        header=${pair#*:}
        set_of=$(grep "\"file\": \".*/fixtured/$source\\.cpp\"" -B 3 "$work/build/compile_commands.json" |
            sed -n 's/.*-include-pch -Xclang \([^ ]*\)\.pch .*/\1/p')
        if [ -z "$set_of" ] || ! grep -q "/$header\\.h\"" "$set_of"; then
            echo "$source.cpp was not parsed after its target's own precompiled $header.h" >&2
            status=1
        fi
    done
fi
# Under clang with its clang-check, the units are parsed many to a process, each on its own: the
# failing and the sound units above shared processes.
if grep -q '^ORVIA_STANDALONE_CLANG_CHECK:INTERNAL=.' "$work/build/CMakeCache.txt" &&
    ! grep -q 'Parsing [0-9]* units of fixtured, each on its own' "$work/check.log"; then
    echo "clang-check was found but did not parse the units" >&2
    status=1
fi
if [ "$status" -ne 0 ]; then
    cat "$work/check.log" >&2
fi
exit "$status"
