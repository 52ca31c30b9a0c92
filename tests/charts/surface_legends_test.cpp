// The 3D chart's legends and its graph annotations: the contour range
// texts, the entries and their symbols, the colour scale's labels, the
// areas annotations reserve and what each annotation type draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "frame/chart_host.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "platform/kernel/handle_table.h"
#include "render/image_frame.h"
#include "render/legend_base.h"
#include "render/metafile_colors.h"
#include "render/metafile_records.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::MetafileRecord;
using Records = std::vector<MetafileRecord>;

// Copies the labels into a vector, so one comparison covers number, order and text.
std::vector<std::string> Texts(const NCLabelArray& labels) {
    std::vector<std::string> texts;
    for (int i = 0; i < labels.GetSize(); ++i) texts.push_back(labels.GetLabel(i).GetString());
    return texts;
}

// A 3D chart of the sample sheet in the 5000-unit space over the ranges
// 0..10 of every axis, turned to 30 degrees.
void Prepare(SGraph3D& chart, int polyMode = VXPD_SURFACE) {
    // The order matters: the ranges are set before Reinitialize reads them, and the sizes and the
    // graph area before ComputeProjection, whose results the rotation builds on. An ASSERT that
    // fails here ends this helper but not the test that called it.
    ASSERT_TRUE(chart.InitDefaults());
    chart.m_nPolyMode = polyMode;
    for (int* mode : {&chart.m_nXManualRange, &chart.m_nYManualRange, &chart.m_nZManualRange}) *mode = VXRM_MINMAX;
    chart.m_dXManualMax = chart.m_dYManualMax = chart.m_dZManualMax = 10.0;
    ASSERT_TRUE(chart.Reinitialize());
    chart.m_nLogicalWidth = chart.m_nLogicalHeight = 5000;
    // Ten logical units make one image pixel here, so mixing up the two spaces would show in the
    // results.
    chart.m_nImageWidth = chart.m_nImageHeight = 500;
    chart.m_nTextHeight = 100;
    chart.m_nTextWidth = 60;
    chart.m_rcPlot = RECT{0, 0, 5000, 5000};
    chart.ComputeProjection();
    chart.Rotate(0, 1.0f, 0, 30);
}

// What `draw` records into the chart's data layer.
template <class Draw>
Records RecordedDrawing(CMetaFileDC*& layer, Draw draw) {
    // The layer is a reference to the chart's own pointer, so the code under test draws into this
    // recording without knowing of it.
    layer = vx::NewRecordingDC();
    draw();
    // Close turns the recording into a metafile that this function then owns. The DC is deleted
    // and the chart's pointer cleared, so the chart does not keep a dangling one.
    const HMETAFILE recording = layer->Close();
    delete layer;
    layer = nullptr;
    // The records are read out before the metafile is deleted, and they are used after it is gone.
    Records records = vxtest::MetafileRecords(recording);
    DeleteMetaFile(recording);
    return records;
}

int Count(const Records& records, WORD function) {
    return int(std::count_if(records.begin(), records.end(), [&](const MetafileRecord& r) { return r.function == function; }));
}

// The texts of the TextOut records, in order.
std::vector<std::string> Written(const Records& records) {
    std::vector<std::string> texts;
    // A TextOut record begins with a word holding the length, and the characters follow two bytes
    // in. They need not end with a zero, so the string is built from the length.
    for (const MetafileRecord& r : records)
        if (r.function == META_TEXTOUT) texts.emplace_back(reinterpret_cast<const char*>(r.Bytes() + 2), size_t(r.At(0)));
    return texts;
}

// ---- Legends.

