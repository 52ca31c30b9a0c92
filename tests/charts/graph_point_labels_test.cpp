// The Graph's point labels under its X axis: what each label shows and
// where, lines split at the separator, the hidden axis styles, and the
// hot spots of straight and slanted labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "api/property_host.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

constexpr int kWidth = 600, kHeight = 400;

using vxtest::DrawnText;

class GraphPointLabelsTest : public vx::testing::PropertyHost {
protected:
    // A Graph of one subset of `labels.size()` points named by `labels`
    // (tab-separated in the property).
    Graph& MakeGraph(const std::vector<std::string>& labels) {
        handle = AddChart(VXOT_GRAPH);
        EXPECT_TRUE(VXnset(handle, VXP_nSUBSETS, 1));
        EXPECT_TRUE(VXnset(handle, VXP_nPOINTS, int(labels.size())));
        std::vector<float> y;
        std::string joined;
        for (size_t i = 0; i < labels.size(); ++i) {
            y.push_back(float(10 + i % 3));
            joined += (i ? "\t" : "") + labels[i];
        }
        VXvset(handle, VXP_afYDATA, y.data(), int(y.size()));
        VXvset(handle, VXP_aszPOINTLABELS, joined.data(), int(labels.size()));
        return static_cast<Graph&>(Chart(handle));
    }

    std::vector<DrawnText> Build(Graph& g) {
        EXPECT_TRUE(VXreinitialize(handle));
        EXPECT_TRUE(g.ResetImage(VXRI_TOTAL, kWidth, kHeight));
        return vxtest::MetafileTexts(g.m_hOverlayMeta);
    }

    HWND handle{};
};

std::vector<std::string> TextsOf(const std::vector<DrawnText>& texts) {
    std::vector<std::string> out;
    for (const DrawnText& t : texts) out.push_back(t.text);
    return out;
}

// X of point p (from 1) on the bottom axis.
int PointX(const Graph& g, int p) {
    return int(float(g.m_rcPlot.left) + float(g.m_dXUnitsToLogical) * float(p - g.m_dXDrawnMin));
}

TEST_F(GraphPointLabelsTest, EachLabelStandsCentredUnderItsPointWithItsHotSpot) {
    Graph& g = MakeGraph({"Jan", "Feb", "Mar", "Apr"});
    ASSERT_TRUE(VXnset(handle, VXP_bPOINTHOTSPOTS, TRUE));
    const std::vector<DrawnText> texts = Build(g);
    ASSERT_EQ(TextsOf(texts), (std::vector<std::string>{"Jan", "Feb", "Mar", "Apr"}));
    ASSERT_EQ(g.m_aLabelHotSpots.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(texts[size_t(i)].text);
        EXPECT_NEAR(texts[size_t(i)].x, PointX(g, i + 1), 1);
        EXPECT_GT(texts[size_t(i)].y, g.m_rcPlot.bottom);
        VXHOTSPOT spot;
        g.m_aLabelHotSpots.GetAt(i, &spot);
        EXPECT_EQ(spot.nType, VXHS_POINT);
        EXPECT_EQ(spot.nIndex1, i);
        EXPECT_EQ((spot.rcArea.left + spot.rcArea.right) / 2, texts[size_t(i)].x);
        EXPECT_EQ(spot.rcArea.top, texts[size_t(i)].y);
        EXPECT_GT(spot.rcArea.right - spot.rcArea.left, 0);
    }
}

