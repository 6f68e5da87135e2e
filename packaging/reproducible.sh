#!/usr/bin/env bash
# Builds the Debian package, and with the README's own blocks the arm64 one
# where g++-aarch64-linux-gnu is installed and the Windows zip where
# MinGW-w64 is, twice from the last commit, in two clones at two different
# paths, with SOURCE_DATE_EPOCH set to the commit's time, and fails unless
# both builds give the same bytes.
# Usage: packaging/reproducible.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The README's blocks that pack the other builds, each where its compiler is.
blocks=()
if command -v aarch64-linux-gnu-g++ >/dev/null; then
  blocks+=("For arm64")
else
  echo "g++-aarch64-linux-gnu is not installed; the arm64 package is not built"
fi
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  blocks+=("Build it for Windows")
else
  echo "MinGW-w64 is not installed; the Windows zip is not built"
fi

# pack DIR: in the clone DIR, packs the Debian package, then runs each of
# blocks as the clone's README writes it.
pack() {
  local dir=$1 lead block
  cmake -S "$dir" -B "$dir/build" -DSTACKDECK_TESTS=OFF && cmake --build "$dir/build" -j &&
    (cd "$dir/build" && cpack -G DEB) || return
  for lead in "${blocks[@]}"; do
    block=$("$dir/tests/document.sh" block "$dir/README.md" "$lead") &&
      (cd "$dir" && bash -euo pipefail -c "$block") || return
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
