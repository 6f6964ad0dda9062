#!/usr/bin/env bash
# The Debian package as cpack builds it from this build folder: its name, the files it holds
# (and nothing of the tests or the Designer plugin), the dependencies dpkg-deb shows, and
# lintian without errors when lintian is installed.
#   test_deb.sh <build folder> <version> [sanitized]
# Exit status: 0 all passed, 1 a failure, 77 skipped: a sanitized build (whose binaries are no
# package's), or lintian was not there to ask.
set -u
BUILD=$1
VERSION=$2
if [ -n "${3:-}" ]; then
    echo "SKIP: the package is made from a plain build, not a sanitized one" >&2
    exit 77
fi
passed=0 failed=0
check() {
    local description=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        printf 'PASS: %s\n' "$description" >&2
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n' "$description" >&2
    fi
}

for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool (dpkg-dev)" >&2; exit 77; }
done
OUT=$(mktemp -d "${TMPDIR:-/tmp}/pelnor-deb.XXXXXX")
trap 'rm -rf "$OUT"' EXIT
if ! cpack -G DEB -B "$OUT" --config "$BUILD/CPackConfig.cmake" >"$OUT/cpack.log" 2>&1; then
    cat "$OUT/cpack.log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
fi
DEB=$OUT/pelnor_${VERSION}_$(dpkg --print-architecture).deb
check "cpack made $(basename "$DEB")" test -f "$DEB"
[ -f "$DEB" ] || exit 1

dpkg-deb -c "$DEB" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' >"$OUT/files"
holds() { grep -qxF -- "$1" "$OUT/files"; }
for file in \
    ./usr/bin/Pelnor "./usr/bin/pelnor -> Pelnor" \
    ./usr/lib/pelnor/libPlimsa.so ./usr/lib/pelnor/libTrelvo.so \
    ./usr/lib/pelnor/libpelnor_core.so ./usr/lib/pelnor/libpelnor_desktop.so \
    ./usr/lib/pelnor/pelnor-regsvr \
    ./usr/share/pelnor/Pelnor.html \
    ./usr/share/applications/pelnor.desktop \
    ./usr/share/icons/hicolor/48x48/apps/pelnor.png \
    ./usr/share/icons/hicolor/scalable/apps/pelnor.svg \
    ./usr/share/man/man1/pelnor.1.gz \
    ./usr/share/doc/pelnor/copyright ./usr/share/doc/pelnor/changelog.gz; do
    check "holds $file" holds "$file"
done
lacks() { ! grep -E -- "$1" "$OUT/files"; }
check "holds nothing of the tests, benchmarks or the Designer plugin" \
    lacks 'tst_|probe|bench|designer|/include/'
check "puts no library on the global library path" lacks '^\./usr/lib/[^/]+\.so'

info=$(dpkg-deb -I "$DEB")
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
printf '  Depends: %s\n' "$depends" >&2
for package in fonts-noto-cjk fonts-comic-neue libqt6widgets6 libqt6gui6 libqt6core6 libicu72 \
    libxcb1 libc6 libstdc++6; do
    check "depends on $package" grep -qxF "$package" <(sed 's/ *([^)]*)//g; s/, /\n/g' <<<"$depends")
done
check "is package pelnor of version $VERSION" \
    test "$(grep -E '^ (Package|Version):' <<<"$info" | tr -d '\n')" = \
    " Package: pelnor Version: $VERSION"

lintian_missing=0
if command -v lintian >/dev/null; then
    lintian --fail-on error --tag-display-limit 0 "$DEB" >"$OUT/lintian.log" 2>&1
    status=$?
    sed 's/^/  lintian: /' "$OUT/lintian.log" >&2
    check "lintian reports no errors" test "$status" -eq 0
else
    echo "SKIP: lintian is not installed" >&2
    lintian_missing=1
fi

printf '%d passed, %d failed\n' "$passed" "$failed"
[ "$failed" -eq 0 ] || exit 1
[ "$lintian_missing" -eq 0 ] || exit 77
exit 0
