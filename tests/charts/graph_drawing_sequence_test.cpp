// The Graph's drawing sequence: the order and arguments of its calls for
// every action, table mode, grid placement and axis style, recorded by a
// stand-in for the drawers and compared with a golden trace; the
// histogram and date-axis exceptions; the background records.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "charts/drawing_calls_recorder.h"
#include "charts/graph/graph.h"
#include "frame/chart_host.h"
#include "frame/golden_text.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/drawing_test_support.h"
#include "render/golden_picture.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"

namespace {


using TracedGraph = vxtest::TracedChart<Graph>;

class GraphDrawingSequenceTest : public vx::testing::ChartHost {
protected:
    void TearDown() override {
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        ChartHost::TearDown();
    }

    // A windowless Graph of four subsets on two axes, each with its
    // sample data.
    TracedGraph& MakeGraph(int axes = 2) {
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        auto* g = new TracedGraph;
        EXPECT_TRUE(g->InitDefaults());
        g->m_nSubsets = 4;
        g->m_nPoints = 6;
        g->m_afYData.RemoveAll();
        for (int s = 0; s < 4; ++s)
            for (int p = 0; p < 6; ++p) g->m_afYData.Add(float(10 + (p * 7 + s * 13) % 30));
        for (int a = 0; a < axes; ++a) g->m_aSubsetsPerAxis.Add(UINT(4 / axes));
        handle = vx::FreeWindowlessHandle();
        vx::RegisterChart(handle, g);
        EXPECT_TRUE(VXreinitialize(handle));
        return *g;
    }


