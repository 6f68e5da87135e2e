#!/usr/bin/env bash
# The one definition of what a run of a stackdeck executable must produce.
# Each session runs the executable in a fresh working directory and expects
# exactly a console, a deck file (or none), an exit status and nothing on
# standard error:
# - every NAME.input of FIXTURES and of each MORE directory, with
#   NAME.console, and NAME.deck with status 0 where it exists, else status 1
#   and no deck file;
# - then, with inputs of FIXTURES and the consoles of FIXTURES/prepared, what
#   stands around a run: an earlier deck file, a symbolic link, arguments, a
#   directory in the deck file's way, a deck file that cannot be written or is
#   cut short, a failing standard output, and standard input that cannot be
#   read.
# The deck file's name is the one file a fixture's run that is not refused
# writes in an empty working directory.
# Usage: tests/sessions.sh [--crlf] [--quiet] [--launcher COMMAND] [--only NAME] [--update] LABEL EXE FIXTURES [MORE...]
#   --crlf      every line end of the console and the deck file is CR LF
#   --quiet     prints only the sessions that fail, and the count
#   --launcher  starts the executable as COMMAND EXE, COMMAND split at blanks
#               (as wine, valgrind or qemu run it)
#   --only      runs only the session of the fixture NAME.input
#   --update    checks nothing: rewrites each NAME.console and NAME.deck of
#               FIXTURES and MORE, and the consoles of FIXTURES/prepared,
#               with what EXE gives, each run as the check runs it, and
#               removes the NAME.deck of a run now refused. A file that
#               holds those bytes is left as it is, a link too; a link to
#               other bytes becomes a file. A run no fixture can hold (one
#               that writes to standard error or exits with neither 0 nor 1,
#               a fixture's run that exits with 0 and writes no deck file or
#               with 1 and writes one) changes nothing and fails.
# EXE without a slash is the program of that name on PATH.
set -euo pipefail
shopt -s extglob nullglob
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

line_ends=lf
quiet=
update=
only=
launcher=()
while [[ $1 == --* ]]; do
  case $1 in
    --crlf) line_ends=crlf ;;
    --quiet) quiet=yes ;;
    --launcher) read -ra launcher <<<"$2" && shift ;;
    --only) only=$2 && shift ;;
    --update) update=yes ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift
done
if [[ -n $update && $line_ends == crlf ]]; then
  echo "--update writes the fixtures' LF bytes, so it takes no --crlf" >&2
  exit 2
