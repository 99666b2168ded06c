# Harness for end-to-end tests: a private X server (Xvfb), a temporary home, the program
# driven with xdotool, and screenshots compared pixel for pixel. Source it from a test script;
# everything it starts is stopped when the script exits.
#
#   e2e_start_xvfb WIDTH HEIGHT [DEPTH]   start Xvfb on a free display, export DISPLAY
#   e2e_temp_home                         fresh HOME and XDG folders under the work folder
#   e2e_start PROGRAM [ARGS...]           start a program in the background (E2E_PID)
#   e2e_wait_window NAME [SECONDS]        wait until a window with that name is mapped
#   e2e_wait_file_line FILE REGEX [SECONDS]  wait until a line of FILE matches
#   e2e_wait_exit [SECONDS]               wait for the program to end; its status in E2E_STATUS
#   e2e_key KEY...                        press keys (xdotool names: Right, Escape, 0, x)
#   e2e_answer_box NAME KEY...            focus the message box NAME, press keys (Return: OK/Yes)
#   e2e_move X Y / e2e_click X Y [BUTTON] pointer moves and clicks in screen pixels
#   e2e_screenshot OUT.png                the root window as a 24-bit PNG
#   e2e_render FAMILY VARIANT OUT.png     pixbrook-cli render at the server's size
#   e2e_diff A.png B.png [WxH+X+Y]        number of differing pixels (over the region)
#   e2e_expect_screen REF.png [WxH+X+Y] [SECONDS]  wait until the screen equals REF there
#   e2e_fail MESSAGE                      report and exit 1 (the work folder is kept)

set -u
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/pixbrook-e2e.XXXXXX")
E2E_XVFB_PID=""
E2E_PID=""
E2E_STATUS=""
E2E_WIDTH=0
E2E_HEIGHT=0
: "${PIXBROOK:=}" "${PIXBROOK_CLI:=}"

e2e_log() { echo "[$(basename "$0")] $*" >&2; }

e2e_cleanup() {
  local status=$?
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill "$E2E_PID" 2>/dev/null; sleep 0.2; kill -9 "$E2E_PID" 2>/dev/null
  fi
  if [ -n "$E2E_XVFB_PID" ]; then kill "$E2E_XVFB_PID" 2>/dev/null; wait "$E2E_XVFB_PID" 2>/dev/null; fi
  if [ "$status" -eq 0 ]; then
    rm -rf "$E2E_WORK"
  else
    e2e_log "failed; screenshots and logs kept in $E2E_WORK"
  fi
  exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

e2e_fail() {
  e2e_log "FAIL: $*"
  exit 1
}

# Polls a command until it succeeds; fails after SECONDS (default 10).
e2e_wait_until() {
  local seconds=$1; shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.05
  done
}

e2e_start_xvfb() {
  local width=$1 height=$2 depth=${3:-24}
  local fdfile="$E2E_WORK/display"
  # -displayfd lets the server pick a free display number and tell us which.
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x${depth}" -fp built-ins -nolisten tcp -noreset \
    3>"$fdfile" 2>"$E2E_WORK/xvfb.log" &
  E2E_XVFB_PID=$!
  # Finding a free display can take seconds on a busy machine.
  e2e_wait_until 30 test -s "$fdfile" || e2e_fail "Xvfb did not start: $(tail -3 "$E2E_WORK/xvfb.log")"
  export DISPLAY=":$(head -1 "$fdfile")"
  e2e_wait_until 10 xdpyinfo >/dev/null 2>&1 || e2e_fail "X server $DISPLAY does not answer"
  E2E_WIDTH=$width
  E2E_HEIGHT=$height
  export SDL_VIDEODRIVER=x11
}

e2e_temp_home() {
  export HOME="$E2E_WORK/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  unset XDG_DOCUMENTS_DIR
}

e2e_start() {
  "$@" >"$E2E_WORK/stdout.log" 2>"$E2E_WORK/stderr.log" &
  E2E_PID=$!
}

e2e_window_mapped() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

e2e_wait_window() {
  e2e_wait_until "${2:-10}" e2e_window_mapped "$1" ||
    e2e_fail "no window named '$1' appeared; stderr: $(tail -5 "$E2E_WORK/stderr.log" 2>/dev/null)"
}

e2e_file_has_line() { [ -f "$1" ] && grep -Eq -- "$2" "$1"; }

e2e_wait_file_line() {
  e2e_wait_until "${3:-10}" e2e_file_has_line "$1" "$2" || e2e_fail "no line matching '$2' in $1"
}

e2e_wait_exit() {
  local seconds=${1:-10}
  e2e_wait_until "$seconds" eval '! kill -0 "$E2E_PID" 2>/dev/null' ||
    e2e_fail "the program did not end within $seconds s"
  wait "$E2E_PID"
  E2E_STATUS=$?
  E2E_PID=""
}

e2e_key() { xdotool key --delay 30 "$@"; }

# Gives the keyboard to the visible window of that name (without a window manager nothing
# else does) and presses keys there, e.g. e2e_answer_box Pixbrook Return.
e2e_answer_box() {
  local name=$1 id; shift
  e2e_wait_window "$name"
  id=$(xdotool search --onlyvisible --name "$name" | head -1)
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key --delay 30 "$@"
}
e2e_move() { xdotool mousemove --sync "$1" "$2"; }
e2e_click() {
  xdotool mousemove --sync "$1" "$2"
  xdotool click "${3:-1}"
}

e2e_screenshot() {
  # The root window's pixels as they are, written as 24-bit RGB.
  import -silent -window root -depth 8 "png24:$1" 2>"$E2E_WORK/import.log" ||
    e2e_fail "import could not read the screen: $(tail -2 "$E2E_WORK/import.log")"
}

e2e_render() {
  "$PIXBROOK_CLI" render "$1" "$2" "${E2E_WIDTH}x${E2E_HEIGHT}" "$3" ||
    e2e_fail "pixbrook-cli render $1 $2 failed"
}

# Prints the number of pixels that differ between two pictures, optionally within a region.
e2e_diff() {
  local a=$1 b=$2 region=${3:-}
  if [ -n "$region" ]; then
    convert "$a" -crop "$region" +repage "png24:$E2E_WORK/diff-a.png"
    convert "$b" -crop "$region" +repage "png24:$E2E_WORK/diff-b.png"
    a="$E2E_WORK/diff-a.png" b="$E2E_WORK/diff-b.png"
  fi
  # compare prints the count on standard error and exits 1 when pictures differ.
  compare -metric AE "$a" "$b" null: 2>&1 | awk '{print int($1)}'
}

e2e_expect_screen() {
  local ref=$1 region=${2:-} seconds=${3:-5} shot="$E2E_WORK/screen.png" diff=""
  local end=$((SECONDS + seconds))
  while :; do
    e2e_screenshot "$shot"
    diff=$(e2e_diff "$shot" "$ref" "$region")
    [ "$diff" = "0" ] && return 0
    if [ "$SECONDS" -ge "$end" ]; then
      cp "$shot" "$E2E_WORK/mismatch-$(basename "$ref")"
      e2e_fail "screen differs from $(basename "$ref") in $diff pixels${region:+ over $region}"
    fi
    sleep 0.1
  done
}
