// Areas, ribbons and the fast polyline of one axis, read back from the
// data layer as the polygons and polylines they drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "graph2d/plot_chart.h"
#include "render/drawing_test_support.h"
#include "render/golden_picture.h"
#include "render/metafile_lines.h"
#include "platform/kernel/handle_table.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::MetafileRecord;
using vxtest::RecordPaths;

constexpr int kLineShadows = 3177;
constexpr int kAreaNoOutline = 3061;

// The plot of the chart is 64..576 by 48..432 logical units; a Y range of
// 0..96 puts 4 units to a value.
constexpr int kPlotBottom = 432;

using Spot = vxtest::RecordPoint;
using Path = std::vector<Spot>;


Path Shifted(Path path, int dx, int dy) {
    for (Spot& s : path) s = {s.first + dx, s.second + dy};
    return path;
}

// The pens created, as style, width and colour.
std::vector<std::vector<WORD>> CreatedPens(const std::vector<MetafileRecord>& records) {
    std::vector<std::vector<WORD>> pens;
    for (const MetafileRecord& r : records)
        if (r.function == META_CREATEPENINDIRECT) pens.push_back(r.params);
    return pens;
}

// A brush record's colour: style, then the colour's two words.
std::vector<COLORREF> BrushColors(const std::vector<MetafileRecord>& records) {
    std::vector<COLORREF> colors;
    for (const MetafileRecord& r : records)
        if (r.function == META_CREATEBRUSHINDIRECT) colors.push_back(COLORREF(r.params[1] | (DWORD(r.params[2]) << 16)));
    return colors;
}

class AreaFamilyTest : public vxtest::PlotChartTest {
protected:
    void Plot() override {
        graph->m_bImagePointHotSpots = TRUE;
        if (geometry) geometry(*graph);
        if (routine)
            routine(*graph);
        else if (mode < 0)
            PlotChartTest::Plot();
        else
            graph->PlotAreaFamily(0, mode);
    }

    // A chart of `data` on the Y range 0..96, without shadows.
    BaseGrph& MakeAreas(const vxtest::PlotData& data) {
        BaseGrph& g = MakeChart(data);
        VXnset(hChart, VXP_nDATASHADOWS, 0);
        VXnset(hChart, VXP_nYRANGEMODE, VXRM_MINMAX);
        g.m_adYManualMin[0] = 0;
        g.m_adYManualMax[0] = 96;
        return g;
    }

    // Where point i (1-based) of value y of a Graph lies.
    Spot At(int i, double y) const {
        const vx::ShownPos first{0};
        const double x = double(graph->m_rcPlot.left) + (i - graph->m_dXDrawnMin) * graph->m_dXUnitsToLogical;
        return {int(x), int(double(graph->m_arcAxisArea[first].bottom) - (y - graph->m_adYMin[first]) *
                                                                          graph->m_adYScale[first])};
    }
    Path Line(const std::vector<double>& ys) const {
        Path path;
        for (size_t i = 0; i < ys.size(); ++i)
            if (ys[i] != 0) path.push_back(At(int(i) + 1, ys[i]));
        return path;
    }
    // The line closed down to the base y.
    static Path OnBase(Path line, int base) {
        line.insert(line.begin(), {line.front().first, base});
        line.push_back({line.back().first, base});
        return line;
    }

    std::vector<Path> Polygons() const { return RecordPaths(DataRecords(), META_POLYGON); }
    std::vector<Path> Polylines() const { return RecordPaths(DataRecords(), META_POLYLINE); }

    int mode = 0;  // -1: through the dispatch
    std::function<void(BaseGrph&)> geometry;
    std::function<void(BaseGrph&)> routine;  // in place of the area family
    std::vector<std::vector<WORD>> expectedPens;
};

// A Y of 0 is the null value: missing points are left out and their
// neighbours joined directly.
TEST_F(AreaFamilyTest, AreaIsFilledFromItsLineDownToTheBase) {
    MakeAreas({.y = {20, 0, 40, 60}});
    Build();
    const Path line = Line({20, 0, 40, 60});
    const std::vector<Path> expected = {OnBase(line, kPlotBottom)};
    EXPECT_EQ(Polygons(), expected);
    EXPECT_EQ(Polylines(), std::vector<Path>{line});
}

