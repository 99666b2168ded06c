#!/bin/sh
# Draws the screenshots that the AppStream metainfo shows (dist/screenshots/) with
# pixbrook-cli, at 1920 x 1080. Run after a change to one of these tests, and commit the result.
#   tools/make-screenshots.sh [PIXBROOK-CLI] [FOLDER]
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/pixbrook-cli}
out=${2:-$here/dist/screenshots}
mkdir -p "$out"
# name, family, variant: the first is the default screenshot.
while read -r name family variant; do
  "$cli" render "$family" "$variant" 1920x1080 "$out/$name.png"
done <<'LIST'
main-test-picture 1 0
geometry 15 3
colour-bars 23 2
LIST
