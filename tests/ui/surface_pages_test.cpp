// The 3D chart's General and More pages inside the customization sheet:
// what they show by the menu settings and the chart's offers, and where the
// person's clicks, picks and selections land.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "resources/general_page_templates.h"
#include "sheet_page_test_support.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::testing::SheetPageTest;
using vxp::testing::ControlSelection;
using vxp::testing::ControlText;
using vxp::testing::PickItem;
using LabelList = std::vector<std::string>;

constexpr int kGeneralTab = 0, kMoreTab = 1;
constexpr int kNoGrid = 3;  // the fourth grid button, "None"

class SurfacePagesTest : public SheetPageTest {
protected:
    SGraph3D& Surface(BOOL noCustomSet, int polyMode = VXPD_SURFACE) {
        SGraph3D& s = static_cast<SGraph3D&>(SheetChart(VXOT_SGRAPH3D, noCustomSet));
        s.m_nPolyMode = polyMode;
        return s;
    }
    static void Click(HWND page, int id) { vxp::testing::ClickDialogItem(page, id); }
    static bool Pick(HWND list, const std::string& label) {
        const LabelList labels = Labels(list);
        const auto at = std::find(labels.begin(), labels.end(), label);
        return at != labels.end() && PickItem(list, int(at - labels.begin()));
    }
};

// ---- What the pages show

struct ShownCase {
    const char* name;
    int tab;
    std::function<void(SGraph3D&)> setUp;
    int id;
    bool visible;
    bool enabled;
    const char* text;  // null: not checked
};

class SurfacePageShownTest : public SurfacePagesTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(SurfacePageShownTest, TheControlFollowsTheSetting) {
    const ShownCase& c = GetParam();
    SGraph3D& s = Surface(TRUE);
    c.setUp(s);
    ExpectControlShown(s, c.tab, c.id, c.visible, c.enabled, c.text);
}

void Nothing(SGraph3D&) {}
void Scatter(SGraph3D& s) { s.m_nPolyMode = VXPD_SCATTER; }
void Bars(SGraph3D& s) { s.m_nPolyMode = VXPD_BAR; }

