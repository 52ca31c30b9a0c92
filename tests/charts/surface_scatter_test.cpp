// The 3D chart's scatter, its contour map on the top and bottom planes and
// the partial update of appended points: what each draws on a recording,
// and, as a host drives it, what the partial update puts on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "charts/graph3d/sgraph3d_scatter.h"
#include "charts/window_pixel_changes.h"
#include "frame/window_host.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/image_frame.h"
#include "render/metafile_colors.h"
#include "render/metafile_records.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::MetafileRecord;
using Records = std::vector<MetafileRecord>;

// No height in these tests is negative, so a real point can't be taken for a missing one.
constexpr double kMissing = -1.0;
constexpr int kSolidCircle = 3;

// What `draw` records into the chart's data layer.
template <class Draw>
Records RecordedDrawing(SGraph3D& chart, Draw draw) {
    // The drawing goes to the context that m_pDataDC points to. Close comes before the delete
    // because it hands out the finished metafile, and the pointer is then cleared so that the
    // chart doesn't keep a deleted context. The records are read before DeleteMetaFile frees the
    // recording.
    chart.m_pDataDC = vx::NewRecordingDC();
    draw();
    const HMETAFILE recording = chart.m_pDataDC->Close();
    delete chart.m_pDataDC;
    chart.m_pDataDC = nullptr;
    Records records = vxtest::MetafileRecords(recording);
    DeleteMetaFile(recording);
    return records;
}

int Count(const Records& records, WORD function) {
    return int(std::count_if(records.begin(), records.end(), [&](const MetafileRecord& r) { return r.function == function; }));
}

// A scatter of subsets x points in the 5000-unit space over the ranges
// 0..10 of every axis: point p of subset s at X = 1 + p, Y = 2 + s, Z = 5,
// solid circles, turned to `rotation`.
class ScatterChart {
public:
    // Data, missing value and ranges are in place before Reinitialize runs. The manual ranges hold
    // the axes still, so a test that removes a point doesn't move the others. The sizes and the
    // plot rectangle come before ComputeProjection, and the turn comes last. 5000 logical units
    // over 500 pixels make one pixel ten units wide.
    explicit ScatterChart(int subsets, int points, int rotation = 30) {
        EXPECT_TRUE(chart.InitDefaults());
        chart.m_nPolyMode = VXPD_SCATTER;
        chart.m_nSubsets = subsets;
        chart.m_nPoints = points;
        std::vector<float> x, y, z;
        for (int s = 0; s < subsets; ++s)
            for (int p = 0; p < points; ++p) {
                x.push_back(float(1 + p));
                y.push_back(float(2 + s));
                z.push_back(5.0f);
            }
        chart.m_afXData.SetFromBuffer(x.data(), int(x.size()));
        chart.m_afYData.SetFromBuffer(y.data(), int(y.size()));
        chart.m_afZData.SetFromBuffer(z.data(), int(z.size()));
        chart.m_dNullY = kMissing;
        for (int* mode : {&chart.m_nXManualRange, &chart.m_nYManualRange, &chart.m_nZManualRange}) *mode = VXRM_MINMAX;
        chart.m_dXManualMax = chart.m_dYManualMax = chart.m_dZManualMax = 10.0;
        // Emptied first so that entry s belongs to subset s, whatever InitDefaults left in the
        // array.
        chart.m_anSubsetPointTypes.RemoveAll();
        for (int s = 0; s < subsets; ++s) chart.m_anSubsetPointTypes.Add(kSolidCircle);
        EXPECT_TRUE(chart.Reinitialize());
        chart.m_nLogicalWidth = chart.m_nLogicalHeight = 5000;
        chart.m_nImageWidth = chart.m_nImageHeight = 500;
        chart.m_rcPlot = RECT{0, 0, 5000, 5000};
        chart.m_nElevation = 20;
        chart.CheckElevation();
        chart.ComputeProjection();
        chart.Rotate(0, 1.0f, 0, rotation);
    }

    // Heights lie subset after subset: with five points, point 2 of subset 1 is cell 7. The value
    // goes straight into the chart's array, so the next Draw sees it while the ranges stay fixed.
    void SetY(int subset, int point, double y) { chart.m_afYData.SetAt(subset * chart.m_nPoints + point, float(y)); }

