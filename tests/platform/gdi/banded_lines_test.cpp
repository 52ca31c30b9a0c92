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
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "gdi_test_support.h"
#include "metafile_test_util.h"
#include "platform/gdi/banded_lines.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw_lines.h"
#include "platform/gdi/first_fill.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_player.h"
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

struct FillCase {
    const char* name;
    int penStyle, rop;
    bool nullBrush;
};

// The fills the banded path takes: a solid brush or none, at any ROP2,
// outlined with a one-pixel solid pen or none.
const FillCase kFills[] = {{"outlined copy", PS_SOLID, R2_COPYPEN, false},
                           {"no outline", PS_NULL, R2_COPYPEN, false},
                           {"outlined xor", PS_SOLID, R2_XORPEN, false},
                           {"outline alone, not-xor", PS_SOLID, R2_NOTXORPEN, true}};

// Boxes filled before, between and after two runs, each with its corners in
// another order: the plot area's, one over the lines jutting out of the
// bitmap, and one of no width.
const Points kBoxes[] = {{{10, 8}, {150, 8}, {150, 112}, {10, 112}},
                         {{100, -5}, {100, 60}, {170, 60}, {170, -5}},
                         {{40, 90}, {40, 90}, {40, 30}, {40, 30}}};

// Stretches and bands: one of each, a few, more than rows to a band, the
// pool's, and as many as the path picks (0).
const BandSplit kSplits[] = {{1, 1}, {2, 2}, {3, 3}, {7, 7}, {5, 0}, {0, 0}, {0, 1}, {1, 0}};

void ReadPoints(const LineRun& run, size_t first, size_t count, POINT* out) {
    std::copy_n(reinterpret_cast<const POINT*>(run.data) + first, count, out);
}

LineRun RunOf(const Points& points, size_t first, size_t count) {
    return LineRun{count, reinterpret_cast<const uint8_t*>(points.data() + first), sizeof(POINT), &ReadPoints};
}

int CALLBACK PlayOneRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM) {
    return PlayMetaFileRecord(dc, table, record, UINT(objects));
}

class BandedLinesTest : public GdiTest {
protected:
    static std::vector<uint32_t> Pixels(HDC dc) {
        const Surface& surface = *FindDc(dc)->surface;
        return std::vector<uint32_t>(surface.Bits(), surface.Bits() + size_t(surface.Width()) * surface.Height());
    }

