#!/usr/bin/env bash
# Side-by-side timings of the deck import and export against other readers and writers of the
# same decks, and how each grows from a small to a large model. Prints a table; not a test.
#
#   bench/compare-readers.sh [WORKDIR]      (default build/release/compare)
#
# Decks are made with gmsh: a unit cube of N^3 C3D8 bricks (hex) or 6 N^3 C3D4 tetrahedra (tet),
# at two sizes about ten times apart. The tools of one comparison run interleaved: run 1 of every
# tool, then run 2 of every tool, and so on (RUNS rounds, default 3), so that a change of the
# machine's load moves every tool alike; each run is a fresh process under /usr/bin/time. The
# figures are medians: wall time, CPU time (user + system), peak resident memory, and where a
# tool times its own work inside its process, that CPU time ("work" column).
#
# Import of a gmsh deck:
#   import      orvia-host import DECK (the module reads the deck and fills the in-memory host)
#   meshio      meshio.read(DECK) in python3; "work" is meshio.read alone, timed inside the
#               process (the interpreter's and meshio's start are not its work)
#   ccx         ccx -i DECK: CalculiX reading the deck, which holds no step
#   bare parse  the floor: the *NODE, *ELEMENT, *NSET and *ELSET lines streamed through a fixed
#               buffer into arrays reserved up front (bench/compare/BareDeck.cpp)
# Export of the stand-in's box samples (box-tet:N, box-hex:N):
#   export      orvia-host export --sample ... (whole process: the sample's build included)
#   Export      the module's Export entry alone, timed inside one process after the sample is
#               built (bench/compare/TimedExport.cpp); its instructions are those of the call
#   meshio      meshio.write of the same mesh; "work" is meshio.write alone (numpy builds the
#               mesh first, outside the timing)
#   bare writer the floor: the exporter's deck byte for byte (checked with cmp), its mesh lines
#               formatted with to_chars and the rest copied from the exporter's own deck; its
#               work, time and instructions, are the write alone (its main)
# A deck as an analyst writes it (deck:N): the brick deck of N cells per side with two materials,
# two solid sections, node sets on the bottom and the top face, the lower half of the elements
# listed as a set (LOWER, 256,000 elements at N=80) and the upper half generated, and two steps:
# the first fixes the bottom, pulls the top and puts gravity on LOWER; the second restates each
# (OP=MOD on *BOUNDARY and *CLOAD, the default on *DLOAD), pulls harder and adds gravity on
# UPPER. Beside it the same deck without its steps, so the steps' cost reads as the ratio of the
# two imports:
#   import      orvia-host import of the deck
#   no steps    orvia-host import of the deck less its steps
#   meshio      meshio.read of the deck
#   ccx         ccx -i of the deck less its steps (with them ccx would solve)
#   bare parse  the floor, as above, on the deck
# Growth: mass properties and the model check of box-hex:N at the hex sizes.
# Decks whose cost could grow with a square (STEP_SIZES, SECTION_SIZES: "small large", 4x apart):
#   steps-K     a bar of K bricks held at one end and K steps, step k adding a force on the k-th
#               end node: the load of step k is active in every later step (K(K+1)/2 places of a
#               load in a step, each held by reference)
#   sections-S  a bar of 40 S bricks in S element sets of 40, a *SOLID SECTION on each
# Each is imported; growth is read by instructions against the deck's size. The steps decks
# are exported again too (export-steps-K, from the imported model): the deck it writes restates
# in every step each load active in it, so it grows as K(K+1)/2 load blocks, and its growth is
# read against those blocks as well as against K.
#
# Instructions: where valgrind is installed (INSTR=0 turns it off), each module row and each
# floor runs once more under callgrind and the instructions it executed (all its processes, or
# the timed call alone where a row says so) are printed beside the times; INSTR=all counts the
# other tools' rows too (meshio and ccx: minutes each at the large sizes). Growth is read by
# instructions, which the machine's load does not move, with CPU time beside them; each row and
# each summary line gives instructions first, for the CPU figures of a few rounds on a shared
# machine move by tens of percent.
#
# Needs gmsh, python3-meshio and calculix-ccx (./dev bench installs them).
# HEX_SIZES, TET_SIZES, DECK_SIZES ("small large" cells per side) and RUNS change what is
# measured; ONLY=import measures the reads alone (no export, mass or check rows), ONLY=deck the
# analyst's deck alone, ONLY=export the export rows alone, ONLY=squares the steps and sections
# decks alone. PREBUILT=DIR measures the orvia-host,
# liborvia_abaqus.so and host/memhost/libmemhost.a kept in DIR (copies of an earlier build, for
# a table before a change) instead of building; the decks still go to WORKDIR.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/callgrind-count.sh
. bench/bar-mesh.sh

