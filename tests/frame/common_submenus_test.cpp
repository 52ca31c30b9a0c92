// The common submenus of the popup menu under the visibility settings, and
// their check marks and grey states when the menu is shown.
#include <gtest/gtest.h>

#include <string>

#include "frame/menu_dump.h"
#include "frame/window_host.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace {

using F = RBaseEntFields;

using vx::testing::DumpMenu;

// Builds a chart's popup menu from the common submenus and reads it back as one line of text. In
// that text * marks a checked entry, ~ a greyed one, = precedes the command id, braces hold a
// submenu and a lone dash is a separator.
class CommonSubMenusTest : public vx::testing::WindowHost {
protected:
    // Reinitializes the chart base and hangs its submenus in a new popup
    // menu under their titles, as a chart kind does.
    void BuildPopupMenu(RBaseEnt& chart) {
        // The qualified call runs the base version even where the chart kind overrides it, so the
        // submenus are the ones the base makes.
        chart.RBaseEnt::Reinitialize();
        // Destroying a popup menu also destroys the submenus attached to it, so the old one goes
        // before the new submenus are appended.
        if (chart.m_hPopupMenu) DestroyMenu(chart.m_hPopupMenu);
        chart.m_hPopupMenu = CreatePopupMenu();
        // The order here is the order of the submenus in the expected texts.
        for (const HMENU sub : {chart.m_hMenuViewingStyle, chart.m_hMenuFontSize, chart.m_hMenuPrecision,
                                chart.m_hMenuDataShadows, chart.m_hMenuLegend, chart.m_hMenuBorder})
            chart.AppendCommonSubMenu(sub);
        // Items of the chart kind's own that showing the menu greys.
        for (const auto& [id, text] : {std::pair<UINT, unsigned>{53128, 62219}, {52994, 62047}, {52995, 62049},
                                       {52998, 62048}, {53056, 62050}})
            AppendMenu(chart.m_hPopupMenu, MF_STRING, id, vx::LoadResourceText(text).c_str());
    }

    // Shows the menu, chooses nothing, and dumps it as it was shown.
    std::string Shown(RBaseEnt& chart) {
        // An empty optional stands for closing the menu without a choice. It has to be set before
        // ShowPopupMenu, which takes the answer while it runs.
        vxp::testing::AnswerNextPopupMenu(std::optional<UINT>());
        chart.ShowPopupMenu(10, 10);
        // Dumped after showing, since that is when marks and grey states are brought up to date.
        // The menu is not rebuilt, so repeated calls show how the same menu changes.
        return DumpMenu(chart.m_hPopupMenu);
    }
};

// One row of the visibility table: the chart kind, the fields to change and the complete menu text
// that must result.
struct VisibilityCase {
    const char* name;
    int objectType;
    // Pointers to int members paired with their new values; {&F::m_nMaxPrecision, 5} sets that
    // field to 5. Fields not listed keep what MakeChart gave them.
    std::vector<std::pair<int F::*, int>> settings;
    const char* menu;
};

class VisibilityTest : public CommonSubMenusTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(VisibilityTest, SubMenusFollowTheSettings) {
    RBaseEnt& chart = MakeChart(GetParam().objectType);
    // Written before the menu is built, because hidden entries are left out of it altogether and
    // not just marked when it is shown.
    for (const auto& [field, value] : GetParam().settings) chart.*field = value;
    BuildPopupMenu(chart);
    EXPECT_EQ(Shown(chart), GetParam().menu);
}

// A new Graph after Reinitialize: its host settings in use, and its own
// Show Legend item checked while the legend shows.
const char* const kDefaultMenu =
    "&Viewing Style{&Color*=52999 &Monochrome=53000 Monochrome + &Symbol=53001 - Bitmap / Gradient Styles=53141 - "
    "Light Inset=53129 Light Shadow=53130 Light Line=53131 Light No Border=53132 Medium Inset=53133 "
    "Medium Shadow=53134 Medium Line=53135 Medium No Border=53136 Dark Inset=53137 Dark Shadow=53138 "
    "Dark Line=53139 Dark No Border=53140} "
    "&Font Size{&Large=53002 &Medium*=53003 &Small=53004} "
    "&Numeric Precision{No Decimals=53098 &1 Decimal=53099 &2 Decimals=53100 &3 Decimals*=53101} "
    "&Data Shadows{Off=53095 Shadow*=53096 3D=53097} "
    "&Border Style{&No Border=53121 &Thin Line=53120 &Shadow*=53119 &Inset=53122} "
    "&Show Legend*=53128 &Maximize...=52994 E&xport Dialog...=52995 &Customization Dialog...=52998 &Help=53056";