    // Uses the chart's own projection, so that expected positions are rounded as the chart rounds
    // them. Each call overwrites the chart's current point and its screen position.
    POINT Screen(double x, double y, double z) {
        chart.m_dPointX = x;
        chart.m_dPointY = y;
        chart.m_dPointZ = z;
        chart.ProjectDataPoint(TRUE);
        return {chart.m_nPointScreenX, chart.m_nPointScreenY};
    }

    // Style 0 draws markers, 1 lines, 2 both and 3 curtains.
    Records Draw(int style) {
        return RecordedDrawing(chart, [&] { chart.DrawScatter(style); });
    }

    SGraph3D chart;
};

TEST(SurfaceScatter, MarkerSizesFollowTheLogicalWidthWithAPixelMinimum) {
    // The base is 5000 * 0.003 = 15 units. An aspect of 2 doubles the height to 30, while 0.5
    // doubles the width instead, so the smaller side stays 15. In the 200-unit case 0.6 is cut to
    // 0 and the minimum of two pixels applies, one pixel being one unit there. Point sizes outside
    // 0..2 are written back as the nearest limit: 5 becomes 2 and -3 becomes 0.
    const struct {
        int pointSize, logicalWidth, imageWidth, imageHeight;
        float aspect;
        int width, height, storedSize;
    } cases[] = {
        {0, 5000, 1000, 500, 2.0f, 15, 30, 0},  // m / D = 0.002 stays below 0.003
        {0, 200, 200, 150, 1.0f, 2, 2, 0},      // trunc(0.6) = 0; two pixels at least
        {5, 5000, 1000, 500, 1.0f, 18, 18, 2},  // the size class is held at 2
        {-3, 5000, 1000, 1000, 0.5f, 30, 15, 0},
    };
    for (const auto& c : cases) {
        SGraph3D chart;
        chart.m_nPointSize = c.pointSize;
        chart.m_nLogicalWidth = c.logicalWidth;
        chart.m_nImageWidth = c.imageWidth;
        chart.m_nImageHeight = c.imageHeight;
        chart.m_fAspect = c.aspect;
        int width = 0, height = 0;
        chart.GetMarkerSize(&width, &height, 0.003f);
        EXPECT_EQ(width, c.width) << "point size " << c.pointSize;
        EXPECT_EQ(height, c.height) << "point size " << c.pointSize;
        EXPECT_EQ(chart.m_nPointSize, c.storedSize);
    }
}

TEST(SurfaceScatter, ThePlotToleranceSkipsAMarkerWithinItsReach) {
    ScatterChart s(1, 2);
    // The second point's X so that it lands 2 units from the first.
    const POINT first = s.Screen(1.0, 2.0, 5.0);
    // Steps of 0.0001 move the point by far less than one unit, so the loop stops at a distance of
    // exactly 2 instead of jumping past it. The distance is the larger of the horizontal and the
    // vertical difference.
    double x = 1.0;
    POINT second = first;
    while (std::max(std::abs(second.x - first.x), std::abs(second.y - first.y)) < 2) second = s.Screen(x += 1e-4, 2.0, 5.0);
    ASSERT_EQ(std::max(std::abs(second.x - first.x), std::abs(second.y - first.y)), 2);
    s.chart.m_afXData.SetAt(1, float(x));
    // The markers are 2 units apart, yet a tolerance of 3 still draws both and only 30 drops the
    // second. The setting is therefore not compared with logical units one to one.
    for (const auto& [tolerance, markers] : {std::pair{3, 2}, {30, 1}}) {
        s.chart.m_nPlotTolerance = tolerance;
        EXPECT_EQ(Count(s.Draw(0), META_ELLIPSE), markers) << "tolerance " << tolerance;
    }
}

TEST(SurfaceScatter, CurtainsGoBackToFrontWhenTurnedAndCloseOnTheFloor) {
    // The first colour outlines every curtain, and the next three fill subsets 0, 1 and 2. All
    // subsets lie at Z = 5, so the change of order comes from the angle alone: 30 degrees paints
    // them in subset order, 180 degrees in reverse.
    const COLORREF colors[] = {0x000001, 0x0000A0, 0x00A000, 0xA00000};
    for (const auto& [rotation, order] :
         {std::pair{30, std::vector<COLORREF>{colors[1], colors[2], colors[3]}}, {180, {colors[3], colors[2], colors[1]}}}) {
        ScatterChart s(3, 4, rotation);
        s.chart.m_acrSubsetColors.RemoveAll();
        for (COLORREF c : colors) s.chart.m_acrSubsetColors.Add(c);
        std::vector<COLORREF> brushes;
        for (const auto& r : vxtest::ColoredRecords(s.Draw(3)))
            if (r.function == META_POLYGON) {
                brushes.push_back(r.brush);
                EXPECT_EQ(r.pen, colors[0]) << "the outline is the first colour";
            }
        EXPECT_EQ(brushes, order) << "rotation " << rotation;
    }
}

