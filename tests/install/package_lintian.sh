#!/usr/bin/env bash
# lintian, as a Debian maintainer runs it, on every package package_build.sh
# made: any error or warning fails the test. Its whole report is printed,
# the notes at information level included, so that they are read too.
# Usage: package_lintian.sh PACKAGE_DIR
set -u
out=$1
debs=("$out"/*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no packages in $out" >&2; exit 1; }
# lintian says once that it runs as root, which CI does; that line is no finding.
lintian --fail-on error,warning --display-info "${debs[@]}" 2> >(grep -v 'running with root privileges is not recommended' >&2)
status=$?
[ $status -eq 0 ] || echo "FAIL: lintian found errors or warnings (status $status)" >&2
exit $status
