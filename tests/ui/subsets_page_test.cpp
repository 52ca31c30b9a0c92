#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "resources/selection_page_templates.h"
#include "sheet_page_test_support.h"
#include "vxgraphs.h"

namespace {

using vx::testing::SheetPageTest;
using vxp::testing::ControlEnabled;
using vxp::testing::ControlText;

constexpr int kSubsetsTab = 2;  // after the General and Plot pages

std::vector<UINT> Indices(const NCUIntArray& array) {
    std::vector<UINT> indices;
    for (int i = 0; i < array.GetSize(); ++i) indices.push_back(array.GetAt(i));
    return indices;
}

class SubsetsPageTest : public SheetPageTest {
protected:
    BaseGrph& Graph(BOOL noCustomSet) { return DataGraph(noCustomSet, 5, 4); }

    static HWND List(HWND page) { return Item(page, vx::IDC_SUBSETS_LIST); }
};

// The items clicked with Ctrl, from the loaded selection, are stored in
// ascending order; none selected empties the selection.
TEST_F(SubsetsPageTest, TheSelectionIsStoredInAscendingOrder) {
    const struct {
        BOOL noCustomSet;
        std::vector<UINT> loaded;
        std::vector<int> toggled;
        std::vector<UINT> stored;
    } cases[] = {
        {FALSE, {}, {4, 1, 2}, {1, 2, 4}},
        {TRUE, {}, {4, 1, 2}, {1, 2, 4}},
        {TRUE, {3}, {3}, {}},
        {TRUE, {0, 9}, {2}, {0, 2}},  // 9 lies past the list and is dropped
    };
    for (const auto& c : cases) {
        BaseGrph& g = Graph(c.noCustomSet);
        for (UINT index : c.loaded) g.m_aSubsetSelection.Add(index);
        RunSheet(g, kSubsetsTab, [&](HWND, HWND page) {
            for (int index : c.toggled) ToggleItem(List(page), index);
        });
        EXPECT_EQ(Indices(c.noCustomSet ? g.m_aSubsetSelection : g.m_aCustomSubsetSelection), c.stored)
            << c.noCustomSet << " " << c.toggled.size();
        VXdestroy(chartHandle);
    }
}

// The count runs from 0 to the number of subsets: arrows and a thumb past
// either end stop there, and the count shown is the one stored.
TEST_F(SubsetsPageTest, TheScrollingCountStaysWithinItsRange) {
    BaseGrph& g = Graph(TRUE);
    std::vector<std::string> shown;
    RunSheet(g, kSubsetsTab, [&](HWND, HWND page) {
        const HWND bar = Item(page, vx::IDC_SUBSETS_SCROLLBAR);
        const HWND count = Item(page, vx::IDC_SUBSETS_SCROLLCOUNT);
        shown.push_back(ControlText(count));
        ClickArrow(bar, false, 2);
        shown.push_back(ControlText(count));
        ClickArrow(bar, true, 7);
        shown.push_back(ControlText(count));
        SendMessage(page, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 9), LPARAM(bar.value));
        shown.push_back(ControlText(count));
        ClickArrow(bar, false, 2);
        shown.push_back(ControlText(count));
        SetFocus(count);
        shown.push_back(GetFocus() == bar ? "bar" : "count");
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "0", "5", "5", "3", "bar"}));
    EXPECT_EQ(g.m_nSubsetsPerPageOrig, 3);
}

// A zoomed graph of several axes keeps its subsets; without subset
// scrolling only the count is out of reach.
TEST_F(SubsetsPageTest, TheDisableRules) {
    const struct {
        bool zoomedAxes;
        bool noScrolling;
        bool listEnabled;
        bool countEnabled;
    } cases[] = {{false, false, true, true}, {true, false, false, false}, {false, true, true, false}};
    for (const auto& c : cases) {
        BaseGrph& g = Graph(TRUE);
        if (c.zoomedAxes) {
            g.m_aSubsetsPerAxis.SetAtGrow(1, 2);
            g.m_aSubsetsPerAxis.SetAt(0, 3);
            g.m_bZoomed = TRUE;
        }
        g.m_bNoScrollingSubsets = c.noScrolling;
        g.m_bPageAxis = FALSE;  // the tabs stay where they are
        bool list = false, count = false, bar = false;
        RunSheet(g, kSubsetsTab, [&](HWND, HWND page) {
            list = ControlEnabled(List(page));
            count = ControlEnabled(Item(page, vx::IDC_SUBSETS_SCROLLCOUNT));
            bar = ControlEnabled(Item(page, vx::IDC_SUBSETS_SCROLLBAR));
        });
        EXPECT_EQ(list, c.listEnabled) << c.zoomedAxes << c.noScrolling;
        EXPECT_EQ(count, c.countEnabled) << c.zoomedAxes << c.noScrolling;
        EXPECT_EQ(bar, c.countEnabled) << c.zoomedAxes << c.noScrolling;
        VXdestroy(chartHandle);
    }
}

}  // namespace