// Too many labels to fit: the layout labels every s-th point from its first
// labelled one, and each label stands at its own point.
TEST_F(GraphPointLabelsTest, ThinnedLabelsStartAtTheFirstLabelledPoint) {
    std::vector<std::string> labels;
    for (int p = 1; p <= 120; ++p) labels.push_back("P" + std::to_string(p));
    Graph& g = MakeGraph(labels);
    ASSERT_TRUE(VXnset(handle, VXP_nPOINTLABELOFFSET, 3));
    const std::vector<DrawnText> texts = Build(g);
    ASSERT_NE(g.m_nLabelColumns, 0) << "the layout thinned the labels";
    ASSERT_EQ(g.m_nFirstLabelOffset, 3);
    ASSERT_EQ(int(texts.size()), g.m_nLabelColumns);
    const int step = int(g.m_dXMajorInterval / 100.0), first = g.m_nFirstLabelOffset;
    ASSERT_GT(step, 1);
    for (size_t i = 0; i < texts.size(); ++i) {
        const int point = first + int(i) * step;
        SCOPED_TRACE(point);
        EXPECT_EQ(texts[i].text, labels[size_t(point - 1)]);
        EXPECT_NEAR(texts[i].x, PointX(g, point), 1);
    }
}

TEST_F(GraphPointLabelsTest, ASeparatorSplitsStraightLabelsIntoLinesAndIsABlankInTurnedOnes) {
    Graph& g = MakeGraph({"Jan|2024", "Feb|2024"});
    ASSERT_TRUE(VXnset(handle, VXP_nPOINTLABELLINES, 2));
    const std::vector<DrawnText> lines = Build(g);
    ASSERT_EQ(TextsOf(lines), (std::vector<std::string>{"Jan", "2024", "Feb", "2024"}));
    EXPECT_EQ(lines[1].x, lines[0].x);
    EXPECT_EQ(lines[1].y - lines[0].y, g.m_nPointLabelHeight) << "the second line one label height lower";

    ASSERT_TRUE(VXnset(handle, VXP_nPOINTLABELORIENTATION, 1));
    EXPECT_EQ(TextsOf(Build(g)), (std::vector<std::string>{"Jan 2024", "Feb 2024"}));
}

TEST_F(GraphPointLabelsTest, AxisStylesWithoutLabelsDropThoseOfThePreviousImage) {
    Graph& g = MakeGraph({"Jan", "Feb", "Mar"});
    ASSERT_TRUE(VXnset(handle, VXP_bPOINTHOTSPOTS, TRUE));
    for (int style : {1, 3, 4}) {
        SCOPED_TRACE(style);
        ASSERT_TRUE(VXnset(handle, VXP_nXAXISSTYLE, 0));
        Build(g);
        ASSERT_EQ(g.m_aLabelHotSpots.GetSize(), 3);
        ASSERT_TRUE(VXnset(handle, VXP_nXAXISSTYLE, style));
        for (const DrawnText& t : Build(g)) EXPECT_NE(t.text, "Feb");
        EXPECT_EQ(g.m_aLabelHotSpots.GetSize(), 0);
    }
}

TEST_F(GraphPointLabelsTest, HostLabelsOfAnyLengthAreCut) {
    const std::string longLabel(1000, 'x');
    Graph& g = MakeGraph({longLabel, longLabel + "|" + longLabel});
    ASSERT_TRUE(VXnset(handle, VXP_nPOINTLABELLINES, 2));
    for (const DrawnText& t : Build(g)) EXPECT_LE(t.text.size(), 255u);
}

// Horizontal labels too wide for one row: every second one stands a row
// lower, still under its point.
TEST_F(GraphPointLabelsTest, StaggeredRowsMoveEverySecondLabelARowLower) {
    std::vector<std::string> labels;
    for (int p = 1; p <= 10; ++p) labels.push_back("Label number " + std::to_string(p));
    Graph& g = MakeGraph(labels);
    ASSERT_TRUE(VXnset(handle, VXP_nPOINTLABELORIENTATION, 2));
    const std::vector<DrawnText> texts = Build(g);
    ASSERT_TRUE(g.m_bPointLabelsStaggered);
    ASSERT_EQ(TextsOf(texts), labels);
    const int drop = int(0.95 * g.m_nPointLabelHeight);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(texts[i].x, PointX(g, int(i) + 1), 1);
        EXPECT_EQ(texts[i].y, texts[0].y + (i % 2 == 1 ? drop : 0));
    }
}

