#!/usr/bin/env bash
# The scaling sweep: no record kind of a deck may cost more than in proportion to its count.
#
#   bench/scaling-sweep.sh [KIND ...]           (default: every kind of the table below)
#
# Each kind of record the reader takes is written into a deck of its own on one fixed mesh (a
# bar of BAR bricks, BAR=1600 by default, with its material), at three counts: none, N and 4N
# (SIZES="N 4N", default "100 400"). Every deck is imported into an empty host and exported
# again, all in one process that loads the module once (orvia-sweep-runner, bench/sweep), under
# callgrind, and the instructions of each call of the module's Import and Export entries are
# read apart. A kind's cost at a count is its deck's instructions less
# those of its deck at count 0 (the mesh and what the kind needs once, such as a surface
# interaction), and its growth is the cost at 4N over 4 times the cost at N: 1 is linear. A kind
# whose import or export grows by more than LIMIT (default 1.15) of linear fails the sweep; one
# that costs less than FLOOR instructions at 4N (default 2 million: an entry that passes the kind
# by) shows "flat".
#
# Before it is measured, every deck's import is checked: it exits 0 (nothing passed over), and
# the listing's ledger row of the kind holds and sends the count of records the deck was made
# with, so that a kind is measured as the reader took it and not as lines it passed over.
#
# The kinds are the rows of KINDS below: each names the ledger row of the import listing its
# records are counted in, and a generator of its lines. The ledger's kinds are read from the
# import's own table (src/import/ImportLedger.h), and those that no row of the sweep varies are
# printed at the end, so that a kind the reader learns is seen here until the sweep varies it.
# The keywords are read from the reader's keyword table (src/reader/scanner/DeckTokenList.h):
# each is either varied by kinds of the sweep or listed, with why, as not varied (KEYWORDS
# below); those not varied are printed at the end, and a keyword that is neither fails the sweep,
# whichever kinds are selected.
#
# Instructions are counted where valgrind is installed and the build is not a sanitizer build;
# else only the checks above run, and the measurement is skipped with a message (CHECK_ONLY=1
# skips it; REQUIRE_MEASURE=1 fails instead). BUILD (default build/release) is the build tree,
# WORK (default $BUILD/scaling) where the decks go; SHARD=i/n runs the kinds whose place in KINDS
# is i modulo n. ./dev bench runs the whole sweep; ctest runs every kind at small counts in
# shards (bench/CMakeLists.txt: a sanitizer tree builds a plain orvia-host beside it for them), so
# that CI fails on a square that comes back.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/callgrind-count.sh
. bench/bar-mesh.sh

BUILD=${BUILD:-build/release}
[ -d "$BUILD" ] || { echo "scaling-sweep: no build tree at $BUILD" >&2; exit 1; }
BUILD=$(cd "$BUILD" && pwd)
WORK=${WORK:-$BUILD/scaling}
read -r SMALL LARGE <<<"${SIZES:-100 400}"
BAR=${BAR:-1600}
LIMIT=${LIMIT:-1.15}
FLOOR=${FLOOR:-2000000}
HOST=${HOST:-$BUILD/orvia-host}
[ -x "$HOST" ] || { echo "scaling-sweep: no orvia-host in $BUILD" >&2; exit 1; }
mkdir -p "$WORK"
WORK=$(cd "$WORK" && pwd)

MEASURE=1
if [ -n "${CHECK_ONLY:-}" ]; then
    MEASURE=0
elif ! command -v valgrind >/dev/null; then
    echo "scaling-sweep: valgrind is not installed: the decks are checked, not measured"
    [ -z "${REQUIRE_MEASURE:-}" ] || { echo "scaling-sweep: FAILED (nothing measured)" >&2; exit 1; }
    MEASURE=0
fi
if [ "$MEASURE" = 1 ] && grep -qi '^ORVIA_SANITIZE:BOOL=ON' "$BUILD/CMakeCache.txt" 2>/dev/null; then
    # AddressSanitizer's shadow memory and valgrind cannot share one process: a sanitizer tree
    # measures through the plain build it makes beside it (bench/CMakeLists.txt).
    echo "scaling-sweep: $BUILD is a sanitizer build: the decks are checked, not measured"
    [ -z "${REQUIRE_MEASURE:-}" ] || { echo "scaling-sweep: FAILED (nothing measured)" >&2; exit 1; }
    MEASURE=0
