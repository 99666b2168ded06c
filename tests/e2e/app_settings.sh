# Settings: toggles are written to pix.dat when the settings panel closes and by the exit key,
# not when the session closes the window; the next start reads them back.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
# The settings panel (540 x 325) is centred: toggles at x 435, rows 311, 351, 391, 431.
toggle() { e2e_click 446 $((322 + 40 * $1)); }
close_panel() { e2e_click 750 252; }

app_start
app_wait_screen "gallery 0"
[ "$(app_settings_bytes)" = "1 0 1 1" ] || e2e_fail "first run wrote $(app_settings_bytes)"
e2e_key s
app_wait_screen settings
toggle 0
toggle 3
toggle 2
toggle 2
[ "$(app_settings_bytes)" = "1 0 1 1" ] || e2e_fail "toggles wrote before the panel closed"
close_panel
app_wait_screen "gallery 0"
[ "$(app_settings_bytes)" = "0 0 1 0" ] || e2e_fail "closing the panel wrote $(app_settings_bytes)"

# The session's close request ends the program without saving.
e2e_key s
app_wait_screen settings
toggle 1
kill -TERM "$E2E_PID"
e2e_wait_exit 10
# An end by signal is told, and counted as the shell counts it.
[ "$E2E_STATUS" = 143 ] || e2e_fail "SIGTERM ended with status $E2E_STATUS"
grep -q '^Pixbrook: ended by signal SIGTERM$' "$E2E_WORK/stderr.log" || e2e_fail "SIGTERM was not told"
[ "$(app_settings_bytes)" = "0 0 1 0" ] || e2e_fail "the close request saved $(app_settings_bytes)"

# The next run starts with them (the file is rewritten unchanged) and X saves.
app_start
APP_SEEN=0
app_wait_screen "gallery 0"
[ "$(app_settings_bytes)" = "0 0 1 0" ] || e2e_fail "start-up rewrote $(app_settings_bytes)"
e2e_key s
app_wait_screen settings
toggle 0
app_quit
[ "$(app_settings_bytes)" = "1 0 1 0" ] || e2e_fail "X saved $(app_settings_bytes)"
