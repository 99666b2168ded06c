#!/bin/bash
# Times the real program under Xvfb from its trace log (PIXBROOK_TRACE=1): process start to the
# first gallery frame, key press to frame handed to the presenter for every test, and peak RSS.
#   tools/trace-bench.sh [PIXBROOK] [SIZE...]     defaults: build/pixbrook 1920x1080 3840x2160
# TRACE_BENCH_DETAIL=1 also lists the ten slowest tests.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/pixbrook}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1920x1080 3840x2160)
[ -x "$program" ] || { echo "trace-bench: no program at $program (make build first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/pixbrook-bench.XXXXXX")
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

printf '%-10s %10s %12s %12s %22s %10s\n' size "gallery ms" "median ms" "worst ms" "worst test" "peak RSS"
for size in "${sizes[@]}"; do
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -1 "$work/display")" SDL_VIDEODRIVER=x11
  export HOME="$work/home-$size" XDG_CONFIG_HOME="$work/home-$size/.config"
  mkdir -p "$HOME"
  python3 - "$program" "$size" "$work/trace-$size.log" <<'PY'
import os, re, statistics, subprocess, sys, time

program, size, trace = sys.argv[1:4]
width, height = map(int, size.split("x"))
env = dict(os.environ, PIXBROOK_TRACE="1", PIXBROOK_TRACE_FILE=trace)
launched = int(time.monotonic() * 1000)   # the same clock as the trace's
proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

def screens():
    try:
        with open(trace) as f:
            return [l.split() for l in f if l.startswith("screen ")]
    except FileNotFoundError:
        return []

def wait_for(count, what):
    end = time.monotonic() + 30
    while time.monotonic() < end:
        s = screens()
        if len(s) >= count:
            return s[count - 1]
        if proc.poll() is not None:
            sys.exit(f"trace-bench: the program ended while waiting for {what}")
        time.sleep(0.005)
    sys.exit(f"trace-bench: no screen {what} within 30 s")

def field(line, name):
    return next(int(f.split("=")[1]) for f in line if f.startswith(name + "="))

def key(name):
    subprocess.run(["xdotool", "key", name], check=True)

gallery = wait_for(1, "gallery 0")
# Let the program prepare the other pages' thumbnails first, as it does while a user looks around.
end = time.monotonic() + 60
while time.monotonic() < end and "prepared" not in open(trace).read():
    time.sleep(0.05)
time.sleep(0.5)
# The first thumbnail opens (2, 0); Right then walks every test to (25, 6); 1 shows family 1.
left, top = (width - 930) // 2 + 20 + 55, (height - 600) // 2 + 80 + 55
subprocess.run(["xdotool", "mousemove", "--sync", str(left), str(top), "click", "1"], check=True)
results = []
line = wait_for(2, "test 2,0")
results.append(line)
for n in range(167):
    key("Right")
    results.append(wait_for(3 + n, f"step {n + 1}"))
key("Escape")
wait_for(170, "gallery")
key("1")
results.append(wait_for(171, "test 1,0"))
with open(f"/proc/{proc.pid}/status") as f:
    rss = next(l.split()[1] for l in f if l.startswith("VmHWM"))
key("x")
proc.wait(timeout=10)

latency = [(field(l, "handed") - field(l, "input"), l[2]) for l in results if l[1] == "test"]
worst = max(latency)
print(f"{size:<10} {field(gallery, 'handed') - launched:>10} {statistics.median(v for v, _ in latency):>12.1f} "
      f"{worst[0]:>12} {'test ' + worst[1]:>22} {int(rss) // 1024:>7} MB")
draw = statistics.median(field(l, "drawn") - field(l, "input") for l in results)
comp = statistics.median(field(l, "composed") - field(l, "drawn") for l in results)
hand = statistics.median(field(l, "handed") - field(l, "composed") for l in results)
print(f"{'':<10} medians: input to drawn {draw:.1f} ms, drawn to composed {comp:.1f} ms, composed to handed {hand:.1f} ms"
      f" ({len(latency)} tests)")
if os.environ.get("TRACE_BENCH_DETAIL"):
    slowest = sorted(((field(l, "handed") - field(l, "input"), field(l, "drawn") - field(l, "input"), l[2])
                      for l in results), reverse=True)[:10]
    print(f"{'':<10} slowest: " + ", ".join(f"{t} {total} ms (drawn {d})" for total, d, t in slowest))
PY
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
  xvfb=""
done
