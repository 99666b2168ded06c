#!/bin/bash
# Memory and open files over many shown tests: the real program under Xvfb steps through the
# tests with the arrow key (wrapping round the catalogue) and the resident memory and open file
# descriptors are sampled as it goes. Both should stay flat once every test has been seen.
#   tools/soak.sh [PIXBROOK] [TESTS] [SIZE]     defaults: build/pixbrook 10000 1024x768
# Prints one line per sample: tests shown (arrow presses, each presented as its own frame),
# RSS in KiB, open descriptors; then the growth from the second sample (after
# one round each way through the catalogue) to the end. Exit status 1 when the program ends.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/pixbrook}
tests=${2:-10000}
size=${3:-1024x768}
[ -x "$program" ] || { echo "soak: no program at $program (make build first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/pixbrook-soak.XXXXXX")
xvfb="" pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${size}x24" -fp built-ins -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")" SDL_VIDEODRIVER=x11
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
PIXBROOK_TRACE=1 PIXBROOK_TRACE_FILE="$work/trace.log" "$program" >/dev/null 2>&1 &
pid=$!
shown() { grep -c '^screen test' "$work/trace.log" || true; }
for _ in $(seq 200); do grep -q '^screen gallery' "$work/trace.log" 2>/dev/null && break; sleep 0.05; done
xdotool mousemove 10 300
sample() {
  echo "0 $(awk '/VmRSS/ {print $2}' /proc/$pid/status) $(ls /proc/$pid/fd | wc -l)"
}
printf '%8s %10s %6s\n' tests "RSS KiB" fds
# The first thumbnail, family 2 variant 0, then rounds of the catalogue: Right through every
# variant of families 2 to 25 up to (25, 6), then Left all the way back, and so on.
width=${size%x*} height=${size#*x}
xdotool mousemove $(( (width - 930) / 2 + 75 )) $(( (height - 600) / 2 + 135 )) click 1
xdotool mousemove 10 $((height / 2))
round=$((24 * 7 - 1))
done_tests=0 key=Right
while [ "$done_tests" -lt "$tests" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "soak: the program ended after $done_tests tests" >&2; exit 1; }
  for _ in $(seq $round); do xdotool key --delay 15 "$key"; done
  before=$(shown)
  sleep 0.5
  [ "$(shown)" -eq "$before" ] || sleep 2  # still drawing: let it settle
  done_tests=$((done_tests + round))
  [ "$key" = Right ] && key=Left || key=Right
  read -r _ rss fds <<<"$(sample)"
  printf '%8d %10d %6d\n' "$done_tests" "$rss" "$fds" | tee -a "$work/samples"
done
echo "test screens presented: $(shown)"
awk 'NR == 2 { r = $2; f = $3 } END { printf "growth after the first two rounds: RSS %+d KiB, descriptors %+d\n", $2 - r, $3 - f }' "$work/samples"
