#!/usr/bin/env bash
# Side-by-side timings of the deck import and export against other readers and writers of the
# same decks, and how each grows from a small to a large model. Prints a table; not a test.
#
#   bench/compare-readers.sh [WORKDIR]      (default build/release/compare)
#
# Decks are made with gmsh: a unit cube of N^3 C3D8 bricks (hex) or 6 N^3 C3D4 tetrahedra (tet),
# at about 50 k and 500 k elements. Every program runs as a process of its own, started fresh
# for each run (the same allocator state for all), under /usr/bin/time; the figures are the
# median of RUNS runs (default 3): wall time, CPU time (user + system) and peak resident memory.
#
#   import    orvia-host import DECK (release build): the module reads the deck and fills the
#             in-memory host
#   meshio    python3 -c 'meshio.read(DECK)' (the interpreter and meshio's own start included;
#             the row "python start" is that start alone)
#   ccx       ccx -i DECK: CalculiX reading the deck, which holds no step
#   bare      a bare parse of the *NODE and *ELEMENT lines into flat arrays (bench/compare)
#
# Export: orvia-host export --sample box-tet:N, meshio.write of the same mesh (built with numpy
# first, in the same process) and a bare to_chars writer of it; beside them the sample's build
# alone (bench/compare/BuildSample.cpp, the stand-in's box-tet:N made and released), so the
# export can also be read less the build. Growth: mass properties and the model check of
# box-hex:N at the hex sizes.
#
# Needs gmsh, python3-meshio and calculix-ccx (./dev bench installs them).
# HEX_SIZES, TET_SIZES ("small large" cells per side) and RUNS change what is measured;
# ONLY=import measures the reads alone (no export, mass or check rows), ONLY=export the export
# rows alone.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${BUILD:-build/release}
WORK=${1:-$BUILD/compare}
RUNS=${RUNS:-3}
read -r HEX_SMALL HEX_LARGE <<<"${HEX_SIZES:-37 80}"
read -r TET_SMALL TET_LARGE <<<"${TET_SIZES:-20 44}"
PYTHON=${PYTHON:-/usr/bin/python3}
ONLY=${ONLY:-}
EXPORT_TETS="$TET_SMALL $TET_LARGE" GROWTH_HEXES="$HEX_SMALL $HEX_LARGE"
[ "$ONLY" = import ] && EXPORT_TETS="" GROWTH_HEXES=""
[ "$ONLY" = export ] && GROWTH_HEXES=""

for tool in gmsh ccx /usr/bin/time "$PYTHON"; do
    command -v "$tool" >/dev/null || { echo "compare-readers: $tool is missing" >&2; exit 1; }
done
"$PYTHON" -c 'import meshio' 2>/dev/null || { echo "compare-readers: meshio is missing" >&2; exit 1; }

# A build tree made before (a Release tree for profiling, say) is used as it is configured.
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIA_TESTS=OFF \
        >/dev/null
fi
cmake --build "$BUILD" -j "${JOBS:-2}" --target orvia-host orvia_abaqus >/dev/null
HOST="$PWD/$BUILD/orvia-host"
mkdir -p "$WORK"
WORK=$(cd "$WORK" && pwd)
c++ -O2 -std=c++17 -o "$WORK/bare-deck" bench/compare/BareDeck.cpp
c++ -O2 -std=c++17 -Ihost -Ihost/caeapi/include -DMEMHOST_SCHEMA_DIR="\"$PWD/host/memhost/schema\"" \
    -o "$WORK/build-sample" bench/compare/BuildSample.cpp "$BUILD/host/memhost/libmemhost.a"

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

