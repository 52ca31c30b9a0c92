// The image build of a Graph of 4 subsets x 30000 points drawn by each
// curve of the point methods: points joined by a line, a best-fit curve of
// degree 9 over every point, and a spline whose window moves on at every
// point.
#include <cstdio>

#include "bench/graph_bench.h"

namespace {

using vxbench::kHeight, vxbench::kPoints, vxbench::kRuns, vxbench::kSubsets, vxbench::kWidth;

double BuildSeconds(int method) {
    Graph chart;
    vxbench::FillWavySeries(chart);
    chart.m_anPlottingMethod[0] = method;
    chart.m_nCurveFitDegree = 7;
    chart.Reinitialize();
    return vxbench::FastestBuildSeconds(chart);
}

}  // namespace

int main() {
    std::printf("Graph image build, %d subsets x %d points, %d x %d, the fastest of %d\n", kSubsets, kPoints, kWidth,
                kHeight, kRuns);
    std::printf("points + line:       %.6f s\n", BuildSeconds(VXPM_POINTSLINE));
    std::printf("points + curve (9):  %.6f s\n", BuildSeconds(VXPM_POINTSBESTFITCURVE));
    std::printf("spline:              %.6f s\n", BuildSeconds(VXPM_SPLINE));
    return 0;
}
