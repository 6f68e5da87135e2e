#!/usr/bin/env bash
# Prints the indented command block that follows the README line beginning
# with LEAD, without its indent, so that checks run the README's commands as
# written; fails when there is no such block.
# Usage: tests/readme_block.sh LEAD
set -euo pipefail
readme=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../README.md
awk -v lead="$1" '
  found && /^    / { sub(/^    /, ""); print; printed = 1; next }
  found && printed { exit }
  !found && index($0, lead) == 1 { found = 1 }
  END { if (!printed) { print "README.md: no block after \"" lead "\"" > "/dev/stderr"; exit 1 } }
' "$readme"