fi
label=$1
exe=$2
[[ $exe != */* ]] || exe=$(realpath "$exe")
fixtures=$(realpath "$3")
prepared=$fixtures/prepared
shift 3
more=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What a run may write to a file before a failure.
file_size_limit=200

# expected FILE: the bytes of FILE with the line ends the executable writes.
expected() {
  if [[ $line_ends == crlf ]]; then
    perl -pe 's/\n/\r\n/g' "$1"
  else
    cat "$1"
  fi
}

# run DIR INPUT SETUP [ARGUMENT...]: runs the executable in DIR on INPUT
# ("closed": with standard input closed) and prints its exit status. SETUP
# "stdout-full" sends standard output to /dev/full; "cut-short" lets the run
# write no more than file_size_limit bytes to a file, which the console of a
# session stays below.
run() {
  local dir=$1 input=$2 setup=$3 status=0
  shift 3
  local command=("${launcher[@]}" "$exe" "$@") out=$dir/console
  [[ $setup == cut-short ]] && command=(prlimit --fsize="$file_size_limit" -- "${command[@]}")
  [[ $setup == stdout-full ]] && out=/dev/full
  (
    cd "$dir"
    # A file grown past the limit fails the write instead of ending the run.
    trap '' XFSZ
    if [[ $input == closed ]]; then
      exec "${command[@]}" <&- >"$out" 2>"$dir/errors"
    fi
    exec "${command[@]}" <"$input" >"$out" 2>"$dir/errors"
  ) || status=$?
  echo "$status"
}

# The deck file's name, from a run of the first fixture that has a deck.
decks=("$fixtures"/*.deck)
mkdir "$work/name"
run "$work/name" "${decks[0]%.deck}.input" "" >/dev/null
names_written=("$work/name"/!(console|errors))
[[ ${#names_written[@]} -eq 1 && -f ${names_written[0]} ]] || {
  echo "the run of $(basename "${decks[0]%.deck}.input") wrote no one deck file" >&2
  exit 2
}
deck_name=$(basename "${names_written[0]}")

# session NAME INPUT CONSOLE STATUS DECK [SETUP [ARGUMENT...]]: runs the
# executable on INPUT with ARGUMENTs and writes what does not match to
# verdict in the run's directory, or nothing. CONSOLE is the expected console,
# "none" for a console not checked; DECK the expected deck file, or "none"
# when no regular file may be written. SETUP prepares the run's directory:
# "earlier" puts an earlier deck file there, which a refused run must leave
# as it was and any other must replace; "link" makes the deck file a link to
# a file elsewhere, which must then hold the deck; "directory" puts a
# directory in the way, "full" links the deck file to /dev/full, and
# "cut-short" and "stdout-full" are described under run.
session() {
  local name=$1 input=$2 console=$3 status=$4 deck=$5 setup=${6:-}
  shift $(($# < 6 ? $# : 6))
  local dir=$work/runs/$name got fault=
  local file=$dir/$deck_name
  mkdir -p "$dir"
  case $setup in
    earlier)
      { printf 'an earlier deck\n  with trailing blanks  \n'; head -c 4096 /dev/zero | tr '\0' '#'; } |
        tee "$file" >"$dir/../$name.earlier"
      ;;
    link) ln -s "../$name.elsewhere" "$file" && printf 'elsewhere\n' >"$dir/../$name.elsewhere" ;;
    directory) mkdir "$file" ;;
    full) ln -s /dev/full "$file" ;;
  esac
  local verdict=$dir/../$name.verdict
  echo "the session did not finish" >"$verdict"
  got=$(run "$dir" "$input" "$setup" "$@")
  if [[ -n $update ]]; then
    fault=$(renew "$dir" "$got" "$console" "$dir/../$name.updates")
  elif [[ $got -ne $status ]]; then
    fault="exit status $got, expected $status"
  elif [[ $console != none ]] && ! cmp -s "$dir/console" <(expected "$console"); then
    fault="console differs from $(basename "$console")"
  elif [[ -s $dir/errors ]]; then
    fault="it wrote to standard error: $(head -c 2000 "$dir/errors")"
  else
    fault=$(deck_fault "$file" "$deck" "$setup" "$dir/../$name")
  fi
  if [[ -n $fault ]]; then
    {
      echo "$fault"
      [[ ! -f $dir/console ]] || od -c "$dir/console" | tail -n 8
    } >"$verdict"
  else
    rm "$verdict"
  fi
}

# deck_fault FILE DECK SETUP PREFIX: what is wrong with the deck file FILE
# after a run set up with SETUP, or nothing; PREFIX.earlier and
# PREFIX.elsewhere are the files session made for it.
deck_fault() {
  local file=$1 deck=$2 setup=$3 prefix=$4
  case $setup in
    directory) [[ -d $file ]] || echo "the directory in the way is gone" ;;
    full) [[ -L $file ]] || echo "the link to /dev/full is gone" ;;
    link)
      [[ -L $file ]] && cmp -s "$prefix.elsewhere" <(expected "$deck") ||
        echo "the file the link points to does not hold $(basename "$deck")"
      ;;
    cut-short)
      cmp -s "$file" <(expected "$deck" | head -c "$file_size_limit") ||
        echo "the deck file is not the first $file_size_limit bytes of $(basename "$deck")"
      ;;
    *)
      if [[ $deck != none ]]; then
        cmp -s "$file" <(expected "$deck") || echo "deck file differs from $(basename "$deck")"
      elif [[ $setup == earlier ]]; then
        cmp -s "$file" "$prefix.earlier" || echo "the earlier deck file changed"
      else
        [[ ! -e $file ]] || echo "a deck file was written"
      fi
      ;;
  esac
}

# renew DIR STATUS CONSOLE LOG: after an update's run in DIR that exited
# with STATUS, puts its console in CONSOLE and, for a fixture, its deck file
# in the NAME.deck beside it, or removes that where the run was refused;
# logs each change to LOG. Prints what keeps a fixture from holding the run
# and changes nothing then, or prints nothing.
renew() {
  local dir=$1 status=$2 console=$3 log=$4
  local file=$dir/$deck_name deck=${console%.console}.deck fixture=yes
  [[ $console != "$prepared"/* ]] || fixture=
  if [[ -s $dir/errors ]]; then
    echo "it wrote to standard error: $(head -c 2000 "$dir/errors")"
  elif [[ $status != [01] ]]; then
    echo "exit status $status, which no fixture holds"
  elif [[ -n $fixture && $status == 0 && (! -f $file || -L $file) ]]; then
    echo "exit status 0 without a deck file, which no fixture holds"
  elif [[ -n $fixture && $status == 1 && -e $file ]]; then
    echo "a refused run wrote a deck file, which no fixture holds"
  else
    replace "$dir/console" "$console" "$log"
    if [[ -n $fixture && $status == 0 ]]; then
      replace "$file" "$deck" "$log"
    elif [[ -n $fixture && -e $deck ]]; then
      rm "$deck" && echo "removed ${deck#"$fixtures"/}" >>"$log"
    fi
  fi
}

# replace FROM TO LOG: gives TO the bytes of FROM where it holds others, and
# logs that to LOG. A TO that is a symbolic link, a fixture that gives the
# bytes of another, is left to replace_links.
replace() {
  local from=$1 to=$2 log=$3
  if [[ -L $to ]]; then
    printf '%s\t%s\t%s\n' "$from" "$to" "$log" >>"$work/links"
    return
  fi
  cmp -s "$from" "$to" && return
  echo "$([[ -e $to ]] && echo rewrote || echo wrote) ${to#"$fixtures"/}" >>"$log"
  cp "$from" "$to"
}

# replace_links: once every file replace was given is renewed, replaces each
# link it left whose run gives other bytes than the file it points to with a
# file of those bytes.
replace_links() {
  local from to log
  [[ -f $work/links ]] || return 0
  while IFS=$'\t' read -r from to log; do
    cmp -s "$from" "$to" && continue
    echo "wrote ${to#"$fixtures"/}, which linked to $(readlink "$to")" >>"$log"
    rm "$to" && cp "$from" "$to"
  done <"$work/links"
}

names=()
declare -A renewed
# start NAME ARGS...: runs session NAME ARGS... in the background, as many at
# a time as there are processors. An update runs only the first session of
# each console, the one that renews it.
start() {
  if [[ -n $update ]]; then
    [[ $3 != none && -z ${renewed[$3]:-} ]] || return 0
    renewed[$3]=yes
  fi
  names+=("$1")
  while (($(jobs -rp | wc -l) >= $(nproc))); do
    wait -n || true
  done
  session "$@" &
}

inputs=("$fixtures"/*.input)
for dir in "${more[@]}"; do
  inputs+=("$(realpath "$dir")"/*.input)
done
for input in "${inputs[@]}"; do
  name=$(basename "$input" .input)
  [[ -z $only || $name == "$only" ]] || continue
  deck=${input%.input}.deck status=0
  [[ -f $deck ]] || deck=none status=1
  start "$name" "$input" "${input%.input}.console" "$status" "$deck"
done

# surroundings: starts the sessions of what stands around a run.
surroundings() {
  local spades=$fixtures/spades_only refused
  start "replaces a longer earlier deck file" \
    "$spades.input" "$spades.console" 0 "$spades.deck" earlier
  for refused in card_not_in_deck input_ends_mid_dialogue; do
    start "$refused, beside an earlier deck file" \
      "$fixtures/$refused.input" "$fixtures/$refused.console" 1 none earlier
  done
  start "replaces the file a symbolic link points to" \
    "$spades.input" "$spades.console" 0 "$spades.deck" link
  start "ignores its arguments" \
    "$spades.input" "$spades.console" 0 "$spades.deck" "" --help
  start "a directory in the deck file's way" \
    "$spades.input" "$prepared/deck_file_in_the_way.console" 0 none directory
  start "deck file on a full device" \
    "$spades.input" "$prepared/deck_file_cannot_be_written.console" 0 none full
  start "deck file cut short at $file_size_limit bytes" \
    "$spades.input" "$prepared/deck_file_cannot_be_written.console" 0 \
    "$spades.deck" cut-short
  start "standard output on a full device" \
    "$spades.input" none 0 "$spades.deck" stdout-full
  start "input is a directory" / "$prepared/input_cannot_be_read.console" 1 none
  start "input is closed" closed "$prepared/input_cannot_be_read.console" 1 none
}

if [[ -z $only ]]; then
  surroundings
elif ((${#names[@]} == 0)); then
  echo "no fixture $only.input" >&2
  exit 2
fi
wait
replace_links

failed=0 changes=0
for name in "${names[@]}"; do
  if [[ -f $work/runs/$name.verdict ]]; then
    echo "FAIL $name: $(cat "$work/runs/$name.verdict")"
    failed=$((failed + 1))
  elif [[ -f $work/runs/$name.updates ]]; then
    cat "$work/runs/$name.updates"
    changes=$((changes + $(wc -l <"$work/runs/$name.updates")))
  elif [[ -z $quiet ]]; then
    echo "ok   $name"
  fi
done
if [[ -n $update ]]; then
  echo "$label: $changes fixture files changed by $((${#names[@]} - failed)) of ${#names[@]} sessions"
else
  echo "$label: $((${#names[@]} - failed)) of ${#names[@]} sessions match ($line_ends)"
fi
((failed == 0))
