#include <gtest/gtest.h>

#include "charts/pie/pie_chart.h"
#include "resources/general_page_templates.h"
#include "sheet_page_test_support.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::testing::SheetPageTest;
using vxp::testing::ControlEnabled;

class PieGeneralPageTest : public SheetPageTest {
protected:
    PieChart& Pie(BOOL noCustomSet) { return static_cast<PieChart&>(SheetChart(VXOT_PIECHART, noCustomSet)); }
    static void Click(HWND page, int id) { vxp::testing::ClickDialogItem(page, id); }
};

// Without a user set the host's label type changes, as a host reads it.
TEST_F(PieGeneralPageTest, TheHostModeChangesTheHostsLabelType) {
    PieChart& pie = Pie(TRUE);
    ASSERT_EQ(VXnset(chartHandle, VXP_nPIEDATALABELTYPE, VXDL_PERCENT), 1);
    ASSERT_TRUE(pie.ReinitializeCustoms());
    RunSheet(pie, 0, [](HWND, HWND page) { Click(page, vx::IDC_GENERAL_LABELPERCENT + 1); });
    EXPECT_EQ(VXnget(chartHandle, VXP_nPIEDATALABELTYPE), VXDL_VALUE);
    EXPECT_EQ(pie.m_nCurDataLabelType, VXDL_VALUE);
    EXPECT_FALSE(pie.m_bUseCustomSet);
}

// Disabled group buttons and a style no button shows write back what they
// were loaded with; the percentages a click chooses are written as 0 to 5.
TEST_F(PieGeneralPageTest, GroupsShowingNoChoiceKeepTheLoadedValue) {
    PieChart& pie = Pie(FALSE);
    pie.m_nMenuPieGroups = VXMV_GRAY;
    pie.m_nViewingStyleOrig = VXVS_MONOSYMBOL;
    pie.m_nGroupPercent = 2;
    ASSERT_TRUE(pie.ReinitializeCustoms());
    bool groupEnabled = true;
    bool anyStyleChecked = true;
    RunSheet(pie, 0, [&](HWND, HWND page) {
        groupEnabled = ControlEnabled(Item(page, vx::IDC_GENERAL_GROUPNONE + 5));
        anyStyleChecked = Checked(page, vx::IDC_GENERAL_COLOR) || Checked(page, vx::IDC_GENERAL_COLOR + 1);
        Click(page, vx::IDC_GENERAL_GROUPNONE + 5);
    });
    EXPECT_FALSE(groupEnabled);
    EXPECT_FALSE(anyStyleChecked);
    EXPECT_EQ(pie.m_nCustomGroupPercent, 2);
    EXPECT_EQ(pie.m_nViewingStyleCustom, VXVS_MONOSYMBOL);
    EXPECT_TRUE(pie.m_bUseCustomSet);

    for (int button : {0, 5}) {
        pie.m_nMenuPieGroups = VXMV_SHOW;
        RunSheet(pie, 0, [&](HWND, HWND page) { Click(page, vx::IDC_GENERAL_GROUPNONE + button); });
        EXPECT_EQ(pie.m_nCustomGroupPercent, button);
        EXPECT_EQ(pie.m_nCurGroupPercent, button) << "in use after the rebuild";
    }
}

// The user set takes what the pie shows, its slice mode and subsets per
// page among it.
TEST_F(PieGeneralPageTest, TheUserSetTakesTheSliceModeShown) {
    PieChart& pie = Pie(FALSE);
    pie.m_nCurSliceMode = VXSM_EXPLODE;
    pie.m_nSubsetsPerPage = 3;
    RunSheet(pie, 0, [](HWND, HWND page) { Click(page, vx::IDC_GENERAL_FONTLARGE); });
    EXPECT_EQ(pie.m_nCustomSliceMode, VXSM_EXPLODE);
    EXPECT_EQ(pie.m_nSubsetsPerPageCustom, 3);
    EXPECT_EQ(pie.m_nFontSizeCustom, 0);
    EXPECT_TRUE(pie.m_bHasCustomSet);
}

}  // namespace
