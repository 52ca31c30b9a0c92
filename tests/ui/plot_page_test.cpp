#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "resources/general_page_templates.h"
#include "sheet_page_test_support.h"
#include "vxgraphs.h"

namespace {

using vx::testing::SheetPageTest;
using vxp::testing::ControlText;
using vxp::testing::ControlVisible;
using vxp::testing::PickItem;
using LabelList = std::vector<std::string>;

constexpr int kPlotTab = 1;  // after the General page
const LabelList kStacked = {"Bar, Stacked", "Area, Stacked", "Area, Stacked Percent", "Bar, Stacked Percent"};

bool Has(const LabelList& labels, const std::string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}
long CountOf(const LabelList& labels, const std::string& label) { return std::count(labels.begin(), labels.end(), label); }

class PlotPageTest : public SheetPageTest {
protected:
    // A Graph of `subsets` subsets over 4 points, on two axes when asked,
    // its settings in use.
    BaseGrph& Graph(BOOL noCustomSet, int subsets, bool twoAxes) {
        BaseGrph& g = DataGraph(noCustomSet, subsets, 4);
        if (twoAxes) {
            const int perAxis[] = {subsets / 2, subsets - subsets / 2};
            VXvset(chartHandle, VXP_anSUBSETSPERAXIS, perAxis, 2);
            EXPECT_TRUE(VXreinitialize(chartHandle));
        }
        return g;
    }

    static HWND StyleList(HWND page) { return Item(page, vx::IDC_PLOT_STYLE); }
    static void ClickAxis(HWND page, int axis) { vxp::testing::ClickDialogItem(page, vx::IDC_PLOT_AXIS1 + axis); }
    static bool Pick(HWND list, const std::string& label) {
        const LabelList labels = Labels(list);
        const auto at = std::find(labels.begin(), labels.end(), label);
        return at != labels.end() && PickItem(list, int(at - labels.begin()));
    }
};

// The stacked methods are offered for the axis the range pass chose for
// stacking, and for it alone; without stacked areas "Area, Stacked" stays
// out while the percent form is still there.
TEST_F(PlotPageTest, StackedMethodsOnlyOnThePercentAxis) {
    for (BOOL noStackedArea : {FALSE, TRUE}) {
        BaseGrph& g = Graph(TRUE, 2, true);
        g.m_bNoStacking = FALSE;
        g.m_bNoPercentStacking = FALSE;
        g.m_bNoStackedArea = noStackedArea;
        g.m_nPercentAxis = 1;
        LabelList first, second, firstAgain;
        RunSheet(g, kPlotTab, [&](HWND, HWND page) {
            first = Labels(StyleList(page));
            ClickAxis(page, 1);
            second = Labels(StyleList(page));
            ClickAxis(page, 0);
            firstAgain = Labels(StyleList(page));
        });
        for (const std::string& stacked : kStacked) {
            EXPECT_FALSE(Has(first, stacked)) << stacked;
            EXPECT_FALSE(Has(firstAgain, stacked)) << stacked;
            EXPECT_EQ(CountOf(second, stacked), stacked == "Area, Stacked" && noStackedArea ? 0 : 1) << stacked;
        }
        VXdestroy(chartHandle);
    }
}

// High-low style 5 offers both variants at the end of the list with
// "Candle Stick" chosen; switching axes back and forth adds no copies.
TEST_F(PlotPageTest, SwitchingAxesNeverDuplicatesTheHighLowItems) {
    BaseGrph& g = Graph(TRUE, 2, true);
    g.m_anHighLowStyle[0] = 5;
    g.m_anPlottingMethod[0] = g.m_anCurPlottingMethod[0] = VXPM_HIGHLOW;
    LabelList shown;
    std::string selected, axisName;
    RunSheet(g, kPlotTab, [&](HWND, HWND page) {
        for (int round = 0; round < 3; ++round) {
            ClickAxis(page, 1);
            ClickAxis(page, 0);
        }
        shown = Labels(StyleList(page));
        selected = SelectedLabel(StyleList(page));
    });
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "Open/High/Low/Close");
    EXPECT_EQ(shown.back(), "Candle Stick");
    EXPECT_EQ(CountOf(shown, "Candle Stick"), 1);
    EXPECT_EQ(CountOf(shown, "Open/High/Low/Close"), 1);
    EXPECT_EQ(selected, "Candle Stick");
}

