// The Scientific Graph's keyboard data cursor: the pan position that brings
// the cursor point into a zoomed X window, and through a windowed chart the
// window moved, the subsets wrapped and the host told.
#include <gtest/gtest.h>

#include <vector>

#include "charts/sgraph/sgraph.h"
#include "frame/window_host.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vx::testing::HostMessage;
using vx::testing::WindowHost;
using vxp::testing::RunUntilIdle;

struct PanCase {
    // Becomes the suffix of the test name, for which gtest allows only letters, digits and
    // underscores.
    const char* name;
    BOOL zoomed, log;
    // With a logarithmic axis these four are in decades, while x stays the plain data value.
    double dataMin, dataMax, zoomMin, zoomMax;
    double x;  // of the cursor point
    int wantPosition;
};

class CursorPanPositionTest : public ::testing::TestWithParam<PanCase> {};

// Positions run from 0 to 30000 and stand for the window's start within the room it has to move. A
// window 20 wide over 0 to 100 has 80 to move in. To put x = 65 at the right edge it starts at 45,
// which is 45 / 80 * 30000 = 16875. The further 600 is a tenth of 6000, the window's 20/100 share
// of 30000, and takes the point in from the edge. Past the left edge the same 600 is subtracted.
TEST_P(CursorPanPositionTest, BringsThePointATenthInsideTheWindow) {
    const PanCase& c = GetParam();
    SGraph g;
    g.m_nSubsets = 1;
    g.m_nPoints = 1;
    // One stored point is enough, since the cursor of a fresh chart is on subset 0, point 0.
    g.m_afXData.Add(float(c.x));
    g.m_nCursorMode = VXCM_POINTCROSS;
    g.m_bZoomed = c.zoomed;
    g.m_bXLog = c.log;
    g.m_dXDataMin = c.dataMin;
    g.m_dXDataMax = c.dataMax;
    // The drawn range is set equal to the zoom window, as it would be after an image was built
    // over it.
    g.m_dXZoomMin = g.m_dXDrawnMin = c.zoomMin;
    g.m_dXZoomMax = g.m_dXMax = c.zoomMax;
    EXPECT_EQ(g.CursorPanPosition(), c.wantPosition);
}

