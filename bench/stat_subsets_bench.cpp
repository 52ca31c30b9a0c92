// Statistical and Pareto subsets of 4 subsets x 1e6 points, each against the
// simplest work of its kind on the same values: one plain sum over the whole
// array for the statistics, a std::stable_sort of a copy of each subset's
// values for the sorting codes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "charts/graph/graph.h"
#include "vxgraphs.h"

namespace {

constexpr int kSubsets = 4;
constexpr int kPoints = 1000000;

template <class Work>
double Seconds(Work work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A chart as Reinitialize hands it over: one axis with every subset.
void Prepare(Graph& chart, const std::vector<float>& values, UINT code) {
    chart.m_nSubsets = kSubsets;
    chart.m_nPoints = kPoints;
    chart.m_afYData.SetFromBuffer(values.data(), int(values.size()));
    chart.m_aSubsetsPerAxis.RemoveAll();
    chart.m_aSubsetsPerAxis.Add(kSubsets);
    chart.m_aStatSubsetCodes.RemoveAll();
    chart.m_aStatSubsetCodes.Add(code);
}

double BuildSeconds(const std::vector<float>& values, UINT code) {
    Graph chart;
    Prepare(chart, values, code);
    return Seconds([&] { chart.BuildStatisticalSubsets(); });
}

}  // namespace

int main() {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> value(0.0f, 1000.0f);
    std::vector<float> values(size_t(kSubsets) * kPoints);
    for (float& v : values) v = value(random);

    volatile double sink = 0.0;
    const double sum = Seconds([&] { sink = std::accumulate(values.begin(), values.end(), 0.0); });
    const double sorts = Seconds([&] {
        for (int s = 0; s < kSubsets; ++s) {
            std::vector<float> copy(values.begin() + s * kPoints, values.begin() + (s + 1) * kPoints);
            std::stable_sort(copy.begin(), copy.end());
            sink = copy.front();
        }
    });
    const double overAll = BuildSeconds(values, VXST_AVGPLUS1SALL);
    const double perPoint = BuildSeconds(values, VXST_AVGPLUS1SPERPOINT);
    const double ascending = BuildSeconds(values, VXST_SORTASCENDING);
    const double descending = BuildSeconds(values, VXST_SORTDESCENDING);

    std::printf("%d subsets x %d points\n", kSubsets, kPoints);
    std::printf("plain sum:               %.4f s\n", sum);
    std::printf("average + 1s, all pts:   %.4f s  (%.1f x the sum)\n", overAll, overAll / sum);
    std::printf("average + 1s, per point: %.4f s  (%.1f x the sum)\n", perPoint, perPoint / sum);
    std::printf("stable sorts of copies:  %.4f s\n", sorts);
    std::printf("Pareto ascending:        %.4f s  (%.1f x the sorts)\n", ascending, ascending / sorts);
    std::printf("Pareto descending:       %.4f s  (%.1f x the sorts)\n", descending, descending / sorts);
    return 0;
}
