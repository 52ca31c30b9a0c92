"""Draws line_graph_bench's data with matplotlib's Agg backend and prints
matplotlib's totals beside the library's, one line per N.

    compare_line.py DATA_DIR BENCH_OUTPUT [ONE_THREAD_OUTPUT]

DATA_DIR holds what `line_graph_bench --write-data DATA_DIR` wrote (raw
little-endian float32, 4 subsets x N, subset after subset); BENCH_OUTPUT is
that run's printed table, whose totals are the library's. ONE_THREAD_OUTPUT,
the table of a `--threads 1` run, adds the largest N's ratio on one thread
beside the first table's. Each matplotlib
run starts from the data in memory and ends with the PNG file on disk: a
fresh 800 x 600 figure, one-pixel solid lines without markers (the
benchmark sets its subsets' line types to solid), everything else at
matplotlib's defaults; once as it comes and once with antialiasing off. The
fastest of three runs is kept, as the benchmark keeps its own.
"""

import os
import re
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (after the backend is chosen)
import numpy as np  # noqa: E402

SUBSETS = 4
WIDTH, HEIGHT, DPI = 800, 600, 100
RUNS = 3
ONE_PIXEL = 72.0 / DPI  # points
ROW = re.compile(r"^\s*(\d+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+\d+\s*$")
EXPORT_ROW = re.compile(r"^export\s+(\d+)\s+([\d.]+)\s+\d+\s*$")


def library_totals(bench_output, pattern=ROW, column=5):
    """N -> the library's total in seconds, from one of the benchmark's tables."""
    totals = {}
    with open(bench_output, encoding="utf-8") as table:
        for line in table:
            row = pattern.match(line)
            if row:
                totals[int(row.group(1))] = float(row.group(column))
    return totals


def read_walks(folder, n):
    values = np.fromfile(os.path.join(folder, f"line_graph_{n}.f32"), dtype="<f4")
    if values.size != SUBSETS * n:
        sys.exit(f"compare_line.py: line_graph_{n}.f32 holds {values.size} values, not {SUBSETS * n}")
    return values.reshape(SUBSETS, n)


def draw_once(walks, path, antialiased):
    start = time.perf_counter()
    figure = plt.figure(figsize=(WIDTH / DPI, HEIGHT / DPI), dpi=DPI)
    axes = figure.add_subplot()
    x = np.arange(walks.shape[1])
    for walk in walks:
        axes.plot(x, walk, linewidth=ONE_PIXEL, antialiased=antialiased)
    figure.savefig(path, dpi=DPI)
    plt.close(figure)
    return time.perf_counter() - start


def fastest(walks, path, antialiased):
    return min(draw_once(walks, path, antialiased) for _ in range(RUNS))


def totals_or_exit(bench_output):
    totals = library_totals(bench_output)
    if not totals:
        sys.exit(f"compare_line.py: no table of totals in {bench_output}")
    return totals


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: compare_line.py DATA_DIR BENCH_OUTPUT [ONE_THREAD_OUTPUT]")
    folder, bench_output = sys.argv[1], sys.argv[2]
    ours = totals_or_exit(bench_output)
    one_thread = totals_or_exit(sys.argv[3]) if len(sys.argv) == 4 else None
    print(f"matplotlib {matplotlib.__version__} (Agg), numpy {np.__version__}, "
          f"Python {sys.version.split()[0]}")
    print(f"times: seconds from the data in memory to the PNG file on disk, the fastest of {RUNS} runs\n")
    print(f"{'N':>8} {'ours':>10} {'mpl':>10} {'mpl no-aa':>10} {'mpl/ours':>9} {'no-aa/ours':>11}")
    mpl = {}
    for n in sorted(ours):
        walks = read_walks(folder, n)
        smooth = fastest(walks, os.path.join(folder, f"matplotlib_{n}.png"), True)
        aliased = fastest(walks, os.path.join(folder, f"matplotlib_{n}_aliased.png"), False)
        mpl[n] = (smooth, aliased)
        print(f"{n:>8} {ours[n]:>10.6f} {smooth:>10.6f} {aliased:>10.6f} "
              f"{smooth / ours[n]:>9.1f} {aliased / ours[n]:>11.1f}", flush=True)
    if one_thread:
        print_one_thread_ratios(ours, one_thread, mpl)
    print_export_ratios(bench_output, sys.argv[3] if len(sys.argv) == 4 else None, mpl)


def print_export_ratios(bench_output, one_thread_output, mpl):
    """The export road's totals (VXcopypngtofile) beside matplotlib's, all threads and one."""
    exports = library_totals(bench_output, EXPORT_ROW, 2)
    if not exports:
        return
    alone = library_totals(one_thread_output, EXPORT_ROW, 2) if one_thread_output else {}
    print(f"\nexport road (VXcopypngtofile):")
    print(f"{'N':>8} {'ours':>10} {'mpl/ours':>9} {'no-aa/ours':>11} {'ours, 1 thread':>15} {'no-aa/ours':>11}")
    for n in sorted(exports):
        smooth, aliased = mpl[n]
        line = f"{n:>8} {exports[n]:>10.6f} {smooth / exports[n]:>9.1f} {aliased / exports[n]:>11.1f}"
        if n in alone:
            line += f" {alone[n]:>15.6f} {aliased / alone[n]:>11.1f}"
        print(line)


def print_one_thread_ratios(ours, one_thread, mpl):
    """The largest N's ratios with the first table's threads and on one thread."""
    n = max(ours)
    if n not in one_thread:
        sys.exit(f"compare_line.py: no N = {n} in the one-thread table")
    smooth, aliased = mpl[n]
    print(f"\n{SUBSETS} x {n} mpl/ours: {smooth / ours[n]:.1f} on the first table's threads, "
          f"{smooth / one_thread[n]:.1f} on one thread (ours {one_thread[n]:.6f} s there); "
          f"no-aa/ours {aliased / ours[n]:.1f} and {aliased / one_thread[n]:.1f}")


if __name__ == "__main__":
    main()