BUILD=${BUILD:-build/release}
WORK=${1:-$BUILD/compare}
RUNS=${RUNS:-3}
read -r HEX_SMALL HEX_LARGE <<<"${HEX_SIZES:-37 80}"
read -r TET_SMALL TET_LARGE <<<"${TET_SIZES:-20 44}"
read -r DECK_SMALL DECK_LARGE <<<"${DECK_SIZES:-40 80}"
read -r STEP_SMALL STEP_LARGE <<<"${STEP_SIZES:-250 1000}"
read -r SECTION_SMALL SECTION_LARGE <<<"${SECTION_SIZES:-250 1000}"
PYTHON=${PYTHON:-/usr/bin/python3}
ONLY=${ONLY:-}
INSTR=${INSTR:-1}
command -v valgrind >/dev/null || INSTR=0
READERS="hex tet" DECKS="$DECK_SMALL $DECK_LARGE" EXPORTS="tet hex"
SQUARES="steps sections"
GROWTH_HEXES="$HEX_SMALL $HEX_LARGE"
[ "$ONLY" = import ] && EXPORTS="" GROWTH_HEXES=""
[ "$ONLY" = deck ] && READERS="" EXPORTS="" GROWTH_HEXES="" SQUARES=""
[ "$ONLY" = export ] && READERS="" DECKS="" GROWTH_HEXES="" SQUARES=""
[ "$ONLY" = squares ] && READERS="" DECKS="" EXPORTS="" GROWTH_HEXES=""

for tool in gmsh ccx /usr/bin/time "$PYTHON"; do
    command -v "$tool" >/dev/null || { echo "compare-readers: $tool is missing" >&2; exit 1; }
done
"$PYTHON" -c 'import meshio' 2>/dev/null || { echo "compare-readers: meshio is missing" >&2; exit 1; }

# A build tree made before (a Release tree for profiling, say) is used as it is configured.
if [ -n "${PREBUILT:-}" ]; then
    BUILD=$PREBUILT
else
    if [ ! -f "$BUILD/CMakeCache.txt" ]; then
        cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIA_TESTS=OFF \
            -DORVIA_UNITY=ON >/dev/null
    fi
    cmake --build "$BUILD" -j "${JOBS:-2}" --target orvia-host orvia_abaqus >/dev/null
    # The floors (bench/CMakeLists.txt: a tree without Google Benchmark has no bench folder).
    cmake --build "$BUILD" -j "${JOBS:-2}" --target bare-deck timed-export >/dev/null 2>&1 || true
fi
# BUILD (and PREBUILT) may be relative to the repository or absolute.
[ -d "$BUILD" ] || { echo "compare-readers: no build tree at $BUILD" >&2; exit 1; }
BUILD=$(cd "$BUILD" && pwd)
HOST="$BUILD/orvia-host"
MODULE="$BUILD/liborvia_abaqus.so"
[ -f "$MODULE" ] || MODULE=$(find "$BUILD" -name 'liborvia_abaqus.so' | head -n 1)
export ORVIA_MODULE=$MODULE
mkdir -p "$WORK"
WORK=$(cd "$WORK" && pwd)
# The floors, built with the tree; a tree without them (PREBUILT, say) has them compiled here,
# against its own stand-in library.
if [ -x "$BUILD/bench/bare-deck" ] && [ -x "$BUILD/bench/timed-export" ]; then
    cp "$BUILD/bench/bare-deck" "$BUILD/bench/timed-export" "$WORK"/
