# With no display the program says "no display found", naming what it tried, and ends at once
# with a non-zero status, its own line the only one on standard error; pixbrook-cli info shows "N/A" for the video rows. SDL's invisible
# screen is used only when SDL_VIDEODRIVER names it.
here=$(dirname "$0")
. "$here/lib.sh"

e2e_temp_home
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
for runtime in set unset; do
  [ $runtime = unset ] && unset XDG_RUNTIME_DIR
  e2e_start "$PIXBROOK"
  e2e_wait_exit 5
  [ "$E2E_STATUS" -ne 0 ] || e2e_fail "no display, yet status 0"
  grep -q '^Pixbrook: no display found (tried .*x11: DISPLAY is not set' "$E2E_WORK/stderr.log" ||
    e2e_fail "no message naming what was tried: $(cat "$E2E_WORK/stderr.log")"
  [ "$(wc -l <"$E2E_WORK/stderr.log")" = 1 ] ||
    e2e_fail "XDG_RUNTIME_DIR $runtime: more than the program's line: $(cat "$E2E_WORK/stderr.log")"
done

"$PIXBROOK_CLI" info >"$E2E_WORK/info.txt" 2>"$E2E_WORK/info.err" || e2e_fail "pixbrook-cli info failed"
[ -s "$E2E_WORK/info.err" ] && e2e_fail "pixbrook-cli info wrote: $(cat "$E2E_WORK/info.err")"
for row in "Current video mode" "Color bits per pixel" "Refresh rate" "Resolution" \
  "Pixel aspect ratio" "Screen format"; do
  grep -qx "$row: N/A" "$E2E_WORK/info.txt" || e2e_fail "'$row' is not N/A: $(grep "^$row" "$E2E_WORK/info.txt")"
done

# Asked for by name, the invisible screen is used: the program starts and keeps running.
SDL_VIDEODRIVER=offscreen e2e_start "$PIXBROOK"
sleep 1
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "SDL_VIDEODRIVER=offscreen did not start: $(cat "$E2E_WORK/stderr.log")"
exit 0
