# The toolkit's window under Xvfb, with the presenter it picks there and with SDL's OpenGL
# renderer (Mesa's software GL): the screen equals the software composition pixel for pixel (the
# translucent bar included), a moved square costs no picture upload, pointer events arrive in
# control coordinates, and close requests differ from the program's own end.
source "$(dirname "$0")/lib.sh"

SMOKE=${TEST_TOOLKIT_UI:-$(dirname "${PIXBROOK_CLI:-.}")/test_toolkit_ui}
[ -x "$SMOKE" ] || e2e_fail "no test_toolkit_ui at $SMOKE"
OUT="$E2E_WORK/smoke"
LOG="$OUT/events.log"

start_smoke() {
  rm -rf "$OUT" && mkdir -p "$OUT"
  PIXBROOK_WINDOW_SMOKE="$OUT" e2e_start "$SMOKE" --gtest_filter=WindowSmoke.*
  e2e_wait_file_line "$LOG" '^frame uploads' 20
  e2e_wait_window "Pixbrook smoke"
}

expect_line() { grep -qx -- "$1" "$LOG" || e2e_fail "expected '$1' in the event log"; }

# One window's life; with an argument, the presenter must be the one named.
check_window() {
  start_smoke
  if [ -n "${1:-}" ] && ! grep -qx "presenter $1" "$LOG"; then
    e2e_fail "not the $1 presenter: $(grep '^presenter' "$LOG")"
  fi
  e2e_expect_screen "$OUT/start.png"

  # A moved square: the screen follows, the frame takes up no picture anew (fond stays put)
  # and, drawing into the window's pixels, redraws only the square's old and new places.
  e2e_key m
  e2e_wait_file_line "$LOG" '^moved$'
  e2e_expect_screen "$OUT/moved.png"
  read -r uploads redrawn < <(awk '/^moved$/ {seen = 1; next}
    seen && /^frame uploads/ {print $3, $5; exit}' "$LOG")
  [ "$uploads" = "0" ] || e2e_fail "moving a square took up $uploads pictures anew"
  if grep -qx "presenter surface" "$LOG" && [ "$redrawn" -gt $((2 * 32 * 32)) ]; then
    e2e_fail "moving a 32 x 32 square redrew $redrawn pixels"
  fi

  # Pointer events in each control's own coordinates; the bar reads its own pixels.
  e2e_click 700 600
  e2e_move 600 30
  e2e_click 452 342      # the round button's centre
  e2e_click 431 321      # its corner, outside the disc
  e2e_click 934 404      # the arrow at (924, 384)
  e2e_wait_file_line "$LOG" '^arrow up'
  expect_line "fond up 0 700 600"
  expect_line "bar move 600 30 rgb 0,0,0"
  expect_line "arrow up 10 20"
  [ "$(grep -c '^button click$' "$LOG")" = "1" ] || e2e_fail "the button did not click exactly once"

  # Hiding the bar uncovers what lies beneath it.
  e2e_key b
  e2e_wait_file_line "$LOG" '^bar hidden$'
  e2e_expect_screen "$OUT/nobar.png"

  # A close request (SIGTERM arrives as one) reaches the form's close handler, then the end.
  kill -TERM "$E2E_PID"
  e2e_wait_exit 10
  [ "$E2E_STATUS" = "0" ] || e2e_fail "the window test failed: $(tail -5 "$E2E_WORK/stdout.log")"
  expect_line "close"
  expect_line "ended"
}

e2e_start_xvfb 1024 768 24
e2e_temp_home
check_window
SDL_RENDER_DRIVER=opengl LIBGL_ALWAYS_SOFTWARE=1 check_window texture

# The program's own end does not count as a close request.
start_smoke
e2e_key Escape
e2e_wait_exit 10
expect_line "key 27"
expect_line "ended"
if grep -qx close "$LOG"; then e2e_fail "ending the loop called the close handler"; fi
e2e_log "ok"
