#!/usr/bin/env bash
# Runs the real stackdeck.exe under wine, each session in a fresh working
# directory, and expects exactly the Linux console and deck file with every
# line end as CR LF, and the same exit status: every fixture NAME.input (with
# NAME.console, and NAME.deck when the run writes one, status 0, else status
# 1), a refusal beside an earlier deck file, a directory in the deck file's
# way, and one session of the exe unpacked from the zip that cpack makes.
# Usage: tests/windows.sh BUILD-DIR FIXTURES   (BUILD-DIR: a mingw-w64 build)
set -euo pipefail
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

sessions=0
matched=0

# crlf FILE: the bytes of FILE with every "\n" as "\r\n".
crlf() { perl -pe 's/\n/\r\n/g' "$1"; }

# session NAME EXE INPUT CONSOLE STATUS DECK [directory]: runs EXE on INPUT
# and compares its console with CONSOLE in CRLF and its status with STATUS.
# DECK is the expected deck file in CRLF; "none" when no deck file may be
# written; or "earlier" to put an earlier deck file there first, which must
# stay byte for byte. "directory" puts a directory in the deck file's way.
session() {
  local name=$1 exe=$2 input=$3 console=$4 status=$5 deck=$6 setup=${7:-}
  local run=$work/runs/$sessions got=0 fault=
  local file=$run/testGameNew.txt
  sessions=$((sessions + 1))
  mkdir -p "$run"
  [[ $setup == directory ]] && mkdir "$file"
  [[ $deck == earlier ]] && printf 'an earlier deck\n  with trailing blanks  ' |
    tee "$file" >"$run/earlier"
  (cd "$run" && "$wine" "$exe" <"$input" >"$run/console" 2>"$run/errors") || got=$?
  if [[ $got -ne $status ]]; then
    fault="exit status $got, expected $status"
  elif ! cmp -s "$run/console" <(crlf "$console"); then
    fault="console differs from $(basename "$console") in CRLF"
  elif [[ $setup == directory && ! -d $file ]]; then
    fault="the directory in the way is gone"
  elif [[ $deck == none ]]; then
    [[ ! -f $file ]] || fault="a deck file was written"
  elif [[ $deck == earlier ]]; then
    cmp -s "$file" "$run/earlier" || fault="the earlier deck file changed"
  elif ! cmp -s "$file" <(crlf "$deck"); then
    fault="deck file differs from $(basename "$deck") in CRLF"
  fi
  if [[ -n $fault ]]; then
    echo "FAIL $name: $fault"
    od -c "$run/console" | tail -n 8
    cat "$run/errors"
  else
    matched=$((matched + 1))
    echo "ok   $name"
  fi
}

# A new prefix takes seconds to make: make it once, with its server kept up
# until the end.
mkdir "$WINEPREFIX"
"$wineserver" -p
"$wine" wineboot --init >"$work/wineboot.log" 2>&1 || {
  cat "$work/wineboot.log"
  exit 1
}

exe=$build/stackdeck.exe
for input in "$fixtures"/*.input; do
  name=$(basename "$input" .input)
  deck=$fixtures/$name.deck status=0
  [[ -f $deck ]] || deck=none status=1
  session "$name" "$exe" "$input" "$fixtures/$name.console" "$status" "$deck"
done
session "refused beside an earlier deck file" "$exe" \
  "$fixtures/card_not_in_deck.input" "$fixtures/card_not_in_deck.console" 1 \
  earlier
cat "$fixtures/spades_only.prompts" - <<<$'couldn\'t open file.\n' >"$work/cannot-open.console"
session "directory in the way" "$exe" "$fixtures/spades_only.input" \
  "$work/cannot-open.console" 0 none directory

# The zip, unpacked, holds the program and its documents.
(cd "$work" && cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null)
zip=$(ls "$work"/pkg/stackdeck-*-win64.zip)
mkdir "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "$zip")
unzipped=$(ls -d "$work"/unzipped/stackdeck-*-win64)
for file in stackdeck.exe LICENSE README.md stackdeck.txt; do
  test -s "$unzipped/$file" || { echo "FAIL the zip holds no $file"; exit 1; }
done
session "stackdeck.exe from $(basename "$zip")" "$unzipped/stackdeck.exe" \
  "$fixtures/spades_only.input" "$fixtures/spades_only.console" 0 \
  "$fixtures/spades_only.deck"

echo "windows: $matched of $sessions sessions match (CRLF)"
[[ $matched -eq $sessions ]]
