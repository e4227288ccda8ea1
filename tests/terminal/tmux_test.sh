#!/usr/bin/env bash
# The real terminal: a program under tmux, its screen read back with capture-pane, keys and a
# function key sent, a resize, and the terminal checked to be as it was after the program ends;
# a terminal that cannot place the cursor (TERM=dumb), and a locale with a decimal comma;
# every key as each family of terminals sends it, and whole sessions on 80 x 24.
set -euo pipefail
driver=$1
skylevel=${2:-}
setdrift=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work=$(mktemp -d)
run=0
socket="tidetables-$$-$run"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

pane() { tmux -L "$socket" capture-pane -p -t t; }
# Waits until the pane shows the text, or fails after 10 seconds.
wait_for() {
  for _ in $(seq 100); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the pane never showed: $1"
  pane
  return 1
}
# The text at a row and column (1-based) of the pane.
text_at() { pane | sed -n "${1}p" | cut -c "${2}-$(($2 + ${#3} - 1))"; }
expect_at() {
  local got
  got=$(text_at "$1" "$2" "$3")
  [ "$got" = "$3" ] || fail "row $1 column $2: expected [$3], got [$got]"
}
# Waits until the text stands at the row and column, or fails after 10 seconds.
wait_at() {
  for _ in $(seq 100); do
    [ "$(text_at "$1" "$2" "$3")" = "$3" ] && return 0
    sleep 0.1
  done
  expect_at "$@"
  return 1
}
keys() { tmux -L "$socket" send-keys -t t "$@"; }
# The pane's row that holds the cursor.
cursor_row_text() { pane | sed -n "$(($(tmux -L "$socket" display -p -t t '#{cursor_y}') + 1))p"; }
# Keys written as printf %b writes them ('\r', '\e[17~'), sent to the pane as their bytes and
# kept in `typed`, so that the same session can be run again with its keys on standard input.
typed=""
type_keys() {
  typed+="$1"
  # shellcheck disable=SC2046
  keys -H $(printf '%b' "$1" | od -An -tx1 -v)
}
# The paper of the session just ended under tmux against the paper of its keys in batch.
same_paper_in_batch() {
  rm -rf "$work/batch"
  mkdir "$work/batch"
  (cd "$work/batch" && printf '%b' "$typed" | "$1" >/dev/null 2>&1) || fail "$1 in batch ended with status $?"
  cmp -s "$work/PRINTOUT.TXT" "$work/batch/PRINTOUT.TXT" ||
    fail "the paper on 80 x 24 differs from the paper in batch: $(diff "$work/PRINTOUT.TXT" "$work/batch/PRINTOUT.TXT" | head -5)"
}

start() {
  rm -f "$work"/before "$work"/after "$work"/status
  tmux -L "$socket" kill-server 2>/dev/null || true
  run=$((run + 1))
  socket="tidetables-$$-$run"
  tmux -L "$socket" -f /dev/null new-session -d -x "${WIDTH:-100}" -y "${HEIGHT:-30}" -s t \
    "cd '$work'; stty -g > before; ${START_ENV:-} '$driver' $1; echo \$? > status; stty -g > after; exec sleep 600"
}
# The settings of the pane's terminal while the program runs.
running_settings() { stty -F "$(tmux -L "$socket" display -p -t t '#{pane_tty}')" -a; }
wait_for_end() {
  for _ in $(seq 100); do
    [ -s "$work/status" ] && [ -s "$work/after" ] && return 0
    sleep 0.1
  done
  fail "the program did not end"
  return 1
}
check_restored() {
  cmp -s "$work/before" "$work/after" || fail "stty settings differ after the run"
  local alternate
  alternate=$(tmux -L "$socket" display -p -t t '#{alternate_on}')
  [ "$alternate" = "0" ] || fail "the alternate screen is still on"
  local cursor
  cursor=$(tmux -L "$socket" display -p -t t '#{cursor_flag}')
  [ "$cursor" = "1" ] || fail "the cursor is still hidden"
}

