// A windowed Graph of 4 subsets x 100000 Line points kept up to date as a
// real-time host does, each step followed by the paint that shows it, on
// two kinds of data: a sawtooth that jumps ~22 pixels every point, so that
// every point is drawn (the worst case), and the random walks of
// line_graph_bench (a measurement trace):
// - scroll-append: one new point per subset through VXP_afAPPENDYDATA, the
//   oldest dropping out, which the Graph redraws at once;
// - partial redraw: one missing point per subset filled in (VXvsetcell) and
//   drawn onto the window's memory bitmap (VXpartialresetimage);
// - the last k points shown again by a partial redraw;
// (the last two on the sawtooth alone), each against the total rebuild of
// the same chart (VXresetimage), the two
// kept-up-to-date steps also as the step alone and its paint, and each
// window checked pixel for pixel against a total rebuild of its data.  A
// scroll-append redraws all the data and matches it; a partial redraw lays
// the new points of one subset over the older points of the later subsets
// in the columns they share, which a total rebuild draws the other way.
// Built as a host is, against the shipped libraries; VX_DISPLAY=x11 shows
// the window on an X server (Xvfb) instead of headless.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_timing.h"
#include "host_window.h"
#include "random_walks.h"
#include "vxgraphs.h"
#include "window_pixels.h"

namespace {

using vxbench::Clock;
using vxbench::SecondsSince;

constexpr int kSubsets = 4;
constexpr int kPoints = 100000;
constexpr int kRuns = 5;
constexpr int kDefaultAppends = 1000;
constexpr int kWidth = 800, kHeight = 600;
constexpr int kRedrawnCounts[] = {10, 1000};

// The data of a run: the points every subset starts with and those the
// appends bring, in a fixed Y range that holds them all, so that no append
// changes a scale.  Never 0, the missing value.
struct Workload {
    const char* title;
    std::vector<float> points;    // kSubsets x kPoints, subset after subset
    std::vector<float> appended;  // kSubsets a step, one per subset
    double low, high;

    float Point(int subset, int point) const { return points[size_t(subset) * kPoints + size_t(point)]; }
    const float* Appended(int step) const { return &appended[size_t(step) * kSubsets]; }
};

// Point p of the sawtooth continues past the last point for the appended
// ones.
float Sawtooth(int subset, int point) { return float(1 + ((int64_t(subset) * kPoints + point) * 37) % 997); }

Workload SawtoothWorkload(int appends) {
    Workload sawtooth{"sawtooth (every point drawn)", {}, {}, 0.0, 1000.0};
    sawtooth.points.reserve(size_t(kSubsets) * kPoints);
    for (int s = 0; s < kSubsets; ++s)
        for (int p = 0; p < kPoints; ++p) sawtooth.points.push_back(Sawtooth(s, p));
    for (int k = 0; k < appends; ++k)
        for (int s = 0; s < kSubsets; ++s) sawtooth.appended.push_back(Sawtooth(s, kPoints + k));
    return sawtooth;
}

// Each walk goes on from its last point with the generator's next steps.
Workload RandomWalkWorkload(int appends) {
    Workload walks{"random walks (line_graph_bench's, seed 12345)", {}, {}, 0.0, 0.0};
    walks.points.resize(size_t(kSubsets) * kPoints);
    vxbench::XorShift32 random = vxbench::FillRandomWalks(walks.points.data(), kSubsets, kPoints);
    float last[kSubsets];
    for (int s = 0; s < kSubsets; ++s) last[s] = walks.Point(s, kPoints - 1);
    for (int k = 0; k < appends; ++k)
        for (float& value : last) walks.appended.push_back(value += random.Step());
    const auto [low, high] = std::minmax_element(walks.points.begin(), walks.points.end());
    const auto [lowAppended, highAppended] = std::minmax_element(walks.appended.begin(), walks.appended.end());
    walks.low = std::floor(std::min(*low, *lowAppended));
    walks.high = std::ceil(std::max(*high, *highAppended));
    return walks;
}

void PumpUntilIdle() {
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Painted at once, and the host's message loop run until idle, where a
// display puts what the paint drew on the screen.
void Paint(HWND chart) {
    InvalidateRect(chart, nullptr, FALSE);
    UpdateWindow(chart);
    PumpUntilIdle();
}

// Rebuilt and painted from its data as it stands.
bool RebuildAndPaint(HWND chart) {
    if (!VXreinitialize(chart) || !VXresetimage(chart, 0, 0)) return false;
    Paint(chart);
    return true;
}

// The chart paints through its kept memory bitmap, and a paint shows the
// bitmap as it is (no forced rebuild for the values the host set).  The
// last `missing` points of every subset are missing (0).
HWND MakeChart(HWND host, const Workload& workload, int missing) {
    const RECT rect = {10, 10, 10 + kWidth, 10 + kHeight};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1000);
    if (!chart) return chart;
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kPoints);
    std::vector<float> values = workload.points;
    for (int s = 0; s < kSubsets; ++s)
        std::fill_n(values.begin() + ptrdiff_t(s + 1) * kPoints - missing, missing, 0.0f);
    VXvset(chart, VXP_afYDATA, values.data(), int(values.size()));
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_LINE);
    VXnset(chart, VXP_nYRANGEMODE, VXRM_MINMAX);
    VXvset(chart, VXP_dYMANUALMIN, &workload.low, 1);
    VXvset(chart, VXP_dYMANUALMAX, &workload.high, 1);
    // One-pixel solid lines without shadows: a dash pattern would start
    // afresh where a redrawn segment joins the line, and a redrawn shadow
    // would lie over the lines drawn before it.
    VXnset(chart, VXP_nDATASHADOWS, 0);
    const int solid[kSubsets] = {VXLT_THINSOLID, VXLT_THINSOLID, VXLT_THINSOLID, VXLT_THINSOLID};
    VXvset(chart, VXP_anSUBSETLINETYPES, solid, kSubsets);
    VXnset(chart, VXP_bUSEMEMORYBITMAP, 1);
    VXnset(chart, VXP_bFORCEUPDATE, 0);
    if (RebuildAndPaint(chart)) return chart;
    VXdestroy(chart);
    return HWND();
}

