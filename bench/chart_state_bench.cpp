// A large 3D chart's state through the memory-block exports, as a host keeps
// and restores a chart: a 400 x 400 grid held in doubles stored by VXstore
// and loaded into a second 3D chart by VXload; beside it, in the same run,
// the same X, Y and Z values written as one raw block through the archive
// and read back, the bytes that dominate the state.  The fastest of 3 runs
// of each.
//
//     chart_state_bench
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_timing.h"
#include "frame/chart_dll_app.h"
#include "platform/afx/afx.h"
#include "platform/kernel/modules.h"
#include "vxgraphs.h"

namespace {

using vxbench::Clock;
using vxbench::Require;
using vxbench::SecondsSince;

constexpr int kGrid = 400;
constexpr int kRuns = 3;
constexpr RECT kRect = {0, 0, 800, 600};

struct Grid {
    std::vector<double> x, y, z;
};

// A hill over the grid: X = point, Z = subset.
Grid MakeGrid() {
    Grid grid;
    for (int s = 0; s < kGrid; ++s) {
        for (int p = 0; p < kGrid; ++p) {
            grid.x.push_back(p * 0.5);
            grid.z.push_back(s * 0.25);
            grid.y.push_back(std::sin(p / 40.0) * std::cos(s / 55.0) * 1000.0 + 1e-7 * p * s);
        }
    }
    return grid;
}

HWND NewSurface(UINT id, const Grid& grid) {
    const HWND chart = VXcreate(VXOT_SGRAPH3D, 0, &kRect, HWND(), id);
    Require(chart != HWND(), "VXcreate");
    Require(VXnset(chart, VXP_nSUBSETS, kGrid) && VXnset(chart, VXP_nPOINTS, kGrid), "VXnset");
    for (int property : {VXP_bDOUBLEXDATA, VXP_bDOUBLEYDATA, VXP_bDOUBLEZDATA}) Require(VXnset(chart, property, 1), "VXnset");
    const int cells = int(grid.y.size());
    Require(VXvset(chart, VXP_adXDATA, grid.x.data(), cells) && VXvset(chart, VXP_adYDATA, grid.y.data(), cells) &&
                VXvset(chart, VXP_adZDATA, grid.z.data(), cells),
            "VXvset");
    return chart;
}

// The three arrays as one block through the archive, and back.
double RawBlockSeconds(const Grid& grid, Grid& back) {
    const Clock::time_point start = Clock::now();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (const std::vector<double>* values : {&grid.x, &grid.y, &grid.z})
            ar.Write(values->data(), UINT(values->size() * sizeof(double)));
        ar.Close();
    }
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        for (std::vector<double>* values : {&back.x, &back.y, &back.z}) {
            values->resize(grid.y.size());
            const UINT bytes = UINT(values->size() * sizeof(double));
            Require(ar.Read(values->data(), bytes) == bytes, "CArchive::Read");
        }
    }
    return SecondsSince(start);
}

}  // namespace

int main() {
    // The library's code is linked in, so the program starts its application
    // object as a load of the library would.
    CChartDllApp app;
    app.m_hInstance = vxp::RegisterModule("vxgraphs.dll");
    AfxSetInstanceHandle(app.m_hInstance);
    Require(app.InitInstance(), "starting the library");
    const Grid grid = MakeGrid();
    const HWND source = NewSurface(1001, grid), target = NewSurface(1002, Grid{grid.x, grid.x, grid.x});
    double store = 1e30, load = 1e30, raw = 1e30;
    DWORD size = 0;
    for (int run = 0; run < kRuns; ++run) {
        HGLOBAL state{};
        size = 0;  // VXstore takes it as the caller's size on entry
        Clock::time_point start = Clock::now();
        Require(VXstore(source, &state, &size), "VXstore");
        store = std::min(store, SecondsSince(start));
        start = Clock::now();
        Require(VXload(target, &state), "VXload");
        load = std::min(load, SecondsSince(start));
        GlobalFree(state);
        Grid back;
        raw = std::min(raw, RawBlockSeconds(grid, back));
        Require(back.y[back.y.size() / 2] == grid.y[grid.y.size() / 2], "the raw block");
    }
    double loaded = 0;
    Require(VXvgetcell(target, VXP_adYDATA, kGrid * kGrid / 2, &loaded) && loaded == grid.y[grid.y.size() / 2],
            "the loaded Y data");
    std::printf("state of a 3D chart of %d x %d double cells: %lu bytes\n", kGrid, kGrid,
                static_cast<unsigned long>(size));
    std::printf("VXstore %.2f ms, VXload %.2f ms; the X, Y and Z values as one raw block through CArchive,\n"
                "written and read: %.2f ms (fastest of %d runs each)\n",
                store * 1e3, load * 1e3, raw * 1e3, kRuns);
    std::printf("ratio (store + load) / raw block: %.1f\n", (store + load) / raw);
    VXdestroy(source);
    VXdestroy(target);
    return 0;
}
