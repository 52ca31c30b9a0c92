// Point scrolling as a person steps through a long trace: 100 SB_LINERIGHT
// steps of a windowed Graph of 4 subsets x 1e6 points at 1000 points a
// page, each rebuilt and repainted by the chart, against as many total
// rebuilds of the same chart by VXresetimage with a paint each.  The steps
// run twice: rebuilding the whole image, and with partial horizontal
// scrolling, which rebuilds the data and overlay layers and repaints the
// plot with its X labels.  It prints the times and their ratios.
// Built as a host is, against the shipped libraries.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_timing.h"
#include "host_window.h"
#include "random_walk_graph.h"
#include "vxgraphs.h"

namespace {

using vxbench::Clock;
using vxbench::SecondsSince;
using vxbench::Require;

constexpr int kSubsets = 4;
constexpr int kPoints = 1000000;
constexpr int kPointsPerPage = 1000;
constexpr int kSteps = 100;
constexpr int kWidth = 800, kHeight = 600;

void PumpUntilIdle() {
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

HWND MakeChart(HWND host) {
    const HWND chart = vxbench::MakeRandomWalkGraph(host, kSubsets, kPoints, kWidth, kHeight);
    VXnset(chart, VXP_nPOINTSPERPAGE, kPointsPerPage);
    Require(VXreinitialize(chart) && VXresetimage(chart, 0, 0), "the image build");
    PumpUntilIdle();
    return chart;
}

// kSteps steps to the right from where the point bar stands.
double TimeSteps(HWND chart) {
    const int from = GetScrollPos(chart, SB_HORZ);
    const auto start = Clock::now();
    for (int step = 0; step < kSteps; ++step) {
        SendMessage(chart, WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
        PumpUntilIdle();
    }
    const double seconds = SecondsSince(start);
    Require(GetScrollPos(chart, SB_HORZ) == from + kSteps, "scrolling the points");
    return seconds;
}

}  // namespace

int main() {
    const HWND host = vxbench::MakeHostWindow("ScrollStepBench", kWidth, kHeight);
    Require(host != HWND(), "CreateWindowEx");
    const HWND chart = MakeChart(host);
    const double scrolling = TimeSteps(chart);
    auto start = Clock::now();
    for (int step = 0; step < kSteps; ++step) {
        Require(VXresetimage(chart, 0, 0), "VXresetimage");
        InvalidateRect(chart, nullptr, FALSE);
        UpdateWindow(chart);
        PumpUntilIdle();
    }
    const double rebuilding = SecondsSince(start);
    VXnset(chart, VXP_bPARTIALHSCROLL, TRUE);
    Require(VXreinitialize(chart) && VXresetimage(chart, 0, 0), "the image build");
    PumpUntilIdle();
    const double partial = TimeSteps(chart);
    std::printf("scroll steps: %d SB_LINERIGHT of a Graph of %d subsets x %d points, %d a page, %d x %d\n", kSteps,
                kSubsets, kPoints, kPointsPerPage, kWidth, kHeight);
    std::printf("  point steps           %.6f s\n", scrolling);
    std::printf("  partial point steps   %.6f s\n", partial);
    std::printf("  VXresetimage rebuilds %.6f s\n", rebuilding);
    std::printf("  ratio                 %.2f\n", rebuilding > 0.0 ? scrolling / rebuilding : 0.0);
    std::printf("  partial ratio         %.2f\n", rebuilding > 0.0 ? partial / rebuilding : 0.0);
    VXdestroy(chart);
    DestroyWindow(host);
    return 0;
}
