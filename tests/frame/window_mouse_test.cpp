#include <gtest/gtest.h>

#include "frame/window_host.h"
#include "vxgraphs.h"

namespace {

using vx::testing::WindowHost;
using vxp::testing::RunUntilIdle;

class MouseTest : public WindowHost {};

TEST_F(MouseTest, ClicksNotifyTheParentInOrder) {
    MakeChart();
    vxp::testing::Click(chartHandle, {30, 30});
    vxp::testing::Click(chartHandle, {30, 30}, vxp::testing::Button::Middle);
    RunUntilIdle();
    std::vector<UINT> clicks;
    for (const auto& m : received) {
        EXPECT_EQ(m.id, vx::testing::kChartId);
        EXPECT_EQ(m.source, chartHandle);
        if (m.code != VXWN_SETFOCUS && m.code != VXWN_MOUSEMOVE) clicks.push_back(m.code);
    }
    EXPECT_EQ(clicks, (std::vector<UINT>{VXWN_LBUTTONDOWN, VXWN_LBUTTONUP, VXWN_MBUTTONDOWN, VXWN_MBUTTONUP}));
}

TEST_F(MouseTest, TheHostReadsTheLastMousePositionDuringItsNotification) {
    MakeChart();
    std::vector<POINT> seen;
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_MOUSEMOVE) return;
        POINT point{};
        EXPECT_EQ(VXvget(chartHandle, VXP_ptLASTMOUSE, &point), 0);
        seen.push_back(point);
    };
    vxp::testing::MoveMouse(chartHandle, {40, 41});
    RunUntilIdle();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().x, 40);
    EXPECT_EQ(seen.back().y, 41);
    EXPECT_EQ(VXvget(chartHandle, VXP_ptLASTMOUSE, nullptr), int(sizeof(POINT)));
    EXPECT_EQ(VXvset(chartHandle, VXP_ptLASTMOUSE, &seen.back(), 1), 0);
}

TEST_F(MouseTest, AClickTakesTheFocusOnlyInTheFocusModes) {
    for (int mode : {VXFK_NONE, VXFK_KEYS, VXFK_ALL, VXFK_FOCUS}) {
        RBaseEnt& chart = MakeChart();
        chart.m_nFocusKeyMode = mode;
        SetFocus(recorder);
        vxp::testing::Click(chartHandle, {30, 30});
        RunUntilIdle();
        EXPECT_EQ(GetFocus() == chartHandle, mode == VXFK_ALL || mode == VXFK_FOCUS) << "mode " << mode;
        VXdestroy(chartHandle);
    }
}

// A host may destroy the chart in any notification: the handler then stops
// and the deletion waits until it has returned (the sanitizer build checks).
TEST_F(MouseTest, TheHostMayDestroyTheChartInsideANotification) {
    for (UINT code : {UINT(VXWN_SETFOCUS), UINT(VXWN_LBUTTONDOWN), UINT(VXWN_LBUTTONUP), UINT(VXWN_KEYDOWN)}) {
        MakeChart();
        const HWND chart = chartHandle;
        chartHandle = HWND();  // gone by the host's hand
        SetFocus(recorder);
        onMessage = [code](const vx::testing::HostMessage& m) {
            if (m.code == code) {
                EXPECT_TRUE(VXdestroy(m.source));
            }
        };
        vxp::testing::Click(chart, {10, 10});
        RunUntilIdle();
        if (IsWindow(chart)) {
            vxp::testing::PressKey('S');
            RunUntilIdle();
        }
        onMessage = nullptr;
        EXPECT_FALSE(IsWindow(chart)) << "code " << code;
        EXPECT_EQ(dllChartRegistry->GetCount(), 0) << "code " << code;
    }
}

TEST_F(MouseTest, CursorSettingsBeyondTheTypeCodesMustBeCursors) {
    RBaseEnt& chart = MakeChart();
    chart.m_nCursorDefault = 4;
    vxp::testing::MoveMouse(chartHandle, {40, 40});
    RunUntilIdle();
    EXPECT_EQ(vxp::testing::CurrentCursorName(), "#32515");
    for (int bogus : {12, -1, 0x7FFF1234}) {
        chart.m_nCursorDefault = bogus;
        vxp::testing::MoveMouse(chartHandle, {41, 41});
        RunUntilIdle();
        EXPECT_EQ(vxp::testing::CurrentCursorName(), "#32515") << bogus;
    }
    chart.m_nCursorDefault = int(LoadCursor(HINSTANCE(), IDC_IBEAM).value);
    vxp::testing::MoveMouse(chartHandle, {42, 42});
    RunUntilIdle();
    EXPECT_EQ(vxp::testing::CurrentCursorName(), "#32513");
}

}  // namespace
