// The 3D chart turned and tilted as a user does it, in a recording host
// window: the scroll bars' steps with the host rewriting or cancelling
// them, the wheel and its timer, the animation ticks and the double click.
#include <gtest/gtest.h>

#include <functional>

#include "charts/chart_menu_host.h"
#include "charts/graph3d/sgraph3d.h"
#include "platform/testing/test_interface.h"
#include "vxgraphs.h"

namespace {

class SurfaceInputTest : public vxtest::ChartMenuHost {
protected:
    SGraph3D& MakeSurface(int rotation = 0, int elevation = 0) {
        SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
        chart.m_nRotation = rotation;
        chart.m_nElevation = elevation;
        Rebuild(chart);
        EXPECT_TRUE(chart.ResetImage(VXRI_TOTAL, 0, 0));
        received.clear();
        return chart;
    }
    void Scroll(UINT message, UINT code, int pos = 0) {
        SendMessage(chartHandle, message, MAKEWPARAM(code, WORD(short(pos))), 0);
    }
};

TEST_F(SurfaceInputTest, TheBarsStepByTheirTablesAndTheHostsAnswer) {
    const struct {
        const char* name;
        bool rotation;
        int from;
        UINT code;
        int thumb;
        std::function<void(SGraph3D&)> host;
        int expected;
    } cases[] = {
        {"rotation at its end", true, 359, SB_LINEDOWN, 0, nullptr, 359},
        {"a page up stops at 0", true, 10, SB_PAGEUP, 0, nullptr, 0},
        {"the top of the rotation", true, 200, SB_TOP, 0, nullptr, 0},
        {"the thumb", true, 5, SB_THUMBTRACK, 123, nullptr, 123},
        {"the host's position", true, 5, SB_LINEDOWN, 0, [](SGraph3D& c) { c.m_nScrollPos = 90; }, 91},
        {"the host's position beyond the bar", true, 100, SB_LINEDOWN, 0, [](SGraph3D& c) { c.m_nScrollPos = 400; },
         100},
        {"the host cancels", true, 100, SB_LINEDOWN, 0, [](SGraph3D& c) { c.m_nScrollCode = -1; }, 100},
        {"a page up tilts by 15", false, 0, SB_PAGEUP, 0, nullptr, -15},
        {"a page up stops at -50", false, -40, SB_PAGEUP, 0, nullptr, -50},
        {"elevation at its end", false, -50, SB_PAGEUP, 0, nullptr, -50},
        {"the top of the elevation", false, 0, SB_TOP, 0, nullptr, 50},
        {"the host's thumb beyond the bar", false, 0, SB_THUMBTRACK, 10, [](SGraph3D& c) { c.m_nScrollPos = 80; },
         50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SGraph3D& chart = MakeSurface(c.rotation ? c.from : 0, c.rotation ? 0 : c.from);
        onMessage = [&](const vx::testing::HostMessage& m) {
            if (c.host && (m.code == VXWN_HSCROLL || m.code == VXWN_VSCROLL)) c.host(chart);
        };
        Scroll(c.rotation ? WM_HSCROLL : WM_VSCROLL, c.code, c.thumb);
        onMessage = nullptr;
        EXPECT_EQ(c.rotation ? chart.m_nRotation : chart.m_nElevation, c.expected);
        if (c.expected != c.from) {
            EXPECT_TRUE(chart.m_bInteractive) << "drawn in low detail while moving";
            EXPECT_EQ(GetScrollPos(chartHandle, c.rotation ? SB_HORZ : SB_VERT), c.expected);
        }
        Scroll(c.rotation ? WM_HSCROLL : WM_VSCROLL, SB_ENDSCROLL);
        EXPECT_FALSE(chart.m_bInteractive) << "the end of the movement";
        VXdestroy(chartHandle);
    }
}

TEST_F(SurfaceInputTest, WheelStepsTurnOrTiltAndItsTimerEndsTheMovement) {
    SGraph3D& chart = MakeSurface(350, 0);
    vxp::testing::AdvanceClock(1);  // the tick count follows the message clock from here
    SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-WHEEL_DELTA))), 0);
    EXPECT_EQ(chart.m_nRotation, 20) << "toward the user from 350";
    for (int i = 0; i < 2; ++i) SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(WHEEL_DELTA)), 0);
    EXPECT_EQ(chart.m_nRotation, 320) << "twice away: 20 - 60 + 360";
    EXPECT_TRUE(chart.m_bInteractive);
    EXPECT_EQ(chart.m_nWheelTimer, UINT(VXTM_WHEEL));
    received.clear();
    vxp::testing::AdvanceClock(1000);
    vxp::testing::RunUntilIdle();
    EXPECT_TRUE(chart.m_bInteractive) << "less than two whole seconds";
    for (int i = 0; i < 2; ++i) {
        vxp::testing::AdvanceClock(1000);
        vxp::testing::RunUntilIdle();
    }
    EXPECT_FALSE(chart.m_bInteractive);
    EXPECT_EQ(chart.m_nWheelTimer, 0u);
    EXPECT_FALSE(KillTimer(chartHandle, VXTM_WHEEL));
    chart.m_nWheelMode = 0;
    chart.m_nRotationDetail = VXRD_FULL;
    SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(WHEEL_DELTA)), 0);
    EXPECT_EQ(chart.m_nElevation, -15) << "away from the user tilts down";
    EXPECT_EQ(chart.m_nWheelTimer, 0u) << "full detail needs no end";
}

