// The Axis page inside the modal sheet, driven as the person drives it:
// what it shows of the four axes, which groups a chart kind has, and what
// it writes back when the page is left.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "resources/axis_page_template.h"
#include "sheet_page_test_support.h"
#include "ui/axis_page.h"
#include "vxgraphs.h"

namespace {

using vx::AxisControls;
using vx::ShownPos;
using vx::kAxisControls;
using vx::testing::SheetPageTest;
using vxp::testing::ClickDialogItem;
using vxp::testing::ControlEnabled;
using vxp::testing::ControlText;
using vxp::testing::ControlVisible;

class AxisPageTest : public SheetPageTest {
protected:
    // A chart of the kind with data on every axis it has, reinitialized.
    // With `decades` the Y data span five decades, so that an automatic
    // scale is logarithmic in effect.
    BaseGrph& AxisChart(int objectType, bool decades = false) {
        BaseGrph& g = static_cast<BaseGrph&>(SheetChart(objectType, FALSE));
        VXnset(chartHandle, VXP_nSUBSETS, 2);
        VXnset(chartHandle, VXP_nPOINTS, 5);
        const float x[] = {1, 2, 3, 4, 5, 2, 4, 6, 8, 10};
        const float wide[] = {1, 10, 100, 1000, 10000, 2, 20, 200, 2000, 100000};
        VXvset(chartHandle, VXP_afYDATA, decades ? wide : x, 10);
        if (objectType != VXOT_GRAPH) VXvset(chartHandle, VXP_afXDATA, x, 10);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        return g;
    }

    // The sheet run at the Axis page with `act` inside it, then OK.
    void RunAxisPage(BaseGrph& g, const std::function<void(HWND page)>& act) {
        RunSheet(g, g.GetCustomizePage(VXP_bPAGEAXIS), [&](HWND sheet, HWND page) {
            EXPECT_EQ(SheetOf(sheet)->GetActiveIndex(), g.GetCustomizePage(VXP_bPAGEAXIS));
            act(page);
        });
    }

    // The edit's text replaced by typing, as the person does.
    static void Retype(HWND edit, const std::string& text) {
        SetFocus(edit);
        SendMessage(edit, EM_SETSEL, 0, -1);
        vxp::testing::TypeInto(edit, text);
    }

