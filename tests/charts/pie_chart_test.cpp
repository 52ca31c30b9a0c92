// The Pie Chart as a host drives it: the defaults of a new pie, its
// property table, the refusal of data it cannot draw, subset paging and
// the scroll bar, and the release of its slice regions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "charts/pie/pie_chart.h"
#include "frame/window_host.h"
#include "platform/kernel/handle_table.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

// MakePie creates the chart, which the tests then drive through chartHandle as a host would, using
// the reference it returns only to look at members. Properties are set first, VXreinitialize takes
// them in, and VXresetimage builds the picture.
class PieChartTest : public vx::testing::WindowHost {
protected:
    PieChart& MakePie() { return static_cast<PieChart&>(MakeChart(VXOT_PIECHART)); }

    void SetSlices(const std::vector<float>& values, int subsets = 1) {
        VXnset(chartHandle, VXP_nSUBSETS, subsets);
        // The number of values must be a multiple of the subsets, since the division drops a
        // remainder: 4 values in 2 subsets make 2 points each. Both counts are set before the
        // data, which is passed whole, one subset after the other.
        VXnset(chartHandle, VXP_nPOINTS, int(values.size()) / subsets);
        VXvset(chartHandle, VXP_afXDATA, values.data(), int(values.size()));
    }
};

