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

# README.txt's examples: the commands of each run as one batch file in a
# Command Prompt in the zip's folder, which its prompt must show, and print
# its output lines.
(cd "$unpacked" && "$here/document.sh" transcripts README.txt) >"$work/transcripts"
mkdir "$WINEPREFIX/drive_c/examples"
examples=0 where=() shown_folder=()
while IFS= read -r line; do
  text=${line#* }
  case ${line%% *} in
    transcript)
      examples=$((examples + 1)) && where[examples]=$text
      printf '@echo off\r\n' >"$WINEPREFIX/drive_c/examples/$examples.cmd"
      : >"$work/$examples.expected"
      ;;
    folder) shown_folder[examples]=$text ;;
    command) printf '%s\r\n' "$text" >>"$WINEPREFIX/drive_c/examples/$examples.cmd" ;;
    output) printf '%s\r\n' "$text" >>"$work/$examples.expected" ;;
    *) echo "FAIL not a line of a Command Prompt transcript: $line" && exit 1 ;;
  esac
done <"$work/transcripts"
for ((example = 1; example <= examples; example++)); do
  [[ ${shown_folder[example]} == "$zip_folder" ]] || {
    echo "FAIL the example at ${where[example]} runs in ${shown_folder[example]}, not in $zip_folder"
    exit 1
  }
  (cd "$unpacked" && "$wine" cmd /c "C:\\examples\\$example.cmd" >"$work/$example.output" 2>"$work/$example.errors") || true
  if ! cmp -s "$work/$example.output" "$work/$example.expected"; then
    echo "FAIL the example at ${where[example]} shows other output:"
    diff <(tr -d '\r' <"$work/$example.expected") <(tr -d '\r' <"$work/$example.output") || true
    cat "$work/$example.errors"
    exit 1
  fi
done
((examples >= 3)) || { echo "FAIL README.txt has $examples examples, expected 3 or more"; exit 1; }
echo "ok   README.txt's $examples Command Prompt examples show what wine's cmd prints"
