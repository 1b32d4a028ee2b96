#!/usr/bin/env python3
"""Ratios of one benchmark to its floor, repetition by repetition, from Google
Benchmark's JSON output: min/median/max of time and of each counter.

    ratios.py results.json MEASURED FLOOR [MEASURED FLOOR ...]

A name matches a benchmark whose name starts with it (so "Startup/sverzo" matches
"Startup/sverzo/iterations:5/manual_time"). Repetition k of the measured benchmark is
divided by repetition k of its floor; with random interleaving they ran in the same round.
"""
import json
import statistics
import sys


def runs(data, prefix):
    found = [b for b in data["benchmarks"]
             if b.get("run_type") == "iteration" and b["name"].startswith(prefix)
             and (b["name"] == prefix or b["name"][len(prefix)] == "/")]
    found.sort(key=lambda b: b.get("repetition_index", 0))
    if not found:
        sys.exit(f"no benchmark named {prefix}")
    return found


def spread(values):
    return f"{min(values):.2f} / {statistics.median(values):.2f} / {max(values):.2f}"


def main():
    data = json.load(open(sys.argv[1]))
    pairs = sys.argv[2:]
    print("| measured | floor | time, floor (median) | time ratio min / median / max "
          "| peak memory ratio min / median / max |")
    print("|---|---|---|---|---|")
    for measured, floor in zip(pairs[0::2], pairs[1::2]):
        m, f = runs(data, measured), runs(data, floor)
        n = min(len(m), len(f))
        unit = m[0].get("time_unit", "ns")
        times = [m[i]["real_time"] / f[i]["real_time"] for i in range(n)]
        floor_time = statistics.median(x["real_time"] for x in f[:n])
        own_time = statistics.median(x["real_time"] for x in m[:n])
        memory = "-"
        if "peak_KiB" in m[0] and "peak_KiB" in f[0]:
            memory = spread([m[i]["peak_KiB"] / f[i]["peak_KiB"] for i in range(n)])
        print(f"| {measured} ({own_time:.2f} {unit}) | {floor} | {floor_time:.2f} {unit} "
              f"| {spread(times)} | {memory} |")


if __name__ == "__main__":
    main()
