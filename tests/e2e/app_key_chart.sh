# The key chart (? or F1) over the gallery and a test screen: Pixbrook draws it, any key closes
# it and leaves the screen as it was; the resting pointer hides over a test screen only.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
app_start
app_wait_screen "gallery 0"
e2e_move 5 700   # without a window manager the keyboard follows the pointer
sleep 0.3
e2e_screenshot "$E2E_WORK/gallery.png"

# Where the last chart lies: WxH+X+Y.
chart_geometry() { grep '^key-chart-shown ' "$E2E_TRACE" | tail -1 | awk '{ print $2 }'; }
charts() { grep -c '^key-chart-shown ' "$E2E_TRACE"; }

e2e_key F1
e2e_wait_file_line "$E2E_TRACE" '^key-chart Keys: gallery$'
e2e_wait_until 5 eval '[ "$(charts)" -ge 1 ]' || e2e_fail "the chart was not shown"
e2e_wait_until 5 app_box_drawn "$(chart_geometry)" || e2e_fail "no chart at $(chart_geometry)"
e2e_key a   # any key closes it, and does nothing else
e2e_expect_screen "$E2E_WORK/gallery.png"
app_has_screen "gallery" && e2e_fail "the closing key acted on the gallery"

# In a test, ? opens the test screen's chart; an arrow key then only closes it.
e2e_key 1
app_wait_screen "test 1,0"
e2e_key question
e2e_wait_file_line "$E2E_TRACE" '^key-chart Keys: test screen$'
e2e_wait_until 5 eval '[ "$(charts)" -ge 2 ]' || e2e_fail "the chart was not shown over the test"
e2e_wait_until 5 app_box_drawn "$(chart_geometry)" || e2e_fail "no chart over the test"
e2e_key Right
sleep 0.5
app_has_screen "gallery 0" && e2e_fail "the key that closed the chart also left the test"

# Over the test the pointer hides after resting 2 s, and shows at the next move.
hidden=$(grep -c '^pointer hidden$' "$E2E_TRACE")
e2e_move 600 500
e2e_wait_until 5 eval '[ "$(grep -c "^pointer hidden$" "$E2E_TRACE")" -gt "$hidden" ]' ||
  e2e_fail "the resting pointer stayed over the test"
e2e_move 610 500
e2e_wait_file_line "$E2E_TRACE" '^pointer shown$'
# The gallery keeps it.
e2e_key Escape
app_wait_screen "gallery 0"
hidden=$(grep -c '^pointer hidden$' "$E2E_TRACE")
sleep 3
[ "$(grep -c '^pointer hidden$' "$E2E_TRACE")" = "$hidden" ] || e2e_fail "the pointer hid over the gallery"

app_quit