fi
if [ "$((SMALL * 4))" -ne "$LARGE" ]; then
    echo "scaling-sweep: SIZES=\"$SMALL $LARGE\": the large count must be 4 times the small" >&2
    exit 1
fi

# ---- The decks ------------------------------------------------------------------------------
# The bar: BAR bricks along x, four nodes a cross-section (4i+1 .. 4i+4 at x = i), elements
# 1 .. BAR in BAR, nodes 4i+1 .. 4i+4 of the end in TIP, the root fixed; STEEL, and a section on
# BAR unless the kind brings its own sections.
mesh() {
    bar_mesh "$BAR"
    awk -v n="$BAR" -v section="$1" 'BEGIN {
        printf "*NSET, NSET=ROOT\n1, 2, 3, 4\n*NSET, NSET=TIP\n%d, %d, %d, %d\n",
            4 * n + 1, 4 * n + 2, 4 * n + 3, 4 * n + 4
        print "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.85E-9"
        if (section) print "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL"
        print "*BOUNDARY\nROOT, 1, 3" }'
}
# Element k's faces S1 (x = k-1 side ... the bottom, nodes 1-4) and S2 (the top) as surfaces.
# rows K FROM TO: awk's loop over k = FROM .. TO printing the format with k as every argument.
rows() {
    awk -v from="$2" -v to="$3" -v format="$1" 'BEGIN {
        for (k = from; k <= to; ++k) printf format, k, k, k, k, k, k, k, k }'
}
step() { printf '*STEP\n*STATIC\n%s\n*END STEP\n' "$1"; }
steps() {
    local n=$1 body=$2 k
    for ((k = 1; k <= n; k++)); do
        step "${body//@K@/$k}"
    done
}

