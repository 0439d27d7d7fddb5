#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file of the repository that has no licence yet its SPDX header:
# the copyright line and the licence, in the file's own comment style, at the
# top (after a "#!" line or an XML declaration), followed by a blank line.
# Nothing else in the file changes. Files named in .reuse/dep5 are left alone;
# files that cannot carry a comment are listed (they belong in .reuse/dep5) and
# the script then exits 1. Run it after adding files, then `reuse lint`.
#
#   scripts/annotate.sh [FILE...]     (default: every file git knows or would add)
set -euf # no file name expansion: the patterns of .reuse/dep5 are read as words
cd "$(dirname "$0")/.."

# REUSE-IgnoreStart
copyright="SPDX-FileCopyrightText: 2026 The El Velmarok developers"

# The licence of a file: the AppStream metadata is CC0-1.0, pictures and the
# game's documents CC-BY-SA-4.0 (those are in .reuse/dep5), the rest is code.
licence() {
  case "$1" in
  *.metainfo.xml) echo CC0-1.0 ;;
  *) echo GPL-3.0-or-later ;;
  esac
}

# The comment style: "line PREFIX" or "block OPEN CLOSE", nothing when the
# file cannot carry a comment.
style() {
  case "$1" in
  *.cpp | *.h | *.hpp | *.c | *.cc) echo "line //" ;;
  *CMakeLists.txt | *.cmake | *.sh | *.vks | *.py | *.desktop | *.yml | *.yaml | *.toml | \
    *.gitignore | *.gitattributes | *.clang-format | *.clang-tidy | *.supp | *.dict)
    echo "line #" ;;
  *.md | *.xml | *.html) echo "block <!-- -->" ;;
  *.[1-9]) echo 'line .\"' ;;
  *)
    if head -c 2 "$1" | grep -q '^#!'; then echo "line #"; fi ;;
  esac
}

# Whether .reuse/dep5 names the file (its patterns as the format reads them:
# "*" matches any characters, "/" included).
in_dep5() {
  [ -f .reuse/dep5 ] || return 1
  for pattern in $(awk '
      /^Files:/ { files = 1; sub(/^Files:/, ""); print; next }
      /^[ \t]/ && files { print; next }
      { files = 0 }' .reuse/dep5); do
    # shellcheck disable=SC2254
    case "$1" in $pattern) return 0 ;; esac
  done
  return 1
}

# Writes the header into FILE with STYLE, keeping its line ending.
annotate() {
  file=$1
  set -- $2
  kind=$1 open=$2 closing=${3:-}
  id="SPDX-License-Identifier: $(licence "$file")"
  tmp=$(mktemp "$file.XXXXXX")
  if ! KIND=$kind OPEN=$open CLOSING=$closing COPYRIGHT=$copyright ID=$id awk -v sq="'" '
    function header(cr,    kind, open, closing, c, id) {
      kind = ENVIRON["KIND"]; open = ENVIRON["OPEN"]; closing = ENVIRON["CLOSING"]
      c = ENVIRON["COPYRIGHT"]; id = ENVIRON["ID"]
      if (kind == "line") {
        # roff reads a blank line as a blank line of output: it separates with
        # an empty comment.
        printf "%s %s%s\n%s %s%s\n%s%s\n", open, c, cr, open, id, cr, open ~ /^\./ ? open : "", cr
      } else {
        printf "%s%s\n%s%s\n%s%s\n%s%s\n%s\n", open, cr, c, cr, id, cr, closing, cr, cr
      }
    }
    NR == 1 {
      cr = /\r$/ ? "\r" : ""
      # A "#!" line, an XML declaration and the preprocessor line of a manual page stay first.
      if (/^#!/ || /^<\?xml/ || substr($0, 1, 2) == sq "\\") { print; header(cr); done = 1; next }
      header(cr); done = 1
    }
    { print }
    END { if (!done) header("") }' "$file" >"$tmp"; then
    rm -f "$tmp"
    echo "annotate.sh: could not annotate $file" >&2
    exit 1
  fi
  chmod "$(stat -c %a "$file")" "$tmp"
  mv "$tmp" "$file"
  echo "annotated: $file"
}

if [ $# -eq 0 ]; then
  set -- $(git ls-files --cached --others --exclude-standard | sort -u)
fi
uncommentable=""
for file in "$@"; do
  case "$file" in LICENSES/* | .reuse/*) continue ;; esac
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  [ -f "$file.license" ] && continue
  grep -q 'SPDX-License-Identifier:' "$file" && continue
  in_dep5 "$file" && continue
  how=$(style "$file")
  if [ -z "$how" ]; then
    uncommentable="$uncommentable
  $file"
    continue
  fi
  annotate "$file" "$how"
done
if [ -n "$uncommentable" ]; then
  echo "annotate.sh: these files cannot carry a comment; name them in .reuse/dep5:$uncommentable" >&2
  exit 1
fi
# REUSE-IgnoreEnd