// A result of -1 means no pan. It covers a point in view, a log X of 0, which has no logarithm, a
// chart that is not zoomed, and a window with no room to move, where the division would be by
// zero. Results outside the bar are held at its ends: x = 1 gives 375 - 600, which becomes 0. The
// log case has x at 3 decades and a window 1 wide with 4 to move in: (3 - 1) / 4 * 30000 = 15000.
INSTANTIATE_TEST_SUITE_P(
    Windows, CursorPanPositionTest,
    ::testing::Values(PanCase{"PastTheRightEdge", TRUE, FALSE, 0, 100, 40, 60, 65, 600 + 16875},
                      PanCase{"BeforeTheLeftEdge", TRUE, FALSE, 0, 100, 46.6, 66.6, 35, 13125 - 600},
                      PanCase{"InView", TRUE, FALSE, 0, 100, 40, 60, 50, -1},
                      PanCase{"HeldAtTheStart", TRUE, FALSE, 0, 100, 40, 60, 1, 0},
                      PanCase{"HeldAtTheEnd", TRUE, FALSE, 0, 100, 40, 60, 500, 30000},
                      // Decades: 1000 is 3, past the window [1, 2] of [0, 5].
                      PanCase{"LogXInDecades", TRUE, TRUE, 0, 5, 1, 2, 1000, 600 + 15000},
                      PanCase{"LogXInViewInDecades", TRUE, TRUE, 0, 5, 1, 2, 50, -1},
                      PanCase{"LogXOfNoPositiveValue", TRUE, TRUE, 0, 5, 1, 2, 0, -1},
                      PanCase{"NotZoomed", FALSE, FALSE, 0, 100, 40, 60, 65, -1},
                      PanCase{"WindowAsWideAsTheData", TRUE, FALSE, 0, 100, 0, 100, 165, -1},
                      PanCase{"DataOfNoSpan", TRUE, FALSE, 5, 5, 5, 5, 65, -1},
                      PanCase{"AnInvertedWindowOverNoSpan", TRUE, FALSE, 5, 5, 6, 4, 65, -1}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr int kSubsets = 3;
constexpr int kPoints = 21;  // x = 0, 5, .. 100
constexpr double kXStep = 5.0;

class SGraphCursorKeysTest : public WindowHost {
protected:
    // Three subsets over x = 0 .. 100, the cursor in mode 2 on point 0;
    // zoomed to [40, 60] with the X bar panning when `zoomed`.
    RBaseEnt& MakeCursorChart(bool zoomed) {
        RBaseEnt& chart = MakeChart(VXOT_SGRAPH);
        VXnset(chartHandle, VXP_nSUBSETS, kSubsets);
        VXnset(chartHandle, VXP_nPOINTS, kPoints);
        std::vector<float> x, y;
        // Subset by subset, 21 points each. The Y values are small and positive, so none equals
        // the -1 used for missing data.
        for (int s = 0; s < kSubsets; ++s)
            for (int p = 0; p < kPoints; ++p) {
                x.push_back(float(p * kXStep));
                y.push_back(float(s + p % 4));
            }
        // x = 0 and y = 0 are data here.
        const double missing = -1.0;
        VXvset(chartHandle, VXP_dNULLDATAVALUE, &missing, 1);
        VXvset(chartHandle, VXP_dNULLDATAVALUEX, &missing, 1);
        VXvset(chartHandle, VXP_afXDATA, x.data(), int(x.size()));
        VXvset(chartHandle, VXP_afYDATA, y.data(), int(y.size()));
        const double low = 0.0, high = 100.0;
        // Fixes the X range to exactly 0 to 100, so that the expected windows and bar positions
        // can be worked out by hand.
        VXnset(chartHandle, VXP_nXRANGEMODE, VXRM_MINMAX);
        VXvset(chartHandle, VXP_dXMANUALMIN, &low, 1);
        VXvset(chartHandle, VXP_dXMANUALMAX, &high, 1);
        if (zoomed) {
            VXnset(chartHandle, VXP_bZOOMSCROLLX, TRUE);
            VXnset(chartHandle, VXP_bZOOMED, TRUE);
            SetXWindow(40, 60);
        }
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        VXnset(chartHandle, VXP_nCURSORMODE, VXCM_POINTCROSS);
        SetFocus(chartHandle);
        // Messages caused by the setup and the focus change are delivered and then dropped, so a
        // test sees only what its own key press brings.
        RunUntilIdle();
        received.clear();
        return chart;
    }

    void SetXWindow(double min, double max) {
        VXvset(chartHandle, VXP_dXZOOMMIN, &min, 1);
        VXvset(chartHandle, VXP_dXZOOMMAX, &max, 1);
    }

    // Meant for multiples of 5, as 65 gives point 13; anything between is cut down to the point
    // before.
    static int PointAt(double x) { return int(x / kXStep); }
};

// The example of the zoom window [40, 60] over [0, 100]: x = 65 puts the
// window at [46.6, 66.6], x = 35 then at [33.4, 53.4]; the image is rebuilt
// over the new window.
TEST_F(SGraphCursorKeysTest, AZoomedWindowFollowsTheCursorPoint) {
    RBaseEnt& chart = MakeCursorChart(true);
    auto& g = static_cast<SGraph&>(chart);
    ASSERT_EQ(g.m_dXDataMin, 0.0);
    ASSERT_EQ(g.m_dXDataMax, 100.0);
    // 60 lies exactly on the right edge and still counts as in view, so the next step to 65 is the
    // first that must scroll.
    ASSERT_TRUE(VXnset(chartHandle, VXP_nCURSORPOINT, PointAt(60)));
    EXPECT_DOUBLE_EQ(g.m_dXZoomMin, 40.0) << "60 is in view";
    received.clear();
    Press(VK_RIGHT);
    EXPECT_EQ(chart.m_nCursorPoint, PointAt(65));
    EXPECT_NEAR(g.m_dXZoomMin, 46.6, 1e-9);
    EXPECT_NEAR(g.m_dXZoomMax, 66.6, 1e-9);
    EXPECT_NEAR(g.m_dXDrawnMin, 46.6, 1e-9) << "rebuilt over the new window";
    // 16875 + 600 = 17475, and 17475 / 30000 * 80 = 46.6 is the new start of the window.
    EXPECT_EQ(GetScrollPos(chartHandle, SB_HORZ), 17475);
    // The order matters to a host: the key first, then the scroll, and the cursor move last, when
    // the window is already in place.
    EXPECT_EQ(CodesAmong({VXWN_CURSORKEY, VXWN_HSCROLL, VXWN_CURSORMOVE}),
              (std::vector<UINT>{VXWN_CURSORKEY, VXWN_HSCROLL, VXWN_CURSORMOVE}));

    // Setting the point through the property scrolls as the key does: 13125 - 600 = 12525, which
    // is a start of 33.4.
    ASSERT_TRUE(VXnset(chartHandle, VXP_nCURSORPOINT, PointAt(35)));
    EXPECT_NEAR(g.m_dXZoomMin, 33.4, 1e-9);
    EXPECT_NEAR(g.m_dXZoomMax, 53.4, 1e-9);
}

TEST_F(SGraphCursorKeysTest, NoScrollWhileNotZoomed) {
    RBaseEnt& chart = MakeCursorChart(false);
    auto& g = static_cast<SGraph&>(chart);
    const double zoomMin = g.m_dXZoomMin, zoomMax = g.m_dXZoomMax;
    Press(VK_END);
    EXPECT_EQ(chart.m_nCursorPoint, kPoints - 1);
    EXPECT_EQ(g.m_dXZoomMin, zoomMin);
    EXPECT_EQ(g.m_dXZoomMax, zoomMax);
    // The full list, so a stray scroll message would fail the test.
    EXPECT_EQ(Codes(), (std::vector<UINT>{VXWN_KEYDOWN, VXWN_CURSORKEY, VXWN_CURSORMOVE}));
}

TEST_F(SGraphCursorKeysTest, TheSubsetWrapsAndThePointStopsAtZero) {
    RBaseEnt& chart = MakeCursorChart(false);
    Press(VK_UP);
    EXPECT_EQ(chart.m_nCursorSubset, kSubsets - 1) << "wrapped to the last";
    Press(VK_DOWN);
    EXPECT_EQ(chart.m_nCursorSubset, 0) << "wrapped to the first";
    received.clear();
    // The point is already 0 and does not wrap as the subset does. With no change there is no
    // cursor move message.
    Press(VK_LEFT);
    EXPECT_EQ(chart.m_nCursorPointIndex, 0);
    EXPECT_EQ(Codes(), (std::vector<UINT>{VXWN_KEYDOWN, VXWN_CURSORKEY})) << "told, though nothing moved";
}

// The host picks another point and subset while it is told of the key.
TEST_F(SGraphCursorKeysTest, TheHostsPointAndSubsetAreTakenBack) {
    RBaseEnt& chart = MakeCursorChart(false);
    onMessage = [&](const HostMessage& m) {
        // Reacts to the key message only; the other notifications pass without touching the
        // cursor.
        if (m.code != VXWN_CURSORKEY) return;
        EXPECT_TRUE(VXnset(chartHandle, VXP_nCURSORPOINT, 9));
        EXPECT_TRUE(VXnset(chartHandle, VXP_nCURSORSUBSET, 2));
    };
    Press(VK_RIGHT);
    // The key alone would have gone from point 0 to 1. The host's 9 wins, and it is also the point
    // the chart records as told.
    EXPECT_EQ(chart.m_nCursorPoint, 9);
    EXPECT_EQ(chart.m_nCursorSubset, 2);
    EXPECT_EQ(chart.m_nNotifiedCursorPoint, 9);
}

TEST_F(SGraphCursorKeysTest, AHostMayDestroyTheChartInTheNotification) {
    // One pass for each message the key sends. The chart has to be zoomed, or the scroll message
    // would not come and the second pass would destroy nothing.
    for (UINT code : {UINT(VXWN_CURSORKEY), UINT(VXWN_HSCROLL), UINT(VXWN_CURSORMOVE)}) {
        // Cleared before the next chart is made, so that a message during its setup cannot destroy
        // it.
        onMessage = nullptr;
        MakeCursorChart(true);
        onMessage = [this, code](const HostMessage& m) {
            if (m.code == code) VXdestroy(chartHandle);
        };
        Press(VK_END);
        // Shows that the message did arrive and the chart is gone; getting here at all shows that
        // the key handling came back after its chart was destroyed.
        EXPECT_EQ(vx::FindChart(chartHandle), nullptr) << code;
    }
    onMessage = nullptr;
}

}  // namespace