echo "== answers, a function key, Redo from start, a resize"
start answers
wait_for "Enter time of SLACK?"
expect_at 3 29 "{-- EBBFLOOD --}"
expect_at 4 1 "Enter time of SLACK?"
expect_at 25 1 "112,30"
[ "$(tmux -L "$socket" display -p -t t '#{cursor_y},#{cursor_x}')" = "3,21" ] ||
  fail "the cursor is not after the question: $(tmux -L "$socket" display -p -t t '#{cursor_y},#{cursor_x}')"
# Text in the normal colours, white on black, is in the terminal's own colours.
tmux -L "$socket" capture-pane -e -p -t t | sed -n 1,4p | grep -qE $'\e\\[[0-9;]*m' &&
  fail "normal text carries colour codes: $(tmux -L "$socket" capture-pane -e -p -t t | sed -n 1,4p)"
keys F1
wait_for "Got 12 30"
expect_at 4 22 "12,30"
expect_at 5 1 "Got 12 30"
keys "9.30" Enter
wait_for "Redo from start"
expect_at 6 1 "Enter time of SLACK? 9.30"
expect_at 7 1 "Redo from start"
expect_at 8 1 "?"

tmux -L "$socket" resize-window -t t -x 60 -y 20
wait_for "needs a terminal of at least 80"
# The message fits the width and breaks between words.
message=$(pane | sed '/^$/d')
[ "$(tr '\n' ' ' <<<"$message" | sed 's/ $//')" = "This program needs a terminal of at least 80 columns and 24 rows; this one has 60 columns and 20 rows. Please make it larger: the program goes on when it fits." ] ||
  fail "the message for a small terminal reads: $message"
[ "$(awk '{ if (length($0) > 60) n++ } END { print n + 0 }' <<<"$message")" = "0" ] || fail "the message is wider than 60 columns"
# Keys typed while the screen cannot be seen are kept for the dialogue.
keys "1,2" Enter
sleep 0.3
pane | grep -qF "Got 1 2" && fail "a key was taken while the terminal was too small"
# 80 columns and 24 rows are enough; the label row keeps the last row.
tmux -L "$socket" resize-window -t t -x 80 -y 24
wait_for "Got 1 2"
expect_at 3 29 "{-- EBBFLOOD --}"
expect_at 7 1 "Redo from start"
expect_at 24 1 "112,30"
tmux -L "$socket" resize-window -t t -x 100 -y 30
wait_at 25 1 "112,30"
expect_at 3 29 "{-- EBBFLOOD --}"
expect_at 7 1 "Redo from start"
keys F2 Left Left BSpace Home Delete Enter
wait_for "Name is ["
expect_at 10 1 "Name: 2 TXT"
expect_at 11 1 "Name is [2 TXT]"
keys x
wait_for_end
[ "$(cat "$work/status")" = "0" ] || fail "exit status $(cat "$work/status"), expected 0"
check_restored

echo "== Ctrl+C"
start answers
wait_for "Enter time of SLACK?"
keys "12,3" C-c
wait_for "Hit any key to return to system"
expect_at 4 1 "Enter time of SLACK? 12,3*Break*"
keys x
wait_for_end
[ "$(cat "$work/status")" = "130" ] || fail "exit status $(cat "$work/status") after Ctrl+C, expected 130"
check_restored

echo "== the keys a key wait gives"
start keys
wait_for "Press keys; x ends."
keys F11
wait_for "Key 0 133"
keys F12
wait_for "Key 0 134"
keys -l "é"
wait_for "Key 130"
keys x
wait_for_end
[ "$(cat "$work/status")" = "0" ] || fail "exit status $(cat "$work/status") after the key waits, expected 0"
check_restored

