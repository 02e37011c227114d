#!/bin/sh
# Runs the game over a copy of the assets with one file spoilt, and passes
# when the run stops with exit 1 and a message naming that file (not a crash,
# not a game that runs on with exit 0).
# usage: broken_start.sh PLOVETS ASSETS WORK CASE
set -u
plovets=$1 assets=$2 work=$3 case=$4
rm -rf "$work" && mkdir -p "$work/data" && cp -R "$assets" "$work/assets" || exit 1
settings=$work/assets/Settings
case $case in
  tick-zero) file=$settings/TimerSystemParameters.json
    sed -i 's/"tickPeriod": *[0-9-]*/"tickPeriod": 0/' "$file" ;;
  tick-negative) file=$settings/TimerSystemParameters.json
    sed -i 's/"tickPeriod": *[0-9-]*/"tickPeriod": -1/' "$file" ;;
  no-timer-record) file=$settings/GameParameters.json
    sed -i '/"id": 19 }/d' "$file" ;;
  no-words) file=$work/assets/Words.txt
    rm "$file" ;;
  empty-words) file=$work/assets/Words.txt
    : > "$file" ;;
  *) echo "unknown case $case"; exit 1 ;;
esac
"$plovets" --headless --frames 120 --data-dir "$work/data" --assets "$work/assets" \
  >"$work/out.txt" 2>"$work/err.txt"
status=$?
if [ "$status" -ne 1 ]; then
  echo "exit $status, expected 1"; cat "$work/err.txt"; exit 1
fi
if ! grep -qF "$file" "$work/err.txt"; then
  echo "the message does not name $file:"; cat "$work/err.txt"; exit 1
fi
if [ -e "$work/data/playerData.dat" ]; then
  echo "a run that could not start wrote a save"; exit 1
fi
