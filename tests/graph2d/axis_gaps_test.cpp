// The gaps between stacked axis bands and the vertical lines that skip
// them, read back from a recorded metafile.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "charts/graph/graph.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/metafile_lines.h"

namespace {

struct Band {
    int top, bottom;
    int plotTop;  // equal plot tops group positions into one band
};

// Positions 0.. stacked top to bottom with these axis areas.
void Stack(Graph& chart, std::initializer_list<Band> bands, bool grouped) {
    chart.m_aShownAxes.RemoveAll();
    int i = 0;
    for (const Band& band : bands) {
        chart.m_aShownAxes.Add(UINT(i));
        chart.m_arcAxisArea[vx::ShownPos(i)] = CRect(100, band.top, 900, band.bottom);
        chart.m_arcPlotArea[vx::ShownPos(i)] = CRect(100, band.plotTop, 900, band.bottom);
        ++i;
    }
    chart.m_aAxisGroups.RemoveAll();
    if (grouped) chart.m_aAxisGroups.Add(2);
}

std::vector<RECT> GappedLine(const Graph& chart, int y1, int y2) {
    CMetaFileDC dc;
    dc.Create();
    chart.DrawGappedVLine(&dc, 50, y1, y2);
    const HMETAFILE hMeta = dc.Close();
    std::vector<RECT> lines = vxtest::LineSegments(hMeta);
    DeleteMetaFile(hMeta);
    return lines;
}

struct Piece {
    int from, to;
};

void ExpectPieces(const std::vector<RECT>& lines, std::initializer_list<Piece> pieces, const char* what) {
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

TEST(ComputeAxisGaps, OneGapBetweenEachTwoBandsAndSentinelsAfter) {
    struct Case {
        const char* what;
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
    ExpectPieces(GappedLine(chart, 600, 100), {{100, 300}, {350, 600}}, "two pieces across one gap");
    ExpectPieces(GappedLine(chart, 320, 600), {{350, 600}}, "a start inside the gap starts at its end");
    ExpectPieces(GappedLine(chart, 400, 500), {{400, 500}}, "a line below the gap is whole");
    ExpectPieces(GappedLine(chart, 200, 200), {}, "no length");
    // Mended: the line used to run back up over the gap it was to skip.
    ExpectPieces(GappedLine(chart, 310, 340), {}, "a line inside the gap");
    ExpectPieces(GappedLine(chart, 100, 320), {{100, 300}}, "a line that ends inside the gap");

    Stack(chart, {{100, 300, 100}, {100, 300, 100}, {400, 900, 400}}, true);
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
    chart.DrawGappedVLine(nullptr, 50, 100, 900);
}

}  // namespace
