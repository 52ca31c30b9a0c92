/*
 * Checks 3D charts built directly as objects, without creating a chart window: the values held
 * after construction and InitDefaults, the corners of the cube, the light direction and the
 * colours that quick styles set. Each test makes its own SGraph3D and reads its members directly,
 * so no state passes from one test to the next. InitDefaults has to succeed before the sheet and
 * the settings are read, while the cube is there from construction alone. The quick styles are
 * judged against a second chart that gets just the base class's version.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/graph3d/sgraph3d.h"

namespace {

// What a new 3D chart holds after construction and its defaults.
TEST(SurfaceChart, ANewChartHasTheSampleSheetAndItsSettings) {
    SGraph3D chart;
    ASSERT_TRUE(chart.InitDefaults());
    // The constructor lets ints, flags, colours and floats convert to double implicitly. Plain
    // brace initialisation of the members would reject a non-constant int as a narrowing
    // conversion.
    struct Setting {
        Setting(const char* n, double v, double e) : name(n), value(v), expected(e) {}
        const char* name;
        double value, expected;
    };
    // CellIndex takes the subset first and the point second, so (3, 9) is the last point of the
    // fourth row. Colours are unsigned: the wire-frame value compares as 4294967295, not as -1.
    const Setting settings[] = {
        Setting("object type", chart.m_wObjectType, VXOT_SGRAPH3D),
        Setting("subsets", chart.m_nSubsets, 10),
        Setting("points", chart.m_nPoints, 10),
        Setting("first X", chart.m_afXData.GetAt(chart.CellIndex(0, 0)), 500),
        Setting("last X of a row", chart.m_afXData.GetAt(chart.CellIndex(3, 9)), 1400),
        Setting("Z of the first row", chart.m_afZData.GetAt(chart.CellIndex(0, 7)), 500),
        Setting("Z of the last row", chart.m_afZData.GetAt(chart.CellIndex(9, 2)), 545),
        Setting("height of subset 0, point 0", chart.m_afYData.GetAt(chart.CellIndex(0, 0)), 500),
        Setting("polygon mode", chart.m_nPolyMode, VXPD_AUTO),
        Setting("built mode", chart.m_nBuiltPolyMode, -1),
        Setting("plotting style", chart.m_nPlotStyle, VXPS_WIREFRAME),
        Setting("elevation", chart.m_nElevation, 0),
        Setting("rotation", chart.m_nRotation, 0),
        Setting("rotation increment", chart.m_nRotationIncrement, 2),
        Setting("animation period", chart.m_nAnimationPeriod, 200),
        Setting("range padding", chart.m_nRangePadding, 5),
        Setting("camera", chart.m_fCameraZ, -25),
        Setting("shading style", chart.m_nShadingStyle, VXSH_COLOR),
        Setting("floor", chart.m_crFloor, 1),
        Setting("wire-frame colour", chart.m_crWireFrame, double(COLORREF(-1))),
        Setting("append at end", chart.m_bAppendAtEnd, 1),
        Setting("marker spacing", chart.m_nMarkerSpacing, 8),
        Setting("contour end", chart.m_dContourEnd, 100),
        Setting("Y manual max", chart.m_dYManualMax, 10),
        Setting("wheel mode", chart.m_nWheelMode, 1),
        Setting("legend location", chart.m_nLegendLocation, 0),
        Setting("legend text scale", chart.m_fLegendTextScale, 0.8f),
        Setting("scale x", chart.m_fScaleX, float(chart.m_nLogicalWidth / 2)),
        Setting("centre y", chart.m_fCenterY, float(chart.m_nLogicalHeight / 2)),
        Setting("light x", chart.m_vLight.x, 0.70710677f),
        Setting("light y", chart.m_vLight.y, 0),
        Setting("light z", chart.m_vLight.z, -0.70710677f),
        Setting("spare", chart.m_fSpare1, -10000),
    };
    // The comparison is exact. Float settings therefore need float literals: 0.8f widened to
    // double equals the stored value, while 0.8 would not.
    for (const Setting& s : settings) EXPECT_EQ(s.value, s.expected) << s.name;
    // No data value is missing until the host names one.
    for (double missing : {chart.m_dNullX, chart.m_dNullY, chart.m_dNullZ}) EXPECT_TRUE(std::isnan(missing));
    EXPECT_EQ(std::string(chart.m_strXAxisTitle), "X Axis");
    EXPECT_EQ(std::string(chart.m_strYAxisTitle), "Y Axis");
    EXPECT_EQ(std::string(chart.m_strZAxisTitle), "Z Axis");
    // The list object exists before an image is built, but it is still empty. The assertion stops
    // the test here because the next line dereferences the pointer.
    ASSERT_NE(chart.m_pPolygons, nullptr);
    EXPECT_EQ(chart.m_pPolygons->m_nSize, 0);
}

TEST(SurfaceChart, TheCubeIsSixQuadsAroundTheModelSpace) {
    // InitDefaults is left out on purpose: the constructor alone has to supply the cube.
    const SGraph3D chart;
    ASSERT_NE(chart.m_pCube, nullptr);
    ASSERT_EQ(chart.m_pCube->m_nSize, 6);
    for (int face = 0; face < 6; ++face) {
        SCOPED_TRACE(face);
        const POLYGON3D& p = chart.m_pCube->m_pData[face];
        EXPECT_EQ(p.nVertices, 4);
        EXPECT_EQ(p.crColor, COLORREF(0x006464));
        EXPECT_EQ(p.dwFlags, DWORD(1));
        EXPECT_EQ(p.fDepth, 0.0f);
        // Each face lies in one plane of the cube: one coordinate is ±10 at
        // all four corners.
        const auto planar = [&](float VERTEX3D::*axis) {
            // The other corners are compared with corner 0 without a tolerance, and fabs lets the
            // face lie on either side of the origin.
            return std::fabs(p.vtx[0].*axis) == 10.0f && p.vtx[1].*axis == p.vtx[0].*axis &&
                   p.vtx[2].*axis == p.vtx[0].*axis && p.vtx[3].*axis == p.vtx[0].*axis;
        };
        EXPECT_TRUE(planar(&VERTEX3D::x) || planar(&VERTEX3D::y) || planar(&VERTEX3D::z));
    }
    // The top is y = -10 and the floor y = +10 (stored negated).
    EXPECT_EQ(chart.m_pCube->m_pData[4].vtx[2].y, -10.0f);
    EXPECT_EQ(chart.m_pCube->m_pData[5].vtx[0].y, 10.0f);
}

TEST(SurfaceChart, LightFromOnePointToItselfIsNoDirection) {
    SGraph3D chart;
    const VERTEX3D point = {3, -4, 5};
    // The two points have a difference of length zero. Dividing by that length would give NaN,
    // which would fail the comparisons with 0 below.
    chart.SetLightDirection(&point, &point);
    EXPECT_EQ(chart.m_vLight.x, 0.0f);
    EXPECT_EQ(chart.m_vLight.y, 0.0f);
    EXPECT_EQ(chart.m_vLight.z, 0.0f);
}

struct QuickStyleCase {
    int style;
    BOOL bitmapGradients;
    COLORREF floor, walls;
    COLORREF graphFore, graphBack;  // 0xFFFFFFFF: the base style's
};

// Written to floor and walls before the call, so finding it afterwards means that the style left
// them alone. It must differ from every colour in the table.
constexpr COLORREF kUnchanged = 0xABCDEF;
// A marker inside the table that is not written to a chart: it sends the comparison to the base
// chart's colour instead of a fixed one.
constexpr COLORREF kBase = 0xFFFFFFFF;

TEST(SurfaceChart, QuickStylesSetTheFloorAndWalls) {
    const QuickStyleCase cases[] = {
        {VXQS_NONE, FALSE, kUnchanged, kUnchanged, kBase, kBase},
        {VXQS_LIGHTINSET, FALSE, 0xFFFFFF, 0xEBEBEB, kBase, kBase},
        {VXQS_DARKINSET, FALSE, 0x000000, 0x000000, 0x808080, 0x5A5A5A},
        {VXQS_DARKINSET, TRUE, 1, 1, kBase, kBase},
        {VXQS_DARKSHADOW, FALSE, 0x52102F, 0x702E4D, 0x000000, 0x787878},
        {VXQS_DARKNOBORDER, FALSE, 1, 1, kBase, kBase},
        {VXQS_DARKNOBORDER, TRUE, 1, 1, kBase, kBase},
        {13, FALSE, kUnchanged, kUnchanged, kBase, kBase},
        {-1, TRUE, kUnchanged, kUnchanged, kBase, kBase},
    };
    for (const QuickStyleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << (c.bitmapGradients ? " painted" : " plain"));
        // Both charts start from the same state, so a difference between them comes from what
        // SGraph3D adds to the base class's quick style.
        SGraph3D chart, base;
        for (SGraph3D* s : {&chart, &base}) {
            s->m_bBitmapGradients = c.bitmapGradients;
            s->m_crFloor = s->m_crWalls = kUnchanged;
        }
        chart.ApplyQuickStyle(c.style);
        // The qualified name calls the base class's version even though the object is an SGraph3D.
        base.RBaseEnt::ApplyQuickStyle(c.style);
        EXPECT_EQ(chart.m_crFloor, c.floor);
        EXPECT_EQ(chart.m_crWalls, c.walls);
        EXPECT_EQ(chart.m_acrColorOrig[3], c.graphFore == kBase ? base.m_acrColorOrig[3] : c.graphFore);
        EXPECT_EQ(chart.m_acrColorOrig[4], c.graphBack == kBase ? base.m_acrColorOrig[4] : c.graphBack);
        // The stored style number has to match the base class's result for 13 and -1 as well.
        EXPECT_EQ(chart.m_nQuickStyle, base.m_nQuickStyle);
    }
}

}  // namespace
