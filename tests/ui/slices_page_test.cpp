#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "charts/pie/pie_chart.h"
#include "customize_page_fixture.h"
#include "resources/dialog_templates.h"
#include "ui/slices_page.h"

namespace {

using namespace vx;
using vx::testing::CustomizePageTest;
using vxp::testing::ClickControl;
using vxp::testing::ControlCheck;
using vxp::testing::ControlEnabled;
using vxp::testing::PickItem;
using vxp::testing::RunUntilIdle;

constexpr int kSlicesPage = 2931;

std::vector<UINT> Values(const NCUIntArray& list) {
    std::vector<UINT> values;
    for (int i = 0; i < list.GetSize(); ++i) values.push_back(list.GetAt(i));
    return values;
}

void SetList(NCUIntArray& list, std::initializer_list<UINT> values) {
    list.RemoveAll();
    for (UINT value : values) list.Add(value);
}

class SlicesPageTest : public CustomizePageTest {
protected:
    PieChart& Pie() {
        auto& pie = static_cast<PieChart&>(MakeChart(VXOT_PIECHART));
        pie.m_bNoCustomSet = FALSE;  // the page is offered with a user set only
        pie.m_nPoints = 6;
        return pie;
    }
    CSlicesPage* Open(PieChart& pie) { return OpenAt<CSlicesPage>(pie, kSlicesPage); }

    HWND List() const { return Item(IDC_SLICES_LIST); }
    // The points picked in the list: the first by a click, the others with
    // Ctrl held.
    void Pick(std::initializer_list<int> points) {
        bool first = true;
        for (int point : points) {
            if (!first) vxp::testing::KeyDown(VK_CONTROL);
            PickItem(List(), point);
            if (!first) vxp::testing::KeyUp(VK_CONTROL);
            first = false;
        }
        RunUntilIdle();
    }
    std::vector<int> Selected() const {
        std::vector<int> selected;
        const int count = int(SendMessage(List(), LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            if (SendMessage(List(), LB_GETSEL, WPARAM(i), 0) > 0) selected.push_back(i);
        return selected;
    }
};

// One slice to chart is not enough: OK switches to the default mode and the
// page applies, Cancel keeps the page with nothing written.
TEST_F(SlicesPageTest, OneSliceToChartAsksBeforeItSwitchesToTheDefault) {
    for (int answer : {IDOK, IDCANCEL}) {
        PieChart& pie = Pie();
        pie.m_nCustomSliceMode = pie.m_nCurSliceMode = VXSM_EXPLODE;
        ASSERT_TRUE(Open(pie));
        ClickControl(Item(IDC_SLICES_CHART));
        Pick({4});
        const size_t boxesBefore = vxp::testing::MessageBoxesShown().size();
        vxp::testing::AnswerNextMessageBox(answer);
        ApplyNow();
        ASSERT_EQ(vxp::testing::MessageBoxesShown().size(), boxesBefore + 1);
        EXPECT_EQ(vxp::testing::MessageBoxesShown().back().text,
                  "Not enough slices, switching to default slice parameters.");
        if (answer == IDOK) {
            EXPECT_EQ(pie.m_nCustomSliceMode, VXSM_DEFAULT);
            EXPECT_EQ(Values(pie.m_aChartSlices), (std::vector<UINT>{4}));
            EXPECT_EQ(ControlCheck(Item(IDC_SLICES_DEFAULT)), UINT(BST_CHECKED));
        } else {
            EXPECT_EQ(pie.m_nCustomSliceMode, VXSM_EXPLODE) << "nothing written";
            EXPECT_TRUE(Values(pie.m_aChartSlices).empty());
            EXPECT_EQ(ControlCheck(Item(IDC_SLICES_CHART)), UINT(BST_CHECKED));
        }
        SendMessage(sheet, WM_CLOSE, 0, 0);
        RunUntilIdle();
        VXdestroy(chartHandle);
    }
}

// Two slices to chart need no question.
TEST_F(SlicesPageTest, TwoSlicesToChartAreStored) {
    PieChart& pie = Pie();
    ASSERT_TRUE(Open(pie));
    ClickControl(Item(IDC_SLICES_CHART));
    Pick({1, 3});
    const size_t boxesBefore = vxp::testing::MessageBoxesShown().size();
    ApplyNow();
    EXPECT_EQ(vxp::testing::MessageBoxesShown().size(), boxesBefore);
    EXPECT_EQ(pie.m_nCustomSliceMode, VXSM_CHART);
    EXPECT_EQ(pie.m_nCurSliceMode, VXSM_CHART);
    EXPECT_EQ(Values(pie.m_aChartSlices), (std::vector<UINT>{1, 3}));
    EXPECT_TRUE(pie.m_bUseCustomSet);
}

// Each custom mode shows its own picks again; the default mode none.
TEST_F(SlicesPageTest, SwitchingModesKeepsEachModesSelection) {
    PieChart& pie = Pie();
    CSlicesPage* page = Open(pie);
    ASSERT_TRUE(page);
    EXPECT_EQ(ControlCheck(Item(IDC_SLICES_DEFAULT)), UINT(BST_CHECKED));
    EXPECT_FALSE(ControlEnabled(List()));
    EXPECT_TRUE(Selected().empty());

    ClickControl(Item(IDC_SLICES_EXPLODE));
    EXPECT_TRUE(ControlEnabled(List()));
    Pick({1, 3});
    ClickControl(Item(IDC_SLICES_CHART));
    EXPECT_TRUE(Selected().empty());
    Pick({0, 2, 5});
    ClickControl(Item(IDC_SLICES_EXPLODE));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
    ClickControl(Item(IDC_SLICES_CHART));
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 5}));
    ClickControl(Item(IDC_SLICES_DEFAULT));
    EXPECT_FALSE(ControlEnabled(List()));
    EXPECT_TRUE(Selected().empty());
    ApplyNow();
    EXPECT_EQ(pie.m_nCustomSliceMode, VXSM_DEFAULT);
    EXPECT_EQ(Values(pie.m_aExplodedSlices), (std::vector<UINT>{1, 3}));
    EXPECT_EQ(Values(pie.m_aChartSlices), (std::vector<UINT>{0, 2, 5}));
}