gen_node_sets() { [ "$1" -eq 0 ] || rows '*NSET, NSET=N%d\n' 1 "$1" | awk '{ print; print NR * 4 + 1 ", " NR * 4 + 2 }'; }
gen_element_sets() { [ "$1" -eq 0 ] || rows '*ELSET, ELSET=E%d\n%d\n' 1 "$1"; }
gen_surfaces() { [ "$1" -eq 0 ] || rows '*SURFACE, NAME=F%d, TYPE=ELEMENT\n%d, S1\n' 1 "$1"; }
gen_sections() {
    # Sections of two elements each; the rest of the bar keeps one section.
    local n=$1
    [ "$n" -eq 0 ] || awk -v n="$n" 'BEGIN { for (k = 1; k <= n; ++k)
        printf "*ELSET, ELSET=S%d, GENERATE\n%d, %d, 1\n*SOLID SECTION, ELSET=S%d, MATERIAL=STEEL\n",
            k, 2 * k - 1, 2 * k, k }'
    echo "*ELSET, ELSET=REST, GENERATE"
    echo "$((2 * n + 1)), $BAR, 1"
    echo "*SOLID SECTION, ELSET=REST, MATERIAL=STEEL"
}
gen_materials() { [ "$1" -eq 0 ] || rows '*MATERIAL, NAME=M%d\n*ELASTIC\n%d., 0.3\n*DENSITY\n1E-9\n' 1 "$1"; }
gen_orientations() {
    [ "$1" -eq 0 ] || rows '*ORIENTATION, NAME=O%d\n1., 0., 0., 0., 1., 0.\n' 1 "$1"
}
gen_amplitudes() {
    [ "$1" -eq 0 ] || rows '*AMPLITUDE, NAME=A%d\n0., 0., 1., 1.\n' 1 "$1"
    step "$([ "$1" -eq 0 ] || rows '*CLOAD, AMPLITUDE=A%d\nTIP, 2, 1.\n' 1 "$1")"
}
gen_equations() {
    # Node 4k+3 follows node 4k+4 in x.
    [ "$1" -eq 0 ] || awk -v n="$1" 'BEGIN { for (k = 1; k <= n; ++k)
        printf "*EQUATION\n2\n%d, 1, 1., %d, 1, -1.\n", 4 * k + 3, 4 * k + 4 }'
}
gen_couplings() {
    # Element 2k-1's face S1 held by node 4(2k-2)+3, which lies on no such face.
    [ "$1" -eq 0 ] || awk -v n="$1" 'BEGIN { for (k = 1; k <= n; ++k)
        printf "*SURFACE, NAME=C%d, TYPE=ELEMENT\n%d, S1\n*COUPLING, REF NODE=%d, SURFACE=C%d, CONSTRAINT NAME=K%d\n*KINEMATIC\n1, 3\n",
            k, 2 * k - 1, 4 * (2 * k - 2) + 3, k, k }'
}
pair_surfaces() {
    # Element 2k-1's face S3 and element 2k's face S5: two sides apart on one bar; pair 0 on the
    # bar's last two elements.
    awk -v n="$1" -v bar="$BAR" 'BEGIN {
        printf "*SURFACE, NAME=A0, TYPE=ELEMENT\n%d, S3\n*SURFACE, NAME=B0, TYPE=ELEMENT\n%d, S5\n", bar - 1, bar
        for (k = 1; k <= n; ++k)
        printf "*SURFACE, NAME=A%d, TYPE=ELEMENT\n%d, S3\n*SURFACE, NAME=B%d, TYPE=ELEMENT\n%d, S5\n",
            k, 2 * k - 1, k, 2 * k }'
}
gen_contact_pairs() {
    printf '%s\n' "*SURFACE INTERACTION, NAME=SI" "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD"
    pair_surfaces "$1"
    rows '*CONTACT PAIR, INTERACTION=SI, TYPE=SURFACE TO SURFACE\nA%d, B%d\n' 0 "$1"
}
gen_contact_interactions() {
    # A surface interaction of its own for every pair.
    pair_surfaces "$1"
    rows '*SURFACE INTERACTION, NAME=SI%d\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n*FRICTION\n0.%d1\n*CONTACT PAIR, INTERACTION=SI%d, TYPE=SURFACE TO SURFACE\nA%d, B%d\n' 0 "$1"
}
gen_ties() {
    pair_surfaces "$1"
    rows '*TIE, NAME=T%d\nA%d, B%d\n' 0 "$1"
}
gen_steps_cload() { steps "$1" $'*CLOAD\nTIP, 2, @K@.'; }
gen_steps_cload_new() { steps "$1" $'*CLOAD, OP=NEW\nTIP, 2, @K@.'; }
gen_steps_boundary() { steps "$1" $'*BOUNDARY\nTIP, 2, 2, 0.@K@'; }
gen_steps_dload() { steps "$1" $'*DLOAD\nBAR, GRAV, 9810., 0., 0., -1.\n1, P2, @K@.'; }
gen_steps_dsload() {
    echo "*SURFACE, NAME=END, TYPE=ELEMENT"
    echo "$BAR, S2"
    steps "$1" $'*DSLOAD\nEND, P, @K@.'
}
gen_steps_temperature() { steps "$1" $'*TEMPERATURE\nTIP, @K@.'; }
gen_steps_output() {
    steps "$1" $'*CLOAD, OP=MOD\nTIP, 2, @K@.\n*NODE PRINT, NSET=TIP\nU\n*EL PRINT, ELSET=BAR\nS\n*NODE FILE, NSET=TIP\nU\n*EL FILE, ELSET=BAR\nS'
}
gen_model_changes() {
    echo "*ELSET, ELSET=GONE"
    echo "$BAR"
    # Removed in odd steps, added again in even ones.
    local k
    for ((k = 1; k <= $1; k++)); do
        step "*MODEL CHANGE, TYPE=ELEMENT, $([ $((k % 2)) = 1 ] && echo REMOVE || echo ADD)
GONE"
    done
}
# Steps after a first that holds 200 loads, one a node, and one on TIP: each restates, with
# OP=MOD, three of the nodes' loads (in turn) and TIP's, each with a value of its own; the loads
# active in a step stay 201 whatever the count.
gen_steps_restated() {
    local k
    step "$(awk 'BEGIN { for (k = 1; k <= 200; ++k) printf "*CLOAD\n%d, 2, %d.\n", 4 * k + 1, k }')
*CLOAD
TIP, 3, 1."
    for ((k = 1; k <= $1; k++)); do
        step "*CLOAD, OP=MOD
$((4 * (k % 200) + 5)), 2, $k.5
$((4 * ((k + 67) % 200) + 5)), 2, -$k.
$((4 * ((k + 133) % 200) + 5)), 2, $k.
TIP, 3, $k.25"
    done
}
# Steps as the export writes them: every step gives the load active since the first again,
# under its header name and with the same value, and a load of its own, named and valued apart.
gen_header_loads() {
    local k
    for ((k = 1; k <= $1; k++)); do
        step "**%
**%Comment Held (ComponentForceField)
**%
*CLOAD, OP=NEW
TIP, 2, 1.
**%
**%Comment Pull-$k (ComponentForceField)
**%
*CLOAD
$((4 * (k % 1000) + 5)), 3, $k."
    done
}
# Materials, each with its elastic values at two temperatures.
gen_material_tables() {
    [ "$1" -eq 0 ] || rows '*MATERIAL, NAME=T%d\n*ELASTIC\n%d., 0.3, 20.\n%d.5, 0.3, 100.\n' 1 "$1"
}
# One elastic table of rows at rising temperatures.
gen_long_table() {
    printf '*MATERIAL, NAME=LONG\n*ELASTIC\n'
    awk -v n="$1" 'BEGIN { for (k = 0; k <= n; ++k) printf "%d., 0.3, %d.\n", 200000 + k, k }'
}
# Lines of initial temperatures on the set of every node, each one replacing the one before.
gen_initial_conditions() {
    printf '*NSET, NSET=ALLN, GENERATE\n1, %d, 1\n' $((4 * BAR + 4))
    [ "$1" -eq 0 ] || rows '*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALLN, %d.\n' 1 "$1"
}
# Nodes generated beside the bar: n by one *NGEN line (into set GL, with its two ends), n by one
# *NFILL line between two one-node sets, and a copy of GL (n + 2 nodes) by *NCOPY; none at 0.
gen_node_generation() {
    local n=$1
    [ "$n" -eq 0 ] && return 0
    printf '*NODE\n100001, 0., 0., 10.\n%d, 1., 0., 10.\n' $((100002 + n))
    printf '*NGEN, NSET=GL\n100001, %d, 1\n' $((100002 + n))
    printf '*NODE, NSET=FA\n300001, 0., 1., 10.\n*NODE, NSET=FB\n%d, 1., 1., 10.\n' $((300002 + n))
    printf '*NFILL\nFA, FB, %d, 1\n' $((n + 1))
    printf '*NCOPY, OLD SET=GL, CHANGE NUMBER=400000, SHIFT\n0., 0., 1.\n0., 0., 0., 0., 0., 1., 0.\n'
}
gen_includes() {
    local k
    for ((k = 1; k <= $1; k++)); do
        printf '*NSET, NSET=I%d\n%d\n' "$k" "$((4 * k + 1))" >"$WORK/include-$k.inp"
        echo "*INCLUDE, INPUT=include-$k.inp"
    done
}

