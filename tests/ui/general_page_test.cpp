/*
 * Checks the General page from two sides. A table of cases makes one chart setting each and checks
 * whether one control is visible, enabled and rightly labelled. The other tests run a whole sheet
 * session through RunSheet, act on the page inside the callback and read the chart's members
 * afterwards. Many settings exist as a host value, a user value and the value in use, and the
 * tests watch which of them an apply writes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graph2d/model/base_grph.h"
#include "resources/general_page_templates.h"
#include "sheet_page_test_support.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::testing::SheetPageTest;

// The cast is unchecked, so it is right only for object types whose charts derive from BaseGrph.
BaseGrph& AsGraph(RBaseEnt& chart) { return static_cast<BaseGrph&>(chart); }

// What the General page shows of a control once a chart's setting is made.
struct ShownCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    int objectType;
    // Runs on the finished chart before the control is checked.
    std::function<void(BaseGrph&)> setUp;
    // Buttons of a group are given as the group's first id plus an offset, so the ids in a group
    // must stay consecutive.
    int id;
    bool visible;
    bool enabled;
    const char* text;  // null: not checked
};

// SheetPageTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class GeneralPageShownTest : public SheetPageTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(GeneralPageShownTest, TheControlFollowsTheSetting) {
    const ShownCase& c = GetParam();
    BaseGrph& g = AsGraph(SheetChart(c.objectType, TRUE));
    c.setUp(g);
    ExpectControlShown(g, 0, c.id, c.visible, c.enabled, c.text);
}

// For cases that check the chart as it was made; an empty std::function would throw when called.
void Nothing(BaseGrph&) {}

// Hiding and graying are separate: a hidden control is still expected to be enabled. Gray reaches
// the border buttons but not the box around them. A maximum precision of 2 still shows the button
// for 3 and hides 4, while a maximum of 5 shows 5 and hides 6. The polar modes reuse the same grid
// buttons under other labels, so the second offset reads X in mode 1 and R in mode 3.
INSTANTIATE_TEST_SUITE_P(
    Visibility, GeneralPageShownTest,
    ::testing::Values(
        ShownCase{"BorderHidden", VXOT_GRAPH, [](BaseGrph& g) { g.m_nMenuBorder = VXMV_HIDE; },
                  vx::IDC_GENERAL_BORDERSHADOW + 3, false, true, nullptr},
        ShownCase{"BorderBoxHidden", VXOT_GRAPH, [](BaseGrph& g) { g.m_nMenuBorder = VXMV_HIDE; },
                  vx::IDC_GENERAL_BORDERGROUP, false, true, nullptr},
        ShownCase{"BorderGray", VXOT_GRAPH, [](BaseGrph& g) { g.m_nMenuBorder = VXMV_GRAY; },
                  vx::IDC_GENERAL_BORDERSHADOW, true, false, nullptr},
        ShownCase{"BorderBoxShownWhenGray", VXOT_GRAPH, [](BaseGrph& g) { g.m_nMenuBorder = VXMV_GRAY; },
                  vx::IDC_GENERAL_BORDERGROUP, true, true, nullptr},
        ShownCase{"PrecisionThreeStaysAtMaxTwo", VXOT_GRAPH, [](BaseGrph& g) { g.m_nMaxPrecision = 2; },
                  vx::IDC_GENERAL_PRECISION0 + 3, true, true, "3"},
        ShownCase{"PrecisionFourHiddenAtMaxTwo", VXOT_GRAPH, [](BaseGrph& g) { g.m_nMaxPrecision = 2; },
                  vx::IDC_GENERAL_PRECISION0 + 4, false, true, nullptr},
        ShownCase{"PrecisionFiveAtMaxFive", VXOT_GRAPH, [](BaseGrph& g) { g.m_nMaxPrecision = 5; },
                  vx::IDC_GENERAL_PRECISION0 + 5, true, true, nullptr},
        ShownCase{"PrecisionSixHiddenAtMaxFive", VXOT_GRAPH, [](BaseGrph& g) { g.m_nMaxPrecision = 5; },
                  vx::IDC_GENERAL_PRECISION0 + 6, false, true, nullptr},
        ShownCase{"DisplayWithTableMenus", VXOT_GRAPH, [](BaseGrph& g) { g.m_bTableMenus = TRUE; },
                  vx::IDC_GENERAL_GRAPH + 2, true, true, nullptr},
        ShownCase{"DisplayHiddenWithoutTableMenus", VXOT_GRAPH, [](BaseGrph& g) { g.m_bTableMenus = FALSE; },
                  vx::IDC_GENERAL_DISPLAYGROUP, false, true, nullptr},
        ShownCase{"DisplayHiddenOnScientificGraph", VXOT_SGRAPH, [](BaseGrph& g) { g.m_bTableMenus = TRUE; },
                  vx::IDC_GENERAL_GRAPH, false, true, nullptr},
        ShownCase{"AnnotationsGrayWhenNotInUse", VXOT_GRAPH, [](BaseGrph& g) { g.m_bAnnotationsInUse = FALSE; },
                  vx::IDC_GENERAL_SHOWANNOTATIONS, true, false, nullptr},
        ShownCase{"GraphGridY", VXOT_GRAPH, Nothing, vx::IDC_GENERAL_GRIDBOTH + 1, true, true, "Y"},
        ShownCase{"PolarGridRadius", VXOT_PGRAPH, [](BaseGrph& g) { g.m_nPolarMode = 0; },
                  vx::IDC_GENERAL_GRIDBOTH + 1, true, true, "D"},
        ShownCase{"PolarGridInFront", VXOT_PGRAPH, [](BaseGrph& g) { g.m_nPolarMode = 0; },
                  vx::IDC_GENERAL_GRIDINFRONT, true, true, "Radius Labels"},
        ShownCase{"SmithGridReactance", VXOT_PGRAPH, [](BaseGrph& g) { g.m_nPolarMode = 1; },
                  vx::IDC_GENERAL_GRIDBOTH + 2, true, true, "X"},
        ShownCase{"SmithGridInFront", VXOT_PGRAPH, [](BaseGrph& g) { g.m_nPolarMode = 1; },
                  vx::IDC_GENERAL_GRIDINFRONT, true, true, "R Ring Labels"},
        ShownCase{"AdmittanceGridRadius", VXOT_PGRAPH, [](BaseGrph& g) { g.m_nPolarMode = 3; },
                  vx::IDC_GENERAL_GRIDBOTH + 2, true, true, "R"},
        ShownCase{"AdmittanceGridInFront", VXOT_PGRAPH, [](BaseGrph& g) { g.m_nPolarMode = 3; },
                  vx::IDC_GENERAL_GRIDINFRONT, true, true, "Radius Labels"}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// Supplies a chart with known starting values, so that a value read after the session can be
// traced to the apply or to a click.
class GeneralPageTest : public SheetPageTest {
protected:
    // A Graph showing its table, with a user set not yet in use.
    BaseGrph& TableGraph(BOOL noCustomSet) {
        BaseGrph& g = AsGraph(SheetChart(VXOT_GRAPH, noCustomSet));
        // Without the table menus the display group would be hidden and its buttons could not be
        // clicked.
        g.m_bTableMenus = TRUE;
        g.m_nMenuWhatToTable = VXMV_SHOW;
        // The host value and the value in use start out equal, and differ from what the clicks in
        // the later test choose: precision starts at 2 and is clicked to 1, font size goes from 1
        // to 2.
        g.m_nViewingStyleOrig = g.m_nViewingStyle = VXVS_COLOR;
        g.m_nFontSizeOrig = g.m_nFontSize = 1;
        g.m_nPrecisionOrig = g.m_nPrecision = 2;
        g.m_nGraphTableMode = g.m_nActiveGraphTableMode = 2;
        // Cleared so that a set flag after the session can only come from the apply.
        g.m_bUseCustomSet = g.m_bHasCustomSet = FALSE;
        return g;
    }

    // Static, so the callbacks can call it without capturing the test object.
    static void Click(HWND page, int id) { vxp::testing::ClickDialogItem(page, id); }
};

// Untouched, the page still writes what is shown into the user set and
// puts that set in use; the hidden display group carries its value back.
TEST_F(GeneralPageTest, AnApplyWithoutAChangeSwitchesToTheUserSet) {
    BaseGrph& g = TableGraph(FALSE);
    g.m_bTableMenus = FALSE;
    // Differs from the colour style on show, so the apply has to overwrite it; a user set that was
    // merely switched on would still say mono.
    g.m_nViewingStyleCustom = VXVS_MONO;
    // The callback does nothing, which leaves the apply as the only cause of the changes.
    RunSheet(g, 0, [](HWND, HWND) {});
    EXPECT_TRUE(g.m_bUseCustomSet);
    EXPECT_TRUE(g.m_bHasCustomSet);
    EXPECT_TRUE(g.m_bCustomized);
    EXPECT_EQ(g.m_nViewingStyleCustom, VXVS_COLOR) << "what was shown";
    EXPECT_EQ(g.m_nCustomGraphTableMode, 2);
    EXPECT_EQ(g.m_nActiveGraphTableMode, 2);
    EXPECT_EQ(g.m_nPrecisionCustom, 2);
}

// Each click lands in the setting it names: in the user set, or in the
// host set while the chart keeps none; the direct settings either way.
TEST_F(GeneralPageTest, TheChoicesReachTheTargetSet) {
    for (BOOL noCustomSet : {FALSE, TRUE}) {
        BaseGrph& g = TableGraph(noCustomSet);
        g.m_nMenuFixedFont = VXMV_SHOW;
        RunSheet(g, 0, [](HWND, HWND page) {
            // The offset picks the value within each group: the second precision button gives 1,
            // the third font button gives 2 and the fourth grid button gives 3. The cast on the
            // last id gives the braced list a single element type.
            for (int id : {vx::IDC_GENERAL_COLOR + 1, vx::IDC_GENERAL_FONTLARGE + 2, vx::IDC_GENERAL_PRECISION0 + 1,
                           vx::IDC_GENERAL_GRIDBOTH + 3, vx::IDC_GENERAL_BORDERSHADOW + 2, vx::IDC_GENERAL_GRAPH + 1,
                           vx::IDC_GENERAL_TABLEGRAPHED + 1, int(vx::IDC_GENERAL_FIXEDFONT)})
                Click(page, id);
        });
        // Picks the member the pass should have written: precision 1 is expected in the host value
        // when the chart keeps no user set, otherwise in the user value.
        const auto target = [&](int& host, int& user) { return noCustomSet ? host : user; };
        EXPECT_EQ(target(g.m_nViewingStyleOrig, g.m_nViewingStyleCustom), VXVS_MONO) << noCustomSet;
        EXPECT_EQ(target(g.m_nFontSizeOrig, g.m_nFontSizeCustom), 2) << noCustomSet;
        EXPECT_EQ(target(g.m_nPrecisionOrig, g.m_nPrecisionCustom), 1) << noCustomSet;
        EXPECT_EQ(target(g.m_nGridLines, g.m_nCustomGridLines), 3) << noCustomSet;
        EXPECT_EQ(target(g.m_nGraphTableMode, g.m_nCustomGraphTableMode), 1) << noCustomSet;
        EXPECT_EQ(target(g.m_nTableSubsets, g.m_nCustomTableSubsets), 1) << noCustomSet;
        EXPECT_EQ(g.m_nViewingStyle, VXVS_MONO) << "in use after the rebuild";
        // Border style and fixed font have a single member each, so both passes expect the same
        // result.
        EXPECT_EQ(g.m_nBorderStyle, VXBS_NONE);
        EXPECT_TRUE(g.m_bFixedFontSize);
        EXPECT_EQ(bool(g.m_bUseCustomSet), !noCustomSet);
        if (noCustomSet) {
            EXPECT_EQ(g.m_nViewingStyleCustom, VXVS_COLOR) << "the user set untouched";
        }
        // The next pass makes its own chart, so this one is destroyed here.
        VXdestroy(chartHandle);
    }
}

// A title the host set longer than the page reads back survives an apply
// that did not touch it; one the person types is cut to 252 characters.
TEST_F(GeneralPageTest, OnlyAnEditedTitleIsCut) {
    BaseGrph& g = TableGraph(FALSE);
    // Three characters more than the 252 the page keeps, so a main title written back from its
    // edit field would come out shorter.
    const std::string hostTitle(255, 'H');
    ASSERT_EQ(VXszset(chartHandle, VXP_szMAINTITLE, hostTitle.c_str()), 1);
    ASSERT_EQ(VXszset(chartHandle, VXP_szSUBTITLE, "Sub"), 1);
    // Types into the sub title only. The main title takes part in the same apply without being
    // edited, which sets the two cases side by side.
    RunSheet(g, 0, [](HWND, HWND page) { vxp::testing::TypeInto(Item(page, vx::IDC_GENERAL_SUBTITLE), std::string(300, 's')); });
    EXPECT_EQ(std::string(g.m_strMainTitle), hostTitle);
    EXPECT_EQ(std::string(g.m_strSubTitle).size(), 252u);
}

}  // namespace
