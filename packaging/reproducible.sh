#!/usr/bin/env bash
# Packs twice from the last commit, in two clones at two different paths,
# with SOURCE_DATE_EPOCH set to the commit's time, and fails unless both
# give the same bytes: the Debian package by the README's block, and by
# HACKING.md's blocks the cross-built package of the processor it shows
# where that cross compiler is installed and the Windows zip where
# MinGW-w64 is.
# Usage: packaging/reproducible.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The blocks that pack, as DOCUMENT:LEAD, each where its compiler is.
blocks=("README.md:Build and pack a Debian package")
cross_lead="Cross-build and pack for a processor"
shown=$(tests/document.sh block HACKING.md "$cross_lead" |
  sed -n 's/.*-DSTACKDECK_ARCHITECTURE=\([^ ]*\).*/\1/p')
triplet=$(awk -v shown="$shown" '$1 == shown { print $2 }' cmake/processors.txt)
if [[ -n $triplet ]] && command -v "$triplet-g++" >/dev/null; then
  blocks+=("HACKING.md:$cross_lead")
else
  echo "g++-$triplet is not installed; the $shown package is not built"
fi
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  blocks+=("HACKING.md:Build it for Windows and pack the zip:")
else
  echo "MinGW-w64 is not installed; the Windows zip is not built"
fi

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