    HWND handle{};
};

const char* const kModeNames[] = {"graph only", "table only", "graph and table"};

// Axis-anchored tables of both axes and of the data table, annotations
// behind the data, a data table and point labels: every step has
// something to call.
void ShowEveryKindOfStep(TracedGraph& g) {
    struct Table {
        int location;
        BOOL headerColumn;
    } tables[] = {{VXTA_AXIS + 0, TRUE},  {VXTA_AXISEDGE + 1, FALSE}, {VXTA_AXISOUTSIDE + 1, TRUE},
                  {VXTA_DATATABLE, TRUE}, {VXTA_AXIS + 5, FALSE}};
    for (size_t t = 0; t < std::size(tables); ++t) {
        g.m_abTableShow[t] = TRUE;
        g.m_anTableLocation[t] = tables[t].location;
        g.m_abTableHeaderColumn[t] = tables[t].headerColumn;
    }
    g.m_bAnnotationsInFront = FALSE;
    g.m_bShowHorzLineAnnotations = TRUE;
    g.m_bShowGraphAnnotations = TRUE;
    g.m_bShowAnnotations = TRUE;
    g.m_adXAxisAnnotationValue.Add(2.0);
    g.m_aXAxisAnnotationText.Add("mark");
}

TEST_F(GraphDrawingSequenceTest, EveryActionTableModeGridPlacementAndAxisStyle) {
    std::string all;
    for (int separated : {0, 1}) {
        for (int gridInFront : {0, 1}) {
            for (int mode : {0, 1, 2}) {
                for (int action : {VXRI_TOTAL, VXRI_LEGEND, VXRI_OVERLAY}) {
                    TracedGraph& g = MakeGraph();
                    g.m_nMultiAxisStyle = separated;
                    g.m_bGridInFront = g.m_bCurGridInFront = gridInFront;
                    ShowEveryKindOfStep(g);
                    g.before = [mode](TracedGraph& chart) {
                        chart.m_nActiveGraphTableMode = mode;
                        chart.m_nDataTableTextHeight = mode == 0 ? 0 : 40;
                        chart.m_nPointLabelHeight = 30;
                    };
                    all += "== action " + std::to_string(action) + ", " + kModeNames[mode] + ", grid " +
                           (gridInFront ? "in front" : "behind") + ", " + (separated ? "separated" : "grouped") +
                           " axes\n" + g.Trace(action);
                }
            }
        }
    }
    vx::testing::ExpectMatchesGoldenText(all, "drawing_sequence/graph_calls.txt");
}

// The first axis in histogram mode: no bound zones, no line, axis or graph
// annotations and no plot-area hot spot.
TEST_F(GraphDrawingSequenceTest, AHistogramDrawsNoZonesAnnotationsOrPlotHotSpot) {
    for (int method : {VXPM_LINE, VXPM_HISTOGRAM}) {
        TracedGraph& g = MakeGraph(1);
        ShowEveryKindOfStep(g);
        g.m_bGraphHotSpot = TRUE;
        g.m_nBoundZoneMode = 1;
        g.m_anCurPlottingMethod[0] = method;
        const std::string trace = g.Trace(VXRI_TOTAL);
        const bool histogram = method == VXPM_HISTOGRAM;
        EXPECT_EQ(bool(g.m_bHistogram), histogram);
        for (const char* call : {"DrawBoundZones", "DrawHorzLineAnnotations(0)", "DrawHorzLineAnnotations(1)",
                                 "DrawAxisAnnotations", "DrawGraphAnnotations"})
            EXPECT_EQ(trace.find(call) == std::string::npos, histogram) << call << " method " << method;
        bool plotHotSpot = false;
        for (int i = 0; i < g.m_aHotSpots.GetSize(); ++i) {
            VXHOTSPOT spot;
            plotHotSpot |= g.m_aHotSpots.GetAt(i, &spot)->nType == 3;
        }
        EXPECT_EQ(plotHotSpot, !histogram) << "method " << method;
    }
}

TEST_F(GraphDrawingSequenceTest, ADateModeDrawsItsXAxisOnlyBelowStyleFour) {
    struct Case {
        int dateMode;
        int xAxisStyle;
        BOOL rotated;
        const char* axis;  // the X axis call of pass 1, empty for none
    } cases[] = {{0, 0, FALSE, "DrawXAxis(1, 0, 0, 0, 0)"},
                 {0, 0, TRUE, "DrawRotatedXAxis(1)"},
                 {1, 3, FALSE, "DrawDateXAxis(1, 0)"},
                 {1, 4, FALSE, ""}};
    for (const Case& c : cases) {
        TracedGraph& g = MakeGraph(1);
        g.before = [c](TracedGraph& chart) {
            chart.m_nDateMode = c.dateMode;
            chart.m_nXAxisStyle = c.xAxisStyle;
            chart.m_bAxesRotated = c.rotated;
        };
        const std::string trace = g.Trace(VXRI_TOTAL);
        const std::string label = std::to_string(c.dateMode) + "/" + std::to_string(c.xAxisStyle);
        if (*c.axis) {
            EXPECT_NE(trace.find(c.axis), std::string::npos) << label;
        }
        for (const std::string call : {"DrawXAxis(", "DrawRotatedXAxis(", "DrawDateXAxis("}) {
            const bool expected = std::string(c.axis).rfind(call, 0) == 0;
            EXPECT_EQ(trace.find(call) != std::string::npos, expected) << call << " in " << label;
        }
    }
}

std::vector<LONG> Corners(const BACKAREA& a) { return {a.nLeft, a.nTop, a.nRight, a.nBottom}; }

// Grouped axes outline a recorded area only when it is the only axis or
// group; separated axes always.
TEST_F(GraphDrawingSequenceTest, BackgroundRecordsOfTwoGroupedOrSeparatedAxes) {
    for (int separated : {0, 1}) {
        TracedGraph& g = MakeGraph();
        g.m_nMultiAxisStyle = separated;
        for (size_t a : {0u, 1u}) {
            g.m_anGraphGradientStyle[a] = 1;
            g.m_acrGraphGradientStart[a] = RGB(0, 0, 200);
        }
        ASSERT_TRUE(g.ResetImage(VXRI_EXPORT, 600, 400));
        ASSERT_EQ(g.m_nBackAreas, 2) << "one gradient per band";
        for (int k = 0; k < 2; ++k) {
            const RECT& area = g.m_arcPlotArea[vx::ShownPos(k)];
            EXPECT_EQ(Corners(g.m_aBackAreas[size_t(k)]),
                      (std::vector<LONG>{area.left, area.top, area.right, area.bottom}));
            EXPECT_EQ(g.m_aBackAreas[size_t(k)].bOutline, separated) << "separated " << separated;
        }
    }
}

// The table area's gradient and bitmap go to the background painter in
// the target's pixels, and its frame leaves them unfilled.
TEST_F(GraphDrawingSequenceTest, TheTableAreaRecordsItsBackgroundsInTargetPixels) {
    TracedGraph& g = MakeGraph(1);
    g.m_nTableGradientStyle = 2;
    g.m_crTableGradientStart = RGB(1, 2, 3);
    g.m_crTableGradientEnd = RGB(4, 5, 6);
    g.m_nTableBitmapStyle = 3;
    g.m_strTableBitmap = "1703";
    g.before = [](TracedGraph& chart) {
        chart.m_nActiveGraphTableMode = 1;
        chart.m_rcGraphTable = {1000, 2000, 4000, 3000};
        chart.m_nTargetWidth = 500;
        chart.m_nTargetHeight = 300;
    };
    const std::string trace = g.Trace(VXRI_TOTAL);
    ASSERT_EQ(g.m_nLogicalWidth, 600);
    EXPECT_NE(trace.find("DrawBevelFrame(1, table, 0, data, 0, 1)"), std::string::npos) << trace;
    EXPECT_NE(trace.find("DrawBevelFrame(5, table, 0, data, 0, 1)"), std::string::npos) << trace;
    ASSERT_EQ(g.m_nBackAreas, 2);
    const std::vector<LONG> pixels{1000 * 500 / 600, 2000 * 300 / 400, 4000 * 500 / 600, 3000 * 300 / 400};
    const BACKAREA& gradient = g.m_aBackAreas[0];
    const BACKAREA& bitmap = g.m_aBackAreas[1];
    EXPECT_EQ(Corners(gradient), pixels);
    EXPECT_EQ(gradient.nKind, 0);
    EXPECT_EQ(gradient.crGradientEnd, RGB(4, 5, 6));
    EXPECT_EQ(gradient.nStyle, 2);
    EXPECT_EQ(Corners(bitmap), pixels);
    EXPECT_EQ(bitmap.nKind, 1);
    EXPECT_EQ(bitmap.nBitmapStyle, 3);
    EXPECT_TRUE(bitmap.hBitmap);
    EXPECT_EQ(bitmap.hBitmap, g.m_hTableBitmap) << "kept for later images";
    for (const BACKAREA& a : {gradient, bitmap}) EXPECT_TRUE(a.bOutline);
}

// A name that gives no bitmap leaves a zero handle, and the next image
// tries again.
TEST_F(GraphDrawingSequenceTest, AnAreaBitmapThatCannotBeLoadedIsTriedAgain) {
    TracedGraph& g = MakeGraph(1);
    g.m_anGraphBitmapStyle[0] = 1;
    g.m_astrAreaBitmap[0] = "/nonexistent/area.bmp";
    ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, 600, 400));
    ASSERT_EQ(g.m_nBackAreas, 1);
    EXPECT_EQ(g.m_aBackAreas[0].nKind, 1);
    EXPECT_FALSE(g.m_aBackAreas[0].hBitmap);
    g.m_astrAreaBitmap[0] = "1705";
    ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, 600, 400));
    EXPECT_TRUE(g.m_aBackAreas[0].hBitmap);
}

