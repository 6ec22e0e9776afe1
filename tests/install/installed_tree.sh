# Checks shared by the install and package tests; sourced by them.
# check_installed TOP PREFIX: TOP holds exactly the files of expected-files.txt
# and they work from there; the pages name PREFIX, where TOP is installed to
# (TOP is PREFIX, or DESTDIR and PREFIX).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
version=${MAZE_VERSION:?the version the build was configured with}
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# files_under DIR: every file and link under DIR, one a line, relative to it.
files_under() {
    (cd "$1" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}

check_installed() {
    local top=$1 prefix=$2
    diff "$here/expected-files.txt" <(files_under "$top") >&2 \
        || fail "the files in $top differ from expected-files.txt (< expected, > installed)"

    [ "$("$top/bin/maze" --version)" = "maze $version" ] || fail "installed maze --version"
    [ "$("$top/bin/mazetool" --version)" = "mazetool $version" ] || fail "installed mazetool --version"
    "$top/bin/mazetool" gen 5 7 --seed 3 | "$top/bin/mazetool" check /dev/stdin >/dev/null \
        || fail "installed mazetool gen | check"
    "$top/bin/mazetool" convert "$top/share/maze/examples/winding.txt" \
        | cmp -s - "$top/share/maze/examples/winding.maze" || fail "the installed drawing converts to winding.maze"

    local page
    for page in maze mazetool; do
        local file=$top/share/man/man1/$page.1
        grep -q '@' "$file" && fail "$page.1 keeps a placeholder: $(grep -m1 '@' "$file")"
        grep -q "^\.TH .* \"maze $version\" " "$file" || fail "$page.1: no version in .TH"
        grep -q "$prefix/share/maze/examples" "$file" || fail "$page.1 does not name $prefix/share/maze/examples"
        local warnings
        warnings=$(groff -man -ww -z "$file" 2>&1)
        [ -z "$warnings" ] || fail "$page.1 under groff -ww: $warnings"
        local shown
        shown=$(MANWIDTH=80 man -l "$file" 2>&1)
        grep -q "^NAME" <<<"$shown" && grep -q "$prefix/share/maze/examples" <<<"$shown" \
            || fail "man -l $page.1 does not show the page: $shown"
    done
    bash -n "$top/share/bash-completion/completions/mazetool" || fail "the completion is not valid bash"
}
