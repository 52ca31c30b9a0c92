/*
 * Sets and reads integer properties through VXnset and VXnget and checks the chart fields behind
 * them. A sweep driven by the property table covers the ids that simply store a value, and the
 * tests after it take the ids that clamp, redirect, presize arrays, move the cursor or own a
 * bitmap. A return of 1 does not prove that the value was stored, since some settings are ignored
 * and still succeed. For that reason the tests look at the fields, m_bReinitPending and the logged
 * lines as well. Several build their state in steps, so the order of the calls counts.
 */
#include <set>
#include <string>

#include "api/property_frame.h"
#include "api/property_table.h"
#include "graph2d/model/base_grph.h"
#include "platform/kernel/handle_table.h"
#include "property_host.h"

namespace {

using vx::props::Action;
using vx::props::Property;
using vx::props::Shape;
using IntegerPropertiesTest = vx::testing::PropertyHost;

// Every integer id that stores its value as given reads it back, on every
// chart type, and marks the chart unless it is one of the exceptions.
TEST_F(IntegerPropertiesTest, EveryPlainIdRoundTrips) {
    // Collects the ids that passed the sweep on at least one chart type, for the check after it.
    std::set<UINT> tried;
    ForEachAcceptedProperty({VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH, VXOT_PGRAPH, VXOT_SGRAPH3D},
                            [&](HWND chart, const Property& p, size_t) {
        const UINT id = p.row->id;
        // Leaves only ids that map straight to a field: read-only ids, ids with an action and ids
        // without a field on this chart are skipped.
        if (p.row->shape != Shape::Int || p.Has(vx::props::kReadOnly) || p.rule.action != Action::None ||
            !vx::props::FieldOf(Chart(chart), p, id)) {
            return;
        }
        SCOPED_TRACE(::testing::Message() << Chart(chart).m_wObjectType << " " << p.row->name << " " << id);
        // Picks a value the setter does not alter: 3 lies above the minimum of 1, and -2 lies
        // below the precision limit. Other ids get a value of their own, so one left behind by
        // another id does not match.
        const int value = p.Has(vx::props::kAtLeastOne) ? 3 : p.Has(vx::props::kMaxPrecision) ? -2 : 0x5A5A00 + int(id);
        Chart(chart).m_bReinitPending = FALSE;
        // A failure here leaves only this call of the lambda.
        ASSERT_EQ(VXnset(chart, id, value), 1);
        EXPECT_EQ(VXnget(chart, id), value);
        EXPECT_EQ(bool(Chart(chart).m_bReinitPending), !p.Has(vx::props::kKeepsMark));
        EXPECT_TRUE(TakeLines().empty());
        tried.insert(id);
    });
    // The sweep would also pass if its filter skipped everything. These ids must have been
    // reached, some of which exist on particular chart types only.
    for (UINT id : {VXP_nSCROLLCODE, VXP_nSUBSETS, VXP_nPRECISION, VXP_bCACHEDIRTY, VXP_hHOSTWND, VXP_dwCUSTOMTABLEBACK,
                    VXP_bCUSTOMLABELUNDERLINE, VXP_nTAGRIDLINES, VXP_nGRAPHBITMAPSTYLE, VXP_bPAGEPOINTS, VXP_nBOTTOMLEGENDOFFSET,
                    VXP_nGROUPPERCENT, VXP_nPIELABELSIZE}) {
        EXPECT_EQ(tried.count(id), 1u) << id;
    }
}

TEST_F(IntegerPropertiesTest, ReadOnlyIdsAreReadButNotSet) {
    const HWND graph = AddChart(VXOT_GRAPH);
    Chart(graph).m_crDeskBack = 0x123456;
    // Handle and colour are written straight into the chart, because the setter refuses these ids;
    // the reads below must return them.
    Chart(graph).m_hMemDC = HDC(uint32_t(77));
    for (UINT id : {VXP_nOBJECTTYPE, VXP_nLASTMOUSEFLAGS, VXP_dwCURDESKBACK, VXP_dwCURTABLEBACK, VXP_hMEMBITMAP,
                    VXP_hMEMDC, VXP_bINPAINT}) {
        EXPECT_EQ(VXnset(graph, id, 5), 0) << id;
    }
    // One line for each of the seven refused ids. Taking them also empties the log for the check
    // at the end.
    EXPECT_EQ(TakeLines().size(), 7u);
    EXPECT_FALSE(Chart(graph).m_bReinitPending);
    EXPECT_EQ(VXnget(graph, VXP_nOBJECTTYPE), VXOT_GRAPH);
    EXPECT_EQ(VXnget(graph, VXP_dwCURDESKBACK), 0x123456);
    EXPECT_EQ(VXnget(graph, VXP_hMEMDC), 77);
    // Unknown ids of the common block.
    EXPECT_EQ(VXnget(graph, 2101), -1);
    EXPECT_EQ(VXnset(graph, 2906, 1), 0);
    // An unknown id is reported with the same number by the getter, which returns -1, and by the
    // setter, which returns 0.
    EXPECT_EQ(TakeLines(), Lines({50012, 50012}));
}

TEST_F(IntegerPropertiesTest, CountsAndPrecisionsAreClamped) {
    const HWND graph = AddChart(VXOT_GRAPH);
    EXPECT_EQ(VXnset(graph, VXP_nSUBSETS, 0), 1);
    EXPECT_EQ(VXnget(graph, VXP_nSUBSETS), 1);
    // The smallest int ends at 1 as well, and clamping still counts as success.
    EXPECT_EQ(VXnset(graph, VXP_nPOINTS, INT_MIN), 1);
    EXPECT_EQ(VXnget(graph, VXP_nPOINTS), 1);
    ASSERT_EQ(VXnset(graph, VXP_nMAXPRECISION, 7), 1);
    // The limit set just before cuts 9 down to 7. It works only upwards: -3 is kept as given.
    EXPECT_EQ(VXnset(graph, VXP_nPRECISION, 9), 1);
    EXPECT_EQ(VXnget(graph, VXP_nPRECISION), 7);
    EXPECT_EQ(VXnset(graph, VXP_nCUSTOMPRECISION, -3), 1);
    EXPECT_EQ(VXnget(graph, VXP_nCUSTOMPRECISION), -3);
}

TEST_F(IntegerPropertiesTest, LargeCountsPresizeTheDataArraysOnce) {
    const HWND graph = AddChart(VXOT_GRAPH);
    const HWND scientific = AddChart(VXOT_SGRAPH);
    // The subset count comes first, so the point counts below alone decide the product.
    for (HWND h : {graph, scientific}) ASSERT_EQ(VXnset(h, VXP_nSUBSETS, 50), 1);
    const int sampleCells = Chart(graph).m_afYData.GetSize();
    // 50 x 19 = 950 cells leaves the arrays alone, while 50 x 20 = 1000 on the next call grows
    // them at once.
    VXnset(graph, VXP_nPOINTS, 19);
    EXPECT_EQ(Chart(graph).m_afYData.GetSize(), sampleCells);
    VXnset(graph, VXP_nPOINTS, 20);
    EXPECT_EQ(Chart(graph).m_afYData.GetSize(), 1000);
    EXPECT_LT(Chart(graph).m_afXData.GetSize(), 1000);  // the Graph has one row of X values
    // Labels belong to points and not to cells, so there are 20 of them and not 1000.
    EXPECT_EQ(Chart(graph).m_aszPointLabels.GetSize(), 20);
    VXnset(scientific, VXP_nPOINTS, 30);
    // Unlike the Graph, this chart has an X value for each cell, so X grows to 50 x 30 = 1500 too.
    EXPECT_EQ(Chart(scientific).m_afXData.GetSize(), 1500);
    // Data kept in doubles is presized in its double arrays.
    const HWND doubles = AddChart(VXOT_SGRAPH);
    VXnset(doubles, VXP_bDOUBLEXDATA, 1);
    VXnset(doubles, VXP_bDOUBLEYDATA, 1);
    const int floatCells = Chart(doubles).m_afYData.GetSize();
    VXnset(doubles, VXP_nSUBSETS, 40);
    VXnset(doubles, VXP_nPOINTS, 25);
    // The double arrays are members of the 2D base class, hence the cast; this chart is one of the
    // 2D kinds.
    auto& graph2D = static_cast<BaseGrph&>(Chart(doubles));
    EXPECT_EQ(graph2D.m_adYData.GetSize(), 1000);
    EXPECT_EQ(graph2D.m_adXData.GetSize(), 1000);
    // The float array keeps its former size, since only the arrays in use are presized.
    EXPECT_EQ(Chart(doubles).m_afYData.GetSize(), floatCells);

    // Labels already there stay; arrays never shrink; an absurd product is left alone.
    Chart(graph).m_aszPointLabels.SetAt(19, "last");
    // The product falls to 20 x 20 = 400 here, yet the array keeps its 1000 cells and the last
    // label its text.
    VXnset(graph, VXP_nSUBSETS, 20);
    EXPECT_EQ(Chart(graph).m_aszPointLabels.GetAt(19), "last");
    EXPECT_EQ(Chart(graph).m_afYData.GetSize(), 1000);
    VXnset(graph, VXP_nSUBSETS, INT_MAX);
    // The counts themselves are stored as given; only the allocation for their product is skipped.
    VXnset(graph, VXP_nPOINTS, INT_MAX);
    EXPECT_EQ(Chart(graph).m_afYData.GetSize(), 1000);
    EXPECT_EQ(VXnget(graph, VXP_nPOINTS), INT_MAX);
}

// The labels a large count presizes read as stored empty labels through
// every form, also once written into, scrolled and read back as a whole.
TEST_F(IntegerPropertiesTest, PresizedPointLabelsReadAsStoredEmptyLabels) {
    const HWND graph = AddChart(VXOT_GRAPH);
    VXnset(graph, VXP_nSUBSETS, 4);
    // 4 x 1000 cells is enough to presize, which leaves 1000 empty labels stored.
    VXnset(graph, VXP_nPOINTS, 1000);
    EXPECT_EQ(VXvgetEx(graph, VXP_aszPOINTLABELS, 0, 0, nullptr), 1000);
    ASSERT_EQ(VXvsetcell(graph, VXP_aszPOINTLABELS, 600, "mid"), 1);
    char cell[64] = "#";
    ASSERT_EQ(VXvgetcell(graph, VXP_aszPOINTLABELS, 999, cell), 1);
    EXPECT_STREQ(cell, "");
    char range[16] = {};
    ASSERT_EQ(VXvgetEx(graph, VXP_aszPOINTLABELS, 998, 3, range), 1);
    // The labels at 998 and 999 are stored and empty, so each gives just its tab. Index 1000 is
    // past the list and reads as the default, its number counted from 1.
    EXPECT_STREQ(range, "\t\t1001\t");
    // The append scrolls the list: the first label drops out, the count stays 1000, and "mid"
    // moves from index 600 to 599.
    ASSERT_EQ(VXvset(graph, VXP_aszAPPENDPOINTLABELS, "N", 1), 1);
    // Called without a buffer, the read returns the length to allocate: 1000 tabs, 3 letters of
    // "mid" and the "N" make 1004.
    std::string whole(size_t(VXvget(graph, VXP_aszPOINTLABELS, nullptr)), '\0');
    EXPECT_EQ(whole.size(), 1004u);
    VXvget(graph, VXP_aszPOINTLABELS, whole.data());
    // 599 empty labels come before "mid"; its own tab and the 399 empty labels after it make the
    // 400 tabs in the middle.
    EXPECT_EQ(whole, std::string(599, '\t') + "mid" + std::string(400, '\t') + "N\t");
}

TEST_F(IntegerPropertiesTest, PerTableIdsAddressTheWorkingTable) {
    const HWND graph = AddChart(VXOT_GRAPH);
    ASSERT_EQ(VXnset(graph, VXP_nWORKINGTABLE, 3), 1);
    ASSERT_EQ(VXnset(graph, VXP_nTAROWS, 5), 1);
    EXPECT_EQ(Chart(graph).m_anTableRows[3], 5);
    // Table 0 must stay untouched, which shows that the row count went to the working table and
    // not to the first one.
    EXPECT_EQ(Chart(graph).m_anTableRows[0], 0);
    Chart(graph).m_bReinitPending = FALSE;
    EXPECT_EQ(VXnset(graph, VXP_nWORKINGTABLE, 20), 1);  // ignored, still a success
    EXPECT_TRUE(Chart(graph).m_bReinitPending);
    // The refused table number left the working table at 3, so the row count read next is still
    // that of table 3.
    EXPECT_EQ(VXnget(graph, VXP_nWORKINGTABLE), 3);
    EXPECT_EQ(VXnget(graph, VXP_nTAROWS), 5);
    // A location without a place is refused, so no table is drawn at a stale rectangle.
    EXPECT_EQ(VXnset(graph, VXP_nTALOCATION, 50), 0);
    EXPECT_EQ(VXnset(graph, VXP_nTALOCATION, VXTA_INSIDETOPLEFT), 1);
    EXPECT_EQ(Chart(graph).m_anTableLocation[3], VXTA_INSIDETOPLEFT);
}

TEST_F(IntegerPropertiesTest, PerAxisIdsFollowTheWorkingAxisOnTheGraphsOnly) {
    const HWND polar = AddChart(VXOT_PGRAPH);
    const HWND graph = AddChart(VXOT_GRAPH);
    // Both charts get the same calls, so the differing fields below come from the chart type
    // alone.
    for (HWND h : {polar, graph}) {
        ASSERT_EQ(VXnset(h, VXP_nWORKINGAXIS, 3), 1);
        ASSERT_EQ(VXnset(h, VXP_dwGRAPHGRADIENTSTART, 0xFF), 1);
        ASSERT_EQ(VXszset(h, VXP_szYAXISLABEL, "third"), 1);
    }
    // The polar chart accepts a working axis of 3 but keeps its gradient in element 0.
    EXPECT_EQ(Chart(polar).m_acrGraphGradientStart[0], 0xFFu);
    EXPECT_EQ(Chart(graph).m_acrGraphGradientStart[3], 0xFFu);
    EXPECT_EQ(Chart(graph).m_acrGraphGradientStart[0], 0u);
    EXPECT_EQ(static_cast<BaseGrph&>(Chart(graph)).m_astrYLabel[3], "third");
    // An axis beyond the six areas reads as the last one, never outside them.
    ASSERT_EQ(VXnset(graph, VXP_nWORKINGAXIS, 99), 1);
    ASSERT_EQ(VXnset(graph, VXP_nGRAPHGRADIENTSTYLE, 4), 1);
    // Axis 99 was stored without complaint; the limit to element 5 applies when a per-axis id uses
    // it.
    EXPECT_EQ(Chart(graph).m_anGraphGradientStyle[5], 4);
}

TEST_F(IntegerPropertiesTest, ColourSetsStepThroughTheirElements) {
    const HWND graph = AddChart(VXOT_GRAPH);
    ASSERT_EQ(VXnset(graph, VXP_dwMONOTABLEBACK, 0x010203), 1);
    ASSERT_EQ(VXnset(graph, VXP_dwCUSTOMDESKFORE, 0x040506), 1);
    // Colours of a set live in one array, and the id selects both the set and the element: 6 in
    // the monochrome set, 1 in the custom set.
    EXPECT_EQ(Chart(graph).m_acrMonoOrig[6], 0x010203u);
    EXPECT_EQ(Chart(graph).m_acrColorCustom[1], 0x040506u);
}

TEST_F(IntegerPropertiesTest, CustomizationPagesFollowTheChartType) {
    const HWND pie = AddChart(VXOT_PIECHART);
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    const HWND graph = AddChart(VXOT_GRAPH);
    EXPECT_EQ(VXnset(pie, VXP_bPAGEGENERAL, 0), 1);
    // The same id leads to a different field on a pie. The common field keeps its value, so a
    // change made on one chart type does not show up under another's page.
    EXPECT_FALSE(Chart(pie).m_bPagePieGeneral);
    EXPECT_TRUE(Chart(pie).m_bPageGeneral);
    EXPECT_EQ(VXnset(surface, VXP_bPAGEPLOT, 0), 1);
    EXPECT_FALSE(Chart(surface).m_bPage3DMore);
    EXPECT_EQ(VXnset(pie, VXP_bPAGEPOINTS, 0), 1);  // no such page: nothing stored, still marked
    EXPECT_TRUE(Chart(pie).m_bPagePoints);
    EXPECT_TRUE(Chart(pie).m_bReinitPending);
    // Reads 0 although the field is still TRUE, so the answer for a page the pie lacks does not
    // come from the field.
    EXPECT_EQ(VXnget(pie, VXP_bPAGEPOINTS), 0);
    EXPECT_EQ(VXnset(graph, VXP_bPAGEPOINTS, 0), 1);
    EXPECT_FALSE(Chart(graph).m_bPagePoints);
}

TEST_F(IntegerPropertiesTest, SideEffectsOfTheTellingIds) {
    const HWND first = AddChart(VXOT_GRAPH);
    const HWND second = AddChart(VXOT_PIECHART);
    ASSERT_EQ(VXnset(first, VXP_bDEBUGOUTPUT, 0), 1);
    // The switch is a global and not a chart field: clearing it through one chart shows on the
    // other, and the call below turns it on again.
    EXPECT_FALSE(dllDebugOutput);
    EXPECT_EQ(VXnget(second, VXP_bDEBUGOUTPUT), 0);
    VXnset(second, VXP_bDEBUGOUTPUT, 1);
    EXPECT_EQ(VXnget(first, VXP_bDEBUGOUTPUT), 1);

    // Both fields get values other than -1 first, so the reset caused by setting the style can be
    // seen.
    Chart(first).m_nLegendStyleBase = 2;
    Chart(first).m_nSavedLegendStyle = 1;
    ASSERT_EQ(VXnset(first, VXP_nLEGENDSTYLE, 1), 1);
    EXPECT_EQ(Chart(first).m_nLegendStyle, 1);
    EXPECT_EQ(Chart(first).m_nLegendStyleBase, -1);
    EXPECT_EQ(Chart(first).m_nSavedLegendStyle, -1);

    ASSERT_EQ(VXnset(first, VXP_nQUICKSTYLE, 2), 1);
    EXPECT_EQ(VXnget(first, VXP_nQUICKSTYLE), 2);
}

TEST_F(IntegerPropertiesTest, CursorSettersStoreByMode) {
    const HWND pie = AddChart(VXOT_PIECHART);
    // Mode 4 keeps the subset exactly as given, and mode 6 below does so for the point.
    Chart(pie).m_nCursorMode = 4;
    ASSERT_EQ(VXnset(pie, VXP_nCURSORSUBSET, 2), 1);
    EXPECT_EQ(VXnget(pie, VXP_nCURSORSUBSET), 2);
    Chart(pie).m_nCursorMode = 6;
    ASSERT_EQ(VXnset(pie, VXP_nCURSORPOINT, 9), 1);
    EXPECT_EQ(VXnget(pie, VXP_nCURSORPOINT), 9);
    // Other modes move the cursor to the given place; the getters report where it is.
    Chart(pie).m_nCursorMode = 0;
    ASSERT_EQ(VXnset(pie, VXP_nCURSORPOINT, 3), 1);
    EXPECT_EQ(Chart(pie).m_nCursorPointIndex, 3);
    // The getter still returns the 9 stored earlier, not the 3 just requested, because setting the
    // index does not update the reported place.
    EXPECT_EQ(VXnget(pie, VXP_nCURSORPOINT), 9);
}

struct CursorPointCase {
    WORD type;
    int mode;
    bool doubleY;  // the chart keeps Y in doubles
    bool nullY;    // the Y value at the cursor's subset and the point is the missing value
    bool nullX;
    int result;
};

// Outside the modes that store the position as given, the cursor does not
// move onto a missing data point: Y on every 2D graph, X too except on the
// Graph, read from the data the chart keeps in use.
TEST_F(IntegerPropertiesTest, CursorPointRefusesMissingDataPoints) {
    // The pair of double cases separates the arrays: with the missing Y in the doubles the move is
    // refused, without it the move succeeds. In mode 6 the position is stored even on a missing Y,
    // and the Graph accepts a missing X.
    const CursorPointCase cases[] = {
        {VXOT_GRAPH, 0, false, true, false, 0},   {VXOT_GRAPH, 3, false, false, false, 1},
        {VXOT_GRAPH, 0, false, false, true, 1},   {VXOT_SGRAPH, 0, false, false, true, 0},
        {VXOT_SGRAPH, 0, true, true, false, 0},   {VXOT_SGRAPH, 0, true, false, false, 1},
        {VXOT_PGRAPH, 1, false, true, false, 0},  {VXOT_GRAPH, 6, false, true, false, 1},
        {VXOT_GRAPH, 4, false, true, false, 0},
    };
    // Whole numbers that a float holds exactly, so the float cells compare equal to the missing
    // values kept as doubles.
    const double missingY = -7;
    const double missingX = -8;
    for (const CursorPointCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " mode " << c.mode << " doubles " << c.doubleY);
        const HWND h = AddChart(c.type);
        VXnset(h, VXP_nSUBSETS, 2);
        VXnset(h, VXP_nPOINTS, 4);
        VXnset(h, VXP_bDOUBLEYDATA, c.doubleY);
        VXvset(h, VXP_dNULLDATAVALUE, &missingY, 1);
        VXvset(h, VXP_dNULLDATAVALUEX, &missingX, 1);
        // The float and the double Y arrays disagree, so the one in use decides.
        const float floatY = c.nullY && !c.doubleY ? float(missingY) : 5.0f;
        // The array not in use always holds 5, so reading the wrong one would turn a refusal into
        // a move.
        const double doubleY = c.nullY && c.doubleY ? missingY : 5.0;
        // X is stored as a float, because only Y is switched to doubles in these cases.
        const float x = c.nullX ? float(missingX) : 1.0f;
        // Modes up to 3 read the subset at the cursor's subset index, the others subset 0.
        const int subset = c.mode <= 3 ? 1 : 0;
        ASSERT_EQ(VXvsetcellEx(h, VXP_afYDATA, subset, 2, &floatY), 1);
        ASSERT_EQ(VXvsetcellEx(h, VXP_adYDATA, subset, 2, &doubleY), 1);
        ASSERT_EQ(VXvsetcellEx(h, VXP_afXDATA, subset, 2, &x), 1);
        Chart(h).m_nCursorMode = c.mode;
        Chart(h).m_nCursorSubsetIndex = 1;
        // Starts at -1, so a refused move can be told from a move to point 2.
        Chart(h).m_nCursorPointIndex = -1;
        Chart(h).m_bReinitPending = FALSE;
        // Clears the messages of the setup, so the check at the end of the loop sees only what the
        // cursor call logs.
        TakeLines();  // the Graph refuses the missing X value
        EXPECT_EQ(VXnset(h, VXP_nCURSORPOINT, 2), c.result);
        EXPECT_EQ(bool(Chart(h).m_bReinitPending), c.result == 1);
        // Mode 6 stores the point elsewhere, so the cursor index says nothing about it.
        if (c.mode != 6) {
            EXPECT_EQ(Chart(h).m_nCursorPointIndex, c.result == 1 ? 2 : -1);
        }
        EXPECT_TRUE(TakeLines().empty());
    }
}

