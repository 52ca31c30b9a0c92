// The image build of a Scientific Graph drawn as contour colour bands and
// as contour lines on grids of 100 x 100 and 300 x 300 cells, each beside
// the same chart with a single level; the work grows with cells x levels,
// so the larger grid takes about 9 times as long.
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/graph_bench.h"
#include "graph2d/plot/contour_levels.h"
#include "charts/sgraph/sgraph.h"

namespace {

using vxbench::kHeight, vxbench::kRuns, vxbench::kWidth;

// Z from 0 to about 1: two hills and a ripple over the unit square.
float Height(double x, double y) {
    const auto hill = [](double dx, double dy, double r) { return std::exp(-(dx * dx + dy * dy) / (r * r)); };
    return float(0.7 * hill(x - 0.3, y - 0.4, 0.25) + 0.5 * hill(x - 0.75, y - 0.65, 0.18) +
                 0.05 * std::sin(12.0 * x) * std::cos(9.0 * y) + 0.05);
}

void FillGrid(SGraph& chart, int cells) {
    const int nodes = cells + 1;
    chart.InitDefaults();
    chart.m_nSubsets = nodes;
    chart.m_nPoints = nodes;
    std::vector<float> x, y, z;
    for (int s = 0; s < nodes; ++s) {
        for (int p = 0; p < nodes; ++p) {
            x.push_back(float(p) / float(cells));
            y.push_back(float(s) / float(cells));
            z.push_back(Height(x.back(), y.back()));
        }
    }
    chart.m_afXData.SetFromBuffer(x.data(), int(x.size()));
    chart.m_afYData.SetFromBuffer(y.data(), int(y.size()));
    chart.m_afZData.SetFromBuffer(z.data(), int(z.size()));
}

struct Timing {
    double seconds = 0.0;
    int levels = 0;
};

// A manual Z interval wider than the Z range leaves the single level 0.
Timing Build(int cells, int method, bool singleLevel) {
    SGraph chart;
    FillGrid(chart, cells);
    chart.m_bAllowContourLines = TRUE;
    chart.m_bAllowContourColors = TRUE;
    chart.m_anPlottingMethod[0] = method;
    if (singleLevel) chart.m_dZManualInterval = 2.0;
    chart.Reinitialize();
    const double seconds = vxbench::FastestBuildSeconds(chart);
    const vx::contour::Levels levels =
        vx::contour::LevelsOf(chart.m_dZMin, chart.m_dZMax, chart.m_dZMajorInterval, chart.m_bManualContourInterval);
    return {seconds, levels.count};
}

void Report(const char* name, int method) {
    double seconds[2] = {};
    for (int i = 0; i < 2; ++i) {
        const int cells = i == 0 ? 100 : 300;
        const Timing full = Build(cells, method, false);
        const Timing single = Build(cells, method, true);
        seconds[i] = full.seconds;
        std::printf("%-8s %3d x %3d cells: %2d levels %.6f s, %d level %.6f s, ratio %.2f\n", name, cells,
                    cells, full.levels, full.seconds, single.levels, single.seconds, single.seconds > 0 ? full.seconds / single.seconds : 0);
    }
    std::printf("%-8s 300 x 300 against 100 x 100: %.2f\n", name, seconds[0] > 0 ? seconds[1] / seconds[0] : 0);
}

}  // namespace

int main() {
    std::printf("Scientific Graph contour image build, %d x %d, the fastest of %d\n", kWidth, kHeight, kRuns);
    Report("colors", VXPM_CONTOURCOLORS);
    Report("lines", VXPM_CONTOURLINES);
    return 0;
}
