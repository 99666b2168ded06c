#!/bin/bash
# Two monitors: a Wayland compositor with two outputs inside Xvfb. The program lists both,
# opens on the one asked for and covers exactly that one (a one-pixel checkerboard there is
# exact, the other output is untouched), and the M key moves it to the other.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/app-helpers.bash"
. "$(dirname "$0")/wayland-helpers.bash"

OUT_W=1024 OUT_H=700 GAP=26
e2e_start_xvfb $((2 * OUT_W + GAP)) $((OUT_H + 20))
e2e_temp_home
wayland_start 2 $OUT_W $OUT_H
# Without a window manager both output windows lie at 0,0; put the second beside the first.
xdotool windowmove "$(wayland_output_window 1)" $((OUT_W + GAP)) 0
E2E_WIDTH=$OUT_W E2E_HEIGHT=$OUT_H  # pixbrook-cli renders at one output's size
OUTPUT0="${OUT_W}x${OUT_H}+0+0" OUTPUT1="${OUT_W}x${OUT_H}+$((OUT_W + GAP))+0"

lines=$("$PIXBROOK" --list-monitors 2>"$E2E_WORK/err") || e2e_fail "--list-monitors failed"
[ "$(wc -l <<<"$lines")" = 2 ] || e2e_fail "--list-monitors: $lines"
# Nothing but the list: no messages of the libraries beneath (libdecor's plugins).
[ -s "$E2E_WORK/err" ] && e2e_fail "--list-monitors wrote: $(cat "$E2E_WORK/err")"
# Numbered from 1, as desktops number them.
grep -Eq $'^1\t.*\t1024x700\t60 Hz\tprimary$' <<<"$lines" || e2e_fail "monitor 1: $lines"
grep -Eq $'^2\t.*\t1024x700\t60 Hz$' <<<"$lines" || e2e_fail "monitor 2: $lines"

# Monitor 3 does not exist; 0 is no monitor number.
"$PIXBROOK" --monitor 3 >"$E2E_WORK/out" 2>"$E2E_WORK/err" && e2e_fail "--monitor 3 ran"
[ $? = 2 ] || e2e_fail "--monitor 3: status not 2"
grep -qx "Pixbrook: there is no monitor 3 (see --list-monitors)" "$E2E_WORK/err" ||
  e2e_fail "--monitor 3: $(cat "$E2E_WORK/err")"
"$PIXBROOK" --monitor 0 >"$E2E_WORK/out" 2>"$E2E_WORK/err" && e2e_fail "--monitor 0 ran"
[ $? = 2 ] || e2e_fail "--monitor 0: status not 2"
grep -q "bad monitor number '0' (1 upward" "$E2E_WORK/err" || e2e_fail "--monitor 0: $(cat "$E2E_WORK/err")"

# The desktop an output shows, below the rows where the compositor's panel (with its clock)
# and its pointer (first placed near 100,100) may change.
desktop_below_panel() { echo "${OUT_W}x$((OUT_H - 200))+$1+200"; }

# The pointer rests in the gap between the outputs until the program runs.
e2e_move $((OUT_W + GAP / 2)) 400
# The desktop as the compositor's shell draws it, once it has been drawn and stays so.
desktop_drawn() {
  wayland_output_shot "$(desktop_below_panel 0)" "$E2E_WORK/desktop0.png"
  wayland_output_shot "$(desktop_below_panel $((OUT_W + GAP)))" "$E2E_WORK/desktop1.png"
  [ "$(convert "$E2E_WORK/desktop1.png" -format '%[fx:maxima]' info:)" != 0 ] &&
    sleep 0.3 && wayland_output_shot "$(desktop_below_panel 0)" "$E2E_WORK/again0.png" &&
    [ "$(e2e_diff "$E2E_WORK/desktop0.png" "$E2E_WORK/again0.png")" = 0 ]
}
e2e_wait_until 20 desktop_drawn || e2e_fail "the compositor's desktop was not drawn"

# Keys reach the compositor through its window, which has the X focus before the program
# comes: given later, the compositor takes its keyboard focus back from the program's window.
xdotool windowfocus "$(wayland_output_window 1)"
E2E_TRACE="$E2E_WORK/trace.log"
PIXBROOK_TRACE=1 PIXBROOK_TRACE_FILE="$E2E_TRACE" e2e_start "$PIXBROOK" --monitor 2
app_wait_screen "gallery 0"

# The compositor draws the pointer into the output's pixels: it rests in the top rows, where
# the information bar lies.
e2e_move $((OUT_W + GAP + 512)) 30
# Family 3 variant 3, the one-pixel cyan checkerboard: from (2,0) one variant on, one family
# down, two variants on.
e2e_key Right
app_wait_screen "test 2,1"
e2e_key Down Right Right
app_wait_screen "test 3,3"
wayland_expect_checkerboard "$OUTPUT1"
wayland_output_shot "$(desktop_below_panel 0)" "$E2E_WORK/now0.png"
[ "$(e2e_diff "$E2E_WORK/now0.png" "$E2E_WORK/desktop0.png")" = 0 ] || e2e_fail "output 0 changed"

# Back to the gallery; M moves the program to output 0 (monitor 1) and leaves output 1 to the
# desktop.
e2e_key Escape
app_wait_screen "gallery 0"
e2e_key m
e2e_wait_file_line "$E2E_TRACE" "monitor 1 ${OUT_W}x${OUT_H}"
e2e_move 512 30
e2e_key Right  # Escape left the current test at (3,0)
app_wait_screen "test 3,1"
e2e_key Right Right
app_wait_screen "test 3,3"
wayland_expect_checkerboard "$OUTPUT0"
end=$((SECONDS + 5))
until wayland_output_shot "$(desktop_below_panel $((OUT_W + GAP)))" "$E2E_WORK/now1.png" &&
      [ "$(e2e_diff "$E2E_WORK/now1.png" "$E2E_WORK/desktop1.png")" = 0 ]; do
  [ "$SECONDS" -ge "$end" ] && e2e_fail "output 1 still shows the program after M"
  sleep 0.2
done
wayland_quit_cleanly
exit 0
