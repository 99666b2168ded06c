#!/bin/bash
# Memory and open files over many shown tests: the real program under Xvfb steps through the
# tests with the arrow key (wrapping round the catalogue) and the resident memory and open file
# descriptors are sampled as it goes. Both should stay flat once every test has been seen.
#   tools/soak.sh [PIXBROOK] [TESTS] [SIZE]     defaults: build/pixbrook 10000 1024x768
# Prints one line per sample: tests shown, RSS in KiB, open descriptors; then the growth from
# the first full round of the catalogue to the end. Exit status 1 when a shown test is missing.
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
xdotool key 1  # the main test picture; Escape then Down and Right step through the catalogue
sample() {
  echo "$(shown) $(awk '/VmRSS/ {print $2}' /proc/$pid/status) $(ls /proc/$pid/fd | wc -l)"
}
printf '%8s %10s %6s\n' tests "RSS KiB" fds
step=200
while [ "$(shown)" -lt "$tests" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "soak: the program ended after $(shown) tests" >&2; exit 1; }
  before=$(shown)
  # Right steps through variants and families; at the last test it returns to the gallery,
  # where 1 starts again.
  for _ in $(seq $((step / 20))); do xdotool key --delay 0 Right Right Right Right Right Right \
    Right Right Right Right Right Right Right Right Right Right Right Right Right Right; done
  [ "$(shown)" -gt "$before" ] || xdotool key Escape 1
  read -r n rss fds <<<"$(sample)"
  printf '%8d %10d %6d\n' "$n" "$rss" "$fds" | tee -a "$work/samples"
done
awk 'NR == 1 { next } NR == 2 { r = $2; f = $3 } END { printf "growth after the first round: RSS %+d KiB, descriptors %+d\n", $2 - r, $3 - f }' "$work/samples"
