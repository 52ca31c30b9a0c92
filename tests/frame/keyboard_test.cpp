#include <gtest/gtest.h>

#include "frame/window_host.h"
#include "vxgraphs.h"

namespace {

using vx::testing::WindowHost;
using vxp::testing::RunUntilIdle;

class KeyboardTest : public WindowHost {
protected:
    RBaseEnt& FocusedChart() {
        RBaseEnt& chart = MakeChart();
        SetFocus(chartHandle);
        RunUntilIdle();
        received.clear();
        return chart;
    }

    void Press(int key) {
        vxp::testing::PressKey(key);
        RunUntilIdle();
    }

    bool ClearSent() const {
        for (const auto& m : received)
            if (m.message == WM_CLEAR) return true;
        return false;
    }
};

struct UKeyCase {
    const char* name;
    int focusKeyMode;
    BOOL keyUClears;
    bool withCtrl;
    bool clears;
};

class KeyUTest : public KeyboardTest, public ::testing::WithParamInterface<UKeyCase> {};

// Every key press is reported; the command runs only where enabled.
TEST_P(KeyUTest, NotifiesAndClearsOnlyWhenEnabled) {
    RBaseEnt& chart = FocusedChart();
    chart.m_nFocusKeyMode = GetParam().focusKeyMode;
    chart.m_bKeyUClears = GetParam().keyUClears;
    if (GetParam().withCtrl) vxp::testing::KeyDown(VK_CONTROL);
    Press('U');
    if (GetParam().withCtrl) vxp::testing::KeyUp(VK_CONTROL);
    RunUntilIdle();
    ASSERT_FALSE(Codes().empty());
    EXPECT_EQ(Codes().front(), UINT(VXWN_KEYDOWN));
    EXPECT_EQ(chart.m_nLastKey.nVirtualKey, 'U');
    EXPECT_EQ(ClearSent(), GetParam().clears);
}

INSTANTIATE_TEST_SUITE_P(Modes, KeyUTest,
                         ::testing::Values(UKeyCase{"All", VXFK_ALL, TRUE, false, true},
                                           UKeyCase{"KeysOnly", VXFK_KEYS, TRUE, false, true},
                                           UKeyCase{"Disabled", VXFK_ALL, FALSE, false, false},
                                           UKeyCase{"NoKeys", VXFK_NONE, TRUE, false, false},
                                           UKeyCase{"FocusOnly", VXFK_FOCUS, TRUE, false, false},
                                           UKeyCase{"WithCtrl", VXFK_ALL, TRUE, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The host reads the key press while it handles the notification; a key
// held down repeats with the previous-state flag in the key flags.
TEST_F(KeyboardTest, TheHostReadsTheLastKeyDuringItsNotification) {
    FocusedChart();
    std::vector<VXKEYDATA> seen;
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_KEYDOWN) return;
        VXKEYDATA key{};
        EXPECT_EQ(VXvget(chartHandle, VXP_kdLASTKEY, nullptr), int(sizeof key));
        EXPECT_EQ(VXvget(chartHandle, VXP_kdLASTKEY, &key), 0);
        seen.push_back(key);
    };
    vxp::testing::KeyDown('W');
    vxp::testing::KeyDown('W');
    vxp::testing::KeyUp('W');
    RunUntilIdle();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].nVirtualKey, 'W');
    EXPECT_EQ(seen[0].nRepeatCount, 1);
    EXPECT_EQ(seen[0].nKeyFlags, 0);
    EXPECT_EQ(seen[1].nVirtualKey, 'W');
    EXPECT_EQ(seen[1].nKeyFlags, 0x4000);
    const VXKEYDATA forged{'X', 1, 0};
    EXPECT_EQ(VXvset(chartHandle, VXP_kdLASTKEY, &forged, 1), 0);
    EXPECT_EQ(vx::FindChart(chartHandle)->m_nLastKey.nVirtualKey, 'W');
}

TEST_F(KeyboardTest, SCyclesTheViewingStyleOfTheSetInUse) {
    RBaseEnt& chart = FocusedChart();
    chart.m_bMonoWithSymbols = TRUE;
    Press('S');
    EXPECT_EQ(chart.m_nViewingStyleOrig, VXVS_MONOSYMBOL);
    Press('S');
    EXPECT_EQ(chart.m_nViewingStyleOrig, VXVS_COLOR);
    chart.m_bMonoWithSymbols = FALSE;
    chart.m_bUseCustomSet = TRUE;
    Press('S');
    EXPECT_EQ(chart.m_nViewingStyleCustom, VXVS_MONO);
    EXPECT_EQ(chart.m_nViewingStyleOrig, VXVS_COLOR);
}

TEST_F(KeyboardTest, TSwitchesSetsOnlyOnceAUserSetExists) {
    RBaseEnt& chart = FocusedChart();
    Press('T');
    EXPECT_FALSE(chart.m_bUseCustomSet);
    chart.m_bHasCustomSet = TRUE;
    Press('T');
    EXPECT_TRUE(chart.m_bUseCustomSet);
    Press('T');
    EXPECT_FALSE(chart.m_bUseCustomSet);
}

struct DlgCodeCase {
    const char* name;
    int focusKeyMode;
    UINT message;
    WPARAM key;
    BOOL allowExport;
    UINT wanted;
};

class DlgCodeTest : public KeyboardTest, public ::testing::WithParamInterface<DlgCodeCase> {};

TEST_P(DlgCodeTest, AsksForTheKeysItActsOn) {
    RBaseEnt& chart = MakeChart();
    chart.m_nFocusKeyMode = GetParam().focusKeyMode;
    chart.m_bAllowExport = GetParam().allowExport;
    MSG asked{chartHandle, GetParam().message, GetParam().key, 0, 0, {}};
    const auto code = UINT(SendMessage(chartHandle, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&asked)));
    EXPECT_EQ(code & (DLGC_WANTMESSAGE | DLGC_WANTCHARS), GetParam().wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DlgCodeTest,
    ::testing::Values(DlgCodeCase{"ExportKey", VXFK_ALL, WM_KEYDOWN, 'X', TRUE, DLGC_WANTMESSAGE},
                      DlgCodeCase{"ExportKeyOff", VXFK_ALL, WM_KEYDOWN, 'X', FALSE, 0},
                      DlgCodeCase{"AnyKeyInModeNone", VXFK_NONE, WM_KEYDOWN, 'X', FALSE, DLGC_WANTMESSAGE},
                      DlgCodeCase{"LowerCaseChar", VXFK_KEYS, WM_CHAR, 'p', TRUE, DLGC_WANTCHARS},
                      DlgCodeCase{"CharOff", VXFK_KEYS, WM_CHAR, 'p', FALSE, 0},
                      DlgCodeCase{"UnusedKey", VXFK_ALL, WM_KEYDOWN, 'K', TRUE, 0},
                      DlgCodeCase{"PagingWithoutScrolling", VXFK_ALL, WM_KEYDOWN, VK_HOME, TRUE, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
