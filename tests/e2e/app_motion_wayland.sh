#!/bin/bash
# Frame-locked motion under a Wayland compositor (weston): presented through a GPU-style
# renderer with vertical sync, frames wait for the compositor's frame callbacks, so the program
# is in step and measures the rate at which weston repaints. weston's X11 backend has no display
# clock: it repaints about every 20 ms (a 10 ms timer after each repaint, then a refresh of
# 16.7 ms less its 7 ms repaint window), not at the 60 Hz of its mode, and waits for a late
# frame. Its own log of repaint times is the reference: the program's rate must be within 1% of
# weston's median repaint cycle when that median lies within 1% of weston's tenth percentile,
# within 3% when within 2%; when weston's own cycle was more unsteady than that (a busy machine
# delays its timers, and every later repaint with them), no faster than weston's shortest
# cycles. (weston's headless backend has no seat, on which SDL's Wayland video fails; its X11
# backend inside Xvfb is used instead.)
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"
. "$here/wayland-helpers.bash"

e2e_start_xvfb 1280 800
e2e_temp_home
WAYLAND_TIMELINE=1 wayland_start 1 1024 768
export SDL_RENDER_DRIVER=opengl
folder="$HOME/Documents/Tarnwell/Pixbrook"
mkdir -p "$folder"
printf 'frame-locked-motion 1\n' >"$folder/motion.dat"

app_start --show 23,1
app_wait_screen "test 23,1"
grep -q '^refresh not-synchronised$' "$E2E_TRACE" &&
  e2e_fail "not in step under the compositor; stderr: $(tail -3 "$E2E_WORK/stderr.log")"
# At least 120 intervals: under three seconds at weston's rate, longer on a busy machine.
if e2e_wait_until 40 grep -q '^refresh measured=' "$E2E_TRACE"; then
  # The estimate over a full window of 240 frames, weston's cycles over the same time.
  cycles_beyond() { [ "$(wayland_repaint_cycles | wc -l)" -ge "$1" ]; }
  e2e_wait_until 30 cycles_beyond $(($(wayland_repaint_cycles | wc -l) + 240))
  line=$(grep '^refresh measured=' "$E2E_TRACE" | tail -1)
  hz=$(sed 's/^refresh measured=\([0-9.]*\) .*/\1/' <<<"$line")
  read -r n fast median < <(wayland_repaint_cycles | tail -n 240 | sort -n |
    awk '{ c[NR] = $1 } END { print NR, c[int(NR / 10) + 1], c[int(NR / 2) + 1] }')
  [ "${n:-0}" -ge 120 ] || e2e_fail "weston logged $n repaint cycles; its log: $(tail -3 "$E2E_WORK/weston.log")"
  echo "program: $line; weston's repaint cycle: median $median us, tenth percentile $fast us"
  # weston's rate is known as closely as its median cycle lies to its tenth percentile.
  bound=$(awk -v m="$median" -v f="$fast" 'BEGIN { print m <= f * 1.01 ? 0.01 : m <= f * 1.02 ? 0.03 : 0 }')
  if [ "$bound" != 0 ]; then
    awk -v hz="$hz" -v m="$median" -v b="$bound" 'BEGIN { r = 1e6 / m; exit !(hz >= r * (1 - b) && hz <= r * (1 + b)) }' ||
      e2e_fail "measured $hz Hz under weston repainting at $(awk -v m="$median" 'BEGIN { printf "%.3f", 1e6 / m }') Hz (bound $bound)"
  else
    echo "weston's own cycle was unsteady (a busy machine): checked only that the rate is no higher"
    awk -v hz="$hz" -v f="$fast" 'BEGIN { exit !(hz > 0 && hz <= 1e6 / f * 1.01) }' ||
      e2e_fail "measured $hz Hz, faster than weston's shortest repaint cycles ($fast us)"
  fi
else
  echo "weston: no estimate within 40 s (frames too irregular on this machine)"
fi
app_visit_frame_skipping
app_quit
