/*
 * Drives the colour page of the customization sheet with clicks, keys and colour dialogs, then
 * compares what the page holds, what the chart holds and, in some tests, the pixels drawn. A test
 * makes a chart and opens the page first, because Item looks controls up in the page window which
 * that step stores. Swatch controls have ids from 403 to 418, and a swatch's place in the palette
 * is its id minus 403. After input, RunUntilIdle lets pending messages run before results are
 * read. Tests that loop over charts close the sheet and destroy the chart in each pass.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "charts/graph3d/sgraph3d.h"
#include "customize_page_fixture.h"
#include "resources/dialog_templates.h"
#include "ui/color_page.h"

namespace {

using namespace vx;
using vx::testing::CustomizePageTest;
using vxp::testing::ClickControl;
using vxp::testing::ControlEnabled;
using vxp::testing::ControlText;
using vxp::testing::ControlVisible;
using vxp::testing::RunUntilIdle;

constexpr int kColorPage = 2935;
// Index of the graph background in the host colours, the user colours and the page's own attribute
// array alike; the page must keep the chart's order for the comparisons here to hold.
constexpr int kGraphBackRecord = 4;

class ColorPageTest : public CustomizePageTest {
protected:
    // Returns null when no sheet came up or it has no page of this kind, so callers assert the
    // result before using it.
    CColorPage* Open(int objectType = VXOT_GRAPH) {
        RBaseEnt& chart = MakeChart(objectType);
        return OpenAt<CColorPage>(chart, kColorPage);
    }
    // Looks the chart up by handle at each call and dereferences the result unchecked, so it may
    // be called only between making the chart and VXdestroy.
    RBaseEnt& Chart() { return *FindChart(chartHandle); }
};

// The expectations describe two rows of eight, 403 to 410 and 411 to 418. Left and right run
// through the ids as one line and wrap at its ends: 410 goes right to 411, and 403 goes left to
// 418. Up and down move by eight and stop at the edge: 414 goes up to 406, but 414 down stays at
// 414. Other keys leave the swatch as it is.
TEST(ColorControlGrid, TheArrowKeysWalkTheGrid) {
    const struct {
        int from;
        UINT key;
        int to;
    } cases[] = {{403, VK_LEFT, 418}, {418, VK_RIGHT, 403}, {410, VK_RIGHT, 411}, {411, VK_LEFT, 410},
                 {414, VK_DOWN, 414}, {414, VK_UP, 406},    {406, VK_DOWN, 414},  {406, VK_UP, 406},
                 {405, 'A', 405}};
    for (const auto& c : cases) EXPECT_EQ(ColorControl::NextSwatch(c.from, c.key), c.to) << c.from << " " << c.key;
}

// Each swatch the keys visit is picked for the checked attribute.
TEST_F(ColorPageTest, EachSwatchTheKeysVisitIsPicked) {
    CColorPage* page = Open();
    ASSERT_TRUE(page);
    // Checks the attribute that the picks below must change, which is entry 2 of the page's
    // attributes.
    ClickControl(Item(IDC_COLOR_SHADOW));
    SetFocus(Item(403));
    RunUntilIdle();
    const struct {
        int key;
        int swatch;
    } steps[] = {{VK_LEFT, 418}, {VK_RIGHT, 403}, {VK_DOWN, 411}, {VK_UP, 403}};
    // Each key starts from the swatch the previous one reached, so the order of the steps matters:
    // 403, 418, 403, 411, 403.
    for (const auto& step : steps) {
        vxp::testing::PressKeys({step.key});
        EXPECT_EQ(GetFocus(), Item(step.swatch)) << step.swatch;
        EXPECT_TRUE(page->m_palette.m_swatches[step.swatch - 403].m_bSelected) << step.swatch;
        EXPECT_EQ(page->m_acrAttributes[2], page->m_palette.m_swatches[step.swatch - 403].m_crColor) << step.swatch;
    }
    // The loop above looks only at the newly picked swatch; counting the marks shows that the
    // swatches left behind lost theirs.
    int selected = 0;
    for (const ColorControl& swatch : page->m_palette.m_swatches) selected += swatch.m_bSelected;
    EXPECT_EQ(selected, 1);
}

// A click with "Graph Background" checked redraws the chart in the swatch's
// colour at once.  Without a user set the host colours take it; with one the
// user's do, and the host's stay for "Original".
TEST_F(ColorPageTest, AClickRecoloursTheChartAtOnce) {
    for (BOOL noCustomSet : {TRUE, FALSE}) {
        RBaseEnt& chart = MakeChart();
        chart.m_bNoCustomSet = noCustomSet;
        // Read before the page opens, so that the pass with a user set can prove the host colour
        // did not move.
        const COLORREF hostBefore = chart.m_acrColorOrig[kGraphBackRecord];
        auto* page = OpenAt<CColorPage>(chart, kColorPage);
        ASSERT_TRUE(page);
        const COLORREF blue = page->m_palette.m_swatches[412 - 403].m_crColor;
        // No pixel may have the colour beforehand, or the count after the click would prove
        // nothing.
        ASSERT_EQ(vxp::testing::ReadPixels(chartHandle).Count(blue), 0);
        ClickControl(Item(IDC_COLOR_GRAPHBACK));
        ClickControl(Item(412));
        RunUntilIdle();
        const vxp::testing::Pixels pixels = vxp::testing::ReadPixels(chartHandle);
        // A quarter of the area is enough, since other parts of the chart cover some background; a
        // 400 by 300 chart needs more than 30000 pixels.
        EXPECT_GT(pixels.Count(blue), pixels.width * pixels.height / 4) << noCustomSet;
        EXPECT_EQ(chart.m_crGraphBack, blue);
        EXPECT_EQ(chart.m_acrColorOrig[kGraphBackRecord], noCustomSet ? blue : hostBefore);
        if (!noCustomSet) {
            EXPECT_EQ(chart.m_acrColorCustom[kGraphBackRecord], blue);
        }
        // The sheet edits this chart, so it is closed and its messages are run before the chart is
        // destroyed.
        SendMessage(sheet, WM_CLOSE, 0, 0);
        RunUntilIdle();
        VXdestroy(chartHandle);
    }
}

// A double click gives the swatch the colour chosen in the colour dialog,
// picked at once; the palette is stored when the page applies.  Cancel
// changes nothing.
TEST_F(ColorPageTest, ADoubleClickChangesThePaletteEntry) {
    CColorPage* page = Open();
    ASSERT_TRUE(page);
    const COLORREF chosen = RGB(12, 34, 56);
    const COLORREF before = Chart().m_acrSwatchColors[2];
    RECT rect{};
    GetClientRect(Item(405), &rect);
    const POINT centre{rect.right / 2, rect.bottom / 2};

    // An empty answer stands for Cancel.
    vxp::testing::AnswerNextColorDialog(std::nullopt);
    vxp::testing::DoubleClick(Item(405), centre);
    RunUntilIdle();
    EXPECT_EQ(page->m_palette.m_swatches[2].m_crColor, before);

    vxp::testing::AnswerNextColorDialog(chosen);
    vxp::testing::DoubleClick(Item(405), centre);
    RunUntilIdle();
    // Two dialogs prove that the cancelled double click opened one too, so the unchanged colour
    // above was not just a missed click.
    ASSERT_EQ(vxp::testing::ColorDialogsShown().size(), 2u);
    EXPECT_EQ(page->m_palette.m_swatches[2].m_crColor, chosen);
    EXPECT_EQ(page->m_acrAttributes[0], chosen) << "the desk foreground is checked";
    // The pick reaches the page at once, but the chart's stored palette keeps its old entry until
    // Apply Now.
    EXPECT_EQ(Chart().m_acrSwatchColors[2], before);
    ApplyNow();
    EXPECT_EQ(Chart().m_acrSwatchColors[2], chosen);
}

// Quick style 429 is the dark line style; the page shows its colours.
TEST_F(ColorPageTest, QuickStyleButtonsApplyTheirStyle) {
    CColorPage* page = Open();
    ASSERT_TRUE(page);
    ClickControl(Item(429));
    RunUntilIdle();
    EXPECT_EQ(Chart().m_nQuickStyle, VXQS_DARKLINE);
    // The page's copy, the host record and the colour in use must agree, whatever background the
    // style brings.
    EXPECT_EQ(page->m_acrAttributes[4], Chart().m_acrColorOrig[kGraphBackRecord]);
    EXPECT_EQ(Chart().m_crGraphBack, Chart().m_acrColorOrig[kGraphBackRecord]);
    EXPECT_EQ(ControlText(Item(429)), "Line");
    EXPECT_EQ(ControlText(Item(IDC_COLOR_DARKHEAD)), "Dark");
}

// Only the Graph has table colours; the 3D surface graph edits its floor and
// walls there.
TEST_F(ColorPageTest, TheTableColoursFollowTheChartKind) {
    const struct {
        int objectType;
        bool enabled;
        const char* fore;
        const char* back;
    } cases[] = {{VXOT_GRAPH, true, "Table Foreground", "Table Background"},
                 {VXOT_SGRAPH, false, "Table Foreground", "Table Background"},
                 {VXOT_PIECHART, false, "Table Foreground", "Table Background"},
                 {VXOT_SGRAPH3D, true, "X and Z Axis Plane", "Y Axis Planes"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Open(c.objectType)) << c.objectType;
        EXPECT_EQ(ControlEnabled(Item(IDC_COLOR_TABLEFORE)), c.enabled) << c.objectType;
        EXPECT_EQ(ControlEnabled(Item(IDC_COLOR_TABLEBACK)), c.enabled) << c.objectType;
        EXPECT_EQ(ControlText(Item(IDC_COLOR_TABLEFORE)), c.fore);
        EXPECT_EQ(ControlText(Item(IDC_COLOR_TABLEBACK)), c.back);
        // Swatch 409 is entry 6 of the palette. The floor is read without an Apply Now, so the
        // click alone must have coloured it; the cast is valid only for this chart kind.
        if (c.objectType == VXOT_SGRAPH3D) {
            ClickControl(Item(IDC_COLOR_TABLEFORE));
            ClickControl(Item(409));
            RunUntilIdle();
            EXPECT_EQ(static_cast<SGraph3D&>(Chart()).m_crFloor, kDefaultSwatchColors[6]);
        }
        SendMessage(sheet, WM_CLOSE, 0, 0);
        RunUntilIdle();
        VXdestroy(chartHandle);
    }
}

// The quick styles follow their menu setting; the column heads stay.
TEST_F(ColorPageTest, TheQuickStylesFollowTheirMenuSetting) {
    // The bitmap and gradient switch obeys both settings: hiding either one hides it, while gray
    // quick styles only disable it. In the third row its own hide wins and leaves it enabled, as
    // hidden controls here are expected to stay enabled.
    const struct {
        int quickStyles, bitmapGradient;
        bool shown, enabled, switchShown, switchEnabled;
    } cases[] = {{VXMV_HIDE, VXMV_SHOW, false, true, false, true},
                 {VXMV_GRAY, VXMV_SHOW, true, false, true, false},
                 {VXMV_GRAY, VXMV_HIDE, true, false, false, true},
                 {VXMV_SHOW, VXMV_SHOW, true, true, true, true}};
    for (const auto& c : cases) {
        RBaseEnt& chart = MakeChart();
        chart.m_nMenuQuickStyles = c.quickStyles;
        chart.m_nMenuBitmapGradient = c.bitmapGradient;
        ASSERT_TRUE(OpenAt<CColorPage>(chart, kColorPage));
        // Relies on the twelve button ids being consecutive.
        for (int id = IDC_COLOR_QUICKSTYLE1; id <= IDC_COLOR_QUICKSTYLE12; ++id) {
            EXPECT_EQ(ControlVisible(Item(id)), c.shown) << id;
            EXPECT_EQ(ControlEnabled(Item(id)), c.enabled) << id;
        }
        EXPECT_EQ(ControlVisible(Item(IDC_COLOR_QUICKSTYLEGROUP)), c.shown);
        EXPECT_EQ(ControlVisible(Item(IDC_COLOR_BITMAPGRADIENT)), c.switchShown);
        EXPECT_EQ(ControlEnabled(Item(IDC_COLOR_BITMAPGRADIENT)), c.switchEnabled);
        EXPECT_TRUE(ControlVisible(Item(IDC_COLOR_LIGHTHEAD)));
        SendMessage(sheet, WM_CLOSE, 0, 0);
        RunUntilIdle();
        VXdestroy(chartHandle);
    }
}

// Picks of ids outside the grid are ignored; an attribute whose colour is not
// in the palette leaves the previous swatch marked.
TEST_F(ColorPageTest, PicksOutsideThePaletteChangeNothing) {
    CColorPage* page = Open();
    ASSERT_TRUE(page);
    page->SelectSwatch(407);
    const auto attributes = page->m_acrAttributes;
    // 402 and 419 lie just outside the two ends of the grid.
    SendMessage(pageWindow, VXWM_COLORPICKED, 402, 0);
    SendMessage(pageWindow, VXWM_COLORPICKED, 419, 0);
    EXPECT_EQ(page->m_acrAttributes, attributes);
    page->m_acrAttributes[3] = RGB(1, 2, 3);
    page->SelectAttribute(IDC_COLOR_GRAPHFORE);
    EXPECT_TRUE(page->m_palette.m_swatches[407 - 403].m_bSelected);
}

// A selected swatch shows an inverted ring around a framed inner swatch.
TEST_F(ColorPageTest, TheSelectedSwatchShowsAnInvertedRing) {
    CColorPage* page = Open();
    ASSERT_TRUE(page);
    page->SelectSwatch(404);  // 0x800000: navy
    RunUntilIdle();
    const vxp::testing::Pixels pixels = vxp::testing::ReadPixels(Item(404));
    const COLORREF navy = page->m_palette.m_swatches[1].m_crColor;
    // The mask keeps the 24 colour bits, as the complement also sets the top byte: 0x800000
    // becomes 0x7FFFFF.
    const COLORREF inverted = ~navy & 0xFFFFFF;
    // Samples at half height, going inwards: the ring at 2 pixels, the frame at 4 and the swatch's
    // own colour in the middle.
    EXPECT_EQ(pixels.At(2, pixels.height / 2), inverted);
    EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2), navy);
    EXPECT_EQ(pixels.At(4, pixels.height / 2), GetSysColor(COLOR_WINDOWFRAME)) << "the inner frame";
}

}  // namespace