// Labels turned to read upward start below their ends, the longer the
// lower, so that all of them end on one line under the axis.
TEST_F(GraphPointLabelsTest, UpwardLabelsAllEndOnOneLineUnderTheAxis) {
    Graph& g = MakeGraph({"A", "A much longer label", "Mid label"});
    ASSERT_TRUE(VXnset(handle, VXP_nPOINTLABELORIENTATION, 1));
    ASSERT_TRUE(VXnset(handle, VXP_bTURNEDXLABELSUPWARD, TRUE));
    ASSERT_TRUE(VXnset(handle, VXP_bPOINTHOTSPOTS, TRUE));
    const std::vector<DrawnText> texts = Build(g);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_GT(texts[1].y, texts[2].y);
    EXPECT_GT(texts[2].y, texts[0].y);
    ASSERT_EQ(g.m_aLabelHotSpots.GetSize(), 3);
    VXHOTSPOT first;
    g.m_aLabelHotSpots.GetAt(0, &first);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        VXHOTSPOT spot;
        g.m_aLabelHotSpots.GetAt(i, &spot);
        EXPECT_EQ(texts[size_t(i)].x, PointX(g, i + 1) - int(1.25 * g.m_nPointLabelWidth));
        EXPECT_EQ(spot.rcArea.left, texts[size_t(i)].x);
        EXPECT_EQ(spot.rcArea.bottom, texts[size_t(i)].y);
        EXPECT_NEAR(spot.rcArea.top, first.rcArea.top, 1);
        EXPECT_GT(spot.rcArea.top, g.m_rcPlot.bottom);
    }
}

// Slanted labels are found through a parallelogram region along each
// label, which the next image frees (the fixture counts GDI handles).
TEST_F(GraphPointLabelsTest, SlantedLabelsBecomeRegionHotSpotsThatHitTestingFinds) {
    Graph& g = MakeGraph({"January", "February", "March"});
    ASSERT_TRUE(VXnset(handle, VXP_bPOINTHOTSPOTS, TRUE));
    ASSERT_TRUE(VXnset(handle, VXP_nPOINTLABELORIENTATION, 3));
    const std::vector<DrawnText> texts = Build(g);
    ASSERT_EQ(texts.size(), 3u);
    std::vector<int> points;
    for (int i = 0; i < g.m_aHotSpots.GetSize(); ++i) {
        const HRGN region = g.m_aHotSpots.GetRegion(i);
        if (!region) continue;
        VXHOTSPOT spot;
        g.m_aHotSpots.GetAt(i, &spot);
        EXPECT_EQ(spot.nType, VXHS_POINT);
        RECT box;
        ASSERT_NE(GetRgnBox(region, &box), NULLREGION);
        const POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        EXPECT_TRUE(PtInRegion(region, centre.x, centre.y)) << "a slanted band, not an empty outline";
        EXPECT_FALSE(PtInRegion(region, box.right - 1, box.bottom - 1)) << "the corner below the band is free";
        points.push_back(spot.nIndex1);
    }
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2}));
    Build(g);
}

