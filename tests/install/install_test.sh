#!/usr/bin/env bash
# Installs into a staging folder and uses what was installed: the programs in batch mode, their
# arguments, their manual pages, and printing through a printer command. Then makes the Debian
# package, has lintian check it, installs it into a scratch root with dpkg, runs both programs
# from there and removes it. The programs of a cross build run under the emulator that
# TIDES_EMULATOR names, those of its package with the scratch root as their system's root.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
read -ra emulator <<<"${TIDES_EMULATOR:-}"
stage=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$stage" "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$stage" >/dev/null
for program in setdrift skylevel; do
  [ -x "$stage/bin/$program" ] || fail "$program is not installed"
  [ -f "$stage/share/man/man1/$program.1.gz" ] || fail "the compressed manual page of $program is not installed"
done

echo "== arguments"
for program in setdrift skylevel; do
  out=$("${emulator[@]}" "$stage/bin/$program" --help) || fail "$program --help did not exit 0"
  grep -q "$program" <<<"$out" || fail "$program --help does not name the program"
  wide=$(awk 'length($0) > 80' <<<"$out")
  [ -z "$wide" ] || fail "$program --help does not fit 80 columns: $wide"
  out=$("${emulator[@]}" "$stage/bin/$program" --version) || fail "$program --version did not exit 0"
  grep -qE "^$program [0-9]+\.[0-9]+" <<<"$out" || fail "$program --version printed [$out]"
  for wrong in -x --helpme "extra words" "--help --version"; do
    case $wrong in "extra words") named=extra ;; "--help --version") named=--version ;; *) named=$wrong ;; esac
    set +e
    # shellcheck disable=SC2086
    out=$("${emulator[@]}" "$stage/bin/$program" $wrong 2>"$work/stderr" </dev/null)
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
  page=$(MANWIDTH=80 man -l "$stage/share/man/man1/$program.1.gz" 2>/dev/null)
  for heading in NAME SYNOPSIS DESCRIPTION OPTIONS MENU FILES ENVIRONMENT "EXIT STATUS" EXAMPLE; do
    grep -q "^$heading" <<<"$page" || fail "$program(1) has no $heading"
  done
  for word in PRINTOUT NO_COLOR TERM PRINTOUT.TXT --stations; do
    grep -q -- "$word" <<<"$page" || fail "$program(1) does not mention $word"
  done
done

echo "== the installed programs in batch mode"
start_and_exit_setdrift=$'x7\rY\r'
start_and_exit_skylevel=$'N\rx7\rY'
for program in setdrift skylevel; do
  mkdir -p "$work/$program"
  keys_name="start_and_exit_$program"
  (cd "$work/$program" && printf '%s' "${!keys_name}" | "${emulator[@]}" "$stage/bin/$program" >screen.txt 2>&1) ||
    fail "$program did not exit 0 in batch mode"
  [ -s "$work/$program/PRINTOUT.TXT" ] || fail "$program printed nothing to PRINTOUT.TXT"
done
grep -q "Be courteous; be careful of your wake!!" "$work/setdrift/PRINTOUT.TXT" || fail "setdrift's farewell line is not on the paper"
grep -q "Y'all BE CAREFUL out there!" "$work/skylevel/PRINTOUT.TXT" || fail "skylevel's farewell line is not on the paper"

echo "== a day imported from published predictions"
mkdir -p "$work/import"
printf 'NOAA/NOS/CO-OPS\nDaily Tide Predictions\nStationName: Kelp Harbor\nState: WA\nFrom: 20250104 06:35 - 20250104 12:10\nUnits: Feet\nTime Zone: LST\nDatum: MLLW\n\nDate Day Time Pred High/Low\n2025/01/04 Sat 06:35 -0.13 L\n2025/01/04 Sat 12:10 9.12 H\n' >"$work/import/kelp.txt"
(cd "$work/import" && printf '%s' "$start_and_exit_skylevel" | "${emulator[@]}" "$stage/bin/skylevel" --import kelp.txt >screen.txt 2>&1) ||
  fail "skylevel --import kelp.txt did not exit 0: $(tail -3 "$work/import/screen.txt")"
grep -q "^KELP HARBOR JAN 4, 2025 daylight saving N: 2 stands from kelp.txt$" "$work/import/screen.txt" ||
  fail "skylevel --import did not show what it imported"
