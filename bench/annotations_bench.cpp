// The image build of a Graph of 100000 points drawn as point symbols, with
// and without 100000 graph annotations of a solid square at the same
// points: the annotations' share of the build against the share of the
// plot's own symbols.
#include <cstdio>
#include <vector>

#include "bench/graph_bench.h"

namespace {

constexpr int kPoints = 100000;
constexpr int kSolidSquare = 6;

double BuildSeconds(bool annotations) {
    Graph chart;
    chart.InitDefaults();
    chart.m_nSubsets = 1;
    chart.m_nPoints = kPoints;
    std::vector<float> values(kPoints);
    for (size_t i = 0; i < values.size(); ++i) values[i] = float(1 + (i * 37) % 997);
    chart.m_afYData.SetFromBuffer(values.data(), kPoints);
    chart.m_anPlottingMethod[0] = VXPM_POINT;
    if (annotations) {
        chart.m_bShowGraphAnnotations = TRUE;
        for (int i = 0; i < kPoints; ++i) {
            chart.m_adGraphAnnotX.SetAtGrow(i, double(i + 1));
            chart.m_adGraphAnnotY.SetAtGrow(i, double(values[size_t(i)]));
            chart.m_anGraphAnnotType.SetAtGrow(i, kSolidSquare);
        }
    }
    chart.Reinitialize();
    return vxbench::FastestBuildSeconds(chart);
}

}  // namespace

int main() {
    std::printf("Graph image build, %d points as symbols, %d x %d, the fastest of %d\n", kPoints, vxbench::kWidth,
                vxbench::kHeight, vxbench::kRuns);
    const double plain = BuildSeconds(false);
    const double annotated = BuildSeconds(true);
    const double annotations = annotated - plain;
    std::printf("points:                 %.6f s\n", plain);
    std::printf("points + annotations:   %.6f s\n", annotated);
    std::printf("annotations alone:      %.6f s\n", annotations);
    if (plain > 0.0) std::printf("annotations / points:   %.2f\n", annotations / plain);
    return 0;
}
