// The data range scan of 4 subsets x 1e6 float points on one axis, with the
// stacked sums examined, subset after subset and point after point, against
// a plain loop that finds the minimum and maximum of the same array.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "charts/graph/graph.h"
#include "vxgraphs.h"

namespace {

constexpr int kSubsets = 4;
constexpr int kPoints = 1000000;
constexpr int kRuns = 5;

// The fastest of a few runs, so that one slow run on a shared machine does
// not decide the ratio.
template <class Work>
double Seconds(Work work) {
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// A Graph as Reinitialize hands it to the scan: one axis with every subset,
// stacking offered.
void Prepare(Graph& chart, const std::vector<float>& values, bool subsetMajor) {
    chart.m_nSubsets = kSubsets;
    chart.m_nPoints = kPoints;
    chart.m_bSubsetMajor = subsetMajor;
    chart.m_bNoStacking = FALSE;
    chart.m_dNullValue = -99999.0;
    chart.m_afYData.SetFromBuffer(values.data(), int(values.size()));
    chart.m_aSubsetsPerAxis.RemoveAll();
    chart.m_aSubsetsPerAxis.Add(kSubsets);
    chart.m_aAxisSubsets[0].RemoveAll();
    for (int s = 0; s < kSubsets; ++s) chart.m_aAxisSubsets[0].Add(UINT(s));
}

double ScanSeconds(const std::vector<float>& values, bool subsetMajor) {
    Graph chart;
    Prepare(chart, values, subsetMajor);
    return Seconds([&] { chart.ScanDataRanges(); });
}

}  // namespace

int main() {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> value(-500.0f, 1000.0f);
    std::vector<float> values(size_t(kSubsets) * kPoints);
    for (float& v : values) v = value(random);

    volatile float sink = 0.0f;
    const double plain = Seconds([&] {
        float low = values.front();
        float high = values.front();
        for (float v : values) {
            if (v < low) low = v;
            if (v > high) high = v;
        }
        sink = low + high;
    });
    const double subsetMajor = ScanSeconds(values, true);
    const double pointMajor = ScanSeconds(values, false);

    std::printf("%d subsets x %d points, float, one axis, stacking examined\n", kSubsets, kPoints);
    std::printf("plain minimum and maximum: %.4f s\n", plain);
    std::printf("scan, subset after subset: %.4f s  (%.1f x the plain loop)\n", subsetMajor, subsetMajor / plain);
    std::printf("scan, point after point:   %.4f s  (%.1f x the plain loop)\n", pointMajor, pointMajor / plain);
    return 0;
}