# Runs a command RUNS times in WORK; prints "wall cpu peakMB" as medians.
measure() {
    local i stats="$WORK/time.txt" rows=()
    for ((i = 0; i < RUNS; i++)); do
        (cd "$WORK" && /usr/bin/time -f "%e %U %S %M" -o "$stats" "$@" >/dev/null 2>&1) || {
            echo "compare-readers: failed: $*" >&2
            exit 1
        }
        rows+=("$(awk '{ printf "%.3f %.3f %.1f\n", $1, $2 + $3, $4 / 1024 }' "$stats")")
    done
    printf '%s\n' "${rows[@]}" | awk '{ w[NR] = $1; c[NR] = $2; m[NR] = $3 }
        function median(a, n,   i, j, t) {
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
            return a[int((n + 1) / 2)]
        }
        END { printf "%.3f %.3f %.1f\n", median(w, NR), median(c, NR), median(m, NR) }'
}

declare -A WALL CPU PEAK
row() {
    local key=$1 label=$2 size=$3
    shift 3
    read -r WALL[$key] CPU[$key] PEAK[$key] < <(measure "$@")
    printf '%-34s %9s %9s %9s %10s\n' "$label" "$size" "${WALL[$key]}" "${CPU[$key]}" \
        "${PEAK[$key]}"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.2f" : "-"), a / b }'; }
elements_of() { case $1 in hex) echo $(($2 * $2 * $2)) ;; tet) echo $((6 * $2 * $2 * $2)) ;; esac; }

header() {
    printf '\n%-34s %9s %9s %9s %10s\n' "$1" elements "wall s" "cpu s" "peak MB"
}

READERS="hex tet"
[ "$ONLY" = export ] && READERS=""
for kind in $READERS; do
    small=HEX_SMALL large=HEX_LARGE
    [ "$kind" = tet ] && small=TET_SMALL large=TET_LARGE
    for n in ${!small} ${!large}; do
        make_deck "$kind" "$n"
    done
done

row py "python start (import meshio)" - "$PYTHON" -c 'import meshio'
for kind in $READERS; do
    small=HEX_SMALL large=HEX_LARGE
    [ "$kind" = tet ] && small=TET_SMALL large=TET_LARGE
    for n in ${!small} ${!large}; do
        deck="$kind-$n.inp"
        count=$(elements_of "$kind" "$n")
        megabytes=$(awk -v b="$(stat -c %s "$WORK/$deck")" 'BEGIN { printf "%.1f", b / 1048576 }')
        header "read $deck ($megabytes MB)"
        row "import-$kind-$n" "orvia-host import" "$count" "$HOST" import "$WORK/$deck"
        row "meshio-$kind-$n" "meshio.read" "$count" "$PYTHON" -c \
            "import meshio, sys; meshio.read(sys.argv[1])" "$WORK/$deck"
        cp "$WORK/$deck" "$WORK/ccx-$kind-$n.inp"
        row "ccx-$kind-$n" "ccx (no step)" "$count" ccx -i "ccx-$kind-$n"
        row "bare-$kind-$n" "bare parse" "$count" "$WORK/bare-deck" parse "$WORK/$deck"
        printf '  import: %sx faster than meshio (cpu), %sx than ccx; %sx the bare parse;' \
            "$(ratio "${CPU[meshio-$kind-$n]}" "${CPU[import-$kind-$n]}")" \
            "$(ratio "${CPU[ccx-$kind-$n]}" "${CPU[import-$kind-$n]}")" \
            "$(ratio "${CPU[import-$kind-$n]}" "${CPU[bare-$kind-$n]}")"
        printf ' peak %sx the deck\n' "$(ratio "${PEAK[import-$kind-$n]}" "$megabytes")"
    done
done

for n in $EXPORT_TETS; do
    count=$(elements_of tet "$n")
    header "export box-tet:$n"
    row "export-$n" "orvia-host export" "$count" "$HOST" export --sample "box-tet:$n" \
        --deck "$WORK/export-$n.inp"
    row "meshio-write-$n" "meshio.write (numpy mesh first)" "$count" "$PYTHON" -c "
