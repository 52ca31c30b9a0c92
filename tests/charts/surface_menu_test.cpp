// The 3D chart's popup menu by polygon mode and offers, compared with
// golden menu trees, and its commands as a host in a recording window sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "charts/chart_menu_host.h"
#include "charts/graph3d/sgraph3d.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

// The chart handle and the list of received messages come from the host base class. That list
// keeps growing, so a test that counts reports must clear it before the command it measures.
class SurfaceMenuTest : public vxtest::ChartMenuHost {
protected:
    // The cast is unchecked and relies on VXOT_SGRAPH3D making an SGraph3D. Asking for another
    // chart type here would give undefined behaviour, not a failed test.
    SGraph3D& MakeSurface() { return static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D)); }

    // Filters on WM_COMMAND as well as the code, because another message could carry the same
    // number in its code field.
    int Received(UINT code) const {
        return int(std::count_if(received.begin(), received.end(), [&](const vx::testing::HostMessage& m) {
            return m.message == WM_COMMAND && m.code == code;
        }));
    }
};

// The name serves both as the golden file's base name and as the gtest parameter name, so it must
// be unique and hold just letters, digits and underscores.
struct TreeCase {
    const char* name;
    std::function<void(SGraph3D&)> setUp;
};

class SurfaceMenuTreeTest : public SurfaceMenuTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(SurfaceMenuTreeTest, MatchesItsGoldenTree) {
    SGraph3D& chart = MakeSurface();
    // The set-up writes plain fields, so it has to come before Rebuild for the menu to reflect it.
    GetParam().setUp(chart);
    Rebuild(chart);
    ExpectShownAsGolden(chart, std::string("surface_menu/") + GetParam().name + ".txt");
}

void ShowEverything(SGraph3D& c) {
    c.m_nMenuLegend = c.m_nMenuTableAnnotations = c.m_nMenuAnnotations = VXMV_SHOW;
    c.m_nMenuDataLabels = VXMV_SHOW;
    c.m_nDataLabelSource = VXDT_VALUE;
    c.m_bAnnotationsInUse = TRUE;
    vxtest::AddHostItems(c);
}

const TreeCase kTreeCases[] = {
    {"surface", [](SGraph3D&) {}},
    {"surface_everything", ShowEverything},
    {"bars", [](SGraph3D& c) { c.m_nPolyMode = VXPD_BAR; }},
    {"host_polygons", [](SGraph3D& c) { c.m_nPolyMode = VXPD_POLYGONS; }},
    {"scatter",
     [](SGraph3D& c) {
         ShowEverything(c);
         c.m_nPolyMode = VXPD_SCATTER;
         c.m_bDataLabels = TRUE;  // kept current in scatter mode too
     }},
    {"offers_off",
     [](SGraph3D& c) {
         c.m_bAllowRotationMenu = c.m_bAllow2DContour = FALSE;
         c.m_bAllowSurface = c.m_bAllowPixels = FALSE;
     }},
    {"greyed",
     [](SGraph3D& c) {
         c.m_nMenuGrid = c.m_nMenuBoundingBox = c.m_nMenuRotation = VXMV_GRAY;
         c.m_nMenuPlotMethod = c.m_nMenuContour = c.m_nMenuCustomize = VXMV_GRAY;
     }},
    {"chosen",
     [](SGraph3D& c) {
         c.m_nPlotStyle = VXPS_SHADING;
         c.m_nGridLines = 2;
         c.m_nBoundingBox = VXBB_NEVER;
         c.m_nRotationIncrement = 7;
         c.m_nRotationDetail = VXRD_FULL;
         c.m_n2DContour = VXCT_COLORSTOP;
         c.m_nShadingStyle = VXSH_WHITE;
         c.m_bAutoRotate = TRUE;
     }},
};

