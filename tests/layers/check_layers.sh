#!/bin/sh
# Checks the include discipline of the module's sources.
#   check_layers.sh order   SRC   a file under SRC/pelmor_api/<folder>/ includes only module headers
#                                 of its own folder and of lower folders (the order below), and the
#                                 host's interfaces (caeapi/); the attribute agent's source is the
#                                 one file that may look host references up in the higher managers
#   check_layers.sh memhost SRC   no file under SRC includes anything of the in-memory host
# Prints one line per offending include (file:line: include) and exits 1 when there is one.
set -eu
mode=$1
src=$2
order='base errors logging services units values attributes csys mesh properties sets lbc solution model'
exception='attributes/AttOrviaAgent.cpp'

case "$mode" in
order)
    find "$src/pelmor_api" -type f \( -name '*.h' -o -name '*.cpp' \) | sort |
        awk -v root="$src/pelmor_api/" -v order="$order" -v exception="$exception" '
        BEGIN { n = split(order, names, " "); for (i = 1; i <= n; ++i) rank[names[i]] = i }
        {
            file = $0
            rel = substr(file, length(root) + 1)
            folder = rel; sub(/\/.*/, "", folder)
            if (!(folder in rank) || index(rel, "/") == 0) {
                print file ": not in one of the folders " order; bad = 1; next
            }
            line = 0
            while ((getline text < file) > 0) {
                ++line
                if (text !~ /^[ \t]*#[ \t]*include[ \t]*["<]/) continue
                inc = text; sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", inc); sub(/[">].*/, "", inc)
                quoted = (text ~ /^[ \t]*#[ \t]*include[ \t]*"/)
                if (inc ~ /^caeapi\//) continue
                if (inc !~ /^pelmor_api\//) {
                    if (quoted) { print file ":" line ": " inc " (the model core includes only pelmor_api/ and caeapi/ headers)"; bad = 1 }
                    continue
                }
                target = inc; sub(/^pelmor_api\//, "", target); sub(/\/.*/, "", target)
                if (!(target in rank)) {
                    print file ":" line ": " inc " (no such layer)"; bad = 1
                } else if (rank[target] > rank[folder] && rel != exception) {
                    print file ":" line ": " inc " (" folder "/ may not include the higher " target "/)"
                    bad = 1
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