    // What `draw` draws, recorded and played back, against its records
    // played one by one and against drawing it directly: every pixel alike.
    void ExpectPlaybackAsDrawn(const std::function<void(HDC)>& draw, int width, int height) {
        HDC recording = CreateMetaFileA(nullptr);
        draw(recording);
        HMETAFILE metafile = CloseMetaFile(recording);
        HDC one = Canvas(width, height);
        ASSERT_TRUE(EnumMetaFile(one, metafile, PlayOneRecord, 0));
        HDC played = Canvas(width, height);
        ASSERT_TRUE(PlayMetaFile(played, metafile));
        HDC direct = Canvas(width, height);
        draw(direct);
        EXPECT_EQ(Pixels(played), Pixels(one));
        EXPECT_EQ(Pixels(played), Pixels(direct));
        DeleteMetaFile(metafile);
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

    // The boxes filled with a brush and a pen of their own colours, the
    // first before the runs, the others after each.
    static void FillsAndRuns(HDC dc, const FillCase& fill, const Points& points,
                             const std::function<void(HDC, const Points&)>& box,
                             const std::function<void(HDC, size_t, size_t)>& lines) {
        SetROP2(dc, fill.rop);
        const auto filled = [&](size_t index) {
            const int shade = int(index) * 60;
            HBRUSH brush = fill.nullBrush ? HBRUSH(GetStockObject(NULL_BRUSH))
                                          : CreateSolidBrush(RGB(40 + shade, 200 - shade, 90));
            HPEN pen = CreatePen(fill.penStyle, 0, RGB(250 - shade, 20, 20 + shade));
            const HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
            box(dc, kBoxes[index]);
            SelectObject(dc, oldBrush);
            SelectObject(dc, oldPen);
            DeleteObject(brush);
            DeleteObject(pen);
        };
        filled(0);
        size_t next = 1;
        DrawTwoRuns(dc, points, [&](HDC target, size_t first, size_t count) {
            lines(target, first, count);
            filled(next++);
        });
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

// The fills' pixels in each band come before and after the lines' as
// Polygon's do on one thread, at every split, under every clip.
TEST_F(BandedLinesTest, FillsAmongTheRunsDrawAsPolygonDrawsThem) {
    std::mt19937 random(17);
    const Points points = DenseWalk(20000, random);
    const PenCase& solid = kPens[0];
    for (const FillCase& fill : kFills) {
        for (const ClipCase& clip : kClips) {
            HDC expected = Prepared(solid, clip);
            FillsAndRuns(
                expected, fill, points, [](HDC dc, const Points& box) { Polygon(dc, box.data(), int(box.size())); },
                [&](HDC dc, size_t first, size_t count) {
                    ASSERT_TRUE(LinesTo(*FindDc(dc), points.data() + first, count));
                });
            const std::vector<uint32_t> wanted = Pixels(expected);
            for (const BandSplit& split : kSplits) {
                SCOPED_TRACE(std::string(fill.name) + ", " + clip.name + ", " + std::to_string(split.stretches) +
                             " stretches, " + std::to_string(split.bands) + " bands");
                HDC dc = Prepared(solid, clip);
                BandedLines banded;
                const auto taken = [&](HDC target, const Points& box) {
                    DcRecord& record = *FindDc(target);
                    const LineRun corners = RunOf(box, 0, box.size());
                    const std::optional<RECT> pixels =
                        UprightRectangleFill(record, corners, record.SurfaceClip().Box());
                    ASSERT_TRUE(pixels);
                    ASSERT_TRUE(banded.AddFill(record, *pixels, corners));
                };
                FillsAndRuns(dc, fill, points, taken, [&](HDC target, size_t first, size_t count) {
                    ASSERT_TRUE(banded.Add(*FindDc(target), RunOf(points, first, count)));
                });
                banded.Draw(*FindDc(dc), split);
                EXPECT_EQ(Pixels(dc), wanted);
            }
        }
    }
}

// A dashed outline runs its pattern on round the corners, which separate
// lines do not; a pattern or hatch brush and a wide pen go their own ways.
TEST_F(BandedLinesTest, FillsThatBandsCannotDrawExactlyAreLeftToTheCaller) {
    const Points& box = kBoxes[0];
    const LineRun corners = RunOf(box, 0, box.size());
    const RECT pixels{10, 8, 150, 112};
    struct Refused {
        const char* name;
        int penStyle, penWidth;
        HBRUSH (*brush)();
    };
    const Refused refused[] = {
        {"dashed pen", PS_DASH, 0, [] { return CreateSolidBrush(RGB(1, 2, 3)); }},
        {"wide pen", PS_SOLID, 3, [] { return CreateSolidBrush(RGB(1, 2, 3)); }},
        {"hatch brush", PS_SOLID, 0, [] { return CreateHatchBrush(HS_CROSS, RGB(1, 2, 3)); }},
    };
    for (const Refused& each : refused) {
        SCOPED_TRACE(each.name);
        HDC dc = Canvas(kWidth, kHeight);
        HPEN pen = CreatePen(each.penStyle, each.penWidth, RGB(9, 9, 9));
        HBRUSH brush = each.brush();
        const HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
        BandedLines banded;
        EXPECT_FALSE(banded.AddFill(*FindDc(dc), pixels, corners));
        EXPECT_TRUE(banded.Empty());
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
    // Nor can a recording's fill wait, or one into bits below 32 a pixel,
    // even without an outline.
    HDC recording = CreateMetaFileA(nullptr);
    BandedLines banded;
    EXPECT_FALSE(banded.AddFill(*FindDc(recording), pixels, corners));
    DeleteMetaFile(CloseMetaFile(recording));
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(HDC(), &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
    HDC dc = CreateCompatibleDC(HDC());
    const HGDIOBJ oldBitmap = SelectObject(dc, section), oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    EXPECT_FALSE(banded.AddFill(*FindDc(dc), pixels, corners));
    EXPECT_TRUE(banded.Empty());
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(section);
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

// A dense chart's picture and what may come between its runs of LineTo
// records: pen changes, moves and a clip (the runs wait for each other),
// then a mapping, text across many bands, a fill and a wide pen (each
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
    ExpectPlaybackAsDrawn(DrawDenseChart, kWidth, kHeight);
    EXPECT_EQ(HandleCounts().metafiles, before.metafiles);
}

struct PlotCase {
    const char* name;
    int penStyle, rop;
    bool polyPolygon;
};

// The plot area's fill as charts record it, and ones the banded path
// leaves to the records played one by one (a dashed outline).
const PlotCase kPlots[] = {{"polygon, solid outline", PS_SOLID, R2_COPYPEN, false},
                           {"poly-polygon, no outline", PS_NULL, R2_COPYPEN, true},
                           {"xor", PS_SOLID, R2_XORPEN, false},
                           {"dashed outline", PS_DOT, R2_COPYPEN, false}};

constexpr int kPlotWidth = 400, kPlotHeight = 300;

void FillBox(HDC dc, const RECT& box, bool polyPolygon) {
    const POINT corners[] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    const INT counts[] = {4};
    if (polyPolygon) PolyPolygon(dc, corners, counts, 1);
    else Polygon(dc, corners, 4);
}

void SelectClipBox(HDC dc, const RECT& box) {
    HRGN region = CreateRectRgn(box.left, box.top, box.right, box.bottom);
    SelectClipRgn(dc, region);
    DeleteObject(region);
}

// A chart's picture: the plot area's fill, grid lines of pens of their
// own, dense runs clipped to the plot area with a legend box filled among
// them and a shape that is no box, then the margins' fills around the plot
// area and its frame under the whole bitmap's clip, and a pattern blit.
void DrawPlotChart(HDC dc, const PlotCase& plot) {
    std::mt19937 random(99);
    PatBlt(dc, 0, 0, kPlotWidth, kPlotHeight, WHITENESS);
    const auto selected = [dc](HGDIOBJ object, const std::function<void()>& draw) {
        const HGDIOBJ old = SelectObject(dc, object);
        draw();
        SelectObject(dc, old);
        DeleteObject(object);
    };
    const auto filled = [&](COLORREF color, int penStyle, const std::function<void()>& draw) {
        selected(CreateSolidBrush(color), [&] { selected(CreatePen(penStyle, 0, RGB(0, 0, 0)), draw); });
    };
    SetROP2(dc, plot.rop);
    filled(RGB(250, 250, 240), plot.penStyle, [&] { FillBox(dc, RECT{5, 5, 395, 295}, plot.polyPolygon); });
    SetROP2(dc, R2_COPYPEN);
    for (int x = 10; x < kPlotWidth; x += 30)
        selected(CreatePen(PS_SOLID, 0, RGB(200, 200, x % 256)), [&] {
            MoveToEx(dc, x, 5, nullptr);
            LineTo(dc, x, 295);
        });
    const auto run = [&](COLORREF color, size_t points) {
        selected(CreatePen(PS_SOLID, 0, color), [&] {
            const Points walk = DenseWalk(points, random);
            MoveToEx(dc, walk[0].x, walk[0].y, nullptr);
            for (const POINT& p : walk) LineTo(dc, p.x, p.y);
        });
    };
    SelectClipBox(dc, RECT{8, 8, 150, 112});
    run(RGB(0, 128, 0), 12000);
    run(RGB(0, 0, 128), 12000);
    filled(RGB(255, 255, 0), PS_SOLID, [&] { FillBox(dc, RECT{60, 30, 120, 70}, false); });
    run(RGB(128, 0, 0), 12000);
    const POINT triangle[] = {{20, 20}, {150, 100}, {30, 110}};
    filled(RGB(0, 200, 200), PS_NULL, [&] { Polygon(dc, triangle, 3); });
    run(RGB(128, 0, 128), 12000);
    SelectClipBox(dc, RECT{0, 0, kPlotWidth, kPlotHeight});
    filled(RGB(255, 255, 255), PS_NULL, [&] {
        FillBox(dc, RECT{0, 0, kPlotWidth, 5}, false);
        FillBox(dc, RECT{0, 295, kPlotWidth, kPlotHeight}, false);
    });
    const POINT frame[] = {{5, 5}, {395, 5}, {395, 295}, {5, 295}, {5, 5}};
    MoveToEx(dc, frame[0].x, frame[0].y, nullptr);
    for (const POINT& p : frame) LineTo(dc, p.x, p.y);
    PatBlt(dc, 100, 0, 50, 300, DSTINVERT);
    run(RGB(0, 0, 0), 300);
}

// The player gathers the plot area's fill with the lines after it; every
// pixel is what the records give played one by one, and drawn directly.
TEST_F(BandedLinesTest, APlotAreaFilledWithItsLinesDrawsAsTheRecordsPlayedOneByOne) {
    for (const PlotCase& plot : kPlots) {
        SCOPED_TRACE(plot.name);
        ExpectPlaybackAsDrawn([&plot](HDC dc) { DrawPlotChart(dc, plot); }, kPlotWidth, kPlotHeight);
    }
}

// Labels and pattern blits after a plot's lines, as a chart's axes and
// shadows come: text of several sizes across the bands' edges, clipped by
// a rectangle and by a region of two, opaque and with an opaque
// background, moving the current position; blits of a solid brush and
// without a brush; a legend's boxes; then a blit of a hatched brush and
// text after it.  All of it a few pixels off the logical origin.
void DrawLabelledPlot(HDC dc) {
    std::mt19937 random(7);
    // Shifted, so that logical points are not surface pixels.
    SetViewportOrgEx(dc, 3, 2, nullptr);
    const auto selected = [dc](HGDIOBJ object, const std::function<void()>& draw) {
        const HGDIOBJ old = SelectObject(dc, object);
        draw();
        SelectObject(dc, old);
        DeleteObject(object);
    };
    selected(CreateSolidBrush(RGB(250, 250, 240)), [&] { FillBox(dc, RECT{5, 5, 395, 295}, false); });
    for (COLORREF color : {RGB(0, 128, 0), RGB(0, 0, 128), RGB(128, 0, 0)})
        selected(CreatePen(PS_SOLID, 0, color), [&] {
            const Points walk = DenseWalk(12000, random);
            MoveToEx(dc, walk[0].x, walk[0].y, nullptr);
            for (const POINT& p : walk) LineTo(dc, p.x, p.y);
        });
    selected(CreateSolidBrush(RGB(90, 90, 90)), [&] { PatBlt(dc, 12, 290, 380, 6, PATCOPY); });
    PatBlt(dc, 200, 100, 30, 150, DSTINVERT);
    const auto label = [&](int height, const std::function<void()>& draw) {
        LOGFONTA font{};
        font.lfHeight = -height;
        std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "Arial");
        selected(CreateFontIndirectA(&font), draw);
    };
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(20, 20, 20));
    label(11, [&] {
        for (int y = 0; y < kPlotHeight; y += 23) TextOutA(dc, 2, y, "1234.5", 6);
    });
    label(60, [&] { TextOutA(dc, 40, 90, "Walks", 5); });
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 240, 200));
    SetTextColor(dc, RGB(200, 0, 0));
    label(17, [&] {
        const RECT box{150, 140, 260, 175};
        ExtTextOutA(dc, 150, 140, ETO_OPAQUE | ETO_CLIPPED, &box, "Legend entry", 12, nullptr);
        HRGN two = CreateRectRgn(0, 180, 120, 230);
        HRGN second = CreateRectRgn(200, 200, 400, 260);
        CombineRgn(two, two, second, RGN_OR);
        DeleteObject(second);
        SelectClipRgn(dc, two);
        DeleteObject(two);
        SetTextAlign(dc, TA_UPDATECP);
        MoveToEx(dc, 60, 190, nullptr);
        TextOutA(dc, 0, 0, "Clipped ", 8);
        TextOutA(dc, 0, 0, "and moved along", 15);
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        SelectClipRgn(dc, nullptr);
    });
    // A legend's boxes: filled and outlined, filled alone, outlined alone,
    // across the bands' edges and over the lines.
    selected(CreateSolidBrush(RGB(0, 160, 160)), [&] {
        Rectangle(dc, 300, 60, 340, 140);
        selected(CreatePen(PS_NULL, 0, 0), [&] { Rectangle(dc, 345, 60, 360, 200); });
        SetROP2(dc, R2_XORPEN);
        selected(CreatePen(PS_SOLID, 0, RGB(255, 0, 0)), [&] { Rectangle(dc, 20, 20, 120, 100); });
        SetROP2(dc, R2_COPYPEN);
    });
    const HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 140, 5, 170, 110);
    SelectObject(dc, brush);
    // The threads draw what waits before it: its brush is not solid.
    selected(CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 200)), [&] { PatBlt(dc, 390, 10, 6, 280, PATCOPY); });
    TextOutA(dc, 300, 20, "last", 4);
}

