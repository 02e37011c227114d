#!/bin/sh
# Two headless runs with the same input, a moment apart on the wall clock,
# must write byte-identical save files.
# usage: same_save.sh PLOVETS INPUT WORK
set -u
plovets=$1 input=$2 work=$3
rm -rf "$work" && mkdir -p "$work/first" "$work/second" || exit 1
"$plovets" --headless --frames 600 --consent refused --input "$input" --data-dir "$work/first" >/dev/null 2>&1 ||
  { echo "the first run failed"; exit 1; }
# Past a change of the wall clock's second, which a stamp from it would show.
sleep 1.1
"$plovets" --headless --frames 600 --consent refused --input "$input" --data-dir "$work/second" >/dev/null 2>&1 ||
  { echo "the second run failed"; exit 1; }
cmp "$work/first/playerData.dat" "$work/second/playerData.dat"
