// The pie's popup menu under its visibility settings, compared with golden
// menu trees, and its commands as a host in a recording window sees them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "charts/chart_menu_host.h"
#include "charts/pie/pie_chart.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

class PieMenuTest : public vxtest::ChartMenuHost {
protected:
    // The cast is unchecked and relies on VXOT_PIECHART making a PieChart.
    PieChart& MakePie() { return static_cast<PieChart&>(MakeChart(VXOT_PIECHART)); }

    // A pie that sends its repaint requests to the recording window, so
    // they are counted with the notifications.
    PieChart& MakeHostedPie(BOOL noCustomSet) {
        PieChart& pie = MakePie();
        pie.m_hWndHost = recorder;
        // Decides where a menu choice is stored: TRUE sends it to the host's own properties, FALSE
        // to the user's custom set. It is set before the rebuild.
        pie.m_bNoCustomSet = noCustomSet;
        Rebuild(pie);
        return pie;
    }

    // Counts the reports of a menu choice received so far.
    size_t MenuSettings() const { return CodesAmong({VXWN_MENUSETTING}).size(); }
};

// The name serves both as the test's name and as the golden file's, so renaming a case means
// renaming its file. The set-up changes the pie before it is rebuilt.
struct TreeCase {
    const char* name;
    std::function<void(PieChart&)> setUp;
};

class PieMenuTreeTest : public PieMenuTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(PieMenuTreeTest, MatchesItsGoldenTree) {
    PieChart& pie = MakePie();
    GetParam().setUp(pie);
    // Must follow the set-up, so that the menu compared is made from the changed fields.
    Rebuild(pie);
    ExpectShownAsGolden(pie, std::string("pie_menu/") + GetParam().name + ".txt");
}

// Used as a case of its own and as the starting point of the greyed one.
void ShowEverything(PieChart& p) {
    p.m_nMenuLegend = p.m_nMenuLegendItems = p.m_nMenuTableAnnotations = VXMV_SHOW;
    p.m_bMenuSeparators = TRUE;
    vxtest::AddHostItems(p);
}

const TreeCase kTreeCases[] = {
    {"default", [](PieChart&) {}},
    {"everything", ShowEverything},
    {"show_legend_item", [](PieChart& p) { p.m_nMenuLegendItems = VXMV_SHOW; }},
    {"hidden",
     [](PieChart& p) {
         p.m_nMenuPieLabels = p.m_nMenuPieGroups = p.m_nMenuViewingStyle = VXMV_HIDE;
         p.m_nMenuPrecision = p.m_nMenuHelp = VXMV_HIDE;
         p.m_bAllowCustomize = FALSE;
     }},
    {"greyed",
     [](PieChart& p) {
         // Has to come first: it sets the legend menu to shown, which the next line turns to grey.
         ShowEverything(p);
         p.m_nMenuPieLabels = p.m_nMenuPieGroups = p.m_nMenuLegend = VXMV_GRAY;
     }},
    {"chosen",
     [](PieChart& p) {
         p.m_nDataLabelType = VXDL_VALUE;
         p.m_nGroupPercent = 3;
         p.m_nViewingStyleOrig = VXVS_MONOSYMBOL;  // not offered on a pie: shown as monochrome
     }},
};