// Values without a place are left out like the null value: NaN, and 0 or
// below on a logarithmic axis.
TEST_F(AreaFamilyTest, ValuesWithoutAPlaceAreMissing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    MakeAreas({.y = {10, nan, -5, 100}});
    geometry = [](BaseGrph& g) {
        const vx::ShownPos first{0};
        g.m_abYLog[first] = TRUE;
        g.m_adYMin[first] = 0.0;  // decades: 1 to 100
        g.m_adYScale[first] = double(g.m_arcAxisArea[first].bottom - g.m_arcAxisArea[first].top) / 2.0;
    };
    Build();
    const vx::ShownPos first{0};
    const int bottom = graph->m_arcAxisArea[first].bottom;
    const int decade = int(graph->m_adYScale[first]);
    const Path line = {{At(1, 0).first, bottom - decade}, {At(4, 0).first, bottom - 2 * decade}};
    EXPECT_EQ(Polygons(), std::vector<Path>{OnBase(line, kPlotBottom)});
}

// In the monochrome style with symbols, an area's symbols sit two line
// widths below its outline, a text width sideways off a steep segment.
TEST_F(AreaFamilyTest, MonochromeSymbolsMoveIntoTheArea) {
    MakeAreas({.subsets = 2, .y = {20, 80, 80, 10, 12, 14}});
    VXnset(hChart, VXP_nVIEWINGSTYLE, VXVS_MONOSYMBOL);
    const int squares[] = {5, 5};  // solid squares: symbols show as rectangles
    VXvset(hChart, VXP_anSUBSETPOINTTYPES, squares, 2);
    geometry = [](BaseGrph& g) { g.m_nPlottedSubsetPos = 0; };
    Build();
    std::vector<Spot> centres;
    for (const MetafileRecord& r : DataRecords())
        if (r.function == META_RECTANGLE) centres.push_back({(r.At(1) + r.At(3)) / 2, (r.At(0) + r.At(2)) / 2});
    ASSERT_EQ(centres.size(), 2u);
    const Spot a = At(1, 20), b = At(2, 80), c = At(3, 80);
    const Spot steep{(a.first + b.first) / 2, (a.second + b.second) / 2}, flat{(b.first + c.first) / 2, b.second};
    const int down = centres[1].second - flat.second;
    EXPECT_GT(down, 0);
    EXPECT_EQ(centres[1].first, flat.first);
    EXPECT_EQ(centres[0], (Spot{steep.first + graph->m_nTextWidth, steep.second + down}));
}

TEST_F(AreaFamilyTest, BarsFromZeroFillToTheZeroLine) {
    MakeAreas({.y = {-5, 15, 10}});
    graph->m_adYManualMin[0] = -10;
    graph->m_adYManualMax[0] = 20;
    VXnset(hChart, VXP_bBARSFROMZERO, TRUE);
    Build();
    const vx::ShownPos first{0};
    const int zero = int(double(graph->m_arcAxisArea[first].bottom) + -10.0 * graph->m_adYScale[first]);
    const std::vector<Path> expected = {OnBase(Line({-5, 15, 10}), zero)};
    EXPECT_EQ(Polygons(), expected);
}

// The last point back at the first closes the curve, which is filled
// without the base points.
TEST_F(AreaFamilyTest, ClosedCurveIsFilledWithoutBasePoints) {
    MakeAreas({.type = VXOT_SGRAPH, .y = {10, 50, 10, 10}, .x = {1, 2, 3, 1}});
    Build();
    const std::vector<Path> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 1u);
    ASSERT_EQ(polygons[0].size(), 4u);
    EXPECT_EQ(polygons[0].front(), polygons[0].back());
}

TEST_F(AreaFamilyTest, SubsetsWithoutPointsOrWithOneDrawLittle) {
    MakeAreas({.subsets = 2, .y = {0, 0, 0, 30, 0, 0}});
    Build();
    const Path lone = {At(1, 30)};
    EXPECT_EQ(Polygons(), std::vector<Path>{OnBase(lone, kPlotBottom)});
}