else
    c++ -O2 -std=c++17 -o "$WORK/bare-deck" bench/compare/BareDeck.cpp
    c++ -O2 -std=c++17 -Ihost -Ihost/caeapi/include \
        -DMEMHOST_SCHEMA_DIR="\"$PWD/host/memhost/schema\"" -o "$WORK/timed-export" \
        bench/compare/TimedExport.cpp "$BUILD/host/memhost/libmemhost.a" -ldl
fi

# A deck of the cube: hex or tet, n cells per side.
make_deck() {
    local kind=$1 n=$2 deck="$WORK/$1-$2.inp" recombine=""
    [ -s "$deck" ] && return 0
    [ "$kind" = hex ] && recombine="Recombine;"
    cat >"$WORK/$kind-$n.geo" <<EOF
Point(1) = {0, 0, 0, 1};
Extrude {1, 0, 0} { Point{1}; Layers{$n}; $recombine }
Extrude {0, 1, 0} { Line{1}; Layers{$n}; $recombine }
Extrude {0, 0, 1} { Surface{5}; Layers{$n}; $recombine }
Physical Volume("SOLID") = {1};
EOF
    gmsh -3 "$WORK/$kind-$n.geo" -format inp -o "$deck" >/dev/null
}

# The labels of the nodes of a brick deck whose z is Z, sixteen to a line, under *NSET, NSET=NAME.
face_set() {
    awk -F', *' -v name="$1" -v z="$2" '
        BEGIN { print "*NSET, NSET=" name }
        /^\*/ { nodes = toupper($0) ~ /^\*NODE([ ,]|$)/; next }
        nodes && ($4 - z) * ($4 - z) < 1e-18 {
            line = line (count % 16 ? ", " : "") $1
            if (++count % 16 == 0) { print line; line = "" }
        }
        END { if (line != "") print line }' "$3"
}
# The analyst's deck of n cells per side (deck-N.inp) and the same deck less its steps
# (deck-N-nosteps.inp), made from the brick deck.
make_analyst_deck() {
    local n=$1 deck="$WORK/deck-$1.inp" bare="$WORK/deck-$1-nosteps.inp" half=$(($1 * $1 * $1 / 2))
    [ -s "$deck" ] && [ -s "$bare" ] && return 0
    make_deck hex "$n"
    {
        cat "$WORK/hex-$n.inp"
        face_set BOTTOM 0 "$WORK/hex-$n.inp"
        face_set TOP 1 "$WORK/hex-$n.inp"
        echo "*ELSET, ELSET=LOWER"
        awk -v last="$half" 'BEGIN { for (e = 1; e <= last; ++e)
                                         printf "%d%s", e, (e % 16 && e < last) ? ", " : "\n" }'
        echo "*ELSET, ELSET=UPPER, GENERATE"
        echo "$((half + 1)), $((n * n * n)), 1"
        printf '%s\n' "*MATERIAL, NAME=STEEL" "*ELASTIC" "210000., 0.3" "*DENSITY" "7.85E-9" \
            "*MATERIAL, NAME=ALUMINIUM" "*ELASTIC" "70000., 0.33" "*DENSITY" "2.7E-9" \
            "*SOLID SECTION, ELSET=LOWER, MATERIAL=STEEL" \
            "*SOLID SECTION, ELSET=UPPER, MATERIAL=ALUMINIUM"
    } >"$bare"
    {
        cat "$bare"
        printf '%s\n' "*STEP" "*STATIC" "*BOUNDARY" "BOTTOM, 1, 3" "*CLOAD" "TOP, 3, -1." \
            "*DLOAD" "LOWER, GRAV, 9810., 0., 0., -1." "*NODE PRINT, NSET=TOP" "U" "*END STEP" \
            "*STEP" "*STATIC" "*BOUNDARY, OP=MOD" "BOTTOM, 1, 3" "*CLOAD, OP=MOD" "TOP, 3, -2." \
            "*DLOAD" "LOWER, GRAV, 9810., 0., 0., -1." "UPPER, GRAV, 9810., 1., 0., 0." \
            "*NODE PRINT, NSET=TOP" "U" "*END STEP"
    } >"$deck"
}