INSTANTIATE_TEST_SUITE_P(
    Visibility, SurfacePageShownTest,
    ::testing::Values(
        ShownCase{"AnimationGrayWhenRotationNotAllowed", kGeneralTab,
                  [](SGraph3D& s) {
                      s.m_nMenuRotation = VXMV_SHOW;
                      s.m_bAllowRotationMenu = FALSE;
                  },
                  vx::IDC_3D_AUTOROTATE, true, false, "Rotation Animation"},
        ShownCase{"AnimationHiddenByTheMenu", kGeneralTab, [](SGraph3D& s) { s.m_nMenuRotation = VXMV_HIDE; },
                  vx::IDC_3D_AUTOROTATE, false, true, nullptr},
        ShownCase{"GridHidden", kGeneralTab, [](SGraph3D& s) { s.m_nMenuGrid = VXMV_HIDE; },
                  vx::IDC_GENERAL_GRIDBOTH + 3, false, true, nullptr},
        ShownCase{"GridBoxHidden", kGeneralTab, [](SGraph3D& s) { s.m_nMenuGrid = VXMV_HIDE; },
                  vx::IDC_GENERAL_GRIDGROUP, false, true, nullptr},
        ShownCase{"BoundingBoxGray", kGeneralTab, [](SGraph3D& s) { s.m_nMenuBoundingBox = VXMV_GRAY; },
                  vx::IDC_3D_BOUNDWHILEROTATING + 2, true, false, "Never"},
        ShownCase{"PrecisionThreeAtMaxThree", kGeneralTab, [](SGraph3D& s) { s.m_nMaxPrecision = 3; },
                  vx::IDC_GENERAL_PRECISION0 + 3, true, true, "3"},
        ShownCase{"PrecisionFourHiddenAtMaxThree", kGeneralTab, [](SGraph3D& s) { s.m_nMaxPrecision = 3; },
                  vx::IDC_GENERAL_PRECISION0 + 4, false, true, nullptr},
        ShownCase{"MediumFontSize", kGeneralTab, Nothing, vx::IDC_GENERAL_FONTLARGE + 1, true, true, "Med"},
        ShownCase{"AnnotationsGrayWhenNotInUse", kGeneralTab, [](SGraph3D& s) { s.m_bAnnotationsInUse = FALSE; },
                  vx::IDC_GENERAL_SHOWANNOTATIONS, true, false, nullptr},
        ShownCase{"ShadingGrayWithTheMethods", kMoreTab, [](SGraph3D& s) { s.m_nMenuPlotMethod = VXMV_GRAY; },
                  vx::IDC_3D_SHADINGWHITE + 1, true, false, "Color"},
        ShownCase{"MethodListGrayWithTheMethods", kMoreTab, [](SGraph3D& s) { s.m_nMenuPlotMethod = VXMV_GRAY; },
                  vx::IDC_3D_PLOTSTYLE, true, false, nullptr},
        ShownCase{"RotationLabelHiddenByTheMenu", kMoreTab, [](SGraph3D& s) { s.m_nMenuRotation = VXMV_HIDE; },
                  vx::IDC_3D_INCREMENTLABEL, false, true, nullptr},
        ShownCase{"ContourHiddenByTheMenu", kMoreTab, [](SGraph3D& s) { s.m_nMenuContour = VXMV_HIDE; },
                  vx::IDC_3D_CONTOURGROUP, false, true, nullptr},
        ShownCase{"ContourShownOnASurface", kMoreTab, Nothing, vx::IDC_3D_CONTOUROFF + 4, true, true,
                  "Colors on bottom"},
        ShownCase{"ContourHiddenForBars", kMoreTab, Bars, vx::IDC_3D_CONTOUROFF + 2, false, true, nullptr},
        ShownCase{"ContourHiddenWhenNotAllowed", kMoreTab, [](SGraph3D& s) { s.m_bAllow2DContour = FALSE; },
                  vx::IDC_3D_CONTOURGROUP, false, true, nullptr},
        ShownCase{"MethodsHiddenWithoutTheStyleMenu", kMoreTab, [](SGraph3D& s) { s.m_bAllowStyleMenu = FALSE; },
                  vx::IDC_3D_PLOTSTYLELABEL, false, true, nullptr},
        ShownCase{"ComparisonsHiddenOutsideTheScatter", kMoreTab, Nothing, vx::IDC_3D_COMPARESTYLE, false, true,
                  nullptr},
        ShownCase{"ComparisonsHiddenWithoutComparisonSubsets", kMoreTab, Scatter, vx::IDC_3D_COMPARESTYLELABEL, false,
                  true, nullptr},
        ShownCase{"NoShadingInTheScatter", kMoreTab, Scatter, vx::IDC_3D_SHADINGGROUP, false, true, nullptr},
        ShownCase{"NoWireframeDetailInTheScatter", kMoreTab, Scatter, vx::IDC_3D_DETAILWIREFRAME, false, true,
                  nullptr},
        ShownCase{"FullDetailInTheScatter", kMoreTab, Scatter, vx::IDC_3D_DETAILWIREFRAME + 2, true, true, "Full"}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// The method list offers what the polygon mode draws and the chart allows,
// in the page's order.
TEST_F(SurfacePagesTest, TheMethodListFollowsThePolygonMode) {
    const struct {
        const char* name;
        int polyMode;
        std::function<void(SGraph3D&)> setUp;
        LabelList styles;
    } kCases[] = {
        {"surface", VXPD_SURFACE, Nothing,
         {"Wire Frame", "Surface", "Surface with Shading", "Surface with Contouring", "Pixels"}},
        {"bars", VXPD_BAR, Nothing, {"Wire Frame", "Surface", "Surface with Shading"}},
        {"surface without shading", VXPD_SURFACE, [](SGraph3D& s) { s.m_bAllowShading = FALSE; },
         {"Wire Frame", "Surface", "Surface with Contouring", "Pixels"}},
        {"scatter", VXPD_SCATTER, Nothing, {"Points", "Line", "Points+Line"}},
        {"scatter without lines", VXPD_SCATTER, [](SGraph3D& s) { s.m_bAllowLine = FALSE; }, {"Points", "Points+Line"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        SGraph3D& s = Surface(TRUE, c.polyMode);
        c.setUp(s);
        LabelList styles;
        RunSheet(s, kMoreTab, [&](HWND, HWND page) { styles = Labels(Item(page, vx::IDC_3D_PLOTSTYLE)); });
        EXPECT_EQ(styles, c.styles);
        VXdestroy(chartHandle);
    }
}

// ---- Where the choices land

// Each click lands in the setting it names: the five triples in the user
// set, or in the host set while the chart keeps none, and in use either
// way; the user set also takes the plotting style in effect.
TEST_F(SurfacePagesTest, TheGeneralChoicesReachTheTargetSet) {
    for (BOOL noCustomSet : {FALSE, TRUE}) {
        SCOPED_TRACE(noCustomSet);
        SGraph3D& s = Surface(noCustomSet);
        s.m_bUseCustomSet = FALSE;
        s.m_nPlotStyle = s.m_nCurPlotStyle = VXPS_SHADING;
        s.m_nCustomPlotStyle = VXPS_WIREFRAME;
        s.m_bAutoRotate = TRUE;
        s.m_nFontSizeCustom = VXFS_LARGE;
        RunSheet(s, kGeneralTab, [](HWND, HWND page) {
            for (int id : {vx::IDC_GENERAL_COLOR + 1, vx::IDC_GENERAL_FONTLARGE + 2, vx::IDC_GENERAL_PRECISION0 + 1,
                           vx::IDC_GENERAL_GRIDBOTH + 3, vx::IDC_GENERAL_BORDERSHADOW + 2,
                           vx::IDC_3D_BOUNDWHILEROTATING + 2, int(vx::IDC_3D_AUTOROTATE)})
                Click(page, id);
        });
        const auto target = [&](int& host, int& user) { return noCustomSet ? host : user; };
        EXPECT_EQ(target(s.m_nViewingStyleOrig, s.m_nViewingStyleCustom), VXVS_MONO);
        EXPECT_EQ(target(s.m_nFontSizeOrig, s.m_nFontSizeCustom), VXFS_SMALL);
        EXPECT_EQ(target(s.m_nPrecisionOrig, s.m_nPrecisionCustom), 1);
        EXPECT_EQ(target(s.m_nGridLines, s.m_nCustomGridLines), kNoGrid);
        EXPECT_EQ(s.m_nFontSize, VXFS_SMALL) << "in use after the rebuild";
        EXPECT_EQ(s.m_nCurGridLines, kNoGrid);
        EXPECT_EQ(s.m_nBorderStyle, VXBS_NONE);
        EXPECT_EQ(s.m_nBoundingBox, VXBB_NEVER);
        EXPECT_FALSE(s.m_bAutoRotate);
        EXPECT_EQ(bool(s.m_bUseCustomSet), !noCustomSet);
        EXPECT_EQ(s.m_nCustomPlotStyle, noCustomSet ? VXPS_WIREFRAME : VXPS_SHADING) << "the style in effect";
        if (noCustomSet) {
            EXPECT_EQ(s.m_nFontSizeCustom, VXFS_LARGE) << "the user set untouched";
        }
        VXdestroy(chartHandle);
    }
}

// A scatter with comparison subsets shows the scatter styles in both
// lists; "Line" stores 1 in the set the chart writes.
TEST_F(SurfacePagesTest, AScatterStoresTheScatterStyles) {
    for (BOOL noCustomSet : {FALSE, TRUE}) {
        SCOPED_TRACE(noCustomSet);
        SGraph3D& s = Surface(noCustomSet, VXPD_SCATTER);
        s.m_nComparisonSubsets = 1;
        s.m_nPlotStyle = s.m_nCustomPlotStyle = s.m_nCurPlotStyle = VXSS_POINT;
        s.m_nComparisonStyle = s.m_nCustomComparisonStyle = s.m_nCurComparisonStyle = VXSS_LINE;
        LabelList styles, comparisons;
        std::string shownStyle, shownComparison;
        RunSheet(s, kMoreTab, [&](HWND, HWND page) {
            const HWND list = Item(page, vx::IDC_3D_PLOTSTYLE), compare = Item(page, vx::IDC_3D_COMPARESTYLE);
            styles = Labels(list);
            comparisons = Labels(compare);
            shownStyle = SelectedLabel(list);
            shownComparison = SelectedLabel(compare);
            EXPECT_TRUE(Pick(list, "Line"));
            EXPECT_TRUE(Pick(compare, "Points+Line"));
        });
        const LabelList kScatter = {"Points", "Line", "Points+Line"};
        EXPECT_EQ(styles, kScatter);
        EXPECT_EQ(comparisons, kScatter);
        EXPECT_EQ(shownStyle, "Points");
        EXPECT_EQ(shownComparison, "Line");
        EXPECT_EQ(s.m_nCurPlotStyle, VXSS_LINE);
        EXPECT_EQ(noCustomSet ? s.m_nPlotStyle : s.m_nCustomPlotStyle, VXSS_LINE);
        EXPECT_EQ(s.m_nCurComparisonStyle, VXSS_POINTSLINE);
        EXPECT_EQ(noCustomSet ? s.m_nComparisonStyle : s.m_nCustomComparisonStyle, VXSS_POINTSLINE);
        VXdestroy(chartHandle);
    }
}

// The surface methods carry their style in the item's number.
TEST_F(SurfacePagesTest, ASurfaceMethodStoresItsStyle) {
    SGraph3D& s = Surface(TRUE);
    s.m_nPlotStyle = s.m_nCurPlotStyle = VXPS_SURFACE;
    std::string shown;
    RunSheet(s, kMoreTab, [&](HWND, HWND page) {
        shown = SelectedLabel(Item(page, vx::IDC_3D_PLOTSTYLE));
        EXPECT_TRUE(Pick(Item(page, vx::IDC_3D_PLOTSTYLE), "Pixels"));
    });
    EXPECT_EQ(shown, "Surface");
    EXPECT_EQ(s.m_nPlotStyle, VXPS_PIXELS);
    EXPECT_EQ(s.m_nCurPlotStyle, VXPS_PIXELS);
}

// A style the list does not offer shows no selection, and the apply keeps it.
TEST_F(SurfacePagesTest, WithoutASelectionTheStyleStays) {
    for (BOOL noCustomSet : {FALSE, TRUE}) {
        SCOPED_TRACE(noCustomSet);
        SGraph3D& s = Surface(noCustomSet, VXPD_BAR);
        s.m_nPlotStyle = s.m_nCustomPlotStyle = s.m_nCurPlotStyle = VXPS_CONTOUR;
        int selection = 0;
        RunSheet(s, kMoreTab,
                 [&](HWND, HWND page) { selection = ControlSelection(Item(page, vx::IDC_3D_PLOTSTYLE)); });
        EXPECT_EQ(selection, LB_ERR);
        EXPECT_EQ(s.m_nCurPlotStyle, VXPS_CONTOUR);
        VXdestroy(chartHandle);
    }
}

// The increments are added once however often the page is shown; the
// picked one stores its index, the radio groups their offsets.
TEST_F(SurfacePagesTest, TheRotationSettingsReachTheChart) {
    SGraph3D& s = Surface(TRUE);
    int items = 0;
    std::string shown;
    RunSheet(s, kMoreTab, [&](HWND sheet, HWND) {
        ClickTab(sheet, kGeneralTab);
        ClickTab(sheet, kMoreTab);
        const HWND page = ActivePage(sheet);
        const HWND increments = Item(page, vx::IDC_3D_INCREMENT);
        items = int(SendMessage(increments, CB_GETCOUNT, 0, 0));
        shown = ControlText(increments);
        EXPECT_TRUE(PickItem(increments, "-5 degree"));
        Click(page, vx::IDC_3D_DETAILWIREFRAME + 2);
        Click(page, vx::IDC_3D_CONTOUROFF + 3);
        Click(page, vx::IDC_3D_SHADINGWHITE);
    });
    EXPECT_EQ(items, 10);
    EXPECT_EQ(shown, "5 degree") << "index 2, the new chart's";
    EXPECT_EQ(s.m_nRotationIncrement, 7);
    EXPECT_EQ(s.m_nRotationDetail, VXRD_FULL);
    EXPECT_EQ(s.m_n2DContour, VXCT_COLORSTOP);
    EXPECT_EQ(s.m_nShadingStyle, VXSH_WHITE);
}

}  // namespace
