#!/usr/bin/env bash
# The 400 x 400 shaded surface beside matplotlib's plot_surface, in one run
# on this machine: surface_render_bench writes the grid's data and draws it
# to a PNG file, then matplotlib (Agg) draws the same grid to a PNG file,
# and one line gives both totals and the ratio matplotlib / ours.
#
#     bench/compare_surface.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR is where the library was built (default build), OUT_DIR where
# the data, both tools' PNG files and the benchmark's own output go
# (default out/compare_surface).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-out/compare_surface}
bench="$build/bench/surface_render_bench"
source bench/compare_setup.sh compare_surface.sh "$bench" "$build"

mkdir -p "$out"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "load before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
"$bench" --write-data "$out" --png "$out" | tee "$out/surface_render_bench.txt"
echo
"$python" bench/compare_surface.py "$out" "$out/surface_render_bench.txt"
echo
echo "load after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