TEST_F(AreaFamilyTest, ShadowsFallByMode) {
    struct Case {
        const char* what;
        int mode;
        WORD function;
        int dy;  // sign of the vertical offset
        int dataShadows = 1;
    };
    for (const Case& c : {Case{"an area's shadow right and up", 0, META_POLYGON, -1},
                          Case{"a polyline's shadow right and down", 2, META_POLYLINE, 1},
                          Case{"even with the 3-D look", 2, META_POLYLINE, 1, 2}}) {
        SCOPED_TRACE(c.what);
        MakeAreas({.y = {20, 40, 30}});
        VXnset(hChart, VXP_nDATASHADOWS, c.dataShadows);
        VXnset(hChart, kLineShadows, TRUE);
        mode = c.mode;
        Build();
        const std::vector<Path> paths = RecordPaths(DataRecords(), c.function);
        ASSERT_EQ(paths.size(), 2u);
        // The polygon's base points move sideways only.
        const bool polygon = c.function == META_POLYGON;
        const Path shadow(paths[0].begin() + polygon, paths[0].end() - polygon);
        const Path drawn(paths[1].begin() + polygon, paths[1].end() - polygon);
        const int dx = shadow[0].first - drawn[0].first, dy = shadow[0].second - drawn[0].second;
        EXPECT_GT(dx, 0);
        EXPECT_GT(dy * c.dy, 0);
        EXPECT_EQ(shadow, Shifted(drawn, dx, dy));
    }
}

// The 3-D look: a face along every edge from base to base in the side
// colour, its far edge right and up, then the front polygon.
TEST_F(AreaFamilyTest, DepthFacesRunRightAndUp) {
    MakeAreas({.y = {20, 40, 30}});
    VXnset(hChart, VXP_nDATASHADOWS, 2);
    const COLORREF color = RGB(200, 100, 40);
    VXvset(hChart, VXP_adwSUBSETCOLORS, &color, 1);
    Build();
    const std::vector<Path> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 5u);  // four edges and the front
    const Path front = OnBase(Line({20, 40, 30}), kPlotBottom);
    EXPECT_EQ(polygons.back(), front);
    for (size_t j = 1; j < front.size(); ++j) {
        const Path& face = polygons[j - 1];
        ASSERT_EQ(face.size(), 4u);
        EXPECT_EQ(face[0], front[j - 1]);
        EXPECT_EQ(face[3], front[j]);
        EXPECT_GT(face[1].first, face[0].first);
        EXPECT_LT(face[1].second, face[0].second);
    }
    const std::vector<COLORREF> brushes = BrushColors(DataRecords());
    EXPECT_NE(std::find(brushes.begin(), brushes.end(), RGB(150, 75, 30)), brushes.end());
    EXPECT_TRUE(Polylines().empty()) << "the 3-D look has no outline pass";
}

TEST_F(AreaFamilyTest, RibbonFacesFollowTheLineOnly) {
    MakeAreas({.y = {20, 40, 30}, .method = VXPM_RIBBON});
    mode = 1;
    Build();
    EXPECT_EQ(Polygons().size(), 2u);
}

TEST_F(AreaFamilyTest, RibbonOfTooManyPointsIsDrawnAsLines) {
    std::vector<float> y(150);
    for (size_t i = 0; i < y.size(); ++i) y[i] = float(10 + i % 50);
    MakeAreas({.subsets = 3, .y = y, .method = VXPM_RIBBON});
    mode = 1;
    Build();
    EXPECT_TRUE(Polygons().empty());
    EXPECT_EQ(Polylines().size(), 3u);
}

TEST_F(AreaFamilyTest, NoOutlineSettingLeavesTheOutlinePassOut) {
    MakeAreas({.y = {20, 40}});
    VXnset(hChart, kAreaNoOutline, 1);
    Build();
    EXPECT_EQ(Polygons().size(), 1u);
    EXPECT_TRUE(Polylines().empty());
}

// Areas hidden behind later subsets show their top edges as dashed lines,
// drawn last subset first.
TEST_F(AreaFamilyTest, OutlinesGoInReverseSubsetOrder) {
    MakeAreas({.subsets = 2, .y = {20, 40, 50, 70}});
    Build();
    EXPECT_EQ(Polylines(), (std::vector<Path>{Line({50, 70}), Line({20, 40})}));
}

TEST_F(AreaFamilyTest, StopRequestDrawsNothingAndReleasesItsObjects) {
    MakeAreas({.y = {20, 40, 30}});
    geometry = [](BaseGrph& g) { g.m_bStopDrawing = TRUE; };
    const size_t before = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    Build();
    EXPECT_TRUE(Polygons().empty());
    EXPECT_TRUE(Polylines().empty());
    graph->m_bStopDrawing = FALSE;
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), before);
}

TEST_F(AreaFamilyTest, EveryBuildReleasesItsPensAndBrushes) {
    MakeAreas({.subsets = 2, .y = {20, 40, 30, 50, 60, 55}});
    VXnset(hChart, VXP_nDATASHADOWS, 1);
    const int hatches[] = {HS_CROSS, 9};
    VXvset(hChart, VXP_anSUBSETHATCH, hatches, 2);
    Build();
    const size_t before = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    Build();
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), before);
}

