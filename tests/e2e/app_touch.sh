# The touch test under a mouse that SDL turns into touches: its first screen equals
# pixbrook-cli's render, a tap on the surface passes it with its chime and stays in the test;
# without a touch screen a click on the surface returns to the gallery, unless the click became
# a touch that the surface took (one action counts once).
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home

# From gallery page 0 to the touch test on page 5.
open_touch_test() {
  app_wait_screen "gallery 0"
  e2e_move 5 700   # without a window manager the keyboard follows the pointer
  e2e_key Down Down Down Down Down   # to page 5; the click below queues behind the keys
  read -r x y < <(app_thumbnail_centre 25 0)
  e2e_click "$x" "$y"
  app_wait_screen "test 25,0"
}

# The sound output as a file, written on at the clips' pace, silence included.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
audio_bytes() { stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0; }
# Whether a sample after byte $1 is not silent.
audio_heard_after() { tail -c +"$(($1 + 1))" "$SDL_DISKAUDIOFILE" | od -An -v -td2 | grep -q '[1-9]'; }

# A touch screen with several contacts, the mouse acting as a finger.
export PIXBROOK_TOUCH=multi SDL_MOUSE_TOUCH_EVENTS=1
app_start
open_touch_test
e2e_move 512 384   # over the surface: no edge arrow
app_expect_test 25 0
# Untouched, each next test draws over all that the last one left: every first screen is
# the fresh one.
for v in 1 2 3 4 5; do
  e2e_key Right
  app_wait_screen "test 25,$v"
  app_expect_test 25 "$v"
done
e2e_key Left Left Left Left Left
app_wait_screen "test 25,0"
sleep 0.5   # the page turns' clicks are over
heard_from=$(audio_bytes)
e2e_click 512 384
e2e_wait_file_line "$E2E_TRACE" '^bar-title Test passed!$'
e2e_wait_until 5 audio_heard_after "$heard_from" || e2e_fail "the pass did not chime"
sleep 0.3
app_has_screen "gallery 5" && e2e_fail "a tap on the surface left the touch test"
# The tap left its disc on the surface: yellow at the tap, everything else as before.
e2e_screenshot "$E2E_WORK/tapped.png"
pixel=$(convert "$E2E_WORK/tapped.png" -format '%[pixel:p{512,384}]' info:)
case "$pixel" in srgb\(255,255,0\) | yellow) ;; *) e2e_fail "no disc at the tap: $pixel" ;; esac
# A touch beside the surface is no touch-test input: it acts as a click on the screen's edge.
e2e_click 100 400
app_wait_screen "test 24,6"
e2e_key Down
app_wait_screen "test 25,6"
e2e_key Left Left Left Left Left Left
app_wait_screen "test 25,0"

# A finger pressed beside the surface and drawn along the screen.
drag() {
  e2e_move "$1" "$2"
  xdotool mousedown 1
  shift 2
  while [ $# -ge 2 ]; do
    xdotool mousemove --sync "$1" "$2"
    shift 2
  done
  xdotool mouseup 1
}
# Slid in from the left quarter and lifted on the surface (256..768 x 192..576): the touch
# passes the test, and its release is no click in the middle of the screen.
passes=$(grep -c '^bar-title Test passed!$' "$E2E_TRACE")
drag 230 384 300 384 400 384
e2e_wait_until 5 eval '[ "$(grep -c "^bar-title Test passed!$" "$E2E_TRACE")" -gt "$passes" ]' ||
  e2e_fail "the slide-in did not pass the touch test"
sleep 0.5
app_has_screen "gallery 5" && e2e_fail "the slide-in's release was also a click"
# The pan test (photograph 355 x 300 in the middle): a drag that starts beside it, in the
# middle band, crosses it and ends beside it again; the screen stays.
e2e_key Right Right
app_wait_screen "test 25,2"
drag 300 384 400 384 500 390 600 390 710 390
sleep 0.5
app_has_screen "gallery 5" && e2e_fail "a drag across the pan test's photograph left the test"
# A plain click beside the photograph, in the middle band, is still a click there.
e2e_click 300 384
app_wait_screen "gallery 5"
app_quit

# No touch screen: a left click on the surface goes back to the gallery.
unset SDL_MOUSE_TOUCH_EVENTS
export PIXBROOK_TOUCH=none
APP_SEEN=0
app_start
open_touch_test
e2e_click 512 384
app_wait_screen "gallery 5"
grep -q '^bar-title' "$E2E_TRACE" && e2e_fail "the touch test reacted without a touch screen"
app_quit

# Titles without a touch screen, but the mouse still acting as a finger: the touch the click
# became passes the test, and the click itself no longer counts, so the test stays.
export PIXBROOK_TOUCH=none SDL_MOUSE_TOUCH_EVENTS=1
APP_SEEN=0
app_start
open_touch_test
e2e_click 512 384
e2e_wait_file_line "$E2E_TRACE" '^bar-title Test passed!$'
sleep 0.3
app_has_screen "gallery 5" && e2e_fail "the click was counted again after its touch"
app_quit