// The player draws text and pattern blits after the lines in the pool's
// bands with them; every pixel is what the records give played one by
// one, and drawn directly.
TEST_F(BandedLinesTest, LabelsAndBlitsAfterTheLinesDrawAsTheRecordsPlayedOneByOne) {
    ExpectPlaybackAsDrawn(DrawLabelledPlot, kPlotWidth, kPlotHeight);
}

// A paint through a memory bitmap: the picture played over a blank, then
// its pixels copied to a window's part of a larger surface, a few pixels
// in and clipped to two rectangles.  The threads that draw a picture whose
// drawing waits to its end copy its rows themselves; nothing else does,
// and the caller copies.  Every pixel is the same either way.
TEST_F(BandedLinesTest, APlaybackThatCopiesTheRowsItDrewShowsWhatTheCopyAfterItShows) {
    struct CopyCase {
        const char* name;
        std::function<void(HDC)> draw;
        bool copiedByBands;
    };
    // The labelled plot's last text comes after its drawing ends.
    const CopyCase cases[] = {{"a plot chart", [](HDC dc) { DrawPlotChart(dc, kPlots[0]); }, true},
                              {"a plot chart with xor", [](HDC dc) { DrawPlotChart(dc, kPlots[2]); }, true},
                              {"a plot area and lines over part of the blank",
                               [](HDC dc) {
                                   const HBRUSH brush = CreateSolidBrush(RGB(250, 250, 200));
                                   const HGDIOBJ old = SelectObject(dc, brush);
                                   FillBox(dc, RECT{0, 0, 250, kPlotHeight}, false);
                                   SelectObject(dc, old);
                                   DeleteObject(brush);
                                   IntersectClipRect(dc, 0, 0, 250, kPlotHeight);
                                   std::mt19937 random(3);
                                   const Points walk = DenseWalk(40000, random);
                                   MoveToEx(dc, walk[0].x, walk[0].y, nullptr);
                                   for (const POINT& p : walk) LineTo(dc, p.x, p.y);
                               },
                               true},
                              {"a labelled plot", DrawLabelledPlot, false},
                              {"an ellipse", [](HDC dc) { Ellipse(dc, 10, 10, 200, 150); }, false}};
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        HDC recording = CreateMetaFileA(nullptr);
        c.draw(recording);
        HMETAFILE metafile = CloseMetaFile(recording);
        const RECT all{0, 0, kPlotWidth, kPlotHeight};
        Region window(RECT{0, 0, 180, 320});
        window.Unite(Region(RECT{200, 40, 420, 250}));
        const auto paint = [&](bool together, std::shared_ptr<Surface>& shown) {
            HDC memory = Canvas(kPlotWidth, kPlotHeight);
            FillRect(memory, &all, HBRUSH(GetStockObject(GRAY_BRUSH)));
            shown = Surface::Create(kPlotWidth + 20, kPlotHeight + 20);
            shown->Fill(0x123456);
            HDC screen = CreateSurfaceDc(shown, POINT{5, 7}, &window);
            const std::optional<PlainCopy> copy =
                PlainCopyOf(screen, 0, 0, kPlotWidth, kPlotHeight, memory, 0, 0, kPlotWidth, kPlotHeight, SRCCOPY);
            EXPECT_TRUE(copy);
            bool copied = false;
            if (together) copied = PlayMetaFileOverBlankCopying(memory, metafile, all, RGB(255, 255, 255), *copy);
            else PlayMetaFileOverBlank(memory, metafile, all, RGB(255, 255, 255));
            if (!copied)
                StretchBlt(screen, 0, 0, kPlotWidth, kPlotHeight, memory, 0, 0, kPlotWidth, kPlotHeight, SRCCOPY);
            DeleteDC(screen);
            return copied;
        };
        std::shared_ptr<Surface> alone, together;
        EXPECT_FALSE(paint(false, alone));
        EXPECT_EQ(paint(true, together), c.copiedByBands);
        const size_t pixels = size_t(kPlotWidth + 20) * (kPlotHeight + 20);
        EXPECT_EQ(std::vector<uint32_t>(together->Bits(), together->Bits() + pixels),
                  std::vector<uint32_t>(alone->Bits(), alone->Bits() + pixels));
        DeleteMetaFile(metafile);
    }
    // Nothing waits for a copy into a recording.
    HDC recording = CreateMetaFileA(nullptr);
    EXPECT_FALSE(PlainCopyOf(recording, 0, 0, 10, 10, Canvas(10, 10), 0, 0, 10, 10, SRCCOPY));
    DeleteMetaFile(CloseMetaFile(recording));
}

}  // namespace
}  // namespace vxp::gdi::testing