// In the expected texts a greyed submenu has ~ on its title while its items stay plain, but greyed
// quick styles carry ~ on each of the twelve items. Hiding the quick styles also removes the
// gradient item; hiding the gradient item leaves the styles. The precision ids run from 53098 plus
// the number of decimals, so a maximum of 5 ends at 53103. Hiding the legend items drops Hide
// Legend from the submenu, and where there is a legend submenu the separate Show Legend item stays
// unchecked.
INSTANTIATE_TEST_SUITE_P(
    Settings, VisibilityTest,
    ::testing::Values(
        VisibilityCase{"Default", VXOT_GRAPH, {}, kDefaultMenu},
        VisibilityCase{"HiddenAndGreyed",
                       VXOT_PIECHART,
                       {{&F::m_nMenuViewingStyle, VXMV_GRAY},
                        {&F::m_nMenuQuickStyles, VXMV_HIDE},
                        {&F::m_nMenuFontSize, VXMV_SHOW},
                        {&F::m_nMenuFixedFont, VXMV_GRAY},
                        {&F::m_nMaxPrecision, 5},
                        {&F::m_nMenuDataShadows, VXMV_HIDE},
                        {&F::m_nMenuLegend, VXMV_SHOW},
                        {&F::m_nMenuLegendItems, VXMV_SHOW},
                        {&F::m_nMenuBorder, VXMV_GRAY}},
                       "&Viewing Style~{&Color*=52999 &Monochrome=53000 Monochrome + &Symbol=53001} "
                       "&Font Size{&Fixed Font Size~=53127 - &Large=53002 &Medium*=53003 &Small=53004} "
                       "&Numeric Precision{No Decimals=53098 &1 Decimal=53099 &2 Decimals=53100 &3 Decimals*=53101 "
                       "&4 Decimals=53102 &5 Decimals=53103} "
                       "&Legend Style{&Hide Legend=53106 Top*=53107 Bottom=53108 Left=53109 Right=53110} "
                       "&Border Style~{&No Border=53121 &Thin Line=53120 &Shadow*=53119 &Inset=53122} "
                       "&Show Legend=53128 &Maximize...=52994 E&xport Dialog...=52995 "
                       "&Customization Dialog...=52998 &Help=53056"},
        VisibilityCase{"NoLegendItemsNorGradients",
                       VXOT_PIECHART,
                       {{&F::m_nMenuBitmapGradient, VXMV_HIDE},
                        {&F::m_nMenuQuickStyles, VXMV_GRAY},
                        {&F::m_nMenuFontSize, VXMV_HIDE},
                        {&F::m_nMenuPrecision, VXMV_HIDE},
                        {&F::m_nMenuDataShadows, VXMV_GRAY},
                        {&F::m_nMenuLegend, VXMV_GRAY},
                        {&F::m_nMenuLegendItems, VXMV_HIDE},
                        {&F::m_nMenuBorder, VXMV_HIDE}},
                       "&Viewing Style{&Color*=52999 &Monochrome=53000 Monochrome + &Symbol=53001 - "
                       "Light Inset~=53129 Light Shadow~=53130 Light Line~=53131 Light No Border~=53132 "
                       "Medium Inset~=53133 Medium Shadow~=53134 Medium Line~=53135 Medium No Border~=53136 "
                       "Dark Inset~=53137 Dark Shadow~=53138 Dark Line~=53139 Dark No Border~=53140} "
                       "&Data Shadows~{Off=53095 Shadow*=53096 3D=53097} "
                       "&Legend Style~{Top*=53107 Bottom=53108 Left=53109 Right=53110} "
                       "&Show Legend=53128 &Maximize...=52994 E&xport Dialog...=52995 "
                       "&Customization Dialog...=52998 &Help=53056"},
        VisibilityCase{"LegendAsItemAndGreyedCommands",
                       VXOT_PIECHART,
                       {{&F::m_nMenuViewingStyle, VXMV_HIDE},
                        {&F::m_nMenuFontSize, VXMV_HIDE},
                        {&F::m_nMenuPrecision, VXMV_HIDE},
                        {&F::m_nMenuDataShadows, VXMV_HIDE},
                        {&F::m_nMenuBorder, VXMV_HIDE},
                        {&F::m_nMenuLegendItems, VXMV_GRAY},
                        {&F::m_nMenuMaximize, VXMV_GRAY},
                        {&F::m_nMenuExport, VXMV_GRAY},
                        {&F::m_nMenuCustomize, VXMV_GRAY},
                        {&F::m_nMenuHelp, VXMV_GRAY}},
                       "&Show Legend*~=53128 &Maximize...~=52994 E&xport Dialog...~=52995 "
                       "&Customization Dialog...~=52998 &Help~=53056"}),
    [](const auto& info) { return std::string(info.param.name); });

