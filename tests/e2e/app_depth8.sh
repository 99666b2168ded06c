# At 8 bits per pixel the program's window cannot hold its pictures, and SDL's own box needs
# fonts this server lacks: the plain box on X11 names the colour depth, on the screen as well
# as on standard error. Return answers it and the program ends with a non-zero status, having
# written nothing.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768 8
e2e_temp_home
e2e_start "$PIXBROOK"
e2e_wait_window Pixbrook 15
grep -qx 'Pixbrook: Minimum color quality is 24 bits per pixel!' "$E2E_WORK/stderr.log" ||
  e2e_fail "standard error: $(cat "$E2E_WORK/stderr.log")"

# The box is centred, dark text on white: its pixels hold a few percent of dark ones, the
# screen around it stays black.
id=$(xdotool search --onlyvisible --name Pixbrook | head -1)
eval "$(xdotool getwindowgeometry --shell "$id")"
[ $((X + WIDTH / 2 - 512)) -ge -1 ] && [ $((X + WIDTH / 2 - 512)) -le 1 ] ||
  e2e_fail "the box is not centred: ${WIDTH}x${HEIGHT}+$X+$Y"
box_shown() {
  e2e_screenshot "$E2E_WORK/box.png"
  local dark
  dark=$(convert "$E2E_WORK/box.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -colorspace Gray \
    -negate -threshold 50% -format '%[fx:mean]' info:)
  awk -v f="$dark" 'BEGIN { exit !(f > 0.005 && f < 0.4) }'
}
e2e_wait_until 5 box_shown || e2e_fail "the screen does not show the box at ${WIDTH}x${HEIGHT}+$X+$Y"

xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool key Return
e2e_wait_exit 10
[ "$E2E_STATUS" -ne 0 ] || e2e_fail "the refusal ended with status 0"
[ -e "$HOME/Documents" ] && e2e_fail "the documents folder was made"

# SIGTERM while the system's box is up ends the program as a signal does anywhere.
e2e_start "$APP_ENV" --default-signal=INT "$PIXBROOK"
if e2e_wait_until 10 e2e_window_mapped Pixbrook; then
  app_end_by_signal TERM
else
  e2e_log "the system's box cannot be shown here; its signal case is not run"
fi
exit 0
