/*
 * Builds 3D chart meshes from small generated grids or the default sample and checks the polygon
 * list itself, without drawing. Most tests fill a chart through Prepare, which stores the data and
 * derives ranges and scales, and then call BuildMesh with 1 for a surface or 2 for bars. The
 * polygons land in m_pPolygons, where the order of the records and the row, column and shade level
 * packed into their flags matter as much as the corners. The last tests go through Reinitialize
 * instead, which decides whether the mesh must be built again and which settings take effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "charts/graph3d/vector3d.h"

namespace {

// A chart of subsets x points whose data ranges and scales are in effect.
void Prepare(SGraph3D& chart, int subsets, int points, double yLow = 0, double yHigh = 20) {
    chart.m_nSubsets = subsets;
    chart.m_nPoints = points;
    // The arrays get their full size first because SetAt stores into existing elements.
    for (NCFloatArray* a : {&chart.m_afXData, &chart.m_afYData, &chart.m_afZData}) a->SetSize(subsets * points);
    for (int s = 0; s < subsets; ++s) {
        for (int p = 0; p < points; ++p) {
            const int i = int(chart.CellIndex(s, p));
            chart.m_afXData.SetAt(i, float(p));
            // Heights form a ramp across the grid. For 10 x 10 the divisor is 18, so cell (0, 0)
            // gets yLow and cell (9, 9) gets 18/18 of the way, yHigh. The max keeps a 1 x 1 grid
            // from dividing by zero.
            chart.m_afYData.SetAt(i, float(yLow + (yHigh - yLow) * (s + p) / std::max(1, subsets + points - 2)));
            chart.m_afZData.SetAt(i, float(s));
        }
    }
    // The scales depend on the ranges, hence the order. A failed ASSERT leaves just this helper,
    // and the calling test carries on.
    ASSERT_TRUE(chart.ComputeDataRanges());
    ASSERT_TRUE(chart.ComputeAxisScales());
}

struct Placed {
    int row, column;
};

// Unpacks row and column from each polygon's flags, in list order. Skirts carry VXPF_SKIRT in
// place of one of the two.
std::vector<Placed> Places(const CPolygonArray& list) {
    std::vector<Placed> places;
    for (int i = 0; i < list.m_nSize; ++i) places.push_back({vx::GridRow(list.m_pData[i]), vx::GridColumn(list.m_pData[i])});
    return places;
}

// Ten points a side give 9 x 9 = 81 cells. Skirts add one quad per boundary cell edge, 4 x 9 = 36,
// which makes 117.
TEST(SurfaceMesh, CellsAndSkirtsComeInTheirOrder) {
    SGraph3D chart;
    Prepare(chart, 10, 10);
    chart.BuildMesh(1);
    EXPECT_EQ(chart.m_nPolyMode, VXPD_SURFACE);
    EXPECT_EQ(chart.m_pPolygons->m_nSize, 81);
    chart.m_bSkirt = TRUE;
    chart.BuildMesh(1);
    const CPolygonArray& list = *chart.m_pPolygons;
    ASSERT_EQ(list.m_nSize, 117);
    // The first cell: its quad, the front skirt and the left skirt.
    const std::vector<Placed> places = Places(list);
    // A skirt follows the cell it hangs from. One along the front or back replaces the row with
    // VXPF_SKIRT and keeps its column; one along the left or right replaces the column and keeps
    // its row.
    EXPECT_EQ(places[0].row, 0);
    EXPECT_EQ(places[1].row, VXPF_SKIRT);
    EXPECT_EQ(places[1].column, 0);
    EXPECT_EQ(places[2].row, 0);
    EXPECT_EQ(places[2].column, VXPF_SKIRT);
    // Two opposite edges of nine cells each give 18, for either kind of skirt.
    EXPECT_EQ(std::count_if(places.begin(), places.end(), [](Placed p) { return p.row == VXPF_SKIRT; }), 18);
    EXPECT_EQ(std::count_if(places.begin(), places.end(), [](Placed p) { return p.column == VXPF_SKIRT; }), 18);
    for (int i = 0; i < list.m_nSize; ++i) {
        EXPECT_EQ(list.m_pData[i].nVertices, 4);
        EXPECT_EQ(vx::ShadeLevel(list.m_pData[i]), 1);
    }
    // The cell quad's corners: (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1) in model space.
    const POLYGON3D& cell = list.m_pData[0];
    // Model space puts a value at (value - axis minimum) * scale - 10, so the axis minimum lies at
    // -10. X follows the point and z the subset.
    EXPECT_FLOAT_EQ(cell.vtx[0].x, float((0 - chart.m_dXMin) * chart.m_dXScale - 10));
    EXPECT_FLOAT_EQ(cell.vtx[1].z, float((1 - chart.m_dZMin) * chart.m_dZScale - 10));
    EXPECT_FLOAT_EQ(cell.vtx[2].x, float((1 - chart.m_dXMin) * chart.m_dXScale - 10));
    // Skirts hang to the floor of the data form.
    EXPECT_EQ(list.m_pData[1].vtx[2].y, -10.0f);
    EXPECT_EQ(list.m_pData[1].vtx[0].x, cell.vtx[0].x);
}

// The single cell touches all four borders, so it must yield its own quad and four skirts. This
// catches a builder that treats first and last row or column as exclusive.
TEST(SurfaceMesh, ACellOfTwoByTwoHasASkirtOnEachEdge) {
    SGraph3D chart;
    Prepare(chart, 2, 2);
    chart.m_bSkirt = TRUE;
    chart.BuildMesh(1);
    const CPolygonArray& list = *chart.m_pPolygons;
    ASSERT_EQ(list.m_nSize, 5);
    const std::vector<Placed> places = Places(list);
    EXPECT_EQ(places[1].row, VXPF_SKIRT);  // front
    EXPECT_EQ(places[2].row, VXPF_SKIRT);  // back
    EXPECT_EQ(places[3].column, VXPF_SKIRT);  // left
    EXPECT_EQ(places[4].column, VXPF_SKIRT);  // right
    // Each hangs from a different edge: the first vertices differ.
    EXPECT_NE(list.m_pData[1].vtx[0].z, list.m_pData[2].vtx[0].z);
    EXPECT_NE(list.m_pData[3].vtx[0].x, list.m_pData[4].vtx[0].x);
}

TEST(SurfaceMesh, ColoursComeFromThePointsOrTheSurface) {
    SGraph3D chart;
    Prepare(chart, 3, 3);
    // The point-colour list is still empty here, so every cell falls back to this colour.
    chart.m_crSurface = 0x112233;
    chart.BuildMesh(1);
    EXPECT_EQ(chart.m_pPolygons->m_crDefault, COLORREF(0x112233));
    EXPECT_EQ(chart.m_pPolygons->m_pData[3].crColor, COLORREF(0x112233));
    // A point-colour list shorter than the grid: cells beyond it are black.
    chart.m_acrPointColors.Add(0x0000FF);
    chart.m_acrPointColors.Add(0x00FF00);
    chart.BuildMesh(1);
    EXPECT_EQ(chart.m_pPolygons->m_pData[0].crColor, COLORREF(0x0000FF));
    EXPECT_EQ(chart.m_pPolygons->m_pData[1].crColor, COLORREF(0x00FF00));
    // Three points a side make two cells per row, so polygon 3 is the second cell of the second
    // row. Its colour index counts points, not cells: 1 * 3 + 1 = 4, beyond the two colours
    // listed.
    EXPECT_EQ(chart.m_pPolygons->m_pData[3].crColor, COLORREF(0));  // cell (1, 1), index 4
}

TEST(SurfaceMesh, BarsAreSixQuadsAPointAndMissingHeightsLeaveEmptyRecords) {
    SGraph3D chart;
    chart.m_nPolyMode = VXPD_BAR;
    Prepare(chart, 10, 10);
    // Set after Prepare, so the ranges and scales come from the full ramp and the missing heights
    // do not disturb them.
    chart.m_dNullY = -1;
    for (int cell : {3, 40, 99}) chart.m_afYData.SetAt(cell, -1.0f);
    chart.BuildMesh(2);
    const CPolygonArray& list = *chart.m_pPolygons;
    ASSERT_EQ(list.m_nSize, 600);
    EXPECT_EQ(chart.m_nPolyMode, VXPD_BAR);
    EXPECT_EQ(list.m_crDefault, COLORREF(0x006400));
    // Three of the 100 points have no height, which leaves 97 * 6 = 582 real quads. They are
    // packed at the front, and the 18 shapeless records fill the tail, so the list size still
    // matches the grid.
    for (int i = 0; i < 600; ++i) EXPECT_EQ(vx::HasShape(list.m_pData[i]), i < 582) << i;
    // Point 3 of subset 0 has no bar: the fourth bar is point 4's.
    EXPECT_EQ(vx::GridColumn(list.m_pData[18]), 4);
    // A bar spans two thirds of its category, centred.
    const float dx = 20.0f / 10;
    // With dx = 2 the first category runs from -10 to -8. The bar starts at about -9.667 and ends
    // at about -8.333, a width of 1.333 centred on -9.
    EXPECT_FLOAT_EQ(list.m_pData[0].vtx[0].x, dx * 0.3333f / 2 - 10.0f);
    EXPECT_FLOAT_EQ(list.m_pData[0].vtx[2].x, dx + dx * 0.3333f / 2 - 10.0f - dx * 0.333333f);
    EXPECT_EQ(list.m_pData[1].vtx[0].y, -10.0f) << "the bottom lies on the floor";
}

// Covers a zero line inside the axis and one on its lower end. Quad 1 of a bar is its bottom, so
// its height shows where the bar starts.
TEST(SurfaceMesh, BarsFromZeroStartAtTheZeroLine) {
    for (double low : {-5.0, 0.0}) {
        SCOPED_TRACE(low);
        SGraph3D chart;
        chart.m_nPolyMode = VXPD_BAR;
        chart.m_bBarsFromZero = TRUE;
        Prepare(chart, 2, 3, low, 15);
        chart.BuildMesh(2);
        const float base = chart.m_pPolygons->m_pData[1].vtx[0].y;
        // Tests the axis minimum that scaling produced rather than the data's low value, since the
        // base is placed on the axis.
        if (chart.m_dYMin < 0) EXPECT_FLOAT_EQ(base, float((0 - chart.m_dYMin) * chart.m_dYScale - 10));
        else EXPECT_EQ(base, -10.0f);
    }
}

struct Inversion {
    const char* name;
    BOOL x, y, z;
};
// Both parities matter. Mirroring one or three axes reverses the turning direction of a quad's
// corners, while mirroring two, as in "X and Z", leaves it as it was.
constexpr Inversion kInversions[] = {{"X", TRUE, FALSE, FALSE}, {"Y", FALSE, TRUE, FALSE}, {"Z", FALSE, FALSE, TRUE},
                                     {"X and Z", TRUE, FALSE, TRUE}, {"all three", TRUE, TRUE, TRUE}};

void Invert(SGraph3D& chart, const Inversion& inversion) {
    chart.m_bInvertX = inversion.x;
    chart.m_bInvertY = inversion.y;
    chart.m_bInvertZ = inversion.z;
}

// The normal's sign depends on the order of the three corners, so it reveals which side the quad
// presents as its outer one.
VERTEX3D Normal(const POLYGON3D& p) { return vx::ComputeNormal(p.vtx[0], p.vtx[1], p.vtx[2]); }

TEST(SurfaceMesh, InvertedAxesMirrorTheMeshAndKeepEachFaceTurnedOutward) {
    for (int mode : {1, 2}) {
        // The plain and the inverted chart go through the same steps, so polygon i of one is the
        // counterpart of polygon i of the other.
        const auto build = [mode](SGraph3D& chart) {
            chart.m_bSkirt = TRUE;
            chart.m_bBarsFromZero = TRUE;
            Prepare(chart, 3, 4, -5, 15);
            chart.BuildMesh(mode);
        };
        SGraph3D plain;
        build(plain);
        for (const Inversion& inversion : kInversions) {
            SCOPED_TRACE(std::string(inversion.name) + (mode == 1 ? " surface" : " bars"));
            SGraph3D chart;
            // The inversion is applied while the mesh is built, so the switches must be set before
            // that.
            Invert(chart, inversion);
            build(chart);
            const vx::AxisMirror mirror = chart.AxisMirrorInUse();
            ASSERT_EQ(chart.m_pPolygons->m_nSize, plain.m_pPolygons->m_nSize);
            for (int i = 0; i < plain.m_pPolygons->m_nSize; ++i) {
                const POLYGON3D& was = plain.m_pPolygons->m_pData[i];
                const POLYGON3D& is = chart.m_pPolygons->m_pData[i];
                // Corners 0 and 2 must stay in their places under every inversion. That leaves
                // exchanging corners 1 and 3 as the way to restore the turning direction.
                const VERTEX3D first = mirror.Apply(was.vtx[0]), third = mirror.Apply(was.vtx[2]);
                EXPECT_EQ(is.vtx[0].x, first.x);
                EXPECT_EQ(is.vtx[0].y, first.y);
                EXPECT_EQ(is.vtx[0].z, first.z);
                EXPECT_EQ(is.vtx[2].y, third.y);
                // The side the facing test takes for the outer one is the
                // mirror image of the unmirrored outer side, so a bar's
                // front faces stay lit and its back faces hidden.
                EXPECT_GT(vx::DotProduct(Normal(is), mirror.Apply(Normal(was))), 0.0f) << i;
                // Inverting moves a polygon but not its identity: row, column and shade level
                // still name the same data.
                EXPECT_EQ(is.dwFlags, was.dwFlags);
            }
        }
    }
}

TEST(SurfaceMesh, ReinitializeRebuildsTheMeshWhenAnAxisIsInverted) {
    for (int polyMode : {VXPD_SURFACE, VXPD_BAR}) {
        SGraph3D chart;
        ASSERT_TRUE(chart.InitDefaults());
        chart.m_nPolyMode = polyMode;
        ASSERT_TRUE(chart.Reinitialize());
        const float x = chart.m_pPolygons->m_pData[0].vtx[0].x;
        chart.m_bInvertX = TRUE;
        ASSERT_TRUE(chart.Reinitialize());
        // Model space is centred on 0, so mirroring is a change of sign and the comparison can be
        // exact.
        EXPECT_EQ(chart.m_pPolygons->m_pData[0].vtx[0].x, -x) << polyMode;
        chart.m_bInvertX = FALSE;
        ASSERT_TRUE(chart.Reinitialize());
        EXPECT_EQ(chart.m_pPolygons->m_pData[0].vtx[0].x, x) << polyMode;
    }
}

// Reinitialize compares the requested mode with the one it last built for. The first run records
// VXPD_AUTO although building turns m_nPolyMode into VXPD_SURFACE, so the two still differ on the
// second run.
TEST(SurfaceMesh, ReinitializeBuildsTheMeshWhenTheModeChanges) {
    SGraph3D chart;
    ASSERT_TRUE(chart.InitDefaults());
    ASSERT_TRUE(chart.Reinitialize());
    EXPECT_EQ(chart.m_nPolyMode, VXPD_SURFACE);
    EXPECT_EQ(chart.m_nBuiltPolyMode, VXPD_AUTO);
    EXPECT_EQ(chart.m_pPolygons->m_nSize, 81);
    EXPECT_TRUE(chart.m_bDataValid);
    // The second run builds once more (AUTO became SURFACE), then the mesh stays.
    chart.Rotate(0, 1.0f, 0, 30);
    ASSERT_TRUE(chart.Reinitialize());
    EXPECT_EQ(chart.m_nBuiltPolyMode, VXPD_SURFACE);
    EXPECT_EQ(chart.m_nAppliedRotation, 0) << "a new mesh is unturned";
    chart.Rotate(0, 1.0f, 0, 30);
    ASSERT_TRUE(chart.Reinitialize());
    EXPECT_EQ(chart.m_nAppliedRotation, 30) << "kept";
    chart.m_nPolyMode = VXPD_BAR;
    chart.m_n2DContour = VXCT_LINESTOP;
    ASSERT_TRUE(chart.Reinitialize());
    EXPECT_EQ(chart.m_pPolygons->m_nSize, 600);
    // Bars cannot carry the 2D contour, so the option set just above is reset, not kept for a
    // later surface.
    EXPECT_EQ(chart.m_n2DContour, VXCT_OFF);
    chart.m_nPolyMode = VXPD_SCATTER;
    ASSERT_TRUE(chart.Reinitialize());
    // Scatter mode forces the rotation detail to follow the plot style. The polygon list still
    // holds the 600 quads of the bars.
    EXPECT_EQ(chart.m_nRotationDetail, VXRD_PLOTSTYLE);
    EXPECT_EQ(chart.m_pPolygons->m_nSize, 600) << "scatter builds nothing";
}

TEST(SurfaceMesh, ReinitializeListsTheComparisonSubsetsAndPutsTheTriplesInUse) {
    SGraph3D chart;
    ASSERT_TRUE(chart.InitDefaults());
    chart.m_nComparisonSubsets = 3;
    chart.m_nPlotStyle = VXPS_SHADING;
    chart.m_nCustomPlotStyle = VXPS_PIXELS;
    ASSERT_TRUE(chart.Reinitialize());
    ASSERT_EQ(chart.m_aComparisonSubsets.GetSize(), 3);
    // The comparison subsets are the last ones of the sample's ten: for three of them, 7, 8 and 9.
    EXPECT_EQ(chart.m_aComparisonSubsets.GetAt(0), 7u);
    EXPECT_EQ(chart.m_aComparisonSubsets.GetAt(2), 9u);
    EXPECT_EQ(chart.m_nCurPlotStyle, VXPS_SHADING);
    chart.m_bUseCustomSet = TRUE;
    // More comparison subsets than the chart has subsets gives an empty list, not a shortened one.
    chart.m_nComparisonSubsets = 11;
    ASSERT_TRUE(chart.Reinitialize());
    EXPECT_EQ(chart.m_aComparisonSubsets.GetSize(), 0);
    EXPECT_EQ(chart.m_nCurPlotStyle, VXPS_PIXELS);
    // A range that comes out empty leaves the data invalid, so no picture
    // pairs the new bounds with the old scales.
    chart.m_nYManualRange = VXRM_MIN;
    // The minimum is placed on the automatic maximum, which leaves a range of no width. The manual
    // maximum of 1e6 takes no part under VXRM_MIN; if it did, the range would be wide and valid.
    chart.m_dYManualMin = chart.m_dYAutoMax;
    chart.m_dYManualMax = 1e6;
    chart.Reinitialize();
    EXPECT_FALSE(chart.m_bDataValid);
}

}  // namespace
