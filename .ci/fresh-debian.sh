#!/usr/bin/env bash
# Follows the README on a fresh minimal Debian, made with debootstrap
# --variant=minbase from the archive this machine's apt uses, for its
# release. In one copy: installs exactly the README's prerequisites, then
# runs its build-and-start command with an answer file as standard input and
# its test command. In a second, fresh copy: installs the package built
# there with the README's install line, runs stackdeck from PATH and opens
# its manual page with man. Needs root (chroot and mount).
# Usage: .ci/fresh-debian.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source=$PWD
work=$(mktemp -d)
mounted=()
cleanup() {
  local point
  for point in "${mounted[@]}"; do
    umount -l "$point" 2>/dev/null || true
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The release this machine runs, from the archive its apt takes it from.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
  awk -v release="$release" '$2 == release { print $1; exit }')
[[ -n $archive ]] || { echo "apt knows no archive for $release"; exit 1; }

echo "debootstrap --variant=minbase $release"
debootstrap --variant=minbase "$release" "$work/base" "$archive" >"$work/debootstrap.log" 2>&1 || {
  tail -n 20 "$work/debootstrap.log"
  exit 1
}

# fresh NAME: a copy of the base system with the kernel's file systems
# mounted, as a terminal and /dev/full need them.
fresh() {
  local root=$work/$1 point
  cp -a "$work/base" "$root"
  for point in proc dev dev/pts; do
    mount --bind "/$point" "$root/$point"
    mounted=("$root/$point" "${mounted[@]}")
  done
}

# inside NAME COMMAND: runs COMMAND with bash as root in NAME, from /src.
inside() {
  chroot "$work/$1" env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
    DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 bash -euo pipefail -c "cd /src && $2"
}

# apt_line BLOCK: the README's apt-get line in BLOCK, answering yes and
# taking no recommended package beyond what it names.
apt_line() {
  tests/readme_block.sh "$1" | sed 's/^apt-get install /apt-get install -y --no-install-recommends /'
}

echo "== the README's prerequisites, build-and-start and test commands"
fresh build
mkdir "$work/build/src"
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - -c | tar -x -C "$work/build/src"
inside build "apt-get update -q >/dev/null && { $(apt_line "Prerequisites"); } >/apt.log 2>&1 || { tail -n 20 /apt.log; exit 1; }"
cp tests/fixtures/spades_only.input "$work/build/answers.txt"
inside build "{ $(tests/readme_block.sh "Build and start the program:"); } </answers.txt >/console.txt"
if ! cmp -s <(tail -c "$(stat -c %s tests/fixtures/spades_only.console)" "$work/build/console.txt") \
  tests/fixtures/spades_only.console ||
  ! cmp -s "$work/build/src/testGameNew.txt" tests/fixtures/spades_only.deck; then
  echo "FAIL the build-and-start command did not run the session of spades_only:"
  tail -n 20 "$work/build/console.txt"
  exit 1
fi
echo "ok   the build-and-start command runs the program"
inside build "{ $(tests/readme_block.sh "Build and run every test:"); } >/test.log 2>&1" || {
  tail -n 40 "$work/build/test.log"
  exit 1
}
grep -E 'tests passed|left out|not found' "$work/build/test.log" || true
echo "ok   the test command passes"
inside build "{ $(tests/readme_block.sh "Pack a Debian package"); } >/dev/null 2>&1"

echo "== the README's install line, on a second fresh system"
fresh install
mkdir -p "$work/install/src/build"
cp "$work"/build/src/build/stackdeck_*_amd64.deb "$work/install/src/build/"
inside install "apt-get update -q >/dev/null && { $(apt_line "Install it system-wide"); } >/apt.log 2>&1 || { tail -n 20 /apt.log; exit 1; }"
mkdir "$work/install/play"
cp tests/fixtures/spades_only.input "$work/install/answers.txt"
inside install "cd /play && stackdeck </answers.txt >/console.txt"
cmp "$work/install/console.txt" tests/fixtures/spades_only.console
cmp "$work/install/play/testGameNew.txt" tests/fixtures/spades_only.deck
echo "ok   stackdeck runs from PATH"
inside install "MANPAGER=cat MANWIDTH=80 man stackdeck >/man.txt 2>&1" || {
  cat "$work/install/man.txt"
  exit 1
}
grep -q '^NAME' "$work/install/man.txt" && grep -q 'testGameNew.txt' "$work/install/man.txt"
echo "ok   man stackdeck opens the manual page"