echo "== a fatal error stays readable in the shell"
start fatal
wait_for "Press a key for a fatal error."
# A key pressed in the moment the error shows does not take the report away unread.
keys x
sleep 0.1
keys z
wait_for "Hit any key to return to system"
sleep 1.5
[ -s "$work/status" ] && fail "a key typed ahead of the report ended the run"
keys y
wait_for_end
[ "$(cat "$work/status")" = "1" ] || fail "exit status $(cat "$work/status") after a fatal error, expected 1"
check_restored
pane | grep -qE "^File not found in module driver at address [0-9A-F]{4}:[0-9A-F]{4}$" ||
  fail "the report is not in the shell after the run"

echo "== SIGHUP restores the terminal"
start answers
wait_for "Enter time of SLACK?"
pkill -HUP -f "$driver answers" || true
wait_for_end
[ "$(cat "$work/status")" = "129" ] || fail "exit status $(cat "$work/status") after SIGHUP, expected 129"
check_restored

echo "== TERM=dumb: plain-text screens, keys without Enter or echo, the terminal given back"
START_ENV="TERM=dumb" start answers
wait_for "Enter time of SLACK?"
pane | grep -qxF "                            {-- EBBFLOOD --}" || fail "the banner is not on a row of its own"
pane | grep -qxF "================================================================================" ||
  fail "no plain-text screen"
settings=$(running_settings)
grep -qw -- "-icanon" <<<"$settings" && grep -qw -- "-echo" <<<"$settings" ||
  fail "the terminal still waits for Enter or echoes: $settings"
keys "12,3"
wait_for "Enter time of SLACK? 12,3"
keys BSpace 3 0
wait_for "Enter time of SLACK? 12,30"
[ "$(pane | grep -c "SLACK? .*12,")" -eq 1 ] || fail "the answer is shown twice: $(pane | grep "SLACK? ")"
keys Enter
wait_for "Got 12 30"
keys "1,2" Enter
wait_for "Got 1 2"
keys "A NAME" Enter
wait_for "Press any key."
keys x
wait_for_end
[ "$(cat "$work/status")" = "0" ] || fail "exit status $(cat "$work/status") with TERM=dumb, expected 0"
check_restored

echo "== keys from the terminal, the screens into a file: plain text screens, keys taken one by one"
start "answers > screens.txt"
for _ in $(seq 100); do
  grep -qF "Enter time of SLACK?" "$work/screens.txt" 2>/dev/null && break
  sleep 0.1
done
grep -qF "Enter time of SLACK?" "$work/screens.txt" || fail "no screen in the file"
settings=$(running_settings)
grep -qw -- "-icanon" <<<"$settings" && grep -qw -- "-echo" <<<"$settings" ||
  fail "with the screens in a file the terminal still waits for Enter or echoes: $settings"
keys "12,30" Enter "1,2" Enter "A NAME" Enter x
wait_for_end
[ "$(cat "$work/status")" = "0" ] || fail "exit status $(cat "$work/status") with the screens in a file, expected 0"
check_restored
grep -qF "Name is [A NAME]" "$work/screens.txt" || fail "the file lacks the last screen"
grep -qxF "================================================================================" "$work/screens.txt" ||
  fail "the file holds no plain-text screen"
grep -q $'\e' "$work/screens.txt" && fail "the file holds terminal control codes"

echo "== TERM=dumb: Ctrl+C, a fatal error and SIGHUP give the terminal back"
START_ENV="TERM=dumb" start answers
wait_for "Enter time of SLACK?"
keys "12" C-c
wait_for "Hit any key to return to system"
keys x
wait_for_end
[ "$(cat "$work/status")" = "130" ] || fail "exit status $(cat "$work/status") after Ctrl+C with TERM=dumb"
check_restored
START_ENV="TERM=dumb" start fatal
wait_for "Press a key for a fatal error."
keys x
wait_for "Hit any key to return to system"
keys y
wait_for_end
[ "$(cat "$work/status")" = "1" ] || fail "exit status $(cat "$work/status") after a fatal error with TERM=dumb"
check_restored
START_ENV="TERM=dumb" start answers
wait_for "Enter time of SLACK?"
kill -HUP "$(pgrep -P "$(tmux -L "$socket" display -p -t t '#{pane_pid}')")"
wait_for_end
[ "$(cat "$work/status")" = "129" ] || fail "exit status $(cat "$work/status") after SIGHUP with TERM=dumb"
check_restored

