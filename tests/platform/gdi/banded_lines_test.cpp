// Long runs of one-pixel lines are drawn on the worker pool, each thread in
// a band of rows of its own: every pixel must be what one thread draws, for
// any split into stretches and bands, any pen and ROP2 the path takes, any
// clip, and lines crossing the bands' edges at every slope.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "gdi_test_support.h"
#include "metafile_test_util.h"
#include "platform/gdi/banded_lines.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw_lines.h"
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/worker_pool.h"

namespace vxp::gdi::testing {
namespace {

constexpr int kWidth = 160, kHeight = 120;

using Points = std::vector<POINT>;

// Dense data as a chart draws it: a random walk across the width, many
// points to a column, some of them beyond the bitmap.
Points DenseWalk(size_t n, std::mt19937& random) {
    std::uniform_int_distribution<int> step(-3, 3);
    Points points(n);
    LONG y = kHeight / 2;
    for (size_t i = 0; i < n; ++i) {
        y = std::clamp<LONG>(y + step(random), -10, kHeight + 10);
        points[i] = POINT{LONG(i * (kWidth - 1) / (n - 1)), y};
    }
    return points;
}

// From the middle out to every pixel of a frame around the bitmap and back:
// lines of every slope, each crossing many band edges, some leaving the bitmap.
Points Star(size_t, std::mt19937&) {
    const POINT middle{kWidth / 2, kHeight / 2};
    Points points{middle};
    for (LONG x = -4; x < kWidth + 4; x += 3) points.insert(points.end(), {POINT{x, -4}, middle, POINT{x, kHeight + 3}, middle});
    for (LONG y = -4; y < kHeight + 4; y += 3) points.insert(points.end(), {POINT{-4, y}, middle, POINT{kWidth + 3, y}, middle});
    return points;
}

// Long jumps anywhere, far beyond the bitmap too, and columns and rows of
// many points, up and down.
Points Jumps(size_t n, std::mt19937& random) {
    std::uniform_int_distribution<int> far(-3 * kWidth, 4 * kWidth), near(0, kHeight - 1), kind(0, 3);
    Points points;
    while (points.size() < n) {
        const int k = kind(random);
        if (k == 0) points.push_back(POINT{far(random), far(random)});
        else if (k == 1) for (int i = 0; i < 20; ++i) points.push_back(POINT{near(random) % kWidth, near(random)});
        else if (k == 2) { const LONG x = near(random) % kWidth; for (int i = 0; i < 20; ++i) points.push_back(POINT{x, near(random)}); }
        else { const LONG y = near(random); for (int i = 0; i < 20; ++i) points.push_back(POINT{near(random) % kWidth, y}); }
    }
    return points;
}

// Coordinates far beyond 16 bits, where the clipping takes 128-bit steps,
// out to the ends of their range.
Points Huge(size_t n, std::mt19937& random) {
    std::uniform_int_distribution<LONG> far(-(LONG(1) << 30), LONG(1) << 30), near(0, kHeight);
    Points points{{INT32_MAX, INT32_MAX}, {5, 5}, {INT32_MIN, INT32_MIN}, {7, 100}, {7, INT32_MAX}};
    for (size_t i = 0; i < n; ++i) points.push_back(i % 2 ? POINT{far(random), far(random)} : POINT{near(random), near(random)});
    return points;
}

struct Shape {
    const char* name;
    Points (*make)(size_t, std::mt19937&);
    size_t points;
};

const Shape kShapes[] = {{"dense walk", DenseWalk, 20000}, {"star", Star, 0}, {"jumps", Jumps, 3000}, {"huge", Huge, 300}};

struct PenCase {
    const char* name;
    int style, width, rop, bkMode;
};

// The pens the banded path takes: every one draws one pixel wide.
const PenCase kPens[] = {{"solid", PS_SOLID, 0, R2_COPYPEN, OPAQUE},
                         {"width 1", PS_SOLID, 1, R2_COPYPEN, OPAQUE},
                         {"dashed, opaque gaps", PS_DASH, 0, R2_COPYPEN, OPAQUE},
                         {"dash-dot, transparent", PS_DASHDOT, 0, R2_COPYPEN, TRANSPARENT},
                         {"xor", PS_SOLID, 0, R2_XORPEN, OPAQUE},
                         {"dotted not-xor", PS_DOT, 0, R2_NOTXORPEN, OPAQUE}};

struct ClipCase {
    const char* name;
    std::function<void(HDC)> apply;
};

const ClipCase kClips[] = {{"no clip", [](HDC) {}},
                           {"a rectangle", [](HDC dc) { IntersectClipRect(dc, 13, 17, 141, 103); }},
                           {"a region of many rectangles", [](HDC dc) {
                                HRGN region = CreateEllipticRgn(10, 5, 150, 115);
                                SelectClipRgn(dc, region);
                                DeleteObject(region);
                                ExcludeClipRect(dc, 60, 40, 90, 70);
                            }}};

// Stretches and bands: one of each, a few, more than rows to a band, the
// pool's, and as many as the path picks (0).
const BandSplit kSplits[] = {{1, 1}, {2, 2}, {3, 3}, {7, 7}, {5, 0}, {0, 0}, {0, 1}, {1, 0}};

void ReadPoints(const LineRun& run, size_t first, size_t count, POINT* out) {
    std::copy_n(reinterpret_cast<const POINT*>(run.data) + first, count, out);
}

LineRun RunOf(const Points& points, size_t first, size_t count) {
    return LineRun{count, reinterpret_cast<const uint8_t*>(points.data() + first), sizeof(POINT), &ReadPoints};
}

class BandedLinesTest : public GdiTest {
protected:
    static std::vector<uint32_t> Pixels(HDC dc) {
        const Surface& surface = *FindDc(dc)->surface;
        return std::vector<uint32_t>(surface.Bits(), surface.Bits() + size_t(kWidth) * kHeight);
    }

