# A Wayland compositor (weston's X11 backend) inside the test's Xvfb, sourced after lib.sh.
#
#   wayland_start OUTPUTS WIDTH HEIGHT [SCALE]   weston with that many outputs of WIDTHxHEIGHT
#                                               points each (SCALE, else the config's or 1);
#                                               exports WAYLAND_DISPLAY
#   wayland_output_window N                     the X window that shows output N
#   wayland_output_shot REGION OUT.png          an output's pixels cut from the X screen
#   wayland_expect_checkerboard REGION [BAR] [DPI]  waits for test 3,3 exact on that output
#   wayland_quit_cleanly                        X ends the program: status 0, no foreign messages
#   wayland_repaint_cycles                      weston's repaint cycles so far (WAYLAND_TIMELINE)
# WAYLAND_CONFIG names a weston.ini whose [output] sections set each output's mode and scale;
# WAYLAND_OUTPUT_NAMES then lists the outputs' names in order (X1 X2 ...). WAYLAND_TIMELINE=1
# has weston log the times of its repaints.

wayland_start() {
  command -v weston >/dev/null || e2e_fail "weston is not installed (debian-packages.txt)"
  weston --backend=x11-backend.so --use-pixman --output-count="$1" --width="$2" --height="$3" \
    ${4:+--scale="$4"} ${WAYLAND_CONFIG:+--config="$WAYLAND_CONFIG"} --socket=pixbrook-e2e --idle-time=0 \
    ${WAYLAND_TIMELINE:+--logger-scopes=log,timeline} >"$E2E_WORK/weston.log" 2>&1 &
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
  local names=(${WAYLAND_OUTPUT_NAMES:-}) name="screen$1"
  [ -n "${names[$1]:-}" ] && name=${names[$1]}
  xwininfo -root -children | awk -v t="\"Weston Compositor - $name\":" '$2 " " $3 " " $4 " " $5 == t {print $1; exit}'
}

# One output's pixels (the X screen's region WxH+X+Y) as a PNG.
wayland_output_shot() {
  e2e_screenshot "$E2E_WORK/root.png"
  convert "$E2E_WORK/root.png" -crop "$1" +repage "png24:$2"
}

# Waits until the output at region shows the one-pixel cyan checkerboard (test 3,3) of an
# E2E_WIDTH x E2E_HEIGHT screen below the information bar (BAR rows, default 60), as
# pixbrook-cli draws it at DPI (default 96).
wayland_expect_checkerboard() {
  local region=$1 bar=${2:-60} dpi=${3:-96} end=$((SECONDS + 10)) diff
  local ref="$E2E_WORK/render-3-3-${E2E_WIDTH}x${E2E_HEIGHT}-$dpi.png"
  [ -f "$ref" ] || "$PIXBROOK_CLI" render 3 3 "${E2E_WIDTH}x${E2E_HEIGHT}" "$ref" --dpi "$dpi" ||
    e2e_fail "pixbrook-cli render 3 3 at $dpi DPI failed"
  while :; do
    wayland_output_shot "$region" "$E2E_WORK/output.png"
    diff=$(e2e_diff "$E2E_WORK/output.png" "$ref" "${E2E_WIDTH}x$((E2E_HEIGHT - bar))+0+$bar")
    [ "$diff" = 0 ] && return 0
    [ "$SECONDS" -ge "$end" ] && e2e_fail "the checkerboard on $region differs in $diff pixels"
    sleep 0.2
  done
}

# X ends the program with status 0, and it wrote only its own messages: none of libdecor's or
# the Wayland library's.
wayland_quit_cleanly() {
  e2e_key x
  e2e_wait_exit 10
  [ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
  grep -Eiv '^(Pixbrook|pixbrook):' "$E2E_WORK/stderr.log" | grep -q . &&
    e2e_fail "other messages on standard error: $(cat "$E2E_WORK/stderr.log")"
  return 0
}

# The microseconds between one repaint and the next while weston's repaint loop ran without a
# break, one a line, oldest first. weston's X11 backend has no display clock: a repaint's frame
# is finished on a 10 ms timer, and the next repaint starts one refresh less the repaint window
# after that; when no new frame has come by then, the loop stops and the next frame restarts it.
wayland_repaint_cycles() {
  awk -F'[][,]' '/"N":"core_repaint_exit_loop"/ { last = 0 }
    /"N":"core_repaint_begin"/ { t = $2 * 1e6 + $3 / 1e3; if (last) printf "%.0f\n", t - last; last = t }' \
    "$E2E_WORK/weston.log"
}
