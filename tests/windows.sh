#!/usr/bin/env bash
# Runs every session of tests/sessions.sh under wine through the cross-built
# stackdeck.exe; unpacks the zip in BUILD-DIR into C:\stackdeck, as its
# README.txt says, and checks that it holds the files README.txt lists, the
# texts with CR LF line ends, and that the stackdeck.exe there passes every
# session; then runs each Command Prompt example of that README.txt under
# wine's cmd, in the folder its prompt shows, expecting exactly the output
# it shows.
# Usage: tests/windows.sh BUILD-DIR FIXTURES   (BUILD-DIR: a mingw-w64 build,
#   with the zip packed by cpack -G ZIP)
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
build=$(realpath "$1")
fixtures=$(realpath "$2")
wine=${WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-/usr/lib/wine/wineserver}
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A new prefix takes seconds to make: make it once, with its server kept up
# until the end.
mkdir "$WINEPREFIX"
"$wineserver" -p
"$wine" wineboot --init >"$work/wineboot.log" 2>&1 || {
  cat "$work/wineboot.log"
  exit 1
}

# FIXTURES/windows: what only Windows does, as Ctrl-Z ending input.
"$here/sessions.sh" --quiet --crlf --launcher "$wine" windows "$build/stackdeck.exe" \
  "$fixtures" "$fixtures/windows"

# The zip, unpacked into C:\stackdeck (drive_c/stackdeck in the prefix),
# holds at its top the files its README.txt lists, the texts with CR LF
# line ends.
zip=$(ls "$build"/stackdeck-*-win64.zip)
zip_folder='C:\stackdeck'
unpacked=$WINEPREFIX/drive_c/stackdeck
mkdir "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
held=$(cd "$unpacked" && ls | sort | xargs)
listed=$(tr -d '\r' <"$unpacked/README.txt" | sed -n 's/^    \([^ ]*\.\(exe\|txt\)\)  .*/\1/p' | sort | xargs)
[[ -n $listed && $held == "$listed" ]] ||
  { echo "FAIL the zip holds $held, and its README.txt lists ${listed:-nothing}"; exit 1; }
for file in "$unpacked"/*.txt; do
  if grep -q $'[^\r]$\|^$' "$file"; then
    echo "FAIL $(basename "$file") in the zip has a line end that is not CR LF"
    exit 1
  fi
done
echo "ok   $(basename "$zip") holds $held, as its README.txt lists, the texts in CR LF"
"$here/sessions.sh" --quiet --crlf --launcher "$wine" "stackdeck.exe from the zip" \
  "$unpacked/stackdeck.exe" "$fixtures" "$fixtures/windows"

# README.txt's examples: each a batch file run in a Command Prompt in the
# zip's folder, which its prompt must show, printing exactly its output.
examples=$WINEPREFIX/drive_c/examples
mkdir "$examples"
(cd "$unpacked" && "$here/document.sh" batches README.txt "$examples")
# In turn, as a reader runs them: an example may use a file the one before
# it wrote.
count=$(find "$examples" -name '*.cmd' | wc -l)
for ((number = 1; number <= count; number++)); do
  example=$examples/$number
  [[ $(<"$example.folder") == "$zip_folder" ]] || {
    echo "FAIL the example at $(<"$example.where") runs in $(<"$example.folder"), not in $zip_folder"
    exit 1
  }
  (cd "$unpacked" && "$wine" cmd /c "C:\\examples\\$number.cmd" >"$example.output" 2>"$example.errors") || true
  if ! cmp -s "$example.output" "$example.expected"; then
    echo "FAIL the example at $(<"$example.where") shows other output:"
    diff <(tr -d '\r' <"$example.expected") <(tr -d '\r' <"$example.output") || true
    cat "$example.errors"
    exit 1
  fi
done
((count >= 3)) || { echo "FAIL README.txt has $count examples, expected 3 or more"; exit 1; }
echo "ok   README.txt's $count Command Prompt examples show what wine's cmd prints"