if [ -n "$skylevel" ]; then
  echo "== the sun calculator on the function keys"
  driver=$skylevel
  start ""
  wait_for "Do you want Location, Sunrise and Sunset on printout (Y/N)?"
  keys Y Enter
  wait_for "Present values"
  labels=$(pane | sed -n 25p)
  [ "$labels" = "1NLAT←  2WLON←  3ZONE←  4MONTH← 5DAY←   6CALC←  7LOC←   8←      9PRTDA← 10END←" ] ||
    fail "the label row reads [$labels]"
  expect_at 10 1 "Location name: Tesk, WA"
  coloured=$(tmux -L "$socket" capture-pane -e -p -t t | sed -n 8p)
  grep -qE $'\e\\[[0-9;]*(30;47|7)[0-9;]*m Present values' <<<"$coloured" ||
    grep -qE $'\e\\[[0-9;]*(7|30;47|47;30)m' <<<"$coloured" || fail "the panel heading is not black on white: $coloured"
  keys F4
  wait_for "MONTH (1-12)"
  keys 6 Enter
  wait_for "Month:                              6"
  keys F5
  wait_for "DAY OF MONTH (1-31)"
  keys 21 Enter
  wait_for "Day:                               21"
  keys F6
  wait_for "Sunrise: 0413   Sunset: 2013"
  expect_at 17 1 "Tesk, WA  21 June"
  # capture-pane -e carries colours from row to row: the green starts on row 16 and holds.
  coloured=$(tmux -L "$socket" capture-pane -e -p -t t | sed -n 16,18p)
  grep -qE $'^\e\\[(92|1;32|32;1)m' <<<"$coloured" || fail "the sun times are not light green: $coloured"
  grep -qE $'\e\\[39m' <<<"$coloured" && fail "the sun times are not light green throughout: $coloured"
  grep -qE $'\e\\[[0-9;]*4[0-7]m' <<<"$coloured" && fail "the black background is drawn as a colour: $coloured"
  keys F9
  wait_for "Present values"
  keys F10
  wait_for "WATER LEVELS"
  keys x
  wait_for "MAIN MENU"
  keys 7 Enter
  wait_for "Is this OK? (Y/N)"
  keys Y
  wait_for_end
  [ "$(cat "$work/status")" = "0" ] || fail "skylevel exited $(cat "$work/status"), expected 0"
  check_restored
  grep -q "Tesk, WA,  21 June--  Sunrise: 0413  Sunset: 2013" "$work/PRINTOUT.TXT" || fail "no sun line on the paper"
  sun_line=$(grep -n "Sunrise:" "$work/PRINTOUT.TXT" | cut -d: -f1 | head -1)
  header_line=$(grep -n "TIDE DATA" "$work/PRINTOUT.TXT" | cut -d: -f1 | head -1)
  [ -n "$sun_line" ] && [ -n "$header_line" ] && [ "$sun_line" -lt "$header_line" ] ||
    fail "the sun line is not ahead of the tide header"

  echo "== NO_COLOR: no colours, the heading and labels in reverse"
  START_ENV="NO_COLOR=1" start ""
  wait_for "Do you want Location, Sunrise and Sunset on printout (Y/N)?"
  keys Y Enter
  wait_for "Present values"
  coloured=$(tmux -L "$socket" capture-pane -e -p -t t)
  grep -qE $'\e\\[[0-9;]*(3[0-7]|4[0-7]|9[0-7])m' <<<"$coloured" && fail "colours shown although NO_COLOR is set"
  grep -qE $'\e\\[7m Present values' <<<"$coloured" || fail "the panel heading is not in reverse without colours"
  keys F10
  wait_for "WATER LEVELS"
  keys x
  wait_for "MAIN MENU"
  keys 7 Enter
  wait_for "Is this OK? (Y/N)"
  keys Y
  wait_for_end
  check_restored
