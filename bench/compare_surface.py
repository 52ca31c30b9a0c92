"""Draws surface_render_bench's grid with matplotlib's plot_surface (Agg)
and prints matplotlib's total beside the library's.

    compare_surface.py DATA_DIR BENCH_OUTPUT

DATA_DIR holds what `surface_render_bench --write-data DATA_DIR` wrote: the
grid's X, Y (heights) and Z values as raw little-endian float32, 400 x 400
each, subset after subset; BENCH_OUTPUT is that run's printed table, whose
first total is the library's. Each matplotlib run starts from the data in
memory and ends with the PNG file on disk: a fresh 800 x 600 figure with 3D
axes, plot_surface with one colour map and its shading, every cell drawn
(rstride and cstride 1, so that both draw the same 159 201 quads), the
view turned and tilted as the library's, everything else at matplotlib's
defaults. The fastest of three runs is kept, as the benchmark keeps its own.
"""

import os
import re
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (after the backend is chosen)
import numpy as np  # noqa: E402

GRID = 400
WIDTH, HEIGHT, DPI = 800, 600, 100
RUNS = 3
ROTATION, ELEVATION = 30, 20
ROW = re.compile(r"^\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s*$")


def library_total(bench_output):
    with open(bench_output, encoding="utf-8") as table:
        for line in table:
            row = ROW.match(line)
            if row:
                return float(row.group(1))
    sys.exit(f"compare_surface.py: no table of totals in {bench_output}")


def read_axis(folder, name):
    values = np.fromfile(os.path.join(folder, f"surface_{name}.f32"), dtype="<f4")
    if values.size != GRID * GRID:
        sys.exit(f"compare_surface.py: surface_{name}.f32 holds {values.size} values, not {GRID * GRID}")
    return values.reshape(GRID, GRID)


def draw_once(x, y, z, path):
    start = time.perf_counter()
    figure = plt.figure(figsize=(WIDTH / DPI, HEIGHT / DPI), dpi=DPI)
    axes = figure.add_subplot(projection="3d")
    # matplotlib's Z axis is up: the library's heights go there.
    axes.plot_surface(x, z, y, rstride=1, cstride=1, cmap="viridis", shade=True)
    axes.view_init(elev=ELEVATION, azim=ROTATION)
    figure.savefig(path, dpi=DPI)
    plt.close(figure)
    return time.perf_counter() - start


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: compare_surface.py DATA_DIR BENCH_OUTPUT")
    folder, bench_output = sys.argv[1], sys.argv[2]
    ours = library_total(bench_output)
    x, y, z = (read_axis(folder, name) for name in ("x", "y", "z"))
    print(f"matplotlib {matplotlib.__version__} (Agg), numpy {np.__version__}, "
          f"Python {sys.version.split()[0]}")
    print(f"times: seconds from the data in memory to the PNG file on disk, the fastest of {RUNS} runs\n")
    path = os.path.join(folder, "matplotlib_surface.png")
    mpl = min(draw_once(x, y, z, path) for _ in range(RUNS))
    print(f"{'grid':>9} {'ours':>10} {'mpl':>10} {'mpl/ours':>9}")
    print(f"{GRID:>4} x {GRID:<3} {ours:>10.6f} {mpl:>10.6f} {mpl / ours:>9.1f}")


if __name__ == "__main__":
    main()
