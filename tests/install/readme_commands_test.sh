#!/usr/bin/env bash
# The README's two commands on a fresh copy of the sources: `scripts/run setdrift` builds,
# showing its progress, and starts the program, in the sources or in a folder of the
# navigator's own, and `cmake --install build/release` then installs both programs.
set -euo pipefail
source_dir=$1
# A copy of the sources that is not a git checkout (a scratch copy, a tarball) has no list of
# the files a clone would hold: nothing to try.
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: skipped"
  exit 77
fi
copy=$(mktemp -d)
stage=$(mktemp -d)
trap 'rm -rf "$copy" "$stage"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The files under version control, as a clone would have them, without any build folder.
(cd "$source_dir" && git ls-files -z | xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$copy"
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

set +e
(cd "$copy" && scripts/run setdrift </dev/null >"$copy/screen.txt" 2>&1)
status=$?
set -e
# With no keys to read, the run ends as the end of batch input ends it.
[ "$status" -eq 130 ] || fail "scripts/run setdrift exited $status: $(tail -5 "$copy/screen.txt")"
grep -q "EBBFLOOD" "$copy/screen.txt" || fail "scripts/run setdrift did not show the banner"
# The first build says what it does, step by step, before the program starts.
grep -qx "Building setdrift and skylevel in build/release" "$copy/screen.txt" ||
  fail "scripts/run setdrift did not say that it builds"
grep -qE '^\[([0-9]+)/\1\] ' "$copy/screen.txt" || fail "scripts/run setdrift did not show the build's steps"

# Started from a folder of the navigator's own, the program keeps its files there.
boat="$copy/boat"
mkdir "$boat"
rm -f "$copy/PRINTOUT.TXT"
set +e
(cd "$boat" && "$copy/scripts/run" setdrift </dev/null >"$copy/boat-screen.txt" 2>&1)
status=$?
set -e
[ "$status" -eq 130 ] || fail "scripts/run setdrift from a folder of its own exited $status"
[ -s "$boat/PRINTOUT.TXT" ] && [ ! -e "$copy/PRINTOUT.TXT" ] ||
  fail "scripts/run setdrift from a folder of its own did not print there: $(ls "$boat" "$copy")"

cmake --install "$copy/build/release" --prefix "$stage" >"$copy/install.txt" 2>&1 ||
  fail "cmake --install build/release failed: $(tail -5 "$copy/install.txt")"
for program in setdrift skylevel; do
  [ -x "$stage/bin/$program" ] || fail "$program is not installed"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "the README's commands hold"
