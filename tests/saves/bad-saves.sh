#!/bin/sh
# Starts the game on every bad save the generator makes from a good one and
# checks, for each, that the game starts (its level or the meta scene loads and
# the run exits 0), that a save it could not read is kept byte for byte as
# playerData.dat.unreadable, and that a new save is written beside it.
#
#   bad-saves.sh PLOVETS PLOVETS_BAD_SAVES WORK_DIR [SHARD COUNT]
#
# SHARD and COUNT (1 <= SHARD <= COUNT, default 1 1) run only every COUNT-th case from the
# SHARD-th on, so that CTest can run the cases as COUNT tests side by side; the special
# data folders (a folder the game cannot write to, save names taken by other things) are
# checked by the first shard.
# PLOVETS_BAD_SAVES_STRIDE=N runs only every N-th generated case (the first, the
# N+1-th, ...), a sample of each kind of damage, for builds where every start of
# the game is slow (the sanitizer preset sets it); unset, every case runs.
set -u

if [ "${1:-}" = "--case" ]; then
    # One case: --case PLOVETS CASES_DIR RUN_DIR NAME EXPECT
    plovets=$2 cases=$3 runs=$4 name=$5 expect=$6
    dir="$runs/$name"
    mkdir -p "$dir"
    cp "$cases/$name.dat" "$dir/playerData.dat"
    fail() {
        echo "FAIL $name: $*"
        sed 's/^/    /' "$dir/log" | grep -v '^    Log:' | head -20
        exit 1
    }
    timeout 60 "$plovets" --headless --frames 60 --consent refused --data-dir "$dir" >"$dir/log" 2>&1
    status=$?
    [ $status -eq 0 ] || fail "the run ended with status $status"
    grep -q 'Game flow state \(CoreLoaded\|MetaLoaded\)' "$dir/log" || fail "the game never started"
    if [ "$expect" = aside ] || grep -q '\[Persistence\]' "$dir/log"; then
        cmp -s "$cases/$name.dat" "$dir/playerData.dat.unreadable" ||
            fail "the save it could not read is not kept as playerData.dat.unreadable"
    fi
    [ -f "$dir/playerData.dat" ] || fail "no new save was written"
    rm -rf "$dir"
    exit 0
fi

plovets=$1 generator=$2 work=$3 shard=${4:-1} count=${5:-1}
stride=${PLOVETS_BAD_SAVES_STRIDE:-1}
for number in "$stride" "$shard" "$count"; do
    case $number in
        '' | *[!0-9]* | 0*)
            echo "PLOVETS_BAD_SAVES_STRIDE, SHARD and COUNT must be whole numbers from 1 up, not '$number'"
            exit 2
            ;;
    esac
done
[ "$shard" -le "$count" ] || { echo "SHARD $shard is past COUNT $count"; exit 2; }
rm -rf "$work"
mkdir -p "$work/good" "$work/runs"
"$plovets" --headless --frames 60 --consent refused --data-dir "$work/good" >"$work/good.log" 2>&1 ||
    { echo "the game does not run on a fresh folder"; cat "$work/good.log"; exit 1; }
"$generator" "$work/good/playerData.dat" "$work/cases" || exit 1

# A data folder the game cannot write to, and save names taken by things that
# are not files: the game starts all the same, keeps what it could not read,
# and a run whose progress could not be saved ends with status 1.
special() {  # NAME EXPECTED_STATUS SETUP_COMMAND
    dir="$work/special/$1"
    mkdir -p "$dir"
    (cd "$dir" && eval "$3")
    timeout 60 "$plovets" --headless --frames 60 --consent refused --data-dir "$dir" >"$dir/log" 2>&1
    status=$?
    if [ $status -ne "$2" ]; then
        echo "FAIL $1: the run ended with status $status, not $2"; failed=1
    elif ! grep -q 'Game flow state \(CoreLoaded\|MetaLoaded\)' "$dir/log"; then
        echo "FAIL $1: the game never started"; failed=1
    fi
}
failed=0
good="$work/good/playerData.dat"
if [ "$shard" -eq 1 ]; then
special unreadable-name-taken 1 "echo junk >playerData.dat; mkdir playerData.dat.unreadable"
[ "$(cat "$work/special/unreadable-name-taken/playerData.dat" 2>/dev/null)" = junk ] ||
    { echo "FAIL unreadable-name-taken: the unreadable save was written over"; failed=1; }
special temporary-name-taken 1 "cp '$good' playerData.dat; mkdir playerData.dat.tmp"
cmp -s "$good" "$work/special/temporary-name-taken/playerData.dat" ||
    { echo "FAIL temporary-name-taken: the save changed though no write could finish"; failed=1; }
grep -q 'Progress is not being saved\|progress is not being saved' \
    "$work/special/temporary-name-taken/log" ||
    { echo "FAIL temporary-name-taken: the player is not told"; failed=1; }
special save-is-a-fifo 0 "mkfifo playerData.dat"
[ -p "$work/special/save-is-a-fifo/playerData.dat.unreadable" ] ||
    { echo "FAIL save-is-a-fifo: the FIFO is not kept aside"; failed=1; }
special save-is-a-folder 0 "mkdir playerData.dat; echo mine >playerData.dat/inside"
[ -f "$work/special/save-is-a-folder/playerData.dat.unreadable/inside" ] ||
    { echo "FAIL save-is-a-folder: the folder is not kept aside"; failed=1; }
fi

# Shards share the machine with each other and the rest of the suite: together they start
# at most eight games at once, as one run alone does.
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -gt 8 ] && jobs=8
jobs=$((jobs / count))
[ "$jobs" -lt 1 ] && jobs=1
awk -v stride="$stride" -v shard="$shard" -v count="$count" \
    '(NR - 1) % stride == 0 && ++sampled % count == shard % count' \
    "$work/cases/cases.txt" >"$work/sample.txt"
echo "running $(wc -l <"$work/sample.txt") of $(wc -l <"$work/cases/cases.txt") bad saves (shard $shard of $count)"
if xargs -P "$jobs" -L 1 sh "$0" --case "$plovets" "$work/cases" "$work/runs" \
    <"$work/sample.txt" && [ $failed -eq 0 ]; then
    echo "every bad save started the game and was kept when unreadable"
    rm -rf "$work"
    exit 0
fi
echo "some bad saves were mishandled (see FAIL lines above; logs under $work/runs)"
exit 1
