#!/usr/bin/env bash
# Runs the README's install-home block and HACKING.md's pack block on
# BUILD-DIR, which stands in for their build/, from the source folder with
# HOME in a temporary directory, and checks what they make: the installed
# files and the Debian package hold the program, the compressed manual page
# and changelog and the copyright file; the installed program passes every
# session of tests/sessions.sh, and the packaged one, which must have the
# same bytes, one session from PATH.
#   --launcher CMD      runs the program as CMD PROGRAM (as qemu runs it)
#   --lintian           the package must pass lintian with no error,
#                       warning or informational tag
#   --same-files-as DEB the package holds the same files as DEB and depends
#                       on the same packages
# Usage: tests/package.sh [OPTION...] BUILD-DIR FIXTURES
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
launcher=() check_lintian='' like=''
while [[ $1 == --* ]]; do
  case $1 in
    --launcher) launcher=(--launcher "$2") && shift ;;
    --lintian) check_lintian=yes ;;
    --same-files-as) like=$(realpath "$2") && shift ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift
done
build=$(realpath "$1")
fixtures=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# docs ROOT: the manual page and the changelog, compressed, and the copyright.
docs() {
  local root=$1
  gzip -t "$root/share/man/man1/stackdeck.1.gz" "$root/share/doc/stackdeck/changelog.gz"
  grep -q '^License: Expat$' "$root/share/doc/stackdeck/copyright"
}

mkdir "$work/home"
# block DOCUMENT MARK: runs the block MARK of DOCUMENT on BUILD-DIR.
block() {
  (cd "$here/.." && HOME=$work/home "$here/document.sh" run "$1" "$2" build="$build")
}

# Installed files.
block README.md install-home >/dev/null
installed=$work/home/.local/bin/stackdeck
test -x "$installed"
docs "$work/home/.local"
"$here/sessions.sh" --quiet "${launcher[@]}" "installed" "$installed" "$fixtures"

# The Debian package.
rm -f "$build"/stackdeck_*.deb
block HACKING.md pack >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(ls "$build"/stackdeck_*.deb)
dpkg-deb -x "$deb" "$work/unpacked"
docs "$work/unpacked/usr"
[[ $(dpkg-deb -f "$deb" Package) == stackdeck ]]
# The packaged program has the installed one's bytes, which passed every
# session, so one session shows that it runs as stackdeck from PATH.
cmp "$work/unpacked/usr/bin/stackdeck" "$installed" || {
  echo "FAIL the program in $(basename "$deb") is not the installed one"
  exit 1
}
echo "ok   the program in $(basename "$deb") has the installed one's bytes"
packaged_path=$work/unpacked/usr/bin:$PATH
on_path=stackdeck
# qemu takes a path, the one PATH gives.
((${#launcher[@]} == 0)) || on_path=$(PATH=$packaged_path command -v stackdeck)
PATH=$packaged_path "$here/sessions.sh" --quiet --only spades_only "${launcher[@]}" \
  "$(basename "$deb"), stackdeck from PATH" "$on_path" "$fixtures"
# contents DEB: the modes and paths of what DEB holds, and what it depends on.
contents() {
  dpkg-deb -c "$1" | awk '{print $1, $6}'
  echo "Depends: $(dpkg-deb -f "$1" Depends)"
}
if [[ -n $like ]] && ! diff <(contents "$deb") <(contents "$like") >"$work/contents.diff"; then
  echo "$(basename "$deb") holds other files or dependencies than $(basename "$like"):"
  cat "$work/contents.diff"
  exit 1
fi

if [[ -z $check_lintian ]]; then
  exit 0
fi
if ! lintian --display-info --tag-display-limit 0 --fail-on none "$deb" \
  >"$work/lintian" 2>"$work/lintian.err"; then
  echo "lintian failed:"
  cat "$work/lintian.err"
  exit 1
fi
unexpected=$(grep -E '^[EWI]: ' "$work/lintian" || true)
if [[ -n $unexpected ]]; then
  echo "lintian reports:"
  echo "$unexpected"
  exit 1
fi
echo "ok   lintian is silent on $(basename "$deb")"
