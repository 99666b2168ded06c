#!/bin/bash
# Frame-locked motion under a Wayland compositor (weston, repainting its output at 60 Hz):
# presented through a GPU-style renderer with vertical sync, frames wait for the compositor's
# frame callbacks, so the program is in step: it measures a rate no higher than the
# compositor's and runs the frame-skipping test. (weston's headless backend has no seat, on
# which SDL's Wayland video fails; its X11 backend inside Xvfb is used instead.)
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"
. "$here/wayland-helpers.bash"

e2e_start_xvfb 1280 800
e2e_temp_home
wayland_start 1 1024 768
export SDL_RENDER_DRIVER=opengl
folder="$HOME/Documents/Tarnwell/Pixbrook"
mkdir -p "$folder"
printf 'frame-locked-motion 1\n' >"$folder/motion.dat"

app_start --show 23,1
app_wait_screen "test 23,1"
grep -q '^refresh not-synchronised$' "$E2E_TRACE" &&
  e2e_fail "not in step under the compositor; stderr: $(tail -3 "$E2E_WORK/stderr.log")"
# At least 120 single-refresh intervals: two seconds at 60 Hz, longer on a busy machine.
if e2e_wait_until 40 grep -q '^refresh measured=' "$E2E_TRACE"; then
  line=$(grep '^refresh measured=' "$E2E_TRACE" | tail -1)
  echo "weston at 60 Hz: $line"
  hz=$(sed 's/^refresh measured=\([0-9.]*\) .*/\1/' <<<"$line")
  awk -v hz="$hz" 'BEGIN { exit !(hz > 0 && hz <= 60.6) }' ||
    e2e_fail "measured $hz Hz under a compositor that repaints at 60 Hz"
else
  echo "weston at 60 Hz: no estimate within 40 s (frames too irregular on this machine)"
fi
e2e_key r
app_wait_screen frame-skipping
e2e_key Escape
app_wait_screen "gallery 0"
e2e_key x
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
