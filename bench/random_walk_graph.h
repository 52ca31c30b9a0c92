// A Graph of random walks in a benchmark host's window, for the benchmarks
// that drive a windowed chart as a person does.
#pragma once

#include <vector>

#include "bench_timing.h"
#include "random_walks.h"
#include "vxgraphs.h"

namespace vxbench {

// A visible Graph of width x height at (10, 10) in `host`, its Y data
// `subsets` random walks of `points` points; the caller sets the rest and
// builds the image.
inline HWND MakeRandomWalkGraph(HWND host, int subsets, int points, int width, int height) {
    const RECT rect = {10, 10, 10 + width, 10 + height};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1000);
    Require(chart != HWND(), "VXcreate");
    std::vector<float> values(size_t(subsets) * size_t(points));
    FillRandomWalks(values.data(), subsets, points);
    VXnset(chart, VXP_nSUBSETS, subsets);
    VXnset(chart, VXP_nPOINTS, points);
    Require(VXvset(chart, VXP_afYDATA, values.data(), int(values.size())) != 0, "VXvset");
    return chart;
}

}  // namespace vxbench