TEST_F(IntegerPropertiesTest, CursorSubsetIsFoundInTheSubsetsInEffect) {
    const HWND graph = AddChart(VXOT_GRAPH);
    NCUIntArray shown;
    for (UINT subset : {4u, 7u, 2u, 7u}) shown.Add(subset);
    // The chart only points at this local array, so the pointer is taken back at the end, before
    // the array goes out of scope.
    static_cast<BaseGrph&>(Chart(graph)).m_paActiveSubsets = &shown;
    ASSERT_EQ(VXnset(graph, VXP_nCURSORSUBSET, 7), 1);
    EXPECT_EQ(Chart(graph).m_nCursorSubsetIndex, 3);  // the last position holding it
    ASSERT_EQ(VXnset(graph, VXP_nCURSORSUBSET, 5), 1);
    // Subset 5 is not among those shown. The call succeeds and the cursor falls back to the first
    // position.
    EXPECT_EQ(Chart(graph).m_nCursorSubsetIndex, 0);
    static_cast<BaseGrph&>(Chart(graph)).m_paActiveSubsets = nullptr;
}

TEST_F(IntegerPropertiesTest, AQuickStyleThatDoesNotExistIsNotRecorded) {
    const HWND graph = AddChart(VXOT_GRAPH);
    ASSERT_EQ(VXnset(graph, VXP_nQUICKSTYLE, 2), 1);
    for (int style : {13, -1}) {
        // The setter reports success for a style that does not exist, so only the value read back,
        // still 2 from the call above, shows that nothing was recorded.
        EXPECT_EQ(VXnset(graph, VXP_nQUICKSTYLE, style), 1);
        EXPECT_EQ(VXnget(graph, VXP_nQUICKSTYLE), 2) << style;
    }
}