    static const AxisControls& Y() { return kAxisControls[CPropPg12::kY]; }
};

// The limits show in four significant digits from a million up and below
// 0.001, else with four decimals; a look at the page writes none of them
// back, nor makes the automatic scale explicit.
TEST_F(AxisPageTest, LimitsShowInTheirFormatAndALookKeepsThem) {
    const struct {
        double stored;
        const char* shown;
    } cases[] = {{1.23456, "1.2346"}, {2500000.0, "2.5e+06"}, {0.0005, "0.0005"}, {0.0, "0"},
                 {-999999.5, "-999999.5000"}, {1000000.0, "1e+06"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        BaseGrph& g = AxisChart(VXOT_GRAPH);
        g.m_anYRangeMode[0] = VXRM_MINMAX;
        g.m_adYManualMin[0] = c.stored;
        g.m_adYManualMax[0] = 1.0e7;
        g.m_anYScaleControl[0] = VXSC_AUTO;
        std::string shown;
        RunAxisPage(g, [&](HWND page) { shown = ControlText(Item(page, Y().minEdit)); });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(g.m_adYManualMin[0], c.stored) << "the host's exact limit";
        EXPECT_EQ(g.m_adYManualMax[0], 1.0e7);
        EXPECT_EQ(g.m_anYScaleControl[0], VXSC_AUTO);
        EXPECT_EQ(g.m_anYRangeMode[0], VXRM_MINMAX);
        VXdestroy(chartHandle);
    }
}

// An automatic scale shows as the scale in effect; a click on a scale
// button writes that scale, and the chart derives its axis from it anew.
TEST_F(AxisPageTest, AnAutomaticScaleShowsAsInEffectAndAClickWritesIt) {
    const struct {
        const char* name;
        BOOL logInEffect;
        int click;  // 0: none
        bool logShown;
        int stored;
    } cases[] = {
        {"AutoLogLooked", TRUE, 0, true, VXSC_AUTO},
        {"AutoLogClickedLog", TRUE, vx::IDC_AXIS_YLOG, true, VXSC_LOG},
        {"AutoLinearClickedLog", FALSE, vx::IDC_AXIS_YLOG, false, VXSC_LOG},
        {"AutoLinearClickedLinear", FALSE, vx::IDC_AXIS_YLINEAR, false, VXSC_LINEAR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = AxisChart(VXOT_GRAPH, c.logInEffect);
        VXnset(chartHandle, VXP_nYSCALECONTROL, VXSC_AUTO);
        ASSERT_TRUE(VXreinitialize(chartHandle) && VXresetimage(chartHandle, 0, 0));
        ASSERT_EQ(g.m_abYLog[ShownPos(0)], c.logInEffect);
        bool logShown = false;
        RunAxisPage(g, [&](HWND page) {
            logShown = Checked(page, vx::IDC_AXIS_YLOG);
            EXPECT_NE(Checked(page, vx::IDC_AXIS_YLINEAR), logShown);
            if (c.click) ClickDialogItem(page, c.click);
        });
        EXPECT_EQ(logShown, c.logShown);
        EXPECT_EQ(g.m_anYScaleControl[0], c.stored);
        if (c.stored == VXSC_LOG) {
            EXPECT_TRUE(g.m_abYLog[ShownPos(0)]) << "reinitialized with the new scale";
        }
        VXdestroy(chartHandle);
    }
}

// With the exponent scaling the data, limits show in the unscaled units and
// typed ones are stored scaled back in a manual mode; text that is no number
// is stored as 0; an untouched limit stays.
TEST_F(AxisPageTest, TypedLimitsAreStoredThroughTheExponent) {
    const struct {
        const char* name;
        int rangeMode;
        bool intoMax;
        const char* typed;
        std::optional<double> min;  // none: the chart's own automatic end
        double max;
    } cases[] = {
        {"Maximum", VXRM_MINMAX, true, "5000", 0.123456789, 5.0},
        {"Minimum", VXRM_MINMAX, false, "-1500", -1.5, 2.0},
        {"NotANumber", VXRM_MINMAX, false, "lots", 0.0, 2.0},
        {"MaximumOnly", VXRM_MAX, true, "2500.5", std::nullopt, 2.5005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = AxisChart(VXOT_GRAPH);
        g.m_bExponentScalesData = TRUE;
        g.m_anYExponent[0] = 3;
        g.m_anYRangeMode[0] = c.rangeMode;
        g.m_adYManualMin[0] = 0.123456789;
        g.m_adYManualMax[0] = 2.0;
        std::string shownMax;
        RunAxisPage(g, [&](HWND page) {
            shownMax = ControlText(Item(page, Y().maxEdit));
            Retype(Item(page, c.intoMax ? Y().maxEdit : Y().minEdit), c.typed);
        });
        EXPECT_EQ(shownMax, "2000.0000");
        EXPECT_DOUBLE_EQ(g.m_adYManualMax[0], c.max);
        if (c.min) {
            EXPECT_DOUBLE_EQ(g.m_adYManualMin[0], *c.min);
        }
        VXdestroy(chartHandle);
    }
}

// An automatic logarithmic range, kept in decades, shows as its values.
TEST_F(AxisPageTest, AnAutomaticLogRangeShowsItsValues) {
    BaseGrph& g = AxisChart(VXOT_GRAPH);
    g.m_bExponentScalesData = TRUE;
    g.m_anYScaleControl[0] = VXSC_LOG;
    g.m_anYRangeMode[0] = VXRM_AUTO;
    g.m_adYManualMin[0] = -1.0;
    g.m_adYManualMax[0] = 3.0;
    std::string min, max;
    RunAxisPage(g, [&](HWND page) {
        min = ControlText(Item(page, Y().minEdit));
        max = ControlText(Item(page, Y().maxEdit));
    });
    EXPECT_EQ(min, "0.1000");
    EXPECT_EQ(max, "1000.0000");
}

// Each range button enables the edits its mode uses, on every axis, and a
// click on it is written back.
TEST_F(AxisPageTest, TheRangeButtonsEnableTheirEditsOnEveryAxis) {
    const struct {
        int mode;
        bool minEnabled, maxEnabled;
    } modes[] = {
        {VXRM_AUTO, false, false}, {VXRM_MIN, true, false}, {VXRM_MAX, false, true}, {VXRM_MINMAX, true, true}};
    BaseGrph& g = AxisChart(VXOT_SGRAPH);
    g.m_aRightYSubsets[0].Add(1);
    g.m_aTopXSubsets.Add(1);
    for (int& mode : g.m_anYRangeMode) mode = VXRM_MINMAX;
    g.m_anRightYRangeMode[0] = g.m_nXRangeMode = g.m_nTopXRangeMode = VXRM_MINMAX;
    RunAxisPage(g, [&](HWND page) {
        for (const AxisControls& axis : kAxisControls) {
            SCOPED_TRACE(axis.group);
            ASSERT_TRUE(ControlVisible(Item(page, axis.group)));
            EXPECT_TRUE(ControlEnabled(Item(page, axis.minEdit))) << "loaded in Min/Max";
            for (const auto& m : modes) {
                ClickDialogItem(page, axis.range[m.mode]);
                EXPECT_TRUE(Checked(page, axis.range[m.mode]));
                EXPECT_EQ(ControlEnabled(Item(page, axis.minEdit)), m.minEnabled) << m.mode;
                EXPECT_EQ(ControlEnabled(Item(page, axis.maxEdit)), m.maxEnabled) << m.mode;
            }
            ClickDialogItem(page, axis.range[VXRM_MAX]);
        }
    });
    EXPECT_EQ(g.m_anYRangeMode[0], VXRM_MAX);
    EXPECT_EQ(g.m_anRightYRangeMode[0], VXRM_MAX);
    EXPECT_EQ(g.m_nXRangeMode, VXRM_MAX);
    EXPECT_EQ(g.m_nTopXRangeMode, VXRM_MAX);
}

// The groups a chart shows: the X axes only on a Scientific Graph, the
// right Y and top X axes only with subsets on them, and no scale on the
// Polar Graph's Y axes.
TEST_F(AxisPageTest, TheGroupsFollowTheKindAndTheSubsets) {
    const struct {
        const char* name;
        int kind;
        bool rightY, topX;
        std::vector<bool> groups;  // Y, right Y, X, top X
        bool yScale;
    } cases[] = {
        {"Graph", VXOT_GRAPH, false, false, {true, false, false, false}, true},
        {"GraphRightY", VXOT_GRAPH, true, true, {true, true, false, false}, true},
        {"Scientific", VXOT_SGRAPH, false, false, {true, false, true, false}, true},
        {"ScientificAll", VXOT_SGRAPH, true, true, {true, true, true, true}, true},
        {"Polar", VXOT_PGRAPH, true, true, {true, true, false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = AxisChart(c.kind);
        if (c.kind == VXOT_PGRAPH) g.m_bPageAxis = TRUE;  // off by default there
        if (c.rightY) g.m_aRightYSubsets[0].Add(1);
        if (c.topX) g.m_aTopXSubsets.Add(1);
        std::vector<bool> groups;
        bool yScale = false, rightYScale = false;
        RunAxisPage(g, [&](HWND page) {
            for (const AxisControls& axis : kAxisControls) {
                const bool shown = ControlVisible(Item(page, axis.group));
                groups.push_back(shown);
                for (int id : {axis.range[0], axis.minEdit, axis.maxLabel})
                    EXPECT_EQ(ControlVisible(Item(page, id)), shown) << id;
            }
            yScale = ControlVisible(Item(page, vx::IDC_AXIS_YLINEAR)) && ControlVisible(Item(page, vx::IDC_AXIS_YLOG));
            rightYScale = ControlVisible(Item(page, vx::IDC_AXIS_RYLOG));
        });
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(yScale, c.yScale);
        EXPECT_EQ(rightYScale, c.yScale && c.rightY);
        VXdestroy(chartHandle);
    }
}

// The axis settings have no user copy: the page writes the host's and
// leaves the settings sets as they were, also on Apply Now.
TEST_F(AxisPageTest, ThePageWritesTheHostSettingsOutsideTheSettingsSets) {
    BaseGrph& g = AxisChart(VXOT_GRAPH);
    g.m_anYScaleControl[0] = VXSC_LINEAR;
    // The sheet opens at the Axis page, so no other page applies.
    g.m_bPageGeneral = g.m_bPagePlot = g.m_bPageSubsets = g.m_bPagePoints = FALSE;
    ASSERT_EQ(g.GetCustomizePage(VXP_bPAGEAXIS), 0);
    RunSheet(g, 0, [&](HWND sheet, HWND page) {
        ClickDialogItem(page, vx::IDC_AXIS_YLOG);
        ClickDialogItem(sheet, ID_APPLY_NOW);
        EXPECT_EQ(g.m_anYScaleControl[0], VXSC_LOG);
        EXPECT_FALSE(g.m_bUseCustomSet);
        EXPECT_FALSE(g.m_bHasCustomSet);
        EXPECT_TRUE(g.m_bCustomized);
        ClickDialogItem(sheet, IDCANCEL);
    });
    EXPECT_EQ(g.m_anYScaleControl[0], VXSC_LOG);
    EXPECT_FALSE(g.m_bUseCustomSet);
}

// Help: the Scientific and Polar Graphs' context for the page and its
// controls, the Graph's otherwise.
TEST_F(AxisPageTest, HelpContextsFollowTheKind) {
    for (const auto& [kind, context] : {std::pair{VXOT_GRAPH, 122}, std::pair{VXOT_SGRAPH, 212}}) {
        BaseGrph& g = AxisChart(kind);
        int pageContext = 0, editContext = 0;
        RunAxisPage(g, [&](HWND page) {
            pageContext = VXgethelpcontext(page);
            editContext = VXgethelpcontext(Item(page, vx::IDC_AXIS_TXMINMAX));
        });
        EXPECT_EQ(pageContext, context) << kind;
        EXPECT_EQ(editContext, context) << kind;
        VXdestroy(chartHandle);
    }
}

}  // namespace