# A bar of n bricks along x (four nodes a cross-section, 4i+1 .. 4i+4 at x = i), its elements
# 1 .. n in BAR, and STEEL.
bar_deck() {
    bar_mesh "$1"
    printf '*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n'
}
# steps-K.inp and sections-S.inp (see the head of this script).
make_square_decks() {
    local k=$1 deck
    deck="$WORK/steps-$k.inp"
    [ -s "$deck" ] || {
        bar_deck "$k"
        printf '%s\n' "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL" "*NSET, NSET=ROOT" "1, 2, 3, 4" \
            "*BOUNDARY" "ROOT, 1, 3"
        awk -v k="$k" 'BEGIN { for (s = 1; s <= k; ++s)
            printf "*STEP\n*STATIC\n*CLOAD\n%d, 2, 1.\n*END STEP\n", 4 * s + 1 }'
    } >"$deck"
    deck="$WORK/sections-$k.inp"
    [ -s "$deck" ] || {
        bar_deck $((40 * k))
        awk -v k="$k" 'BEGIN { for (s = 0; s < k; ++s)
            printf "*ELSET, ELSET=S%d, GENERATE\n%d, %d, 1\n*SOLID SECTION, ELSET=S%d, MATERIAL=STEEL\n",
                s, 40 * s + 1, 40 * s + 40, s }'
    } >"$deck"
}

# Python snippets that time their own work inside the process and print it to the file $WORKFILE.
MESHIO_READ='
import os, sys, time, meshio
t = time.process_time(); meshio.read(sys.argv[1]); t = time.process_time() - t
open(os.environ["WORKFILE"], "w").write("%.4f\n" % t)'
MESHIO_WRITE='
import os, sys, time, numpy as np, meshio
n = int(sys.argv[1]); kind = sys.argv[2]; s = np.arange(n + 1) / n
z, y, x = np.meshgrid(s, s, s, indexing="ij")
points = np.stack([x.ravel(), y.ravel(), z.ravel()], axis=1)
def node(i, j, k): return i + (n + 1) * (j + (n + 1) * k)
k, j, i = np.meshgrid(np.arange(n), np.arange(n), np.arange(n), indexing="ij")
i, j, k = i.ravel(), j.ravel(), k.ravel()
corner = [node(i + (c & 1), j + ((c >> 1) & 1), k + ((c >> 2) & 1)) for c in range(8)]
if kind == "tet":
    shapes, name = [(0, 1, 3, 7), (0, 2, 6, 7), (0, 4, 5, 7), (0, 5, 1, 7), (0, 3, 2, 7), (0, 6, 4, 7)], "tetra"
else:
    shapes, name = [(0, 1, 3, 2, 4, 5, 7, 6)], "hexahedron"
cells = np.stack([np.stack([corner[c] for c in t], axis=1) for t in shapes], axis=1).reshape(-1, len(shapes[0]))
mesh = meshio.Mesh(points, [(name, cells)])
t = time.process_time(); meshio.write(sys.argv[3], mesh, file_format="abaqus"); t = time.process_time() - t
open(os.environ["WORKFILE"], "w").write("%.4f\n" % t)'

