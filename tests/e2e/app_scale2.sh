#!/bin/bash
# A Wayland output at scale 2: the monitor is reported in device pixels at 192 DPI, by the
# program's list and by pixbrook-cli's information rows; the program asks no DPI question there
# and draws the font test at 192 DPI, pixel for pixel.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/app-helpers.bash"
. "$(dirname "$0")/wayland-helpers.bash"

e2e_start_xvfb 1820 1220
e2e_temp_home
wayland_start 1 900 600 2

lines=$("$PIXBROOK" --list-monitors) || e2e_fail "--list-monitors failed"
grep -Eq $'^1\t.*\t1800x1200\t60 Hz\tprimary$' <<<"$lines" || e2e_fail "--list-monitors: $lines"
rows=$("$PIXBROOK_CLI" info --monitor 1) || e2e_fail "pixbrook-cli info failed"
grep -qx 'Current video mode: 1800 x 1200 pixels' <<<"$rows" || e2e_fail "video mode: $rows"
grep -qx 'Resolution: 192 x 192 DPI' <<<"$rows" || e2e_fail "resolution: $rows"

# The program on that output: a whole scale asks no DPI question, and the font test's lines
# keep their 96-DPI proportions at twice the size, exactly as pixbrook-cli draws them at 192 DPI.
E2E_WIDTH=1800 E2E_HEIGHT=1200
# The window has the compositor's keyboard only once it shows: the output's pixels below the
# compositor's panel, first as its desktop alone, then with the program over them.
BELOW_PANEL=1800x1000+0+200
desktop_steady() {
  wayland_output_shot "$BELOW_PANEL" "$E2E_WORK/desktop.png"
  sleep 0.3
  wayland_output_shot "$BELOW_PANEL" "$E2E_WORK/again.png"
  [ "$(convert "$E2E_WORK/desktop.png" -format '%[fx:maxima]' info:)" != 0 ] &&
    [ "$(e2e_diff "$E2E_WORK/desktop.png" "$E2E_WORK/again.png")" = 0 ]
}
program_shows() {
  wayland_output_shot "$BELOW_PANEL" "$E2E_WORK/now.png"
  [ "$(e2e_diff "$E2E_WORK/now.png" "$E2E_WORK/desktop.png")" != 0 ]
}
e2e_wait_until 20 desktop_steady || e2e_fail "the compositor's desktop was not drawn"
# The X focus goes to the output's window before the program comes: given later, the
# compositor takes its keyboard focus back from the program's window.
xdotool windowfocus "$(wayland_output_window 0)"
app_start
app_wait_screen "gallery 0"
e2e_wait_until 10 program_shows || e2e_fail "the program's window does not show on the output"
grep -q '^question-box' "$E2E_TRACE" && e2e_fail "asked the DPI question at scale 2"
e2e_move 900 600
e2e_key Right   # from the gallery to the test after (2,0)
app_wait_screen "test 2,1"
e2e_key Down Down Down Down Down Down Down Down Left
app_wait_screen "test 10,0"
"$PIXBROOK_CLI" render 10 0 1800x1200 "$E2E_WORK/font192.png" --dpi 192 || e2e_fail "render at 192 DPI"
# The compositor draws the pointer into the output's pixels: resting in the middle (no edge
# arrow), it hides after 2 s and leaves the test's pixels alone.
e2e_move 900 600
e2e_expect_screen "$E2E_WORK/font192.png" "$(app_below_bar)" 10
app_quit
