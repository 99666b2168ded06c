#!/bin/bash
# Installs the build into a scratch prefix and checks what a desktop needs from it: the files,
# a valid desktop entry and metainfo, readable man pages, and programs that run from there.
set -euo pipefail
: "${PIXBROOK_BUILD_DIR:?}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
cmake --install "$PIXBROOK_BUILD_DIR" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

expected="bin/pixbrook
bin/pixbrook-cli
share/applications/pixbrook.desktop
share/doc/pixbrook/CREDITS.md
share/doc/pixbrook/README.md
share/doc/pixbrook/guide.html
share/icons/hicolor/128x128/apps/pixbrook.png
share/icons/hicolor/16x16/apps/pixbrook.png
share/icons/hicolor/24x24/apps/pixbrook.png
share/icons/hicolor/256x256/apps/pixbrook.png
share/icons/hicolor/32x32/apps/pixbrook.png
share/icons/hicolor/48x48/apps/pixbrook.png
share/icons/hicolor/64x64/apps/pixbrook.png
share/icons/hicolor/scalable/apps/pixbrook.svg
share/man/man1/pixbrook-cli.1
share/man/man1/pixbrook.1
share/metainfo/io.github.pixbrook.Pixbrook.metainfo.xml"
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed files differ:$(diff <(echo "$expected") <(echo "$actual"))"

# Each PNG is the size its folder names.
for png in "$prefix"/share/icons/hicolor/*x*/apps/pixbrook.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  got=$(identify -format '%wx%h' "$png")
  [ "$got" = "$size" ] || fail "$png is $got"
done

desktop-file-validate "$prefix/share/applications/pixbrook.desktop" | grep -v '^.*: hint:' && fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.pixbrook.Pixbrook.metainfo.xml" >/dev/null \
  || fail "metainfo: $(appstreamcli validate --no-net "$prefix/share/metainfo/"*.xml)"
for page in "$prefix"/share/man/man1/*.1; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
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
