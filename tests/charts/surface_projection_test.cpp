/*
 * Exercises the 3D chart's geometry and pens: turning, depth sorting, shading and projecting
 * points. Each test builds its own chart, sets fields directly, calls one or two methods and reads
 * the results back from public fields, so no state passes between tests. Polygons enter through
 * Polygon and SetPolygons; ProjectDataPoint leaves its result in the chart's screen fields, while
 * ProjectModelPoint returns it through pointers. Expected values are worked out in model space,
 * where the cube reaches 10 units to each side of the origin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "charts/graph3d/vector3d.h"
#include "frame/chart_host.h"

namespace {

// Corners beyond the list stay zero, so only nVertices tells a triangle from a quad. The shading
// test reads the flags 7 and 9 back as grid row and column.
POLYGON3D Polygon(std::initializer_list<VERTEX3D> corners) {
    POLYGON3D p{};
    for (const VERTEX3D& v : corners) p.vtx[p.nVertices++] = v;
    p.dwFlags = vx::PolygonFlags(1, 7, 9);
    return p;
}

void SetPolygons(SGraph3D& chart, const std::vector<POLYGON3D>& polygons) {
    chart.m_pPolygons->AssignOutsidePolygons(polygons.data(), int(polygons.size()));
}

TEST(SurfaceRotation, AnglesOutsideATurnBecomeZero) {
    for (int angle : {360, -5, 1000}) {
        SGraph3D chart;
        // Turning to 30 first makes the fall back to zero visible as a change.
        chart.Rotate(0, 1.0f, 0, 30);
        ASSERT_EQ(chart.m_nAppliedRotation, 30);
        chart.Rotate(0, 1.0f, 0, angle);
        EXPECT_EQ(chart.m_nAppliedRotation, 0) << angle;
        EXPECT_EQ(chart.m_nRotation, 0);
        EXPECT_EQ(chart.m_dRotationRadians, 0.0);
        // The cube is back where it was built.
        EXPECT_EQ(chart.m_pCube->m_pData[0].vtx[0].z, 10.0f);
    }
}

TEST(SurfaceRotation, AQuarterTurnTakesXOntoMinusZ) {
    SGraph3D chart;
    SetPolygons(chart, {Polygon({{10, 3, 0}, {0, 3, 10}, {-10, 3, 0}})});
    chart.Rotate(0, 1.0f, 0, 90);
    const VERTEX3D& v = chart.m_pPolygons->m_pData[0].vtx[0];
    // With x' = x cos a + z sin a and z' = z cos a - x sin a, the corner (10, 3, 0) goes to (0, 3,
    // -10). The cosine of the rounded angle is not quite zero, hence the tolerance; the height
    // takes no part in the turn.
    EXPECT_NEAR(v.x, 0.0f, 1e-5f);
    EXPECT_EQ(v.y, 3.0f);
    EXPECT_NEAR(v.z, -10.0f, 1e-5f);
    EXPECT_EQ(chart.m_nRotation, 90);
    // The same rounded constant is needed here: pi / 180 in full precision would be off by about
    // 1e-8, far more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(chart.m_dRotationRadians, 90.0 / 57.29578);
    // The front face of the cube now lies at x = +10.
    for (const VERTEX3D& corner : chart.m_pCube->m_pData[0].vtx) EXPECT_NEAR(corner.x, 10.0f, 1e-5f);
    // Points that are not stored turn the same way.
    double x = 0, z = 0;
    chart.TurnPoint(10, 0, x, z);
    EXPECT_NEAR(x, 0.0, 1e-6);
    EXPECT_NEAR(z, -10.0, 1e-6);
}

// Host polygons are never rebuilt: many small turns must not wear them.
TEST(SurfaceRotation, AFullCircleOfSingleDegreesBringsThePolygonsBack) {
    SGraph3D chart;
    const std::vector<POLYGON3D> given = {Polygon({{7.5f, 1, -3.25f}, {-9, 2, 4}, {1, -8, 9.5f}, {3, 3, 3}})};
    SetPolygons(chart, given);
    for (int angle = 1; angle <= 360; ++angle) chart.Rotate(0, 1.0f, 0, angle % 360);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(chart.m_pPolygons->m_pData[0].vtx[k].x, given[0].vtx[k].x, 1e-4f);
        EXPECT_NEAR(chart.m_pPolygons->m_pData[0].vtx[k].z, given[0].vtx[k].z, 1e-4f);
    }
    // The stored form keeps the polygons as the host gave them.
    chart.Rotate(0, 1.0f, 0, 45);
    CPolygonArray stored;
    CMemFile file;
    {
        // The block ends the archive before the file is rewound, because CArchive buffers its
        // writes and flushes them when it is closed or destroyed.
        CArchive ar(&file, CArchive::store);
        chart.m_pPolygons->Serialize(ar, FALSE);
    }
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        stored.Serialize(ar, FALSE);
    }
    ASSERT_EQ(stored.m_nSize, 1);
    EXPECT_EQ(std::memcmp(stored.m_pData[0].vtx, given[0].vtx, sizeof(given[0].vtx)), 0);
}

class SurfaceScrollTest : public vx::testing::ChartHost {};

TEST_F(SurfaceScrollTest, AnAppliedAngleMovesOnlyTheScrollPositions) {
    SGraph3D chart;
    const HWND host = CreateWindowEx(0, "ChartHostWindow", "host", WS_OVERLAPPEDWINDOW | WS_HSCROLL, 0, 0, 300, 200,
                                     HWND(), HMENU(), HINSTANCE(), nullptr);
    // The range must come before any position: SetScrollPos keeps positions inside it, and the
    // standard range of 0 to 100 would cut the later 120.
    SetScrollRange(host, SB_HORZ, 0, 359, FALSE);
    SetScrollPos(host, SB_HORZ, 50, FALSE);
    chart.m_hWndHost = host;
    chart.m_nRotation = 77;  // asked for, not yet applied
    const POLYGON3D before = chart.m_pCube->m_pData[1];
    // Angle 0 is already applied, so the polygons and the requested 77 stay as they are and only
    // the bar moves, from 50 to 0.
    chart.Rotate(0, 1.0f, 0, 0);
    EXPECT_EQ(GetScrollPos(host, SB_HORZ), 0);
    EXPECT_EQ(chart.m_nRotation, 77);
    EXPECT_EQ(std::memcmp(&chart.m_pCube->m_pData[1], &before, sizeof(before)), 0);
    chart.Rotate(0, 1.0f, 0, 120);
    EXPECT_EQ(GetScrollPos(host, SB_HORZ), 120);
    // Without the rotation scroll bar no position moves.
    chart.m_bRotationScroll = FALSE;
    chart.Rotate(0, 1.0f, 0, 10);
    EXPECT_EQ(GetScrollPos(host, SB_HORZ), 120);
    chart.m_bRotationScroll = TRUE;
    // A host window that is gone is left alone.
    DestroyWindow(host);
    chart.Rotate(0, 1.0f, 0, 20);
    EXPECT_EQ(chart.m_nAppliedRotation, 20);
    chart.m_hWndHost = HWND();
}

TEST(SurfaceDepthSort, KeysAreCentroidsWithTheBarElevationTerm) {
    struct Case {
        int polyMode, elevation;
        BOOL byHeight;
        float expected;
    };
    // The centroid has z = (-1 - 2 - 3 - 6) / 4 = -3 and height 10. For bars the elevation adds 35
    // / 350 * 10 = 1, giving -2; sorting by height uses the 10 itself.
    const POLYGON3D quad = Polygon({{0, 10, -1}, {1, 10, -2}, {2, 10, -3}, {3, 10, -6}});
    const Case cases[] = {
        {VXPD_SURFACE, 35, FALSE, -3.0f},
        {VXPD_BAR, 35, FALSE, -3.0f + 35.0f / 350.0f * 10.0f},
        {VXPD_BAR, 0, FALSE, -3.0f},
        {VXPD_SURFACE, 0, TRUE, 10.0f},
    };
    for (const Case& c : cases) {
        SGraph3D chart;
        chart.m_nPolyMode = c.polyMode;
        chart.m_nElevation = c.elevation;
        SetPolygons(chart, {quad});
        chart.SortPolygons(chart.m_pPolygons, c.byHeight);
        EXPECT_EQ(chart.m_pPolygons->m_pData[0].fDepth, c.expected) << c.polyMode << " " << c.elevation;
    }
    SGraph3D chart;
    // The triangle shows that the sum is divided by the corners in use: 9 / 3 = 3, not 9 / 4. The
    // keys then ascend as -5, 0.5, 3.
    SetPolygons(chart, {Polygon({{0, 0, 3}, {0, 0, 3}, {0, 0, 3}}), Polygon({{0, 0, -5}, {1, 0, -5}, {1, 1, -5}, {0, 1, -5}}),
                        POLYGON3D{}});
    chart.m_pPolygons->m_pData[2].fDepth = 0.5f;  // an empty record keeps its key
    chart.SortPolygons(chart.m_pPolygons, FALSE);
    EXPECT_EQ(chart.m_pPolygons->m_pData[0].fDepth, -5.0f) << "the far polygon is painted first";
    EXPECT_EQ(chart.m_pPolygons->m_pData[1].fDepth, 0.5f);
    EXPECT_EQ(chart.m_pPolygons->m_pData[2].fDepth, 3.0f);
}

TEST(SurfaceShading, LevelsFollowTheLightAndTheFacing) {
    // A dart whose first two corner triples face away and whose third faces the viewer.
    const POLYGON3D dart = Polygon({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {2, 1, 0}});
    // The third triple, (4, 0), (2, 1), (0, 0), has the normal (0, 0, 4), so the level is 7.75 *
    // 2.828 + 1 = 22.9, cut to 22. The first two triples have normals with z = -8 and -2.
    const float dartLevel = 31.0f / 4.0f * 1.0f * (4.0f * 0.70710677f) + 1.0f;
    struct Case {
        const char* name;
        POLYGON3D polygon;
        BOOL skirt;
        int polyMode;
        int shade;
    };
    // The sign of the normal's z decides the facing. The first triangle has the normal (-1, 0, 1),
    // straight along the light, and reaches the top level 31; a normal along y is at right angles
    // to the light and keeps only the added 1. Faces turned away get 1 on a plain surface but 0 on
    // a skirted mesh or a bar.
    const Case cases[] = {
        {"normal along the light", Polygon({{0, 0, 0}, {1, 0, 1}, {0, 1, 0}}), FALSE, VXPD_SURFACE, 31},
        {"normal along y", Polygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}), FALSE, VXPD_SURFACE, 1},
        {"back face", Polygon({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}), FALSE, VXPD_SURFACE, 1},
        {"back face of a skirted mesh", Polygon({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}), TRUE, VXPD_SURFACE, 0},
        {"back face of a bar", Polygon({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}), FALSE, VXPD_BAR, 0},
        {"bent quad lit by its third triple", dart, TRUE, VXPD_SURFACE, int(dartLevel)},
        {"degenerate quad", Polygon({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}), TRUE, VXPD_SURFACE, 0},
        {"degenerate triangle", Polygon({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}), TRUE, VXPD_SURFACE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SGraph3D chart;
        chart.m_bSkirt = c.skirt;
        chart.m_nPolyMode = c.polyMode;
        SetPolygons(chart, {c.polygon});
        chart.ShadePolygons(chart.m_pPolygons);
        const POLYGON3D& p = chart.m_pPolygons->m_pData[0];
        EXPECT_EQ(vx::ShadeLevel(p), c.shade);
        EXPECT_EQ(vx::GridRow(p), 7);
        EXPECT_EQ(vx::GridColumn(p), 9);
    }
}

TEST(SurfacePens, LineTypeCodesGiveTheirStylesAndWidths) {
    SGraph3D chart;
    // Two different widths show which one a code draws on: code 6 gives 10, twice the thick width.
    // Dashed and dotted pens stay at width 1, because GDI's CreatePen makes wider ones solid.
    // Width 0, from code 13, is drawn one pixel wide at any scale.
    chart.m_nThickLineWidth = 5;
    chart.m_nThinLineWidth = 2;
    struct Case {
        int code;
        int style, width;
    };
    const Case cases[] = {
        {0, PS_SOLID, 1},  {1, PS_DASH, 1},   {2, PS_DOT, 1},    {3, PS_DASHDOT, 1}, {4, PS_DASHDOTDOT, 1},
        {5, PS_SOLID, 5},  {6, PS_SOLID, 10}, {7, PS_SOLID, 2},  {8, PS_SOLID, 2},   {9, PS_SOLID, 3},
        {10, PS_SOLID, 6}, {11, PS_SOLID, 15}, {12, PS_SOLID, 2}, {13, PS_SOLID, 0}, {14, PS_NULL, 1},
        {15, PS_NULL, 1},  {-1, PS_NULL, 1},
    };
    for (const Case& c : cases) {
        const vx::PenShape shape = chart.LineTypePenShape(UINT(c.code));
        EXPECT_EQ(shape.nStyle, c.style) << c.code;
        EXPECT_EQ(shape.nWidth, c.width) << c.code;
    }
    // Grid styles have their own numbering behind a single line type; the unknown style 9 gets the
    // pen of style 0.
    const Case gridStyles[] = {{0, PS_SOLID, 2}, {1, PS_SOLID, 5}, {2, PS_DOT, 1},
                               {3, PS_DASH, 1},  {4, PS_SOLID, 1}, {9, PS_SOLID, 2}};
    for (const Case& c : gridStyles) {
        chart.m_nGridStyle = c.code;
        const vx::PenShape shape = chart.LineTypePenShape(VXLT_GRIDSTYLE);
        EXPECT_EQ(shape.nStyle, c.style) << "grid style " << c.code;
        EXPECT_EQ(shape.nWidth, c.width) << "grid style " << c.code;
    }
    HPEN pen{};
    chart.CreateLineTypePen(&pen, 0x0000FF, VXLT_DASH);
    LOGPEN logPen{};
    ASSERT_EQ(GetObject(pen, sizeof(logPen), &logPen), int(sizeof(logPen)));
    EXPECT_EQ(logPen.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(logPen.lopnColor, COLORREF(0x0000FF));
    DeleteObject(pen);
}

// A chart whose data span 0..20 on every axis, so data and model differ by 10.
void SetUnitScales(SGraph3D& chart) {
    chart.m_dXMin = chart.m_dYMin = chart.m_dZMin = 0.0;
    chart.m_dXScale = chart.m_dYScale = chart.m_dZScale = 1.0;
    chart.m_fScaleX = 2500;
    chart.m_fScaleY = 2400;
    chart.m_fCenterX = 2500;
    chart.m_fCenterY = 2600;
    chart.m_fYShift = 1.5f;
}

TEST(SurfaceProjection, DataAndCubeFormsMeetAtTheSamePoint) {
    for (int angle : {0, 90, 215}) {
        SCOPED_TRACE(angle);
        SGraph3D chart;
        SetUnitScales(chart);
        chart.Rotate(0, 1.0f, 0, angle);
        // Less 10 this is the model point (6, -6, -3). The data form stores whole numbers, so the
        // two results may differ by up to one unit.
        chart.m_dPointX = 16;
        chart.m_dPointY = 4;
        chart.m_dPointZ = 7;
        chart.ProjectDataPoint(TRUE);
        float x = 0, y = 0;
        chart.ProjectModelPoint(6, 6, -3, &x, &y);  // the cube form negates the height
        EXPECT_NEAR(chart.m_nPointScreenX, x, 1.0f);
        EXPECT_NEAR(chart.m_nPointScreenY, y, 1.0f);
    }
    // The minimum of every axis is the model corner (-10, -10, -10).
    SGraph3D chart;
    SetUnitScales(chart);
    chart.m_dPointX = chart.m_dPointY = chart.m_dPointZ = 0;
    chart.ProjectDataPoint(TRUE);
    // X becomes -25000 / -35 + 2500, cut to 3214, and Y becomes -11.5 * 2400 / -35 + 2600, cut to
    // 3388.
    const float divisor = -10.0f - 25.0f;
    EXPECT_EQ(chart.m_nPointScreenX, int(-10.0 * 2500 / divisor + 2500));
    EXPECT_EQ(chart.m_nPointScreenY, int((-10.0 - 1.5) * 2400 / divisor + 2600));
}

TEST(SurfaceProjection, InvertedAxesMirrorTheDataPoints) {
    const struct {
        BOOL x, y, z;
        float modelX, modelY, modelZ;  // the cube form of (16, 4, 7)
    } cases[] = {{FALSE, FALSE, FALSE, 6, 6, -3}, {TRUE, FALSE, FALSE, -6, 6, -3}, {FALSE, TRUE, FALSE, 6, -6, -3},
                 {FALSE, FALSE, TRUE, 6, 6, 3}, {TRUE, TRUE, TRUE, -6, -6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << c.y << c.z);
        SGraph3D chart;
        SetUnitScales(chart);
        // The turn makes the order count: mirroring x before a turn by 30 degrees gives another
        // point than mirroring it afterwards.
        chart.Rotate(0, 1.0f, 0, 30);
        chart.m_bInvertX = c.x;
        chart.m_bInvertY = c.y;
        chart.m_bInvertZ = c.z;
        chart.m_dPointX = 16;
        chart.m_dPointY = 4;
        chart.m_dPointZ = 7;
        chart.ProjectDataPoint(TRUE);
        float x = 0, y = 0;
        chart.ProjectModelPoint(c.modelX, c.modelY, c.modelZ, &x, &y);
        EXPECT_NEAR(chart.m_nPointScreenX, x, 1.0f);
        EXPECT_NEAR(chart.m_nPointScreenY, y, 1.0f);
    }
}

TEST(SurfaceProjection, TheContourPlaneReplacesTheHeight) {
    const struct {
        int contour;
        double modelY;
    } cases[] = {{VXCT_OFF, 10}, {VXCT_LINESTOP, 10}, {VXCT_COLORSTOP, 10}, {VXCT_LINESBOTTOM, -10},
                 {VXCT_COLORSBOTTOM, -10}, {99, 10}};
    for (const auto& c : cases) {
        SGraph3D chart;
        SetUnitScales(chart);
        chart.m_n2DContour = c.contour;
        // X and Z of 10 lie on the turning axis, so the divisor is -25 at any angle. The top plane
        // gives 8.5 * 2400 / -25 + 2600 = 1784, the bottom plane 3704, and the unknown value 99
        // counts as the top.
        chart.m_dPointX = 10;
        chart.m_dPointZ = 10;
        chart.m_dPointY = 123456;  // not used
        chart.ProjectDataPoint(FALSE);
        EXPECT_EQ(chart.m_nPointScreenY, int((c.modelY - 1.5) * 2400 / -25.0 + 2600)) << c.contour;
    }
}

TEST(SurfaceProjection, TheEyeNeverEntersTheCube) {
    // Turned by 45 degrees, the cube's edges reach 10 * sqrt(2) = 14.14 in z. An eye at 14 would
    // stand inside that reach, where divisors can touch zero or change sign.
    for (float camera : {-25.0f, -14.0f, 5.0f, 0.0f, std::nanf("")}) {
        SCOPED_TRACE(camera);
        SGraph3D chart;
        SetUnitScales(chart);
        chart.m_fCameraZ = camera;
        chart.Rotate(0, 1.0f, 0, 45);
        for (const POLYGON3D& face : std::vector<POLYGON3D>(chart.m_pCube->m_pData, chart.m_pCube->m_pData + 6)) {
            for (const VERTEX3D& v : face.vtx) {
                float x = 0, y = 0;
                chart.ProjectModelPoint(v.x, v.y, v.z, &x, &y);
                ASSERT_TRUE(std::isfinite(x) && std::isfinite(y));
                // The limit is a corner 15 to the side seen from a distance of 0.8, which makes
                // 46875.
                EXPECT_LT(std::fabs(x - 2500.0f), 2500.0f * 10.0f * 1.5f / 0.8f);
            }
        }
        EXPECT_EQ(chart.m_fCameraZ == camera || std::isnan(camera), true) << "the property keeps the host's value";
    }
}

}  // namespace
