#!/bin/sh
# The build step that writes the keyword list into the scanner and the parser
# (src/reader/GenerateDeckKeywords.cmake), on small lists: what each direct form becomes, the
# %token lines, and the rows it refuses, each with the list's line.
#   generate_keywords_test.sh <cmake> <GenerateDeckKeywords.cmake>
set -u
cmake=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# A token list with the given keyword rows (one per argument).
write_list() {
    {
        echo '#define ORVIA_DECK_LINE_TOKENS(X) \'
        echo '    X(EOL, "EOL")'
        echo ''
        echo '#define ORVIA_DECK_KEYWORDS(KEYWORD, SPELLING) \'
        n=$#
        for row in "$@"; do
            n=$((n - 1))
            if [ $n -gt 0 ]; then echo "    $row \\"; else echo "    $row"; fi
        done
        echo ''
        echo '#define ORVIA_DECK_PARAMETER_TOKENS(X) \'
        echo '    X(PAR_NSET, "NSET")'
    } >"$work/list.h"
}

generate() {
    printf '%s\n%s\n%s\n' "before" "$1" "after" >"$work/source.$2"
    "$cmake" -DTOKEN_LIST="$work/list.h" -DSOURCE="$work/source.$2" -DOUTPUT="$work/out.$2" \
        -P "$script" >"$work/log" 2>&1
}

# Each direct form and its flex rule.
write_list 'KEYWORD(KW_A, "*A B", Words, Exact)' \
    'KEYWORD(KW_C, "*C D", WordsNoBlankAfter, Exact)' \
    'KEYWORD(KW_E, "*E F G", BlankBeforeLastWord, Exact)' \
    'KEYWORD(KW_H, "*H I J", FirstWords(2), PrefixOf(5))' \
    'KEYWORD(KW_K, "*K", NoDirect, Prefix)' \
    'SPELLING(KW_A, "*SA", Words, Exact)'
if generate '@ORVIA_DECK_DIRECT_RULES@' l; then
    rule() {
        grep -F -- "$1 " "$work/out.l" | grep -q -F "{ return yyextra->OnDirectKeyword($2, yytext); }" ||
            fail "no rule $1 for $2"
    }
    rule '^"*A"{B}*"B"{B}*' KW_A
    rule '^"*C"{B}*"D"' KW_C
    rule '^"*E"{B}*"F"{B}+"G"{B}*' KW_E
    rule '^"*H"{B}*"I"{B}*' KW_H
    rule '^"*SA"{B}*' KW_A
    grep -q -F '^"*C"{B}*"D"{B}*' "$work/out.l" && fail "WordsNoBlankAfter has blanks after"
    [ "$(grep -c OnDirectKeyword "$work/out.l")" -eq 5 ] || fail "not five rules (KW_K has none)"
    [ "$(head -1 "$work/out.l")" = before ] && [ "$(tail -1 "$work/out.l")" = after ] ||
        fail "the source around the marker changed"
else
    fail "a good list refused: $(cat "$work/log")"
fi
if generate '@ORVIA_DECK_TOKENS@' y; then
    grep -q -x '%token EOL' "$work/out.y" || fail "no line tokens"
    grep -q -x '%token KW_A KW_C KW_E KW_H KW_K' "$work/out.y" || fail "keyword tokens not once each in order"
    grep -q -x '%token PAR_NSET' "$work/out.y" || fail "no parameter tokens"
else
    fail "a good list refused for the parser: $(cat "$work/log")"
fi

# Rows the step refuses, and the words of its message.
refuse() {
    row=$1
    words=$2
    write_list 'KEYWORD(KW_A, "*A", Words, Exact)' "$row"
    if generate '@ORVIA_DECK_DIRECT_RULES@' l; then
        fail "accepted: $row"
    elif ! tr -s ' \n' '  ' <"$work/log" | grep -q -F "list.h:6: " ||
        ! tr -s ' \n' '  ' <"$work/log" | grep -q -F "$words"; then
        fail "refused without '$words' at line 6: $row: $(cat "$work/log")"
    fi
}
refuse 'KEYWORD(KW_B, "*B", Word, Exact)' "unknown direct form 'Word'"
refuse 'KEYWORD(KW_B, "*B", Words, Exactly)' "unknown lookup form 'Exactly'"
refuse 'KEYWORD(KW_B, "*B", NoDirect, NoLookup)' "neither a direct rule nor a lookup row"
refuse 'KEYWORD(KW_B, "*B C", FirstWords(2), Exact)' "n must be below the word count"
refuse 'KEYWORD(KW_B, "*B C", FirstWords, Exact)' "takes a word count"
refuse 'KEYWORD(KW_B, "*B", Words(2), Exact)' "takes no count"
refuse 'KEYWORD(KW_B, "*B  C", Words, Exact)' "separated by one blank"
refuse 'KEYWORD(KW_A, "*A", Words, Exact)' "two KEYWORD rows"
refuse 'SPELLING(KW_B, "*B", Words, Exact)' "before its KEYWORD row"
refuse 'KEYWORD(KW_B, "*b", Words, Exact)' "a keyword row is"
refuse 'KEYWORD(KW_B, "*B", Words)' "a keyword row is"

# A source without the marker.
write_list 'KEYWORD(KW_A, "*A", Words, Exact)'
generate 'no marker' l && fail "a source without its marker accepted"

echo "$failures failed"
[ "$failures" -eq 0 ]