TEST_F(PieChartTest, ANewPieHasThePieDefaults) {
    PieChart& pie = MakePie();
    struct Case {
        UINT id;
        int expected;
    };
    const Case cases[] = {
        {VXP_nOBJECTTYPE, VXOT_PIECHART},
        {VXP_nPIELABELCONTENT, VXPL_LABELANDDATA},
        {VXP_nGROUPPERCENT, 0},
        {VXP_nCUSTOMGROUPPERCENT, 0},
        {VXP_nPIEDATALABELTYPE, VXDL_PERCENT},
        {VXP_nCUSTOMPIEDATALABELTYPE, VXDL_PERCENT},
        {VXP_nEXPLODEONDBLCLK, VXEX_OFF},
        {VXP_bPIELEGEND, 0},
        {VXP_bHATCHSLICES, 0},
        {VXP_nPIEROTATION, 95},
        {VXP_b3DNOSHADOW, 1},
        {VXP_nPIELABELMARGIN, 0},
        {VXP_nPIESIZE, 0},
        {VXP_nMENUPIELABELS, VXMV_SHOW},
        {VXP_nMENUPIEGROUPS, VXMV_SHOW},
        {VXP_nFIRSTSUBSET, 1},
        {VXP_nWHEELMODE, 0},
        {VXP_nMENULEGEND, VXMV_HIDE},
        {VXP_nMENULEGENDITEMS, VXMV_HIDE},
        {VXP_nPOINTS, 4},
        {VXP_nSUBSETS, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(VXnget(chartHandle, c.id), c.expected) << c.id;
    // The pointer itself is compared: a new pie takes its slices from its own list of all points.
    EXPECT_EQ(pie.m_paSlices, &pie.m_anAllPoints);
    // With a null buffer VXvget answers how much there is to read; with a buffer, 0 means success.
    // Here 0 therefore says that there is no explode data.
    EXPECT_EQ(VXvget(chartHandle, VXP_afYDATA, nullptr), 0) << "no slice exploded";
    float slices[4] = {};
    ASSERT_EQ(VXvget(chartHandle, VXP_afXDATA, slices), 0);
    EXPECT_EQ(std::vector<float>(slices, slices + 4), (std::vector<float>{100, 150, 75, 175}));
    // The colours in use are compared only after this call has set the chart up.
    ASSERT_TRUE(VXreinitialize(chartHandle));
    EXPECT_EQ(VXnget(chartHandle, VXP_dwCURDESKBACK), VXnget(chartHandle, VXP_dwDESKBACK)) << "colours in use";
    EXPECT_FALSE(pie.m_bScrollSubsets) << "one subset is not paged";
}

TEST_F(PieChartTest, PiePropertiesAreStoredUnchangedAndTheGapsRefused) {
    PieChart& pie = MakePie();
    for (const UINT id : {3900u, 3905u, 3910u, 3915u, 3920u, 3921u, 3922u, 3923u, 3924u, 3927u, 3928u, 3929u}) {
        // Both values lie outside what most of these settings can mean, so getting them back shows
        // that the property table neither clamps nor checks them.
        for (const int value : {-720, 1000}) {
            EXPECT_TRUE(VXnset(chartHandle, id, value)) << id;
            EXPECT_EQ(VXnget(chartHandle, id), value) << id;
        }
    }
    ASSERT_TRUE(VXnset(chartHandle, VXP_nMENUPIELABELS, VXMV_GRAY));
    ASSERT_TRUE(VXnset(chartHandle, VXP_nMENUPIEGROUPS, VXMV_HIDE));
    EXPECT_EQ(pie.m_nMenuPieLabels, VXMV_GRAY);
    EXPECT_EQ(pie.m_nMenuPieGroups, VXMV_HIDE);
    for (const UINT id : {3901u, 3904u, 3906u, 3909u, 3911u, 3914u, 3916u, 3919u, 3930u, 3999u}) {
        debugLines.clear();
        // The accepted settings above may have left this flag set. It is cleared for each id, as
        // is the log, so that a refused id is seen to log its own message and to ask for no
        // reinitialization.
        pie.m_bReinitPending = FALSE;
        EXPECT_FALSE(VXnset(chartHandle, id, 1)) << id;
        EXPECT_TRUE(TakeLogged(50012)) << id;
        EXPECT_FALSE(pie.m_bReinitPending) << id;
    }
    // Ids of the graph family that a pie shares.
    ASSERT_TRUE(VXnset(chartHandle, VXP_nLEGENDLOCATION, VXLL_RIGHT));
    EXPECT_EQ(pie.m_nLegendLocation, VXLL_RIGHT);
    ASSERT_TRUE(VXnset(chartHandle, VXP_dwGRIDCOLOR, 0x123456));
    EXPECT_EQ(pie.m_crGrid, COLORREF(0x123456));
    EXPECT_FALSE(VXnset(chartHandle, VXP_nGRIDLINES, 1)) << "not a pie id";
}

TEST_F(PieChartTest, ThePlotAreaAndTheSliceOutlinesReadAsRecordsAndCounts) {
    PieChart& pie = MakePie();
    // A single rectangle answers with its size in bytes, four 4-byte integers. The list of slice
    // outlines further down answers with its number of records instead.
    EXPECT_EQ(VXvget(chartHandle, VXP_rcPLOTAREA, nullptr), 16);
    ASSERT_TRUE(VXreinitialize(chartHandle));
    ASSERT_TRUE(VXresetimage(chartHandle, 0, 0));
    RECT plot{};
    ASSERT_EQ(VXvget(chartHandle, VXP_rcPLOTAREA, &plot), 0);
    EXPECT_EQ(plot.left, pie.m_rcPlot.left) << "the image has the client's size";
    EXPECT_EQ(plot.bottom, pie.m_rcPlot.bottom);
    EXPECT_GT(plot.right, plot.left);

    EXPECT_EQ(VXvget(chartHandle, VXP_arcAUXPIEPOINTS, nullptr), 0);
    pie.m_arcPieSlicePoints.Add(1, 2, 0, 3);
    pie.m_arcPieSlicePoints.Add(4, 5, 0, 3);
    EXPECT_EQ(VXvget(chartHandle, VXP_arcPIESLICEPOINTS, nullptr), 2);
    // Filled with -1 so that any copying would show, because the return value of 0 is also what a
    // successful read gives.
    RECT buffer[2] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}};
    EXPECT_EQ(VXvget(chartHandle, VXP_arcPIESLICEPOINTS, buffer), 0) << "the cells carry the records";
    EXPECT_EQ(buffer[0].left, -1) << "nothing copied";
}

TEST_F(PieChartTest, ValuesThatCannotBeDrawnAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<float> values;
        int subsets;
        bool accepted;
    };
    const Case cases[] = {
        {{100, -1}, 1, false},
        {{100, nan}, 1, false},
        {{5, 6, 7, -0.5f}, 2, false},  // in a subset not on display
        {{0, 0, 0}, 1, true},          // drawn as "No Data!"
        {{100, 50}, 1, true},
    };
    PieChart& pie = MakePie();
    // One pie goes through all the rows, so the accepted rows at the end also show that a chart
    // recovers once it is given good values after a refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        SetSlices(c.values, c.subsets);
        debugLines.clear();
        EXPECT_EQ(VXreinitialize(chartHandle), c.accepted);
        // The message must appear exactly when the data is refused; the log was cleared for this
        // row.
        EXPECT_EQ(TakeLogged(50021), !c.accepted);
        EXPECT_EQ(bool(pie.m_bDataValid), c.accepted);
        EXPECT_EQ(bool(VXresetimage(chartHandle, 0, 0)), c.accepted) << "no image of refused data";
    }
}

