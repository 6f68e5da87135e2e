#!/usr/bin/env bash
# Counts the instructions of a typical run, the README's session
# (tests/fixtures/both_hands_with_draws.input), under callgrind beside those
# of a minimal C++ program that prints one line with std::cout; then
# measures peak memory and time on inputs that ask for the largest draw
# count, 2147483647: one whose input ends early, and 8 MB and 32 MB of
# cards. Prints those figures, and fails unless:
# - a typical run takes less than max_ratio times the instructions of
#   the minimal program: most of its cost is loading the C++ runtime;
# - memory stays constant: the peak on 32 MB of cards is at most
#   max_growth_percent above that of the run whose input ends early,
#   as a hand keeps no more than the 53 cards that decide a run.
# Instruction counts repeat exactly for one build; times are the machine's.
# Needs valgrind and GNU time (Debian: time).
# Usage: bench/bench.sh [build-dir]   (default: build, a RelWithDebInfo build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
exe=$(realpath "$build/stackdeck")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

hand0='14 S 13 S 12 S 11 S 10 S 9 S 8 S'
max_ratio=1.25
max_growth_percent=10
# GNU time, for peak memory; a minimal Debian lacks its package, time.
gnu_time=/usr/bin/time
if [[ ! -x $gnu_time ]]; then
  echo "bench/bench.sh needs $gnu_time: apt-get install time" >&2
  exit 1
fi

# Instructions executed by "$@" under callgrind, from start to exit.
instructions() {
  (cd "$work" && valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : *//p')
}

"${CXX:-c++}" -std=c++17 -O2 -g bench/minimal.cc -o "$work/minimal"
typical=$(instructions "$exe" <tests/fixtures/both_hands_with_draws.input)
minimal=$(instructions "$work/minimal")
printf '%-44s %10s instructions\n' "typical run (both hands, draws)" "$typical" \
  "minimal C++ program (one line)" "$minimal"
awk -v t="$typical" -v m="$minimal" 'BEGIN { printf "%-44s %10.3f\n", "ratio", t / m }'
echo
failed=0
awk -v t="$typical" -v m="$minimal" -v max="$max_ratio" 'BEGIN { exit !(t / m < max) }' || {
  echo "FAIL a typical run takes $max_ratio times the minimal program's instructions or more"
  failed=1
}

# Prints the peak resident memory and wall time of stackdeck reading $2,
# labelled $1, and keeps the peak in kib.
measure() {
  local label=$1 input=$2
  (cd "$work" && "$gnu_time" -f '%M %e' -o "$work/time" \
    "$exe" <"$input" >"$work/console" || true)
  read -r kib seconds < <(tail -n 1 "$work/time")
  printf '%-44s %8s KiB %6s s  %s\n' "$label" "$kib" "$seconds" \
    "$(tail -c 60 "$work/console" | tr '\n' '|')"
}

printf '%s n y 2147483647 2 D' "$hand0" >"$work/ends-early"
measure "draw count 2147483647, input ends early" "$work/ends-early"
early_kib=$kib

# cards BYTES: the largest draw count followed by about BYTES of cards.
cards() {
  printf '%s n y 2147483647 ' "$hand0"
  head -c "$1" < <(yes '2 C 3 C 4 C 5 C' | tr '\n' ' ')
}
cards 8000000 >"$work/8mb"
measure "draw count 2147483647, 8 MB of cards" "$work/8mb"
cards 32000000 >"$work/32mb"
measure "draw count 2147483647, 32 MB of cards" "$work/32mb"
if ((kib * 100 > early_kib * (100 + max_growth_percent))); then
  echo "FAIL peak memory on 32 MB of cards is more than $max_growth_percent% above the run that ends early"
  failed=1
fi
exit $failed