fi

if [ -n "$skylevel" ]; then
  echo "== a decimal comma in the locale: every number as typed; Page Up, F12 and Shift+Tab end key waits"
  "$here/../support/decimal_comma_locale.sh" "$work/locales" >/dev/null
  rm -f "$work/PRINTOUT.TXT"
  printf '"PORT BRAVO","-",44,"*",.86,"+",56,"*",.9\r\n' >"$work/TIDESTAT.DAT"
  START_ENV="LOCPATH='$work/locales' LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8" start ""
  wait_for "Do you want Location, Sunrise and Sunset on printout (Y/N)?"
  keys N Enter
  wait_for "WATER LEVELS"
  keys PPage
  wait_for "MAIN MENU"
  keys -l $'1\rJUN 3, 1991\rN\rSEATTLE\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r21,40\r0.4\rY\r2\r'
  wait_for "10.6"
  keys F12
  wait_for "MAIN MENU"
  keys -l $'3\rPORT BRAVO\r'
  wait_for "2236"
  keys BTab
  wait_for "MAIN MENU"
  keys -l $'5\r10,00\rN\r'
  wait_for "MAIN MENU"
  keys -l $'6\r12,30\rN\r'
  wait_for "MAIN MENU"
  keys 7 Enter
  wait_for "Is this OK? (Y/N)"
  keys Y
  wait_for_end
  [ "$(cat "$work/status")" = "0" ] || fail "skylevel exited $(cat "$work/status") under a decimal comma"
  check_restored
  for line in "0310     9.8" "1530    10.6" "2140     0.4" "0226     8.4" "1446     9.1" "Ht. at 1000 = 1.2 ft." \
              "Ht. at 1230 = 4.4 ft."; do
    grep -qF "$line" "$work/PRINTOUT.TXT" || fail "under a decimal comma the paper lacks [$line]"
  done
fi

echo "== every terminal's keys under TERM=vt100, linux, screen and xterm-256color"
# The bytes that xterm (both cursor-key modes), the VT220, the Linux console, rxvt, tmux and
# screen send for F1 to F12, the arrows, Home, End, Insert, Delete and the pages, each with
# the key it is; then Ctrl+Up in the xterm form and Shift+Home in the rxvt one, keys of no use.
key_cases=(
  '\eOP 59' '\eOQ 60' '\eOR 61' '\eOS 62' '\e[15~ 63' '\e[17~ 64' '\e[18~ 65' '\e[19~ 66' '\e[20~ 67'
  '\e[21~ 68' '\e[23~ 133' '\e[24~ 134' '\e[A 72' '\e[B 80' '\e[C 77' '\e[D 75' '\eOA 72' '\eOB 80'
  '\eOC 77' '\eOD 75' '\e[H 71' '\e[F 79' '\eOH 71' '\eOF 79' '\e[2~ 82' '\e[3~ 83' '\e[5~ 73' '\e[6~ 81'
  '\e[1~ 71' '\e[4~ 79' '\e[[A 59' '\e[[B 60' '\e[[C 61' '\e[[D 62' '\e[[E 63' '\e[11~ 59' '\e[12~ 60'
  '\e[13~ 61' '\e[14~ 62' '\e[7~ 71' '\e[8~ 79' '\e[1;5A 0' '\e[7$ 0'
)
expected_keys=""
for case in "${key_cases[@]}"; do expected_keys+="Key 0 ${case##* }"$'\r\n'; done
driver=$1
for term in vt100 linux screen xterm-256color; do
  rm -f "$work/PRINTOUT.TXT"
  START_ENV="TERM=$term" start keys
  wait_for "Press keys; x ends."
  for case in "${key_cases[@]}"; do type_keys "${case% *}"; done
  keys x
  wait_for_end
  [ "$(cat "$work/status")" = "0" ] || fail "exit status $(cat "$work/status") under TERM=$term, expected 0"
  cmp -s <(printf '%s' "$expected_keys") "$work/PRINTOUT.TXT" ||
    fail "under TERM=$term the keys came as: $(diff <(printf '%s' "$expected_keys") "$work/PRINTOUT.TXT" | head -8)"
  check_restored