// How many pixels of the window change when its data is rebuilt in total;
// -1 when the window cannot be read or rebuilt.
long PixelsUnlikeATotalRebuild(HWND chart) {
    const std::vector<uint32_t> shown = vxhost::ReadWindow(chart).bgra;
    if (shown.empty() || !RebuildAndPaint(chart)) return -1;
    const std::vector<uint32_t> rebuilt = vxhost::ReadWindow(chart).bgra;
    if (rebuilt.size() != shown.size()) return -1;
    long differing = 0;
    for (size_t i = 0; i < shown.size(); ++i) differing += shown[i] != rebuilt[i];
    return differing;
}

void PrintSeconds(const char* label, double seconds) { std::printf("%-58s %.6f s", label, seconds); }

void PrintCheck(long differing) {
    if (differing == 0)
        std::printf("   window = total rebuild\n");
    else if (differing < 0)
        std::printf("   window not compared\n");
    else
        std::printf("   %ld pixels unlike a total rebuild\n", differing);
}

// The fastest of the runs of `show`, each with its paint, in seconds; 0
// when one fails.
template <class Show>
double FastestSeconds(HWND chart, Show show) {
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        if (!show()) return 0.0;
        Paint(chart);
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

// Means of a kept-up-to-date step in seconds: the step (the library's own
// redraw included) and the paint that shows it.
struct StepSeconds {
    double step = 0.0, paint = 0.0;
    double Total() const { return step + paint; }
};

// The means over `appends` steps of `step`, each with its paint; 0 when
// one fails.
template <class Step>
StepSeconds MeanSeconds(HWND chart, int appends, Step step) {
    StepSeconds sum;
    for (int k = 0; k < appends; ++k) {
        const auto start = Clock::now();
        if (!step(k)) return StepSeconds{};
        const auto painting = Clock::now();
        Paint(chart);
        sum.step += std::chrono::duration<double>(painting - start).count();
        sum.paint += SecondsSince(painting);
    }
    return StepSeconds{sum.step / appends, sum.paint / appends};
}

// The time against the total rebuild's, and the window checked against a
// total rebuild of its data (which leaves the window rebuilt).
void Report(const char* label, double seconds, double total, HWND chart) {
    PrintSeconds(label, seconds);
    if (seconds > 0.0) std::printf("   total / this: %.1f", total / seconds);
    PrintCheck(seconds > 0.0 ? PixelsUnlikeATotalRebuild(chart) : -1);
}

// A step's mean as Report gives it, then the step and its paint apart.
void ReportStep(const char* label, const StepSeconds& seconds, double total, HWND chart) {
    Report(label, seconds.Total(), total, chart);
    if (seconds.Total() > 0.0)
        std::printf("    %-54s %.6f s, its paint %.6f s\n", "of which the step itself:", seconds.step, seconds.paint);
}

// One new point per subset pushes into the end, the oldest drops out, and
// the Graph redraws its data at once (the append's immediate redraw).
StepSeconds ScrollAppendSeconds(HWND chart, const Workload& workload, int appends) {
    return MeanSeconds(chart, appends,
                       [&](int k) { return VXvset(chart, VXP_afAPPENDYDATA, workload.Appended(k), 1) != 0; });
}

// The chart holds `appends` missing points at the end; each step fills in
// the next of every subset and draws only that point.
StepSeconds FillInSeconds(HWND chart, const Workload& workload, int appends) {
    return MeanSeconds(chart, appends, [&](int k) {
        const int point = kPoints - appends + k;
        for (int s = 0; s < kSubsets; ++s) {
            const float v = workload.Point(s, point);
            if (!VXvsetcell(chart, VXP_afYDATA, s * kPoints + point, &v)) return false;
        }
        return VXpartialresetimage(chart, point, 1) != 0;
    });
}

// The last k points drawn again onto the painted picture.
void ReportRedrawnLastPoints(HWND chart, double total) {
    for (int k : kRedrawnCounts) {
        const double partial =
            FastestSeconds(chart, [&] { return VXpartialresetimage(chart, kPoints - k, k) != 0; });
        char label[64];
        std::snprintf(label, sizeof label, "partial redraw of the last %d (VXpartialresetimage):", k);
        Report(label, partial, total, chart);
    }
}

bool ParseAppends(int argc, char** argv, int& appends) {
    appends = kDefaultAppends;
    if (argc == 1) return true;
    char* end = nullptr;
    const long value = argc == 3 && std::strcmp(argv[1], "--appends") == 0 ? std::strtol(argv[2], &end, 10) : 0;
    if (end && *end == '\0' && value >= 1 && value <= kPoints) {
        appends = int(value);
        return true;
    }
    std::fprintf(stderr, "usage: partial_redraw_bench [--appends N]   (N from 1 to %d, default %d)\n", kPoints,
                 kDefaultAppends);
    return false;
}

// The total rebuild and the scroll-append on the workload's data, with
// the partial redraws and the fill-in when asked; false when a chart
// cannot be made.
bool RunWorkload(HWND host, const Workload& workload, int appends, bool partialRedraws) {
    std::printf("\n%s:\n", workload.title);
    HWND chart = MakeChart(host, workload, 0);
    if (!chart) return false;
    const double total = FastestSeconds(chart, [&] { return VXresetimage(chart, 0, 0) != 0; });
    PrintSeconds("total rebuild (VXresetimage):", total);
    std::printf("\n");
    if (partialRedraws) ReportRedrawnLastPoints(chart, total);
    ReportStep("scroll-append of 1 point (VXP_afAPPENDYDATA):", ScrollAppendSeconds(chart, workload, appends), total,
               chart);
    VXdestroy(chart);
    if (!partialRedraws) return true;
    chart = MakeChart(host, workload, appends);
    if (!chart) return false;
    ReportStep("fill-in of 1 point + partial redraw (VXpartialresetimage):", FillInSeconds(chart, workload, appends),
               total, chart);
    VXdestroy(chart);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int appends = 0;
    if (!ParseAppends(argc, argv, appends)) return 2;
    const HWND host = vxbench::MakeHostWindow("PartialRedrawBench", kWidth, kHeight);
    std::printf("%d subsets x %d Line points, %d x %d window; total rebuild and last k: fastest of %d; "
                "appends: mean of %d\n",
                kSubsets, kPoints, kWidth, kHeight, kRuns, appends);
    const bool ran = host && RunWorkload(host, SawtoothWorkload(appends), appends, true) &&
                     RunWorkload(host, RandomWalkWorkload(appends), appends, false);
    if (!ran) std::printf("no chart window\n");
    if (host) DestroyWindow(host);
    return ran ? 0 : 1;
}