set +e
(cd "$work/import" && "${emulator[@]}" "$stage/bin/setdrift" --import kelp.txt </dev/null >/dev/null 2>"$work/stderr")
status=$?
set -e
[ "$status" -eq 1 ] || fail "setdrift --import of a tide file exited $status, expected 1"
grep -qx "setdrift: kelp.txt: holds tide predictions, which skylevel --import reads" "$work/stderr" ||
  fail "setdrift --import of a tide file said: $(cat "$work/stderr")"

echo "== printing through lp"
mkdir -p "$work/bin" "$work/lp"
cat >"$work/bin/lp" <<'LP'
#!/bin/sh
# A stand-in for the system's lp: keeps what it is sent.
cat >>"$LP_RECEIVED"
LP
chmod +x "$work/bin/lp"
(cd "$work/lp" && printf '%s' "$start_and_exit_setdrift" |
  PATH="$work/bin:$PATH" LP_RECEIVED="$work/lp/received" PRINTOUT='|lp' "${emulator[@]}" "$stage/bin/setdrift" >/dev/null) ||
  fail "setdrift did not exit 0 printing through lp"
[ ! -e "$work/lp/PRINTOUT.TXT" ] || fail "PRINTOUT.TXT was written although PRINTOUT names lp"
cmp -s "$work/lp/received" "$work/setdrift/PRINTOUT.TXT" || fail "lp did not receive the same lines as PRINTOUT.TXT"

echo "== the station lists"
mkdir -p "$work/stations"
printf '"GULL PASSAGE","-",25,"+",70,"-",15,"+",40,1.2,0,1.5,2.5,95,280\r\n' >"$work/stations/CURRSTAT.DAT"
printf '"PORT BRAVO","-",44,"*",.86,"+",56,"*",.9\r\n"SHORT","-",44\r\n' >"$work/stations/TIDESTAT.DAT"
# Both programs from a folder, in turn: setdrift's file reads whole, skylevel's second line does not.
check_station_lists() {
  local bin=$1
  shift
  local run=("$@" "${emulator[@]}")
  set +e
  out=$(cd "$work/stations" && "${run[@]}" "$bin/setdrift" --stations 2>"$work/stderr")
  status=$?
  set -e
  [ "$status" -eq 0 ] || fail "$bin/setdrift --stations exited $status"
  grep -q "^GULL PASSAGE       -0,25  +1,10  -0,15  +0,40   1.2 none   1.5  2.5    95   280$" <<<"$out" ||
    fail "$bin/setdrift --stations did not list GULL PASSAGE: [$out]"
  [ ! -s "$work/stderr" ] || fail "$bin/setdrift --stations wrote to standard error"
  set +e
  out=$(cd "$work/stations" && "${run[@]}" "$bin/skylevel" --stations 2>"$work/stderr")
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "$bin/skylevel --stations exited $status for a broken line"
  grep -q "^PORT BRAVO" <<<"$out" || fail "$bin/skylevel --stations did not list PORT BRAVO: [$out]"
  grep -qx "skylevel: TIDESTAT.DAT line 2: too few fields: 3, a station has 9" "$work/stderr" ||
    fail "$bin/skylevel --stations did not name line 2: [$(cat "$work/stderr")]"
}
check_station_lists "$stage/bin"