// Per-subset methods: the subsets replace the axis buttons, there is no
// comparison list, and a high-low variant is stored by its own code.
TEST_F(PlotPageTest, APerSubsetCandleStickStoresItsCode) {
    BaseGrph& g = Graph(TRUE, 4, false);
    g.m_anHighLowStyle[0] = 4;
    for (int s = 0; s < 4; ++s) g.m_aSubsetPlottingMethod.SetAtGrow(s, VXPM_LINE);
    bool axisShown = true, comparisonShown = true;
    std::string group;
    UINT third = 0, first = 0;
    RunSheet(g, kPlotTab, [&](HWND, HWND page) {
        axisShown = ControlVisible(Item(page, vx::IDC_PLOT_AXIS1));
        comparisonShown = ControlVisible(Item(page, vx::IDC_PLOT_COMPARESTYLE));
        group = ControlText(Item(page, vx::IDC_PLOT_AXESGROUP));
        ASSERT_TRUE(PickItem(Item(page, vx::IDC_PLOT_SUBSETS), 3));
        ASSERT_TRUE(Pick(StyleList(page), "Candle Stick"));
        ASSERT_TRUE(PickItem(Item(page, vx::IDC_PLOT_SUBSETS), 1));
        ASSERT_TRUE(Pick(StyleList(page), "Open/High/Low/Close"));
        third = g.m_aSubsetPlottingMethod.GetAt(3);
        first = g.m_aSubsetPlottingMethod.GetAt(1);
    });
    EXPECT_FALSE(axisShown);
    EXPECT_FALSE(comparisonShown);
    EXPECT_EQ(group, "All Subsets");
    EXPECT_EQ(third, UINT(VXPM_CANDLESTICK));
    EXPECT_EQ(first, UINT(VXPM_OPENHIGHLOWCLOSE));
}

// "Candle Stick" changes the host's high-low style only in host mode; the
// method goes into the target set either way.
TEST_F(PlotPageTest, TheHighLowStyleIsWrittenInHostModeOnly) {
    const struct {
        BOOL noCustomSet;
        int style;
    } cases[] = {{FALSE, 4}, {TRUE, 5}};
    for (const auto& c : cases) {
        BaseGrph& g = Graph(c.noCustomSet, 1, false);
        g.m_anHighLowStyle[0] = 4;
        RunSheet(g, kPlotTab, [&](HWND, HWND page) { ASSERT_TRUE(Pick(StyleList(page), "Candle Stick")); });
        EXPECT_EQ(g.m_anHighLowStyle[0], c.style) << c.noCustomSet;
        EXPECT_EQ(c.noCustomSet ? g.m_anPlottingMethod[0] : g.m_anCustomPlottingMethod[0], VXPM_HIGHLOW)
            << c.noCustomSet;
        VXdestroy(chartHandle);
    }
}

// The chart draws the method applied: bars fill far more of the subset's
// colour than the line did.
TEST_F(PlotPageTest, TheChartDrawsTheAppliedMethod) {
    BaseGrph& g = Graph(FALSE, 1, false);
    constexpr COLORREF kRed = RGB(255, 0, 0);
    const DWORD colors[] = {kRed};
    VXvset(chartHandle, VXP_adwSUBSETCOLORS, colors, 1);
    ASSERT_TRUE(VXreinitialize(chartHandle));
    const auto redShown = [&] {
        InvalidateRect(chartHandle, nullptr, FALSE);
        UpdateWindow(chartHandle);
        return vxp::testing::ReadPixels(chartHandle).Count(kRed);
    };
    const int asLine = redShown();
    RunSheet(g, kPlotTab, [&](HWND, HWND page) { ASSERT_TRUE(Pick(StyleList(page), "Bar")); });
    vxp::testing::RunUntilIdle();
    EXPECT_EQ(g.m_anCurPlottingMethod[0], VXPM_BAR);
    const int asBars = redShown();
    EXPECT_GT(asLine, 0);
    EXPECT_GT(asBars, 4 * asLine);
}

}  // namespace
