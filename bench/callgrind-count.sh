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
#   inclusive_instructions PROFILE NAME ...
#       Prints, on one line, the inclusive instructions of each named function of the profile
#       (a function whose name ends in ":NAME", as callgrind_annotate shows it), "-" for a
#       name the profile does not hold.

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

inclusive_instructions() {
    local profile=$1
    shift
    # The functions' inclusive lines ("1,234 (56.7%)  .../ImportEntry.cpp:Import [...]"), not
    # the lines of their callers ("=> ...").
    callgrind_annotate --inclusive=yes "$profile" 2>/dev/null | awk -v names="$*" '
        BEGIN { count = split(names, name, " ") }
        /=>/ { next }
        { for (f = 2; f <= NF; ++f)
              for (k = 1; k <= count; ++k)
                  if (!(k in found) && substr($f, length($f) - length(name[k])) == ":" name[k]) {
                      found[k] = $1; gsub(/,/, "", found[k]) } }
        END { line = ""
              for (k = 1; k <= count; ++k) line = line (k > 1 ? " " : "") (k in found ? found[k] : "-")
              print line }'
}