INSTANTIATE_TEST_SUITE_P(Trees, SurfaceMenuTreeTest, ::testing::ValuesIn(kTreeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The choices run one after another on a single chart, so each case starts from the settings its
// predecessors left behind.
TEST_F(SurfaceMenuTest, AChoiceChangesItsSettingKeepsItAndTellsTheHost) {
    SGraph3D& chart = MakeSurface();
    // With this flag off, a choice lands in the user's set (m_nCustomPlotStyle) and switches
    // m_bUseCustomSet on. The next test covers the opposite setting.
    chart.m_bNoCustomSet = FALSE;
    Rebuild(chart);
    struct Case {
        UINT id;
        std::function<int(const SGraph3D&)> setting;
        int expected;
    };
    const Case cases[] = {
        {53012, [](const SGraph3D& c) { return c.m_nCurPlotStyle; }, VXPS_SHADING},
        {53044, [](const SGraph3D& c) { return c.m_nCurGridLines; }, 2},
        {53075, [](const SGraph3D& c) { return c.m_nRotationIncrement; }, 4},
        {53081, [](const SGraph3D& c) { return int(c.m_bAutoRotate); }, 1},
        {53084, [](const SGraph3D& c) { return c.m_nBoundingBox; }, VXBB_NEVER},
        {53087, [](const SGraph3D& c) { return c.m_nRotationDetail; }, VXRD_FULL},
        {53090, [](const SGraph3D& c) { return c.m_n2DContour; }, VXCT_LINESBOTTOM},
        {53093, [](const SGraph3D& c) { return c.m_nShadingStyle; }, VXSH_WHITE},
        {53108, [](const SGraph3D& c) { return c.m_nLegendLocation; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this, the second case would count two reports, its own and the first one's.
        received.clear();
        Choose(c.id);
        EXPECT_EQ(c.setting(chart), c.expected);
        EXPECT_EQ(Received(VXWN_MENUSETTING), 1);
        EXPECT_TRUE(chart.m_bCustomized);
    }
    EXPECT_EQ(chart.m_nCustomPlotStyle, VXPS_SHADING) << "kept in the user's set";
    EXPECT_TRUE(chart.m_bUseCustomSet);
    // Choosing what is in use does nothing: no redraw, no notification.
    received.clear();
    // Both commands were the first two cases above and no later case touches plot style or grid
    // lines, so they name values still in use.
    Choose(53012);
    Choose(53044);
    EXPECT_TRUE(received.empty());
}

TEST_F(SurfaceMenuTest, UnderNoCustomSetAChoiceIsTheHostsValue) {
    SGraph3D& chart = MakeSurface();
    chart.m_bNoCustomSet = TRUE;
    Rebuild(chart);
    Choose(53013);
    EXPECT_EQ(chart.m_nPlotStyle, VXPS_PIXELS);
    // The user's set keeps its wire frame: the choice went to m_nPlotStyle instead, and
    // m_bUseCustomSet stays off.
    EXPECT_EQ(chart.m_nCustomPlotStyle, VXPS_WIREFRAME);
    EXPECT_FALSE(chart.m_bUseCustomSet);
    // Reloading the current values must not undo the choice. With the user's set not in use, the
    // current style is taken from the host's value, which is now VXPS_PIXELS.
    ASSERT_TRUE(chart.ReinitializeCustoms());
    EXPECT_EQ(chart.m_nCurPlotStyle, VXPS_PIXELS);
}

// Elevation maps to the vertical bar over -50 to 50 and rotation to the horizontal one up to 359.
// A bar that is switched off shows as the empty range 0 to 0.
TEST_F(SurfaceMenuTest, ScrollBarsFollowTheirSwitches) {
    SGraph3D& chart = MakeSurface();
    chart.m_nElevation = 20;
    chart.m_nRotation = 200;
    Rebuild(chart);
    int low = 0, high = 0;
    GetScrollRange(chartHandle, SB_VERT, &low, &high);
    EXPECT_EQ(low, -50);
    EXPECT_EQ(high, 50);
    EXPECT_EQ(GetScrollPos(chartHandle, SB_VERT), 20);
    GetScrollRange(chartHandle, SB_HORZ, &low, &high);
    EXPECT_EQ(high, 359);
    EXPECT_EQ(GetScrollPos(chartHandle, SB_HORZ), 200);
    chart.m_bElevationScroll = chart.m_bRotationScroll = FALSE;
    Rebuild(chart);
    for (int bar : {SB_VERT, SB_HORZ}) {
        GetScrollRange(chartHandle, bar, &low, &high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 0);
    }
}

// The host may destroy the chart inside either report: the chart's code
// touches it no more, and nothing is left behind.
TEST_F(SurfaceMenuTest, AHostThatDestroysTheChartInAReportIsSurvived) {
    for (UINT report : {UINT(VXWN_REINITIALIZED), UINT(VXWN_MENUSETTING)}) {
        SCOPED_TRACE(report);
        // Each pass needs its own chart, since the handler destroys it. Once the report has been
        // sent this reference dangles and must not be read.
        SGraph3D& chart = MakeSurface();
        Rebuild(chart);
        // Installed after Rebuild, so that a report sent during set-up cannot destroy the chart
        // before the step under test.
        onMessage = [&](const vx::testing::HostMessage& m) {
            if (m.code == report) {
                EXPECT_TRUE(VXdestroy(m.source));
            }
        };
        if (report == VXWN_REINITIALIZED) {
            // FALSE tells the caller that the chart did not survive the call, so it must not go on
            // using it.
            EXPECT_FALSE(chart.Reinitialize());
        } else {
            Choose(53011);
        }
        // The handler captures the loop variable by reference, so it has to go before the pass
        // ends.
        onMessage = nullptr;
        EXPECT_EQ(dllChartRegistry->GetCount(), 0);
    }
}

}  // namespace
