# A Wayland compositor (weston's X11 backend) inside the test's Xvfb, sourced after lib.sh.
#
#   wayland_start OUTPUTS WIDTH HEIGHT [SCALE]   weston with that many outputs of WIDTHxHEIGHT
#                                               points each; exports WAYLAND_DISPLAY
#   wayland_output_window N                     the X window that shows output N

wayland_start() {
  command -v weston >/dev/null || e2e_fail "weston is not installed (debian-packages.txt)"
  weston --backend=x11-backend.so --use-pixman --output-count="$1" --width="$2" --height="$3" \
    --scale="${4:-1}" --socket=pixbrook-e2e --idle-time=0 >"$E2E_WORK/weston.log" 2>&1 &
  WAYLAND_PID=$!
  # The compositor goes first; the harness's clean-up then sees the script's own status.
  trap 'status=$?; kill $WAYLAND_PID 2>/dev/null; (exit $status); e2e_cleanup' EXIT
  e2e_wait_until 20 test -S "$XDG_RUNTIME_DIR/pixbrook-e2e" ||
    e2e_fail "weston did not start: $(tail -3 "$E2E_WORK/weston.log")"
  e2e_wait_until 20 test -n "$(wayland_output_window $(($1 - 1)))" ||
    e2e_fail "weston shows no window for its outputs"
  export WAYLAND_DISPLAY=pixbrook-e2e
  unset SDL_VIDEODRIVER  # a Wayland session: the program itself prefers native Wayland
}

# By title ("Weston Compositor - screen1"): a name search does not find these windows.
wayland_output_window() {
  xwininfo -root -children | awk -v t="\"Weston Compositor - screen$1\":" '$2 " " $3 " " $4 " " $5 == t {print $1; exit}'
}
