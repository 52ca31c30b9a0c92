#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "platform/afx/module_state.h"
#include "resources/selection_page_templates.h"
#include "resources/string_table.h"
#include "sheet_page_test_support.h"
#include "vxgraphs.h"

namespace {

using vx::testing::SheetPageTest;
using vxp::testing::ControlEnabled;
using vxp::testing::ControlText;

constexpr int kPointsTab = 3;  // after the General, Plot and Subsets pages

class PointsPageTest : public SheetPageTest {
protected:
    BaseGrph& Graph(int points) { return DataGraph(TRUE, 1, points); }

    static HWND List(HWND page) { return Item(page, vx::IDC_POINTS_LIST); }
};

// 0 per page means all points: the bar shows the number of points, and a
// count of all of them is stored as 0 again.
TEST_F(PointsPageTest, PointsPerPageShowAndStore) {
    const struct {
        int inUse;
        const char* shown;
        int stored;
    } cases[] = {{0, "100", 0}, {40, "40", 40}};
    for (const auto& c : cases) {
        BaseGrph& g = Graph(100);
        g.m_nPointsPerPage = g.m_nCurPointsPerPage = c.inUse;
        std::string shown;
        RunSheet(g, kPointsTab, [&](HWND, HWND page) { shown = ControlText(Item(page, vx::IDC_POINTS_COUNT)); });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(g.m_nPointsPerPage, c.stored);
        VXdestroy(chartHandle);
    }
}

// "Selected" needs two points: with fewer the person is told, in a box
// under the application's caption, and the page stays; with two it applies.
TEST_F(PointsPageTest, SelectedNeedsTwoPoints) {
    const struct {
        std::vector<int> picked;
        bool told;
    } cases[] = {{{}, true}, {{3}, true}, {{3, 7}, false}};
    for (const auto& c : cases) {
        BaseGrph& g = Graph(10);
        const size_t boxesBefore = vxp::testing::MessageBoxesShown().size();
        int pageAfterSwitch = -1;
        RunSheet(g, kPointsTab, [&](HWND sheet, HWND page) {
            vxp::testing::ClickDialogItem(page, vx::IDC_POINTS_SELECTED);
            for (int index : c.picked) ToggleItem(List(page), index);
            vxp::testing::AnswerNextMessageBox(IDOK);
            ClickTab(sheet, 0);
            pageAfterSwitch = SheetOf(sheet)->GetActiveIndex();
        });
        const auto& boxes = vxp::testing::MessageBoxesShown();
        EXPECT_EQ(boxes.size() > boxesBefore, c.told) << c.picked.size();
        EXPECT_EQ(pageAfterSwitch, c.told ? kPointsTab : 0) << c.picked.size();
        if (c.told) {
            EXPECT_EQ(boxes.back().text, vx::LoadResourceText(61779));
            EXPECT_EQ(boxes.back().caption, std::string(AfxGetAppName()));
            EXPECT_EQ(boxes.back().type, UINT(MB_OK | MB_ICONEXCLAMATION));
        } else {
            EXPECT_TRUE(g.m_bPointSelection);
            ASSERT_EQ(g.m_aPointSelection.GetSize(), 2);
            EXPECT_EQ(g.m_aPointSelection.GetAt(1), 7u);
        }
        VXdestroy(chartHandle);
    }
}

// The limited point selection lists the first 15 points, lets none be
// picked and never touches the selection; a date axis rules out slanted
// labels and keeps the orientation loaded.
TEST_F(PointsPageTest, TheLimitedSelectionAndTheDateAxis) {
    BaseGrph& g = Graph(40);
    g.m_bFirstPointsOnly = TRUE;
    g.m_nDateMode = 1;
    g.m_aPointSelection.Add(5);
    g.m_aPointSelection.Add(30);
    g.m_nPointLabelOrientation = g.m_nCurPointLabelOrientation = 3;
    int items = 0;
    bool listEnabled = true, modeEnabled = true, slantedEnabled = true, slantedChecked = false;
    RunSheet(g, kPointsTab, [&](HWND, HWND page) {
        items = int(SendMessage(List(page), LB_GETCOUNT, 0, 0));
        listEnabled = ControlEnabled(List(page));
        modeEnabled = ControlEnabled(Item(page, vx::IDC_POINTS_SELECTED));
        slantedEnabled = ControlEnabled(Item(page, vx::IDC_POINTS_SLANTED));
        slantedChecked = Checked(page, vx::IDC_POINTS_SLANTED);
    });
    EXPECT_EQ(items, 15);
    EXPECT_FALSE(listEnabled);
    EXPECT_FALSE(modeEnabled);
    EXPECT_FALSE(slantedEnabled);
    EXPECT_TRUE(slantedChecked);
    EXPECT_EQ(g.m_nPointLabelOrientation, 3);
    ASSERT_EQ(g.m_aPointSelection.GetSize(), 2);
    EXPECT_EQ(g.m_aPointSelection.GetAt(1), 30u);
}

}  // namespace
