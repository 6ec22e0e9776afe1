#!/usr/bin/env bash
# `cmake --install` puts both programs and both manual pages in place, and
# the manual pages format without a warning.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for program in maze mazetool; do
    [ -x "$prefix/bin/$program" ] || { echo "missing $prefix/bin/$program" >&2; status=1; }
done
for page in maze.1 mazetool.1; do
    [ -f "$prefix/share/man/man1/$page" ] || { echo "missing $prefix/share/man/man1/$page" >&2; status=1; }
    warnings=$(groff -man -ww -z "$source/man/$page" 2>&1)
    [ -z "$warnings" ] || { echo "$page: $warnings" >&2; status=1; }
done
"$prefix/bin/mazetool" gen 2 2 --seed 1 | "$prefix/bin/mazetool" check /dev/stdin >/dev/null || { echo "installed mazetool does not run" >&2; status=1; }
exit $status
