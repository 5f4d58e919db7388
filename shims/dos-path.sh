# Sourced by the DOS-name shims: DOS paths as the board and the sysop write them.

# dos_path PATH: the host path, the drive prefix dropped and every existing component found whatever
# the case of its name (new components stay as spelt).
dos_path() {
  rest=${1#[A-Za-z]:}
  case $rest in
    /*) host=/; rest=${rest#/} ;;
    *) host=. ;;
  esac
  while [ -n "$rest" ]; do
    part=${rest%%/*}
    case $rest in */*) rest=${rest#*/} ;; *) rest= ;; esac
    [ -n "$part" ] || continue
    next=$host/$part
    if [ ! -e "$next" ] && [ "$part" != . ] && [ "$part" != .. ]; then
      found=$(find "$host" -mindepth 1 -maxdepth 1 -iname "$part" -printf '%f\n' -quit 2>/dev/null)
      [ -n "$found" ] && next=$host/$found
    fi
    host=$next
  done
  case $host in ./*) host=${host#./} ;; //*) host=${host#/} ;; esac
  printf '%s\n' "$host"
}

# dos_split PATH: sets dir and pattern for a DOS path that names a directory or a pattern in one;
# "*.*" is every file, with or without an extension.
dos_split() {
  raw=${1:-*.*}
  raw=${raw#[A-Za-z]:}
  case $raw in
    */*) rawdir=${raw%/*}; pattern=${raw##*/}; [ -n "$rawdir" ] || rawdir=/ ;;
    *) rawdir=.; pattern=$raw ;;
  esac
  dir=$(dos_path "$rawdir")
  case $pattern in
    *[*?]*) ;;
    *) whole=$(dos_path "$raw"); [ -d "$whole" ] && { dir=$whole; pattern='*'; } ;;
  esac
  case $pattern in '' | '*.*') pattern='*' ;; esac
  return 0
}

# dos_matches DIR PATTERN [find tests]: the names in DIR that PATTERN matches whatever their case.
dos_matches() {
  d=$1
  p=$2
  shift 2
  find "$d" -mindepth 1 -maxdepth 1 "$@" -iname "$p" -printf '%f\n' 2>/dev/null | LC_ALL=C sort
}

# scratch_beside DIR: a new directory inside DIR for an archiver to extract into, removed however the
# shim ends; its path is left in scratch.
scratch_beside() {
  scratch=$(mktemp -d "$1/.extract.XXXXXX") || return 1
  trap 'rm -rf "$scratch"' EXIT
  trap 'rm -rf "$scratch"; exit 129' HUP INT TERM
}

# keep_plain_files FROM TO: moves every plain file FROM holds (a regular file with no other link to
# it) to the same path under TO. A member an archive stored as a link, a device or a pipe, or as a
# hard link to a file anywhere, stays behind; so does one whose directory under TO is no directory
# of its own (a link to one elsewhere, a file).
keep_plain_files() {
  find "$1" -mindepth 1 -type f -links 1 -exec sh -c '
    from=$1 to=$2
    shift 2
    for file; do
      relative=${file#"$from"/}
      dir=$to rest=$relative
      while case $rest in */*) true ;; *) false ;; esac; do
        dir=$dir/${rest%%/*}
        rest=${rest#*/}
        if [ -L "$dir" ] || { [ -e "$dir" ] && [ ! -d "$dir" ]; }; then continue 2; fi
        [ -d "$dir" ] || mkdir "$dir" || continue 2
      done
      mv -f -T "$file" "$to/$relative" 2>/dev/null
    done' sh "$1" "$2" {} +
}
