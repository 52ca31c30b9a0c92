#!/usr/bin/env bash
# The dense line Graph beside matplotlib, in one run on this machine:
# line_graph_bench writes each N's data and draws it to PNG files, then
# matplotlib (Agg) draws the same numbers to PNG files, and one line per N
# gives both totals and the ratios matplotlib / ours, then the same for the
# export road (VXcopypngtofile from a fresh chart).  A second run of the
# benchmark on one thread gives the 4 x 1e6 ratio on one thread beside it.
#
#     bench/compare_line.sh [--threads N] [BUILD_DIR] [OUT_DIR]
#
# --threads N draws the first table on N threads instead of all the CPUs the
# process may use.  BUILD_DIR is where the library was built (default build),
# OUT_DIR where the data, both tools' PNG files and the benchmark's own output
# go (default out/compare_line).
set -euo pipefail
cd "$(dirname "$0")/.."
threads=()
if [ "${1:-}" = --threads ]; then
    threads=(--threads "${2:?compare_line.sh: --threads needs a count}")
    shift 2
fi
build=${1:-build}
out=${2:-out/compare_line}
bench="$build/bench/line_graph_bench"
source bench/compare_setup.sh compare_line.sh "$bench" "$build"

mkdir -p "$out/one_thread"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "load before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
"$bench" "${threads[@]}" --write-data "$out" --png "$out" | tee "$out/line_graph_bench.txt"
echo
"$bench" --threads 1 --png "$out/one_thread" | tee "$out/line_graph_bench_one_thread.txt"
echo
"$python" bench/compare_line.py "$out" "$out/line_graph_bench.txt" "$out/line_graph_bench_one_thread.txt"
echo
echo "load after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