# KIND | ledger row of its records | whether its mesh carries the bar's section
KINDS=(
    "node_sets|node set members|1"
    "element_sets|element set members|1"
    "surfaces|-|1"
    "sections|sections|0"
    "materials|materials|1"
    "orientations|orientations|1"
    "amplitudes|amplitudes|1"
    "equations|equations|1"
    "couplings|couplings|1"
    "contact_pairs|contact pairs|1"
    "contact_interactions|contact pairs|1"
    "ties|ties|1"
    "steps_cload|steps|1"
    "steps_cload_new|steps|1"
    "steps_boundary|steps|1"
    "steps_dload|steps|1"
    "steps_dsload|steps|1"
    "steps_temperature|steps|1"
    "steps_output|output requests|1"
    "model_changes|steps|1"
    "includes|node set members|1"
    "steps_restated|steps|1"
    "header_loads|steps|1"
    "material_tables|materials|1"
    "long_table|-|1"
    "initial_conditions|initial conditions|1"
    "node_generation|nodes|1"
)

# Every keyword of the reader's table (src/reader/scanner/DeckTokenList.h): the kinds above that
# vary its records, or "-" and why no kind does. A keyword the reader learns that is neither
# varied nor listed here fails the sweep (its check runs with every selection of kinds).
KEYWORDS=(
    "*NSET|node_sets includes|"
    "*ELSET|element_sets sections model_changes|"
    "*SURFACE|surfaces couplings contact_pairs ties steps_dsload|"
    "*SOLID SECTION|sections|"
    "*MATERIAL|materials|"
    "*ELASTIC|materials material_tables long_table|"
    "*DENSITY|materials|"
    "*ORIENTATION|orientations|"
    "*AMPLITUDE|amplitudes|"
    "*EQUATION|equations|"
    "*COUPLING|couplings|"
    "*KINEMATIC|couplings|"
    "*CONTACT PAIR|contact_pairs contact_interactions|"
    "*SURFACE INTERACTION|contact_interactions|"
    "*SURFACE BEHAVIOR|contact_interactions|"
    "*FRICTION|contact_interactions|"
    "*TIE|ties|"
    "*STEP|steps_cload steps_output model_changes|"
    "*STATIC|steps_cload steps_output model_changes|"
    "*END STEP|steps_cload steps_output model_changes|"
    "*CLOAD|steps_cload steps_cload_new amplitudes steps_output steps_restated header_loads|"
    "*BOUNDARY|steps_boundary|"
    "*DLOAD|steps_dload|"
    "*DSLOAD|steps_dsload|"
    "*TEMPERATURE|steps_temperature|"
    "*NODE PRINT|steps_output|"
    "*EL PRINT|steps_output|"
    "*NODE FILE|steps_output|"
    "*EL FILE|steps_output|"
    "*MODEL CHANGE|model_changes|"
    "*NODE|-|the fixed mesh itself: its growth is that of the bare meshes of bench/compare-readers.sh"
    "*ELEMENT|-|the fixed mesh itself: its growth is that of the bare meshes of bench/compare-readers.sh"
    "*HEADING|-|once in a deck"
    "*PHYSICAL CONSTANTS|-|once in a deck"
    "*CONTROLS|-|once in a step (a second block in a step is named, not held): the steps kinds vary the steps it stands in"
    "*NGEN|node_generation|"
    "*NFILL|node_generation|"
    "*NCOPY|node_generation|"
    "*ELGEN|-|generates nodes or elements (the mesh grows with it, not a count of records on it): not varied yet"
    "*ELCOPY|-|generates nodes or elements (the mesh grows with it, not a count of records on it): not varied yet"
    "*NMAP|-|generates nodes or elements (the mesh grows with it, not a count of records on it): not varied yet"
    "*BEAM GENERAL SECTION|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*BEAM SECTION|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*SHELL SECTION|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*MEMBRANE SECTION|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*GASKET SECTION|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*SECTION POINTS|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*PRE-TENSION SECTION|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*MASS|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*ROTARY INERTIA|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*SPRING|-|a section kind beside *SOLID SECTION (sections varies that one): not varied yet"
    "*EXPANSION|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*CONDUCTIVITY|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*SPECIFIC HEAT|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*LATENT HEAT|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*PLASTIC|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*CREEP|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*HYPERELASTIC|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*HYPERFOAM|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*VISCOELASTIC|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*FAIL STRAIN|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*FAIL STRESS|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*BIAXIAL TEST DATA|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*PLANAR TEST DATA|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*UNIAXIAL TEST DATA|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*VOLUMETRIC TEST DATA|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*SHEAR TEST DATA|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*COMBINED TEST DATA|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*GASKET BEHAVIOR|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*GASKET ELASTICITY|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*GASKET THICKNESS BEHAVIOR|-|a material property beside *ELASTIC and *DENSITY (materials varies those): not varied yet"
    "*BUCKLE|-|a step procedure beside *STATIC (the step kinds vary that one): not varied yet"
    "*FREQUENCY|-|a step procedure beside *STATIC (the step kinds vary that one): not varied yet"
    "*HEAT TRANSFER|-|a step procedure beside *STATIC (the step kinds vary that one): not varied yet"
    "*CFLUX|-|a thermal load, read in a heat transfer step: not varied yet"
    "*DFLUX|-|a thermal load, read in a heat transfer step: not varied yet"
    "*FILM|-|a thermal load, read in a heat transfer step: not varied yet"
    "*SFILM|-|a thermal load, read in a heat transfer step: not varied yet"
    "*FILM PROPERTY|-|a film coefficient table a thermal load names: not varied yet"
    "*CFILM|-|a thermal load, read in a heat transfer step: not varied yet"
    "*RADIATE|-|a thermal load, read in a heat transfer step: not varied yet"
    "*CONTACT FILE|-|an output request beside those steps_output makes: not varied yet"
    "*CONTACT PRINT|-|an output request beside those steps_output makes: not varied yet"
    "*CONTACT OUTPUT|-|an output request beside those steps_output makes: not varied yet"
    "*NODE OUTPUT|-|an output request beside those steps_output makes: not varied yet"
    "*ELEMENT OUTPUT|-|an output request beside those steps_output makes: not varied yet"
    "*OUTPUT|-|an output request beside those steps_output makes: not varied yet"
    "*MPC|-|a constraint or interaction beside those the sweep makes: not varied yet"
    "*RIGID BODY|-|a constraint or interaction beside those the sweep makes: not varied yet"
    "*DISTRIBUTING|-|a constraint or interaction beside those the sweep makes: not varied yet"
    "*KINEMATIC COUPLING|-|a constraint or interaction beside those the sweep makes: not varied yet"
    "*CLEARANCE|-|a constraint or interaction beside those the sweep makes: not varied yet"
    "*CONTACT INTERFERENCE|-|a constraint or interaction beside those the sweep makes: not varied yet"
    "*CHANGE FRICTION|-|a constraint or interaction beside those the sweep makes: not varied yet"
    "*GAP CONDUCTANCE|-|a constraint or interaction beside those the sweep makes: not varied yet"
    "*SYSTEM|-|model data of another kind: not varied yet"
    "*TRANSFORM|-|model data of another kind: not varied yet"
    "*NODAL THICKNESS|-|model data of another kind: not varied yet"
    "*INITIAL CONDITIONS|initial_conditions|"
    "*CENTROID|-|model data of another kind: not varied yet"
    "*SHEAR CENTER|-|model data of another kind: not varied yet"
)