# One comparison: add rows with `tool KEY LABEL COMMAND...`, then `run_tools SIZE` runs them
# interleaved and prints a line each.
declare -A WALL CPU PEAK WORKCPU INSN TOGGLE
declare -a KEYS=() LABELS=() COMMANDS=()
tool() {
    KEYS+=("$1")
    LABELS+=("$2")
    shift 2
    COMMANDS+=("$(printf '%q ' "$@")")
}
median() {
    tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'
}
run_tools() {
    local size=$1 r t key stats="$WORK/time.txt" workfile="$WORK/work.txt"
    declare -A walls cpus peaks works
    for ((r = 0; r < RUNS; r++)); do
        for t in "${!KEYS[@]}"; do
            key=${KEYS[$t]}
            rm -f "$workfile"
            (cd "$WORK" && WORKFILE="$workfile" /usr/bin/time -f "%e %U %S %M" -o "$stats" \
                bash -c "${COMMANDS[$t]}" >"$WORK/out-$key.txt" 2>&1) || {
                echo "compare-readers: failed: ${COMMANDS[$t]}" >&2
                cat "$WORK/out-$key.txt" >&2
                exit 1
            }
            read -r w u s m <"$stats"
            walls[$key]+=" $w"
            cpus[$key]+=" $(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.3f", u + s }')"
            peaks[$key]+=" $(awk -v m="$m" 'BEGIN { printf "%.1f", m / 1024 }')"
            if [ -s "$workfile" ]; then
                works[$key]+=" $(cat "$workfile")"
            elif grep -q '^work cpu ' "$WORK/out-$key.txt"; then
                works[$key]+=" $(awk '/^work cpu / { print $3 }' "$WORK/out-$key.txt")"
            fi
        done
    done
    for t in "${!KEYS[@]}"; do
        key=${KEYS[$t]}
        WALL[$key]=$(echo "${walls[$key]}" | median)
        CPU[$key]=$(echo "${cpus[$key]}" | median)
        PEAK[$key]=$(echo "${peaks[$key]}" | median)
        WORKCPU[$key]=$(echo "${works[$key]:-}" | median)
        INSN[$key]=-
        case $INSTR:$key in
            1:import-* | 1:export-* | 1:Export-* | 1:bare-* | 1:mass-* | 1:check-* | all:*)
                INSN[$key]=$(instructions "${COMMANDS[$t]}" "${TOGGLE[$key]:-}") ;;
        esac
        printf '%-30s %9s %14s %8s %8s %8s %9s\n' "${LABELS[$t]}" "$size" "${INSN[$key]}" \
            "${CPU[$key]}" "${WORKCPU[$key]}" "${WALL[$key]}" "${PEAK[$key]}"
    done
    KEYS=() LABELS=() COMMANDS=()
}
# The instructions a command executes (all its processes), counted by callgrind; with a function
# name, only the instructions inside that function (and what it calls).
instructions() {
    # (The timed runs checked the command's exit; the tools that time their own work write it to
    # a file of their own here.)
    (cd "$WORK" && WORKFILE="$WORK/work-counted.txt" count_instructions /dev/null "${2:-}" \
        bash -c "$1" || true)
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0 && a != "-") printf "%.2f", a / b; else printf "-" }'; }
elements_of() { case $1 in hex) echo $(($2 * $2 * $2)) ;; tet) echo $((6 * $2 * $2 * $2)) ;; esac; }
sizes_of() { if [ "$1" = tet ]; then echo "$TET_SMALL $TET_LARGE"; else echo "$HEX_SMALL $HEX_LARGE"; fi; }
megabytes_of() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f", b / 1048576 }'; }
header() {
    printf '\n%-30s %9s %14s %8s %8s %8s %9s\n' "$1" elements instructions "cpu s" "work s" \
        "wall s" "peak MB"
}

for kind in $READERS; do
    for n in $(sizes_of "$kind"); do
        make_deck "$kind" "$n"
    done
done
for n in $DECKS; do
    make_analyst_deck "$n"
done