TEST(SurfaceLegend, ContourRangesFollowTheStepOrStartAtTheMinimum) {
    // An interval of 100 is a step of 1.00, as it is stored in hundredths. For data from 0.5 to
    // 4.5 the ranges either start on the step below, at 0, and run to 6, or start at the minimum
    // itself and run to 5.5. In both cases they go on past the maximum.
    const struct {
        BOOL fromMinimum;
        std::vector<std::string> texts;
    } cases[] = {
        {FALSE, {"0.00 to 1.00", "1.00 to 2.00", "2.00 to 3.00", "3.00 to 4.00", "4.00 to 5.00", "5.00 to 6.00"}},
        {TRUE, {"0.50 to 1.50", "1.50 to 2.50", "2.50 to 3.50", "3.50 to 4.50", "4.50 to 5.50"}},
    };
    for (const auto& c : cases) {
        SGraph3D chart;
        Prepare(chart);
        chart.m_dYDataMin = 0.5;
        chart.m_dYDataMax = 4.5;
        chart.m_dContourInterval = 100.0;
        chart.m_bContourFromMinimum = c.fromMinimum;
        chart.m_szYFormat = {'%', '.', '2', 'f'};
        chart.m_n2DContour = VXCT_COLORSTOP;
        chart.m_aszSubsetLabels.RemoveAll();
        for (const char* label : {"North", "South"}) chart.m_aszSubsetLabels.Add(label);
        chart.m_anLegendSubsets.RemoveAll();
        chart.m_anLegendSubsets.Add(1);
        chart.LayoutLegend(5000);
        EXPECT_EQ(Texts(chart.ContourRangeTexts()), c.texts);
        EXPECT_EQ(chart.m_nLegendEntries, int(c.texts.size()));
        // The host's labels and order list stay as it set them.
        EXPECT_EQ(Texts(chart.m_aszSubsetLabels), (std::vector<std::string>{"North", "South"}));
        // The legend was built from contour ranges, and that must not replace the host's own list.
        // The size is asserted because the next line reads entry 0.
        ASSERT_EQ(chart.m_anLegendSubsets.GetSize(), 1);
        EXPECT_EQ(chart.m_anLegendSubsets.GetAt(0), 1u);
    }
}

TEST(SurfaceLegend, ACarelessIntervalMakesNoRangesAndNeverLoops) {
    // A step of zero or less would never reach the maximum. 1e-12 becomes a step of 1e-14, which
    // is too small to change a double near 1e6, so a loop that kept adding it would not end
    // either. The number of ranges is therefore capped.
    for (double interval : {0.0, -100.0, 1e-12}) {
        SGraph3D chart;
        Prepare(chart);
        chart.m_dYDataMin = 0.0;
        chart.m_dYDataMax = 1e6;
        chart.m_dContourInterval = interval;
        chart.m_n2DContour = VXCT_COLORSBOTTOM;
        chart.LayoutLegend(5000);
        EXPECT_LE(chart.ContourRangeTexts().GetSize(), 1025) << interval;
        if (interval <= 0.0) {
            EXPECT_EQ(chart.ContourRangeTexts().GetSize(), 0);
        }
    }
}

