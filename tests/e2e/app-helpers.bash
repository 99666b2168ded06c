# Helpers for the program's end-to-end tests (sourced after lib.sh): starting the program with
# its trace log, waiting for screens, and where the gallery and panels lie on the screen.

E2E_TRACE=""
APP_ENV=$(command -v env)  # found once: some tests run the program with a PATH of their own

# Starts the program (with ARGS, if any) with PIXBROOK_TRACE on, logging to a file in the work
# folder.
app_start() {
  E2E_TRACE="$E2E_WORK/trace-$RANDOM.log"
  : >"$E2E_TRACE"
  # A program started from a terminal hears Ctrl+C; a script's background job would ignore it.
  PIXBROOK_TRACE=1 PIXBROOK_TRACE_FILE="$E2E_TRACE" e2e_start "$APP_ENV" --default-signal=INT "$PIXBROOK" "$@"
}

# Sends SIGNAL (INT or TERM) and checks that the program ends as it does on any signal: exit
# status 128 + the signal's number, and the line saying so on standard error.
app_end_by_signal() {
  local name=$1 want
  want=$((128 + $(kill -l "$name")))
  kill -"$name" "$E2E_PID"
  e2e_wait_exit 5
  [ "$E2E_STATUS" = "$want" ] || e2e_fail "SIG$name ended with status $E2E_STATUS, not $want"
  grep -qx "Pixbrook: ended by signal SIG$name" "$E2E_WORK/stderr.log" ||
    e2e_fail "SIG$name was not told: $(tail -2 "$E2E_WORK/stderr.log")"
}

# Waits for the next trace line of a screen handed to the presenter, e.g. "test 3,3" or
# "gallery 0"; screens logged before the last wait do not count.
APP_SEEN=0
app_screens_after() { grep '^screen ' "$E2E_TRACE" | tail -n +"$((APP_SEEN + 1))"; }
app_has_screen() { app_screens_after | grep -q "^screen $1 "; }
app_wait_screen() {
  e2e_wait_until 15 app_has_screen "$1" ||
    e2e_fail "no screen '$1' in the trace after line $APP_SEEN: $(tail -3 "$E2E_TRACE")"
  APP_SEEN=$(grep -c '^screen ' "$E2E_TRACE")
}

# Centre of the thumbnail of (family, variant) on the gallery page that holds it, with the
# interface at a whole scale (default 1).
app_thumbnail_centre() {
  local family=$1 variant=$2 s=${3:-1} row
  row=$(( (family - 2) % 4 ))
  echo "$(( (E2E_WIDTH - 930 * s) / 2 + (20 + 130 * variant + 55) * s )) $(( (E2E_HEIGHT - 600 * s) / 2 + (80 + 130 * row + 55) * s ))"
}

# The screen beneath the information bar.
app_below_bar() { echo "${E2E_WIDTH}x$((E2E_HEIGHT - 60))+0+60"; }

# Waits until the screen beneath the bar shows test (family, variant) as pixbrook-cli draws it.
app_expect_test() {
  local ref="$E2E_WORK/render-$1-$2.png"
  [ -f "$ref" ] || e2e_render "$1" "$2" "$ref"
  e2e_expect_screen "$ref" "$(app_below_bar)"
}

# The four settings bytes of pix.dat as "b0 b1 b2 b3".
app_settings_bytes() {
  od -An -tu1 "$HOME/Documents/Tarnwell/Pixbrook/pix.dat" | tr -s ' ' | sed 's/^ //; s/ $//'
}

# Waits until the screen's region WxH+X+Y equals the picture REF (of that size).
app_expect_region() {
  local ref=$1 region=$2 end=$((SECONDS + 5)) diff=""
  while :; do
    e2e_screenshot "$E2E_WORK/screen.png"
    convert "$E2E_WORK/screen.png" -crop "$region" +repage "png24:$E2E_WORK/region.png"
    diff=$(e2e_diff "$E2E_WORK/region.png" "$ref")
    [ "$diff" = "0" ] && return 0
    [ "$SECONDS" -ge "$end" ] && e2e_fail "region $region differs from $(basename "$ref") in $diff pixels"
    sleep 0.1
  done
}

# The geometry "W H X Y" of the last message box the program put on the screen.
app_box_geometry() {
  grep '^box-shown ' "$E2E_TRACE" | tail -1 | awk '{ split($2, g, /[x+]/); print g[1], g[2], g[3], g[4] }'
}

