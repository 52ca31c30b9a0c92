/*
 * Checks that properties set on a 3D chart land in that chart's own fields, arrays and polygon
 * list. Values go in through VXnset, VXvset or the cell calls and are then compared with the
 * SGraph3D members, and often with what the API reads back. Return values differ by call: VXvset
 * answers 1 on success, whereas VXvget answers 0 for the values read here and -1 for the polygon
 * list, which cannot be read. Several tests set up a 2D graph beside the surface to show that the
 * special cells and polygons are refused there.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "api/property_frame.h"
#include "charts/graph3d/sgraph3d.h"
#include "graph2d/model/base_grph.h"
#include "property_host.h"

namespace {

using SurfacePropertiesTest = vx::testing::PropertyHost;

// Gives direct access to the 3D chart behind a handle. The cast is unchecked and the lookup result
// is dereferenced at once, so the handle must belong to a registered chart of type VXOT_SGRAPH3D.
SGraph3D& Surface(HWND chart) { return static_cast<SGraph3D&>(*vx::FindChart(chart)); }

// Every 3D id the property table carries reaches a field of the 3D chart;
// the graph-family ids among them reach the 3D copy, whatever the working
// axis, and none of them reaches a 2D graph's field.
TEST_F(SurfacePropertiesTest, GraphIdsStoreIntoTheSurfacesOwnFields) {
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    SGraph3D& chart = Surface(surface);
    struct IntCase {
        UINT id;
        // The switches among the cases fit this member pointer too, because BOOL is an int.
        int SGraph3D::*field;
    };
    const IntCase ints[] = {
        {VXP_nROTATION, &SGraph3D::m_nRotation},
        {VXP_nELEVATION, &SGraph3D::m_nElevation},
        {VXP_nPOLYMODE, &SGraph3D::m_nPolyMode},
        {VXP_nPLOTTINGMETHOD, &SGraph3D::m_nPlotStyle},
        {VXP_nCUSTOMPLOTTINGMETHOD, &SGraph3D::m_nCustomPlotStyle},
        {VXP_nCOMPARISONMETHOD, &SGraph3D::m_nComparisonStyle},
        {VXP_nYRANGEMODE, &SGraph3D::m_nYManualRange},
        {VXP_nZRANGEMODE, &SGraph3D::m_nZManualRange},
        {VXP_nRANGEMARGIN, &SGraph3D::m_nRangePadding},
        {VXP_nSHADOWDEPTH, &SGraph3D::m_nMarkerSpacing},
        {VXP_bMANUALCONTOURINTERVAL, &SGraph3D::m_bContourFromMinimum},
        {VXP_bAPPENDATEND, &SGraph3D::m_bAppendAtEnd},
        {VXP_bINVERTZ, &SGraph3D::m_bInvertZ},
        {VXP_nMANUALZEXPONENT, &SGraph3D::m_nManualZExponent},
        {4055, &SGraph3D::m_bCustomZGridNumbers},
        {4057, &SGraph3D::m_bZLabelHotSpots},
        {VXP_bRENEWCACHESPERFRAME, &SGraph3D::m_bRenewCachesPerFrame},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.id);
        // Cleared for each id, so that the mark checked at the end of the pass was raised by this
        // set and not by an earlier one.
        chart.m_bReinitPending = FALSE;
        // The value 2 also goes to the BOOL fields and must come back as 2, so switches are stored
        // as given and not reduced to 0 or 1.
        ASSERT_EQ(VXnset(surface, c.id, 2), 1);
        EXPECT_EQ(chart.*c.field, 2);
        EXPECT_EQ(VXnget(surface, c.id), 2);
        EXPECT_TRUE(chart.m_bReinitPending);
    }
    struct DoubleCase {
        UINT id;
        double SGraph3D::*field;
    };
    const DoubleCase doubles[] = {
        {VXP_dYMANUALMIN, &SGraph3D::m_dYManualMin},   {VXP_dYMANUALMAJOR, &SGraph3D::m_dYManualMajorStep},
        {VXP_dXMANUALMAX, &SGraph3D::m_dXManualMax},   {VXP_dZMANUALMINOR, &SGraph3D::m_dZManualMinorStep},
        {VXP_dCONTOURSTART, &SGraph3D::m_dContourStart}, {VXP_dCONTOURINTERVAL, &SGraph3D::m_dManualContourInterval},
    };
    for (const DoubleCase& c : doubles) {
        SCOPED_TRACE(c.id);
        // Exactly representable in binary, so it can be compared with EXPECT_EQ; being negative,
        // it also shows that these fields are not clamped at zero.
        const double value = -12.5;
        ASSERT_EQ(VXvset(surface, c.id, &value, 1), 1);
        EXPECT_EQ(chart.*c.field, value);
        double back = 0;
        ASSERT_EQ(VXvget(surface, c.id, &back), 0);
        EXPECT_EQ(back, value);
    }
    const float camera = -40.0f;
    ASSERT_EQ(VXvset(surface, VXP_fCAMERAZ, &camera, 1), 1);
    EXPECT_EQ(chart.m_fCameraZ, camera);
    // The 3D chart's own arrays behind the graph annotation and label ids.
    const double values[2] = {1.5, 2.5};
    // The graph's horizontal-line id reaches the surface's Y annotation values, while the Z axis
    // id below has an array of its own.
    ASSERT_EQ(VXvset(surface, VXP_adHORZLINEANNOTVALUE, values, 2), 1);
    EXPECT_EQ(chart.m_adYAnnotationValues.GetAt(1), 2.5);
    ASSERT_EQ(VXvset(surface, VXP_adZAXISANNOTVALUE, values, 2), 1);
    EXPECT_EQ(chart.m_adZAnnotationValues.GetSize(), 2);
    ASSERT_EQ(VXvset(surface, VXP_aszDATALABELS, "a\tb", 2), 1);
    EXPECT_EQ(std::string(chart.m_aDataLabels.GetAt(1)), "b");
    ASSERT_EQ(VXvset(surface, VXP_adYDATA, values, 2), 1);
    EXPECT_EQ(chart.m_adYData.GetAt(0), 1.5);
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(SurfacePropertiesTest, TheContourRangeModeIsADoubleReadBackTruncated) {
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    SGraph3D& chart = Surface(surface);
    ASSERT_EQ(VXnset(surface, VXP_nCONTOURRANGEMODE, 3), 1);
    EXPECT_EQ(chart.m_dContourRangeMode, 3.0);
    EXPECT_EQ(VXnget(surface, VXP_nCONTOURRANGEMODE), 3);
    // Reading cuts toward zero and saturates at the int limits, and NaN reads as 0. A bare cast
    // from double to int would be undefined for the last three cases, so the range has to be
    // tested before converting.
    const struct {
        double stored;
        int read;
    } cases[] = {{2.9, 2}, {-2.9, -2}, {1e300, INT32_MAX}, {-1e300, INT32_MIN},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        chart.m_dContourRangeMode = c.stored;
        EXPECT_EQ(VXnget(surface, VXP_nCONTOURRANGEMODE), c.read) << c.stored;
    }
}

TEST_F(SurfacePropertiesTest, SubsetColourCellsHoldTheThreeSingleColours) {
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    const HWND graph = AddChart(VXOT_GRAPH);
    SGraph3D& chart = Surface(surface);
    // These cell numbers are not places in the colour array: each stands for one single colour
    // field of the 3D chart.
    const struct {
        int cell;
        COLORREF SGraph3D::*field;
    } cells[] = {{VXCI_WIREFRAMECOLOR, &SGraph3D::m_crWireFrame},
                 {VXCI_SURFACECOLOR, &SGraph3D::m_crSurface},
                 {32002, &SGraph3D::m_crSpareColor}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.cell);
        // Adding the cell number makes each colour unique, so a store into the wrong field is
        // noticed. Cell 32002, for example, gets 0x109D32.
        const COLORREF color = 0x102030 + COLORREF(c.cell);
        chart.m_bReinitPending = FALSE;
        ASSERT_EQ(VXvsetcell(surface, VXP_adwSUBSETCOLORS, c.cell, &color), 1);
        EXPECT_EQ(chart.*c.field, color);
        EXPECT_TRUE(chart.m_bReinitPending);
        COLORREF back = 0;
        ASSERT_EQ(VXvgetcell(surface, VXP_adwSUBSETCOLORS, c.cell, &back), 1);
        EXPECT_EQ(back, color);
        // The other kinds keep the plain bound.
        EXPECT_EQ(VXvsetcell(graph, VXP_adwSUBSETCOLORS, c.cell, &color), 0);
    }
    // Setting the surface colour also passes it on to the polygon list as its default, and the
    // later write to cell 32002 does not disturb that.
    EXPECT_EQ(chart.m_pPolygons->m_crDefault, 0x102030 + COLORREF(VXCI_SURFACECOLOR));
    const COLORREF color = 7;
    // A large number that is not one of the special cells is refused even on the 3D chart, while
    // the ordinary cell 4 goes into the subset colour array.
    EXPECT_EQ(VXvsetcell(surface, VXP_adwSUBSETCOLORS, 30002, &color), 0);
    EXPECT_EQ(VXvsetcell(surface, VXP_adwSUBSETCOLORS, 4, &color), 1);
    EXPECT_EQ(chart.m_acrSubsetColors.GetAt(4), color);
}

TEST_F(SurfacePropertiesTest, AnIdWithoutASurfaceFieldStoresNothing) {
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    SGraph3D& chart = Surface(surface);
    const float scale = chart.m_fElevationScale;
    // The set reports success although nothing is kept, so callers cannot tell from the result
    // that the id has no field here; reading it gives 0.
    EXPECT_EQ(VXnset(surface, 3141, 0x7F7F7F7F), 1);
    EXPECT_EQ(VXnget(surface, 3141), 0);
    EXPECT_EQ(chart.m_fElevationScale, scale);
}

TEST_F(SurfacePropertiesTest, MissingValuesAreTheSurfacesOwnAndFillNewCells) {
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    SGraph3D& chart = Surface(surface);
    const double missing = -99;
    // One missing value serves the float and the double array of its axis, so both fill values
    // must follow it. The X array keeps its 0.0, which shows that the axes are separate.
    ASSERT_EQ(VXvset(surface, VXP_dNULLDATAVALUEZ, &missing, 1), 1);
    EXPECT_EQ(chart.m_dNullZ, missing);
    EXPECT_EQ(chart.m_afZData.m_dFillValue, missing);
    EXPECT_EQ(chart.m_adZData.m_dFillValue, missing);
    EXPECT_EQ(chart.m_afXData.m_dFillValue, 0.0);
    // The id without an axis letter belongs to Y on this chart.
    ASSERT_EQ(VXvset(surface, VXP_dNULLDATAVALUE, &missing, 1), 1);
    EXPECT_EQ(chart.m_dNullY, missing);
    EXPECT_EQ(chart.m_adYData.m_dFillValue, missing);
    double back = 0;
    ASSERT_EQ(VXvget(surface, VXP_dNULLDATAVALUEX, &back), 0);
    // NaN compares unequal even to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(back)) << "no X value is missing on a new chart";
}

// Rows of the 3D data follow one another, whatever the subset-major
// switch says, and the append direction is the 3D chart's own.
TEST_F(SurfacePropertiesTest, CellsAndAppendsFollowTheSurfacesRows) {
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    SGraph3D& chart = Surface(surface);
    VXnset(surface, VXP_nSUBSETS, 2);
    VXnset(surface, VXP_nPOINTS, 3);
    // Two rows of three points: subset 0 holds 1, 2, 3 and subset 1 holds 4, 5, 6. Subset 1, point
    // 0 is therefore at 1 * 3 + 0 = 3, value 4; ordering by points would find the 2 at index 1
    // instead.
    const double z[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(VXvset(surface, VXP_adZDATA, z, 6), 1);
    for (BOOL subsetMajor : {TRUE, FALSE}) {
        VXnset(surface, VXP_bSUBSETMAJOR, subsetMajor);
        double cell = 0;
        ASSERT_EQ(VXvgetcellEx(surface, VXP_adZDATA, 1, 0, &cell), 1);
        EXPECT_EQ(cell, 4.0) << "subset 1, point 0";
    }
    ASSERT_EQ(VXnset(surface, VXP_bAPPENDATEND, 0), 1);
    const double fresh[2] = {9, 10};
    // The count of 1 is per subset, so two values are read from fresh, one for each row. Both rows
    // shift right and lose their last value: 1, 2, 3 becomes 9, 1, 2 and 4, 5, 6 becomes 10, 4, 5.
    ASSERT_EQ(VXvset(surface, VXP_adAPPENDZDATA, fresh, 1), 1);
    // The call is given no buffer size, so the vector must already hold all six values.
    std::vector<double> back(6);
    ASSERT_EQ(VXvget(surface, VXP_adZDATA, back.data()), 0);
    EXPECT_EQ(back, (std::vector<double>{9, 1, 2, 10, 4, 5})) << "entered at the start of each row";
    EXPECT_EQ(chart.m_adZData.GetSize(), 6);
}

// Builds a square of side 10 at height z that passes the checks as it stands; callers then spoil
// one property at a time. The braces zero the members not set here, which keeps the bytewise
// comparison below meaningful.
POLYGON3D HostQuad(float z) {
    POLYGON3D p{};
    p.vtx[0] = {-5, -5, z};
    p.vtx[1] = {5, -5, z};
    p.vtx[2] = {5, 5, z};
    p.vtx[3] = {-5, 5, z};
    p.nVertices = 4;
    p.crColor = 0x0000FF;
    p.dwFlags = 1;
    return p;
}

TEST_F(SurfacePropertiesTest, HostPolygonsEnterOnlyAsTrianglesAndQuads) {
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    const HWND graph = AddChart(VXOT_GRAPH);
    SGraph3D& chart = Surface(surface);
    std::vector<POLYGON3D> given;
    for (int vertices : {4, 0, 2, 5, 1000, 3}) {
        // The height repeats the vertex count, so the entries differ in content and a kept one
        // found in the wrong place would fail the comparison.
        given.push_back(HostQuad(float(vertices)));
        given.back().nVertices = vertices;
    }
    given.push_back(HostQuad(1));
    // The count of 4 is valid here, so it is the single NaN coordinate that gets this polygon
    // rejected.
    given.back().vtx[2].x = std::numeric_limits<float>::quiet_NaN();
    chart.m_bReinitPending = FALSE;
    ASSERT_EQ(VXvset(surface, VXP_apgPOLYGONS, given.data(), int(given.size())), 1);
    EXPECT_TRUE(chart.m_bReinitPending);
    const CPolygonArray& list = *chart.m_pPolygons;
    ASSERT_EQ(list.m_nSize, int(given.size()));
    EXPECT_EQ(list.m_crDefault, COLORREF(0x006400));
    // Rejected polygons keep their place with a vertex count of 0, so the list stays as long as
    // the input and indexes still match the host's.
    const int kept[] = {4, 0, 0, 0, 0, 3, 0};
    for (int i = 0; i < list.m_nSize; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.m_pData[i].nVertices, kept[i]);
        if (kept[i]) {
            // Accepted entries are copied byte for byte, colour and flags included.
            EXPECT_EQ(std::memcmp(&list.m_pData[i], &given[size_t(i)], sizeof(POLYGON3D)), 0);
        }
    }
    // The list is set only, replaced whole, and emptied by a count below 1.
    std::vector<unsigned char> sink(64);
    EXPECT_EQ(VXvget(surface, VXP_apgPOLYGONS, sink.data()), -1);
    // The data pointer is valid in both passes, so the count alone decides. Emptying also leaves a
    // null data pointer, and the second pass shows that an already empty list takes it too.
    for (int count : {0, -3}) {
        ASSERT_EQ(VXvset(surface, VXP_apgPOLYGONS, given.data(), count), 1);
        EXPECT_EQ(chart.m_pPolygons->m_nSize, 0);
        EXPECT_EQ(chart.m_pPolygons->m_pData, nullptr);
    }
    // A null pointer is refused when the count promises entries.
    EXPECT_EQ(VXvset(surface, VXP_apgPOLYGONS, nullptr, 2), 0);
    EXPECT_EQ(VXvset(graph, VXP_apgPOLYGONS, given.data(), 1), 0) << "only the 3D chart has polygons";
    TakeLines();
}

}  // namespace
