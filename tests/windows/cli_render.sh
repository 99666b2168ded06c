# pixbrook-cli.exe render under Wine writes the same PNG, byte for byte, as the Linux
# pixbrook-cli: pixel patterns, text in the stand-in faces, ramps and a decoded photograph.
here=$(dirname "$0")
. "$here/wine-helpers.bash"
wine_setup
[ -x "${PIXBROOK_LINUX_CLI:-}" ] || e2e_fail "PIXBROOK_LINUX_CLI names no Linux pixbrook-cli"

# family variant size
cases=(
  "3 3 1920x1080"
  "5 0 1366x768"
  "1 0 1920x1080"
  "7 4 1024x768"
  "9 0 1920x1080"
  "10 0 1920x1080"
  "24 0 1920x1080"
)
for c in "${cases[@]}"; do
  set -- $c
  linux="$E2E_WORK/linux-$1-$2.png" windows="$E2E_WORK/windows-$1-$2.png"
  "$PIXBROOK_LINUX_CLI" render "$1" "$2" "$3" "$linux" || e2e_fail "Linux render $c failed"
  wine_run "$PIXBROOK_CLI_EXE" render "$1" "$2" "$3" "$(winepath -w "$windows")" 2>"$E2E_WORK/err.txt" ||
    e2e_fail "pixbrook-cli.exe render $c failed: $(cat "$E2E_WORK/err.txt")"
  cmp -s "$linux" "$windows" ||
    e2e_fail "render $c: the PNGs differ ($(e2e_diff "$linux" "$windows") pixels)"
done
exit 0
