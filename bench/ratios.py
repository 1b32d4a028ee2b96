#!/usr/bin/env python3
"""Turns one run of bench_datafile (--benchmark_format=json, with repetitions and random
interleaving) into the README's table: each operation's median time beside its floor's,
and the ratio of the two over the repetitions (repetition k of one against repetition k of
the other, which ran in the same stretch of the run), as min / median / max."""

import json
import statistics
import sys

PAIRS = [  # (operation, floor, what)
    ("StartUp", "StartUpShipped", "start-up settings reads / the same with the shipped list"),
    ("ListRead", "PugixmlLoad", "list read / pugixml load"),
    ("ListSave", "DurableFloor", "list save / pugixml load + save_file + fsync + rename"),
]


def main(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    times = {}  # name -> [time per repetition]
    for run in runs:
        if run.get("run_type") != "iteration":
            continue
        # "ListRead/1000000/min_time:2.000" is ListRead/1000000.
        name = "/".join(part for part in run["run_name"].split("/") if ":" not in part)
        times.setdefault(name, []).append(run["real_time"])
    sizes = sorted({int(name.split("/")[1]) for name in times if "/" in name})
    print("| entries | operation | median µs | floor median µs | ratio min / median / max |")
    print("|---:|---|---:|---:|---|")
    for size in sizes:
        for operation, floor, _ in PAIRS:
            ours = times.get(f"{operation}/{size}")
            base = times.get(floor if floor == "StartUpShipped" else f"{floor}/{size}")
            if not ours or not base:
                continue
            ratios = sorted(o / b for o, b in zip(ours, base))
            print(f"| {size:,} | {operation} | {statistics.median(ours):,.1f} | "
                  f"{statistics.median(base):,.1f} ({floor}) | "
                  f"{ratios[0]:.2f} / {statistics.median(ratios):.2f} / {ratios[-1]:.2f} |")
    print()
    for operation, floor, what in PAIRS:
        print(f"- {operation} against {floor}: {what}")


if __name__ == "__main__":
    main(sys.argv[1])
