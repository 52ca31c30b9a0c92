// Showing the last k points of a windowed Graph of 4 subsets x 100000 Line
// points again, as a host does after filling them in: a partial redraw onto
// the window's memory bitmap (VXpartialresetimage), against the simpler
// total rebuild of the same chart (VXresetimage), each followed by the
// paint that shows it.  Built as a host is, against the shipped libraries.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "vxgraphs.h"

namespace {

constexpr int kSubsets = 4;
constexpr int kPoints = 100000;
constexpr int kRuns = 5;
constexpr int kWidth = 800, kHeight = 600;
constexpr int kRedrawnCounts[] = {10, 1000};

void PumpUntilIdle() {
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void Paint(HWND chart) {
    InvalidateRect(chart, nullptr, FALSE);
    UpdateWindow(chart);
}

HWND MakeHostWindow() {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "PartialRedrawBench";
    RegisterClass(&wc);
    return CreateWindowEx(0, "PartialRedrawBench", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, kWidth + 40,
                          kHeight + 60, HWND(), HMENU(), HINSTANCE(), nullptr);
}

// Wavy series over a fixed Y range, so that new points change no scale; the
// chart paints through its kept memory bitmap, and a paint shows the bitmap
// as it is (no forced rebuild for the values the host set).
HWND MakeChart(HWND host) {
    const RECT rect = {10, 10, 10 + kWidth, 10 + kHeight};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1000);
    if (!chart) return chart;
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kPoints);
    std::vector<float> values(size_t(kSubsets) * size_t(kPoints));
    for (size_t i = 0; i < values.size(); ++i) values[i] = float(1 + (i * 37) % 997);
    VXvset(chart, VXP_afYDATA, values.data(), int(values.size()));
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_LINE);
    VXnset(chart, VXP_nYRANGEMODE, VXRM_MINMAX);
    const double low = 0.0, high = 1000.0;
    VXvset(chart, VXP_dYMANUALMIN, &low, 1);
    VXvset(chart, VXP_dYMANUALMAX, &high, 1);
    VXnset(chart, VXP_bUSEMEMORYBITMAP, 1);
    VXnset(chart, VXP_bFORCEUPDATE, 0);
    VXreinitialize(chart);
    VXresetimage(chart, 0, 0);
    Paint(chart);
    return chart;
}

// The fastest of the runs of `show`, in seconds; 0 when one fails.
template <class Show>
double FastestSeconds(HWND chart, Show show) {
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!show()) return 0.0;
        Paint(chart);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    const HWND host = MakeHostWindow();
    const HWND chart = host ? MakeChart(host) : HWND();
    if (!chart) {
        std::printf("no chart window\n");
        return 1;
    }
    PumpUntilIdle();
    std::printf("Showing the last k of %d subsets x %d Line points again, %d x %d window, the fastest of %d\n",
                kSubsets, kPoints, kWidth, kHeight, kRuns);
    const double total = FastestSeconds(chart, [&] { return VXresetimage(chart, 0, 0) != 0; });
    std::printf("%-50s %.6f s\n", "total rebuild (VXresetimage):", total);
    for (int k : kRedrawnCounts) {
        const double partial =
            FastestSeconds(chart, [&] { return VXpartialresetimage(chart, kPoints - k, k) != 0; });
        char label[64];
        std::snprintf(label, sizeof label, "partial redraw of k = %d (VXpartialresetimage):", k);
        std::printf("%-50s %.6f s", label, partial);
        if (partial > 0.0) std::printf("   total / partial: %.1f", total / partial);
        std::printf("\n");
    }
    VXdestroy(chart);
    DestroyWindow(host);
    return 0;
}
