#!/bin/bash
# Times the way out: from the X key to the end of the process, for the real program under Xvfb,
# with the sound effects on (the exit click) and off. Prints each run and the worst per case.
#   tools/exit-time.sh [PIXBROOK] [RUNS]     defaults: build/pixbrook 5
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/pixbrook}
runs=${2:-5}
[ -x "$program" ] || { echo "exit-time: no program at $program (make build first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/pixbrook-exit.XXXXXX")
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -fp built-ins -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")" SDL_VIDEODRIVER=x11

for sound in 1 0; do
  worst=0
  for run in $(seq "$runs"); do
    export HOME="$work/home-$sound-$run" XDG_CONFIG_HOME="$work/home-$sound-$run/.config"
    mkdir -p "$HOME/Documents/Tarnwell/Pixbrook"
    printf "\\$(printf '%03o' "$sound")\\000\\001\\001" >"$HOME/Documents/Tarnwell/Pixbrook/pix.dat"
    PIXBROOK_TRACE=1 PIXBROOK_TRACE_FILE="$work/trace-$sound-$run.log" "$program" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 200); do grep -q '^screen gallery' "$work/trace-$sound-$run.log" 2>/dev/null && break; sleep 0.05; done
    xdotool mousemove 500 500
    sleep 0.3
    start=$(date +%s%N)
    xdotool key x
    wait "$pid" || true
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    [ "$ms" -gt "$worst" ] && worst=$ms
    echo "sound effects $([ "$sound" = 1 ] && echo on || echo off), run $run: $ms ms"
  done
  echo "sound effects $([ "$sound" = 1 ] && echo on || echo off): worst $worst ms"
done
