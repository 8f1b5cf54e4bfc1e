#!/bin/sh
# Checks the include discipline of the module's sources.
#   check_layers.sh order   SRC   every source under SRC/<subsystem>/ includes module headers only of
#                                 its own subsystem and of lower ones (the levels below), and the
#                                 host's interfaces (caeapi/); inside a subsystem with an order of
#                                 its folders, a file includes only its own folder and lower ones.
#                                 The allowed crossings below are the only exceptions.
#   check_layers.sh memhost SRC   no file under SRC includes anything of the in-memory host
# Prints one line per offending include (file:line: include) and exits 1 when there is one.
set -eu
mode=$1
src=$2

# The subsystems of src/ by level, one level a line, highest first. The subsystems of one level
# include none of each other.
levels='
main
import export check massprops
query reader
catalog
pelmor_api
'

# The folders of a subsystem, lowest first; "." is the files directly in the subsystem's folder. A
# subsystem listed here holds its files only in these folders; one not listed is not split.
folders='
pelmor_api base errors logging services units values attributes csys mesh properties sets lbc solution model
export deck names elements materials properties orientations nodes thickness sets usertext lbc output pretension history changes contact surfaces couplings gaps driver
reader base listing records geometry model fields elements materials sections interactions history input scanner parser actions summary
check logging utils material mesh solution lbc driver
massprops matrix integration elements log builders calculator
import . loads
'

# Allowed crossings: a source (its path under SRC, or a folder ending in '/') and the include it
# may have whatever the order (a header, or a folder ending in '/').
#   The attribute agent's source looks host references up in the higher managers.
crossings='
pelmor_api/attributes/AttOrviaAgent.cpp pelmor_api/
'

case "$mode" in
order)
    find "$src" -mindepth 1 -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.l' -o -name '*.y' \) |
        sort |
        awk -v root="$src/" -v levels="$levels" -v folders="$folders" -v crossings="$crossings" '
        # The folder of a path under a subsystem: its second component, "." for a file directly in
        # the subsystem folder.
        function folder_of(path,    parts, n) {
            n = split(path, parts, "/")
            return n > 2 ? parts[2] : "."
        }
        function place(subsystem, folder) {
            return folder == "." ? subsystem "/" : subsystem "/" folder "/"
        }
        # Whether the path is the one named, or lies under it when the name ends in "/".
        function names(name, path) {
            return name ~ /\/$/ ? index(path, name) == 1 : path == name
        }
        function crossing(rel, inc,    i) {
            for (i = 1; i <= ncross; ++i) {
                if (names(cross_file[i], rel) && names(cross_inc[i], inc)) return 1
            }
            return 0
        }
        BEGIN {
            nlines = split(levels, lines, "\n")
            level = 0
            for (i = nlines; i >= 1; --i) {
                m = split(lines[i], words, " ")
                if (m == 0) continue
                ++level
                for (j = 1; j <= m; ++j) rank[words[j]] = level
            }
            all = ""
            for (i = 1; i <= nlines; ++i) {
                if (lines[i] != "") all = all (all == "" ? "" : " ") lines[i]
            }
            nlines = split(folders, lines, "\n")
            for (i = 1; i <= nlines; ++i) {
                m = split(lines[i], words, " ")
                if (m == 0) continue
                split_order[words[1]] = ""
                for (j = 2; j <= m; ++j) {
                    folder_rank[words[1], words[j]] = j - 1
                    split_order[words[1]] = split_order[words[1]] (j > 2 ? " " : "") words[j]
                }
            }
            nlines = split(crossings, lines, "\n")
            ncross = 0
            for (i = 1; i <= nlines; ++i) {
                if (split(lines[i], words, " ") != 2) continue
                ++ncross; cross_file[ncross] = words[1]; cross_inc[ncross] = words[2]
            }
        }
        {
            file = $0
            rel = substr(file, length(root) + 1)
            sub_ = rel; sub(/\/.*/, "", sub_)
            if (index(rel, "/") == 0 || !(sub_ in rank)) {
                print file ": not in one of the subsystems " all; bad = 1; next
            }
            split_ = (sub_ in split_order)
            folder = folder_of(rel)
            if (split_ && !((sub_, folder) in folder_rank)) {
                print file ": not in one of the folders " split_order[sub_] " of " sub_ "/"; bad = 1; next
            }
            line = 0
            while ((getline text < file) > 0) {
                ++line
                if (text !~ /^[ \t]*#[ \t]*include[ \t]*["<]/) continue
                inc = text; sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", inc); sub(/[">].*/, "", inc)
                quoted = (text ~ /^[ \t]*#[ \t]*include[ \t]*"/)
                if (inc ~ /^caeapi\//) continue
                target = inc; sub(/\/.*/, "", target)
                if (index(inc, "/") == 0 || !(target in rank)) {
                    if (quoted) { print file ":" line ": " inc " (no such subsystem)"; bad = 1 }
                    continue
                }
                if (crossing(rel, inc)) continue
                if (rank[target] > rank[sub_]) {
                    print file ":" line ": " inc " (" sub_ "/ may not include the higher " target "/)"
                    bad = 1
                } else if (rank[target] == rank[sub_] && target != sub_) {
                    print file ":" line ": " inc " (" sub_ "/ may not include " target "/ of its own level)"
                    bad = 1
                } else if (target == sub_ && split_) {
                    to = folder_of(inc)
                    if (!((sub_, to) in folder_rank)) {
                        print file ":" line ": " inc " (no such folder of " sub_ "/)"; bad = 1
                    } else if (folder_rank[sub_, to] > folder_rank[sub_, folder]) {
                        print file ":" line ": " inc " (" place(sub_, folder) " may not include the higher " place(sub_, to) ")"
                        bad = 1
                    }
                }
            }
            close(file)
        }
        END { exit bad }'
    ;;
memhost)
    hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?memhost/' "$src" || true)
    if [ -n "$hits" ]; then
        printf '%s\n' "$hits" | sed 's/$/ (the module reaches the host only through caeapi)/'
        exit 1
    fi
    ;;
*)
    echo "usage: check_layers.sh order|memhost SRC" >&2
    exit 64
    ;;
esac
