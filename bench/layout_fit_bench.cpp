// The layout fit loop of a Graph of 4 subsets x 1e6 points against the same
// chart with 4 x 100 points.  The loop is bounded by its passes, not by the
// data, so the two times should be close.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "charts/graph/graph.h"
#include "render/table_layout.h"
#include "render/text_sizes.h"
#include "vxgraphs.h"

namespace {

constexpr int kSubsets = 4;
constexpr int kRuns = 5;
constexpr int kWidth = 800, kHeight = 600;

// The first call, which also fills the chart's caches (the widest point
// label), and the fastest of a few calls after it.
struct Times {
    double first, best;
};

template <class Work>
Times Seconds(Work work) {
    Times times{0.0, 1e30};
    for (int run = 0; run <= kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        work();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (run == 0) times.first = seconds;
        else times.best = std::min(times.best, seconds);
    }
    return times;
}

// The fit loop's time on a Graph of `points` points a subset, after the
// image build's text sizing, titles, tables and drawing ranges.
Times LayoutSeconds(int points, int* result) {
    Graph chart;
    chart.InitDefaults();
    chart.m_nSubsets = kSubsets;
    chart.m_nPoints = points;
    std::vector<float> values(size_t(kSubsets) * size_t(points));
    for (size_t i = 0; i < values.size(); ++i) values[i] = float(i % 997);
    chart.m_afYData.SetFromBuffer(values.data(), int(values.size()));
    chart.Reinitialize();
    int action = VXRI_TOTAL, cx = kWidth, cy = kHeight;
    chart.BeginImage(&action, &cx, &cy);
    vx::ComputeTextHeights(chart, cx, cy);
    vx::LayoutTitles(chart);
    vx::LayoutTableAnnotations(chart, vx::kTablePassOutside, 0, 0);
    chart.m_bHasBottomX = chart.m_bAnyLeftY = TRUE;
    chart.m_abHasLeftY[vx::ShownPos(0)] = TRUE;
    chart.ComputeDrawRanges();
    const RECT belowTitles = chart.m_rcPlot;
    const Times seconds = Seconds([&] {
        chart.m_rcPlot = belowTitles;
        *result = chart.LayoutGraph();
    });
    chart.EndImage(action);
    return seconds;
}

}  // namespace

int main() {
    int smallResult = 0, largeResult = 0;
    const Times small = LayoutSeconds(100, &smallResult);
    const Times large = LayoutSeconds(1000000, &largeResult);
    std::printf("LayoutGraph, %d subsets, %d x %d image: first call, then the fastest of %d\n", kSubsets, kWidth,
                kHeight, kRuns);
    std::printf("100 points a subset:  %.6f s  %.6f s  (result %d)\n", small.first, small.best, smallResult);
    std::printf("1e6 points a subset:  %.6f s  %.6f s  (result %d)\n", large.first, large.best, largeResult);
    std::printf("ratio: %.1f first, %.1f after\n", large.first / small.first, large.best / small.best);
    return 0;
}
