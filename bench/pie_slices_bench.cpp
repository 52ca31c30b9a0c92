// A pie of 5000 slices built into an 800 x 600 image through VXresetimage
// (the fit loop, the labels' reach measured, the shadow and the faces
// sampled every 0.002 radian, the recording of the picture), and that
// picture played onto a memory DC as a paint shows it, against the same
// wedges drawn as plain Polygon calls on a memory DC: what the pie's layout
// and recording cost above the wedges themselves; and the same pie with
// its slice labels and legend against it without them.  Built as a host
// is, against the shipped libraries.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_timing.h"
#include "vxgraphs.h"

namespace {

using vxbench::Clock;
using vxbench::SecondsSince;

constexpr int kSlices = 5000;
constexpr int kRuns = 5;
constexpr int kWidth = 800, kHeight = 600;
constexpr double kTurn = 6.2831855;
constexpr double kArcStep = 0.002;

std::vector<float> SliceValues() {
    std::vector<float> values(kSlices);
    for (int i = 0; i < kSlices; ++i) values[size_t(i)] = float(1 + (i * 37) % 97);
    return values;
}

// A memory DC of the image's size, cleared for each use.
class MemoryImage {
public:
    MemoryImage() : screen_(GetDC(HWND())), dc_(CreateCompatibleDC(screen_)),
                    bitmap_(CreateCompatibleBitmap(screen_, kWidth, kHeight)), old_(SelectObject(dc_, bitmap_)) {}
    ~MemoryImage() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        ReleaseDC(HWND(), screen_);
    }
    MemoryImage(const MemoryImage&) = delete;
    MemoryImage& operator=(const MemoryImage&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC screen_, dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

struct PieTimes {
    double build;     // VXresetimage
    double withPlay;  // VXresetimage and the picture played onto a memory DC
};

PieTimes PieSeconds(const std::vector<float>& values, bool labelled) {
    const RECT rect{0, 0, kWidth, kHeight};
    const HWND chart = VXcreate(VXOT_PIECHART, 0, &rect, HWND(), 1000);
    if (!chart) return {};
    VXnset(chart, VXP_nPOINTS, kSlices);
    VXvset(chart, VXP_afXDATA, values.data(), kSlices);
    VXnset(chart, VXP_nPIELABELCONTENT, labelled ? VXPL_LABELANDDATA : VXPL_NONE);
    VXnset(chart, VXP_bPIELEGEND, labelled ? 1 : 0);
    VXreinitialize(chart);
    MemoryImage image;
    PieTimes best{1e30, 1e30};
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        if (!VXresetimage(chart, kWidth, kHeight)) return {};
        const double build = SecondsSince(start);
        SetMapMode(image.dc(), MM_ANISOTROPIC);
        SetViewportExtEx(image.dc(), kWidth, kHeight, nullptr);
        PlayMetaFile(image.dc(), VXgetmeta(chart));
        best = {std::min(best.build, build), std::min(best.withPlay, SecondsSince(start))};
    }
    VXdestroy(chart);
    return best;
}

// The wedges of the same slices around the middle of the image, each a
// polygon of its centre and its arc, in a brush of its own.
double PolygonSeconds(const std::vector<float>& values) {
    const MemoryImage image;
    const HDC dc = image.dc();
    double total = 0.0;
    for (float v : values) total += v;
    std::vector<POINT> points;
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        double angle = 0.0;
        for (int i = 0; i < kSlices; ++i) {
            const double end = angle - values[size_t(i)] / total * kTurn;
            points.assign(1, POINT{kWidth / 2, kHeight / 2});
            for (double a = angle; a >= end - 2 * kArcStep; a -= kArcStep)
                points.push_back({int(kWidth / 2 + 250 * std::cos(a)), int(kHeight / 2 + 250 * std::sin(a))});
            const HBRUSH brush = CreateSolidBrush(RGB(i * 13 % 256, i * 7 % 256, i * 3 % 256));
            const HGDIOBJ oldBrush = SelectObject(dc, brush);
            Polygon(dc, points.data(), int(points.size()));
            SelectObject(dc, oldBrush);
            DeleteObject(brush);
            angle = end;
        }
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

}  // namespace

int main() {
    const std::vector<float> values = SliceValues();
    const PieTimes pie = PieSeconds(values, false);
    const PieTimes labelled = PieSeconds(values, true);
    const double polygons = PolygonSeconds(values);
    std::printf("Pie of %d slices, %d x %d, the fastest of %d\n", kSlices, kWidth, kHeight, kRuns);
    std::printf("pie image build (VXresetimage):   %.6f s (no labels, no legend)\n", pie.build);
    std::printf("build and playback on a memory DC: %.6f s\n", pie.withPlay);
    std::printf("plain Polygon wedges:              %.6f s\n", polygons);
    if (polygons > 0.0)
        std::printf("ratio: %.2f (build alone %.2f)\n", pie.withPlay / polygons, pie.build / polygons);
    std::printf("with labels and legend:           %.6f s, with playback %.6f s\n", labelled.build,
                labelled.withPlay);
    if (pie.build > 0.0) std::printf("labels and legend ratio: %.2f\n", labelled.build / pie.build);
    return 0;
}