if [ -n "$SQUARES" ]; then
    for k in $STEP_SMALL $STEP_LARGE $SECTION_SMALL $SECTION_LARGE; do
        make_square_decks "$k"
    done
fi

echo "RUNS=$RUNS rounds, tools interleaved; medians. $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores"
for kind in $READERS; do
    for n in $(sizes_of "$kind"); do
        deck="$kind-$n.inp"
        count=$(elements_of "$kind" "$n")
        megabytes=$(megabytes_of "$WORK/$deck")
        cp "$WORK/$deck" "$WORK/ccx-$kind-$n.inp"
        header "read $deck ($megabytes MB)"
        tool "import-$kind-$n" "orvia-host import" "$HOST" import "$WORK/$deck"
        tool "meshio-$kind-$n" "meshio.read" "$PYTHON" -c "$MESHIO_READ" "$WORK/$deck"
        tool "ccx-$kind-$n" "ccx (no step)" ccx -i "ccx-$kind-$n"
        tool "bare-$kind-$n" "bare parse" "$WORK/bare-deck" parse "$WORK/$deck"
        run_tools "$count"
        printf '  import: %sx the bare parse by instructions (%sx by cpu); peak %sx the deck;' \
            "$(ratio "${INSN[import-$kind-$n]}" "${INSN[bare-$kind-$n]}")" \
            "$(ratio "${CPU[import-$kind-$n]}" "${CPU[bare-$kind-$n]}")" \
            "$(ratio "${PEAK[import-$kind-$n]}" "$megabytes")"
        printf ' by cpu (one machine, noisy): %sx faster than meshio.read alone (%sx its process), %sx than ccx\n' \
            "$(ratio "${WORKCPU[meshio-$kind-$n]}" "${CPU[import-$kind-$n]}")" \
            "$(ratio "${CPU[meshio-$kind-$n]}" "${CPU[import-$kind-$n]}")" \
            "$(ratio "${CPU[ccx-$kind-$n]}" "${CPU[import-$kind-$n]}")"
    done
done

for n in $DECKS; do
    deck="deck-$n.inp"
    count=$(elements_of hex "$n")
    megabytes=$(megabytes_of "$WORK/$deck")
    cp "$WORK/deck-$n-nosteps.inp" "$WORK/ccx-deck-$n.inp"
    header "read $deck ($megabytes MB; LOWER $((count / 2)) elements)"
    tool "import-deck-$n" "orvia-host import" "$HOST" import "$WORK/$deck"
    tool "import-nosteps-$n" "import, no steps ($(megabytes_of "$WORK/deck-$n-nosteps.inp") MB)" \
        "$HOST" import "$WORK/deck-$n-nosteps.inp"
    tool "meshio-deck-$n" "meshio.read" "$PYTHON" -c "$MESHIO_READ" "$WORK/$deck"
    tool "ccx-deck-$n" "ccx (no steps)" ccx -i "ccx-deck-$n"
    tool "bare-deck-$n" "bare parse" "$WORK/bare-deck" parse "$WORK/$deck"
    run_tools "$count"
    printf '  import: %sx the deck without its steps by instructions (%sx by cpu); %sx the bare parse by instructions; peak %sx the deck;' \
        "$(ratio "${INSN[import-deck-$n]}" "${INSN[import-nosteps-$n]}")" \
        "$(ratio "${CPU[import-deck-$n]}" "${CPU[import-nosteps-$n]}")" \
        "$(ratio "${INSN[import-deck-$n]}" "${INSN[bare-deck-$n]}")" \
        "$(ratio "${PEAK[import-deck-$n]}" "$megabytes")"
    printf ' by cpu (noisy): %sx faster than meshio.read alone, %sx than ccx\n' \
        "$(ratio "${WORKCPU[meshio-deck-$n]}" "${CPU[import-deck-$n]}")" \
        "$(ratio "${CPU[ccx-deck-$n]}" "${CPU[import-deck-$n]}")"
