#!/usr/bin/env bash
# The folders of console/ and what each may include: the core only the core, the shared rules
# the core and themselves, the edges anything of console/ but nothing of the programs; and
# neither the core nor the shared rules a header of the system (files, terminals, processes,
# signals, curses). Every file that breaks the rule is named with the include, and the check
# fails. Run with the sources' root: layers_test.sh <root>.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root/console"
failures=0
broken() { echo "FAIL: $1 includes $2: $3"; failures=$((failures + 1)); }

# The headers through which a program reaches the system; the C++ standard library is not one.
system_header='^(unistd|fcntl|poll|termios|sched|signal|csignal|dirent|pwd|grp|spawn|curses|ncurses)(\.h)?$|^(sys|ncursesw|ncurses)/'

quoted='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'
angled='^[[:space:]]*#[[:space:]]*include[[:space:]]*<([^>]+)>'

# check <folder> <the folders it may include, as an alternation>
check() {
  local folder=$1 allowed=$2 file line included
  for file in "$folder"/*.hpp "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r line; do
      if [[ $line =~ $quoted ]]; then
        included=${BASH_REMATCH[1]}
        [[ $included =~ ^console/($allowed)/ ]] ||
          broken "console/$file" "\"$included\"" "console/$folder may include only console/{${allowed//|/,}}"
      elif [[ $folder != edges && $line =~ $angled ]]; then
        included=${BASH_REMATCH[1]}
        [[ ! $included =~ $system_header ]] ||
          broken "console/$file" "<$included>" "console/$folder includes no header of the system"
      fi
    done <"$file"
  done
}

for folder in *; do
  [ -d "$folder" ] || continue
  case $folder in
    core) check core 'core' ;;
    shared) check shared 'core|shared' ;;
    edges) check edges 'core|shared|edges' ;;
    *) echo "FAIL: console/$folder is not one of core, shared and edges"; failures=$((failures + 1)) ;;
  esac
done
for file in *.hpp *.cpp; do
  [ -e "$file" ] || continue
  echo "FAIL: console/$file stands outside core, shared and edges"
  failures=$((failures + 1))
done

[ "$failures" -eq 0 ] || exit 1
echo "console/core, console/shared and console/edges include only what they may"
