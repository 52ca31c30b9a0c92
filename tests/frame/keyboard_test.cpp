#include <gtest/gtest.h>

#include "frame/input_chart.h"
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
    int cursorMode;
    UINT wanted;
};

class DlgCodeTest : public KeyboardTest, public ::testing::WithParamInterface<DlgCodeCase> {};

TEST_P(DlgCodeTest, AsksForTheKeysItActsOn) {
    RBaseEnt& chart = MakeChart();
    chart.m_nFocusKeyMode = GetParam().focusKeyMode;
    chart.m_bAllowExport = GetParam().allowExport;
    chart.m_nCursorMode = GetParam().cursorMode;
    MSG asked{chartHandle, GetParam().message, GetParam().key, 0, 0, {}};
    const auto code = UINT(SendMessage(chartHandle, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&asked)));
    EXPECT_EQ(code & (DLGC_WANTMESSAGE | DLGC_WANTCHARS), GetParam().wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DlgCodeTest,
    ::testing::Values(DlgCodeCase{"ExportKey", VXFK_ALL, WM_KEYDOWN, 'X', TRUE, 0, DLGC_WANTMESSAGE},
                      DlgCodeCase{"ExportKeyOff", VXFK_ALL, WM_KEYDOWN, 'X', FALSE, 0, 0},
                      DlgCodeCase{"AnyKeyInModeNone", VXFK_NONE, WM_KEYDOWN, 'X', FALSE, 0, DLGC_WANTMESSAGE},
                      DlgCodeCase{"AnyCharInFocusMode", VXFK_FOCUS, WM_CHAR, 'k', FALSE, 0, DLGC_WANTCHARS},
                      DlgCodeCase{"LowerCaseChar", VXFK_KEYS, WM_CHAR, 'p', TRUE, 0, DLGC_WANTCHARS},
                      DlgCodeCase{"CharOff", VXFK_KEYS, WM_CHAR, 'p', FALSE, 0, 0},
                      DlgCodeCase{"UnusedKey", VXFK_ALL, WM_KEYDOWN, 'K', TRUE, 0, 0},
                      DlgCodeCase{"UpAlways", VXFK_ALL, WM_KEYDOWN, VK_UP, TRUE, 0, DLGC_WANTMESSAGE},
                      DlgCodeCase{"LeftWithoutScrolling", VXFK_ALL, WM_KEYDOWN, VK_LEFT, TRUE, 0, 0},
                      DlgCodeCase{"PagingWithoutScrolling", VXFK_ALL, WM_KEYDOWN, VK_HOME, TRUE, 0, 0},
                      DlgCodeCase{"PagingWithCursor", VXFK_ALL, WM_KEYDOWN, VK_HOME, TRUE, 1, DLGC_WANTMESSAGE},
                      // The point cursor takes horizontal scrolling only.
                      DlgCodeCase{"HScrollPointCursor", VXFK_NONE, WM_HSCROLL, 0, TRUE, 1, DLGC_WANTMESSAGE},
                      DlgCodeCase{"VScrollPointCursor", VXFK_NONE, WM_VSCROLL, 0, TRUE, 1, 0},
                      DlgCodeCase{"VScrollSubsetCursor", VXFK_ALL, WM_VSCROLL, 0, TRUE, 2, DLGC_WANTMESSAGE},
                      DlgCodeCase{"HScrollWithoutScrolling", VXFK_ALL, WM_HSCROLL, 0, TRUE, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What the keys do, seen from a chart kind that records its operations.

using vx::testing::InputChartHost;
using vx::testing::InputChart;
using vx::testing::SentToChart;

class KeyActionTest : public InputChartHost {
protected:
    // Presses the key with the modifiers held, and lets the chart act.
    static void PressWith(int key, bool shift, bool ctrl = false) {
        if (shift) vxp::testing::KeyDown(VK_SHIFT);
        if (ctrl) vxp::testing::KeyDown(VK_CONTROL);
        vxp::testing::PressKey(key);
        if (ctrl) vxp::testing::KeyUp(VK_CONTROL);
        if (shift) vxp::testing::KeyUp(VK_SHIFT);
        RunUntilIdle();
    }
};

struct KeyActionCase {
    const char* name;
    int focusKeyMode;
    int cursorMode;
    int key;
    bool shift;
    bool ctrl;
    std::vector<int> cursorMoves;
    std::vector<SentToChart> sent;
};

class KeyTableTest : public KeyActionTest, public ::testing::WithParamInterface<KeyActionCase> {};

TEST_P(KeyTableTest, StepsTheCursorOrScrollsOrSendsTheCommand) {
    const KeyActionCase& c = GetParam();
    InputChart& chart = MakeInputChart();
    chart.m_nFocusKeyMode = c.focusKeyMode;
    chart.m_nCursorMode = c.cursorMode;
    bool acted = true;
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code == VXWN_KEYDOWN) acted = !log.sent.empty() || !log.cursorMoves.empty();
    };
    PressWith(c.key, c.shift, c.ctrl);
    const size_t keys = 1 + c.shift + c.ctrl;
    EXPECT_EQ(Codes(), std::vector<UINT>(keys, VXWN_KEYDOWN)) << "every key is reported, modifiers too";
    EXPECT_FALSE(acted) << "the host hears of the key before the chart acts on it";
    EXPECT_EQ(log.cursorMoves, c.cursorMoves);
    EXPECT_EQ(log.Commands(), c.sent);
}

using SB = SentToChart;
constexpr int kNoCursor = 0, kStepCursor = 2, kScrollingCursor = 1;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableTest,
    ::testing::Values(
        KeyActionCase{"HomeToTop", VXFK_ALL, kNoCursor, VK_HOME, false, false, {}, {SB{WM_VSCROLL, SB_TOP}}},
        KeyActionCase{"ShiftEndToRightEnd", VXFK_ALL, kNoCursor, VK_END, true, false, {}, {SB{WM_HSCROLL, SB_BOTTOM}}},
        KeyActionCase{"PageUp", VXFK_KEYS, kNoCursor, VK_PRIOR, false, false, {}, {SB{WM_VSCROLL, SB_PAGEUP}}},
        KeyActionCase{"ShiftPageDown", VXFK_ALL, kNoCursor, VK_NEXT, true, false, {}, {SB{WM_HSCROLL, SB_PAGEDOWN}}},
        KeyActionCase{"Left", VXFK_ALL, kNoCursor, VK_LEFT, false, false, {}, {SB{WM_HSCROLL, SB_LINEUP}}},
        KeyActionCase{"Right", VXFK_ALL, kNoCursor, VK_RIGHT, true, false, {}, {SB{WM_HSCROLL, SB_LINEDOWN}}},
        KeyActionCase{"ShiftUpStaysVertical", VXFK_ALL, kNoCursor, VK_UP, true, false, {}, {SB{WM_VSCROLL, SB_LINEUP}}},
        KeyActionCase{"Down", VXFK_ALL, kNoCursor, VK_DOWN, false, false, {}, {SB{WM_VSCROLL, SB_LINEDOWN}}},
        KeyActionCase{"CtrlStops", VXFK_ALL, kNoCursor, VK_HOME, false, true, {}, {}},
        KeyActionCase{"CtrlCStops", VXFK_ALL, kNoCursor, 'C', false, true, {}, {}},
        KeyActionCase{"NoKeysMode", VXFK_NONE, kNoCursor, VK_HOME, false, false, {}, {}},
        KeyActionCase{"FocusOnlyMode", VXFK_FOCUS, kStepCursor, VK_HOME, false, false, {}, {}},
        KeyActionCase{"CursorHome", VXFK_ALL, kStepCursor, VK_HOME, false, false, {VXCA_FIRSTPOINT}, {}},
        KeyActionCase{"CursorShiftHome", VXFK_ALL, kStepCursor, VK_HOME, true, false, {VXCA_FIRSTSUBSET}, {}},
        KeyActionCase{"CursorEnd", VXFK_ALL, kStepCursor, VK_END, false, false, {VXCA_LASTPOINT}, {}},
        KeyActionCase{"CursorShiftEnd", VXFK_ALL, kStepCursor, VK_END, true, false, {VXCA_LASTSUBSET}, {}},
        KeyActionCase{"CursorShiftRight", VXFK_ALL, kStepCursor, VK_RIGHT, true, false, {VXCA_NEXTPOINT}, {}},
        KeyActionCase{"CursorLeft", VXFK_ALL, kStepCursor, VK_LEFT, false, false, {VXCA_PREVPOINT}, {}},
        KeyActionCase{"CursorPageDown", VXFK_ALL, kStepCursor, VK_NEXT, false, false, {VXCA_PAGERIGHT}, {}},
        KeyActionCase{"CursorShiftPageDown", VXFK_ALL, kStepCursor, VK_NEXT, true, false, {VXCA_SUBSETSDOWN5}, {}},
        KeyActionCase{"CursorPageUp", VXFK_ALL, kScrollingCursor, VK_PRIOR, false, false, {VXCA_PAGELEFT}, {}},
        KeyActionCase{"CursorShiftPageUp", VXFK_KEYS, kStepCursor, VK_PRIOR, true, false, {VXCA_SUBSETSUP5}, {}},
        KeyActionCase{"CursorDown", VXFK_ALL, 3, VK_DOWN, false, false, {VXCA_NEXTSUBSET}, {}},
        KeyActionCase{"CursorShiftUp", VXFK_ALL, kStepCursor, VK_UP, true, false, {VXCA_PREVSUBSET}, {}},
        KeyActionCase{"PointCursorShiftPageUpScrolls", VXFK_ALL, kScrollingCursor, VK_PRIOR, true, false, {},
                      {SB{WM_HSCROLL, SB_PAGEUP}}},
        KeyActionCase{"PointCursorDownScrolls", VXFK_ALL, kScrollingCursor, VK_DOWN, false, false, {},
                      {SB{WM_VSCROLL, SB_LINEDOWN}}},
        KeyActionCase{"MouseYCursorUpScrolls", VXFK_ALL, 4, VK_UP, true, false, {}, {SB{WM_VSCROLL, SB_LINEUP}}},
        KeyActionCase{"MouseCursorScrolls", VXFK_ALL, 5, VK_HOME, false, false, {}, {SB{WM_VSCROLL, SB_TOP}}},
        KeyActionCase{"UndoZoom", VXFK_ALL, kNoCursor, 'Z', false, false, {}, {SB{WM_COMMAND, VXMC_UNDOZOOM}}},
        KeyActionCase{"ColorPage", VXFK_ALL, kNoCursor, 'C', false, false, {}, {SB{WM_COMMAND, VXMC_COLORPAGE}}},
        KeyActionCase{"FontPage", VXFK_KEYS, kNoCursor, 'F', true, false, {}, {SB{WM_COMMAND, VXMC_FONTPAGE}}},
        KeyActionCase{"UnusedKey", VXFK_ALL, kNoCursor, 'K', false, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Space, C, F and D act only while their setting allows them; C and F open
// the sheet through their commands.
TEST_F(KeyActionTest, CommandKeysFollowTheirSettings) {
    for (BOOL allowed : {FALSE, TRUE}) {
        InputChart& chart = MakeInputChart();
        chart.m_bAllowCustomize = chart.m_bAllowExport = allowed;
        for (int key : {VK_SPACE, int('C'), int('F'), int('D')}) PressWith(key, false);
        EXPECT_EQ(log.customizeLaunches, allowed ? 3 : 0);
        EXPECT_EQ(log.textExports, allowed ? 1 : 0);
        EXPECT_EQ(log.Commands().size(), allowed ? 2u : 0u);
        VXdestroy(chartHandle);
    }
}

// In the chart copy of the maximize window Esc only closes that window.
TEST_F(KeyActionTest, EscInTheMaximizeCopyClosesItsWindowSilently) {
    InputChart& chart = MakeInputChart();
    const HWND maximize = CreateWindowEx(0, "RecordingChartHost", "", WS_POPUP, 0, 0, 50, 50, HWND(), HMENU(),
                                         HINSTANCE(), nullptr);
    chart.m_hWndMaximizeDlg = maximize;
    PressWith(VK_ESCAPE, false);
    EXPECT_FALSE(IsWindow(maximize));
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(chart.m_nLastKey.nVirtualKey, VK_ESCAPE);
    chart.m_hWndMaximizeDlg = HWND();
    PressWith(VK_ESCAPE, false);
    EXPECT_EQ(Codes(), std::vector<UINT>{VXWN_KEYDOWN}) << "an ordinary chart reports Esc";
}

struct KeyUpCase {
    const char* name;
    WORD objectType;
    int focusKeyMode;
    BOOL allowPopupMenu;
    int key;
    size_t menus;
    std::vector<SentToChart> sent;
};

class KeyUpTest : public KeyActionTest, public ::testing::WithParamInterface<KeyUpCase> {};

TEST_P(KeyUpTest, QShowsTheMenuAndArrowsEndThe3DRotation) {
    const KeyUpCase& c = GetParam();
    InputChart& chart = MakeInputChart(c.objectType);
    chart.m_nFocusKeyMode = c.focusKeyMode;
    chart.m_bAllowPopupMenu = c.allowPopupMenu;
    vxp::testing::KeyUp(c.key);
    RunUntilIdle();
    ASSERT_EQ(log.menuPoints.size(), c.menus);
    if (c.menus) {
        EXPECT_EQ(log.menuPoints[0].x, 1);
        EXPECT_EQ(log.menuPoints[0].y, 1);
    }
    EXPECT_EQ(log.Commands(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyUpTest,
    ::testing::Values(KeyUpCase{"Q", VXOT_GRAPH, VXFK_ALL, TRUE, 'Q', 1, {}},
                      KeyUpCase{"QKeysOnly", VXOT_GRAPH, VXFK_KEYS, TRUE, 'Q', 1, {}},
                      KeyUpCase{"QFocusOnly", VXOT_GRAPH, VXFK_FOCUS, TRUE, 'Q', 0, {}},
                      KeyUpCase{"QMenuOff", VXOT_GRAPH, VXFK_ALL, FALSE, 'Q', 0, {}},
                      KeyUpCase{"ArrowOn3D", VXOT_SGRAPH3D, VXFK_NONE, TRUE, VK_LEFT, 0,
                                {SB{WM_VSCROLL, SB_ENDSCROLL}}},
                      KeyUpCase{"ArrowOnGraph", VXOT_GRAPH, VXFK_ALL, TRUE, VK_DOWN, 0, {}},
                      KeyUpCase{"OtherKeyOn3D", VXOT_SGRAPH3D, VXFK_ALL, TRUE, VK_HOME, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// S and T end with a new image and a repaint at once; a host that destroys
// the chart in ReinitializeCustoms' report gets neither.
TEST_F(KeyActionTest, ViewChangesRepaintAtOnceUnlessTheHostDestroyedTheChart) {
    for (int key : {int('S'), int('T')}) {
        for (bool destroy : {false, true}) {
            InputChart& chart = MakeInputChart();
            chart.m_bHasCustomSet = TRUE;
            onMessage = [&](const vx::testing::HostMessage& m) {
                if (destroy && m.code == VXWN_REINITIALIZED) {
                    EXPECT_TRUE(VXdestroy(m.source));
                }
            };
            PressWith(key, false);
            onMessage = nullptr;
            EXPECT_EQ(log.imageBuilds, destroy ? 0 : 1) << char(key);
            EXPECT_EQ(log.Painted(), !destroy) << char(key);
            if (!destroy) VXdestroy(chartHandle);
            EXPECT_EQ(dllChartRegistry->GetCount(), 0);
        }
    }
}

}  // namespace
