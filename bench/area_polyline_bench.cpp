// The image build of a Graph of 4 subsets x 30000 Line points, drawn once
// through the fast polyline (one Polyline a subset) and once through the
// point-by-point line routine: the same chart with null-data gaps on, which
// leaves the fast path although no point is missing.
#include <cstdio>

#include "bench/graph_bench.h"

namespace {

using vxbench::kHeight, vxbench::kPoints, vxbench::kRuns, vxbench::kSubsets, vxbench::kWidth;

double BuildSeconds(bool nullGaps) {
    Graph chart;
    vxbench::FillWavySeries(chart);
    chart.m_anPlottingMethod[0] = VXPM_LINE;
    // Thin lines keep the fast path's limit above the points in view.
    for (int s = 0; s < kSubsets; ++s) chart.m_anSubsetLineTypes.SetAtGrow(s, VXLT_THINSOLID);
    chart.m_nAnnotationImageSetting = nullGaps ? 1 : 0;
    chart.Reinitialize();
    return vxbench::FastestBuildSeconds(chart);
}

}  // namespace

int main() {
    const double fast = BuildSeconds(false);
    const double lines = BuildSeconds(true);
    std::printf("Graph image build, %d subsets x %d Line points, %d x %d, the fastest of %d\n", kSubsets, kPoints,
                kWidth, kHeight, kRuns);
    std::printf("fast polyline:        %.6f s\n", fast);
    std::printf("point-by-point lines: %.6f s\n", lines);
    if (fast > 0.0) std::printf("ratio: %.2f\n", lines / fast);
    return 0;
}
