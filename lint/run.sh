#!/usr/bin/env bash
# Checks formatting with clang-format and runs clang-tidy on every source file.
# Prints only its verdict when clean, and the findings when not.
# Usage: lint/run.sh [build-dir]   (a configured build; default: build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cc' '*.h')
((${#sources[@]})) || { echo "lint/run.sh finds the sources with git: run it in a git checkout"; exit 1; }

clang-format --dry-run --Werror "${sources[@]}"
echo "clang-format: clean"

# tidy BUILD FILE...: clang-tidy on each FILE, as many at a time as there
# are processors; prints the findings, without clang-tidy's counts of the
# warnings it generated and suppressed in system headers.
tidy() {
  local build=$1
  shift
  printf '%s\0' "$@" | xargs -0 -n 1 -P "$(nproc)" bash -c '
    report=$(clang-tidy -p "$0" --quiet "$1" 2>&1) && exit 0
    grep -Ev "^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$" <<<"$report"
    exit 1' "$build"
}

# The fuzz target is compiled only in the clang fuzzing build (fuzz/run.sh).
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep '\.cc$' | grep -v '^fuzz/')
tidy "$build" "${units[@]}"
if [[ -f build-fuzz/compile_commands.json ]]; then
  tidy build-fuzz fuzz/*.cc
fi
echo "clang-tidy: clean"
