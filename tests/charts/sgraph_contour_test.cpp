/*
 * Tests contour drawing from the inside out: first the arithmetic of levels and label steps, then
 * the walk over a single cell, then whole charts. The chart tests fill a grid with MakeGrid, set
 * fixture members such as zMin, zMax and mode, and call Build; the Plot override copies those
 * members into the chart just before drawing, so they have to be set before Build. Results are
 * read back from the metafile as polygons or line segments, or compared with a golden picture. The
 * legend test alone goes through the chart's own layout instead of Build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "graph2d/plot/contour_cell_walk.h"
#include "graph2d/plot/contour_levels.h"
#include "charts/sgraph/sgraph.h"
#include "graph2d/layout/legend_bands.h"
#include "graph2d/plot_chart.h"
#include "render/golden_picture.h"
#include "render/metafile_colors.h"
#include "render/metafile_lines.h"
#include "vxgraphs_props.h"

namespace {

using vx::contour::Cell;
using vx::contour::CellShapes;
using vx::contour::Fill;
using vx::contour::GridPoint;

constexpr UINT kContourColorLegend = 3690;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct LevelCase {
    const char* what;
    // The interval is in hundredths of a Z unit: 1000 is a step of 10 and 100 a step of 1.
    double zMin, zMax, interval;
    bool fromMinimum;
    // Only the head of the list is compared, so a case with very many levels needs just a few
    // values here while count checks the total.
    std::vector<float> levels;  // the first ones
    int count;
};

TEST(ContourLevelsTest, LevelsFollowTheStepAndTheMinimum) {
    const int cap = vx::legend::kMaxContourBands;
    // Levels run up to and including the maximum: 1e8 to 1e8 + 20 by 1 gives 21. Floats near 1e8
    // lie 8 apart, so a loop adding 1 to a float would never advance there. The capped case would
    // otherwise ask for 100,000,001 levels. A step that is zero, negative or not finite, or a
    // range that is not a number, gives no levels at all.
    const LevelCase cases[] = {
        {"multiples of the step", 3, 27, 1000, false, {0, 10, 20}, 3},
        {"from the minimum", 3, 27, 1000, true, {3, 13, 23}, 3},
        {"a negative minimum starts one step lower", -20, 5, 1000, false, {-30, -20, -10, 0}, 4},
        {"a negative minimum between multiples", -25, 5, 1000, false, {-30, -20, -10, 0}, 4},
        {"Z near 1e8 with step 1 still ends", 1e8, 1e8 + 20, 100, false, {1e8f}, 21},
        {"a tiny manual interval is capped", 0, 1e8, 100, false, {0, 1, 2}, cap},
        {"step 0", 3, 27, 0, false, {}, 0},
        {"a negative step", 3, 27, -1000, false, {}, 0},
        {"a step without a number", 3, 27, kNaN, false, {}, 0},
        {"an infinite step", 3, 27, HUGE_VAL, false, {}, 0},
        {"a range without a number", kNaN, kNaN, 1000, false, {}, 0},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const vx::contour::Levels levels = vx::contour::LevelsOf(c.zMin, c.zMax, c.interval, c.fromMinimum);
        EXPECT_EQ(levels.count, c.count);
        for (size_t k = 0; k < c.levels.size(); ++k) EXPECT_FLOAT_EQ(levels.At(int(k)), c.levels[k]) << k;
    }
}

// A higher density setting gives larger steps: for the same 13 and 27 they grow from 1 and 9 at
// density 0 to 6 and 23 at density 9.
TEST(ContourLevelsTest, LabelStepsFollowTheDensity) {
    struct Case {
        int density, rows, columns;
    } const cases[] = {{0, 1, 9}, {9, 6, 23}};
    for (const Case& c : cases) {
        const vx::contour::LabelSteps steps = vx::contour::LabelStepsOf(13, 27, c.density);
        EXPECT_EQ(steps.rows, c.rows) << c.density;
        EXPECT_EQ(steps.columns, c.columns) << c.density;
    }
}

// The unit cell A (0, 0), B (1, 0), C (1, 1), D (0, 1) with the given Z.
Cell UnitCell(float zA, float zB, float zC, float zD) {
    // The corners go round the cell, so edge 1 is A-B, edge 2 B-C, edge 3 C-D and edge 4 D-A. The
    // expected shapes below depend on this order.
    return Cell{{{{0, 0, zA}, {1, 0, zB}, {1, 1, zC}, {0, 1, zD}}}};
}

// All shapes of a cell share one point array. Shape k runs from Begin(k) up to, but not including,
// ends[k], and only the first s.shapes entries are read.
std::vector<std::vector<GridPoint>> Shapes(const CellShapes& s) {
    std::vector<std::vector<GridPoint>> shapes;
    for (int k = 0; k < s.shapes; ++k)
        shapes.emplace_back(s.points.begin() + s.Begin(k), s.points.begin() + s.ends[size_t(k)]);
    return shapes;
}

// The comparison is strict about order: the same polygon started at another corner fails. The size
// checks are ASSERTs so that the loops never index past the shorter list; they leave this helper
// only, and the calling test goes on with its next line.
void ExpectShapes(const CellShapes& got, const std::vector<std::vector<GridPoint>>& expected) {
    const auto shapes = Shapes(got);
    ASSERT_EQ(shapes.size(), expected.size());
    for (size_t k = 0; k < shapes.size(); ++k) {
        ASSERT_EQ(shapes[k].size(), expected[k].size()) << "shape " << k;
        for (size_t i = 0; i < shapes[k].size(); ++i) {
            EXPECT_DOUBLE_EQ(shapes[k][i].x, expected[k][i].x) << k << "," << i;
            EXPECT_DOUBLE_EQ(shapes[k][i].y, expected[k][i].y) << k << "," << i;
        }
    }
}

// Crossings at level 1 of corners 0 and 2: the middles of the edges.
constexpr GridPoint kEdge1{0.5, 0}, kEdge2{1, 0.5}, kEdge3{0.5, 1}, kEdge4{0, 0.5};

// In line mode the points are read two by two, so one shape of four points is two separate
// segments. Each corner pair is 2 against 0, which puts every level 1 crossing in the middle of
// its edge. All four edges are crossed, and only the choice of pairs tells the two saddles apart.
TEST(ContourCellWalkTest, SaddlesPairTheirCrossingsByTheHigherCorners) {
    // zA and zC above: lines 1-4 and 3-2; zB and zD above: 1-2 and 3-4.
    ExpectShapes(WalkCell(UnitCell(2, 0, 2, 0), 1, 10, Fill::kLines), {{kEdge1, kEdge4, kEdge3, kEdge2}});
    ExpectShapes(WalkCell(UnitCell(0, 2, 0, 2), 1, 10, Fill::kLines), {{kEdge1, kEdge2, kEdge3, kEdge4}});
}

// Edge 2 climbs from 0 at B to 4 at C, so level 1 lies a quarter of the way up, at (1, 0.25). Edge
// 3 falls from 4 at C to 0 at D and meets level 1 at (0.25, 1).
TEST(ContourCellWalkTest, LinesInterpolateAlongTheCrossedEdges) {
    // One line from edge 2 to edge 3, the walk leaving edge 2 toward C.
    ExpectShapes(WalkCell(UnitCell(0, 0, 4, 0), 1, 10, Fill::kLines), {{{1, 0.25}, {0.25, 1}}});
    // A corner on the level crosses both its edges there: a zero-length line.
    ExpectShapes(WalkCell(UnitCell(1, 2, 2, 2), 1, 10, Fill::kLines), {{{0, 0}, {0, 0}}});
    ExpectShapes(WalkCell(UnitCell(0, 0, 0, 0), 1, 10, Fill::kLines), {});
}

// The arguments 1 and 10 are the level and the next one above it. A band shape is an outline in
// walking order that takes in the corners above the level, unlike the point pairs of line mode.
// The saddle gives two outlines, so the middle of the cell stays out of both.
TEST(ContourCellWalkTest, BandsFillThePartAboveTheLevel) {
    // Only A above: the triangle at A, closed at D.
    ExpectShapes(WalkCell(UnitCell(2, 0, 0, 0), 1, 10, Fill::kBands), {{kEdge1, {0, 0}, kEdge4}});
    // A and C above: the two corners' triangles apart.
    ExpectShapes(WalkCell(UnitCell(2, 0, 2, 0), 1, 10, Fill::kBands), {{kEdge1, {0, 0}, kEdge4}, {kEdge3, {1, 1}, kEdge2}});
    // Wholly between the level and the next: the whole cell.
    ExpectShapes(WalkCell(UnitCell(2, 3, 4, 5), 1, 10, Fill::kBands), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    // Wholly above the next level, or below this one: nothing.
    ExpectShapes(WalkCell(UnitCell(12, 13, 14, 15), 1, 10, Fill::kBands), {});
    ExpectShapes(WalkCell(UnitCell(0, 0, 0, 0), 1, 10, Fill::kBands), {});
}

// A grid of rows x columns: X the column, Y the row, Z of both.
struct Grid {
    int rows = 0, columns = 0;
    // May return NaN, which marks a grid point without a value.
    std::function<float(int row, int column)> z;
};

class SGraphContourTest : public vxtest::PlotChartTest {
protected:
    // Stored subset-major in floats unless asked otherwise.
    SGraph& MakeGrid(const Grid& grid, bool pointMajor = false, bool doubles = false) {
        const auto rows = size_t(grid.rows), columns = size_t(grid.columns);
        std::vector<float> x(rows * columns), y(x.size()), z(x.size());
        for (size_t s = 0; s < rows; ++s) {
            for (size_t p = 0; p < columns; ++p) {
                // Row 1, column 4 of a 3 x 10 grid is stored at 1 * 10 + 4 = 14 subset-major and
                // at 4 * 3 + 1 = 13 point-major. The loops hand z the same row and column either
                // way, so the picture must not depend on the layout.
                const size_t i = pointMajor ? p * rows + s : s * columns + p;
                x[i] = float(p);
                y[i] = float(s);
                z[i] = grid.z(int(s), int(p));
            }
        }
        MakeChart({.type = VXOT_SGRAPH, .subsets = grid.rows, .y = y, .x = x, .method = VXPM_CONTOURCOLORS});
        // The arrays were already filled in this order; the flag tells the chart how to read them.
        if (pointMajor) VXnset(hChart, VXP_bSUBSETMAJOR, FALSE);
        VXvset(hChart, VXP_afZDATA, z.data(), int(z.size()));
        // Only X and Y get double arrays; Z is passed as floats in every layout.
        if (doubles) {
            const std::vector<double> wideX(x.begin(), x.end()), wideY(y.begin(), y.end());
            VXnset(hChart, VXP_bDOUBLEXDATA, TRUE);
            VXnset(hChart, VXP_bDOUBLEYDATA, TRUE);
            VXvset(hChart, VXP_adXDATA, wideX.data(), int(wideX.size()));
            VXvset(hChart, VXP_adYDATA, wideY.data(), int(wideY.size()));
        }
        return static_cast<SGraph&>(*graph);
    }

    // The Z range, interval and label format stand in for the layout's Z
    // ticks.
    void Plot() override {
        // The doubled percent sign is snprintf's escape, so the stored format is %.0f and labels
        // carry no decimals.
        std::snprintf(graph->m_szZLabelFormat.data(), graph->m_szZLabelFormat.size(), "%%.0f");
        graph->m_dZMin = zMin;
        graph->m_dZMax = zMax;
        graph->m_dZMajorInterval = zInterval;
        graph->m_bCurShowDataLabels = labels;
        graph->m_bStopDrawing = stop;
        SGraph& chart = static_cast<SGraph&>(*graph);
        // PlotData picks the contour method from the chart's plotting method, so mode has no
        // effect on this path. The direct call takes the kind of contour from mode.
        if (throughTable) chart.PlotData();
        else chart.PlotContour(mode);
    }

    // Keeps the order of the records, which the colour test relies on.
    std::vector<vxtest::ColoredRecord> Polygons() const {
        std::vector<vxtest::ColoredRecord> polygons;
        for (const vxtest::ColoredRecord& r : vxtest::ColoredRecords(DataRecords()))
            if (r.function == META_POLYGON) polygons.push_back(r);
        return polygons;
    }

    // 0 draws lines and 1 draws filled bands.
    int mode = 1;
    // In hundredths as above, so the default is a step of 10.
    double zMin = 0, zMax = 0, zInterval = 1000;
    BOOL labels = FALSE, stop = FALSE;
    bool throughTable = false;
};

// Rising to the right: 0 .. 27 over ten columns.
const Grid kRamp{3, 10, [](int, int p) { return float(p) * 3.0f; }};

TEST_F(SGraphContourTest, BandsTakeTheColourOfTheirLevel) {
    MakeGrid(kRamp);
    zMin = 0;
    zMax = 27;
    const COLORREF colors[] = {0x0000FF, 0x00FF00, 0xFF0000};
    // Passes only two of the three colours, to leave the third level without one. The levels of
    // this ramp are 0, 10 and 20.
    VXvset(hChart, VXP_adwSUBSETCOLORS, colors, 2);
    Build();
    std::vector<COLORREF> used;
    // Notes a colour only when it differs from the one before. Exactly three entries therefore
    // also mean that the bands of a level are drawn together, lowest level first; mixed levels
    // would repeat a colour.
    for (const vxtest::ColoredRecord& r : Polygons())
        if (used.empty() || used.back() != r.brush) used.push_back(r.brush);
    // The third level lies beyond the two colours set: black.
    EXPECT_EQ(used, (std::vector<COLORREF>{colors[0], colors[1], 0}));
}

TEST_F(SGraphContourTest, ThePlottingTableDrawsBothContourMethods) {
    throughTable = true;
    zMin = 0;
    zMax = 27;
    MakeGrid(kRamp);
    Build();
    EXPECT_FALSE(Polygons().empty());
    // Each method is checked for its own kind of record and for the absence of the other, so a
    // table entry pointing to the wrong method fails in both halves.
    EXPECT_TRUE(vxtest::LineSegments(graph->m_hDataMeta).empty());
    VXnset(hChart, VXP_nPLOTTINGMETHOD, VXPM_CONTOURLINES);
    Build();
    EXPECT_TRUE(Polygons().empty());
    EXPECT_FALSE(vxtest::LineSegments(graph->m_hDataMeta).empty());
}

TEST_F(SGraphContourTest, PointMajorAndDoubleGridsDrawTheSameContours) {
    // Z runs from 0 at the bottom of the bowl to 2 * 2 + 2 * 2 = 8 in the corner at row 0, column
    // 0; an interval of 200 puts a level at every 2.
    const Grid bowl{4, 5, [](int s, int p) { return float((s - 2) * (s - 2) + (p - 2) * (p - 2)); }};
    zMin = 0;
    zMax = 8;
    zInterval = 200;
    std::vector<std::vector<vxtest::MetafileRecord>> drawn;
    // Each layout adds two pictures, lines and then bands. Entries 0 and 1 are the subset-major
    // float grid and serve as the reference, and k % 2 finds the one with the same mode.
    for (const auto& [pointMajor, doubles] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        for (const int m : {0, 1}) {
            mode = m;
            MakeGrid(bowl, pointMajor, doubles);
            Build();
            drawn.push_back(DataRecords());
        }
    }
    // Without this, eight empty pictures would pass as equal. The last build was in band mode, so
    // polygons are what to look for.
    ASSERT_FALSE(Polygons().empty());
    for (size_t k = 2; k < drawn.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(drawn[k].size(), drawn[k % 2].size());
        for (size_t i = 0; i < drawn[k].size(); ++i) {
            EXPECT_EQ(drawn[k][i].function, drawn[k % 2][i].function) << i;
            EXPECT_EQ(drawn[k][i].params, drawn[k % 2][i].params) << i;
        }
    }
}

TEST_F(SGraphContourTest, BadStepsAndNonFiniteZDrawNothingWrong) {
    MakeGrid(kRamp);
    zMin = 0;
    zMax = 27;
    for (const double interval : {0.0, -1000.0, kNaN}) {
        zInterval = interval;
        Build();
        EXPECT_TRUE(Polygons().empty()) << interval;
    }
    // A Z without a number leaves out the cells around it, and only those.
    zInterval = 1000;
    // The grid has 2 x 9 = 18 cells, and the point at row 1, column 4 is a corner of four of them.
    // The polygon count must therefore fall below that of the full ramp without reaching zero.
    MakeGrid({3, 10, [](int s, int p) { return s == 1 && p == 4 ? float(kNaN) : float(p) * 3.0f; }});
    Build();
    const size_t withHole = Polygons().size();
    MakeGrid(kRamp);
    Build();
    EXPECT_GT(withHole, 0u);
    EXPECT_LT(withHole, Polygons().size());
}

// A cell needs two neighbouring rows and two neighbouring columns, so neither bands nor lines have
// anything to walk over here.
TEST_F(SGraphContourTest, AGridOfOneRowHasNoCells) {
    MakeGrid({1, 10, kRamp.z});
    zMin = 0;
    zMax = 27;
    Build();
    EXPECT_TRUE(Polygons().empty());
    mode = 0;
    Build();
    EXPECT_TRUE(vxtest::LineSegments(graph->m_hDataMeta).empty());
}

TEST_F(SGraphContourTest, StopDrawingEndsTheLevelLoop) {
    MakeGrid(kRamp);
    zMin = 0;
    zMax = 27;
    // Plot hands the flag to the chart before PlotContour starts, so the loop sees it before the
    // first band and no polygon is drawn.
    stop = TRUE;
    Build();
    EXPECT_TRUE(Polygons().empty());
}

// Two hills and a hollow on a 25 x 40 grid.
const Grid kHills{25, 40, [](int s, int p) {
    // Gives 1 at the centre and falls to 1/e at distance r, so the factors 80, 60 and -40 are the
    // heights at the three centres. The first argument is the distance in columns, the second in
    // rows.
    const auto hill = [](double dx, double dy, double r) { return std::exp(-(dx * dx + dy * dy) / (r * r)); };
    return float(80.0 * hill(p - 12, s - 8, 9) + 60.0 * hill(p - 28, s - 16, 7) - 40.0 * hill(p - 30, s - 4, 5));
}};

TEST_F(SGraphContourTest, LinesWithLabelsMatchTheirPicture) {
    MakeGrid(kHills);
    zMin = -40;
    zMax = 80;
    labels = TRUE;
    mode = 0;
    VXnset(hChart, VXP_nCONTOURLABELDENSITY, 4);
    Build();
    ExpectDataLayerMatchesGolden("sgraph_contour_lines");
}

TEST_F(SGraphContourTest, ColourBandsMatchTheirPicture) {
    MakeGrid(kHills);
    zMin = -40;
    zMax = 80;
    Build();
    ExpectDataLayerMatchesGolden("sgraph_contour_bands");
}

// The whole image: the bands from the Z ticks of the layout, with the band
// legend that lists the same levels in the same colours.
TEST_F(SGraphContourTest, ColourBandsWithTheirLegendMatchTheirPicture) {
    MakeGrid(kHills);
    VXnset(hChart, VXP_bALLOWCONTOURCOLORS, TRUE);
    VXnset(hChart, kContourColorLegend, TRUE);
    VXnset(hChart, VXP_bSHOWLEGEND, TRUE);
    // Build is not used here, so the fixture's Z range and interval play no part: the chart works
    // out its own while it lays out the image. The properties are set first so that this layout
    // already makes room for the legend.
    ASSERT_TRUE(VXreinitialize(hChart));
    ASSERT_TRUE(VXresetimage(hChart, kWidth, kHeight));
    // Checked before the picture so that a missing band legend is reported as such and not just as
    // a picture that differs.
    EXPECT_GT(graph->m_aszLegendBandLabels.GetSize(), 0);
    vxtest::CompareWithGolden(graph->m_hDisplayMeta, kWidth, kHeight, "sgraph_contour_bands_legend");
}

}  // namespace