done

if [ -n "$setdrift" ]; then
  echo "== setdrift on 80 x 24: the answers and the menu's redo lines on row 25 stay in sight"
  driver=$setdrift
  rm -f "$work/PRINTOUT.TXT"
  typed=""
  WIDTH=80 HEIGHT=24 start ""
  wait_for "When ready to proceed, press any key."
  type_keys ' '
  wait_for "Enter a number"
  type_keys '1\rAUG 12, 1990\rY\rNARROWS\r4,15\r10,40\r16,55\r-1,0\r\r1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9'
  wait_for "? 1.9"
  [ "$(cursor_row_text)" = "? 1.9" ] || fail "the answer being typed is not on the cursor's row: [$(cursor_row_text)]"
  type_keys '\r'
  wait_for "Are these data correct? (Y/N)"
  # The question's answer row is screen row 25, shown on the pane's last row.
  expect_at 23 20 "Are these data correct? (Y/N)"
  expect_at 24 1 "?"
  [ "$(tmux -L "$socket" display -p -t t '#{cursor_y},#{cursor_x}')" = "23,2" ] || fail "the cursor is not after the last question"
  type_keys '\r65\r245\r\r2\r'
  wait_for "Press any key to continue."
  type_keys ' 9\r9\r9\r9\r9\r9\r9\r9\r'
  wait_for "? 9"
  for _ in $(seq 50); do [ "$(pane | grep -c "? 9")" -ge 8 ] && break; sleep 0.1; done
  expect_at 23 32 "Enter a number"
  expect_at 24 1 "?"
  type_keys '7\rY\r'
  wait_for_end
  [ "$(cat "$work/status")" = "0" ] || fail "setdrift exited $(cat "$work/status") on 80 x 24, expected 0"
  check_restored
  grep -qF "2105   065    1.9" "$work/PRINTOUT.TXT" || fail "the day is not on the paper"
  same_paper_in_batch "$setdrift"
fi

if [ -n "$setdrift" ]; then
  echo "== a printer command that goes on at the exit: the screen says so, Escape ends the wait"
  driver=$setdrift
  START_ENV="PRINTOUT='|cat >/dev/null; sleep 30'" start ""
  wait_for "When ready to proceed, press any key."
  keys ' '
  wait_for "Enter a number"
  keys 7 Enter Y Enter
  wait_for "Waiting for it to end: Ctrl+C or Escape ends the wait and leaves it to finish."
  expect_at 20 1 'The paper is handed over to printer command "cat >/dev/null; sleep 30".'
  expect_at 10 15 "Thank you.  Program ending.  Have a safe cruise."
  keys x
  sleep 0.3
  [ -s "$work/status" ] && fail "a key other than Ctrl+C or Escape ended the wait"
  keys Escape
  wait_for_end
  [ "$(cat "$work/status")" = "0" ] || fail "exit status $(cat "$work/status") after Escape, expected 0"
  check_restored
  pane | grep -qF "the paper was handed over to printer command" || fail "no word of the paper on standard error"

  echo "== the same on a terminal that cannot place the cursor: Ctrl+C ends the wait"
  START_ENV="TERM=dumb PRINTOUT='|cat >/dev/null; sleep 30'" start ""
  wait_for "When ready to proceed, press any key."
  keys ' '
  wait_for "Enter a number"
  keys 7 Enter Y Enter
  wait_for "Waiting for it to end: Ctrl+C or Escape ends the wait and leaves it to finish."
  keys x Up
  sleep 0.3
  [ -s "$work/status" ] && fail "a key other than Ctrl+C or Escape ended the wait on TERM=dumb"
  keys C-c
  wait_for_end
  [ "$(cat "$work/status")" = "0" ] || fail "exit status $(cat "$work/status") after Ctrl+C on TERM=dumb, expected 0"
  check_restored