import sys, numpy as np, meshio
n = int(sys.argv[1]); s = np.arange(n + 1) / n
z, y, x = np.meshgrid(s, s, s, indexing='ij')
points = np.stack([x.ravel(), y.ravel(), z.ravel()], axis=1)
def node(i, j, k): return i + (n + 1) * (j + (n + 1) * k)
k, j, i = np.meshgrid(np.arange(n), np.arange(n), np.arange(n), indexing='ij')
i, j, k = i.ravel(), j.ravel(), k.ravel()
corner = [node(i + (c & 1), j + ((c >> 1) & 1), k + ((c >> 2) & 1)) for c in range(8)]
tets = [(0, 1, 3, 7), (0, 2, 6, 7), (0, 4, 5, 7), (0, 5, 1, 7), (0, 3, 2, 7), (0, 6, 4, 7)]
cells = np.stack([np.stack([corner[c] for c in t], axis=1) for t in tets], axis=1).reshape(-1, 4)
meshio.write(sys.argv[2], meshio.Mesh(points, [('tetra', cells)]))
" "$n" "$WORK/meshio-$n.inp"
    row "bare-write-$n" "bare to_chars writer" "$count" "$WORK/bare-deck" box-tet "$n" \
        "$WORK/bare-$n.inp"
    row "sample-$n" "the sample's build alone" "$count" "$WORK/build-sample" "$n"
    printf '  export: %sx faster than meshio (cpu), %sx the bare writer\n' \
        "$(ratio "${CPU[meshio-write-$n]}" "${CPU[export-$n]}")" \
        "$(ratio "${CPU[export-$n]}" "${CPU[bare-write-$n]}")"
    alone=$(awk -v a="${CPU[export-$n]}" -v b="${CPU[sample-$n]}" 'BEGIN { printf "%.3f", a - b }')
    printf '  export less the build (%s s): %sx faster than meshio, %sx the bare writer\n' \
        "$alone" "$(ratio "${CPU[meshio-write-$n]}" "$alone")" \
        "$(ratio "$alone" "${CPU[bare-write-$n]}")"
done

for n in $GROWTH_HEXES; do
    count=$(elements_of hex "$n")
    header "box-hex:$n"
    row "mass-$n" "orvia-host mass" "$count" "$HOST" mass --sample "box-hex:$n"
    row "check-$n" "orvia-host check" "$count" "$HOST" check --sample "box-hex:$n" --batch
done

growth() {
    local label=$1 small=$2 large=$3 count_small=$4 count_large=$5
    local elements time
    [ -n "${CPU[$large]:-}" ] || return 0
    elements=$(ratio "$count_large" "$count_small")
    time=$(ratio "${CPU[$large]}" "${CPU[$small]}")
    printf '  %-18s cpu grows %6sx for %6sx the elements (%s of linear)\n' "$label" "$time" \
        "$elements" "$(ratio "$time" "$elements")"
}
echo
echo "growth from the small to the large size:"
for kind in $READERS; do
    small=HEX_SMALL large=HEX_LARGE
    [ "$kind" = tet ] && small=TET_SMALL large=TET_LARGE
    growth "import $kind" "import-$kind-${!small}" "import-$kind-${!large}" \
        "$(elements_of "$kind" "${!small}")" "$(elements_of "$kind" "${!large}")"
    growth "meshio $kind" "meshio-$kind-${!small}" "meshio-$kind-${!large}" \
        "$(elements_of "$kind" "${!small}")" "$(elements_of "$kind" "${!large}")"
done
growth "export box-tet" "export-$TET_SMALL" "export-$TET_LARGE" \
    "$(elements_of tet "$TET_SMALL")" "$(elements_of tet "$TET_LARGE")"
[ "$ONLY" = export ] && exit 0
growth "mass box-hex" "mass-$HEX_SMALL" "mass-$HEX_LARGE" \
    "$(elements_of hex "$HEX_SMALL")" "$(elements_of hex "$HEX_LARGE")"
growth "check box-hex" "check-$HEX_SMALL" "check-$HEX_LARGE" \
    "$(elements_of hex "$HEX_SMALL")" "$(elements_of hex "$HEX_LARGE")"
