#!/bin/bash
# Frame-locked motion and the frame-skipping test on a server that cannot present in step with
# a display (Xvfb): the program says "not synchronised" once, key V is remembered in motion.dat
# while pix.dat stays byte for byte, the squares go on moving on the 40 ms tick, the
# frame-skipping test says why it does not run, and a damaged motion.dat is said once.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
folder="$HOME/Documents/Tarnwell/Pixbrook"

app_start --show 23,0
app_wait_screen "test 23,0"
[ "$(grep -c '^refresh not-synchronised$' "$E2E_TRACE")" = 1 ] ||
  e2e_fail "not told once that presentation is not synchronised: $(grep '^refresh' "$E2E_TRACE")"
cp "$folder/pix.dat" "$E2E_WORK/pix.dat.before"
[ "$(stat -c %s "$folder/pix.dat")" = 4 ] || e2e_fail "pix.dat is not four bytes"

e2e_key v
e2e_wait_until 10 test -f "$folder/motion.dat" || e2e_fail "V wrote no motion.dat"
[ "$(cat "$folder/motion.dat")" = "frame-locked-motion 1" ] ||
  e2e_fail "motion.dat holds: $(cat "$folder/motion.dat")"
cmp -s "$folder/pix.dat" "$E2E_WORK/pix.dat.before" || e2e_fail "V changed pix.dat"

# The squares still move: the band they cross changes between two screenshots, while the rest
# of the screen is the test as pixbrook-cli draws it.
band="1024x260+0+252"
e2e_screenshot "$E2E_WORK/one.png"
sleep 0.5
e2e_screenshot "$E2E_WORK/two.png"
[ "$(e2e_diff "$E2E_WORK/one.png" "$E2E_WORK/two.png" "$band")" != 0 ] ||
  e2e_fail "the squares stood still after V"
e2e_render 23 0 "$E2E_WORK/render.png"
[ "$(e2e_diff "$E2E_WORK/two.png" "$E2E_WORK/render.png" "1024x192+0+576")" = 0 ] ||
  e2e_fail "the persistence test's lower part differs from its render"
grep -q '^refresh measured=' "$E2E_TRACE" && e2e_fail "a refresh rate was invented"

app_visit_frame_skipping
app_quit
cmp -s "$folder/pix.dat" "$E2E_WORK/pix.dat.before" || e2e_fail "X changed pix.dat"
grep -q '^error-box ' "$E2E_TRACE" && e2e_fail "a message: $(grep '^error-box ' "$E2E_TRACE")"

# A damaged motion.dat: one message, frame-locked motion off, the file rewritten only by V.
printf 'frame-locked-motion 7\n' >"$folder/motion.dat"
app_start
APP_SEEN=0
e2e_wait_file_line "$E2E_TRACE" '^error-box The motion setting could not be read' 15
app_dismiss_box
app_wait_screen "gallery 0"
[ "$(grep -c '^error-box ' "$E2E_TRACE")" = 1 ] || e2e_fail "more than one message"
[ "$(cat "$folder/motion.dat")" = "frame-locked-motion 7" ] || e2e_fail "start-up rewrote motion.dat"
app_quit "after a damaged motion.dat"
cmp -s "$folder/pix.dat" "$E2E_WORK/pix.dat.before" || e2e_fail "pix.dat changed"
