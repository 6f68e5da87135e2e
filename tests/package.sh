#!/usr/bin/env bash
# Installs the build into a temporary prefix and packs it as a Debian package,
# then runs each installed copy of stackdeck through one successful session.
# Usage: tests/package.sh BUILD-DIR FIXTURES
set -euo pipefail
build=$(realpath "$1")
fixtures=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# session EXE: one run from a fresh working directory, checked byte for byte.
session() {
  local exe=$1 run
  run=$(mktemp -d -p "$work")
  (cd "$run" && "$exe" <"$fixtures/spades_only.input" >"$run/console")
  cmp "$run/console" "$fixtures/spades_only.console"
  cmp "$run/testGameNew.txt" "$fixtures/spades_only.deck"
}

# Installed files.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/stackdeck"
test -f "$work/prefix/share/man/man1/stackdeck.1"
session "$work/prefix/bin/stackdeck"
echo "ok   cmake --install"

# The Debian package.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/stackdeck_*.deb)
dpkg-deb -x "$deb" "$work/unpacked"
test -f "$work/unpacked/usr/share/man/man1/stackdeck.1"
dpkg-deb -f "$deb" Package Description | grep -q '^Package: stackdeck$'
session "$work/unpacked/usr/bin/stackdeck"
echo "ok   cpack -G DEB"
