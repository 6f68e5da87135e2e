#!/usr/bin/env bash
# The one reader of cmake/processors.txt. Prints its rows without the
# comments, or only the row of ARCHITECTURE, each as: architecture, triplet,
# qemu's name, what it tries. Fails for an architecture the table does not
# hold, naming those it does.
# Usage: cmake/processors.sh [ARCHITECTURE]
set -euo pipefail
rows=$(grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/processors.txt")
if (($# == 0)); then
  echo "$rows"
elif ! awk -v architecture="$1" '$1 == architecture { print; found = 1 }
    END { exit !found }' <<<"$rows"; then
  echo "\"$1\" is not in cmake/processors.txt, which has: $(awk '{ print $1 }' <<<"$rows" | xargs)" >&2
  exit 1
fi
