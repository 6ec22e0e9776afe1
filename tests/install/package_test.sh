#!/usr/bin/env bash
# The Debian package holds exactly the expected files under /usr; dpkg
# installs it into a scratch root, the programs and pages work from there,
# and removing it leaves nothing of it behind.
# Usage: package_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/installed_tree.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; fail "cpack"; exit 1; }
deb=$scratch/out/maze_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { fail "no $deb"; exit 1; }
[ "$(dpkg-deb -f "$deb" Package Version)" = "$(printf 'Package: maze\nVersion: %s' "$version")" ] \
    || fail "package name or version: $(dpkg-deb -f "$deb" Package Version)"
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/')
[ -z "$outside" ] || fail "packaged outside /usr: $outside"
grep -q 'libglut' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "Depends lacks freeglut: $(dpkg-deb -f "$deb" Depends)"

# A root of its own with an empty package database; the libraries the
# programs need come from this machine, so their packages are not asked for.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_in_root() {
    dpkg --root="$root" --log=/dev/null --force-depends --force-not-root "$@" >"$scratch/dpkg.log" 2>&1 \
        || { cat "$scratch/dpkg.log" >&2; fail "dpkg $*"; }
}
dpkg_in_root -i "$deb"
check_installed "$root/usr" /usr
dpkg_in_root -r maze
left=$(cd "$root" && find . -path ./var -prune -o -print | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = ". " ] || fail "left behind after dpkg -r: $left"

exit $((failures > 0))