INSTANTIATE_TEST_SUITE_P(Trees, PieMenuTreeTest, ::testing::ValuesIn(kTreeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PieMenuTest, AChoiceGoesToTheHostOrTheUserSetAndIsReported) {
    struct Case {
        // A group command carries its percentage as the distance from VXMC_GROUPNONE, so adding 2
        // groups at 2 percent; 5 percent is asked for by its own name.
        UINT id;
        BOOL noCustomSet;
        UINT readBack;  // the property that holds the choice afterwards
        int expected;
    };
    const Case cases[] = {
        {VXMC_GROUPNONE + 2, TRUE, VXP_nGROUPPERCENT, 2},
        {VXMC_GROUPNONE + 2, FALSE, VXP_nCUSTOMGROUPPERCENT, 2},
        {VXMC_GROUP5, TRUE, VXP_nGROUPPERCENT, 5},
        {VXMC_LABELVALUE, TRUE, VXP_nPIEDATALABELTYPE, VXDL_VALUE},
        {VXMC_LABELVALUE, FALSE, VXP_nCUSTOMPIEDATALABELTYPE, VXDL_VALUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " no custom set " << c.noCustomSet);
        // A new pie for each row, destroyed at the end of the round, so that no choice or custom
        // set carries over.
        PieChart& pie = MakeHostedPie(c.noCustomSet);
        Choose(c.id);
        EXPECT_EQ(VXnget(chartHandle, c.readBack), c.expected);
        EXPECT_EQ(bool(pie.m_bUseCustomSet), !c.noCustomSet) << "the set now in use";
        EXPECT_EQ(bool(pie.m_bHasCustomSet), !c.noCustomSet);
        EXPECT_TRUE(pie.m_bCustomized);
        // In this table the group commands start at VXMC_GROUPNONE and the label commands lie
        // below it, so the id tells which current value to check.
        EXPECT_EQ(c.id >= VXMC_GROUPNONE ? pie.m_nCurGroupPercent : pie.m_nCurDataLabelType, c.expected);
        // The order matters: the host hears of the rebuild first and of the menu choice after it,
        // once each.
        EXPECT_EQ(CodesAmong({VXWN_REINITIALIZED, VXWN_MENUSETTING}),
                  (std::vector<UINT>{VXWN_REINITIALIZED, VXWN_MENUSETTING}));
        EXPECT_EQ(Repaints(), 1);
        VXdestroy(chartHandle);
    }
}

TEST_F(PieMenuTest, AChoiceInUseDoesNothing) {
    // A custom set is allowed here, so a choice that was carried out would show in the flags
    // checked at the end.
    PieChart& pie = MakeHostedPie(FALSE);
    pie.m_bShowLegend = FALSE;  // the pie's own switch: the command reaches the common one
    // With the common legend off, the hide command asks for what is already so, like the percent
    // labels and the missing group.
    pie.RBaseEntFields::m_bShowLegend = FALSE;
    for (const UINT id : {UINT(VXMC_LABELPERCENT), UINT(VXMC_GROUPNONE), UINT(VXMC_HIDELEGEND)}) {
        Choose(id);
        EXPECT_TRUE(received.empty()) << id;
    }
    EXPECT_FALSE(pie.m_bCustomized);
    EXPECT_FALSE(pie.m_bUseCustomSet);
}

TEST_F(PieMenuTest, LegendCommandsSetTheCommonLegend) {
    PieChart& pie = MakeHostedPie(TRUE);
    // A reference, so the checks below see what the commands write to the common switch.
    BOOL& legend = pie.RBaseEntFields::m_bShowLegend;
    legend = FALSE;
    // The place is added to the first legend command, so this one asks for the left side.
    Choose(VXMC_LEGENDTOP + VXLL_LEFT);
    EXPECT_EQ(pie.m_nLegendLocation, VXLL_LEFT);
    EXPECT_FALSE(legend) << "without the legend items a place does not show it";
    pie.m_nMenuLegendItems = VXMV_SHOW;
    Choose(VXMC_LEGENDTOP + VXLL_BOTTOM);
    EXPECT_EQ(pie.m_nLegendLocation, VXLL_BOTTOM);
    EXPECT_TRUE(legend);
    Choose(VXMC_HIDELEGEND);
    EXPECT_FALSE(legend);
    Choose(VXMC_SHOWLEGEND);
    EXPECT_TRUE(legend);
    // The show command is a toggle: its second use turns the legend off again, whereas the hide
    // command on a hidden legend does nothing.
    Choose(VXMC_SHOWLEGEND);
    EXPECT_FALSE(legend);
    // Two places, one hide and two shows, each of which changed something and was reported once.
    EXPECT_EQ(MenuSettings(), 5u);
}

TEST_F(PieMenuTest, ACommonCommandRebuildsThePieAndIsReported) {
    PieChart& pie = MakeHostedPie(TRUE);
    Choose(VXMC_COLOR + 1);
    EXPECT_EQ(pie.m_nViewingStyle, 1);
    EXPECT_EQ(MenuSettings(), 1u);
    // Building the new image and reporting the choice together cost one repaint request.
    EXPECT_EQ(Repaints(), 1);
    EXPECT_NE(pie.m_hDisplayMeta, HMETAFILE()) << "the image was rebuilt";
}

// The right button and Q both open the menu, whose choice is carried out.
TEST_F(PieMenuTest, TheRightButtonAndQOpenTheMenu) {
    PieChart& pie = MakeHostedPie(TRUE);
    // The answer is set up before the click, since the menu waits for a choice once it is open.
    vxp::testing::AnswerNextPopupMenu(UINT(VXMC_LABELVALUE));
    vxp::testing::Click(chartHandle, {30, 30}, vxp::testing::Button::Right);
    vxp::testing::RunUntilIdle();
    EXPECT_EQ(pie.m_nDataLabelType, VXDL_VALUE);
    pie.m_nFocusKeyMode = VXFK_ALL;
    // The key goes to the window with the focus, and the focus key mode set above lets the pie act
    // on it.
    SetFocus(chartHandle);
    vxp::testing::AnswerNextPopupMenu(UINT(VXMC_GROUPNONE + 1));
    Press('Q');
    EXPECT_EQ(pie.m_nGroupPercent, 1);
    // Counts both openings, which shows that each choice came through a menu.
    EXPECT_EQ(vxp::testing::PopupMenusShown().size(), 2u);
}

TEST_F(PieMenuTest, AWindowlessPieOrOneWithoutAPopupHasNoMenu) {
    PieChart& pie = MakePie();
    pie.m_bAllowPopupMenu = FALSE;
    Rebuild(pie);
    EXPECT_EQ(pie.m_hPopupMenu, HMENU());
    // The refused call must not build the submenus either, as the next check shows.
    EXPECT_FALSE(pie.ShowPopupMenu(10, 10));
    EXPECT_EQ(pie.m_hDataLabelMenu, HMENU());
}

// The host may destroy the pie inside either report: the pie's code
// touches it no more, and nothing is left behind.
TEST_F(PieMenuTest, AHostThatDestroysThePieInAReportIsSurvived) {
    for (UINT report : {UINT(VXWN_REINITIALIZED), UINT(VXWN_MENUSETTING)}) {
        SCOPED_TRACE(report);
        PieChart& pie = MakePie();
        // Done before the hook is set, so a report from this first build cannot destroy the pie
        // early.
        Rebuild(pie);
        onMessage = [&](const vx::testing::HostMessage& m) {
            if (m.code == report) {
                EXPECT_TRUE(VXdestroy(m.source));
            }
        };
        if (report == VXWN_REINITIALIZED) {
            // FALSE tells the caller that the pie is gone. From here on the reference is dead, and
            // the test looks at the registry instead.
            EXPECT_FALSE(pie.Reinitialize());
        } else {
            Choose(VXMC_GROUPNONE + 4);
        }
        onMessage = nullptr;
        // A count of 0 shows that the destroyed pie was also taken off the registry.
        EXPECT_EQ(dllChartRegistry->GetCount(), 0);
    }
}

// A host that reinitializes inside the report is not told again.
TEST_F(PieMenuTest, AReinitializeInsideTheReportIsNotReportedAgain) {
    PieChart& pie = MakePie();
    int reports = 0;
    onMessage = [&](const vx::testing::HostMessage& m) {
        // The limit of 5 ends the recursion if nested reports do arrive, so the test fails with a
        // count instead of running on.
        if (m.code == VXWN_REINITIALIZED && ++reports < 5) VXreinitialize(m.source);
    };
    EXPECT_TRUE(pie.Reinitialize());
    onMessage = nullptr;
    EXPECT_EQ(reports, 1);
}

}  // namespace
