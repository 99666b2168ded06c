# The toolkit's hello-world under Xvfb: the window opens, a click on the button reaches its
# handler and changes what the screen shows (only around the label), and Escape ends it.
source "$(dirname "$0")/lib.sh"

HELLO=${HELLO_WINDOW:-$(dirname "${PIXBROOK_CLI:-.}")/hello-window}
[ -x "$HELLO" ] || e2e_fail "no hello-window at $HELLO"

e2e_start_xvfb 640 480 24
e2e_temp_home
e2e_start "$HELLO"
e2e_wait_window "Hello, toolkit"
sleep 0.3
e2e_screenshot "$E2E_WORK/before.png"

e2e_click 140 104  # the button's centre
e2e_wait_file_line "$E2E_WORK/stdout.log" '^hello$'
# The label's new caption shows; the rest of the screen (from the button down) is unchanged.
changed() { [ "$(e2e_diff "$E2E_WORK/after.png" "$E2E_WORK/before.png" 640x40+0+40)" != "0" ]; }
e2e_wait_until 5 eval 'e2e_screenshot "$E2E_WORK/after.png" && changed' ||
  e2e_fail "the label did not change after the click"
[ "$(e2e_diff "$E2E_WORK/after.png" "$E2E_WORK/before.png" 640x352+0+128)" = "0" ] ||
  e2e_fail "the click changed the screen below the label"
[ "$(grep -c '^hello$' "$E2E_WORK/stdout.log")" = "1" ] || e2e_fail "one click printed more than once"

e2e_key Escape
e2e_wait_exit 10
[ "$E2E_STATUS" = "0" ] || e2e_fail "hello-window ended with status $E2E_STATUS"
