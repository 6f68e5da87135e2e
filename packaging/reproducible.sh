#!/usr/bin/env bash
# Packs twice from the last commit, in two clones at two different paths,
# with SOURCE_DATE_EPOCH set to the commit's time, and fails unless both
# give the same bytes: the Debian package, the cross-built package and the
# Windows zip, each by HACKING.md's block. Needs their compilers, as CI
# installs them.
# Usage: packaging/reproducible.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The blocks that pack, as DOCUMENT:MARK.
blocks=(HACKING.md:pack HACKING.md:cross HACKING.md:windows)

# pack DIR: in the clone DIR, runs each of blocks as the clone's documents
# write it.
pack() {
  local block
  for block in "${blocks[@]}"; do
    (cd "$1" && tests/document.sh run "${block%%:*}" "${block#*:}") || return
  done
}

# build DIR: clones HEAD into DIR and packs it there.
build() {
  git clone -q --no-local . "$1"
  pack "$1" >"$1.log" 2>&1 || {
    echo "FAIL packing in a clone:"
    tail -n 40 "$1.log"
    exit 1
  }
}

build "$work/first"
build "$work/second-clone"
shopt -s nullglob
for first in "$work"/first/build*/stackdeck_*.deb "$work"/first/build*/stackdeck-*.zip; do
  second=$work/second-clone/${first#"$work"/first/}
  if ! cmp "$first" "$second"; then
    echo "FAIL two builds of $(git rev-parse --short HEAD) differ: $(basename "$first")"
    exit 1
  fi
  echo "ok   $(basename "$first") is the same in both builds: $(sha256sum <"$first" | cut -c1-16)"
done