fi

if [ -n "$skylevel" ]; then
  echo "== skylevel on 80 x 24: the sun calculator's labels on the last row, the whole day, the paper"
  driver=$skylevel
  rm -f "$work/PRINTOUT.TXT"
  typed=""
  WIDTH=80 HEIGHT=24 start ""
  wait_for "Do you want Location, Sunrise and Sunset on printout (Y/N)?"
  type_keys 'Y\r'
  wait_for "Present values"
  sun_labels="1NLAT←  2WLON←  3ZONE←  4MONTH← 5DAY←   6CALC←  7LOC←   8←      9PRTDA← 10END←"
  [ "$(pane | sed -n 24p)" = "$sun_labels" ] || fail "the last row reads [$(pane | sed -n 24p)]"
  # NLAT refused ten times: the question comes down to the text area's last row, the labels stay.
  type_keys '\eOP'
  wait_for "NORTH LATITUDE (deg min)?"
  for _ in $(seq 10); do type_keys '48 5\r'; done
  for _ in $(seq 50); do [ "$(pane | grep -c "Redo from start")" -ge 9 ] && break; sleep 0.1; done
  type_keys '48,5'
  wait_at 23 1 "NORTH LATITUDE (deg min)? 48,5"
  [ "$(pane | sed -n 24p)" = "$sun_labels" ] || fail "the last row reads [$(pane | sed -n 24p)]"
  type_keys '\r'
  wait_for "48: 5.0"
  type_keys '\eOS6\r\e[15~21\r\e[17~'
  wait_for "Sunrise:"
  [ "$(pane | sed -n 24p)" = "$sun_labels" ] || fail "the last row reads [$(pane | sed -n 24p)]"
  type_keys '\e[20~'
  wait_for "Present values"
  type_keys '\e[21~'
  wait_for "WATER LEVELS"
  basic_labels="1LIST   2RUN←   3LOAD\"  4SAVE\"  5CONT←  6LPT1   7TRON←  8TROFF← 9KEY    10SCREE"
  [ "$(pane | sed -n 24p)" = "$basic_labels" ] || fail "the last row reads [$(pane | sed -n 24p)]"
  type_keys ' '
  wait_for "MAIN MENU"
  type_keys '1\rJUN 3, 1991\rN\rSEATTLE\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r21,40\r0.4'
  wait_for "? 0.4"
  [ "$(cursor_row_text)" = "? 0.4" ] || fail "the answer being typed is not on the cursor's row: [$(cursor_row_text)]"
  [ "$(pane | sed -n 24p)" = "$basic_labels" ] || fail "the last row reads [$(pane | sed -n 24p)]"
  type_keys '\rY\r2\r'
  wait_for "10.6"
  type_keys ' '
  wait_for "MAIN MENU"
  type_keys '7\r'
  wait_for "Is this OK? (Y/N)"
  type_keys 'Y'
  wait_for_end
  [ "$(cat "$work/status")" = "0" ] || fail "skylevel exited $(cat "$work/status") on 80 x 24, expected 0"
  check_restored
  grep -qF "Sunrise:" "$work/PRINTOUT.TXT" || fail "no sun line on the paper"
  same_paper_in_batch "$skylevel"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "all terminal checks passed"