TEST(SurfaceScatter, AMissingValueSplitsALineAndACurtainPassesOverIt) {
    // Without slot 2 the line has two runs, 0-1 and 3-4, each with one move and one line. Without
    // slot 4 one run of four points remains, with three lines. A curtain has one corner for each
    // point present and two more on the floor, so five points make 7 corners and four make 6.
    const struct {
        const char* name;
        int missing;
        int moves, lines, curtainPoints;
    } cases[] = {
        {"a gap in the middle", 2, 2, 2, 6},
        {"the last slot missing", 4, 1, 3, 6},
        {"nothing missing", -1, 1, 4, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScatterChart s(1, 5);
        if (c.missing >= 0) s.SetY(0, c.missing, kMissing);
        const Records line = s.Draw(1);
        EXPECT_EQ(Count(line, META_MOVETO), c.moves);
        EXPECT_EQ(Count(line, META_LINETO), c.lines);
        const auto curtains = vxtest::RecordPaths(s.Draw(3), META_POLYGON);
        ASSERT_EQ(curtains.size(), 1u) << "one curtain, closed even without its last slot";
        ASSERT_EQ(int(curtains[0].size()), c.curtainPoints);
        // The curtain starts on the floor below the first point and ends on the floor below the
        // last point present. With slot 4 missing that is point 3 at X = 4, so a curtain must be
        // closed even when the loop ends on a missing value.
        const int last = c.missing == 4 ? 3 : 4;
        const POINT floor = s.Screen(1.0 + last, 0.0, 5.0);
        EXPECT_EQ(curtains[0].back(), std::make_pair(int(floor.x), int(floor.y))) << "below the last point reached";
        const POINT start = s.Screen(1.0, 0.0, 5.0);
        EXPECT_EQ(curtains[0].front(), std::make_pair(int(start.x), int(start.y)));
    }
}

TEST(SurfaceScatter, HotSpotsAndPassesFollowTheStyle) {
    // Three points give three hot spots in every style, even where no ellipse is drawn. Marking
    // points adds a second pass, so style 0 records 3 + 3 ellipses, but that pass must not add the
    // hot spots again.
    const struct {
        int style;
        BOOL markPoints;
        int hotSpots, ellipses;
    } cases[] = {
        {0, FALSE, 3, 3}, {1, FALSE, 3, 0}, {2, FALSE, 3, 3}, {3, FALSE, 3, 0},
        {0, TRUE, 3, 6},  // the mark-points pass circles every marker
    };
    for (const auto& c : cases) {
        ScatterChart s(1, 3);
        s.chart.m_bDataHotSpots = TRUE;
        s.chart.m_bMarkPoints = c.markPoints;
        s.chart.m_aHotSpots.RemoveAll();
        const Records records = s.Draw(c.style);
        EXPECT_EQ(s.chart.m_aHotSpots.GetSize(), c.hotSpots) << "style " << c.style;
        EXPECT_EQ(Count(records, META_ELLIPSE), c.ellipses) << "style " << c.style;
    }
}

TEST(SurfaceScatter, DataLabelTextsFollowTheirSource) {
    SGraph3D chart;
    ASSERT_TRUE(chart.InitDefaults());
    chart.m_nSubsets = 2;
    chart.m_nPoints = 3;
    chart.m_strNumberFormat = "%.1f";
    chart.m_szListSep = {';', 0, 0, 0, 0};
    chart.m_aszPointLabels.RemoveAll();
    for (const char* label : {"Mon", "Tue", "Wed"}) chart.m_aszPointLabels.Add(label);
    chart.m_aDataLabels.RemoveAll();
    for (int i = 0; i < 6; ++i) chart.m_aDataLabels.Add(CString(std::string(300, char('a' + i)).c_str()));
    // A value label holds X, the list separator and Y, each in the number format. The
    // 300-character labels and the 14-digit number must come through whole. Each text begins with
    // a blank, which is all that remains for VXDT_NONE and for an unknown source.
    const struct {
        int source;
        std::string text;
    } cases[] = {
        {VXDT_VALUE, " 12345678901234.5;2.5"},  // no number is cut
        {VXDT_POINTLABEL, " Wed"},
        {VXDT_LABELTEXT, " " + std::string(300, 'f')},  // subset 1, point 2 in subset-major order
        {VXDT_NONE, " "},
        {7, " "},
    };
    for (const auto& c : cases) {
        chart.m_nDataLabelSource = c.source;
        EXPECT_EQ(vx::ScatterLabelText(chart, 1, 2, 12345678901234.5, 2.5), c.text) << "source " << c.source;
    }
    // Point 2 of subset 1 is the last of the 2 x 3 cells, so both orders number it 5: 1 * 3 + 2 by
    // subset and 2 * 2 + 1 by point. Only the cell (1, 0) tells them apart: it is 3 by subset and
    // would be 1 by point.
    chart.m_bSubsetMajor = FALSE;
    EXPECT_EQ(vx::ScatterDataIndex(chart, 1, 2), 5);
    chart.m_bSubsetMajor = TRUE;
    EXPECT_EQ(vx::ScatterDataIndex(chart, 1, 2), 5);
    EXPECT_EQ(vx::ScatterDataIndex(chart, 1, 0), 3);
}

// ---- The contour map.

// A grid of 2 x 2 heights (one cell) or more, X = point, Z = subset, over
// the ranges 0..10, its map on the top or the bottom plane.
class ContourChart {
public:
    ContourChart(std::vector<float> heights, int points, double step) {
        EXPECT_TRUE(chart.InitDefaults());
        chart.m_nPoints = points;
        // The number of heights must be a multiple of points; a remainder would belong to no
        // subset.
        chart.m_nSubsets = int(heights.size()) / points;
        std::vector<float> x, z;
        for (int i = 0; i < int(heights.size()); ++i) {
            x.push_back(float(i % points));
            z.push_back(float(i / points));
        }
        chart.m_afXData.SetFromBuffer(x.data(), int(x.size()));
        chart.m_afYData.SetFromBuffer(heights.data(), int(heights.size()));
        chart.m_afZData.SetFromBuffer(z.data(), int(z.size()));
        EXPECT_TRUE(chart.Reinitialize());
        chart.m_nLogicalWidth = chart.m_nLogicalHeight = 5000;
        chart.m_rcPlot = RECT{0, 0, 5000, 5000};
        chart.ComputeProjection();
        chart.Rotate(0, 1.0f, 0, 30);
        // Set after Reinitialize, because computing the axis scales stores the Y grid step in this
        // field. The interval is held in hundredths, so a step of 1 becomes 100.
        chart.m_dContourInterval = step * 100.0;
        chart.m_n2DContour = VXCT_LINESTOP;
    }

    Records Draw(BOOL fill) {
        return RecordedDrawing(chart, [&] { chart.DrawContours(fill); });
    }

    SGraph3D chart;
};

TEST(SurfaceContours, LevelsComeFromTheStepTheMinimumOrTheManualRange) {
    // Both ends count when a level falls on them: 0, 2.5, 5, 7.5 and 10 make five. From the
    // minimum the levels run 0.3, 1.3 and so on to 9.3, the last one below 9.8, which makes ten.
    // Range mode 3 ignores the data and takes 2, 3 and 4 from the manual start and end.
    const struct {
        const char* name;
        double min, max, step;
        BOOL fromMinimum;
        int rangeMode;
        float first;
        int count;
    } cases[] = {
        {"heights 0 to 10 in steps of 2.5", 0.0, 10.0, 2.5, FALSE, 0, 0.0f, 5},
        {"from the minimum", 0.3, 9.8, 1.0, TRUE, 0, 0.3f, 10},
        {"range mode 3 from 2 to 4", 0.3, 9.8, 1.0, FALSE, 3, 2.0f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SGraph3D chart;
        chart.m_dYDataMin = c.min;
        chart.m_dYDataMax = c.max;
        chart.m_dContourInterval = c.step * 100.0;
        chart.m_bContourFromMinimum = c.fromMinimum;
        chart.m_dContourRangeMode = c.rangeMode;
        chart.m_dContourStart = 2.0;
        chart.m_dContourEnd = 4.0;
        const vx::contour::Levels levels = chart.ContourBandLevels();
        EXPECT_EQ(levels.count, c.count);
        EXPECT_FLOAT_EQ(levels.first, c.first);
    }
}

// One cell with corners A (0, 0), B (1, 0), C (0, 1), D (1, 1) by height,
// at the one level of a manual range.
TEST(SurfaceContours, OneCellGivesItsLinesOrBands) {
    // With heights 0, 2, 0, 2 the level 1 crosses A-B and C-D halfway, and the band keeps the side
    // of B and D. In the saddle A and D are high, so all four edges are crossed and two separate
    // segments result. Level 1.5 meets only corner D, where both crossings coincide in one line
    // without length. A band reaches from its level up to the next step, here 1 to 2: a flat cell
    // at 1.5 is filled whole, and one at 3 is not touched.
    const struct {
        const char* name;
        std::vector<float> heights;  // A, B, C, D
        double level;
        BOOL fill, rotating;
        int lines, polygons;
        std::vector<int> polygonPoints;
    } cases[] = {
        // The crossing on A-B, B, D, the crossing on C-D.
        {"half the cell above the level", {0, 2, 0, 2}, 1.0, TRUE, FALSE, 0, 1, {4}},
        {"a saddle gives two segments", {2, 0, 0, 2}, 1.0, FALSE, FALSE, 2, 0, {}},
        {"a level on one corner only crosses both its edges there", {0, 1, 1, 1.5f}, 1.5, FALSE, FALSE, 1, 0, {}},
        {"bands while turning in wire frame are lines", {0, 2, 0, 2}, 1.0, TRUE, TRUE, 1, 0, {}},
        {"a cell wholly above the level and its step is left to a higher one", {3, 3, 3, 3}, 1.0, TRUE, FALSE, 0, 0, {}},
        {"a cell within one step above the level is painted whole", {1.5f, 1.5f, 1.5f, 1.5f}, 1.0, TRUE, FALSE, 0, 1, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContourChart contour(c.heights, 2, 1.0);
        contour.chart.m_dContourRangeMode = 3;
        // Equal start and end leave a single level, so every recorded shape belongs to it.
        contour.chart.m_dContourStart = contour.chart.m_dContourEnd = c.level;
        contour.chart.m_bInteractive = c.rotating;
        // Set in every case, but it takes effect only while m_bInteractive is on: the first and
        // fourth cases differ in that flag alone, and the band turns into a line.
        contour.chart.m_nRotationDetail = VXRD_WIREFRAME;
        const Records records = contour.Draw(c.fill);
        EXPECT_EQ(Count(records, META_LINETO), c.lines);
        const auto polygons = vxtest::RecordPaths(records, META_POLYGON);
        ASSERT_EQ(int(polygons.size()), c.polygons);
        for (size_t i = 0; i < polygons.size() && i < c.polygonPoints.size(); ++i)
            EXPECT_EQ(int(polygons[i].size()), c.polygonPoints[i]) << "polygon " << i;
    }
}

TEST(SurfaceContours, TheMapLiesOnItsPlaneAndACarelessStepDrawsNothing) {
    ContourChart contour({0, 2, 0, 2}, 2, 1.0);
    const auto yOf = [&](int plane) {
        contour.chart.m_n2DContour = plane;
        const Records records = contour.Draw(FALSE);
        const auto line = std::find_if(records.begin(), records.end(), [](const MetafileRecord& r) { return r.function == META_LINETO; });
        // A metafile stores the parameters of LineTo in reverse, so the first one is y. INT_MIN
        // stands for a drawing without lines and is ruled out below, since it would pass as the
        // higher plane.
        return line == records.end() ? INT_MIN : line->At(0);
    };
    const int top = yOf(VXCT_LINESTOP), bottom = yOf(VXCT_LINESBOTTOM);
    ASSERT_NE(top, INT_MIN);
    EXPECT_LT(top, bottom) << "the top plane is drawn above the floor";
    // Steps of 0 and -1 would never get from the lowest height to the highest, and 1e-9 would need
    // two billion levels for heights of 0 to 2. All three must end without a shape instead of a
    // loop that doesn't finish.
    for (double step : {0.0, -1.0, 1e-9}) {
        contour.chart.m_dContourInterval = step * 100.0;
        const Records records = contour.Draw(TRUE);
        EXPECT_EQ(Count(records, META_POLYGON) + Count(records, META_LINETO), 0) << "step " << step;
    }
}

// ---- The partial update.

TEST(SurfacePartialUpdate, ThePointListsJoinLinesToTheOldPoints) {
    using Points = std::vector<UINT>;
    SGraph3D chart;
    chart.m_nPoints = 20;
    // Lines and curtains start one point early, at 9 for new points from 10, so that they join the
    // old picture; markers alone need no such point. The range is cut to the 20 points: 100 points
    // from 18 end at 19, and 7 points from -5 leave 0 and 1. INT_MAX points from INT_MIN end
    // before point 0, which gives an empty list. The result is still true there, because it tells
    // whether the style can be drawn and not whether points were found.
    const struct {
        int style;
        BOOL comparison;
        int first, count;
        bool drawn;
        Points points;
    } cases[] = {
        {1, FALSE, 0, 5, true, {0, 1, 2, 3, 4}},
        {1, FALSE, 10, 5, true, {9, 10, 11, 12, 13, 14}},
        {0, FALSE, 10, 5, true, {10, 11, 12, 13, 14}},
        {3, FALSE, 10, 2, true, {9, 10, 11}},
        {2, TRUE, 10, 2, true, {9, 10, 11}},
        {3, TRUE, 10, 2, false, {}},  // no curtain among the comparison styles
        {4, FALSE, 10, 2, false, {}},
        {1, FALSE, 18, 100, true, {17, 18, 19}},
        {1, FALSE, INT_MIN, INT_MAX, true, {}},
        {0, FALSE, -5, 7, true, {0, 1}},
    };
    for (const auto& c : cases) {
        NCUIntArray list;
        EXPECT_EQ(chart.ListPartialPoints(list, c.style, c.comparison, c.first, c.count), c.drawn);
        Points points;
        for (int i = 0; i < list.GetSize(); ++i) points.push_back(list.GetAt(i));
        EXPECT_EQ(points, c.points) << "style " << c.style << " from " << c.first;
    }
}

using vx::testing::WindowHost;
using vxp::testing::ReadPixels;

// Slots 15 to 19 of each track exist from the start but hold the missing value until AppendPoints
// fills them.
constexpr int kTracks = 2, kTrackPoints = 20, kShown = 15;

// Heights run from 1 to 10.6, inside the fixed range of 0 to 12 and never equal to the missing
// value.
float TrackHeight(int s, int p) { return 1.0f + 0.4f * float(p) + 2.0f * float(s); }

using vxtest::DifferingPixels;
using vxtest::Repaint;

class SurfacePartialUpdateHost : public WindowHost {
protected:
    // A windowed 3D scatter of two tracks over fixed ranges, its last five
    // points missing, painted through its kept memory bitmap.
    RBaseEnt& MakePaintedScatter(int style, int polyMode = VXPD_SCATTER) {
        RBaseEnt& chart = MakeChart(VXOT_SGRAPH3D);
        VXnset(chartHandle, VXP_nSUBSETS, kTracks);
        VXnset(chartHandle, VXP_nPOINTS, kTrackPoints);
        std::vector<float> x, y, z;
        for (int s = 0; s < kTracks; ++s)
            for (int p = 0; p < kTrackPoints; ++p) {
                x.push_back(float(p) / 2.0f);
                y.push_back(p < kShown ? TrackHeight(s, p) : float(kMissing));
                z.push_back(2.0f + 5.0f * float(s));
            }
        VXvset(chartHandle, VXP_afXDATA, x.data(), int(x.size()));
        VXvset(chartHandle, VXP_afYDATA, y.data(), int(y.size()));
        VXvset(chartHandle, VXP_afZDATA, z.data(), int(z.size()));
        VXvset(chartHandle, VXP_dNULLDATAVALUE, &kMissing, 1);
        VXnset(chartHandle, VXP_nPOLYMODE, polyMode);
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, style);
        // Fixed ranges are what makes the comparison with a rebuild possible: with automatic ones
        // the appended heights would change the scales, and the points already painted would move.
        const double low = 0.0, high = 12.0;
        for (const auto& [mode, min, max] : {std::tuple{VXP_nXRANGEMODE, VXP_dXMANUALMIN, VXP_dXMANUALMAX},
                                              {VXP_nYRANGEMODE, VXP_dYMANUALMIN, VXP_dYMANUALMAX},
                                              {VXP_nZRANGEMODE, VXP_dZMANUALMIN, VXP_dZMANUALMAX}}) {
            VXnset(chartHandle, mode, VXRM_MINMAX);
            VXvset(chartHandle, min, &low, 1);
            VXvset(chartHandle, max, &high, 1);
        }
        const int solid[kTracks] = {VXLT_THINSOLID, VXLT_THINSOLID};
        VXvset(chartHandle, VXP_anSUBSETLINETYPES, solid, kTracks);
        // The partial update draws over the kept bitmap and refuses to run without it, so this
        // setting is a precondition for the tests that expect it to draw.
        VXnset(chartHandle, VXP_bUSEMEMORYBITMAP, TRUE);
        VXnset(chartHandle, VXP_bFORCEUPDATE, FALSE);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        // The picture has to reach the bitmap before a partial update: an image built but not yet
        // painted makes VXpartialresetimage return 0.
        Repaint(chartHandle);
        return chart;
    }

    // Only heights are written, since X and Z of these slots were set with the rest. Each cell has
    // the index s * 20 + p, so point 15 of the second track is cell 35. The writes leave a
    // reinitialize pending, which the partial update must neither need nor clear.
    void AppendPoints() {
        for (int s = 0; s < kTracks; ++s)
            for (int p = kShown; p < kTrackPoints; ++p) {
                const float v = TrackHeight(s, p);
                VXvsetcell(chartHandle, VXP_afYDATA, s * kTrackPoints + p, &v);
            }
    }
};

TEST_F(SurfacePartialUpdateHost, AppendedPointsDrawOverTheKeptPictureAsARebuildWould) {
    // The curtain of the new points has an outline of its own where it
    // joins the old one; markers and lines land as a rebuild puts them.
    for (const auto& [style, mostDiffering] : {std::pair{0, 10}, {2, 10}, {3, 400}}) {
        SCOPED_TRACE(style);
        RBaseEnt& chart = MakePaintedScatter(style);
        // Three pictures are compared: the one before the new points, the one after the partial
        // update and the one after a full rebuild. The first guards against an update that draws
        // nothing, the last against one that draws in the wrong place.
        const auto before = ReadPixels(chartHandle);
        AppendPoints();
        // Kept to show that the partial update draws the new points without replacing the metafile
        // of the whole data, and that it leaves no temporary context or point list in the chart.
        const HMETAFILE dataLayer = chart.m_hDataMeta;
        ASSERT_TRUE(chart.m_bReinitPending);
        EXPECT_EQ(VXpartialresetimage(chartHandle, kShown, kTrackPoints - kShown), 1);
        EXPECT_TRUE(chart.m_bReinitPending) << "the host's reinitialize still waits";
        EXPECT_EQ(chart.m_hDataMeta, dataLayer) << "the data layer keeps the whole data";
        EXPECT_EQ(chart.m_pDataDC, nullptr);
        EXPECT_EQ(static_cast<SGraph3D&>(chart).m_pDrawPoints, nullptr);
        Repaint(chartHandle);
        const auto partial = ReadPixels(chartHandle);
        // Rebuilds the same data from the start as the reference picture.
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        Repaint(chartHandle);
        const auto total = ReadPixels(chartHandle);
        EXPECT_GT(DifferingPixels(before, partial), 20) << "the appended points show";
        EXPECT_LT(DifferingPixels(partial, total), mostDiffering);
        VXdestroy(chartHandle);
    }
    // The loop has destroyed the last chart, so the fixture must not keep its handle.
    chartHandle = HWND();
}

// The pictures of the four styles in the first subset's colour: markers,
// a thin line, both, and a curtain that fills far more than either.
TEST_F(SurfacePartialUpdateHost, EachScatterStyleShowsItsShapes) {
    std::vector<int> counts;
    for (int style = 0; style <= 3; ++style) {
        RBaseEnt& chart = MakePaintedScatter(style);
        const COLORREF first = chart.m_acrSubsetColors.GetAt(0);
        // The curtains take the colours after the first, which outlines them.
        const auto pixels = ReadPixels(chartHandle);
        // With two tracks, colours 1 and 2 are the fills. Counting the first colour here would
        // find only the outlines.
        counts.push_back(style == 3 ? pixels.Count(chart.m_acrSubsetColors.GetAt(1)) + pixels.Count(chart.m_acrSubsetColors.GetAt(2))
                                    : pixels.Count(first));
        VXdestroy(chartHandle);
    }
    chartHandle = HWND();
    EXPECT_GT(counts[0], 20) << "markers";
    EXPECT_GT(counts[1], 20) << "a line";
    EXPECT_GT(counts[2], std::max(counts[0], counts[1])) << "both";
    EXPECT_GT(counts[3], 4 * counts[2]) << "a curtain";
}

// The colour bands of a surface on its top plane lie above those on its
// bottom plane; the lines are drawn in the text colour.
TEST_F(SurfacePartialUpdateHost, TheContourMapShowsOnTheTopOrTheBottomPlane) {
    // Returns the mean pixel row of one band colour, so that two planes can be compared by a
    // single number. It uses EXPECT throughout, because a googletest ASSERT returns without a
    // value and can't be used in a function that returns one.
    const auto bandRows = [&](int plane) {
        const RBaseEnt& chart = MakeChart(VXOT_SGRAPH3D);
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, VXPS_WIREFRAME);
        VXnset(chartHandle, VXP_nELEVATION, 20);
        VXnset(chartHandle, VXP_n2DCONTOUR, plane);
        VXnset(chartHandle, VXP_bUSEMEMORYBITMAP, TRUE);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        Repaint(chartHandle);
        const auto pixels = ReadPixels(chartHandle);
        // The second level's colour: the first is the wire frame's too.
        const COLORREF second = chart.m_acrSubsetColors.GetAt(1);
        double sum = 0.0;
        int n = 0;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (pixels.At(x, y) == second) sum += y, ++n;
        VXdestroy(chartHandle);
        chartHandle = HWND();
        EXPECT_GT(n, 200) << "plane " << plane;
        // The expectation above doesn't stop the test, so an empty count still has to be kept out
        // of the division.
        return n > 0 ? sum / n : 0.0;
    };
    const double top = bandRows(VXCT_COLORSTOP), bottom = bandRows(VXCT_COLORSBOTTOM);
    // Rows grow downwards, so the top plane has the smaller mean; the margin of 20 rows keeps a
    // slight shift from passing as a different plane.
    EXPECT_LT(top + 20.0, bottom);
}

TEST_F(SurfacePartialUpdateHost, NothingIsDrawnWithoutAScatterOrAPaintedBitmap) {
    // Each case starts from the same painted chart in style 1, which a partial update could
    // extend, and breaks one precondition: the chart type, the bitmap, a paint after the last
    // build, or valid data.
    const struct {
        const char* what;
        int polyMode;
        void (*change)(RBaseEnt& chart, HWND handle);
    } cases[] = {
        {"a surface", VXPD_SURFACE, [](RBaseEnt&, HWND) {}},
        {"no memory bitmap", VXPD_SCATTER, [](RBaseEnt& c, HWND h) {
             VXnset(h, VXP_bUSEMEMORYBITMAP, FALSE);
             c.m_bCacheDirty = TRUE;
             Repaint(h);
         }},
        {"an image built since the last paint", VXPD_SCATTER, [](RBaseEnt&, HWND h) { VXresetimage(h, 0, 0); }},
        {"invalid data", VXPD_SCATTER, [](RBaseEnt& c, HWND) { c.m_bDataValid = FALSE; }},
    };
    for (const auto& c : cases) {
        RBaseEnt& chart = MakePaintedScatter(1, c.polyMode);
        c.change(chart, chartHandle);
        const auto before = ReadPixels(chartHandle);
        AppendPoints();
        EXPECT_EQ(VXpartialresetimage(chartHandle, kShown, kTrackPoints - kShown), 0) << c.what;
        // A refused update has to leave the chart as it was: a partial flag or data context left
        // behind could affect the next normal build.
        EXPECT_FALSE(chart.m_bPartialImage) << c.what;
        EXPECT_EQ(chart.m_pDataDC, nullptr) << c.what;
        VXdestroy(chartHandle);
    }
    chartHandle = HWND();
}

}  // namespace