TEST_F(PieChartTest, SubsetsArePagedWithTheVerticalScrollBar) {
    PieChart& pie = MakePie();
    struct Case {
        int subsets;
        int low, high;
    };
    // A single subset leaves the bar with an empty range of 0 to 0. With more, the positions are
    // subset numbers counted from 1, so 5 subsets give 1 to 5.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 2}, Case{5, 1, 5}}) {
        SCOPED_TRACE(c.subsets);
        SetSlices(std::vector<float>(size_t(3 * c.subsets), 1.0f), c.subsets);
        ASSERT_TRUE(VXreinitialize(chartHandle));
        EXPECT_EQ(bool(pie.m_bScrollSubsets), c.subsets > 1);
        EXPECT_EQ(pie.m_bPagingSubsets, pie.m_bScrollSubsets);
        // Set to values that no range here has, so that they must come from the call.
        int low = -1, high = -1;
        GetScrollRange(chartHandle, SB_VERT, &low, &high);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        GetScrollRange(chartHandle, SB_HORZ, &low, &high);
        EXPECT_EQ(high, 0);
    }
    // The chart is still in the state of the last row, with 5 subsets and the first one on
    // display.
    EXPECT_EQ(pie.m_nSubsetScrollMax, 5);
    EXPECT_EQ(GetScrollPos(chartHandle, SB_VERT), 1);
}

TEST_F(PieChartTest, DoubleClickExplodeTurnsOnTheLabelHotSpots) {
    PieChart& pie = MakePie();
    ASSERT_TRUE(VXreinitialize(chartHandle));
    EXPECT_FALSE(pie.m_bPointHotSpots);
    ASSERT_TRUE(VXnset(chartHandle, VXP_nEXPLODEONDBLCLK, VXEX_SUBSET));
    // The first initialization left the hot spots off. The second one follows the new explode
    // setting, and the flag is read back after it.
    ASSERT_TRUE(VXreinitialize(chartHandle));
    EXPECT_EQ(VXnget(chartHandle, VXP_bPOINTHOTSPOTS), 1);
}

TEST_F(PieChartTest, ThePiesReportReachesTheHostWindowWhenOneIsSet) {
    MakePie();
    ASSERT_TRUE(VXreinitialize(chartHandle));
    EXPECT_EQ(CodesAmong({VXWN_REINITIALIZED}).size(), 1u) << "the parent, without a host window";
    const HWND other = MakeHostWindow();
    ASSERT_TRUE(VXnset(chartHandle, VXP_hHOSTWND, int(other.value)));
    // The report of the first initialization is dropped, so the list is empty only if the parent
    // gets nothing from the second.
    received.clear();
    ASSERT_TRUE(VXreinitialize(chartHandle));
    EXPECT_TRUE(CodesAmong({VXWN_REINITIALIZED}).empty()) << "the host window, not the parent";
    DestroyWindow(other);
}

TEST_F(PieChartTest, ADestroyedPieReleasesItsSliceRegions) {
    // Taken before the pie exists, so everything the chart creates has to be given back by the
    // time it is destroyed.
    const size_t before = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    PieChart& pie = MakePie();
    // The slice regions belong to the data hot spots, so these must be on before the image is
    // built.
    ASSERT_TRUE(VXnset(chartHandle, VXP_bDATAHOTSPOTS, TRUE));
    ASSERT_TRUE(VXreinitialize(chartHandle));
    ASSERT_TRUE(VXresetimage(chartHandle, 0, 0));
    int regions = 0;
    // Counted while the chart is alive, as the reference to the pie must not be used after
    // VXdestroy. An entry without a region adds nothing.
    for (int i = 0; i < pie.m_aHotSpots.GetSize(); ++i) regions += pie.m_aHotSpots.GetRegion(i) ? 1 : 0;
    EXPECT_EQ(regions, 4) << "a region per slice";
    ASSERT_TRUE(VXdestroy(chartHandle));
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), before);
}

}  // namespace
