// The gaps between stacked axis bands and the vertical lines that skip
// them, read back from a recorded metafile.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "charts/graph/graph.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "platform/kernel/handle_table.h"
#include "render/metafile_lines.h"
#include "render/metafile_records.h"

namespace {

// Stack turns one Band into one shown position: top and bottom give the axis area, plotTop and
// bottom the plot area, both from x 100 to 900.
struct Band {
    int top, bottom;
    int plotTop;  // equal plot tops group positions into one band
};

// Positions 0.. stacked top to bottom with these axis areas.
void Stack(Graph& chart, std::initializer_list<Band> bands, bool grouped) {
    // Emptying both lists lets a test stack the same chart twice; without it the second call would
    // add its axes to those of the first.
    chart.m_aShownAxes.RemoveAll();
    int i = 0;
    for (const Band& band : bands) {
        // Axis number and shown position are the same here, so the order of the bands is also the
        // order of the axes.
        chart.m_aShownAxes.Add(UINT(i));
        chart.m_arcAxisArea[vx::ShownPos(i)] = CRect(100, band.top, 900, band.bottom);
        chart.m_arcPlotArea[vx::ShownPos(i)] = CRect(100, band.plotTop, 900, band.bottom);
        ++i;
    }
    chart.m_aAxisGroups.RemoveAll();
    // This one entry serves two and three grouped positions alike. Which of them share a band
    // shows in their plot tops: 100, 100, 400 makes two bands, 100, 100, 100 makes one.
    if (grouped) chart.m_aAxisGroups.Add(2);
}

// Records the line at x 50 in a memory metafile and returns its segments, so the tests compare
// coordinates and not pixels. Neither y has to be the upper one.
std::vector<RECT> GappedLine(const Graph& chart, int y1, int y2) {
    CMetaFileDC dc;
    dc.Create();
    chart.DrawGappedVLine(&dc, 50, y1, y2);
    // Close ends the recording and hands over the metafile, which is then this function's to
    // delete, after the segments are read from it.
    const HMETAFILE hMeta = dc.Close();
    std::vector<RECT> lines = vxtest::LineSegments(hMeta);
    DeleteMetaFile(hMeta);
    return lines;
}

struct Piece {
    int from, to;
};

// Pieces are listed from top to bottom, whichever end the line was asked from.
void ExpectPieces(const std::vector<RECT>& lines, std::initializer_list<Piece> pieces, const char* what) {
    // A failed ASSERT leaves this helper, so the loop below never indexes past the recorded lines;
    // the calling test goes on.
    ASSERT_EQ(lines.size(), pieces.size()) << what;
    size_t k = 0;
    for (const Piece& piece : pieces) {
        const RECT& line = lines[k++];
        EXPECT_EQ(line.left, 50) << what;
        EXPECT_EQ(line.right, 50) << what;
        EXPECT_EQ(line.top, piece.from) << what;
        EXPECT_EQ(line.bottom, piece.to) << what;
    }
}

// Gap g runs from the bottom of one band to the top of the next: bands 100 to 300 and 350 to 600
// give 300 to 350. Positions of one group have no gap between them. Overlapping bands are not
// clamped, so 600 to 580 is an expected gap whose end lies above its start.
TEST(ComputeAxisGaps, OneGapBetweenEachTwoBandsAndSentinelsAfter) {
    struct Case {
        const char* what;
        // The array behind an initializer_list lives as long as the list it initialises here,
        // because Case is a brace-initialised aggregate. A copy of a Case that outlived the table
        // would point at dead bands.
        std::initializer_list<Band> bands;
        bool grouped;
        std::vector<Piece> gaps;
    } cases[] = {
        {"one axis", {{100, 900, 100}}, false, {}},
        {"three bands", {{100, 300, 100}, {350, 600, 350}, {650, 900, 650}}, false, {{300, 350}, {600, 650}}},
        {"two grouped above a third", {{100, 300, 100}, {100, 300, 100}, {400, 900, 400}}, true, {{300, 400}}},
        {"all grouped", {{100, 900, 100}, {100, 900, 100}}, true, {}},
        {"touching and overlapping bands",
         {{100, 300, 100}, {300, 600, 300}, {580, 900, 580}},
         false,
         {{300, 300}, {600, 580}}},
        {"six axes, the most the list holds",
         {{0, 90, 0}, {100, 190, 100}, {200, 290, 200}, {300, 390, 300}, {400, 490, 400}, {500, 590, 500}},
         false,
         {{90, 100}, {190, 200}, {290, 300}, {390, 400}, {490, 500}}},
    };
    for (const Case& c : cases) {
        Graph chart;
        Stack(chart, c.bands, c.grouped);
        chart.ComputeAxisGaps();
        ASSERT_EQ(chart.m_nAxisGapCount, int(c.gaps.size())) << c.what;
        // Six bands leave five gaps, so even the fullest case checks the sixth slot for the
        // sentinel 30000.
        for (size_t g = 0; g < 6; ++g) {
            const bool used = g < c.gaps.size();
            EXPECT_EQ(chart.m_anAxisGapStart[g], used ? c.gaps[g].from : 30000) << c.what << " gap " << g;
            EXPECT_EQ(chart.m_anAxisGapEnd[g], used ? c.gaps[g].to : 30000) << c.what << " gap " << g;
        }
    }
}

TEST(DrawGappedVLine, LeavesOutTheGaps) {
    Graph chart;
    Stack(chart, {{100, 300, 100}, {350, 600, 350}}, false);
    chart.ComputeAxisGaps();
    // Asked from the lower end up, the line still comes out as 100 to 300 and 350 to 600.
    ExpectPieces(GappedLine(chart, 600, 100), {{100, 300}, {350, 600}}, "two pieces across one gap");
    ExpectPieces(GappedLine(chart, 320, 600), {{350, 600}}, "a start inside the gap starts at its end");
    ExpectPieces(GappedLine(chart, 400, 500), {{400, 500}}, "a line below the gap is whole");
    // Equal ends must record no segment at all, not one of length zero.
    ExpectPieces(GappedLine(chart, 200, 200), {}, "no length");
    // Mended: the line used to run back up over the gap it was to skip.
    ExpectPieces(GappedLine(chart, 310, 340), {}, "a line inside the gap");
    ExpectPieces(GappedLine(chart, 100, 320), {{100, 300}}, "a line that ends inside the gap");

    Stack(chart, {{100, 300, 100}, {100, 300, 100}, {400, 900, 400}}, true);
    // Stack changes the areas and leaves the gap list alone, so the gaps have to be computed again
    // before the next line is drawn.
    chart.ComputeAxisGaps();
    ExpectPieces(GappedLine(chart, 900, 100), {{100, 300}, {400, 900}}, "one gap beside a grouped band");
}

TEST(DrawGappedVLine, WithoutGapsOrDcDrawsWholeOrNothing) {
    Graph chart;
    Stack(chart, {{100, 900, 100}}, false);
    chart.ComputeAxisGaps();
    ExpectPieces(GappedLine(chart, 900, 100), {{100, 900}}, "one band");
    chart.m_nAxisGapCount = 99;  // a count beyond the list reads no further than it
    ExpectPieces(GappedLine(chart, 900, 100), {{100, 900}}, "sentinels only");
    // There is nothing to compare: the check is that the call returns when it has no DC.
    chart.DrawGappedVLine(nullptr, 50, 100, 900);
}

// Three different components, so that swapped colour channels would not match.
constexpr COLORREF kDesk = RGB(10, 20, 30);
// Reaches above the first band (50 against 100) and below the last (950 against 900). The expected
// strips cover the space above but none below.
constexpr RECT kPlottingArea = {100, 50, 900, 950};

// A chart of separated axes whose plotting area lies around the bands.
void Separate(Graph& chart) {
    chart.m_nMultiAxisStyle = 1;
    chart.m_crDeskBack = kDesk;
    chart.m_rcPlot = kPlottingArea;
}

// What FillAxisGaps records into the layer it draws into.
std::vector<vxtest::MetafileRecord> GapFill(Graph& chart, BOOL bOwnBrush) {
    // The flag also picks the layer: the frame DC for TRUE, the data DC for FALSE. Just that
    // pointer is set, so a fill sent to the other layer would not show up in this recording.
    CMetaFileDC dc;
    dc.Create();
    (bOwnBrush ? chart.m_pFrameDC : chart.m_pDataDC) = &dc;
    chart.FillAxisGaps(bOwnBrush);
    // The chart must not keep a pointer to dc, which dies with this function.
    chart.m_pFrameDC = chart.m_pDataDC = nullptr;
    const HMETAFILE hMeta = dc.Close();
    std::vector<vxtest::MetafileRecord> records = vxtest::MetafileRecords(hMeta);
    DeleteMetaFile(hMeta);
    return records;
}

// The top and bottom of every filled strip, which spans the plotting area.
std::vector<std::pair<int, int>> Strips(const std::vector<vxtest::MetafileRecord>& records) {
    // A strip is a four-cornered polygon that starts at its upper left and goes round by the right
    // side. The check pins the x values 100 and 900 and the rectangular shape; the two y values
    // are returned for the caller to compare.
    std::vector<std::pair<int, int>> strips;
    for (const auto& corners : vxtest::RecordPaths(records, META_POLYGON)) {
        EXPECT_EQ(corners, (std::vector<vxtest::RecordPoint>{{100, corners[0].second},
                                                             {900, corners[0].second},
                                                             {900, corners[2].second},
                                                             {100, corners[2].second}}));
        strips.emplace_back(corners[0].second, corners[2].second);
    }
    return strips;
}

// The strips are compared in drawing order: the gaps from top to bottom, then the one above the
// first area. When that area begins at the plotting area's top, a strip of no height, 50 to 50, is
// still drawn.
TEST(FillAxisGaps, FillsTheStripsBetweenTheAreasAndAboveTheFirst) {
    struct Case {
        const char* what;
        std::initializer_list<Band> bands;
        bool grouped;
        std::vector<std::pair<int, int>> strips;
    } cases[] = {
        {"one axis", {{100, 900, 100}}, false, {{50, 100}}},
        {"three bands", {{100, 300, 100}, {350, 600, 350}, {650, 900, 650}}, false, {{300, 350}, {600, 650}, {50, 100}}},
        {"three in one group", {{100, 900, 100}, {100, 900, 100}, {100, 900, 100}}, true, {{50, 100}}},
        {"0 and 1 grouped, 2 alone", {{100, 300, 100}, {100, 300, 100}, {400, 900, 400}}, true, {{300, 400}, {50, 100}}},
        {"the first area at the plotting area's top", {{50, 300, 50}, {350, 900, 350}}, false, {{300, 350}, {50, 50}}},
    };
    for (const Case& c : cases) {
        Graph chart;
        Stack(chart, c.bands, c.grouped);
        Separate(chart);
        // Both runs use the same chart, so the first fill must leave the areas and groups as they
        // were.
        for (BOOL own : {FALSE, TRUE}) EXPECT_EQ(Strips(GapFill(chart, own)), c.strips) << c.what << " own " << own;
    }
}

// Both layers fill in the desk colour with an invisible pen, whatever the
// drawing before left selected, and keep no GDI object.
TEST(FillAxisGaps, DrawsWithADeskBrushAndANullPenOfItsOwn) {
    Graph chart;
    Stack(chart, {{100, 300, 100}, {350, 900, 350}}, false);
    Separate(chart);
    for (BOOL own : {FALSE, TRUE}) {
        // Counted before GapFill creates its metafile and again after it has deleted it, so a
        // difference means a brush or pen was left behind.
        const size_t objects = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
        const auto records = GapFill(chart, own);
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects) << "own " << own;
        bool deskBrush = false, nullPen = false;
        for (const auto& r : records) {
            // A brush record holds the style, then the low and the high word of the colour:
            // RGB(10, 20, 30) is 0x140A and 0x001E. For pen records the value has no meaning and
            // is not used.
            const COLORREF color = COLORREF(WORD(r.At(1))) | COLORREF(WORD(r.At(2))) << 16;
            if (r.function == META_CREATEBRUSHINDIRECT) deskBrush |= r.At(0) == BS_SOLID && color == kDesk;
            if (r.function == META_CREATEPENINDIRECT) nullPen |= r.At(0) == PS_NULL;
        }
        EXPECT_TRUE(deskBrush && nullPen) << "own " << own;
    }
}

TEST(FillAxisGaps, NothingWithAnUnpaintedDeskOrAxesThatAreNotSeparated) {
    Graph chart;
    Stack(chart, {{100, 300, 100}, {350, 900, 350}}, false);
    Separate(chart);
    chart.m_crDeskBack = 1;
    EXPECT_TRUE(GapFill(chart, TRUE).empty());
    // Puts the desk colour back, so that the next check depends on the axis style alone.
    Separate(chart);
    chart.m_nMultiAxisStyle = 0;
    EXPECT_TRUE(GapFill(chart, FALSE).empty());
    chart.m_nMultiAxisStyle = 1;
    // GapFill has cleared both layer pointers, so this call finds no DC.
    chart.FillAxisGaps(TRUE);  // no layer DC: nothing to draw into
}

}  // namespace
