#!/usr/bin/env python3
"""Turns pixbrook-bench JSON output into tables of times over the yardstick (one full-frame fill
measured in the same run): every test's drawing and key-to-frame time, the worst variant of each
family, the other benchmarks, and the goals met or missed. Exits 1 when a benchmark failed."""
import json
import statistics
import sys

SIZES = ["1920x1080", "3840x2160", "7680x4320"]
TEXT_FAMILIES, PHOTO_FAMILY = {10, 11}, 24

data = json.load(open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin)
yard, draw, key, other, failed = {}, {}, {}, [], []
for b in data["benchmarks"]:
    if b.get("error_occurred"):
        failed.append(f"{b['name']}: {b.get('error_message', '')}")
        continue
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    if b.get("run_type") != "aggregate" and b.get("repetitions", 1) > 1:
        continue  # with repetitions only their median counts
    name = b.get("run_name", b["name"])
    parts = name.split("/")
    sized = len(parts) >= 3 and all(p.isdigit() and int(p) >= 100 for p in parts[-2:])  # a screen size
    size = "x".join(parts[-2:]) if sized else "-"
    t = b["real_time"] * {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}[b.get("time_unit", "us")]
    if parts[0] == "BM_Yardstick_FullFrameFill":
        yard[size] = t
    elif parts[0] in ("BM_Test", "BM_KeyToFrame"):
        test = parts[1]  # F<family>V<variant>
        (draw if parts[0] == "BM_Test" else key)[(test, size)] = t
    else:
        other.append((name, size, t))


def ratio(t, size):
    return t / yard[size] if size in yard else float("nan")


def family(test):
    return int(test[1:].split("V")[0])


tests = sorted({t for t, _ in list(draw) + list(key)}, key=lambda t: (family(t), t))
head = " | ".join(f"draw {s} (x fill) | key to frame {s}: ms (x fill)" for s in SIZES)
print(f"| test | {head} |\n|---|" + "---|---|" * len(SIZES))
for test in tests:
    cells = []
    for s in SIZES:
        d, k = draw.get((test, s)), key.get((test, s))
        cells.append(f"{ratio(d, s):.2f}" if d else "-")
        cells.append(f"{k / 1000:.2f} ({ratio(k, s):.2f})" if k else "-")
    print(f"| {test} | " + " | ".join(cells) + " |")

print("\nWorst variant of each family:")
print(f"| family | {head} |\n|---|" + "---|---|" * len(SIZES))
for f in sorted({family(t) for t in tests}):
    cells = []
    for s in SIZES:
        d = [draw[(t, s)] for t in tests if family(t) == f and (t, s) in draw]
        k = [key[(t, s)] for t in tests if family(t) == f and (t, s) in key]
        cells.append(f"{ratio(max(d), s):.2f}" if d else "-")
        cells.append(f"{max(k) / 1000:.2f} ({ratio(max(k), s):.2f})" if k else "-")
    print(f"| {f} | " + " | ".join(cells) + " |")

if other:
    print("\n| other benchmark | size | time (us) | x yardstick |\n|---|---|---|---|")
    for name, size, t in other:
        print(f"| {name} | {size} | {t:.0f} | {ratio(t, size):.2f} |")
print("\nyardstick (full-frame fill): " + ", ".join(f"{s}: {t:.0f} us" for s, t in yard.items()))


def goal(text, misses):
    print(f"- {text}: " + ("met" if not misses else "MISSED by " + ", ".join(misses)))


print("\nGoals:")
big = "3840x2160"
if any(s == big for _, s in draw):
    def limit(t):
        f = family(t)
        return 10 if f in TEXT_FAMILIES else 6 if f == PHOTO_FAMILY else 4
    goal(f"{big}: every test drawn within 4x the fill (text 10x, photos 6x)",
         [f"{t} {ratio(draw[(t, big)], big):.1f}x" for t in tests
          if (t, big) in draw and ratio(draw[(t, big)], big) > limit(t)])
eight = "7680x4320"
if any(s == eight for _, s in draw):
    goal(f"{eight}: every test drawn within 16.7 ms (one 60 Hz frame)",
         [f"{t} {draw[(t, eight)] / 1000:.1f} ms" for t in tests
          if (t, eight) in draw and draw[(t, eight)] > 16700])
for s, worst, median in (("3840x2160", 16.7, 8.0), ("1920x1080", 4.0, None)):
    k = {t: key[(t, s)] / 1000 for t in tests if (t, s) in key}
    if not k:
        continue
    goal(f"{s}: key to frame within {worst} ms for every test",
         [f"{t} {v:.1f} ms" for t, v in k.items() if v > worst])
    if median:
        m = statistics.median(k.values())
        goal(f"{s}: key to frame median within {median} ms (median {m:.1f} ms)",
             [] if m <= median else [f"{m:.1f} ms"])
if failed:
    print("\nFAILED benchmarks:\n  " + "\n  ".join(failed))
    sys.exit(1)
