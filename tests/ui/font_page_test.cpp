#include <gtest/gtest.h>

#include <string>

#include "customize_page_fixture.h"
#include "resources/dialog_templates.h"
#include "render/face_setting.h"
#include "ui/font_page.h"

namespace {

using namespace vx;
using vx::testing::CustomizePageTest;
using vxp::testing::ClickControl;
using vxp::testing::ControlSelection;
using vxp::testing::ControlText;
using vxp::testing::ControlVisible;
using vxp::testing::PickItem;
using vxp::testing::RunUntilIdle;

constexpr int kFontPage = 2934;

TEST(FaceSetting, SplitsAndJoinsTheCharacterSetSuffix) {
    const struct {
        const char* setting;
        int chartCharSet;
        const char* face;
        UINT charSet;
        const char* joined;  // written back unchanged
    } cases[] = {{"Courier New|0", 128, "Courier New", 0, "Courier New|0"},
                 {"Courier New", 128, "Courier New", 128, "Courier New"},
                 {"Courier New|128", 128, "Courier New", 128, "Courier New"},
                 {"Arial|300", 0, "Arial", 300, "Arial"},
                 {"Arial|x", 128, "Arial", 0, "Arial|0"},
                 {"|0", 128, "", 0, ""},
                 {"Arial|1|2", 0, "Arial", 1, "Arial|1"}};
    for (const auto& c : cases) {
        const FaceAndCharSet split = SplitFaceSetting(c.setting, c.chartCharSet);
        EXPECT_STREQ(split.face, c.face) << c.setting;
        EXPECT_EQ(split.charSet, c.charSet) << c.setting;
        EXPECT_STREQ(JoinFaceSetting(split.face, split.charSet, c.chartCharSet), c.joined) << c.setting;
    }
}

class FontPageTest : public CustomizePageTest {
protected:
    RBaseEnt& Chart(int objectType = VXOT_GRAPH) {
        RBaseEnt& chart = MakeChart(objectType);
        chart.m_bNoCustomSet = FALSE;
        return chart;
    }
    static void SetTitleFace(RBaseEnt& chart, const char* setting) {
        chart.m_strMainTitleFont = chart.m_strMainTitleFontOrig = chart.m_strMainTitleFontCustom = setting;
    }
};

// The suffix a setting was loaded with stays, also for a face chosen anew;
// a face that is not listed stays as it was.
TEST_F(FontPageTest, TheCharacterSetSuffixSurvivesTheVisit) {
    const struct {
        const char* setting;
        int chartCharSet;
        const char* pick;  // a face chosen in the combo, or none
        const char* selected;
        const char* written;
    } cases[] = {{"Courier New|0", 128, nullptr, "Courier New", "Courier New|0"},
                 {"courier new", 0, nullptr, "Courier New", "Courier New"},
                 {"Courier New|128", 128, nullptr, "Courier New", "Courier New"},
                 {"Courier New|0", 128, "Times New Roman", "Times New Roman", "Times New Roman|0"},
                 {"No Such Face|0", 128, nullptr, "", "No Such Face|0"},
                 {"", 0, nullptr, "", ""}};
    for (const auto& c : cases) {
        RBaseEnt& chart = Chart();
        chart.m_nCharSet = c.chartCharSet;
        SetTitleFace(chart, c.setting);
        ASSERT_TRUE(OpenAt<CFontPage>(chart, kFontPage)) << c.setting;
        if (c.pick) {
            ASSERT_TRUE(PickItem(Item(IDC_FONT_TITLEFACE), std::string(c.pick)));
        }
        EXPECT_EQ(ControlText(Item(IDC_FONT_TITLEFACE)), c.selected) << c.setting;
        ApplyNow();
        EXPECT_STREQ(chart.m_strMainTitleFontCustom, c.written) << c.setting;
        EXPECT_TRUE(chart.m_bUseCustomSet);
        SendMessage(sheet, WM_CLOSE, 0, 0);
        RunUntilIdle();
        VXdestroy(chartHandle);
    }
}

// With the host set in force a host face that is not listed keeps the host's
// face and styles; a listed one takes the boxes.
TEST_F(FontPageTest, TheHostSetKeepsAFaceThatIsNotListed) {
    RBaseEnt& chart = Chart();
    chart.m_bNoCustomSet = TRUE;
    SetTitleFace(chart, "No Such Face");
    chart.m_bMainTitleFontBold = chart.m_bMainTitleFontBoldOrig = TRUE;
    chart.m_strLabelFont = chart.m_strLabelFontOrig = "Arial";
    ASSERT_TRUE(OpenAt<CFontPage>(chart, kFontPage));
    ClickControl(Item(IDC_FONT_TITLEBOLD));
    ClickControl(Item(IDC_FONT_LABELITALIC));
    ApplyNow();
    EXPECT_STREQ(chart.m_strMainTitleFontOrig, "No Such Face");
    EXPECT_TRUE(chart.m_bMainTitleFontBoldOrig);
    EXPECT_STREQ(chart.m_strLabelFontOrig, "Arial");
    EXPECT_TRUE(chart.m_bLabelFontItalicOrig);
    EXPECT_FALSE(chart.m_bUseCustomSet);
}

// Only TrueType faces of a character set other than the symbol set reach the
// lists, each in all four combos.
TEST_F(FontPageTest, SymbolAndNonTrueTypeFacesAreNeverListed) {
    CFontPage* page = OpenAt<CFontPage>(Chart(), kFontPage);
    ASSERT_TRUE(page);
    ASSERT_GT(page->m_arrFaces.GetSize(), 0);
    for (int i = 0; i < page->m_arrFaceCharSets.GetSize(); ++i)
        EXPECT_NE(page->m_arrFaceCharSets[i], UINT(SYMBOL_CHARSET));
    const struct {
        const char* face;
        BYTE charSet;
        DWORD type;
        bool listed;
    } cases[] = {{"Test Symbols", SYMBOL_CHARSET, TRUETYPE_FONTTYPE, false},
                 {"Test Raster", ANSI_CHARSET, RASTER_FONTTYPE, false},
                 {"Test TrueType", ANSI_CHARSET, TRUETYPE_FONTTYPE, true}};
    for (const auto& c : cases) {
        LOGFONT font{};
        font.lfCharSet = c.charSet;
        strcpy(font.lfFaceName, c.face);
        EXPECT_EQ(CFontPage::EnumFontFamProc(&font, nullptr, c.type, LPARAM(pageWindow.value)), 1);
        for (int id : {IDC_FONT_TITLEFACE, IDC_FONT_SUBTITLEFACE, IDC_FONT_LABELFACE, IDC_FONT_TABLEFACE})
            EXPECT_EQ(SendMessage(Item(id), CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(c.face)) != CB_ERR, c.listed)
                << c.face << " " << id;
    }
}

// The sample takes the character set recorded for its face, found by name:
// a face sorted first in the combos was reported last.
TEST_F(FontPageTest, TheSampleTakesTheCharacterSetOfItsFace) {
    CFontPage* page = OpenAt<CFontPage>(Chart(), kFontPage);
    ASSERT_TRUE(page);
    SendMessage(pageWindow, VXWM_ADDFONT, 77, LPARAM("AAA Sorted First"));
    ASSERT_TRUE(PickItem(Item(IDC_FONT_SUBTITLEFACE), 0));
    EXPECT_EQ(ControlText(Item(IDC_FONT_SAMPLE)), "AaBbCcDdEeFfGg");
    LOGFONT sample{};
    ASSERT_TRUE(GetObject(page->m_hSampleFont, sizeof sample, &sample));
    EXPECT_STREQ(sample.lfFaceName, "AAA Sorted First");
    EXPECT_EQ(sample.lfCharSet, 77);
    EXPECT_EQ(sample.lfWeight, 400);

    // "italic" of the sub title draws the sub-title face after the label
    // combo changed.
    ASSERT_TRUE(PickItem(Item(IDC_FONT_LABELFACE), std::string("Courier New")));
    ClickControl(Item(IDC_FONT_SUBTITLEITALIC));
    ASSERT_TRUE(GetObject(page->m_hSampleFont, sizeof sample, &sample));
    EXPECT_STREQ(sample.lfFaceName, "AAA Sorted First");
    EXPECT_TRUE(sample.lfItalic);
}

// A pie chart shows no table row, and its table face goes back unchanged.
TEST_F(FontPageTest, APieChartKeepsItsTableFaceUnseen) {
    RBaseEnt& chart = Chart(VXOT_PIECHART);
    chart.m_strTableFont = chart.m_strTableFontCustom = "Courier New";
    ASSERT_TRUE(OpenAt<CFontPage>(chart, kFontPage));
    EXPECT_FALSE(ControlVisible(Item(IDC_FONT_TABLEFACE)));
    EXPECT_FALSE(ControlVisible(Item(IDC_FONT_TABLELABEL)));
    EXPECT_NE(ControlSelection(Item(IDC_FONT_TABLEFACE)), -1);
    ApplyNow();
    EXPECT_STREQ(chart.m_strTableFontCustom, "Courier New");
}

}  // namespace
