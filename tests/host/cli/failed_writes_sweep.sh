#!/bin/sh
# Every file orvia-host and the module write (the export's deck and .diag, the import's listing,
# the solve's batch file) under every way a write fails: a full file system (ENOSPC), the file
# size limit (ulimit -f: EFBIG, SIGXFSZ), a read-only folder; and the deck written through a
# descriptor opened read-write onto a longer file (`3<>`), of this process and of another one.
# A failed write keeps the earlier file byte for byte, leaves nothing beside it, exits non-zero
# and names the file; a descriptor's file holds the new text only (cut at its end).
#
#     sh failed_writes_sweep.sh ORVIA-HOST MODULE
#
# Prints one line per case and the counts; exits 1 when a file was lost, something was left
# behind, a failure exited 0 or was not named. A full file system and a read-only one need a
# mount of their own: a private mount namespace (unshare), or the superuser's; where neither can
# be had those cases are counted as not run (a folder without write permission stands in for the
# read-only one).
set -u
host=$(realpath -- "$1")
module=$(realpath -- "$2")
launcher=$(dirname -- "$host")/ccx-launcher

if [ -z "${SWEEP_MOUNTS:-}" ]; then
    if unshare --user --map-root-user --mount true 2>/dev/null; then
        SWEEP_MOUNTS=yes exec unshare --user --map-root-user --mount sh "$0" "$@"
    elif [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
        SWEEP_MOUNTS=yes exec unshare --mount sh "$0" "$@"
    fi
    SWEEP_MOUNTS=no
fi

top=$(mktemp -d) || exit 2
trap 'umount "$top"/*/ 2>/dev/null; rm -rf -- "$top"' EXIT
cases=0
lost=0
left=0
silent=0
unnamed=0
skipped=0
refused=0

# A fresh folder for a case: a small tmpfs of its own where mounts can be had.
fresh() {
    dir=$top/$1
    mkdir -p -- "$dir"
    if [ "$SWEEP_MOUNTS" = yes ]; then
        mount -t tmpfs -o size=512k tmpfs "$dir" || exit 2
    fi
}

# Makes the case's folder fail as `kind` says; false when it cannot here.
break_folder() {
    case $1 in
        full)
            [ "$SWEEP_MOUNTS" = yes ] || return 1
            dd if=/dev/zero of="$dir/.fill" bs=4096 2>/dev/null
            return 0
            ;;
        readonly)
            if [ "$SWEEP_MOUNTS" = yes ]; then
                mount -o remount,ro "$dir"
            else
                [ "$(id -u)" -ne 0 ] || return 1
                chmod a-w "$dir"
            fi
            ;;
        fsize) return 0 ;;
    esac
}

# Runs the writer's command in the case's folder, under the file size limit 0 for "fsize" (its
# output through a pipe, which the limit does not bound); answers its exit status.
run() {
    kind=$1
    shift
    limit=unlimited
    [ "$kind" != fsize ] || limit=0
    (
        cd "$dir" || exit 2
        (ulimit -f "$limit" && exec "$@")
        echo $? >"$top/status"
    ) 2>&1 | cat >"$top/out"
    return "$(cat "$top/status")"
}

# The names in the case's folder that are neither expected nor the filler.
strays() {
    ls -A "$dir" | while IFS= read -r name; do
        expected=no
        for keep in .fill "$@"; do
            [ "$name" != "$keep" ] || expected=yes
        done
        [ "$expected" = yes ] || printf '%s\n' "$name"
    done
}

judge() {
    writer=$1 kind=$2 status=$3 target=$4 earlier=$5
    shift 5
    cases=$((cases + 1))
    verdict=kept
    if [ "$(cat "$dir/$target" 2>/dev/null)" != "$earlier" ]; then
        verdict=LOST
        lost=$((lost + 1))
    fi
    others=$(strays "$@")
    if [ -n "$others" ]; then
        verdict="$verdict LEFT:$(echo $others)"
        left=$((left + 1))
    fi
    if [ "$status" -eq 0 ]; then
        verdict="$verdict EXIT-0"
        silent=$((silent + 1))
    fi
    if ! grep -q -F -e "$target" "$top/out"; then
        verdict="$verdict UNNAMED"
        unnamed=$((unnamed + 1))
    fi
    echo "$writer x $kind: exit $status, $verdict"
    [ "$verdict" = kept ] || sed 's/^/    /' "$top/out"
}

