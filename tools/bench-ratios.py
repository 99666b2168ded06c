#!/usr/bin/env python3
"""Turns pixbrook-bench JSON output into a table of each test's time over the yardstick's."""
import json
import sys

data = json.load(open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin)
yard, rows = {}, []
for b in data["benchmarks"]:
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    name = b["run_name"] if "run_name" in b else b["name"]
    parts = name.split("/")
    size = "x".join(parts[-2:])
    t = b["real_time"]
    if parts[0] == "BM_Yardstick_FullFrameFill":
        yard[size] = t
    else:
        rows.append(("/".join(parts[:-2]), size, t))
print("| test | size | time (us) | x yardstick |")
print("|---|---|---|---|")
for name, size, t in rows:
    ratio = t / yard[size] if size in yard else float("nan")
    print(f"| {name} | {size} | {t:.0f} | {ratio:.2f} |")
print("\nyardstick (full-frame fill): " + ", ".join(f"{s}: {t:.0f} us" for s, t in yard.items()))