done

for shape in $SQUARES; do
    [ "$shape" = steps ] && sizes="$STEP_SMALL $STEP_LARGE" || sizes="$SECTION_SMALL $SECTION_LARGE"
    for k in $sizes; do
        header "read $shape-$k.inp ($(megabytes_of "$WORK/$shape-$k.inp") MB)"
        tool "import-$shape-$k" "orvia-host import" "$HOST" import "$WORK/$shape-$k.inp"
        [ "$shape" = steps ] && tool "export-$shape-$k" "orvia-host export (import too)" "$HOST" \
            export --from-deck "$WORK/$shape-$k.inp" --deck "$WORK/$shape-$k-out.inp"
        run_tools "$k"
    done
done

# The bare writer's frame: the exporter's deck without its node and element data lines, a
# marker where each block's lines were.
make_frame() {
    awk '/^\*/ { block = ""; if (toupper($0) ~ /^\*NODE([ ,]|$)/) block = "n";
                 else if (toupper($0) ~ /^\*ELEMENT([ ,]|$)/) block = "e";
                 print; marked = 0; next }
         block != "" && /^[ 0-9-]/ { if (!marked) { print (block == "n" ? "@NODES" : "@ELEMENTS"); marked = 1 }
                                     next }
         { print }' "$1" >"$2"
}
OTHER_FLOORS=""
for kind in $EXPORTS; do
    for n in $(sizes_of "$kind"); do
        count=$(elements_of "$kind" "$n")
        sample="box-$kind:$n"
        "$HOST" export --sample "$sample" --deck "$WORK/reference-$kind-$n.inp" >/dev/null
        make_frame "$WORK/reference-$kind-$n.inp" "$WORK/frame-$kind-$n.txt"
        "$WORK/bare-deck" write "$WORK/frame-$kind-$n.txt" "box-$kind" "$n" "$WORK/bare-$kind-$n.inp" \
            >/dev/null
        same="the same bytes"
        if ! cmp -s "$WORK/reference-$kind-$n.inp" "$WORK/bare-$kind-$n.inp"; then
            same="OTHER BYTES (not a fair floor)"
            OTHER_FLOORS+=" box-$kind:$n ($(cmp "$WORK/reference-$kind-$n.inp" "$WORK/bare-$kind-$n.inp" 2>&1 | head -n 1))"
        fi
        header "export $sample ($(awk -v b="$(stat -c %s "$WORK/reference-$kind-$n.inp")" 'BEGIN { printf "%.1f", b / 1048576 }') MB)"
        tool "export-$kind-$n" "orvia-host export" "$HOST" export --sample "$sample" \
            --deck "$WORK/export-$kind-$n.inp"
        tool "Export-$kind-$n" "Export alone (in process)" "$WORK/timed-export" "$MODULE" \
            "box-$kind" "$n" "$WORK/timed-$kind-$n.inp"
        tool "meshio-write-$kind-$n" "meshio.write" "$PYTHON" -c "$MESHIO_WRITE" "$n" "$kind" \
            "$WORK/meshio-$kind-$n.inp"
        tool "bare-write-$kind-$n" "bare writer" "$WORK/bare-deck" write \
            "$WORK/frame-$kind-$n.txt" "box-$kind" "$n" "$WORK/bare-$kind-$n.inp"
        TOGGLE[Export-$kind-$n]=Export TOGGLE[bare-write-$kind-$n]=main
        run_tools "$count"
        printf '  Export: %sx the bare writer by instructions (%sx by cpu), %sx faster than meshio.write alone by cpu; the bare writer wrote %s\n' \
            "$(ratio "${INSN[Export-$kind-$n]}" "${INSN[bare-write-$kind-$n]}")" \
            "$(ratio "${WORKCPU[Export-$kind-$n]}" "${WORKCPU[bare-write-$kind-$n]}")" \
            "$(ratio "${WORKCPU[meshio-write-$kind-$n]}" "${WORKCPU[Export-$kind-$n]}")" "$same"
    done