for kind in full fsize readonly; do
    # The deck and the .diag of an export.
    fresh "export-$kind"
    printf '** the earlier deck\n' >"$dir/d.inp"
    printf 'the earlier diagnostics\n' >"$dir/d.diag"
    if break_folder "$kind"; then
        status=0
        run "$kind" "$host" --module "$module" export --sample box-hex:3 --deck d.inp || status=$?
        judge deck "$kind" "$status" d.inp '** the earlier deck' d.inp d.diag
        cases=$((cases + 1))
        if [ "$(cat "$dir/d.diag")" != 'the earlier diagnostics' ]; then
            echo "diag x $kind: LOST"
            lost=$((lost + 1))
        else
            echo "diag x $kind: kept"
        fi
    else
        echo "deck, diag x $kind: not run here"
        skipped=$((skipped + 2))
    fi

    # The import's listing.
    fresh "import-$kind"
    "$host" --module "$module" export --sample box-hex:3 --deck "$dir/d.inp" >/dev/null 2>&1
    rm -f -- "$dir/d.diag"
    printf 'the earlier listing\n' >"$dir/d.lis"
    if break_folder "$kind"; then
        status=0
        run "$kind" "$host" --module "$module" import d.inp || status=$?
        judge listing "$kind" "$status" d.lis 'the earlier listing' d.inp d.lis
        # The model is imported all the same: the last words say so.
        if ! grep -q "d.inp is done, but its listing could not be written" "$top/out"; then
            echo "listing x $kind: the ending does not say the import is done"
            unnamed=$((unnamed + 1))
        fi
    else
        echo "listing x $kind: not run here"
        skipped=$((skipped + 1))
    fi

    # The solve's batch file (a foreground job of a host without a user).
    fresh "batch-$kind"
    mkdir -p -- "$top/job-$kind"
    printf '*HEADING\n' >"$top/job-$kind/j.inp"
    printf 'the earlier batch file\n' >"$dir/abq_local.bat"
    if break_folder "$kind"; then
        status=0
        run "$kind" env KESTI_TMP_DIR="$dir" "$host" --module "$module" solve \
            --deck "$top/job-$kind/j.inp" --foreground --batch \
            --param "solver executable=$launcher" || status=$?
        judge batch "$kind" "$status" abq_local.bat 'the earlier batch file' abq_local.bat
    else
        echo "batch x $kind: not run here"
        skipped=$((skipped + 1))
    fi
done

# The .diag alone: the translator's trace makes it longer than the deck, and the file size limit
# lies between the two (in 512-byte blocks): the deck is written, the .diag fails.
fresh diag-alone
printf 'the earlier diagnostics\n' >"$dir/d.diag"
status=0
(
    cd "$dir" || exit 2
    (ulimit -f 8 && KESTI_TRANSLATOR_DEBUG=1 exec "$host" --module "$module" export \
        --sample box-hex:1 --deck d.inp)
    echo $? >"$top/status"
) 2>&1 | cat >"$top/out"
status=$(cat "$top/status")
judge diag "fsize, the deck written" "$status" d.diag 'the earlier diagnostics' d.inp d.diag

# The deck through a descriptor opened read-write onto a longer file: of this process
# (/dev/fd/3) and of another one (/proc/PID/fd/3): written in place (the same file), cut at the
# end of the new deck.
fresh descriptor
"$host" --module "$module" export --sample box-hex:1 --deck "$dir/short.inp" >/dev/null 2>&1
for form in own other; do
    cases=$((cases + 1))
    { cat "$dir/short.inp"; printf '** the earlier tail\n'; } >"$dir/d.inp"
    for _ in 1 2 3; do cat "$dir/d.inp"; done >"$dir/long" && mv "$dir/long" "$dir/d.inp"
    before=$(ls -i "$dir/d.inp" | cut -d' ' -f1)
    status=0
    if [ "$form" = own ]; then
        (cd "$dir" && "$host" --module "$module" export --sample box-hex:1 --deck /dev/fd/3 \
            3<>d.inp) >"$top/out" 2>&1 || status=$?
    else
        sleep 60 3<>"$dir/d.inp" &
        holder=$!
        (cd "$dir" && "$host" --module "$module" export --sample box-hex:1 \
            --deck "/proc/$holder/fd/3") >"$top/out" 2>&1 || status=$?
        kill "$holder"
    fi
    after=$(ls -i "$dir/d.inp" | cut -d' ' -f1)
    verdict=kept
    if grep -q 'the earlier tail' "$dir/d.inp" || [ "$before" != "$after" ] ||
        [ "$(grep -c '^\*END STEP' "$dir/d.inp")" != "$(grep -c '^\*END STEP' "$dir/short.inp")" ]; then
        verdict=MIXED
        lost=$((lost + 1))
    fi
    if [ "$status" -ne 0 ]; then
        verdict="$verdict EXIT-$status"
        refused=$((refused + 1))
    fi
    others=$(strays d.inp short.inp short.diag)
    if [ -n "$others" ]; then
        verdict="$verdict LEFT:$(echo $others)"
        left=$((left + 1))
    fi
    echo "deck x descriptor <> ($form): exit $status, $verdict"
    [ "$verdict" = kept ] || sed 's/^/    /' "$top/out"
done

echo "cases $cases, lost $lost, left behind $left, failures with exit 0 $silent," \
    "failures not named $unnamed, descriptors refused $refused, not run here $skipped"
[ "$lost" -eq 0 ] && [ "$left" -eq 0 ] && [ "$silent" -eq 0 ] && [ "$unnamed" -eq 0 ] &&
    [ "$refused" -eq 0 ]
