#!/usr/bin/env bash
# The README's two days, as the benchmark scripts them, run in batch mode by the programs of
# this machine's build and by those of a board's build (under the emulator that TIDES_EMULATOR
# names): the same screens, the same paper and the same files, byte for byte.
#   same_days_test.sh SETDRIFT SKYLEVEL BOARD_SETDRIFT BOARD_SKYLEVEL
set -euo pipefail
days=$(cd "$(dirname "$0")/../../bench/days" && pwd)
read -ra emulator <<<"${TIDES_EMULATOR:-}"
declare -A here=([setdrift]=$(realpath "$1") [skylevel]=$(realpath "$2"))
declare -A board=([setdrift]=$(realpath "$3") [skylevel]=$(realpath "$4"))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs a day in a folder of its own with the day's station file: day PROGRAM FOLDER COMMAND...
day() {
  local program=$1 folder=$2
  shift 2
  mkdir -p "$folder"
  cp "$days/$program.files/"* "$folder/"
  (cd "$folder" && "$@" <"$days/$program.keys" >screens.txt 2>errors.txt) ||
    fail "$program in $folder ended with status $?: $(tail -3 "$folder/errors.txt")"
}

for program in setdrift skylevel; do
  day "$program" "$work/here/$program" "${here[$program]}"
  day "$program" "$work/board/$program" "${emulator[@]}" "${board[$program]}"
  grep -q "[0-9]" "$work/here/$program/PRINTOUT.TXT" || fail "$program printed no day"
  for file in $(cd "$work/here/$program" && ls); do
    cmp "$work/here/$program/$file" "$work/board/$program/$file" ||
      fail "$program: $file differs on the board: $(diff "$work/here/$program/$file" "$work/board/$program/$file" | head -5)"
  done
  [ "$(ls "$work/here/$program")" = "$(ls "$work/board/$program")" ] || fail "$program left other files on the board"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "the days are the same on the board"
