#!/usr/bin/env bash
# An install into a temporary prefix, and one staged with DESTDIR, hold
# exactly the expected files, and the programs, pages and completion work
# from there; uninstalling from the manifest leaves nothing behind, not
# even the directories the install created.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
. "$(dirname "$0")/installed_tree.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The component keeps its own manifest, so a user's make install of this
# build tree keeps install_manifest.txt for make uninstall.
manifest=$build/install_manifest_maze.txt

uninstall() {
    cmake -DMANIFEST="$manifest" -P "$source/cmake/uninstall.cmake" >/dev/null || fail "uninstall failed"
}

# A prefix that does not exist yet.
prefix=$scratch/stage/usr
cmake --install "$build" --prefix "$prefix" --component maze >/dev/null || fail "install into $prefix"
check_installed "$prefix" "$prefix"
[ "$(ls "$scratch/stage")" = usr ] || fail "installed outside the prefix: $(ls "$scratch/stage")"
uninstall
[ ! -e "$scratch/stage" ] || fail "left behind after uninstall: $(find "$scratch/stage")"

# Staged: DESTDIR before the prefix; the pages name the prefix alone. A
# directory that was there before stays.
mkdir -p "$scratch/dest/usr/local/bin"
DESTDIR=$scratch/dest cmake --install "$build" --prefix /usr/local --component maze >/dev/null \
    || fail "install with DESTDIR"
check_installed "$scratch/dest/usr/local" /usr/local
outside=$(cd "$scratch/dest" && find . ! -type d ! -path './usr/local/*')
[ -z "$outside" ] || fail "installed outside DESTDIR/usr/local: $outside"
DESTDIR=$scratch/dest uninstall
left=$(cd "$scratch/dest" && find . | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = ". ./usr ./usr/local ./usr/local/bin " ] || fail "left behind after uninstall: $left"

exit $((failures > 0))
