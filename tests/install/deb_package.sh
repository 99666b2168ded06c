#!/bin/bash
# Builds the .deb, checks it with lintian (no error, no warning), checks its dependencies
# (SDL2_mixer is not one), validates its desktop entry and metainfo, unpacks it into a scratch
# root and runs the installed pixbrook-cli from there.
set -euo pipefail
: "${PIXBROOK_BUILD_DIR:?}" "${PIXBROOK_APP_ID:?}"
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
grep -q mixer <<<"$depends" && fail "Depends names a mixer library: $depends"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
grep -Eq '^[^<>]+ <[^@<>]+@[^@<>]+\.[a-z]+>$' <<<"$maintainer" && ! grep -q localhost <<<"$maintainer" \
  || fail "maintainer '$maintainer'"

# lintian: every tag it reports is shown, and none may be an error or a warning.
set +e
lintian --allow-root --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian" 2>&1
status=$?
set -e
cat "$scratch/lintian" >&2
[ "$status" = 0 ] || fail "lintian: status $status"

dpkg -x "$deb" "$scratch/root"
[ -x "$scratch/root/usr/bin/pixbrook" ] || fail "no pixbrook in the package"
desktop-file-validate "$scratch/root/usr/share/applications/$PIXBROOK_APP_ID.desktop" | grep -v ': hint:' \
  && fail "desktop entry"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$PIXBROOK_APP_ID.metainfo.xml" >/dev/null \
  || fail "metainfo"
list=$("$scratch/root/usr/bin/pixbrook-cli" list)
[ "$(wc -l <<<"$list")" = 175 ] || fail "pixbrook-cli list gave $(wc -l <<<"$list") lines"
head -1 <<<"$list" | grep -q $'^1\t0\t' || fail "first line: $(head -1 <<<"$list")"
echo "package ok: $(basename "$deb")"
