# At 8 bits per pixel no window can show the program's pictures; it still names the colour
# depth (on standard error at least, where the system's box needs fonts the server lacks) and
# ends with a non-zero status.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768 8
e2e_temp_home
e2e_start "$PIXBROOK"
# The system's box may be up and waiting; the message is on standard error before it.
e2e_wait_until 10 grep -q '^Pixbrook: Minimum color quality is 24 bits per pixel!$' "$E2E_WORK/stderr.log" ||
  e2e_fail "no colour-depth message: $(cat "$E2E_WORK/stderr.log")"
if kill -0 "$E2E_PID" 2>/dev/null; then xdotool key Return; fi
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