TEST_F(IntegerPropertiesTest, HostBitmapsAreOwnedOnceAcrossCharts) {
    // Counted before the charts and the bitmap exist, so the final comparison finds an object left
    // over or one deleted too often.
    const size_t before = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    const HWND first = AddChart(VXOT_GRAPH);
    const HWND second = AddChart(VXOT_GRAPH);
    const HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    ASSERT_TRUE(bitmap);
    // The property takes an int, so the handle travels as its number.
    const int value = int(bitmap.value);
    ASSERT_EQ(VXnset(first, VXP_hDESKBITMAP, value), 1);
    ASSERT_EQ(VXnset(first, VXP_hTABLEBITMAP, value), 1);  // moved: the old slot lets go
    // A bitmap has one owner at a time: each move clears the slot that held it, in the same chart
    // or in another, so two charts cannot both delete it.
    ASSERT_EQ(VXnset(second, VXP_hGRAPHBITMAP, value), 1);  // moved to another chart
    EXPECT_EQ(VXnget(first, VXP_hDESKBITMAP), 0);
    EXPECT_EQ(VXnget(first, VXP_hTABLEBITMAP), 0);
    EXPECT_EQ(VXnget(second, VXP_hGRAPHBITMAP), value);
    // Setting 0 gives the bitmap up, and the slot that owns it deletes it.
    ASSERT_EQ(VXnset(second, VXP_hGRAPHBITMAP, 0), 1);  // released: deleted once
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), before);
}

}  // namespace
