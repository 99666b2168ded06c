#!/bin/bash
# A Wayland output at scale 2: the monitor is reported in device pixels at 192 DPI, by the
# program's list and by pixbrook-cli's information rows.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wayland-helpers.bash"

e2e_start_xvfb 1820 1220
e2e_temp_home
wayland_start 1 900 600 2

lines=$("$PIXBROOK" --list-monitors) || e2e_fail "--list-monitors failed"
grep -Eq $'^1\t.*\t1800x1200\t60 Hz\tprimary$' <<<"$lines" || e2e_fail "--list-monitors: $lines"
rows=$("$PIXBROOK_CLI" info --monitor 1) || e2e_fail "pixbrook-cli info failed"
grep -qx 'Current video mode: 1800 x 1200 pixels' <<<"$rows" || e2e_fail "video mode: $rows"
grep -qx 'Resolution: 192 x 192 DPI' <<<"$rows" || e2e_fail "resolution: $rows"
