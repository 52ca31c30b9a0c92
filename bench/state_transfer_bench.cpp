// A Graph's state through the memory-block exports, as a host keeps and
// restores a chart: 4 subsets x 1e6 points stored by VXstore and loaded into
// a second Graph by VXload, beside a memcpy of the same Y values, the bytes
// that dominate the state.  The fastest of 3 runs of each.
//
//     state_transfer_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_timing.h"
#include "vxgraphs.h"
#include "vxplatform.h"

namespace {

using vxbench::Clock;
using vxbench::SecondsSince;
using vxbench::Require;

constexpr int kSubsets = 4;
constexpr int kPoints = 1000000;
constexpr int kRuns = 3;
constexpr RECT kRect = {0, 0, 800, 600};

HWND NewGraph(UINT id) {
    const HWND chart = VXcreate(VXOT_GRAPH, 0, &kRect, HWND(), id);
    Require(chart != HWND(), "VXcreate");
    Require(VXnset(chart, VXP_nSUBSETS, kSubsets) && VXnset(chart, VXP_nPOINTS, kPoints), "VXnset");
    return chart;
}

struct Times {
    double store = 1e30, load = 1e30, copy = 1e30;
};

}  // namespace

int main() {
    std::vector<float> values(size_t(kSubsets) * kPoints);
    for (size_t i = 0; i < values.size(); ++i) values[i] = float(1 + (i * 37) % 997);
    const HWND source = NewGraph(1001), target = NewGraph(1002);
    Require(VXvset(source, VXP_afYDATA, values.data(), int(values.size())), "VXvset");
    std::vector<float> copy(values.size());
    Times best;
    DWORD size = 0;
    for (int run = 0; run < kRuns; ++run) {
        HGLOBAL state{};
        size = 0;
        auto start = Clock::now();
        Require(VXstore(source, &state, &size), "VXstore");
        best.store = std::min(best.store, SecondsSince(start));
        start = Clock::now();
        Require(VXload(target, &state), "VXload");
        best.load = std::min(best.load, SecondsSince(start));
        GlobalFree(state);
        start = Clock::now();
        std::memcpy(copy.data(), values.data(), values.size() * sizeof(float));
        best.copy = std::min(best.copy, SecondsSince(start));
        Require(copy[values.size() / 2] == values[values.size() / 2], "the copy");
    }
    std::printf("state of a Graph of %d x %d points: %lu bytes\n", kSubsets, kPoints, static_cast<unsigned long>(size));
    std::printf("VXstore %.2f ms, VXload %.2f ms, memcpy of the Y values %.2f ms\n", best.store * 1e3,
                best.load * 1e3, best.copy * 1e3);
    std::printf("ratio (store + load) / memcpy: %.1f\n", (best.store + best.load) / best.copy);
    VXdestroy(source);
    VXdestroy(target);
    return 0;
}