// Scatter entries by style: markers + 1 / 13 / 25 by the line width, lines
// + 38 below line type 7 and + 78 from it on; a surface lists only the
// host's extra items, and those only with annotations shown.
TEST(SurfaceLegend, EntriesAndTheirSymbols) {
    // In the first row comparison style 1 makes subset 2 a line, so its symbol comes from line
    // type 9: 9 + 78. In the second row all three subsets are markers, and line width 0 adds 13 to
    // each point type. Extra items get ids from 10000 up, and type 1041 ends as symbol 41.
    const struct {
        const char* name;
        int polyMode, style, comparisonStyle, lineWidth;
        BOOL annotations;
        std::vector<int> ids, symbols;
    } cases[] = {
        {"markers of width class 2", VXPD_SCATTER, 0, 1, 2, FALSE, {0, 1, 2}, {4 + 25, 2 + 25, 9 + 78}},
        {"markers of width class 0", VXPD_SCATTER, 2, 0, 0, FALSE, {0, 1, 2}, {4 + 13, 2 + 13, 3 + 13}},
        {"a surface with its extra items", VXPD_SURFACE, 1, 0, 1, TRUE, {10000, 10001}, {40, 41}},
        {"a surface with annotations off", VXPD_SURFACE, 1, 0, 1, FALSE, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SGraph3D chart;
        Prepare(chart, c.polyMode);
        // The lists below are emptied before they are filled, so that values from the defaults do
        // not shift the indexes.
        chart.m_nSubsets = 3;
        chart.m_nCurPlotStyle = c.style;
        chart.m_nCurComparisonStyle = c.comparisonStyle;
        chart.m_nLineWidth = c.lineWidth;
        chart.m_anSubsetPointTypes.RemoveAll();
        for (UINT type : {4u, 2u, 3u}) chart.m_anSubsetPointTypes.Add(type);
        chart.m_anSubsetLineTypes.RemoveAll();
        for (UINT type : {0u, 1u, 9u}) chart.m_anSubsetLineTypes.Add(type);
        chart.m_aComparisonSubsets.RemoveAll();
        chart.m_aComparisonSubsets.Add(2);
        chart.m_anExtraLegendTypes.RemoveAll();
        for (UINT type : {40u, 1041u}) chart.m_anExtraLegendTypes.Add(type);
        chart.m_aszExtraLegendText.RemoveAll();
        for (const char* text : {"Limit", "Target"}) chart.m_aszExtraLegendText.Add(text);
        chart.m_bShowAnnotations = c.annotations;
        chart.m_n2DContour = VXCT_OFF;
        chart.LayoutLegend(5000);
        std::vector<int> ids, symbols;
        for (int k = 0; k < chart.m_nLegendEntries; ++k) {
            const LEGENDENTRY& e = chart.m_pLegendEntries[k];
            // Entries of a surface that belong to a subset are passed over here; the comparison of
            // the entry count below still catches them.
            if (e.nId < 10000 && c.polyMode != VXPD_SCATTER) continue;
            ids.push_back(e.nId);
            symbols.push_back(e.nSymbol);
        }
        if (c.polyMode == VXPD_SCATTER) {
            EXPECT_EQ(ids, c.ids);
            EXPECT_EQ(symbols, c.symbols);
        } else {
            EXPECT_EQ(ids, c.ids);
            EXPECT_EQ(symbols, c.symbols);
            EXPECT_EQ(chart.m_nLegendEntries, int(c.ids.size())) << "no subset of a surface is listed";
        }
    }
}

TEST(SurfaceLegend, ColorScaleLabelsThinOutWhenCrowded) {
    // The arguments are the height that all labels need and the room there is. A total that just
    // fits keeps every label; otherwise the smallest step that brings the total below the room is
    // taken, and 1 is the answer when none does.
    EXPECT_EQ(vx::ColorScaleLabelStep(18 * 100, 1800), 1) << "18 levels of 100 on 1800 units";
    EXPECT_EQ(vx::ColorScaleLabelStep(40 * 100, 1800), 3) << "4000 / 2 is not below 1800, 4000 / 3 is";
    EXPECT_EQ(vx::ColorScaleLabelStep(1000000, 10), 1) << "no step helps";

    // 18 levels beside a graph area of 2000 with text height 100: every
    // lower bound and the top one are written.
    SGraph3D chart;
    Prepare(chart);
    chart.m_dYDataMin = 0.0;
    chart.m_dYDataMax = 16.5;  // the ranges end on the step above: 17
    chart.m_dContourInterval = 100.0;
    chart.m_szYFormat = {'%', '.', '0', 'f'};
    chart.m_n2DContour = VXCT_COLORSTOP;
    chart.m_bContourColorLegend = TRUE;
    chart.m_nLegendLocation = VXLL_RIGHT;
    chart.m_rcPlot = RECT{0, 0, 4000, 2000};
    chart.m_fLegendTextScale = 1.0f;  // legend text 100 high
    chart.LayoutLegend(4000);
    ASSERT_EQ(chart.ContourRangeTexts().GetSize(), 18);
    // The colour scale is drawn into the legend's layer, not into the data layer that the
    // annotations use.
    const Records records = RecordedDrawing(chart.m_pLegendDC, [&] { chart.DrawContourLegend(); });
    // Each of the 18 levels is one filled rectangle. The texts number one more, since the upper
    // bound of the top level is written after the lower bounds.
    EXPECT_EQ(Count(records, META_RECTANGLE), 18);
    const std::vector<std::string> written = Written(records);
    ASSERT_EQ(written.size(), 19u);
    EXPECT_EQ(written.front(), "0");
    EXPECT_EQ(written.back(), "18") << "the top level's upper bound";

    // 40 levels: every third is labelled, the last too, then its upper bound.
    chart.m_dYDataMax = 38.5;
    // The ranges are worked out during the layout, so it has to run again after the maximum has
    // changed.
    chart.LayoutLegend(4000);
    ASSERT_EQ(chart.ContourRangeTexts().GetSize(), 40);
    const std::vector<std::string> thinned =
        Written(RecordedDrawing(chart.m_pLegendDC, [&] { chart.DrawContourLegend(); }));
    // With a step of 3 the labels are 0, 3 and so on to 39, which makes 14, and the upper bound 40
    // is the fifteenth. The last level, 39, is itself on the step and must not be written twice.
    ASSERT_EQ(thinned.size(), 15u);
    EXPECT_EQ(thinned[1], "3");
    EXPECT_EQ(thinned[13], "39");
    EXPECT_EQ(thinned.back(), "40");
}

// ---- Graph annotations.

struct Mark {
    double x, y, z;
    int type;
    const char* text;
};

// The annotations live in parallel arrays in which one index describes one mark, so all five are
// emptied and refilled together.
void SetMarks(SGraph3D& chart, const std::vector<Mark>& marks) {
    chart.m_adGraphAnnotX.RemoveAll();
    chart.m_adGraphAnnotY.RemoveAll();
    chart.m_adAnnotationZ.RemoveAll();
    chart.m_anGraphAnnotType.RemoveAll();
    chart.m_aszGraphAnnotText.RemoveAll();
    for (const Mark& m : marks) {
        chart.m_adGraphAnnotX.Add(m.x);
        chart.m_adGraphAnnotY.Add(m.y);
        chart.m_adAnnotationZ.Add(m.z);
        chart.m_anGraphAnnotType.Add(UINT(m.type));
        chart.m_aszGraphAnnotText.Add(m.text);
    }
}

// A symbol reserves a square of its text size around its point, 50 to each side for a size of 100,
// and a line point half of that. The symbol at X = 0 reserves nothing because a point on the
// minimum counts as not visible, while a line point beyond the ranges still reserves its area.
TEST(SurfaceAnnotations, VisibleMarksReserveTheirAreas) {
    SGraph3D chart;
    Prepare(chart);
    chart.m_nGraphAnnotTextSize = 100;
    // Runs a point through the chart's own projection, so the expected areas follow the rotation
    // that Prepare set. The result is copied because the next call overwrites the screen fields.
    const auto screen = [&](double x, double y, double z) {
        chart.m_dPointX = x, chart.m_dPointY = y, chart.m_dPointZ = z;
        chart.ProjectDataPoint(TRUE);
        return POINT{chart.m_nPointScreenX, chart.m_nPointScreenY};
    };
    const POINT inside = screen(5, 5, 5), outside = screen(12, 5, 5);
    const struct {
        const char* name;
        std::vector<Mark> marks;
        std::vector<RECT> reserved;
    } cases[] = {
        {"a symbol at the X minimum is not visible", {{0, 5, 5, 3, ""}}, {}},
        {"a symbol inside", {{5, 5, 5, 3, ""}}, {{inside.x - 50, inside.y - 50, inside.x + 50, inside.y + 50}}},
        {"a line point outside the ranges", {{12, 5, 5, 40, ""}},
         {{outside.x - 25, outside.y - 25, outside.x + 25, outside.y + 25}}},
        {"a reserved box without corners", {{5, 5, 5, 103, ""}}, {{0, 0, 100, 100}}},
        {"a text block and a hidden type", {{5, 5, 5, 86, ""}, {5, 5, 5, 30003, ""}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetMarks(chart, c.marks);
        chart.m_aOccupiedRects.RemoveAll();
        chart.ReserveAnnotationAreas();
        // An assertion, because the loop below uses the chart's index to read the expected list.
        ASSERT_EQ(chart.m_aOccupiedRects.GetSize(), int(c.reserved.size()));
        for (int i = 0; i < chart.m_aOccupiedRects.GetSize(); ++i) {
            RECT rc{};
            chart.m_aOccupiedRects.GetAt(i, &rc);
            EXPECT_EQ(rc.left, c.reserved[size_t(i)].left);
            EXPECT_EQ(rc.top, c.reserved[size_t(i)].top);
            EXPECT_EQ(rc.right, c.reserved[size_t(i)].right);
            EXPECT_EQ(rc.bottom, c.reserved[size_t(i)].bottom);
        }
    }
}

// With the two walks of the default placement, line points, box corners
// and point-list starts are drawn (and give hot spots) in both.
TEST(SurfaceAnnotations, EachTypeDrawsItsPrimitives) {
    // The first row has three segments. The one between -60 and -70 lies wholly left of the plot
    // and is left out; the other two, drawn in both walks, make 4 LineTo records. A polyline whose
    // start is missing draws no Polyline record, though its points still give hot spots.
    const struct {
        const char* name;
        std::vector<Mark> marks;
        WORD function;
        int count;
        int hotSpots;
    } cases[] = {
        {"a line with a segment left of the plot", {{5, 5, 5, 38, ""}, {-60, 5, 5, 45, ""}, {-70, 5, 5, 45, ""}, {4, 4, 4, 45, ""}},
         META_LINETO, 4, 4},
        {"a dashed box", {{2, 2, 2, 46, ""}, {8, 8, 8, 47, ""}, {5, 5, 5, 50, ""}}, META_RECTANGLE, 1, 0},
        {"a polygon of three points", {{2, 2, 2, 74, ""}, {8, 2, 2, 75, ""}, {5, 8, 5, 76, ""}}, META_POLYGON, 1, 5},
        {"a polyline without its start", {{8, 2, 2, 75, ""}, {5, 8, 5, 77, ""}}, META_POLYLINE, 0, 3},
        {"a symbol", {{5, 5, 5, 4, ""}}, META_ELLIPSE, 1, 1},
        {"an unknown type", {{5, 5, 5, 250, ""}}, META_ELLIPSE, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SGraph3D chart;
        Prepare(chart, VXPD_SCATTER);
        chart.m_bGraphAnnotHotSpots = TRUE;
        // Hot spots are counted below, so those from the preparation are removed first.
        chart.m_aHotSpots.RemoveAll();
        SetMarks(chart, c.marks);
        const Records records = RecordedDrawing(chart.m_pDataDC, [&] { chart.DrawGraphAnnotations(); });
        EXPECT_EQ(Count(records, c.function), c.count);
        EXPECT_EQ(chart.m_aHotSpots.GetSize(), c.hotSpots);
    }
}

TEST(SurfaceAnnotations, CodedTextsGoFirstAndTakeTheirPlace) {
    SGraph3D chart;
    Prepare(chart, VXPD_SCATTER);
    // The leading bar and its letter are a placement code and are not written: "|rRight" appears
    // as "Right". "Free" comes first in the list but last in the drawing, since it has no code and
    // waits for the second walk.
    SetMarks(chart, {{5, 5, 5, 3, "Free"}, {5, 5, 5, 3, "|rRight"}, {6, 6, 6, 3, "|EUp"}, {7, 7, 7, 86, ""}});
    const Records records = RecordedDrawing(chart.m_pDataDC, [&] { chart.DrawGraphAnnotations(); });
    EXPECT_EQ(Written(records), (std::vector<std::string>{"Right", "Up", "Free"})) << "coded texts in the first walk";
    const auto align = std::find_if(records.begin(), records.end(),
                                    [](const MetafileRecord& r) { return r.function == META_SETTEXTALIGN && r.At(0) == (TA_RIGHT | TA_BOTTOM); });
    EXPECT_NE(align, records.end()) << "r is right-bottom aligned";
}

TEST(SurfaceAnnotations, TextBlocksStayWholeAndMonochromeOnBlackIsWhite) {
    SGraph3D chart;
    Prepare(chart, VXPD_SCATTER);
    // Each line of a block is written with a TextOut of its own. The label is read again
    // afterwards to make sure that it still holds both lines joined by the newline.
    SetMarks(chart, {{5, 5, 5, 84, "first\nsecond"}, {5, 5, 5, 86, ""}, {6, 6, 6, 86, ""}, {5, 5, 5, 38, ""}, {6, 6, 6, 45, ""}});
    chart.m_nViewingStyle = VXVS_MONO;
    // In monochrome, black lines would vanish on this black background, so the pens have to turn
    // white.
    chart.m_crGraphBack = 0;
    const Records records = RecordedDrawing(chart.m_pDataDC, [&] { chart.DrawGraphAnnotations(); });
    EXPECT_EQ(Written(records), (std::vector<std::string>{"first", "second", "first", "second"}));
    EXPECT_EQ(std::string(chart.m_aszGraphAnnotText.GetLabel(0).GetString()), "first\nsecond");
    for (const auto& r : vxtest::ColoredRecords(records))
        if (r.function == META_LINETO) {
            EXPECT_EQ(r.pen, RGB(255, 255, 255));
        }
}

TEST(SurfaceAnnotations, ASurfaceDrawsThemOnlyWhenAskedAndLeavesNoObjects) {
    SGraph3D chart;
    Prepare(chart, VXPD_SURFACE);
    chart.m_nCurPlotStyle = VXPS_SHADING;
    std::vector<Mark> every;
    // Goes through the type numbers from 0 to 110 in one drawing, including numbers with no
    // drawing of their own, and gives every third mark a text with a placement code.
    for (int type = 0; type <= 110; ++type) every.push_back({5, 5, 5, type, type % 3 == 0 ? "|lText" : "Text"});
    SetMarks(chart, every);
    // By default a shaded surface leaves its annotations out altogether, so not a single record is
    // made.
    EXPECT_TRUE(RecordedDrawing(chart.m_pDataDC, [&] { chart.DrawGraphAnnotations(); }).empty());
    chart.m_bAnnotationsOverSurface = TRUE;
    // The count is taken before the drawing and compared after it. RecordedDrawing deletes its own
    // DC and metafile, so a higher number would mean a pen, brush or font that the drawing did not
    // delete.
    const size_t objects = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    const Records records = RecordedDrawing(chart.m_pDataDC, [&] { chart.DrawGraphAnnotations(); });
    // Shows that the drawing really took place; with no records the unchanged object count would
    // mean nothing.
    EXPECT_GT(records.size(), 100u);
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects);
}

}  // namespace
