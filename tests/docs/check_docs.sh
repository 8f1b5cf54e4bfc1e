#!/bin/sh
# Checks that what the README and the docs name is there: every repository path they write in
# backquotes or link to exists (a bare file name such as `DeckParser.y` must be the name of a
# file of the repository), every `./dev WORD` is a command of ./dev, every orvia-host command
# they show answers `orvia-host help COMMAND`, and every option of an orvia-host line is one the
# host's --help lists. Each thing that is not there is named with its file and line on stderr;
# the exit status is 1 when anything is missing, 0 when all is there.
#
#     check_docs.sh REPOSITORY ORVIA_HOST
set -u
root=$1
host=$2
cd "$root" || exit 2
docs="README.md docs/*.md"
files=$(mktemp) || exit 2
help=$(mktemp) || exit 2
missing=$(mktemp) || exit 2
trap 'rm -f -- "$files" "$help" "$missing"' EXIT
# The loops run in subshells (pipes): what they find goes to a file.
fail() {
    echo "$1: $2" >>"$missing"
}
find . -path ./build -prune -o -path ./.git -prune -o -type f -print | sed 's|^\./||' >"$files"
"$host" --help >"$help" 2>&1 || { echo "orvia-host --help fails" >&2; exit 2; }

# "LINE:TEXT" for every backquoted span of a file (a span may run over a line end: its line is
# where it starts, the line end a blank) and every link target "](TARGET)".
spans() {
    awk '{
        text = $0
        while (length(text) > 0) {
            if (inside) {
                at = index(text, "`")
                if (at == 0) { span = span " " text; break }
                span = span substr(text, 1, at - 1)
                print start ":" span
                inside = 0
                text = substr(text, at + 1)
            } else {
                at = index(text, "`")
                link = match(text, /\]\([^)]*\)/)
                if (link > 0 && (at == 0 || link < at)) {
                    print NR ":" substr(text, RSTART + 2, RLENGTH - 3)
                    text = substr(text, RSTART + RLENGTH)
                    continue
                }
                if (at == 0) break
                inside = 1; start = NR; span = ""
                text = substr(text, at + 1)
            }
        }
        if (inside) span = span " "
    }' "$1"
}

# Paths: backquoted words and link targets that look like a file or folder of the repository.
# A word with a wildcard or a placeholder (*, <, $) or a path under build/ (made by a build)
# names no file of the repository.
for doc in $docs; do
    case $doc in
        */*) base=${doc%/*} ;;
        *) base=. ;;
    esac
    spans "$doc" | while IFS= read -r hit; do
        line=${hit%%:*}
        word=${hit#*:}
        word=${word#\"}
        word=${word%\"}
        case $word in
            *'*'* | *'<'* | *'$'* | *' '* | build/* | http* | '' | -* | */ ) continue ;;
        esac
        word=${word%/}
        case $word in
            */*)
                # A path of the repository starts at its root, at the include root src/, or
                # (a link in docs/) at docs/; any other (an example such as a.b/deck) is none.
                first=${word%%/*}
                if [ -e "$first" ] || [ -e "$base/$first" ]; then
                    [ -e "$word" ] || [ -e "$base/$word" ] || fail "$doc:$line" "no path $word"
                elif [ -d "src/$first" ]; then
                    [ -e "src/$word" ] || fail "$doc:$line" "no path src/$word"
                fi
                ;;
            *.cpp | *.h | *.y | *.l | *.cmake | *.sh | *.py | *.md | *.schema)
                grep -q -e "/$word\$" -e "^$word\$" "$files" || fail "$doc:$line" "no file $word"
                ;;
        esac
    done
done

# ./dev's commands: a case label of ./dev.
for doc in $docs; do
    grep -n -o '\./dev [a-z]*' "$doc" | while IFS= read -r hit; do
        line=${hit%%:*}
        word=${hit##* }
        [ -z "$word" ] && continue
        grep -q "^    $word)" dev || fail "$doc:$line" "./dev has no command $word"
    done
done

# orvia-host's commands and options, on the lines that call it.
known=
for doc in $docs; do
    # Command lines: the indented code lines and the backquoted spans.
    { grep -n '^    ' "$doc"; spans "$doc"; } | grep 'orvia-host ' | while IFS= read -r hit; do
        line=${hit%%:*}
        text=${hit#*:}
        text=${text%%#*}
        for command in $(printf '%s\n' "$text" | grep -o 'orvia-host [a-z][a-z-]*' |
            sed 's/^orvia-host //'); do
            [ "$command" = help ] && continue
            # Each command is asked once a document (the loop runs in its pipe's subshell); every
            # line that names one the host lacks is named.
            case " $known " in
                *" $command "*) continue ;;
            esac
            if "$host" help "$command" >/dev/null 2>&1; then
                known="$known $command"
            else
                fail "$doc:$line" "orvia-host has no command $command"
            fi
        done
        printf '%s\n' "$text" | grep -o -e '--[a-z][a-z-]*' | while read -r option; do
            grep -q -e "$option\b" "$help" || fail "$doc:$line" "orvia-host --help lists no $option"
        done
    done
done
if [ -s "$missing" ]; then
    cat -- "$missing" >&2
    exit 1
fi
echo "check_docs: every path, ./dev command and orvia-host command and option named is there"
