/*
 * Drives charts with simulated mouse input and checks what they tell their host, which cursor they
 * show and which drags, menus or sheets they start. A test sets the chart's fields and hot spots,
 * sends a press, release or move, runs the message queue until it is idle, and then reads the
 * recorded notifications and the chart's state. Some tests act inside a notification, destroying
 * the chart or giving it a new window. Others scale the logical units to twice the client pixels,
 * so that hit tests work only on mapped points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "frame/input_chart.h"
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
    // Focus and move reports are left out of the comparison, because the clicks may bring them
    // along. The id and the source window are checked for every message all the same.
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
        // Read inside the handler, since the position has to be up to date by the time the host
        // hears of the move, not just afterwards.
        EXPECT_EQ(VXvget(chartHandle, VXP_ptLASTMOUSE, &point), 0);
        seen.push_back(point);
    };
    vxp::testing::MoveMouse(chartHandle, {40, 41});
    RunUntilIdle();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().x, 40);
    EXPECT_EQ(seen.back().y, 41);
    // With a null pointer the call answers the size of the value instead of copying it.
    EXPECT_EQ(VXvget(chartHandle, VXP_ptLASTMOUSE, nullptr), int(sizeof(POINT)));
    EXPECT_EQ(VXvset(chartHandle, VXP_ptLASTMOUSE, &seen.back(), 1), 0);
}

TEST_F(MouseTest, AClickTakesTheFocusOnlyInTheFocusModes) {
    for (int mode : {VXFK_NONE, VXFK_KEYS, VXFK_ALL, VXFK_FOCUS}) {
        RBaseEnt& chart = MakeChart();
        chart.m_nFocusKeyMode = mode;
        // The focus starts on the host window, so the chart can have it afterwards only through
        // the click.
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
    // A click brings on the first three codes. The last one needs a key, which is pressed below
    // only if the chart has outlived the click.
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
        // The window being gone is not enough: the registry must be empty too, so the chart object
        // is no longer registered either.
        EXPECT_EQ(dllChartRegistry->GetCount(), 0) << "code " << code;
    }
}

TEST_F(MouseTest, CursorSettingsBeyondTheTypeCodesMustBeCursors) {
    RBaseEnt& chart = MakeChart();
    // Type code 4 is the cross, #32515. It is put on screen first, so that the refused values
    // below have a known cursor to leave in place.
    chart.m_nCursorDefault = 4;
    vxp::testing::MoveMouse(chartHandle, {40, 40});
    RunUntilIdle();
    EXPECT_EQ(vxp::testing::CurrentCursorName(), "#32515");
    // None of these is a type code or the handle of a cursor, so the cross stays on screen.
    for (int bogus : {12, -1, 0x7FFF1234}) {
        chart.m_nCursorDefault = bogus;
        vxp::testing::MoveMouse(chartHandle, {41, 41});
        RunUntilIdle();
        EXPECT_EQ(vxp::testing::CurrentCursorName(), "#32515") << bogus;
    }
    // A setting may also hold a real cursor handle, which is used as it is.
    chart.m_nCursorDefault = int(LoadCursor(HINSTANCE(), IDC_IBEAM).value);
    vxp::testing::MoveMouse(chartHandle, {42, 42});
    RunUntilIdle();
    EXPECT_EQ(vxp::testing::CurrentCursorName(), "#32513");
}

// ---- What the buttons and moves do, seen from a chart kind that records
// its operations.  Logical units are twice the client pixels, so a hot spot
// is found only where the point is mapped.

using vx::testing::InputChart;
using vx::testing::InputChartHost;

// Under the doubled scale this point maps to (100, 80), which lies inside kAroundPress. The raw
// (50, 40) lies inside kAwayFromPress, so a hit there would mean that the mapping was left out.
constexpr POINT kPress = {50, 40};                 // client pixels
constexpr RECT kAroundPress = {90, 70, 110, 90};   // logical units around it
constexpr RECT kAwayFromPress = {40, 30, 60, 50};  // around the unmapped point

class MouseActionTest : public InputChartHost {
protected:
    // Makes the logical size twice the client size, so that each client pixel counts as two
    // logical units in both directions.
    InputChart& MakeScaledChart(WORD objectType = VXOT_GRAPH) {
        InputChart& chart = MakeInputChart(objectType);
        chart.m_nLogicalWidth = 2 * kClientWidth;
        chart.m_nLogicalHeight = 2 * kClientHeight;
        return chart;
    }

    // The area is in logical units. The type says what the spot belongs to; for a table's spots
    // index1 tells a handle, which is negative, from a cell.
    static void AddSpot(CHotSpotArray& spots, RECT area, int type, int index1 = 0) {
        spots.Add(area.left, area.top, area.right, area.bottom, type, index1, 0);
    }

    // Location 16 is the floating one. The position is in client pixels, as the grab offsets
    // checked below show.
    static void MakeFloatingTable(RBaseEnt& chart, int table, POINT position) {
        chart.m_abTableMovable[table] = TRUE;
        chart.m_anTableLocation[table] = 16;
        chart.m_anTableX[table] = position.x;
        chart.m_anTableY[table] = position.y;
    }

    // The drag index fields as (moving, left edge, right edge).
    static std::array<int, 3> Drags(const RBaseEnt& chart) {
        // Each field holds the table's number plus one, so 0 means no drag and table 0 can still
        // be dragged.
        return {chart.m_nTableMoving, chart.m_nTableSizingLeft, chart.m_nTableSizingRight};
    }
};

struct TableDragCase {
    const char* name;
    int focusKeyMode;
    BOOL movable;
    int location;
    int index1;  // -1 move handle, -2 left edge, -3 right edge
    RECT area;
    // The expected result in the order Drags gives it; all zeros means that the press starts no
    // drag.
    std::array<int, 3> drags;
};

class TableDragTest : public MouseActionTest, public ::testing::WithParamInterface<TableDragCase> {};

TEST_P(TableDragTest, APressOnAHandleOfAMovableFloatingTableStartsItsDrag) {
    const TableDragCase& c = GetParam();
    constexpr int kTable = 3;
    InputChart& chart = MakeScaledChart();
    chart.m_nFocusKeyMode = c.focusKeyMode;
    MakeFloatingTable(chart, kTable, {10, 5});
    // Must come after MakeFloatingTable, which has just made the table movable and floating; the
    // case may take either back.
    chart.m_abTableMovable[kTable] = c.movable;
    chart.m_anTableLocation[kTable] = c.location;
    // The table's number is part of the spot's type, and index1 picks the handle.
    AddSpot(chart.m_aHotSpots, c.area, VXHS_TABLEANNOTATION + kTable, c.index1);
    vxp::testing::PressButton(chartHandle, kPress);
    RunUntilIdle();
    EXPECT_EQ(Drags(chart), c.drags);
    // The grab offset is the press minus the table's position, here (40, 35), and is checked only
    // where a drag began. It stays in client pixels although the hot spots are in logical units.
    if (c.drags != std::array<int, 3>{}) {
        EXPECT_EQ(chart.m_ptTableGrab.x, kPress.x - 10);
        EXPECT_EQ(chart.m_ptTableGrab.y, kPress.y - 5);
    }
    EXPECT_EQ(Codes().back(), UINT(VXWN_LBUTTONDOWN)) << "every press is reported";
}

// The first three rows start one kind of drag each, for table 3 and so with the value 4. Each
// later row differs from Move in a single point, namely the spot's index, the movable flag, the
// location, the spot's place or the focus mode, and that point alone must prevent the drag.
INSTANTIATE_TEST_SUITE_P(
    Handles, TableDragTest,
    ::testing::Values(TableDragCase{"Move", VXFK_ALL, TRUE, 16, -1, kAroundPress, {4, 0, 0}},
                      TableDragCase{"LeftEdge", VXFK_FOCUS, TRUE, 16, -2, kAroundPress, {0, 4, 0}},
                      TableDragCase{"RightEdge", VXFK_ALL, TRUE, 16, -3, kAroundPress, {0, 0, 4}},
                      TableDragCase{"CellIsNoHandle", VXFK_ALL, TRUE, 16, 0, kAroundPress, {0, 0, 0}},
                      TableDragCase{"NotMovable", VXFK_ALL, FALSE, 16, -1, kAroundPress, {0, 0, 0}},
                      TableDragCase{"NotFloating", VXFK_ALL, TRUE, 0, -1, kAroundPress, {0, 0, 0}},
                      TableDragCase{"ClientPixelsAreNotLogical", VXFK_ALL, TRUE, 16, -1, kAwayFromPress, {0, 0, 0}},
                      TableDragCase{"KeysOnlyMode", VXFK_KEYS, TRUE, 16, -1, kAroundPress, {0, 0, 0}},
                      TableDragCase{"NoFocusMode", VXFK_NONE, TRUE, 16, -1, kAroundPress, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseActionTest, OverlappingTablesDragTheHigherNumberedOneAndOnlyOneAtATime) {
    InputChart& chart = MakeScaledChart();
    // Both tables have their move handle in the same place, so the press hits both.
    for (int table : {2, 5}) {
        MakeFloatingTable(chart, table, {0, 0});
        AddSpot(chart.m_aHotSpots, kAroundPress, VXHS_TABLEANNOTATION + table, -1);
    }
    // Stands for a left-edge drag of table 0 that is still going on.
    chart.m_nTableSizingLeft = 1;
    vxp::testing::PressButton(chartHandle, kPress);
    RunUntilIdle();
    EXPECT_EQ(Drags(chart), (std::array<int, 3>{0, 1, 0})) << "a press during a drag starts nothing";
    // Cleared by hand before the release, so that the release has no drag to end and report.
    chart.m_nTableSizingLeft = 0;
    vxp::testing::ReleaseButton(chartHandle, kPress);
    vxp::testing::AdvanceClock(2000);  // a press, not a double click
    vxp::testing::PressButton(chartHandle, kPress);
    RunUntilIdle();
    // Table 5 wins over table 2, and its field holds 5 + 1.
    EXPECT_EQ(Drags(chart), (std::array<int, 3>{6, 0, 0}));
}

// The host learns which table was dragged while it handles the report, and
// the button report follows.
TEST_F(MouseActionTest, ReleaseReportsTheDragThenTheButton) {
    InputChart& chart = MakeInputChart();
    // Two drags at once, set directly because a press starts only one. This shows that the release
    // goes through the fields in a fixed order and reports each that is set.
    chart.m_nTableMoving = 2;
    chart.m_nTableSizingRight = 7;
    std::vector<int> indexes;
    onMessage = [&](const vx::testing::HostMessage& m) {
        // The field is read during the report, so it has to be cleared after the host returns, not
        // before.
        if (m.code == VXWN_TABLEMOVED) indexes.push_back(chart.m_nTableMoving);
        if (m.code == VXWN_TABLESIZEDRIGHT) indexes.push_back(chart.m_nTableSizingRight);
    };
    vxp::testing::ReleaseButton(chartHandle, kPress);
    RunUntilIdle();
    EXPECT_EQ(Codes(), (std::vector<UINT>{VXWN_TABLEMOVED, VXWN_TABLESIZEDRIGHT, VXWN_LBUTTONUP}));
    EXPECT_EQ(indexes, (std::vector<int>{2, 7}));
    // Once the release has been handled, no drag is left over.
    EXPECT_EQ(Drags(chart), (std::array<int, 3>{}));
}

// A host that re-creates the chart in the drag report still finds it able
// to start the next drag.
TEST_F(MouseActionTest, ADragEndsWhenTheHostGivesTheChartANewWindow) {
    InputChart& chart = MakeInputChart();
    chart.m_nTableMoving = 1;
    const HWND first = chartHandle;
    onMessage = [&](const vx::testing::HostMessage& m) {
        // Passing the old handle's value in place of an object type moves the same chart object to
        // a new window. The checks below rely on that when they go on using the chart reference.
        if (m.code == VXWN_TABLEMOVED)
            chartHandle = VXcreate(int(first.value), WS_VISIBLE, &kRect, recorder, vx::testing::kChartId);
    };
    vxp::testing::ReleaseButton(first, kPress);
    RunUntilIdle();
    onMessage = nullptr;
    ASSERT_NE(chartHandle, first);
    EXPECT_EQ(chart.GetSafeHwnd(), chartHandle);
    // The drag must end even though the window that got the release was replaced halfway through
    // the handler.
    EXPECT_EQ(chart.m_nTableMoving, 0);
    const std::vector<UINT> codes = Codes();
    EXPECT_EQ(codes.front(), UINT(VXWN_TABLEMOVED));
    // After the drag report the handler has to notice that its window has changed and stop, or the
    // host would get a release for a window it has given up.
    EXPECT_EQ(std::find(codes.begin(), codes.end(), UINT(VXWN_LBUTTONUP)), codes.end())
        << "the old window's release is not reported";
}

// The window that shows the chart takes the focus of a click, when set.
TEST_F(MouseActionTest, ClicksFocusTheHostWindowWhenOneIsSet) {
    for (auto button : {vxp::testing::Button::Left, vxp::testing::Button::Right}) {
        InputChart& chart = MakeInputChart();
        // Uses the window class that WindowHost's constructor registers.
        const HWND showing = CreateWindowEx(0, "RecordingChartHost", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                            HWND(), HMENU(), HINSTANCE(), nullptr);
        chart.m_hWndHost = showing;
        vxp::testing::PressButton(chartHandle, kPress, button);
        RunUntilIdle();
        EXPECT_EQ(GetFocus(), showing);
        // The chart lets go of the window before it is destroyed, so it never holds a handle to a
        // dead one.
        chart.m_hWndHost = HWND();
        DestroyWindow(showing);
        VXdestroy(chartHandle);
    }
}

struct DoubleClickCase {
    const char* name;
    WORD objectType;
    int focusKeyMode;
    BOOL allowCustomize;
    bool onLegend;
    // How many times the customization sheet is expected to open.
    int launches;
};

class DoubleClickTest : public MouseActionTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, EmptyChartAreaOpensTheCustomizationSheet) {
    const DoubleClickCase& c = GetParam();
    InputChart& chart = MakeScaledChart(c.objectType);
    chart.m_nFocusKeyMode = c.focusKeyMode;
    chart.m_bAllowCustomize = c.allowCustomize;
    // The spot is in logical units around the mapped press, so the double click lands on a legend
    // entry.
    if (c.onLegend) AddSpot(chart.m_aLegendHotSpots, kAroundPress, VXHS_SUBSET);
    vxp::testing::DoubleClick(chartHandle, kPress);
    RunUntilIdle();
    EXPECT_EQ(log.customizeLaunches, c.launches);
    // The last hit is recorded whether or not the sheet opens, and type 0 stands for empty chart
    // area.
    EXPECT_EQ(chart.m_hsLastHit.nType, c.onLegend ? VXHS_SUBSET : 0);
    const std::vector<UINT> codes = Codes();
    // The host hears of the double click in every case. The code is searched for, since the clicks
    // that make it up are reported too.
    EXPECT_NE(std::find(codes.begin(), codes.end(), UINT(VXWN_LBUTTONDBLCLK)), codes.end());
}

// EmptyArea is the base case, and FocusOnlyMode shows that a pie chart and the other focus mode
// work as well. Each of the other rows changes one thing that must keep the sheet closed: a legend
// entry under the mouse, a 3D chart, customization turned off, or a focus mode for keys only.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClickTest,
    ::testing::Values(DoubleClickCase{"EmptyArea", VXOT_GRAPH, VXFK_ALL, TRUE, false, 1},
                      DoubleClickCase{"FocusOnlyMode", VXOT_PIECHART, VXFK_FOCUS, TRUE, false, 1},
                      DoubleClickCase{"LegendEntry", VXOT_GRAPH, VXFK_ALL, TRUE, true, 0},
                      DoubleClickCase{"On3D", VXOT_SGRAPH3D, VXFK_ALL, TRUE, false, 0},
                      DoubleClickCase{"CustomizeOff", VXOT_GRAPH, VXFK_ALL, FALSE, false, 0},
                      DoubleClickCase{"KeysOnlyMode", VXOT_GRAPH, VXFK_KEYS, TRUE, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RightClickCase {
    const char* name;
    int focusKeyMode;
    BOOL allowPopupMenu;
    bool menu;
    bool hitTest;
};

class RightClickTest : public MouseActionTest, public ::testing::WithParamInterface<RightClickCase> {};

TEST_P(RightClickTest, ShowsTheMenuOrHitTestsAndAlwaysReports) {
    const RightClickCase& c = GetParam();
    InputChart& chart = MakeInputChart();
    chart.m_nFocusKeyMode = c.focusKeyMode;
    chart.m_bAllowPopupMenu = c.allowPopupMenu;
    vxp::testing::PressButton(chartHandle, kPress, vxp::testing::Button::Right);
    RunUntilIdle();
    // Must stop on a mismatch, because the next lines read the first entry.
    ASSERT_EQ(log.menuPoints.size(), c.menu ? 1u : 0u);
    if (c.menu) {
        // The menu gets the press in client pixels, unmapped.
        EXPECT_EQ(log.menuPoints[0].x, kPress.x);
        EXPECT_EQ(log.menuPoints[0].y, kPress.y);
    }
    EXPECT_EQ(log.hitTests > 0, c.hitTest);
    // Exactly one report, whether a menu was shown, a hit test was run or neither happened.
    EXPECT_EQ(Codes(), std::vector<UINT>{VXWN_RBUTTONDOWN});
    EXPECT_TRUE(chart.m_nLastMouseFlags & MK_RBUTTON);
}

// A focus mode that takes clicks shows the menu if it is allowed and hit-tests otherwise. In the
// other two modes neither happens, whatever the menu setting: one row has it off, the other on.
INSTANTIATE_TEST_SUITE_P(Cases, RightClickTest,
                         ::testing::Values(RightClickCase{"Menu", VXFK_ALL, TRUE, true, false},
                                           RightClickCase{"MenuOffHitTests", VXFK_ALL, FALSE, false, true},
                                           RightClickCase{"FocusOnlyMenu", VXFK_FOCUS, TRUE, true, false},
                                           RightClickCase{"KeysOnlyNeither", VXFK_KEYS, FALSE, false, false},
                                           RightClickCase{"NoFocusNeither", VXFK_NONE, TRUE, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each cursor setting is a distinct system cursor, so the one shown names
// the setting chosen.
enum class Under { Nothing, Legend, Label, Title, YAxis, OtherAxis };

struct MoveCase {
    const char* name;
    Under under;
    BOOL axisSizing;
    BOOL separatorDrag;
    BOOL zoomDrag;
    BOOL lineDrag;
    POINT dragEnd;  // from a drag start at (0, 0)
    SIZE minZoomBox;
    const char* cursor;
    // The value m_bMouseOverNothing must have after the move.
    BOOL overNothing;
};

class MouseMoveTest : public MouseActionTest, public ::testing::WithParamInterface<MoveCase> {};

// The names are the numbers of the system cursors: IDC_ARROW is 32512 and IDC_SIZENS is 32645.
constexpr char kArrow[] = "#32512", kIBeam[] = "#32513", kWait[] = "#32514", kCross[] = "#32515",
               kSizeNS[] = "#32645";

TEST_P(MouseMoveTest, ChoosesTheCursorBySettingAndReports) {
    const MoveCase& c = GetParam();
    InputChart& chart = MakeScaledChart();
    chart.m_nCursorDefault = 1;     // arrow
    chart.m_nCursorHotSpot = 2;     // I-beam
    chart.m_nCursorNoZoom = 3;      // wait
    chart.m_nCursorZoom = 4;        // cross
    chart.m_nCursorSeparator = 11;  // north-south
    chart.m_bAllowAxisSizing = c.axisSizing;
    chart.m_bSeparatorDragging = c.separatorDrag;
    chart.m_bZoomDragging = c.zoomDrag;
    chart.m_bLineDrag = c.lineDrag;
    chart.m_ptDragEnd = c.dragEnd;
    chart.m_szMinZoomBox = c.minZoomBox;
    // Starts as the opposite of what is expected, so the check passes only if the move writes it.
    chart.m_bMouseOverNothing = !c.overNothing;
    switch (c.under) {
        case Under::Nothing: break;
        case Under::Legend: AddSpot(chart.m_aLegendHotSpots, kAroundPress, VXHS_SUBSET); break;
        case Under::Label: AddSpot(chart.m_aLabelHotSpots, kAroundPress, VXHS_POINT); break;
        case Under::Title: AddSpot(chart.m_aTitleHotSpots, kAroundPress, VXHS_YAXISTITLE); break;
        case Under::YAxis: AddSpot(chart.m_aAxisHotSpots, kAroundPress, VXHS_YAXIS); break;
        case Under::OtherAxis: AddSpot(chart.m_aAxisHotSpots, kAroundPress, VXHS_YAXIS + 1); break;
    }
    // A decoy in each case: it surrounds the raw client point, so an unmapped hit test would find
    // a legend entry even where nothing is expected.
    AddSpot(chart.m_aLegendHotSpots, kAwayFromPress, VXHS_SUBSET);
    vxp::testing::MoveMouse(chartHandle, kPress);
    RunUntilIdle();
    EXPECT_EQ(vxp::testing::CurrentCursorName(), c.cursor);
    EXPECT_EQ(chart.m_bMouseOverNothing, c.overNothing);
    EXPECT_EQ(chart.m_ptMouse.x, kPress.x);
    EXPECT_EQ(chart.m_ptMouse.y, kPress.y);
    // The move is reported once, also while something is being dragged.
    EXPECT_EQ(Codes(), std::vector<UINT>{VXWN_MOUSEMOVE});
}

// Several rows settle which rule comes first. A separator drag wins over a zoom drag, and a zoom
// box wins over the legend entry under the mouse. A line drag gives the plain arrow even over the
// legend. Box sides count without their sign and must exceed the minimum: (20, -20) passes against
// 10, but a side of 10 does not. In the scaled rows 160 pixels become 320 units, above 301, while
// 150 become 300 and fall short. Axis sizing does not affect the spot of type VXHS_YAXIS itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseMoveTest,
    ::testing::Values(
        MoveCase{"Nothing", Under::Nothing, FALSE, FALSE, FALSE, FALSE, {}, {}, kArrow, TRUE},
        MoveCase{"Legend", Under::Legend, FALSE, FALSE, FALSE, FALSE, {}, {}, kIBeam, FALSE},
        MoveCase{"Label", Under::Label, TRUE, FALSE, FALSE, FALSE, {}, {}, kIBeam, FALSE},
        MoveCase{"Title", Under::Title, FALSE, FALSE, FALSE, FALSE, {}, {}, kIBeam, FALSE},
        MoveCase{"YAxisWithSizing", Under::YAxis, TRUE, FALSE, FALSE, FALSE, {}, {}, kIBeam, FALSE},
        MoveCase{"OtherAxisWithSizing", Under::OtherAxis, TRUE, FALSE, FALSE, FALSE, {}, {}, kSizeNS, FALSE},
        MoveCase{"OtherAxisWithoutSizing", Under::OtherAxis, FALSE, FALSE, FALSE, FALSE, {}, {}, kIBeam, FALSE},
        MoveCase{"SeparatorDrag", Under::Nothing, FALSE, TRUE, TRUE, FALSE, {}, {}, kSizeNS, FALSE},
        MoveCase{"LineDrag", Under::Legend, FALSE, FALSE, TRUE, TRUE, {}, {}, kArrow, TRUE},
        MoveCase{"ZoomBoxBigEnough", Under::Legend, FALSE, FALSE, TRUE, FALSE, {20, -20}, {10, 10}, kCross, FALSE},
        MoveCase{"ZoomBoxTooLow", Under::Nothing, FALSE, FALSE, TRUE, FALSE, {20, 10}, {10, 10}, kWait, FALSE},
        MoveCase{"ZoomBoxTooNarrow", Under::Nothing, FALSE, FALSE, TRUE, FALSE, {-10, 20}, {10, 10}, kWait, FALSE},
        // A minimum above 300 is in logical units: the box is mapped first.
        MoveCase{"ScaledZoomBox", Under::Nothing, FALSE, FALSE, TRUE, FALSE, {160, 160}, {301, 301}, kCross, FALSE},
        MoveCase{"ScaledZoomBoxTooSmall", Under::Nothing, FALSE, FALSE, TRUE, FALSE, {150, 160}, {301, 301}, kWait,
                 FALSE}),
    [](const auto& info) { return std::string(info.param.name); });

// 0 leaves the cursor on screen as it is.
TEST_F(MouseActionTest, CursorCodeZeroKeepsTheCursorShown) {
    InputChart& chart = MakeScaledChart();
    chart.m_nCursorDefault = 4;
    // Puts the cross on screen first. The second move goes to another point with the setting at 0
    // and must leave the cross there.
    vxp::testing::MoveMouse(chartHandle, {10, 10});
    RunUntilIdle();
    chart.m_nCursorDefault = 0;
    vxp::testing::MoveMouse(chartHandle, {11, 11});
    RunUntilIdle();
    EXPECT_EQ(vxp::testing::CurrentCursorName(), kCross);
}

// Where each notification goes: the scroll reports and the end of
// ReinitializeCustoms to the window showing the chart, when it is one.
struct RouteCase {
    const char* name;
    UINT code;
    // Whether the chart's host handle is a real window or a value that names none.
    bool hostWindow;
    // Where the code must arrive: true for the showing window, false for the parent.
    bool toHostWindow;
};

class NotifyRouteTest : public InputChartHost, public ::testing::WithParamInterface<RouteCase> {
protected:
    // Notes the notification code, the high word of wParam, and still passes each message on to
    // the default handling.
    static LRESULT CALLBACK ShowingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND) shownCodes.push_back(HIWORD(wParam));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // Static because a window procedure has no fixture object to write to.
    static inline std::vector<UINT> shownCodes;
};

TEST_P(NotifyRouteTest, GoesToTheParentOrTheHostWindow) {
    const RouteCase& c = GetParam();
    InputChart& chart = MakeInputChart();
    WNDCLASS wc{};
    wc.lpfnWndProc = ShowingProc;
    wc.lpszClassName = "ShowingHostWindow";
    RegisterClass(&wc);
    const HWND showing = CreateWindowEx(0, "ShowingHostWindow", "", WS_POPUP, 0, 0, 50, 50, HWND(), HMENU(),
                                        HINSTANCE(), nullptr);
    // The list outlives a single case, so whatever an earlier case or the window's creation left
    // in it is dropped.
    shownCodes.clear();
    chart.m_hWndHost = c.hostWindow ? showing : HWND(0x7FFF0);  // a handle of no window
    // Notify is called directly, without any input, so the two lists can hold nothing but this one
    // code.
    EXPECT_TRUE(chart.Notify(c.code));
    // The two checks together show that one window gets the code and the other gets nothing.
    EXPECT_EQ(shownCodes, c.toHostWindow ? std::vector<UINT>{c.code} : std::vector<UINT>{});
    EXPECT_EQ(Codes(), c.toHostWindow ? std::vector<UINT>{} : std::vector<UINT>{c.code});
    // Cleared before the window goes, and before the fixture destroys the chart, which might
    // otherwise still report to it.
    chart.m_hWndHost = HWND();
    DestroyWindow(showing);
}

// With a real host window, scrolling and the end of reinitializing go there, while buttons and
// keys stay with the parent. In the last row the handle names no window, so a scroll report falls
// back to the parent and is not lost.
INSTANTIATE_TEST_SUITE_P(Codes, NotifyRouteTest,
                         ::testing::Values(RouteCase{"HScroll", VXWN_HSCROLL, true, true},
                                           RouteCase{"VScroll", VXWN_VSCROLL, true, true},
                                           RouteCase{"Reinitialized", VXWN_REINITIALIZED, true, true},
                                           RouteCase{"ButtonToParent", VXWN_LBUTTONDOWN, true, false},
                                           RouteCase{"KeyToParent", VXWN_KEYDOWN, true, false},
                                           RouteCase{"ScrollWithoutHostWindow", VXWN_VSCROLL, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
