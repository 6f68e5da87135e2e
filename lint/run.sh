#!/usr/bin/env bash
# Checks formatting with clang-format and runs clang-tidy on every source file.
# Usage: lint/run.sh [build-dir]   (a configured build; default: build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cc' '*.h')

clang-format --dry-run --Werror "${sources[@]}"
echo "clang-format: clean"

# The fuzz target is compiled only in the clang fuzzing build (fuzz/run.sh).
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep '\.cc$' | grep -v '^fuzz/')
clang-tidy -p "$build" --quiet "${units[@]}"
if [[ -f build-fuzz/compile_commands.json ]]; then
  clang-tidy -p build-fuzz --quiet fuzz/*.cc
fi
echo "clang-tidy: clean"
