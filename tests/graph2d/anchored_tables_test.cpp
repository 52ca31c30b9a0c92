// A 2D graph's redraw of one table on request: a table anchored to an axis
// or an axis group is drawn only while that anchor is in view.
#include <gtest/gtest.h>

#include <vector>

#include "charts/graph/graph.h"
#include "render/drawing_test_support.h"
#include "render/table_drawing.h"

namespace {

constexpr char kWindowClass[] = "VxAnchoredTableTest";
constexpr int kWidth = 500, kHeight = 400;
constexpr RECT kTableRect{50, 50, 200, 120};

// Starts each test from a chart whose table 0 is ready to be drawn: shown, one row by one column,
// with a thin border, a text and a rectangle. A test then changes the location, the axes in view
// or a flag and asks Drawn for the result, so a table that stays away can be put down to that
// change.
class AnchoredTables : public ::testing::Test {
protected:
    AnchoredTables() {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = kWindowClass;
        // The class must exist before CreateEx names it. The result is not looked at, as gtest
        // builds a new fixture for each test and the same name is registered again.
        RegisterClass(&wc);
        chart.CreateEx(0, kWindowClass, "", WS_POPUP, 0, 0, kWidth, kHeight, HWND(), HMENU());
        vxtest::SetUnscaled(chart, kWidth, kHeight);
        chart.m_nTextHeight = 20;
        chart.m_nTextWidth = 8;
        chart.m_bShowTableAnnotations = TRUE;
        chart.m_abTableShow[0] = TRUE;
        chart.m_anTableRows[0] = chart.m_anTableColumns[0] = 1;
        chart.m_anTableBorder[0] = VXBS_THINLINE;
        chart.m_aszTableText[0].Add("Text");
        chart.m_rcTables[0] = kTableRect;
    }
    ~AnchoredTables() override {
        if (chart.m_hWnd) chart.DestroyWindow();
    }

    void ShowAxes(std::vector<UINT> axes) {
        chart.m_aShownAxes.RemoveAll();
        for (UINT axis : axes) chart.m_aShownAxes.Add(axis);
    }

    // Whether table nTable, redrawn onto a white bitmap, left any ink there.
    bool Drawn(int nTable = 0) {
        // A new canvas for each call, so ink from an earlier drawing cannot count for this one.
        vxtest::Canvas canvas(kWidth, kHeight);
        chart.DrawTable(vx::kTableDrawOne, nTable, canvas.dc()->GetSafeHdc());
        return canvas.CountNot(kTableRect, 0xFFFFFF) != 0;
    }

    Graph chart;
};

TEST_F(AnchoredTables, ATableAnchoredToAnAxisOrAGroupIsDrawnOnlyWhileItIsInView) {
    struct Case {
        const char* what;
        int location;
        std::vector<UINT> shown;
        std::vector<UINT> groups;
        bool drawn;
    } cases[] = {
        {"101, axis 1 hidden", 101, {0, 2}, {}, false},
        {"101, axis 1 shown", 101, {0, 1}, {}, true},
        {"201 and 401 count the axis the same way", 201, {1}, {}, true},
        {"401, axis 1 shown", 401, {1}, {}, true},
        {"401, group 1 through axis 2", 401, {2}, {2, 2}, true},
        {"401, group 1 through axis 3", 401, {0, 3}, {2, 2}, true},
        {"401, only group 0 in view", 401, {0, 1}, {2, 2}, false},
        {"101 with groups: group 1, not axis 1", 101, {1}, {2, 2}, false},
        {"an unknown location", 150, {0, 1}, {}, false},
        {"beyond the anchored families", 501, {1}, {}, false},
        {"around the plot", VXTA_BOTTOMLEFT, {}, {}, true},
        {"inside the plot", VXTA_INSIDETOPLEFT, {}, {}, true},
    };
    // One chart serves all the cases, so the shown axes, the groups and the axes of each group are
    // emptied before they are filled again.
    for (const Case& c : cases) {
        chart.m_anTableLocation[0] = c.location;
        ShowAxes(c.shown);
        chart.m_aAxisGroups.RemoveAll();
        for (UINT g : c.groups) chart.m_aAxisGroups.Add(g);
        for (auto& axes : chart.m_aGroupAxes) axes.RemoveAll();
        // Axes 0 and 1 go to group 0, axes 2 and 3 to group 1, which matches the counts {2, 2}.
        // With axes 0 and 3 shown, 3 / 2 = 1 brings group 1 into view and the table at 401 is
        // drawn; with 0 and 1 only group 0 is.
        if (!c.groups.empty())
            for (UINT axis = 0; axis < 4; ++axis) chart.m_aGroupAxes[axis / 2].Add(axis);
        EXPECT_EQ(Drawn(), c.drawn) << c.what;
    }
}

TEST_F(AnchoredTables, TheDataTableLocationIsTheBaseOperationsToDecide) {
    chart.m_anTableLocation[0] = VXTA_DATATABLE;
    ShowAxes({});
    chart.m_nActiveGraphTableMode = 0;
    EXPECT_FALSE(Drawn()) << "no graph/table mode in use";
    chart.m_nActiveGraphTableMode = 2;
    EXPECT_TRUE(Drawn()) << "whatever the axes";
}

TEST_F(AnchoredTables, NothingIsDrawnForAHiddenTableAHiddenFamilyOrATableThatDoesNotExist) {
    chart.m_anTableLocation[0] = 105;
    ShowAxes({5});
    // Proves that the table is drawn to begin with; without this the checks below would also pass
    // for a table that never appears.
    ASSERT_TRUE(Drawn());
    chart.m_abTableShow[0] = FALSE;
    EXPECT_FALSE(Drawn()) << "its show flag off";
    // Each flag is put back before the next check, so that one cause at a time is tested.
    chart.m_abTableShow[0] = TRUE;
    chart.m_bShowTableAnnotations = FALSE;
    EXPECT_FALSE(Drawn()) << "table annotations hidden";
    chart.m_bShowTableAnnotations = TRUE;
    for (int table : {-1, 20}) EXPECT_FALSE(Drawn(table)) << table;
}

}  // namespace
