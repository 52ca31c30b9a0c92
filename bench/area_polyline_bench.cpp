// The image build of a Graph of 4 subsets x 30000 Line points, drawn once
// through the fast polyline (one Polyline a subset) and once through the
// point-by-point line routine: the same chart with null-data gaps on, which
// leaves the fast path although no point is missing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "charts/graph/graph.h"
#include "vxgraphs.h"

namespace {

constexpr int kSubsets = 4;
constexpr int kPoints = 30000;
constexpr int kRuns = 5;
constexpr int kWidth = 800, kHeight = 600;

// A wavy line a subset, never 0 (the null value) so that no point is missing.
std::vector<float> Values() {
    std::vector<float> values(size_t(kSubsets) * kPoints);
    for (size_t i = 0; i < values.size(); ++i) values[i] = float(1 + (i * 37) % 997);
    return values;
}

// The fastest of a few total image builds.
double BuildSeconds(bool nullGaps) {
    Graph chart;
    chart.InitDefaults();
    chart.m_nSubsets = kSubsets;
    chart.m_nPoints = kPoints;
    const std::vector<float> values = Values();
    chart.m_afYData.SetFromBuffer(values.data(), int(values.size()));
    chart.m_anPlottingMethod[0] = VXPM_LINE;
    // Thin lines keep the fast path's limit above the points in view.
    for (int s = 0; s < kSubsets; ++s) chart.m_anSubsetLineTypes.SetAtGrow(s, VXLT_THINSOLID);
    chart.m_nAnnotationImageSetting = nullGaps ? 1 : 0;
    chart.Reinitialize();
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!chart.ResetImage(VXRI_TOTAL, kWidth, kHeight)) {
            std::printf("the image build failed\n");
            return 0.0;
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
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
