// Dense one-pixel lines take a reduced path: a run of points in one pixel
// column or row is cut down to the few points that draw the same pixels.
// Each case is drawn with R2_COPYPEN, which takes that path, and with
// R2_MASKPEN onto white, which draws the same pixels (pen & white is the
// pen, and so is pen & pen) but is refused by it; every pixel must agree.
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "platform/gdi/line_runs.h"

namespace vxp::gdi::testing {
namespace {

constexpr int kWidth = 120, kHeight = 90;
constexpr COLORREF kInk = RGB(200, 30, 60);

using Points = std::vector<POINT>;

LONG Clamped(LONG v, LONG low, LONG high) { return std::clamp(v, low, high); }

// A trace across the width as a chart draws one: long runs in every column.
Points Trace(size_t n, std::mt19937& random) {
    std::uniform_int_distribution<int> step(-2, 2);
    Points points(n);
    LONG y = kHeight / 2;
    for (size_t i = 0; i < n; ++i) {
        y = Clamped(y + step(random), -5, kHeight + 5);
        points[i] = POINT{LONG(i * (kWidth - 1) / (n - 1)), y};
    }
    return points;
}

// A walk in both axes, up to `reach` pixels a step, kept within `margin`
// of the bitmap.
Points Walk(size_t n, std::mt19937& random, int reach, LONG margin) {
    std::uniform_int_distribution<int> step(-reach, reach);
    Points points(n);
    POINT p{kWidth / 2, kHeight / 2};
    for (POINT& q : points) {
        p = POINT{Clamped(p.x + step(random), -margin, kWidth - 1 + margin),
                  Clamped(p.y + step(random), -margin, kHeight - 1 + margin)};
        q = p;
    }
    return points;
}

Points Wander(size_t n, std::mt19937& random) { return Walk(n, random, 3, 0); }

// Far beyond the bitmap on every side.
Points Beyond(size_t n, std::mt19937& random) { return Walk(n, random, 9, kWidth); }

// A flat line across the width with spikes up and down from it.
Points Spikes(size_t n, std::mt19937& random) {
    std::uniform_int_distribution<int> height(-kHeight / 2, kHeight / 2), chance(0, 9);
    Points points(n);
    for (size_t i = 0; i < n; ++i)
        points[i] = POINT{LONG(i * (kWidth - 1) / (n - 1)), kHeight / 2 + (chance(random) == 0 ? height(random) : 0)};
    return points;
}

// Long runs along rows, with repeated points and steps between the rows.
Points FlatRuns(size_t n, std::mt19937& random) {
    std::uniform_int_distribution<int> step(-1, 1), row(0, kHeight - 1), chance(0, 199);
    Points points(n);
    POINT p{kWidth / 2, kHeight / 2};
    for (POINT& q : points) {
        p.x = Clamped(p.x + step(random), 0, kWidth - 1);
        if (chance(random) == 0) p.y = row(random);
        q = p;
    }
    return points;
}

// Back and forth along a column, moving on a column now and then, then the
// same along a row.
Points Reversals(size_t n, std::mt19937& random) {
    std::uniform_int_distribution<int> along(0, kHeight - 1), chance(0, 99);
    Points points(n);
    LONG fixed = 3;
    for (size_t i = 0; i < n; ++i) {
        if (chance(random) == 0) fixed = (fixed + 7) % kHeight;
        const LONG moving = i % 2 ? along(random) : kHeight - 1 - along(random);
        points[i] = i < n / 2 ? POINT{fixed, moving} : POINT{moving, fixed};
    }
    return points;
}

struct Case {
    const char* shape;
    Points (*make)(size_t n, std::mt19937& random);
    size_t n;
    bool clipped;  // through a clip of several rectangles
};

const Case kCases[] = {
    {"trace", Trace, 1000, false},        {"trace", Trace, 10000, true},       {"trace", Trace, 100000, false},
    {"trace", Trace, 1000000, true},      {"wander", Wander, 1000, true},      {"wander", Wander, 100000, false},
    {"wander", Wander, 1000000, false},   {"spikes", Spikes, 1000, false},     {"spikes", Spikes, 100000, true},
    {"flat runs", FlatRuns, 1000, true},  {"flat runs", FlatRuns, 100000, false},
    {"reversals", Reversals, 1000, false}, {"reversals", Reversals, 100000, true},
    {"beyond", Beyond, 1000, false},      {"beyond", Beyond, 100000, true},
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.shape) + "_" + std::to_string(info.param.n) +
                       (info.param.clipped ? "_clipped" : "");
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

using Draw = std::function<void(HDC)>;

void DrawPolyline(HDC dc, const Points& points) { Polyline(dc, points.data(), int(points.size())); }

// The points as the LineTo records a chart's metafile holds.
HMETAFILE RecordLineTos(const Points& points) {
    HDC recording = CreateMetaFileA(nullptr);
    MoveToEx(recording, points[0].x, points[0].y, nullptr);
    for (size_t i = 1; i < points.size(); ++i) LineTo(recording, points[i].x, points[i].y);
    return CloseMetaFile(recording);
}

class LineRunsTest : public GdiTest {
protected:
    // Empty when the reduced and the plain path agree, else where they
    // differ.  Every call of a test draws at its first call's size.
    std::string Difference(bool clipped, const Draw& draw, int width = kWidth, int height = kHeight) {
        if (!reducedDc_) reducedDc_ = Canvas(width, height), plainDc_ = Canvas(width, height);
        const std::vector<COLORREF> reduced = Drawn(reducedDc_, R2_COPYPEN, clipped, draw, width, height);
        const std::vector<COLORREF> plain = Drawn(plainDc_, R2_MASKPEN, clipped, draw, width, height);
        size_t count = 0, first = 0;
        for (size_t i = 0; i < plain.size(); ++i)
            if (reduced[i] != plain[i] && count++ == 0) first = i;
        if (count == 0) return "";
        return std::to_string(count) + " pixels differ, first at (" + std::to_string(first % size_t(width)) + ", " +
               std::to_string(first / size_t(width)) + ")";
    }

private:
    // The pixels of `draw` on white with a one-pixel solid pen and the
    // given raster operation.
    static std::vector<COLORREF> Drawn(HDC dc, int rop, bool clipped, const Draw& draw, int width, int height) {
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        HPEN pen = CreatePen(PS_SOLID, 0, kInk);
        HGDIOBJ old = SelectObject(dc, pen);
        SetROP2(dc, rop);
        if (clipped) {
            IntersectClipRect(dc, 10, 8, width - 10, height - 9);
            ExcludeClipRect(dc, 40, 30, 70, 50);
        }
        draw(dc);
        SelectClipRgn(dc, HRGN());
        SelectObject(dc, old);
        DeleteObject(pen);
        std::vector<COLORREF> pixels;
        pixels.reserve(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
        return pixels;
    }

    HDC reducedDc_{}, plainDc_{};
};

class LineRunsShapeTest : public LineRunsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LineRunsShapeTest, ReducedLinesDrawThePixelsOfThePlainPath) {
    const Case& c = GetParam();
    std::mt19937 random(20261228);
    Points points = c.make(c.n, random);
    for (const char* direction : {"forward", "backward"}) {
        SCOPED_TRACE(direction);
        EXPECT_EQ(Difference(c.clipped, [&](HDC dc) { DrawPolyline(dc, points); }), "") << "Polyline";
        const HMETAFILE lineTos = RecordLineTos(points);
        EXPECT_EQ(Difference(c.clipped, [&](HDC dc) { PlayMetaFile(dc, lineTos); }), "") << "LineTo records played";
        DeleteMetaFile(lineTos);
        std::reverse(points.begin(), points.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LineRunsShapeTest, ::testing::ValuesIn(kCases), CaseName);

// Every run of up to six points over four values in one column (and in
// one row), alone or between lines from and to other columns: the end
// pixel, repeats and reversals at every place of the run.
TEST_F(LineRunsTest, EveryShortRunDrawsThePixelsOfThePlainPath) {
    constexpr int kValues = 4, kLongest = 6;
    for (int length = 1; length <= kLongest; ++length) {
        int sequences = 1;
        for (int i = 0; i < length; ++i) sequences *= kValues;
        for (int code = 0; code < sequences; ++code)
            for (int ends = 0; ends < 4; ++ends)
                for (bool row : {false, true}) {
                    Points points;
                    const auto add = [&](LONG along, LONG across) {
                        points.push_back(row ? POINT{across, along} : POINT{along, across});
                    };
                    if (ends & 1) add(0, 1);
                    for (int i = 0, rest = code; i < length; ++i, rest /= kValues) add(4, 2 + rest % kValues);
                    if (ends & 2) add(8, 7);
                    if (points.size() < 2) continue;
                    ASSERT_EQ(Difference(false, [&](HDC dc) { DrawPolyline(dc, points); }, 10, 10), "")
                        << "length " << length << ", sequence " << code << ", ends " << ends << ", row " << row;
                }
    }
}

TEST(ReduceLineRuns, AColumnOfManyPointsComesDownToAFewAndFarPointsStay) {
    Points points{{0, 0}};
    for (int i = 0; i < 1000; ++i) points.push_back(POINT{5, (i * 37) % 50});
    points.push_back(POINT{9, 9});
    Points buffer;
    const std::span<const POINT> reduced = ReduceLineRuns(points, buffer);
    EXPECT_LE(reduced.size(), 6u);
    EXPECT_EQ(reduced.front().y, 0);
    EXPECT_EQ(reduced.back().y, 9);
    // Beyond the 16-bit range nothing is reduced, across or along the run.
    for (LONG POINT::*axis : {&POINT::x, &POINT::y}) {
        Points far = points;
        for (POINT& p : far) p.*axis += 40000;
        EXPECT_EQ(ReduceLineRuns(far, buffer).size(), far.size());
    }
}

}  // namespace
}  // namespace vxp::gdi::testing