// A visit without changes writes the mode in effect as the user's and
// leaves both lists; the list shows the mode's slices.
TEST_F(SlicesPageTest, AVisitWithoutChangesWritesTheModeInEffect) {
    PieChart& pie = Pie();
    pie.m_bUseCustomSet = TRUE;
    pie.m_nCustomSliceMode = VXSM_EXPLODE;
    pie.ReinitializeCustoms();
    SetList(pie.m_aExplodedSlices, {2, 4, 9});
    SetList(pie.m_aChartSlices, {0, 1});
    ASSERT_TRUE(Open(pie));
    EXPECT_EQ(ControlCheck(Item(IDC_SLICES_EXPLODE)), UINT(BST_CHECKED));
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4})) << "a slice past the points selects nothing";
    pie.m_nCustomSliceMode = VXSM_DEFAULT;
    ApplyNow();
    EXPECT_EQ(pie.m_nCustomSliceMode, VXSM_EXPLODE);
    EXPECT_EQ(Values(pie.m_aExplodedSlices), (std::vector<UINT>{2, 4, 9}));
    EXPECT_EQ(Values(pie.m_aChartSlices), (std::vector<UINT>{0, 1}));
}

// A selection the list still has the focus for when the sheet closes with
// Enter is kept.
TEST_F(SlicesPageTest, ASelectionLeftWithEnterIsKept) {
    PieChart& pie = Pie();
    ASSERT_TRUE(Open(pie));
    ClickControl(Item(IDC_SLICES_EXPLODE));
    Pick({5});
    ASSERT_EQ(GetFocus(), List());
    vxp::testing::PressKeys({VK_RETURN});
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(pie.m_nCustomSliceMode, VXSM_EXPLODE);
    EXPECT_EQ(Values(pie.m_aExplodedSlices), (std::vector<UINT>{5}));
}

}  // namespace
