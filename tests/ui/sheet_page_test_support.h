// The customization sheet with its real pages, run modally in a recording
// host: a test acts inside it as the person would (tabs and buttons
// clicked, items picked, text typed) and reads the controls back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/window_host.h"
#include "graph2d/model/base_grph.h"
#include "platform/testing/dialog_testing.h"
#include "ui/prop_sheet.h"
#include "vxgraphs.h"

namespace vx::testing {

class SheetPageTest : public WindowHost {
protected:
    void TearDown() override {
        vxp::testing::ResetDialogs();
        WindowHost::TearDown();
    }

    // A chart of the kind with the modal sheet, a user set or none.
    RBaseEnt& SheetChart(int objectType, BOOL noCustomSet) {
        RBaseEnt& chart = MakeChart(objectType);
        chart.m_bModalDialogs = TRUE;
        chart.m_bNoCustomSet = noCustomSet;
        return chart;
    }

    // A Graph of `subsets` subsets over `points` points, its values all
    // different, and its settings in use.
    BaseGrph& DataGraph(BOOL noCustomSet, int subsets, int points) {
        BaseGrph& g = static_cast<BaseGrph&>(SheetChart(VXOT_GRAPH, noCustomSet));
        VXnset(chartHandle, VXP_nSUBSETS, subsets);
        VXnset(chartHandle, VXP_nPOINTS, points);
        std::vector<float> values;
        for (int i = 0; i < subsets * points; ++i) values.push_back(float(10 + i % points * 5 + i / points));
        VXvset(chartHandle, VXP_afYDATA, values.data(), int(values.size()));
        EXPECT_TRUE(VXreinitialize(chartHandle));
        return g;
    }

    // Runs the sheet with `act` inside it, at the page `page` of its tabs;
    // OK ends it unless `act` did.
    int RunSheet(RBaseEnt& chart, int page, const std::function<void(HWND sheet, HWND page)>& act) {
        vxp::testing::ScriptDialog([&](HWND sheet) {
            if (page > 0) ClickTab(sheet, page);
            act(sheet, ActivePage(sheet));
            if (IsWindow(sheet)) vxp::testing::ClickDialogItem(sheet, IDOK);
        });
        return chart.LaunchCustomize();
    }

    // Control `id` of the sheet opened at page `page` is shown, takes input
    // and reads `text` (null: not checked) as expected.
    void ExpectControlShown(RBaseEnt& chart, int page, int id, bool visible, bool enabled, const char* text) {
        bool shown = false, takesInput = false;
        std::string read;
        RunSheet(chart, page, [&](HWND, HWND active) {
            shown = vxp::testing::ControlVisible(Item(active, id));
            takesInput = vxp::testing::ControlEnabled(Item(active, id));
            read = vxp::testing::ControlText(Item(active, id));
        });
        EXPECT_EQ(shown, visible);
        EXPECT_EQ(takesInput, enabled);
        if (text) {
            EXPECT_EQ(read, text);
        }
    }

    static CPropSheet* SheetOf(HWND sheet) { return dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(sheet)); }

    static HWND ActivePage(HWND sheet) {
        CPropertyPage* page = SheetOf(sheet)->GetActivePage();
        return page ? page->GetSafeHwnd() : HWND();
    }

    // A click on the tab of page `index`.
    static void ClickTab(HWND sheet, int index) {
        const HWND tab = SheetOf(sheet)->GetTabControl()->GetSafeHwnd();
        RECT item{};
        SendMessage(tab, TCM_GETITEMRECT, WPARAM(index), LPARAM(&item));
        vxp::testing::Click(tab, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        vxp::testing::RunUntilIdle();
    }

    static HWND Item(HWND page, int id) { return GetDlgItem(page, id); }
    static bool Checked(HWND page, int id) { return vxp::testing::ControlCheck(Item(page, id)) == BST_CHECKED; }

    // The labels of a list's items, without the blanks and method number
    // that follow a method's label.
    static std::vector<std::string> Labels(HWND list) {
        std::vector<std::string> labels;
        const int count = int(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::string text(size_t(SendMessage(list, LB_GETTEXTLEN, WPARAM(i), 0)) + 1, '\0');
            SendMessage(list, LB_GETTEXT, WPARAM(i), LPARAM(text.data()));
            text.resize(std::min(text.find("  "), text.find('\0')));
            labels.push_back(text);
        }
        return labels;
    }

    // A click on item `index` of a multiple-selection list with Ctrl held:
    // the item's selection flips, the others stay.
    static void ToggleItem(HWND list, int index) {
        RECT item{};
        SendMessage(list, LB_GETITEMRECT, WPARAM(index), LPARAM(&item));
        vxp::testing::KeyDown(VK_CONTROL);
        vxp::testing::Click(list, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        vxp::testing::KeyUp(VK_CONTROL);
        vxp::testing::RunUntilIdle();
    }

    // `times` clicks on the left or right arrow of a horizontal scroll bar.
    static void ClickArrow(HWND bar, bool right, int times) {
        RECT rect{};
        GetClientRect(bar, &rect);
        const int inset = (rect.bottom - rect.top) / 2;
        const POINT arrow{right ? rect.right - inset : rect.left + inset, (rect.top + rect.bottom) / 2};
        for (int i = 0; i < times; ++i) vxp::testing::Click(bar, arrow);
        vxp::testing::RunUntilIdle();
    }

    static std::string SelectedLabel(HWND list) {
        const int selected = vxp::testing::ControlSelection(list);
        return selected < 0 ? std::string() : Labels(list)[size_t(selected)];
    }
};

}  // namespace vx::testing
