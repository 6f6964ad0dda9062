#!/usr/bin/env bash
# The Debian package as cpack builds it from this build folder: its name, the files it holds
# (and nothing of the tests or the Designer plugin), the dependencies dpkg-deb shows, the
# metainfo and menu entry as software centres and menus read them, the licence and the dates
# taken from the source, and lintian without errors or warnings when lintian is installed.
#   test_deb.sh <build folder> <version> <source folder> [sanitized]
# Exit status: 0 all passed, 1 a failure, 77 skipped: a sanitized build (whose binaries are no
# package's), or a checker (lintian, appstreamcli, desktop-file-validate) was not there to ask.
set -u
BUILD=$1
VERSION=$2
SOURCE=$3
if [ -n "${4:-}" ]; then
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
    ./usr/share/pelnor/Pelnor.html ./usr/share/pelnor/translations/pelnor_en.qm \
    ./usr/share/applications/io.github.pelnor.Pelnor.desktop \
    ./usr/share/metainfo/io.github.pelnor.Pelnor.metainfo.xml \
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

checker_missing=0
missing() {
    echo "SKIP: $1 is not installed" >&2
    checker_missing=1
}

# --- What a software centre and a menu read, from the package's own files.
ROOT=$OUT/root
dpkg-deb -x "$DEB" "$ROOT"
metainfo=$ROOT/usr/share/metainfo/io.github.pelnor.Pelnor.metainfo.xml
if command -v appstreamcli >/dev/null; then
    # The tree, not only the file: the id must name the menu entry the package holds.
    appstreamcli validate-tree --no-net "$ROOT/usr" >"$OUT/appstream.log" 2>&1
    status=$?
    sed 's/^/  appstreamcli: /' "$OUT/appstream.log" >&2
    check "appstreamcli validates the installed metainfo and menu entry" test "$status" -eq 0
else
    missing appstreamcli
fi
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate accepts the menu entry" \
        desktop-file-validate "$ROOT/usr/share/applications/io.github.pelnor.Pelnor.desktop"
else
    missing desktop-file-validate
fi
licences_are() {
    grep -qF "<project_license>$1</project_license>" "$metainfo" &&
        grep -qF "<metadata_license>$2</metadata_license>" "$metainfo"
}
check "the metainfo says MIT for the program and CC0-1.0 for itself" licences_are MIT CC0-1.0

# --- The licence: the copyright file carries LICENSE's own words under Expat, Debian's name
# for the MIT licence.
copyright=$ROOT/usr/share/doc/pelnor/copyright
check "the copyright file names the Expat (MIT) licence for all files" \
    grep -qzP 'Files: \*\nCopyright: [^\n]+\nLicense: Expat\n' "$copyright"
check "the copyright file carries LICENSE's text" \
    diff <(sed -n '/^Permission /,$p' "$SOURCE/LICENSE") \
    <(sed -n '/^License: Expat$/,$p' "$copyright" | sed -n '/^ Permission /,$p' | sed 's/^ //; s/^\.$//')

# --- The dates come from the source: the last commit's date when it is a git checkout.
changelog_date=$(zcat "$ROOT/usr/share/doc/pelnor/changelog.gz" | sed -n 's/^ -- .*>  //p')
release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")
printf '  changelog date: %s; metainfo release: %s\n' "$changelog_date" "$release" >&2
if commit=$(git -C "$SOURCE" log -1 --format=%ct 2>/dev/null) && [ -n "$commit" ]; then
    check "the changelog is dated with the last commit" \
        test "$(date -u -d "$changelog_date" +%s 2>/dev/null)" = "$commit"
    check "the metainfo's release is this version on the last commit's day" \
        test "$release" = "$VERSION $(date -u -d "@$commit" +%F)"
    year=$(date -u -d "@$commit" +%Y)
    check "the copyright runs to the last commit's year $year" \
        grep -qE "^Copyright: ([0-9]{4}-)?$year " "$copyright"
else
    echo "  (not a git checkout: the dates' source is not checked)" >&2
fi

if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --tag-display-limit 0 "$DEB" >"$OUT/lintian.log" 2>&1
    status=$?
    sed 's/^/  lintian: /' "$OUT/lintian.log" >&2
    check "lintian reports no errors and no warnings" test "$status" -eq 0
else
    missing lintian
fi

printf '%d passed, %d failed\n' "$passed" "$failed"
[ "$failed" -eq 0 ] || exit 1
[ "$checker_missing" -eq 0 ] || exit 77
exit 0