# The count of records of that ledger row in a deck of count n: the base deck's and n more (the
# output kind makes four requests a step, a node set two members, node generation 3n + 6 nodes).
expected_held() {
    local kind=$1 base=$2 n=$3
    case $kind in
        steps_output) echo $((base + 4 * n)) ;;
        node_sets) echo $((base + 2 * n)) ;;
        # Each generating keyword makes n nodes or more: see gen_node_generation.
        node_generation) [ "$n" -eq 0 ] && echo "$base" || echo $((base + 3 * n + 6)) ;;
        *) echo $((base + n)) ;;
    esac
}

make_deck() {
    local kind=$1 n=$2 section=$3 deck="$WORK/$1-$2.inp"
    {
        mesh "$section"
        "gen_$kind" "$n"
        # A last step of its own, so that the root's model-data *BOUNDARY has a step to act in at
        # every count (a deck without a step computes nothing, and its import names that line).
        printf '*STEP\n*STATIC\n*END STEP\n'
    } >"$deck"
    echo "$deck"
}

# The ledger row's held and sent counts of the listing of a deck ("held sent").
ledger_row() {
    awk -v row="$2" '/Records of the deck/ { inside = 1; next }
        inside && /^      [^ ]/ { line = $0; sub(/^ +/, "", line)
            if (index(line, row) == 1 && substr(line, length(row) + 1) ~ /^ +[0-9]/) {
                split(substr(line, length(row) + 1), v, ","); gsub(/ /, "", v[1]); gsub(/ /, "", v[2])
                print v[1], v[2]; exit } }' "$1"
}

