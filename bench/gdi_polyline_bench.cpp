// Dense data as long one-pixel polylines: the layer's own line path against
// cairo stroking the same points, into the same 800 x 600 memory DC.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/gdi/cairo_stroke.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/dc.h"
#include "vxplatform.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kLines = 4;
constexpr int kPoints = 1000000;

std::vector<POINT> RandomWalk(std::mt19937& random) {
    std::uniform_int_distribution<int> step(-3, 3);
    std::vector<POINT> points(kPoints);
    POINT p{kWidth / 2, kHeight / 2};
    for (POINT& q : points) {
        p.x = std::clamp(p.x + step(random), LONG(0), LONG(kWidth - 1));
        p.y = std::clamp(p.y + step(random), LONG(0), LONG(kHeight - 1));
        q = p;
    }
    return points;
}

template <class Draw>
double Seconds(Draw draw) {
    auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    std::mt19937 random(12345);
    std::vector<std::vector<POINT>> lines;
    for (int i = 0; i < kLines; ++i) lines.push_back(RandomWalk(random));

    HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);

    double fast = Seconds([&] {
        for (const auto& line : lines) Polyline(memory, line.data(), int(line.size()));
    });

    vxp::gdi::DcRecord* record = vxp::gdi::FindDc(memory);
    double cairo = Seconds([&] {
        vxp::gdi::Canvas canvas(*record);
        vxp::gdi::Paint pen = vxp::gdi::SolidPaint(*record, RGB(0, 0, 0));
        for (const auto& line : lines) {
            std::vector<vxp::gdi::PointF> points;
            points.reserve(line.size());
            for (POINT p : line) points.push_back(vxp::gdi::PointF{double(p.x), double(p.y)});
            vxp::gdi::StrokeWithCairo(canvas, points, false, 1.0, pen);
        }
    });

    std::printf("%d polylines of %d points into %d x %d\n", kLines, kPoints, kWidth, kHeight);
    std::printf("fast path: %.3f s\ncairo:     %.3f s\nratio:     %.1f x\n", fast, cairo, cairo / fast);

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteDC(dc);
    return 0;
}
