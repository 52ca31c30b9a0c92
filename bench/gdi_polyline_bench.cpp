// Dense data as long one-pixel polylines into the same 800 x 600 memory DC:
// the layer's own line path as one Polyline a line, the same points as the
// MoveTo and LineTo records a chart's metafile holds, played, and cairo
// stroking them.  Two shapes: a walk a few pixels a step in both axes (few
// points share a column) and a trace across the width as a chart draws one
// (over a thousand points a column).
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

using Lines = std::vector<std::vector<POINT>>;

Lines Walks(std::mt19937& random) {
    std::uniform_int_distribution<int> step(-3, 3);
    Lines lines(kLines, std::vector<POINT>(kPoints));
    for (std::vector<POINT>& line : lines) {
        POINT p{kWidth / 2, kHeight / 2};
        for (POINT& q : line) {
            p.x = std::clamp(p.x + step(random), LONG(0), LONG(kWidth - 1));
            p.y = std::clamp(p.y + step(random), LONG(0), LONG(kHeight - 1));
            q = p;
        }
    }
    return lines;
}

Lines Traces(std::mt19937& random) {
    std::uniform_int_distribution<int> step(-1, 1);
    Lines lines(kLines, std::vector<POINT>(kPoints));
    for (std::vector<POINT>& line : lines) {
        LONG y = kHeight / 2;
        for (int i = 0; i < kPoints; ++i) {
            y = std::clamp(y + step(random), LONG(0), LONG(kHeight - 1));
            line[size_t(i)] = POINT{LONG(int64_t(i) * (kWidth - 1) / (kPoints - 1)), y};
        }
    }
    return lines;
}

template <class Draw>
double Seconds(Draw draw) {
    auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

HMETAFILE RecordLineTos(const Lines& lines) {
    HDC recording = CreateMetaFileA(nullptr);
    for (const std::vector<POINT>& line : lines) {
        MoveToEx(recording, line[0].x, line[0].y, nullptr);
        for (size_t i = 1; i < line.size(); ++i) LineTo(recording, line[i].x, line[i].y);
    }
    return CloseMetaFile(recording);
}

double CairoSeconds(HDC memory, const Lines& lines) {
    vxp::gdi::DcRecord* record = vxp::gdi::FindDc(memory);
    return Seconds([&] {
        vxp::gdi::Canvas canvas(*record);
        vxp::gdi::Paint pen = vxp::gdi::SolidPaint(*record, RGB(0, 0, 0));
        for (const auto& line : lines) {
            std::vector<vxp::gdi::PointF> points;
            points.reserve(line.size());
            for (POINT p : line) points.push_back(vxp::gdi::PointF{double(p.x), double(p.y)});
            vxp::gdi::StrokeWithCairo(canvas, points, false, 1.0, pen);
        }
    });
}

void Measure(const char* shape, HDC memory, const Lines& lines, bool withCairo) {
    const double polyline = Seconds([&] {
        for (const auto& line : lines) Polyline(memory, line.data(), int(line.size()));
    });
    const HMETAFILE lineTos = RecordLineTos(lines);
    const double played = Seconds([&] { PlayMetaFile(memory, lineTos); });
    DeleteMetaFile(lineTos);
    std::printf("%-8s Polyline %.4f s, LineTo records played %.4f s", shape, polyline, played);
    if (withCairo) {
        const double cairo = CairoSeconds(memory, lines);
        std::printf(", cairo %.3f s (%.1f x Polyline)", cairo, cairo / polyline);
    }
    std::printf("\n");
}

}  // namespace

int main() {
    std::mt19937 random(12345);
    const Lines walks = Walks(random);
    const Lines traces = Traces(random);

    HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);

    std::printf("%d lines of %d points into %d x %d\n", kLines, kPoints, kWidth, kHeight);
    Measure("walks", memory, walks, true);
    Measure("traces", memory, traces, false);

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteDC(dc);
    return 0;
}