check_deck() {
    local kind=$1 row=$2 n=$3 deck=$4 base=${5:-} listing="${4%.inp}.lis" code=0
    (cd "$WORK" && ASAN_OPTIONS=detect_leaks=0 "$HOST" import "$deck" >"$WORK/out.txt" 2>&1) ||
        code=$?
    if [ "$code" -ne 0 ]; then
        echo "scaling-sweep: $kind at $n: the import exited $code" >&2
        grep -E 'ERROR|WARNING' "$listing" 2>/dev/null | head -n 5 >&2
        return 1
    fi
    local held sent
    [ "$row" = - ] && { echo 0; return 0; }
    read -r held sent <<<"$(ledger_row "$listing" "$row")"
    if [ -z "${held:-}" ]; then
        [ "$n" -eq 0 ] && { echo 0; return 0; }
        echo "scaling-sweep: $kind at $n: the listing has no row \"$row\"" >&2
        return 1
    fi
    if [ -n "$base" ] && [ "$held" -ne "$(expected_held "$kind" "$base" "$n")" ]; then
        echo "scaling-sweep: $kind at $n: \"$row\" holds $held, not $(expected_held "$kind" "$base" "$n")" >&2
        return 1
    fi
    if [ "$held" -ne "$sent" ]; then
        echo "scaling-sweep: $kind at $n: \"$row\" holds $held and sends $sent" >&2
        return 1
    fi
    echo "$held"
}

