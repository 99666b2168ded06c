#!/bin/bash
# Installs the build into a scratch prefix and checks what a desktop needs from it: the files,
# named after the application's ID, a valid desktop entry and metainfo whose screenshots are
# what the program draws today, readable man pages, and programs that run from there.
set -euo pipefail
: "${PIXBROOK_BUILD_DIR:?}" "${PIXBROOK_SOURCE_DIR:?}" "${PIXBROOK_APP_ID:?}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
cmake --install "$PIXBROOK_BUILD_DIR" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

id=$PIXBROOK_APP_ID
expected="bin/pixbrook
bin/pixbrook-cli
share/applications/$id.desktop
share/doc/pixbrook/CREDITS.md
share/doc/pixbrook/README.md
share/doc/pixbrook/changelog.gz
share/doc/pixbrook/copyright
share/doc/pixbrook/guide.html
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/24x24/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/pixbrook-cli.1.gz
share/man/man1/pixbrook.1.gz
share/metainfo/$id.metainfo.xml"
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed files differ:$(diff <(echo "$expected") <(echo "$actual"))"

# Each PNG is the size its folder names.
for png in "$prefix"/share/icons/hicolor/*x*/apps/$id.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  got=$(identify -format '%wx%h' "$png")
  [ "$got" = "$size" ] || fail "$png is $got"
done

# The entry names the icon and the metainfo the entry; both validate.
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry's icon"
desktop-file-validate "$prefix/share/applications/$id.desktop" | grep -v '^.*: hint:' && fail "desktop entry"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo: $(appstreamcli validate --no-net "$metainfo")"
for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# Each screenshot the metainfo names is committed, and is what pixbrook-cli draws today.
shots=$(grep -o '/[a-z-]*\.png</image>' "$metainfo" | sed 's|^/||; s|</image>$||')
[ "$(wc -l <<<"$shots")" -ge 3 ] || fail "screenshots: $shots"
"$PIXBROOK_SOURCE_DIR/tools/make-screenshots.sh" "$prefix/bin/pixbrook-cli" "$scratch/shots"
[ "$(ls "$scratch/shots" | LC_ALL=C sort)" = "$(ls "$PIXBROOK_SOURCE_DIR/dist/screenshots" | LC_ALL=C sort)" ] \
  || fail "dist/screenshots holds other files than tools/make-screenshots.sh makes"
for shot in $shots; do
  cmp -s "$scratch/shots/$shot" "$PIXBROOK_SOURCE_DIR/dist/screenshots/$shot" \
    || fail "dist/screenshots/$shot is not what tools/make-screenshots.sh draws"
done

# The programs run from the prefix; the help action finds the installed guide.
[ "$("$prefix/bin/pixbrook" --version)" = "pixbrook $PIXBROOK_VERSION" ] || fail "pixbrook --version"
[ "$("$prefix/bin/pixbrook-cli" --version)" = "pixbrook-cli $PIXBROOK_VERSION" ] || fail "pixbrook-cli --version"
guide=$("$prefix/bin/pixbrook" --help | sed -n 's/^User guide: //p')
if [ -z "$PIXBROOK_HOME_PAGE" ]; then
  [ "$guide" = "file://$prefix/share/doc/pixbrook/guide.html" ] || fail "help opens '$guide'"
fi
set +e
"$prefix/bin/pixbrook" --no-such-option >"$scratch/out" 2>"$scratch/err"
status=$?
set -e
[ "$status" = 2 ] && [ ! -s "$scratch/out" ] && grep -q "unknown option '--no-such-option'" "$scratch/err" \
  || fail "unknown option: status $status, $(cat "$scratch/err")"
[ "$("$prefix/bin/pixbrook-cli" list | wc -l)" = 175 ] || fail "pixbrook-cli list"
echo "install tree ok"