// A Graph of a few subsets: the grid lies inside the plot, the titles are
// written, and the whole picture matches its golden copy.
TEST_F(GraphDrawingSequenceTest, AGraphOfAFewSubsetsShowsItsFrameGridAxesTitlesAndLegend) {
    constexpr COLORREF kGrid = RGB(0, 0, 0);  // the graph foreground; the subsets have colours
    constexpr int kWidth = 500, kHeight = 360;
    TracedGraph& g = MakeGraph(1);
    g.m_strMainTitle = "Quarterly sales";
    g.m_strSubTitle = "by region";
    ASSERT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, kWidth, kHeight));
    ASSERT_TRUE(g.m_hDisplayMeta);
    vxtest::Canvas canvas(kWidth, kHeight);
    PlayMetaFile(canvas.dc()->GetSafeHdc(), g.m_hDisplayMeta);
    const RECT& plot = g.m_rcPlot;
    const RECT inside{plot.left + 2, plot.top + 2, plot.right - 2, plot.bottom - 2};
    EXPECT_GT(canvas.Count(inside, kGrid), 4 * (inside.right - inside.left)) << "grid lines across the plot";
    const std::string trace = vxtest::MetafileTrace(g.m_hDisplayMeta);
    for (const char* text : {"Quarterly sales", "by region"}) EXPECT_NE(trace.find(text), std::string::npos) << text;
    vxtest::CompareWithGolden(g.m_hDisplayMeta, kWidth, kHeight, "graph_frame_grid_axes");
}