# The instructions of the Import and of the Export entry of each deck's import and export, all
# decks in one process (orvia-sweep-runner: the program's start and the stand-in's schema are
# paid once, not once a deck): into measured_import[DECK] and measured_export[DECK]. Decks of the
# same text are measured once (the count-0 decks of most kinds are the bare mesh). What a process
# does once (the stand-in reads a kind's schema when it first meets the kind) is paid first by
# turns that are not counted: each kind's small deck, given first as WARM, so that no measured
# deck pays for another.
declare -A measured_import=() measured_export=()
measure_all() {
    local -a all=("$@") unique=() order=()
    local -A first_of=()
    local deck sum
    for deck in "$@"; do
        sum=$(md5sum <"$deck")
        sum=${sum%% *}
        if [ -z "${first_of[$sum]:-}" ]; then
            first_of[$sum]=$deck
            unique+=("$deck")
        fi
        order+=("$sum")
    done
    local lines
    lines=$(cd "$WORK" && turn_instructions "$WORK/callgrind.out" Import Export "$RUNNER" \
        "$MODULE" "$WORK/exported.inp" "${WARM[@]}" "${unique[@]}") || {
        echo "scaling-sweep: the import or export of a deck failed under callgrind" \
            "($RUNNER $MODULE $WORK/exported.inp DECK ... names it)" >&2
        return 1
    }
    local -a turns=()
    mapfile -t turns <<<"$lines"
    turns=("${turns[@]:${#WARM[@]}}")
    if [ "${#turns[@]}" -ne "${#unique[@]}" ] || [[ " ${turns[*]} " == *" - "* ]]; then
        echo "scaling-sweep: callgrind counted ${#turns[@]} imports and exports for" \
            "${#unique[@]} decks" >&2
        return 1
    fi
    local -A import_of=() export_of=()
    local k
    for k in "${!unique[@]}"; do
        sum=$(md5sum <"${unique[$k]}")
        sum=${sum%% *}
        read -r import_of[$sum] export_of[$sum] <<<"${turns[$k]}"
    done
    for k in "${!order[@]}"; do
        deck=${all[$k]}
        measured_import[$deck]=${import_of[${order[$k]}]}
        measured_export[$deck]=${export_of[${order[$k]}]}
    done
}

# The growth of a cost from the small to the large count against linear; "flat" when the kind
# costs less than FLOOR instructions at the large count (a kind the entry passes by, whose few
# instructions no ratio can be read from).
growth() {
    awk -v base="$1" -v small="$2" -v large="$3" -v floor="$FLOOR" 'BEGIN {
        if (base == "-" || small == "-" || large == "-") { print "-"; exit }
        if (large - base < floor || small - base <= 0) { print "flat"; exit }
        printf "%.2f", (large - base) / (4 * (small - base)) }'
}
mega() { awk -v v="$1" 'BEGIN { if (v == "-") print "-"; else printf "%.1f", v / 1e6 }'; }

# ---- The sweep ------------------------------------------------------------------------------
selected=("$@")
failed=0
swept_rows=" "
# SHARD=i/n: the kinds whose place in KINDS (from 0) is i modulo n, so that n runs side by side
# share every kind out (ctest's runs).
shard_index=""
if [ -n "${SHARD:-}" ]; then
    shard_index=${SHARD%/*}
    shard_count=${SHARD#*/}
