// A windowed 3D scatter of 4 subsets x 100000 points (markers and lines)
// over fixed ranges, its last 100 points of every subset missing; they are
// filled in (VXvsetcell) and drawn onto the window's memory bitmap by the
// partial update (VXpartialresetimage), against the total rebuild of the
// same chart (VXresetimage), each with the paint that shows it.  The
// window after the partial update is checked against a total rebuild of
// its data.  Built as a host is, against the shipped libraries.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_timing.h"
#include "host_window.h"
#include "vxgraphs.h"
#include "window_pixels.h"

namespace {

using vxbench::Clock;
using vxbench::SecondsSince;

constexpr int kSubsets = 4;
constexpr int kPoints = 100000;
constexpr int kAppended = 100;
constexpr int kRuns = 3;
constexpr int kWidth = 800, kHeight = 600;
constexpr double kMissing = -1.0;

// A slow spiral per subset, climbing from 0 to 10; never the missing value.
struct SpiralPoint {
    float x, y, z;
};
SpiralPoint Spiral(int subset, int point) {
    const double t = double(point) / kPoints, turn = 40.0 * t + subset * 1.5;
    const double radius = 1.0 + 3.5 * t;
    return {float(5.0 + radius * std::cos(turn)), float(10.0 * t), float(5.0 + radius * std::sin(turn))};
}

void Paint(HWND chart) {
    InvalidateRect(chart, nullptr, FALSE);
    UpdateWindow(chart);
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
}

bool RebuildAndPaint(HWND chart) {
    if (!VXreinitialize(chart) || !VXresetimage(chart, 0, 0)) return false;
    Paint(chart);
    return true;
}

void SetRange(HWND chart, int mode, int min, int max) {
    const double low = 0.0, high = 10.0;
    VXnset(chart, mode, VXRM_MINMAX);
    VXvset(chart, min, &low, 1);
    VXvset(chart, max, &high, 1);
}

HWND MakeChart(HWND host) {
    const RECT rect = {10, 10, 10 + kWidth, 10 + kHeight};
    const HWND chart = VXcreate(VXOT_SGRAPH3D, WS_VISIBLE, &rect, host, 1000);
    if (!chart) return chart;
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kPoints);
    std::vector<float> x, y, z;
    for (int s = 0; s < kSubsets; ++s)
        for (int p = 0; p < kPoints; ++p) {
            const SpiralPoint at = Spiral(s, p);
            x.push_back(at.x);
            y.push_back(at.y);
            z.push_back(at.z);
        }
    VXvset(chart, VXP_afXDATA, x.data(), int(x.size()));
    VXvset(chart, VXP_afYDATA, y.data(), int(y.size()));
    VXvset(chart, VXP_afZDATA, z.data(), int(z.size()));
    VXvset(chart, VXP_dNULLDATAVALUE, &kMissing, 1);
    VXnset(chart, VXP_nPOLYMODE, VXPD_SCATTER);
    VXnset(chart, VXP_nPLOTTINGMETHOD, 2);  // markers and lines
    VXnset(chart, VXP_nPLOTTOLERANCE, 0);   // every point drawn
    SetRange(chart, VXP_nXRANGEMODE, VXP_dXMANUALMIN, VXP_dXMANUALMAX);
    SetRange(chart, VXP_nYRANGEMODE, VXP_dYMANUALMIN, VXP_dYMANUALMAX);
    SetRange(chart, VXP_nZRANGEMODE, VXP_dZMANUALMIN, VXP_dZMANUALMAX);
    VXnset(chart, VXP_nROTATION, 30);
    VXnset(chart, VXP_nELEVATION, 20);
    VXnset(chart, VXP_bUSEMEMORYBITMAP, 1);
    VXnset(chart, VXP_bFORCEUPDATE, 0);
    if (RebuildAndPaint(chart)) return chart;
    VXdestroy(chart);
    return HWND();
}

// The last points of every subset set to their heights, or missing.
bool SetLastPoints(HWND chart, bool present) {
    for (int s = 0; s < kSubsets; ++s)
        for (int p = kPoints - kAppended; p < kPoints; ++p) {
            const float v = present ? Spiral(s, p).y : float(kMissing);
            if (!VXvsetcell(chart, VXP_afYDATA, s * kPoints + p, &v)) return false;
        }
    return true;
}

long PixelsUnlikeATotalRebuild(HWND chart) {
    const std::vector<uint32_t> shown = vxhost::ReadWindow(chart).bgra;
    if (shown.empty() || !RebuildAndPaint(chart)) return -1;
    const std::vector<uint32_t> rebuilt = vxhost::ReadWindow(chart).bgra;
    if (rebuilt.size() != shown.size()) return -1;
    long differing = 0;
    for (size_t i = 0; i < shown.size(); ++i) differing += shown[i] != rebuilt[i];
    return differing;
}

// The fastest of the runs, each from the picture without the new points
// and their heights then set; 0 when a call fails.
template <class Update>
double FastestSeconds(HWND chart, Update update) {
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        if (!SetLastPoints(chart, false) || !RebuildAndPaint(chart) || !SetLastPoints(chart, true)) return 0.0;
        const auto start = Clock::now();
        if (!update()) return 0.0;
        Paint(chart);
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

}  // namespace

int main() {
    const HWND host = vxbench::MakeHostWindow("Scatter3DAppendBench", kWidth, kHeight);
    const HWND chart = host ? MakeChart(host) : HWND();
    if (!chart) {
        std::printf("no chart window\n");
        return 1;
    }
    std::printf("%d subsets x %d 3D scatter points, %d appended to each, %d x %d window; fastest of %d\n", kSubsets,
                kPoints, kAppended, kWidth, kHeight, kRuns);
    const double total = FastestSeconds(chart, [&] { return VXreinitialize(chart) && VXresetimage(chart, 0, 0); });
    const double partial =
        FastestSeconds(chart, [&] { return VXpartialresetimage(chart, kPoints - kAppended, kAppended) != 0; });
    const long differing = partial > 0.0 ? PixelsUnlikeATotalRebuild(chart) : -1;
    std::printf("%-52s %.6f s\n", "total rebuild (VXresetimage):", total);
    std::printf("%-52s %.6f s\n", "partial update of the new points (VXpartialresetimage):", partial);
    if (partial > 0.0) std::printf("total / partial: %.1f\n", total / partial);
    std::printf("window after the partial update: %ld pixels unlike a total rebuild\n", differing);
    VXdestroy(chart);
    DestroyWindow(host);
    return total > 0.0 && partial > 0.0 ? 0 : 1;
}
