// Polar charts of dense data: the image build of Line charts of 4 subsets
// x 30000 points (the fast polyline) and of 4 x 1 000 000 points (the line
// routine) into 800 x 600 images, each against the same screen points
// drawn as one plain Polyline a subset on a memory DC in the same run; and
// a stacked polar chart of 4 x 30000 points against its bands drawn as
// plain Polygon calls (the first subset's lines as Polyline calls).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "charts/pgraph/pgraph.h"
#include "graph2d/plot/polar_position.h"
#include "vxgraphs.h"

namespace {

constexpr int kSubsets = 4;
constexpr int kWidth = 800, kHeight = 600;

template <class Work>
double FastestSeconds(int runs, Work work) {
    double best = 1e30;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!work()) return 0.0;
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// A wavy pattern a subset, every point a step further round the circle.
void FillPattern(PGraph& chart, int points) {
    chart.InitDefaults();
    chart.m_nSubsets = kSubsets;
    chart.m_nPoints = points;
    std::vector<float> x(size_t(kSubsets) * size_t(points)), y(x.size());
    for (int s = 0; s < kSubsets; ++s)
        for (int p = 0; p < points; ++p) {
            const size_t i = size_t(s) * size_t(points) + size_t(p);
            x[i] = 360.0f * float(p) / float(points);
            y[i] = 10.0f + 3.0f * float(s) + 2.0f * std::sin(float(p) * 0.01f * float(s + 1));
        }
    chart.m_afXData.SetFromBuffer(x.data(), int(x.size()));
    chart.m_afYData.SetFromBuffer(y.data(), int(y.size()));
    chart.m_anPlottingMethod[0] = VXPM_LINE;
    for (int s = 0; s < kSubsets; ++s) chart.m_anSubsetLineTypes.SetAtGrow(s, VXLT_THINSOLID);
    chart.Reinitialize();
}

// The screen points of every subset, placed as the build placed them.
std::vector<std::vector<POINT>> ScreenPoints(const PGraph& chart) {
    const vx::PolarFrame frame = vx::PolarFrameOf(chart);
    const vx::ShownPos first{0};
    std::vector<std::vector<POINT>> lines(kSubsets);
    for (int s = 0; s < kSubsets; ++s)
        for (int p = 0; p < chart.m_nPoints; ++p) {
            const int i = s * chart.m_nPoints + p;
            const vx::PlotPosition at =
                vx::PolarPosition(frame, chart.m_afXData.GetAt(i), chart.m_afYData.GetAt(i) - chart.m_adYMin[first],
                                  chart.m_adYScale[first], chart.m_dXUnitsToLogical);
            // Logical units of the 5000 space to pixels of the image.
            lines[size_t(s)].push_back({LONG(at.x * kWidth / chart.m_nLogicalWidth),
                                        LONG(at.y * kHeight / chart.m_nLogicalHeight)});
        }
    return lines;
}

// The screen point of radius value r along X value v, as the stacked
// plotting places it.
POINT StackedPoint(const PGraph& chart, double v, double r) {
    const vx::ShownPos first{0};
    const vx::PolarFrame frame = vx::PolarFrameOf(chart);
    const vx::PlotPosition at = vx::PolarPosition(frame, v, r - chart.m_adYMin[first], chart.m_adYScale[first],
                                                  chart.m_dXUnitsToLogical);
    return {LONG(at.x * kWidth / chart.m_nLogicalWidth), LONG(at.y * kHeight / chart.m_nLogicalHeight)};
}

// Every subset's bands from the running totals outward: two points a
// line for the first subset, five a band for the others.
std::vector<std::vector<POINT>> StackedBands(const PGraph& chart) {
    const PGraph::BandUnit unit = chart.StackedBandUnit();
    std::vector<double> totals(size_t(chart.m_nPoints), 0.0);
    std::vector<std::vector<POINT>> shapes;
    for (int s = 0; s < kSubsets; ++s) {
        const double f = double(s) / double(kSubsets - 1);
        for (int p = 0; p < chart.m_nPoints; ++p) {
            const int i = s * chart.m_nPoints + p;
            const double v = chart.m_afXData.GetAt(i), u = chart.m_afYData.GetAt(i);
            const POINT inner = StackedPoint(chart, v, totals[size_t(p)]);
            totals[size_t(p)] += u;
            const POINT outer = StackedPoint(chart, v, totals[size_t(p)]);
            if (s == 0) {
                shapes.push_back({outer, inner});
                continue;
            }
            const double t = v / 57.29578;
            const LONG ox = LONG(std::sin(t) * f * unit.x * kWidth / chart.m_nLogicalWidth);
            const LONG oy = LONG(std::cos(t) * f * unit.y * kHeight / chart.m_nLogicalHeight);
            shapes.push_back({{outer.x - ox, outer.y - oy}, {outer.x + ox, outer.y + oy}, {inner.x + ox, inner.y + oy},
                              {inner.x - ox, inner.y - oy}, {outer.x - ox, outer.y - oy}});
        }
    }
    return shapes;
}

template <class Draw>
double MemoryDCSeconds(int runs, Draw draw) {
    const HDC screen = GetDC(HWND());
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const double seconds = FastestSeconds(runs, [&] {
        PatBlt(memory, 0, 0, kWidth, kHeight, WHITENESS);
        draw(memory);
        return true;
    });
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(HWND(), screen);
    return seconds;
}

// The total image build, and its picture played onto a memory DC as a
// window's paint plays it.
double BuildAndPlaySeconds(PGraph& chart, int runs) {
    return MemoryDCSeconds(runs, [&](HDC dc) {
        if (chart.ResetImage(VXRI_TOTAL, kWidth, kHeight)) PlayMetaFile(dc, chart.m_hDisplayMeta);
    });
}

void StackedRow(int points, int runs) {
    PGraph chart;
    FillPattern(chart, points);
    chart.m_nPolarMode = vx::kStackedPolar;
    chart.Reinitialize();
    if (!chart.ResetImage(VXRI_TOTAL, kWidth, kHeight)) {
        std::printf("stacked: the image build failed\n");
        return;
    }
    const double build = BuildAndPlaySeconds(chart, runs);
    const std::vector<std::vector<POINT>> shapes = StackedBands(chart);
    const double plain = MemoryDCSeconds(runs, [&](HDC dc) {
        for (const std::vector<POINT>& shape : shapes) {
            if (shape.size() == 2) Polyline(dc, shape.data(), 2);
            else Polygon(dc, shape.data(), int(shape.size()));
        }
    });
    std::printf("%-34s build %.6f s  plain Polygon  %.6f s  ratio %.2f\n", "stacked 30 000 points (bands)", build,
                plain, plain > 0.0 ? build / plain : 0.0);
}

void Row(const char* what, int points, int runs) {
    PGraph chart;
    FillPattern(chart, points);
    if (!chart.ResetImage(VXRI_TOTAL, kWidth, kHeight)) {
        std::printf("%s: the image build failed\n", what);
        return;
    }
    const double build = BuildAndPlaySeconds(chart, runs);
    const std::vector<std::vector<POINT>> lines = ScreenPoints(chart);
    const double plain = MemoryDCSeconds(runs, [&](HDC dc) {
        for (const std::vector<POINT>& line : lines) Polyline(dc, line.data(), int(line.size()));
    });
    std::printf("%-34s build %.6f s  plain Polyline %.6f s  ratio %.2f\n", what, build, plain,
                plain > 0.0 ? build / plain : 0.0);
}

}  // namespace

int main() {
    std::printf("Polar charts, %d subsets, %d x %d: the image built and played, against plain drawing; the fastest of the runs\n", kSubsets, kWidth, kHeight);
    Row("30 000 points (fast polyline)", 30000, 5);
    Row("1 000 000 points (line routine)", 1000000, 2);
    StackedRow(30000, 5);
    return 0;
}