// The check marks follow the values in use each time the menu is shown.
TEST_F(CommonSubMenusTest, CheckMarksFollowTheValuesInUse) {
    RBaseEnt& chart = MakeChart(VXOT_PIECHART);
    chart.m_nMenuLegend = VXMV_SHOW;
    chart.m_nMenuLegendItems = VXMV_SHOW;
    chart.m_nMenuFixedFont = VXMV_SHOW;
    // Raised so that the menu has an item for 7 decimals to carry the first mark.
    chart.m_nMaxPrecision = 7;
    BuildPopupMenu(chart);
    chart.m_nPrecision = 7;
    // This showing puts the mark on 7 decimals; its text is not needed. The next one must then
    // move the mark to 2 decimals and clear the old one.
    Shown(chart);
    // Most of these values count the items of their submenu from 0: viewing style 2 is the third
    // item, border style 3 the fourth, legend location 2 is Left. The quick style counts from 1,
    // so 5 is Medium Inset, the fifth in the list.
    chart.m_nViewingStyle = 2;
    chart.m_nFontSize = 3;  // raised by an image build: shown as small
    chart.m_nPrecision = 2;
    chart.m_nDataShadows = 2;
    chart.m_nBorderStyle = 3;
    chart.m_nQuickStyle = 5;
    chart.m_bBitmapGradients = TRUE;
    chart.m_bFixedFontSize = TRUE;
    chart.m_bShowLegend = FALSE;
    chart.m_nLegendLocation = 2;
    const std::string menu = Shown(chart);
    // Each title is searched together with *=, so an item that is present but unchecked does not
    // count as found.
    for (const char* checked : {"Monochrome + &Symbol*=", "&Small*=", "&2 Decimals*=", "3D*=", "&Inset*=",
                                "Medium Inset*=", "Bitmap / Gradient Styles*=", "&Fixed Font Size*=", "&Hide Legend*="})
        EXPECT_NE(menu.find(checked), std::string::npos) << checked << " in " << menu;
    EXPECT_EQ(menu.find("&7 Decimals*"), std::string::npos) << menu;
    // With the legend off the mark belongs to Hide Legend, although the stored location is still
    // Left.
    EXPECT_EQ(menu.find("Left*"), std::string::npos);
    // Turning the legend back on moves the mark to the location kept meanwhile.
    chart.m_bShowLegend = TRUE;
    EXPECT_NE(Shown(chart).find("Left*=53109"), std::string::npos);
}

// A chart kind that drops Monochrome + Symbol shows plain monochrome for it.
TEST_F(CommonSubMenusTest, MissingMonoSymbolFallsBackToMonochrome) {
    RBaseEnt& chart = MakeChart();
    BuildPopupMenu(chart);
    // Removed after the build, which would otherwise bring the item back. MF_BYCOMMAND makes 53001
    // a command id and not a position.
    DeleteMenu(chart.m_hMenuViewingStyle, 53001, MF_BYCOMMAND);
    chart.m_nViewingStyle = 2;
    EXPECT_NE(Shown(chart).find("&Monochrome*=53000"), std::string::npos);
    // Showing the menu changes the chart itself, not just the mark: the style drops from 2 to 1.
    EXPECT_EQ(chart.m_nViewingStyle, 1);
}

// Submenus the chart kind never attached go with the chart.
TEST_F(CommonSubMenusTest, LooseSubMenusAreDestroyed) {
    RBaseEnt& chart = MakeChart();
    // Called directly instead of through BuildPopupMenu, so that no popup menu owns the submenus.
    chart.RBaseEnt::Reinitialize();
    // Kept aside because the next Reinitialize replaces the field.
    const HMENU loose = chart.m_hMenuFontSize;
    // Without this a null handle would pass the final check for the wrong reason.
    ASSERT_TRUE(IsMenu(loose));
    chart.RBaseEnt::Reinitialize();
    EXPECT_FALSE(IsMenu(loose));
}

}  // namespace