// Beside a data table the X title stands left of the point labels,
// right-aligned at the table's left edge, within the room left of the plot.
TEST_F(GraphPointLabelsTest, TheXTitleBesideTheTableEndsAtTheTablesLeftEdge) {
    Graph& g = MakeGraph({"Jan", "Feb", "Mar"});
    ASSERT_TRUE(VXnset(handle, VXP_nGRAPHTABLEMODE, 2));
    ASSERT_TRUE(VXnset(handle, VXP_bAXISTITLEHOTSPOTS, TRUE));
    ASSERT_TRUE(VXszset(handle, VXP_szXAXISLABEL, "Month"));
    EXPECT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, kWidth, kHeight));
    ASSERT_FALSE(g.m_bXTitleOwnLine);
    const std::vector<DrawnText> frame = vxtest::MetafileTexts(g.m_hFrameMeta);
    const auto title = std::find_if(frame.begin(), frame.end(), [](const DrawnText& t) { return t.text == "Month"; });
    ASSERT_NE(title, frame.end());
    EXPECT_EQ(title->x, g.m_rcGraphTable.left);
    EXPECT_LT(title->y, g.m_rcGraphTable.top);
    int titleSpots = 0;
    for (int i = 0; i < g.m_aTitleHotSpots.GetSize(); ++i) {
        VXHOTSPOT spot;
        g.m_aTitleHotSpots.GetAt(i, &spot);
        if (spot.nType != VXHS_XAXISTITLE) continue;
        ++titleSpots;
        EXPECT_EQ(spot.rcArea.right, title->x);
        EXPECT_LT(spot.rcArea.left, spot.rcArea.right);
        EXPECT_GE(spot.rcArea.left, 0) << "shrunk to the room left of the plot";
    }
    EXPECT_EQ(titleSpots, 1);
}

// A title too long for the corner left of the plot even at the smallest
// size is left out, hot spot and all (from 18 characters on it would have
// a line of its own).
TEST_F(GraphPointLabelsTest, AnXTitleThatNeverFitsBesideTheTableIsNotDrawn) {
    Graph& g = MakeGraph({"Jan", "Feb", "Mar"});
    ASSERT_TRUE(VXnset(handle, VXP_nGRAPHTABLEMODE, 2));
    ASSERT_TRUE(VXnset(handle, VXP_bAXISTITLEHOTSPOTS, TRUE));
    ASSERT_TRUE(VXszset(handle, VXP_szXAXISLABEL, "WWWWWWWWWWWWWWWWW"));
    EXPECT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, kWidth, kHeight));
    ASSERT_FALSE(g.m_bXTitleOwnLine);
    for (const DrawnText& t : vxtest::MetafileTexts(g.m_hFrameMeta)) EXPECT_EQ(t.text.find('W'), std::string::npos);
    for (int i = 0; i < g.m_aTitleHotSpots.GetSize(); ++i) {
        VXHOTSPOT spot;
        g.m_aTitleHotSpots.GetAt(i, &spot);
        EXPECT_NE(spot.nType, VXHS_XAXISTITLE);
    }
}

// Seven bins of values from 7000 to 49000, 6000 wide: eight labels at the
// bin edges, in the units of the count axis's exponent.
TEST_F(GraphPointLabelsTest, HistogramsLabelTheirBinEdgesInTheAxisUnits) {
    Graph& g = MakeGraph({"a", "b", "c", "d", "e", "f", "g", "h"});
    const std::vector<float> y = {0, 7000, 14000, 21000, 28000, 35000, 42000, 49000};
    VXvset(handle, VXP_afYDATA, y.data(), int(y.size()));
    ASSERT_TRUE(VXnset(handle, VXP_nPLOTTINGMETHOD, VXPM_HISTOGRAM));
    ASSERT_TRUE(VXnset(handle, VXP_bPOINTHOTSPOTS, TRUE));
    const std::vector<DrawnText> edges = Build(g);
    ASSERT_EQ(g.m_nHistogramBins, 7);
    ASSERT_EQ(edges.size(), 8u);
    EXPECT_EQ(edges.front().text, "7000.000");
    EXPECT_EQ(edges.back().text, "49000.000");
    const float spacing = float(g.m_dXUnitsToLogical);
    EXPECT_NEAR(edges[0].x, PointX(g, 1) - spacing / 2, 1) << "half a spacing left of the first bin's centre";
    EXPECT_EQ(g.m_aLabelHotSpots.GetSize(), 0) << "bin edges are no points";

    const struct {
        int exponent;
        const char* first;
    } cases[] = {{3, "7.000K"}, {15, "0.000e15"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(VXnset(handle, VXP_nYMANUALEXPONENT, c.exponent));
        EXPECT_EQ(Build(g).front().text, c.first) << c.exponent;
    }
}

}  // namespace
