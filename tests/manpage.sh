#!/usr/bin/env bash
# Fails when groff warns about the manual page or man cannot render it with
# all its sections. Usage: tests/manpage.sh PAGE
set -euo pipefail
page=$1
warnings=$(groff -man -ww -z "$page" 2>&1)
if [[ -n $warnings ]]; then
  echo "groff warns:"
  echo "$warnings"
  exit 1
fi
rendered=$(MANWIDTH=80 man -l "$page" 2>&1)
for section in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS" DIAGNOSTICS EXAMPLES CAVEATS "SEE ALSO"; do
  if ! grep -qx "$section" <<<"$rendered"; then
    echo "man -l shows no $section section"
    exit 1
  fi
done
echo "manual page renders without warnings"