    // A canvas with the pen case set up (pen selected, ROP2, a grey
    // background for the gaps) and the clip applied.
    HDC Prepared(const PenCase& pen, const ClipCase& clip) {
        HDC dc = Canvas(kWidth, kHeight);
        SetROP2(dc, pen.rop);
        SetBkMode(dc, pen.bkMode);
        SetBkColor(dc, RGB(120, 120, 120));
        // Deleted while selected: it goes with the canvas.
        const HPEN handle = CreatePen(pen.style, pen.width, RGB(200, 30, 60));
        SelectObject(dc, handle);
        DeleteObject(handle);
        clip.apply(dc);
        return dc;
    }

    // Two runs, the second after a move and with a pen of another colour,
    // where lines of the first and second overlap.
    static void DrawTwoRuns(HDC dc, const Points& points, const std::function<void(HDC, size_t, size_t)>& lines) {
        const size_t half = points.size() / 2;
        MoveToEx(dc, points[0].x, points[0].y, nullptr);
        lines(dc, 1, half - 1);
        HPEN second = CreatePen(PS_SOLID, 0, RGB(20, 160, 40));
        const HGDIOBJ first = SelectObject(dc, second);
        MoveToEx(dc, kWidth - 1, 0, nullptr);
        lines(dc, half, points.size() - half);
        SelectObject(dc, first);
        DeleteObject(second);
    }
};

TEST_F(BandedLinesTest, EverySplitDrawsThePixelsOfOneThread) {
    std::mt19937 random(61);
    for (const Shape& shape : kShapes) {
        const Points points = shape.make(shape.points, random);
        for (const PenCase& pen : kPens) {
            for (const ClipCase& clip : kClips) {
                HDC expected = Prepared(pen, clip);
                DrawTwoRuns(expected, points, [&](HDC dc, size_t first, size_t count) {
                    ASSERT_TRUE(LinesTo(*FindDc(dc), points.data() + first, count));
                });
                const std::vector<uint32_t> wanted = Pixels(expected);
                for (const BandSplit& split : kSplits) {
                    SCOPED_TRACE(std::string(shape.name) + ", " + pen.name + ", " + clip.name + ", " +
                                 std::to_string(split.stretches) + " stretches, " + std::to_string(split.bands) +
                                 " bands");
                    HDC dc = Prepared(pen, clip);
                    BandedLines banded;
                    DrawTwoRuns(dc, points, [&](HDC target, size_t first, size_t count) {
                        ASSERT_TRUE(banded.Add(*FindDc(target), RunOf(points, first, count)));
                    });
                    banded.Draw(*FindDc(dc), split);
                    EXPECT_EQ(Pixels(dc), wanted);
                    POINT at{};
                    GetCurrentPositionEx(dc, &at);
                    EXPECT_EQ(at.x, points.back().x);
                    EXPECT_EQ(at.y, points.back().y);
                }
            }
        }
    }
}

TEST_F(BandedLinesTest, MappedPointsDrawAsLinesToDrawsThem) {
    std::mt19937 random(7);
    const Points points = DenseWalk(40000, random);
    const auto mapped = [](HDC dc) {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowOrgEx(dc, -20, 10, nullptr);
        SetWindowExtEx(dc, 3 * kWidth, 2 * kHeight, nullptr);
        SetViewportExtEx(dc, kWidth, kHeight, nullptr);
        MoveToEx(dc, 0, 0, nullptr);
    };
    const PenCase& solid = kPens[0];
    HDC expected = Prepared(solid, kClips[0]);
    mapped(expected);
    ASSERT_TRUE(LinesTo(*FindDc(expected), points.data(), points.size()));
    HDC dc = Prepared(solid, kClips[0]);
    mapped(dc);
    BandedLines banded;
    ASSERT_TRUE(banded.Add(*FindDc(dc), RunOf(points, 0, points.size())));
    banded.Draw(*FindDc(dc));
    EXPECT_EQ(Pixels(dc), Pixels(expected));
}

TEST_F(BandedLinesTest, WideLinesAndRecordingsAreLeftToTheCaller) {
    const Points points{{0, 0}, {50, 60}, {100, 0}};
    HDC dc = Canvas(kWidth, kHeight);
    HPEN wide = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    const HGDIOBJ old = SelectObject(dc, wide);
    BandedLines banded;
    EXPECT_FALSE(banded.Add(*FindDc(dc), RunOf(points, 0, points.size())));
    SelectObject(dc, old);
    DeleteObject(wide);
    HDC recording = CreateMetaFileA(nullptr);
    EXPECT_FALSE(banded.Add(*FindDc(recording), RunOf(points, 0, points.size())));
    EXPECT_TRUE(banded.Empty());
    DeleteMetaFile(CloseMetaFile(recording));
}

// Memory running out in one stretch must not leave the threads of the
// others waiting for it: the drawing fails on the calling thread.
TEST_F(BandedLinesTest, AStretchOutOfMemoryFailsTheDrawingWithoutAWait) {
    std::mt19937 random(3);
    const Points points = DenseWalk(40000, random);
    LineRun run = RunOf(points, 0, points.size());
    run.read = [](const LineRun& from, size_t first, size_t count, POINT* out) {
        if (first > 20000 && first < 30000) throw std::bad_alloc();
        ReadPoints(from, first, count, out);
    };
    HDC dc = Prepared(kPens[0], kClips[0]);
    for (const BandSplit& split : {BandSplit{7, 7}, BandSplit{1, 1}, BandSplit{}}) {
        BandedLines banded;
        ASSERT_TRUE(banded.Add(*FindDc(dc), RunOf(points, 0, 1)));
        ASSERT_TRUE(banded.Add(*FindDc(dc), run));
        EXPECT_THROW(banded.Draw(*FindDc(dc), split), std::bad_alloc);
    }
}

// Set once the last points of the second run are read: the first points
// of the first run are read only then (or after a while, on one thread).
std::atomic<bool> secondRunRead{false};

void ReadSecondRun(const LineRun& run, size_t first, size_t count, POINT* out) {
    ReadPoints(run, first, count, out);
    if (first + count == run.count) secondRunRead = true;
}

void ReadFirstRunLate(const LineRun& run, size_t first, size_t count, POINT* out) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    if (first == 0)
        while (!secondRunRead && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    ReadPoints(run, first, count, out);
}

// A band draws a stretch only once it is read, and the stretches in their
// order: here the first is read last, while the threads that read the
// others go on to their bands.
TEST_F(BandedLinesTest, AStretchReadLateIsDrawnInItsPlace) {
    if (PoolThreads() < 2) GTEST_SKIP() << "one core";
    std::mt19937 random(5);
    const Points points = DenseWalk(20000, random);
    HDC expected = Prepared(kPens[0], kClips[0]);
    DrawTwoRuns(expected, points, [&](HDC dc, size_t first, size_t count) {
        ASSERT_TRUE(LinesTo(*FindDc(dc), points.data() + first, count));
    });
    for (int round = 0; round < 5; ++round) {
        HDC dc = Prepared(kPens[0], kClips[0]);
        BandedLines banded;
        DrawTwoRuns(dc, points, [&](HDC target, size_t first, size_t count) {
            LineRun run = RunOf(points, first, count);
            run.read = first == 1 ? &ReadFirstRunLate : &ReadSecondRun;
            ASSERT_TRUE(banded.Add(*FindDc(target), run));
        });
        secondRunRead = false;
        banded.Draw(*FindDc(dc), BandSplit{2, 2});
        EXPECT_EQ(Pixels(dc), Pixels(expected));
    }
}

int CALLBACK PlayOneRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM) {
    return PlayMetaFileRecord(dc, table, record, UINT(objects));
}

// A dense chart's picture and what may come between its runs of LineTo
// records: pen changes and moves (the runs wait for each other), then a
// clip, a mapping, text across many bands, a fill and a wide pen (each
// draws the runs before it first).
void DrawDenseChart(HDC dc) {
    std::mt19937 random(12345);
    const COLORREF colors[] = {RGB(0, 128, 0), RGB(0, 0, 128), RGB(128, 0, 0), RGB(128, 0, 128)};
    const auto run = [&](COLORREF color, int style, int width, size_t points) {
        HPEN pen = CreatePen(style, width, color);
        const HGDIOBJ old = SelectObject(dc, pen);
        const Points walk = DenseWalk(points, random);
        MoveToEx(dc, walk[0].x, walk[0].y, nullptr);
        for (const POINT& p : walk) LineTo(dc, p.x, p.y);
        SelectObject(dc, old);
        DeleteObject(pen);
    };
    for (COLORREF color : colors) run(color, PS_SOLID, 0, 12000);
    SetROP2(dc, R2_XORPEN);
    run(RGB(255, 255, 0), PS_DOT, 0, 9000);
    SetROP2(dc, R2_COPYPEN);
    IntersectClipRect(dc, 5, 5, kWidth - 5, kHeight - 5);
    run(RGB(0, 0, 0), PS_SOLID, 0, 40000);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 2 * kWidth, 2 * kHeight, nullptr);
    SetViewportExtEx(dc, kWidth, kHeight, nullptr);
    run(RGB(0, 90, 200), PS_SOLID, 0, 40000);
    SetMapMode(dc, MM_TEXT);
    LOGFONTA font{};
    font.lfHeight = -40;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "Arial");
    HFONT handle = CreateFontIndirectA(&font);
    const HGDIOBJ oldFont = SelectObject(dc, handle);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 10, 30, "Band", 4);
    SelectObject(dc, oldFont);
    DeleteObject(handle);
    run(RGB(0, 200, 200), PS_SOLID, 0, 40000);
    const RECT middle{40, 40, 120, 80};
    FillRect(dc, &middle, HBRUSH(GetStockObject(GRAY_BRUSH)));
    run(RGB(250, 120, 0), PS_SOLID, 3, 5000);
    run(RGB(90, 0, 30), PS_SOLID, 0, 40000);
}

TEST_F(BandedLinesTest, PlayedLineToRunsDrawAsTheRecordsPlayedOneByOne) {
    const HandleCounts before;
    HDC recording = CreateMetaFileA(nullptr);
    DrawDenseChart(recording);
    HMETAFILE metafile = CloseMetaFile(recording);
    HDC one = Canvas(kWidth, kHeight);
    ASSERT_TRUE(EnumMetaFile(one, metafile, PlayOneRecord, 0));
    HDC played = Canvas(kWidth, kHeight);
    ASSERT_TRUE(PlayMetaFile(played, metafile));
    EXPECT_EQ(Pixels(played), Pixels(one));
    HDC direct = Canvas(kWidth, kHeight);
    DrawDenseChart(direct);
    EXPECT_EQ(Pixels(played), Pixels(direct));
    DeleteMetaFile(metafile);
    EXPECT_EQ(HandleCounts().metafiles, before.metafiles);
}

}  // namespace
}  // namespace vxp::gdi::testing
