// What the Graph benchmarks share: a chart of 4 subsets x 30000 points of
// wavy series, and the fastest of 5 total image builds of 800 x 600.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "charts/graph/graph.h"
#include "vxgraphs.h"

namespace vxbench {

constexpr int kSubsets = 4;
constexpr int kPoints = 30000;
constexpr int kRuns = 5;
constexpr int kWidth = 800, kHeight = 600;

// A wavy series a subset, never 0 (the null value) so that no point is
// missing; the chart is then set up by the caller and reinitialized.
inline void FillWavySeries(Graph& chart) {
    chart.InitDefaults();
    chart.m_nSubsets = kSubsets;
    chart.m_nPoints = kPoints;
    std::vector<float> values(size_t(kSubsets) * size_t(kPoints));
    for (size_t i = 0; i < values.size(); ++i) values[i] = float(1 + (i * 37) % 997);
    chart.m_afYData.SetFromBuffer(values.data(), int(values.size()));
}

// The fastest of the total image builds of a 2D chart, in seconds; 0 when
// one fails.
template <class Chart>
double FastestBuildSeconds(Chart& chart) {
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

}  // namespace vxbench
