#!/usr/bin/env bash
# Runs stackdeck under valgrind memcheck on every way out of main and fails on
# any memory error or any definitely, indirectly or possibly lost block.
# Usage: tests/memcheck.sh STACKDECK FIXTURES
set -uo pipefail
exe=$(realpath "$1")
fixtures=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# check NAME INPUT EXPECTED_STATUS [SETUP]: SETUP prepares the deck file.
check() {
  local name=$1 input=$2 expected=$3 setup=${4:-}
  rm -rf "$work/run" && mkdir "$work/run"
  case $setup in
    directory) mkdir "$work/run/testGameNew.txt" ;;
    full) ln -s /dev/full "$work/run/testGameNew.txt" ;;
  esac
  (cd "$work/run" && valgrind --quiet --error-exitcode=99 --leak-check=full \
    --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite,indirect,possible \
    --log-file="$work/valgrind.log" "$exe" <"$fixtures/$input" >/dev/null)
  local status=$?
  if [[ $status -ne $expected || -s $work/valgrind.log ]]; then
    echo "FAIL $name: exit status $status, expected $expected"
    cat "$work/valgrind.log"
    failed=1
  else
    echo "ok   $name"
  fi
}

check "stacked and written" spades_only.input 0
check "both hands and draws" both_hands_with_draws.input 0
check "refused for a missing card" card_not_in_deck.input 1
check "deck file cannot be opened" spades_only.input 0 directory
check "deck file cannot be written" spades_only.input 0 full
check "input ends inside hand[1]" input_ends_mid_dialogue.input 1
check "draw count not a number" malformed_number_mid_dialogue.input 1
check "byte order mark skipped" byte_order_mark.input 0
check "face not a number at the end" face_overflows_at_end.input 1
exit $failed