# Waits until a message box (the n-th since the start, default the first) is on the screen and
# checks that the screenshot shows it: lit text on the box, black around it.
app_wait_box() {
  local n=${1:-1} geometry
  e2e_wait_until 15 eval '[ "$(grep -c "^box-shown " "$E2E_TRACE")" -ge "$n" ]' ||
    e2e_fail "no message box appeared; stderr: $(tail -3 "$E2E_WORK/stderr.log")"
  geometry=$(grep '^box-shown ' "$E2E_TRACE" | sed -n "${n}p" | awk '{ print $2 }')
  set -- $(echo "$geometry" | tr 'x+' '  ')
  [ "$1" -le "$E2E_WIDTH" ] && [ "$2" -le "$E2E_HEIGHT" ] && [ "$3" -ge 0 ] && [ "$4" -ge 0 ] ||
    e2e_fail "the box $geometry does not fit the ${E2E_WIDTH}x${E2E_HEIGHT} screen"
  e2e_wait_until 5 app_box_drawn "$geometry" || e2e_fail "the screen does not show the box at $geometry"
}

# The box region holds light text pixels (a few percent of it) and is not plain.
app_box_drawn() {
  e2e_screenshot "$E2E_WORK/box.png"
  local lit
  lit=$(convert "$E2E_WORK/box.png" -crop "$1" +repage -colorspace Gray -threshold 70% \
    -format '%[fx:mean]' info:)
  awk -v f="$lit" 'BEGIN { exit !(f > 0.005 && f < 0.4) }'
}

# Waits for the program's message box and answers it with KEY (default Return), typed with the
# pointer over the box (without a window manager the keyboard follows the pointer).
app_dismiss_box() {
  local n=$(( $(grep -c '^box-shown ' "$E2E_TRACE") ))
  [ "$n" -ge 1 ] || n=1
  app_wait_box "$n"
  set -- $(app_box_geometry) "${1:-Return}"
  e2e_move $(($3 + $1 / 2)) $(($4 + $2 / 2))
  xdotool key "$5"
}

# X ends the program with status 0 (what names the step in the message).
app_quit() {
  e2e_key x
  e2e_wait_exit 10
  [ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS${1:+ $1}"
}

# R opens the frame-skipping test from the gallery, Escape returns to the gallery.
app_visit_frame_skipping() {
  e2e_key r
  app_wait_screen frame-skipping
  e2e_key Escape
  app_wait_screen "gallery 0"
}

# The sounds in a file of SDL's disk output (16-bit stereo at RATE frames a second): runs of
# frames with a non-zero sample, joined across gaps shorter than 0.2 s. One line each: first
# frame, frames, peak left, peak right, frames whose channels differ.
app_sounds() {
  od -An -v -td2 -w4 "$1" | awk -v gap=$(($2 / 5)) '
    function flush() { if (n) print start, last - start + 1, pl, pr, diff; n = 0 }
    { l = $1 < 0 ? -$1 : $1; r = $2 < 0 ? -$2 : $2
      if (l || r) {
        if (n && NR - 1 - last > gap) flush()
        if (!n) { start = NR - 1; pl = pr = diff = 0 }
        n = 1; last = NR - 1
        if (l > pl) pl = l; if (r > pr) pr = r; if ($1 != $2) diff++
      } }
    END { flush() }'
}

# The speaker test's three words among the sounds of app_sounds (a file): exactly one loud sound
# on the left channel alone, one on the right alone, one on both alike. Their first frames go
# to APP_LEFT, APP_RIGHT and APP_CENTRE. Clicks are far quieter than APP_LOUD.
APP_LOUD=16000  # the words peak near -3 dBFS
app_speaker_words() {
  local left right centre
  left=$(awk -v p=$APP_LOUD '$3 > p && $4 == 0' "$1")
  right=$(awk -v p=$APP_LOUD '$3 == 0 && $4 > p' "$1")
  centre=$(awk -v p=$APP_LOUD '$3 > p && $4 > p && $5 == 0' "$1")
  [ "$(awk -v p=$APP_LOUD '$3 > p || $4 > p' "$1" | wc -l)" = 3 ] &&
    [ -n "$left" ] && [ -n "$right" ] && [ -n "$centre" ] ||
    e2e_fail "not one left-only, one right-only and one two-channel word"
  APP_LEFT=${left%% *} APP_RIGHT=${right%% *} APP_CENTRE=${centre%% *}
}