// The sloped data segments of a metafile trace ("line x1,y1 x2,y2"), with
// their offsets in it, and the X of a text ("text x,y TEXT").
struct Segment {
    size_t offset;
    int x1, x2;
};

std::vector<Segment> SlopedSegments(const std::string& trace) {
    std::vector<Segment> segments;
    for (size_t at = trace.find("line "); at != std::string::npos; at = trace.find("\nline ", at + 1)) {
        if (trace[at] == '\n') ++at;
        int x1, y1, x2, y2;
        if (std::sscanf(trace.c_str() + at, "line %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4 && x1 != x2 && y1 != y2)
            segments.push_back({at, x1, x2});
    }
    return segments;
}

int TextX(const std::string& trace, const std::string& text) {
    const size_t at = trace.find(" " + text + "\n");
    if (at == std::string::npos) return -1;
    const size_t start = trace.rfind("text ", at);
    int x = -1, y = -1;
    std::sscanf(trace.c_str() + start, "text %d,%d", &x, &y);
    return x;
}

// A table under the first axis with its columns at the points (placement
// 9): each cell stands at its point's X, and its header column is drawn
// after the data into their layer.
TEST_F(GraphDrawingSequenceTest, APointAlignedTableStandsUnderThePointsWithItsHeaderOverTheData) {
    TracedGraph& g = MakeGraph(1);
    g.m_abTableShow[0] = TRUE;
    g.m_anTableLocation[0] = VXTA_AXIS;
    g.m_anTableAxisPlacement[0] = 9;
    g.m_anTableRows[0] = 2;
    g.m_anTableColumns[0] = 7;
    g.m_abTableHeaderColumn[0] = TRUE;
    g.m_anTableBorder[0] = VXBS_THINLINE;
    for (const std::string row : {"A", "B"}) {
        g.m_aszTableText[0].Add(("Row " + row).c_str());
        for (int p = 1; p <= 6; ++p) g.m_aszTableText[0].Add((row + std::to_string(p)).c_str());
    }
    ASSERT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, 600, 400));
    const std::string data = vxtest::MetafileTrace(g.m_hDataMeta);
    const std::vector<Segment> segments = SlopedSegments(data);
    ASSERT_FALSE(segments.empty());
    std::set<int> pointXs;
    for (const Segment& segment : segments) pointXs.insert({segment.x1, segment.x2});
    ASSERT_EQ(pointXs.size(), 6u) << data;
    std::set<int> cellXs;
    for (int p = 1; p <= 6; ++p)
        for (const std::string row : {"A", "B"}) cellXs.insert(TextX(data, row + std::to_string(p)));
    EXPECT_EQ(cellXs, pointXs);
    const size_t header = data.find(" Row A\n");
    ASSERT_NE(header, std::string::npos);
    EXPECT_GT(header, segments.back().offset) << "after the data";
    EXPECT_LT(TextX(data, "Row A"), *pointXs.begin()) << "left of the first column";
}

}  // namespace