TEST_F(SurfaceInputTest, AnimationTicksTurnByTheIncrementAndWrap) {
    SGraph3D& chart = MakeSurface(355, 0);
    // The wheel's timer is running when the animation starts.
    SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-WHEEL_DELTA))), 0);
    Rebuild(chart);
    chart.m_nRotation = 355;
    chart.m_bAutoRotate = TRUE;
    ASSERT_TRUE(chart.ResetImage(VXRI_TOTAL, 0, 0));
    ASSERT_TRUE(chart.m_bAnimating);
    vxp::testing::AdvanceClock(200);
    vxp::testing::RunUntilIdle();
    EXPECT_EQ(chart.m_nAppliedRotation, 0) << "355 + 5 wraps";
    vxp::testing::AdvanceClock(200);
    vxp::testing::RunUntilIdle();
    EXPECT_EQ(chart.m_nAppliedRotation, 5);
    chart.m_bAutoRotate = FALSE;
    chart.ResetImage(VXRI_TOTAL, 0, 0);
}

TEST_F(SurfaceInputTest, ADoubleClickSwitchesTheAnimationWhereClicksFocus) {
    for (int mode : {VXFK_KEYS, VXFK_ALL}) {
        SGraph3D& chart = MakeSurface();
        chart.m_nFocusKeyMode = mode;
        SendMessage(chartHandle, WM_LBUTTONDBLCLK, 0, MAKELPARAM(50, 50));
        EXPECT_EQ(chart.m_bAnimating, mode == VXFK_ALL) << mode;
        EXPECT_EQ(std::count_if(received.begin(), received.end(),
                                [](const auto& m) { return m.code == VXWN_LBUTTONDBLCLK; }),
                  1);
        chart.m_bAutoRotate = FALSE;
        chart.ResetImage(VXRI_TOTAL, 0, 0);
        VXdestroy(chartHandle);
    }
}

TEST_F(SurfaceInputTest, AHostThatDestroysTheChartInAScrollReportIsSurvived) {
    MakeSurface();
    SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(WHEEL_DELTA)), 0);
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code == VXWN_HSCROLL) VXdestroy(m.source);
    };
    const HWND gone = chartHandle;
    Scroll(WM_HSCROLL, SB_LINEDOWN);
    onMessage = nullptr;
    EXPECT_EQ(dllChartRegistry->GetCount(), 0);
    EXPECT_FALSE(KillTimer(gone, VXTM_WHEEL));
    vxp::testing::AdvanceClock(3000);
    vxp::testing::RunUntilIdle();
}

}  // namespace

namespace {

// The client point of an image point of the chart window.
POINT ClientOf(HWND chart, const SGraph3D& surface, POINT logical) {
    RECT client{};
    GetClientRect(chart, &client);
    return {LONG(double(logical.x) * client.right / surface.m_nLogicalWidth + 0.5),
            LONG(double(logical.y) * client.bottom / surface.m_nLogicalHeight + 0.5)};
}

TEST_F(SurfaceInputTest, TheHitTestFindsVertexAndRegionHotSpots) {
    for (int style : {VXPS_WIREFRAME, VXPS_SURFACE}) {
        SCOPED_TRACE(style);
        SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, style);
        chart.m_bDataHotSpots = TRUE;
        Rebuild(chart);
        ASSERT_TRUE(chart.ResetImage(VXRI_TOTAL, 0, 0));
        ASSERT_GT(chart.m_aHotSpots.GetSize(), 0);
        const int last = chart.m_aHotSpots.GetSize() - 1;
        VXHOTSPOT spot{};
        chart.m_aHotSpots.GetAt(last, &spot);
        POINT inside{};
        if (HRGN region = chart.m_aHotSpots.GetRegion(last)) {
            RECT box{};
            GetRgnBox(region, &box);
            inside = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
            ASSERT_TRUE(PtInRegion(region, inside.x, inside.y));
        } else {
            inside = {(spot.rcArea.left + spot.rcArea.right) / 2, (spot.rcArea.top + spot.rcArea.bottom) / 2};
        }
        const POINT client = ClientOf(chartHandle, chart, inside);
        chart.m_hsLastHit.nType = 0;
        chart.HitTest(client.x, client.y);
        EXPECT_EQ(chart.m_hsLastHit.nType, VXHS_DATAPOINT);
        EXPECT_EQ(chart.m_hsLastHit.nIndex1, spot.nIndex1);
        EXPECT_EQ(chart.m_hsLastHit.nIndex2, spot.nIndex2);
        VXdestroy(chartHandle);
    }
}

}  // namespace
