#!/usr/bin/env bash
# Runs the end-to-end sessions through any stackdeck executable, each in a
# fresh working directory, and expects exactly the console, the deck file and
# the exit status of the fixtures: every NAME.input with NAME.console, and
# NAME.deck with status 0 where it exists, else status 1 and no deck file, in
# FIXTURES and in each MORE directory; then, with the fixtures of FIXTURES, a
# refusal beside an earlier deck file, which must stay byte for byte, a
# directory in the deck file's way, and standard input that cannot be read (a
# directory, or closed).
# Usage: tests/sessions.sh [--crlf] [--launcher PROGRAM] LABEL EXE FIXTURES [MORE...]
#   --crlf      every line end of the console and the deck file is CR LF
#   --launcher  starts the executable as PROGRAM EXE (as wine runs an .exe)
set -euo pipefail
line_ends=lf
launcher=()
while [[ $1 == --* ]]; do
  case $1 in
    --crlf) line_ends=crlf ;;
    --launcher) launcher=("$2") && shift ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift
done
label=$1
exe=$(realpath "$2")
fixtures=$(realpath "$3")
shift 3
more=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sessions=0
matched=0

# expected FILE: the bytes of FILE with the line ends the executable writes.
expected() {
  if [[ $line_ends == crlf ]]; then
    perl -pe 's/\n/\r\n/g' "$1"
  else
    cat "$1"
  fi
}

# session NAME INPUT CONSOLE STATUS DECK [SETUP]: runs the executable on
# INPUT ("closed": with standard input closed) and compares its console with CONSOLE and its status with STATUS.
# DECK is the expected deck file, or "none" when no regular file may be
# written. SETUP "earlier" puts an earlier deck file there first, which must
# stay as it was; "directory" puts a directory in the deck file's way.
session() {
  local name=$1 input=$2 console=$3 status=$4 deck=$5 setup=${6:-}
  local run=$work/runs/$sessions got=0 fault=
  local file=$run/testGameNew.txt
  sessions=$((sessions + 1))
  mkdir -p "$run"
  case $setup in
    directory) mkdir "$file" ;;
    earlier) printf 'an earlier deck\n  with trailing blanks  ' |
      tee "$file" >"$run/earlier" ;;
  esac
  if [[ $input == closed ]]; then
    (cd "$run" && "${launcher[@]}" "$exe" <&- >"$run/console" 2>"$run/errors") || got=$?
  else
    (cd "$run" && "${launcher[@]}" "$exe" <"$input" >"$run/console" 2>"$run/errors") ||
      got=$?
  fi
  if [[ $got -ne $status ]]; then
    fault="exit status $got, expected $status"
  elif ! cmp -s "$run/console" <(expected "$console"); then
    fault="console differs from $(basename "$console")"
  elif [[ -s $run/errors ]]; then
    fault="it wrote to standard error"
  elif [[ $setup == directory && ! -d $file ]]; then
    fault="the directory in the way is gone"
  elif [[ $setup == earlier ]]; then
    cmp -s "$file" "$run/earlier" || fault="the earlier deck file changed"
  elif [[ $deck == none ]]; then
    [[ ! -f $file ]] || fault="a deck file was written"
  elif ! cmp -s "$file" <(expected "$deck"); then
    fault="deck file differs from $(basename "$deck")"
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

inputs=("$fixtures"/*.input)
for dir in "${more[@]}"; do
  inputs+=("$(realpath "$dir")"/*.input)
done
for input in "${inputs[@]}"; do
  name=$(basename "$input" .input)
  deck=${input%.input}.deck status=0
  [[ -f $deck ]] || deck=none status=1
  session "$name" "$input" "${input%.input}.console" "$status" "$deck"
done
session "refused beside an earlier deck file" \
  "$fixtures/card_not_in_deck.input" "$fixtures/card_not_in_deck.console" 1 \
  none earlier
cat "$fixtures/spades_only.prompts" - <<<$'couldn\'t open file.\n' >"$work/cannot-open.console"
session "directory in the way" "$fixtures/spades_only.input" \
  "$work/cannot-open.console" 0 none directory

session "input is a directory" / "$fixtures/input_cannot_be_read.console" 1 none
session "input is closed" closed "$fixtures/input_cannot_be_read.console" 1 none

echo "$label: $matched of $sessions sessions match ($line_ends)"
[[ $matched -eq $sessions ]]