// The labels of the chart types other than the Graph sit at the points
// kept, none at a missing one.
TEST_F(AreaFamilyTest, ScientificGraphLabelsTheKeptPoints) {
    MakeAreas({.type = VXOT_SGRAPH, .y = {20, 0, 40}, .x = {1, 2, 3}});
    VXnset(hChart, VXP_bSHOWDATALABELS, TRUE);
    Build();
    int texts = 0;
    for (const MetafileRecord& r : DataRecords()) texts += r.function == META_TEXTOUT || r.function == META_EXTTEXTOUT;
    EXPECT_EQ(texts, 2);
}

TEST_F(AreaFamilyTest, DispatchDrawsLargeLineSubsetsAsOnePolylineEach) {
    std::vector<float> y(2 * 500);
    for (size_t i = 0; i < y.size(); ++i) y[i] = float(10 + i % 40);
    MakeAreas({.subsets = 2, .y = y, .method = VXPM_LINE});
    mode = -1;
    Build();
    const std::vector<Path> lines = Polylines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(lines[0].size(), 100u);
    EXPECT_TRUE(RecordPaths(DataRecords(), META_LINETO).empty());
}

// The fast polyline and the point-by-point line routine must not drift
// apart: plain Line subsets take the same path and pen both ways, and
// come out the same but for a few pixels where one joined path and
// separate segments blend their ends differently.  (Solid line types: a
// dash pattern restarts where separate segments meet.)
TEST_F(AreaFamilyTest, FastPolylineDrawsTheLineRoutinesPixels) {
    // Lines that do not cross: the fast polyline draws the last subset first.
    const vxtest::PlotData data{.subsets = 2, .y = {20, 45, 30, 50, 40, 60, 85, 70, 95, 75}};
    vxtest::Canvas byPolyline(kWidth, kHeight), byLine(kWidth, kHeight);
    std::vector<RECT> segments[2];
    for (vxtest::Canvas* canvas : {&byPolyline, &byLine}) {
        MakeAreas(data);
        const int lineTypes[] = {VXLT_THINSOLID, VXLT_MEDIUMSOLID};
        VXvset(hChart, VXP_anSUBSETLINETYPES, lineTypes, 2);
        mode = 2;
        if (canvas == &byLine) routine = [](BaseGrph& g) { g.PlotLine(0, 0, 0); };
        Build();
        PlayMetaFile(canvas->dc()->GetSafeHdc(), graph->m_hDataMeta);
        const std::vector<MetafileRecord> records = DataRecords();
        if (canvas == &byLine) {
            segments[1] = vxtest::LineSegments(graph->m_hDataMeta);
            std::vector<std::vector<WORD>> pens = CreatedPens(records);
            std::sort(pens.begin(), pens.end());
            EXPECT_EQ(pens, expectedPens);
        } else {
            for (const Path& line : Polylines())
                for (size_t k = 1; k < line.size(); ++k)
                    segments[0].push_back({line[k - 1].first, line[k - 1].second, line[k].first, line[k].second});
            expectedPens = CreatedPens(records);
            std::sort(expectedPens.begin(), expectedPens.end());
        }
    }
    auto corners = [](const std::vector<RECT>& lines) {
        std::vector<Path> found;
        for (const RECT& r : lines) found.push_back({{r.left, r.top}, {r.right, r.bottom}});
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(segments[0].size(), 8u);
    EXPECT_EQ(corners(segments[0]), corners(segments[1]));
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differing += byPolyline.At(x, y) != byLine.At(x, y);
    EXPECT_LE(differing, 16);
}

TEST_F(AreaFamilyTest, HatchedAreasMatchTheirPicture) {
    MakeAreas({.subsets = 3, .y = {45, 60, 55, 70, 65, 80, 20, 35, 30, 50, 40, 30, 10, 20, 15, 25, 20, 30}});
    VXnset(hChart, VXP_nDATASHADOWS, 1);
    const int hatches[] = {HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};
    VXvset(hChart, VXP_anSUBSETHATCH, hatches, 3);
    Build();
    ExpectDataLayerMatchesGolden("area_family_hatched");
}

TEST_F(AreaFamilyTest, ThreeDAreasMatchTheirPicture) {
    MakeAreas({.subsets = 2, .y = {45, 60, 55, 70, 65, 20, 35, 30, 50, 40}});
    VXnset(hChart, VXP_nDATASHADOWS, 2);
    Build();
    ExpectDataLayerMatchesGolden("area_family_3d");
}

}  // namespace