done

for n in $GROWTH_HEXES; do
    count=$(elements_of hex "$n")
    header "box-hex:$n"
    tool "mass-$n" "orvia-host mass" "$HOST" mass --sample "box-hex:$n"
    tool "check-$n" "orvia-host check" "$HOST" check --sample "box-hex:$n" --batch
    run_tools "$count"
done

growth() {
    local label=$1 small=$2 large=$3 count_small=$4 count_large=$5 what=${6:-elements} elements time insn
    [ -n "${CPU[$large]:-}" ] || return 0
    elements=$(ratio "$count_large" "$count_small")
    # A tool that times its own work grows by that work, else by its process's CPU time.
    if [ "${WORKCPU[$large]:--}" != - ]; then
        time=$(ratio "${WORKCPU[$large]}" "${WORKCPU[$small]}")
    else
        time=$(ratio "${CPU[$large]}" "${CPU[$small]}")
    fi
    insn=$(ratio "${INSN[$large]:--}" "${INSN[$small]:--}")
    printf '  %-18s %6sx the %s: instructions %6sx (%s of linear), cpu %6sx (%s of linear)\n' \
        "$label" "$elements" "$what" "$insn" "$(ratio "$insn" "$elements")" "$time" \
        "$(ratio "$time" "$elements")"
}
echo
echo "growth from the small to the large size:"
for kind in $READERS; do
    read -r small large <<<"$(sizes_of "$kind")"
    for job in import meshio bare; do
        growth "$job $kind" "$job-$kind-$small" "$job-$kind-$large" \
            "$(elements_of "$kind" "$small")" "$(elements_of "$kind" "$large")"
    done
done
for job in import nosteps meshio bare; do
    stem=$job-deck
    [ "$job" = nosteps ] && stem=import-nosteps
    growth "$job deck" "$stem-$DECK_SMALL" "$stem-$DECK_LARGE" \
        "$(elements_of hex "$DECK_SMALL")" "$(elements_of hex "$DECK_LARGE")"
done
[[ " $SQUARES " == *" steps "* ]] &&
    growth "import steps" "import-steps-$STEP_SMALL" "import-steps-$STEP_LARGE" "$STEP_SMALL" "$STEP_LARGE" steps
[[ " $SQUARES " == *" steps "* ]] && {
    growth "export steps" "export-steps-$STEP_SMALL" "export-steps-$STEP_LARGE" "$STEP_SMALL" \
        "$STEP_LARGE" steps
    growth "  by load blocks" "export-steps-$STEP_SMALL" "export-steps-$STEP_LARGE" \
        $((STEP_SMALL * (STEP_SMALL + 1) / 2)) $((STEP_LARGE * (STEP_LARGE + 1) / 2)) "load blocks"
}
[[ " $SQUARES " == *" sections "* ]] &&
    growth "import sections" "import-sections-$SECTION_SMALL" "import-sections-$SECTION_LARGE" \
        "$SECTION_SMALL" "$SECTION_LARGE" sections
for kind in $EXPORTS; do
    read -r small large <<<"$(sizes_of "$kind")"
    growth "Export box-$kind" "Export-$kind-$small" "Export-$kind-$large" \
        "$(elements_of "$kind" "$small")" "$(elements_of "$kind" "$large")"
done
for job in mass check; do
    growth "$job box-hex" "$job-$HEX_SMALL" "$job-$HEX_LARGE" \
        "$(elements_of hex "$HEX_SMALL")" "$(elements_of hex "$HEX_LARGE")"
done
# A floor that writes other bytes than the exporter measures something else: the figures above
# that compare against it are not read, and the run fails.
if [ -n "${OTHER_FLOORS:-}" ]; then
    echo "compare-readers: the bare writer wrote other bytes than the exporter:$OTHER_FLOORS" >&2
    exit 1
fi
