#!/bin/bash
# Builds the .deb, checks its dependencies, unpacks it into a scratch root and runs the
# installed pixbrook-cli from there.
set -euo pipefail
: "${PIXBROOK_BUILD_DIR:?}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$PIXBROOK_BUILD_DIR" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = pixbrook ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$PIXBROOK_VERSION" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libfreetype6 libfontconfig1 libpixman-1-0 libpng16-16 \
           fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -Eq 'libjpeg62-turbo|libjpeg-turbo8' <<<"$depends" || fail "Depends lacks the JPEG library: $depends"

dpkg -x "$deb" "$scratch/root"
[ -x "$scratch/root/usr/bin/pixbrook" ] || fail "no pixbrook in the package"
[ -f "$scratch/root/usr/share/applications/pixbrook.desktop" ] || fail "no desktop entry in the package"
list=$("$scratch/root/usr/bin/pixbrook-cli" list)
[ "$(wc -l <<<"$list")" = 175 ] || fail "pixbrook-cli list gave $(wc -l <<<"$list") lines"
head -1 <<<"$list" | grep -q $'^1\t0\t' || fail "first line: $(head -1 <<<"$list")"
echo "package ok: $(basename "$deb")"