echo "== the Debian package"
if command -v dpkg-deb >/dev/null; then
  command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup installs it)"
  # The package is made from a build that loads the system's shared libraries, with the
  # tested build's cross toolchain if it has one; it is kept beside the tested build so that
  # the next run only rebuilds what changed.
  package_build="$build/debian-package"
  cached() { sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt" 2>/dev/null; }
  toolchain=$(cached CMAKE_TOOLCHAIN_FILE "$build")
  cross=()
  [ -z "$toolchain" ] || cross=(--toolchain "$toolchain")
  # A build folder keeps the compiler it was first made with.
  [ "$(cached CMAKE_CXX_COMPILER "$package_build")" = "$(cached CMAKE_CXX_COMPILER "$build")" ] ||
    rm -rf "$package_build"
  cmake -S "$source" -B "$package_build" -G Ninja "${cross[@]}" -DCMAKE_BUILD_TYPE=Release -DTIDES_TESTS=OFF \
    -DTIDES_STATIC_RUNTIME=OFF -DTIDES_SANITIZE=OFF -DTIDES_FUZZ=OFF -DTIDES_BENCH=OFF >/dev/null
  cmake --build "$package_build" -j 4 >/dev/null || fail "the build for the package failed"
  (cd "$work" && cpack -G DEB --config "$package_build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack -G DEB failed: $(cat "$work/cpack.log")"
  package=$(ls "$work"/package/*.deb 2>/dev/null | head -1)
  if [ -n "$package" ]; then
    if command -v lintian >/dev/null; then
      report=$(lintian --fail-on error,warning "$package" 2>&1) || fail "lintian: $report"
      grep -E "^[EW]: " <<<"$report" && fail "lintian reports errors or warnings"
    fi
    contents=$(dpkg-deb -c "$package")
    for path in ./usr/bin/setdrift ./usr/bin/skylevel ./usr/share/man/man1/setdrift.1.gz \
      ./usr/share/man/man1/skylevel.1.gz ./usr/share/doc/tidetables/copyright ./usr/share/doc/tidetables/changelog.gz; do
      grep -q " $path$" <<<"$contents" || fail "the package does not hold $path"
    done
    # It is made for the machine its programs are for, and depends on that architecture's own
    # libraries (libc6:arm64, not the cross compiler's libc6-arm64-cross).
    architecture=$(dpkg-deb -f "$package" Architecture)
    machine=$(file -b "$stage/bin/setdrift" | cut -d, -f2)
    case "$architecture/$machine" in
      "amd64/ x86-64" | "arm64/ ARM aarch64" | "armhf/ ARM") ;;
      *) fail "the package is for $architecture, its programs for$machine" ;;
    esac
    depends=$(dpkg-deb -f "$package" Depends)
    [ -n "$depends" ] || fail "the package depends on nothing"
    for dependency in $(sed 's/([^)]*)//g; s/,/ /g' <<<"$depends"); do
      dpkg-query -W -f='${Status}' "$dependency:$architecture" 2>/dev/null | grep -q "install ok installed" ||
        fail "the package depends on $dependency, which is not a package of $architecture here"
    done

    root="$work/root"
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status"
    # A board's package goes into a root that takes its architecture beside this machine's.
    [ "$architecture" = "$(dpkg --print-architecture)" ] ||
      dpkg --root="$root" --force-not-root --add-architecture "$architecture"
    # The scratch root has no packages of its own: the libraries the programs need are the
    # machine's, so their dependencies are not looked for there.
    dpkg --root="$root" --force-depends --force-not-root -i "$package" >"$work/dpkg.log" 2>&1 ||
      fail "dpkg could not install the package: $(cat "$work/dpkg.log")"
    for program in setdrift skylevel; do
      out=$(QEMU_LD_PREFIX="$root" "${emulator[@]}" "$root/usr/bin/$program" --version) ||
        fail "the packaged $program --version did not exit 0"
      grep -qE "^$program [0-9]+\.[0-9]+$" <<<"$out" || fail "the packaged $program --version printed [$out]"
      MANWIDTH=80 man -l "$root/usr/share/man/man1/$program.1.gz" 2>/dev/null | grep -q "^SYNOPSIS" ||
        fail "the packaged manual page of $program does not read"
      mkdir -p "$work/packaged/$program"
      keys_name="start_and_exit_$program"
      (cd "$work/packaged/$program" && printf '%s' "${!keys_name}" |
        QEMU_LD_PREFIX="$root" "${emulator[@]}" "$root/usr/bin/$program" >/dev/null 2>&1) ||
        fail "the packaged $program did not exit 0 in batch mode"
      cmp -s "$work/packaged/$program/PRINTOUT.TXT" "$work/$program/PRINTOUT.TXT" ||
        fail "the packaged $program printed otherwise than the installed one"
    done
    check_station_lists "$root/usr/bin" env QEMU_LD_PREFIX="$root"
    dpkg --root="$root" --force-not-root -r tidetables >>"$work/dpkg.log" 2>&1 ||
      fail "dpkg could not remove the package: $(cat "$work/dpkg.log")"
    [ ! -e "$root/usr/bin/setdrift" ] && [ ! -e "$root/usr/share/man/man1/skylevel.1.gz" ] ||
      fail "removing the package left its files"
  else
    fail "cpack made no package"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "all install checks passed"
