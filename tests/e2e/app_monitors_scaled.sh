#!/bin/bash
# Two monitors of different scales: a Wayland compositor inside Xvfb with one output at scale 1
# and one at scale 2. The program opens on the unscaled one and covers exactly that; M moves it
# onto the scaled one, where it covers every device pixel (a one-pixel checkerboard exact at
# 192 DPI), and M brings it back. Each time the other output shows its desktop, untouched.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/app-helpers.bash"
. "$(dirname "$0")/wayland-helpers.bash"

OUT_W=1024 OUT_H=700 GAP=26
# Output 0 (monitor 1) shows 1024x700 pixels; output 1 (monitor 2) the same points at twice
# the pixels.
X2=$((OUT_W + GAP)) W2=$((2 * OUT_W)) H2=$((2 * OUT_H))
e2e_start_xvfb $((X2 + W2)) $((H2 + 20))
e2e_temp_home
cat >"$E2E_WORK/weston.ini" <<EOF
[output]
name=X1
mode=${OUT_W}x${OUT_H}
scale=1

[output]
name=X2
mode=${OUT_W}x${OUT_H}
scale=2
EOF
WAYLAND_CONFIG="$E2E_WORK/weston.ini" WAYLAND_OUTPUT_NAMES="X1 X2"
wayland_start 2 $OUT_W $OUT_H
# Without a window manager both output windows lie at 0,0; put the second beside the first.
xdotool windowmove "$(wayland_output_window 1)" $X2 0
OUTPUT0="${OUT_W}x${OUT_H}+0+0" OUTPUT1="${W2}x${H2}+$X2+0"

lines=$("$PIXBROOK" --list-monitors) || e2e_fail "--list-monitors failed"
grep -Eq $'^1\t.*\t1024x700\t60 Hz\tprimary$' <<<"$lines" || e2e_fail "monitor 1: $lines"
grep -Eq $'^2\t.*\t2048x1400\t60 Hz$' <<<"$lines" || e2e_fail "monitor 2: $lines"

# The desktop an output shows below the rows where the compositor's panel (with its clock) and
# its pointer (first placed near 100,100 points) may change: 200 points down.
desktop0() { echo "${OUT_W}x$((OUT_H - 200))+0+200"; }
desktop1() { echo "${W2}x$((H2 - 400))+$X2+400"; }

# The compositor draws its pointer into one output's pixels, where the X pointer last entered
# one: it rests in output 0's panel until the program runs. Keys reach the compositor through
# whichever of its X windows has the focus, and it hands them to the window it activated last:
# output 0's X window keeps the focus throughout (moving the focus to output 1's took the
# keyboard from the program's window and did not give it back).
e2e_move 512 30
xdotool windowfocus "$(wayland_output_window 0)"
# The desktop as the compositor's shell draws it, once it has been drawn and stays so.
desktop_drawn() {
  wayland_output_shot "$(desktop0)" "$E2E_WORK/desktop0.png"
  wayland_output_shot "$(desktop1)" "$E2E_WORK/desktop1.png"
  [ "$(convert "$E2E_WORK/desktop0.png" -format '%[fx:maxima]' info:)" != 0 ] &&
    [ "$(convert "$E2E_WORK/desktop1.png" -format '%[fx:maxima]' info:)" != 0 ] &&
    sleep 0.3 && wayland_output_shot "$(desktop1)" "$E2E_WORK/again1.png" &&
    [ "$(e2e_diff "$E2E_WORK/desktop1.png" "$E2E_WORK/again1.png")" = 0 ]
}
e2e_wait_until 20 desktop_drawn || e2e_fail "the compositor's desktop was not drawn"

# Waits until output N shows its desktop as it was before the program came ("desktop"), or
# no longer shows it ("program"). A window moved onto an output of another scale is made anew
# there, and it has the compositor's keyboard only once it shows.
expect_output() {
  local n=$1 want=$2 end=$((SECONDS + 10)) now
  while :; do
    wayland_output_shot "$(desktop$n)" "$E2E_WORK/now$n.png"
    now=program
    [ "$(e2e_diff "$E2E_WORK/now$n.png" "$E2E_WORK/desktop$n.png")" = 0 ] && now=desktop
    [ "$now" = "$want" ] && return 0
    [ "$SECONDS" -ge "$end" ] && e2e_fail "output $n does not show the $want"
    sleep 0.2
  done
}

# From the gallery (test 3,0 current) to the one-pixel cyan checkerboard, test 3,3.
to_checkerboard() {
  e2e_key Right
  app_wait_screen "test 3,1"
  e2e_key Right Right
  app_wait_screen "test 3,3"
}

# On the unscaled output, beside a scaled one: the window is made there at that output's scale.
app_start --monitor 1
app_wait_screen "gallery 0"
e2e_key Right  # from (2,0) one variant on, one family down, two variants on
app_wait_screen "test 2,1"
e2e_key Down Right Right
app_wait_screen "test 3,3"
E2E_WIDTH=$OUT_W E2E_HEIGHT=$OUT_H wayland_expect_checkerboard "$OUTPUT0"
expect_output 1 desktop

# M: onto the scaled output, all of its device pixels at 192 DPI; output 0 is left to the
# desktop.
e2e_key Escape
app_wait_screen "gallery 0"
e2e_key m
e2e_wait_file_line "$E2E_TRACE" "^monitor 2 ${W2}x${H2}$"
expect_output 1 program
e2e_move $((X2 + OUT_W)) 30
to_checkerboard
# The information bar is twice as tall at scale 2.
E2E_WIDTH=$W2 E2E_HEIGHT=$H2 wayland_expect_checkerboard "$OUTPUT1" 120 192
expect_output 0 desktop

# M again: back onto the unscaled output at its own scale.
e2e_key Escape
app_wait_screen "gallery 0"
e2e_key m
e2e_wait_file_line "$E2E_TRACE" "^monitor 1 ${OUT_W}x${OUT_H}$"
expect_output 0 program
e2e_move 512 30
to_checkerboard
E2E_WIDTH=$OUT_W E2E_HEIGHT=$OUT_H wayland_expect_checkerboard "$OUTPUT0"
expect_output 1 desktop

wayland_quit_cleanly
exit 0
