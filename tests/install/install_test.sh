#!/usr/bin/env bash
# Installs into a staging folder and uses what was installed: the programs in batch mode, their
# arguments, their manual pages, and printing through a printer command.
set -euo pipefail
build=$1
stage=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$stage" "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$stage" >/dev/null
for program in setdrift skylevel; do
  [ -x "$stage/bin/$program" ] || fail "$program is not installed"
  [ -f "$stage/share/man/man1/$program.1" ] || fail "the manual page of $program is not installed"
done

echo "== arguments"
for program in setdrift skylevel; do
  out=$("$stage/bin/$program" --help) || fail "$program --help did not exit 0"
  grep -q "$program" <<<"$out" || fail "$program --help does not name the program"
  wide=$(awk 'length($0) > 80' <<<"$out")
  [ -z "$wide" ] || fail "$program --help does not fit 80 columns: $wide"
  out=$("$stage/bin/$program" --version) || fail "$program --version did not exit 0"
  grep -qE "^$program [0-9]+\.[0-9]+" <<<"$out" || fail "$program --version printed [$out]"
  for wrong in -x --helpme "extra words" "--help --version"; do
    case $wrong in "extra words") named=extra ;; "--help --version") named=--version ;; *) named=$wrong ;; esac
    set +e
    # shellcheck disable=SC2086
    out=$("$stage/bin/$program" $wrong 2>"$work/stderr" </dev/null)
    status=$?
    set -e
    [ "$status" -eq 2 ] || fail "$program $wrong exited $status, expected 2"
    [ -z "$out" ] || fail "$program $wrong wrote to standard output"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "$program $wrong: the usage message is not one line"
    grep -qF -- "\"$named\"" "$work/stderr" || fail "$program $wrong: the usage line does not name $named: $(cat "$work/stderr")"
  done
done

echo "== manual pages"
for program in setdrift skylevel; do
  page=$(MANWIDTH=80 man -l "$stage/share/man/man1/$program.1" 2>/dev/null)
  for heading in NAME SYNOPSIS DESCRIPTION MENU FILES ENVIRONMENT "EXIT STATUS" EXAMPLE; do
    grep -q "^$heading" <<<"$page" || fail "$program(1) has no $heading"
  done
  for word in PRINTOUT NO_COLOR TERM PRINTOUT.TXT; do
    grep -q "$word" <<<"$page" || fail "$program(1) does not mention $word"
  done
done

echo "== the installed programs in batch mode"
start_and_exit_setdrift=$'x7\rY\r'
start_and_exit_skylevel=$'N\rx7\rY'
for program in setdrift skylevel; do
  mkdir -p "$work/$program"
  keys_name="start_and_exit_$program"
  (cd "$work/$program" && printf '%s' "${!keys_name}" | "$stage/bin/$program" >screen.txt 2>&1) ||
    fail "$program did not exit 0 in batch mode"
  [ -s "$work/$program/PRINTOUT.TXT" ] || fail "$program printed nothing to PRINTOUT.TXT"
done
grep -q "Be courteous; be careful of your wake!!" "$work/setdrift/PRINTOUT.TXT" || fail "setdrift's farewell line is not on the paper"
grep -q "Y'all BE CAREFUL out there!" "$work/skylevel/PRINTOUT.TXT" || fail "skylevel's farewell line is not on the paper"

echo "== printing through lp"
mkdir -p "$work/bin" "$work/lp"
cat >"$work/bin/lp" <<'LP'
#!/bin/sh
# A stand-in for the system's lp: keeps what it is sent.
cat >>"$LP_RECEIVED"
LP
chmod +x "$work/bin/lp"
(cd "$work/lp" && printf '%s' "$start_and_exit_setdrift" |
  PATH="$work/bin:$PATH" LP_RECEIVED="$work/lp/received" PRINTOUT='|lp' "$stage/bin/setdrift" >/dev/null) ||
  fail "setdrift did not exit 0 printing through lp"
[ ! -e "$work/lp/PRINTOUT.TXT" ] || fail "PRINTOUT.TXT was written although PRINTOUT names lp"
cmp -s "$work/lp/received" "$work/setdrift/PRINTOUT.TXT" || fail "lp did not receive the same lines as PRINTOUT.TXT"

echo "== the Debian package installs the same"
if command -v dpkg-deb >/dev/null; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null) || fail "cpack -G DEB failed"
  package=$(ls "$work"/package/*.deb 2>/dev/null | head -1)
  if [ -n "$package" ]; then
    contents=$(dpkg-deb -c "$package")
    for path in ./usr/bin/setdrift ./usr/bin/skylevel ./usr/share/man/man1/setdrift.1 ./usr/share/man/man1/skylevel.1; do
      grep -q " $path\(\.gz\)\?$" <<<"$contents" || fail "the package does not hold $path"
    done
  else
    fail "cpack made no package"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "all install checks passed"
