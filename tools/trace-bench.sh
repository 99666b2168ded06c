#!/bin/bash
# Times the real program under Xvfb from its trace log (PIXBROOK_TRACE=1), several runs per screen
# size: process start to the first gallery frame, key press to frame handed to the presenter for
# every test, and peak RSS after all tests. Prints one table per test (median and worst of the
# runs at each size), then one summary row per size with the goals, then the tests over the
# goal of their size with the time of each step.
#   tools/trace-bench.sh [--8k] [--fresh] [PIXBROOK] [SIZE...]
#                                      defaults: build/pixbrook 1920x1080 3840x2160
# --8k adds 7680x4320 to the sizes. --fresh opens the first test as soon as the gallery shows,
# before the program has prepared anything in the background, so that every test is shown by a
# program just started (cold caches, fresh memory); by default the walk begins once the other
# gallery pages are prepared and half a second has passed, as when a user looks around first.
# TRACE_BENCH_RUNS (default 3) sets the runs per size; TRACE_BENCH_TESTS=0 leaves out the
# per-test table.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
eight=0 fresh=0
while [ $# -gt 0 ]; do
  case $1 in
    --8k) eight=1 ;;
    --fresh) fresh=1 ;;
    -*) echo "trace-bench: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
program=${1:-$here/build/pixbrook}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1920x1080 3840x2160)
[ $eight = 0 ] || [[ " ${sizes[*]} " == *" 7680x4320 "* ]] || sizes+=(7680x4320)
runs=${TRACE_BENCH_RUNS:-3}
export TRACE_BENCH_FRESH=$fresh
[ -x "$program" ] || { echo "trace-bench: no program at $program (make build first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/pixbrook-bench.XXXXXX")
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

for size in "${sizes[@]}"; do
  for run in $(seq "$runs"); do
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -fp built-ins -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -1 "$work/display")" SDL_VIDEODRIVER=x11
    export HOME="$work/home-$size-$run" XDG_CONFIG_HOME="$work/home-$size-$run/.config"
    mkdir -p "$HOME"
    python3 - "$program" "$size" "$work/trace-$size-$run.log" "$work/result-$size-$run.json" <<'PY'
import json, os, subprocess, sys, time

program, size, trace, out = sys.argv[1:5]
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
# Let the program prepare the other pages' thumbnails first, as it does while a user looks around;
# a fresh start goes straight on.
if os.environ.get("TRACE_BENCH_FRESH") != "1":
    end = time.monotonic() + 60
    while time.monotonic() < end and "prepared" not in open(trace).read():
        time.sleep(0.05)
    time.sleep(0.5)
# The first thumbnail opens (2, 0); Right then walks every test to (25, 6); 1 shows family 1.
left, top = (width - 930) // 2 + 20 + 55, (height - 600) // 2 + 80 + 55
subprocess.run(["xdotool", "mousemove", "--sync", str(left), str(top), "click", "1"], check=True)
results = [wait_for(2, "test 2,0")]
for n in range(167):
    key("Right")
    results.append(wait_for(3 + n, f"step {n + 1}"))
key("Escape")
wait_for(170, "gallery")
key("1")
results.append(wait_for(171, "test 1,0"))
with open(f"/proc/{proc.pid}/status") as f:
    rss = next(int(l.split()[1]) for l in f if l.startswith("VmHWM"))
key("x")
proc.wait(timeout=10)
tests = {l[2]: field(l, "handed") - field(l, "input") for l in results if l[1] == "test"}
steps = [[field(l, "drawn") - field(l, "input"), field(l, "composed") - field(l, "drawn"),
          field(l, "handed") - field(l, "composed")] for l in results]
phases = {l[2]: step for l, step in zip(results, steps) if l[1] == "test"}
json.dump({"gallery": field(gallery, "handed") - launched, "rss_mb": rss // 1024, "tests": tests,
           "steps": steps, "phases": phases}, open(out, "w"))
PY
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
    xvfb=""
  done
done

python3 - "$work" "$runs" "${sizes[@]}" <<'PY'
import json, os, statistics, sys

work, runs, sizes = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
data = {s: [json.load(open(os.path.join(work, f"result-{s}-{r}.json"))) for r in range(1, runs + 1)] for s in sizes}

def family(test):
    return tuple(int(p) for p in test.split(","))

tests = sorted({t for s in sizes for run in data[s] for t in run["tests"]}, key=family)
per = {s: {t: [run["tests"][t] for run in data[s] if t in run["tests"]] for t in tests} for s in sizes}
start = "fresh start: the walk begins at the first gallery frame" if os.environ["TRACE_BENCH_FRESH"] == "1" \
    else "the walk begins after the background preparation"
if os.environ.get("TRACE_BENCH_TESTS", "1") != "0":
    print("key to frame handed, ms, median and worst of %d runs; %s" % (runs, start))
    print("| test | " + " | ".join(f"{s} median | {s} worst" for s in sizes) + " |")
    print("|---|" + "---|---|" * len(sizes))
    for t in tests:
        cells = []
        for s in sizes:
            v = per[s][t]
            cells += [f"{statistics.median(v):.0f}", f"{max(v)}"] if v else ["-", "-"]
        print(f"| {t} | " + " | ".join(cells) + " |")
    print()
print(start)
print("| size | start to gallery ms (median, worst) | key to frame median ms | worst test ms (median of runs) "
      "| peak RSS MB (worst) | median ms: input to drawn, to composed, to handed |")
print("|---|---|---|---|---|---|")
for s in sizes:
    gallery = [run["gallery"] for run in data[s]]
    medians = {t: statistics.median(v) for t, v in per[s].items() if v}
    worst = max(medians, key=medians.get)
    print(f"| {s} | {statistics.median(gallery):.0f}, {max(gallery)} | {statistics.median(medians.values()):.1f} | "
          f"{medians[worst]:.0f} (test {worst}) | {max(run['rss_mb'] for run in data[s])} | "
          + ", ".join(f"{statistics.median(st[k] for run in data[s] for st in run['steps']):.1f}" for k in range(3))
          + " |")

# Tests whose median misses one frame of the size's goal, with where their time went.
goals = {"1920x1080": 4.0, "3840x2160": 1000 / 120, "7680x4320": 1000 / 60}
late = [(s, t) for s in sizes if s in goals for t, v in per[s].items()
        if v and statistics.median(v) > goals[s]]
if late:
    print()
    print("tests over the goal (1080p 4 ms, 4K 8.3 ms, 8K 16.7 ms): median ms of the runs")
    print("| size | test | key to frame | input to drawn | drawn to composed | composed to handed |")
    print("|---|---|---|---|---|---|")
    for s, t in late:
        ph = [run["phases"][t] for run in data[s] if t in run.get("phases", {})]
        cells = [f"{statistics.median(p[k] for p in ph):.0f}" for k in range(3)] if ph else ["-"] * 3
        print(f"| {s} | {t} | {statistics.median(per[s][t]):.0f} | " + " | ".join(cells) + " |")
PY
