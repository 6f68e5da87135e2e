#!/usr/bin/env bash
# Runs the end-to-end sessions (tests/sessions.sh) under wine through the
# cross-built stackdeck.exe and through the one unpacked from the zip that
# cpack makes, expecting the Linux bytes with every line end as CR LF; and
# checks that the zip's text files have CR LF line ends.
# Usage: tests/windows.sh BUILD-DIR FIXTURES   (BUILD-DIR: a mingw-w64 build)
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
"$here/sessions.sh" --crlf --launcher "$wine" windows "$build/stackdeck.exe" \
  "$fixtures" "$fixtures/windows"

# The zip, unpacked, holds the program and its documents as Windows text.
(cd "$work" && cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null)
zip=$(ls "$work"/pkg/stackdeck-*-win64.zip)
mkdir "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "$zip")
unzipped=$(ls -d "$work"/unzipped/stackdeck-*-win64)
test -s "$unzipped/stackdeck.exe" || { echo "FAIL the zip holds no stackdeck.exe"; exit 1; }
for file in LICENSE.txt README.md stackdeck.txt; do
  test -s "$unzipped/$file" || { echo "FAIL the zip holds no $file"; exit 1; }
  if grep -q $'[^\r]$\|^$' "$unzipped/$file"; then
    echo "FAIL $file in the zip has a line end that is not CR LF"
    exit 1
  fi
done
echo "ok   $(basename "$zip") holds stackdeck.exe, LICENSE.txt, README.md, stackdeck.txt in CR LF"
"$here/sessions.sh" --crlf --launcher "$wine" "stackdeck.exe from the zip" \
  "$unzipped/stackdeck.exe" "$fixtures" "$fixtures/windows"