fi
# Every deck of the selected kinds is made and its import checked first; then all are measured
# in one run.
place=-1
swept=()
decks=()
WARM=()
for entry in "${KINDS[@]}"; do
    IFS='|' read -r kind row section <<<"$entry"
    place=$((place + 1))
    if [ ${#selected[@]} -gt 0 ] && [[ " ${selected[*]} " != *" $kind "* ]]; then
        continue
    fi
    if [ -n "$shard_index" ] && [ $((place % shard_count)) -ne "$shard_index" ]; then
        continue
    fi
    swept_rows+="$row "
    base=""
    for n in 0 "$SMALL" "$LARGE"; do
        deck=$(make_deck "$kind" "$n" "$section")
        held=$(check_deck "$kind" "$row" "$n" "$deck" "$base") || { failed=1; continue 2; }
        [ "$n" -eq 0 ] && base=$held
    done
    swept+=("$kind|$row")
    WARM+=("$WORK/$kind-$SMALL.inp")
    for n in 0 "$SMALL" "$LARGE"; do
        decks+=("$WORK/$kind-$n.inp")
    done
done
if [ "$MEASURE" = 1 ] && [ ${#decks[@]} -gt 0 ]; then
    RUNNER=${RUNNER:-$BUILD/orvia-sweep-runner}
    MODULE=${MODULE:-$BUILD/liborvia_abaqus.so}
    [ -x "$RUNNER" ] || { echo "scaling-sweep: no orvia-sweep-runner in $BUILD" >&2; exit 1; }
    measure_all "${decks[@]}" || { echo "scaling-sweep: FAILED" >&2; exit 1; }
    printf '%-22s %-16s %27s %27s\n' kind "ledger row" \
        "import M: 0 / $SMALL / $LARGE, growth" "export M: 0 / $SMALL / $LARGE, growth"
fi
for entry in "${swept[@]}"; do
    IFS='|' read -r kind row <<<"$entry"
    if [ "$MEASURE" = 1 ]; then
        declare -A insn_import=() insn_export=()
        for n in 0 "$SMALL" "$LARGE"; do
            insn_import[$n]=${measured_import[$WORK/$kind-$n.inp]}
            insn_export[$n]=${measured_export[$WORK/$kind-$n.inp]}
        done
        gi=$(growth "${insn_import[0]}" "${insn_import[$SMALL]}" "${insn_import[$LARGE]}")
        ge=$(growth "${insn_export[0]}" "${insn_export[$SMALL]}" "${insn_export[$LARGE]}")
        verdict=""
        for g in "$gi" "$ge"; do
            if [ "$g" != - ] && [ "$g" != flat ] && awk -v g="$g" -v l="$LIMIT" 'BEGIN { exit !(g > l) }'; then
                verdict="  ABOVE $LIMIT OF LINEAR"
                failed=1
            fi
        done
        printf '%-22s %-16s %8s %8s %8s %5s %8s %8s %8s %5s%s\n' "$kind" "$row" \
            "$(mega "${insn_import[0]}")" "$(mega "${insn_import[$SMALL]}")" \
            "$(mega "${insn_import[$LARGE]}")" "$gi" "$(mega "${insn_export[0]}")" \
            "$(mega "${insn_export[$SMALL]}")" "$(mega "${insn_export[$LARGE]}")" "$ge" "$verdict"
    else
        echo "scaling-sweep: $kind: its decks of 0, $SMALL and $LARGE import whole (\"$row\")"
    fi
done

# The reader's keywords: each varied by a kind of KINDS or listed as not varied, with why.
declare -A keyword_kinds=() keyword_why=()
for entry in "${KEYWORDS[@]}"; do
    IFS='|' read -r keyword kinds why <<<"$entry"
    keyword_kinds[$keyword]=$kinds
    keyword_why[$keyword]=$why
done
known_kinds=" "
for entry in "${KINDS[@]}"; do
    known_kinds+="${entry%%|*} "
done
not_varied=""
while read -r keyword; do
    if [ -z "${keyword_kinds[$keyword]+set}" ]; then
        echo "scaling-sweep: the reader's keyword $keyword is neither varied by a kind nor listed as not varied" >&2
        failed=1
    elif [ "${keyword_kinds[$keyword]}" = - ]; then
        not_varied+="  $keyword: ${keyword_why[$keyword]}"$'\n'
    else
        for k in ${keyword_kinds[$keyword]}; do
            [[ "$known_kinds" == *" $k "* ]] || {
                echo "scaling-sweep: $keyword names the kind $k, which the sweep does not have" >&2
                failed=1
            }
        done
    fi
done < <(sed -n 's/^ *KEYWORD(KW_[A-Z0-9_]*, "\([^"]*\)".*/\1/p' src/reader/scanner/DeckTokenList.h)
if [ ${#selected[@]} -eq 0 ] && [ -z "$shard_index" ] && [ -n "$not_varied" ]; then
    printf 'keywords of the reader no kind of the sweep varies:\n%s' "$not_varied"
fi

# The ledger's kinds that no kind above varies.
if [ ${#selected[@]} -eq 0 ] && [ -z "$shard_index" ]; then
    unswept=$(sed -n 's/^ *static constexpr const char\* k[A-Za-z]* = "\(.*\)";/\1/p' \
        src/import/ImportLedger.h | while read -r ledger; do
        [[ "$swept_rows" == *" $ledger "* ]] || printf '"%s" ' "$ledger"
    done)
    [ -z "$unswept" ] || echo "ledger rows no kind of the sweep varies: $unswept"
fi
[ "$failed" = 0 ] || { echo "scaling-sweep: FAILED" >&2; exit 1; }
echo "scaling-sweep: every kind within $LIMIT of linear"
