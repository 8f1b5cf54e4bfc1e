# Instruction counts by callgrind, shared by the benchmark scripts (sourced, not run):
# bench/compare-readers.sh counts a tool's whole run or one function of it,
# bench/scaling-sweep.sh the module's Import and Export entries of one run.
#
#   count_instructions PROFILE FUNCTION COMMAND [ARG ...]
#       Runs the command under callgrind, its child processes too, in the current folder, its
#       output let go; prints the instructions all its processes executed (with FUNCTION, a
#       function's name, only those inside that function and what it calls; "" for the whole
#       run). PROFILE is where callgrind writes the profile (/dev/null to keep none; a command
#       of more than one process leaves the last one's there). Returns the command's exit status.
#
#   turn_instructions PROFILE FIRST SECOND COMMAND [ARG ...]
#       Runs the command (one process that calls the function FIRST and then the function
#       SECOND, in turns, any number of times, such as the module's Import and Export entries
#       over several decks) under callgrind with collection on only inside the two, and prints
#       one line "first second" a turn: the instructions each call executed, what it calls
#       included. Callgrind writes what each call collected to PROFILE.1, PROFILE.2, ... as the
#       call returns, so no annotation of a profile is needed. Returns the command's exit
#       status.

count_instructions() {
    local profile=$1 function=$2 log status=0
    shift 2
    local toggle=()
    [ -n "$function" ] && toggle=("--toggle-collect=$function")
    log=$(mktemp)
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$profile" \
        "${toggle[@]}" "$@" >/dev/null 2>"$log" || status=$?
    # Every process ends with "==PID== Collected : N".
    awk '/^==[0-9]+== Collected :/ { n += $NF } END { printf "%.0f\n", n }' "$log"
    rm -f "$log"
    return "$status"
}

turn_instructions() {
    local profile=$1 first=$2 second=$3 status=0
    shift 3
    rm -f "$profile" "$profile".[0-9]*
    valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=$first" \
        "--toggle-collect=$second" "--dump-after=$first" "--dump-after=$second" \
        --callgrind-out-file="$profile" "$@" >/dev/null 2>&1 || status=$?
    # Each dump's "totals: N" line, two dumps a turn.
    local part=1
    while [ -f "$profile.$part" ]; do
        awk '/^totals:/ { n = $2 } END { printf "%s", (n == "" ? "-" : n) }' "$profile.$part"
        if [ $((part % 2)) = 1 ]; then printf ' '; else printf '\n'; fi
        part=$((part + 1))
    done
    [ $((part % 2)) = 1 ] || printf -- '-\n'
    return "$status"
}
