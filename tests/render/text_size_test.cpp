/*
 * Pins down the numbers from the text sizing, title layout, measuring and fitting functions, and
 * the fonts made from face settings. ComputeTextHeights comes first in the layout tests: from
 * image size, font class and text scale it fills in text sizes, shadows, line widths and the plot
 * rectangle, which LayoutTitles then cuts down by the title bands. Measuring also needs a DC, so
 * those tests share a fixture that lends the chart one and compares GDI object counts at the end.
 */
#include "render/text_sizes.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing_test_support.h"
#include "platform/kernel/handle_table.h"

namespace {

// The font-size classes of the host interface (large, medium, small).
constexpr int kLarge = 0, kMedium = 1, kSmall = 2;

struct SizeCase {
    const char* what;
    int width, height;  // image pixels
    bool scaled;        // 5000 space, else logical = pixels
    int fontSize;
    float textScale;
    int wantHeight, wantWidth;
};

// The wanted widths are the heights times 0.425532 with the fraction dropped: 14 gives 5.96, so 5.
// In the 1000 x 500 case with the 5000 space the width is also scaled by 500 / 1000, which turns
// 59 into 29 while the height stays 140.
TEST(TextSizeTest, HeightsFromClassAndImage) {
    const SizeCase cases[] = {
        {"600x400 medium", 600, 400, false, kMedium, 1.0f, 14, 5},
        {"600x400 large", 600, 400, false, kLarge, 1.0f, 19, 8},
        {"600x400 small", 600, 400, false, kSmall, 1.0f, 10, 4},
        {"class 7 uses the last factor", 600, 400, false, 7, 1.0f, 3, 1},
        {"text scale 2", 600, 400, false, kMedium, 2.0f, 28, 11},
        {"square 5000 space", 500, 500, true, kMedium, 1.0f, 140, 59},
        {"wide 5000 space narrows the width", 1000, 500, true, kMedium, 1.0f, 140, 29},
        {"large export, text scale 5", 4000, 4000, true, kLarge, 5.0f, 975, 414},
    };
    for (const SizeCase& c : cases) {
        RBaseEntFields chart;
        c.scaled ? vxtest::SetScaled(chart, c.width, c.height) : vxtest::SetUnscaled(chart, c.width, c.height);
        chart.m_nFontSize = c.fontSize;
        chart.m_fTextScale = c.textScale;
        vx::ComputeTextHeights(chart, c.width, c.height);
        EXPECT_EQ(chart.m_nTextHeight, c.wantHeight) << c.what;
        EXPECT_EQ(chart.m_nTextWidth, c.wantWidth) << c.what;
    }
}

TEST(TextSizeTest, FixedSizes) {
    RBaseEntFields chart;
    vxtest::SetUnscaled(chart, 600, 400);
    // Fixed sizes work the other way round from the classes: the width is found first and the
    // height follows from it, 8 / 0.425532 = 18.8, kept as 18.
    chart.m_bFixedFontSizeWork = TRUE;
    chart.m_nFontSize = kLarge;
    vx::ComputeTextHeights(chart, 600, 400);
    EXPECT_EQ(chart.m_nTextWidth, 8);
    EXPECT_EQ(chart.m_nTextHeight, 18);

    // A 5000 space for a 1000-pixel target at 96 dpi, class medium: 96 / 18
    // pixels a character, in units of the target.
    vxtest::SetScaled(chart, 1000, 1000);
    chart.m_nFontSize = kMedium;
    chart.m_nTargetWidth = 1000;
    chart.m_nLogPixelsX = chart.m_nLogPixelsY = 96;
    vx::ComputeTextHeights(chart, 1000, 1000);
    EXPECT_EQ(chart.m_nTextWidth, 26);   // 5 x 5.333
    // The height is taken from the unrounded width: 26.67 / 0.425532 is 62.67, while the stored 26
    // would give 61.
    EXPECT_EQ(chart.m_nTextHeight, 62);  // 26.67 / 0.425532

    // Resolution unknown: a share of the logical width.
    chart.m_nLogPixelsX = chart.m_nLogPixelsY = 0;
    vx::ComputeTextHeights(chart, 1000, 1000);
    EXPECT_EQ(chart.m_nTextHeight, 139);  // 5000 x 0.027988
}

TEST(TextSizeTest, ShadowsLineWidthsAndImageArea) {
    RBaseEntFields chart;
    vxtest::SetScaled(chart, 1000, 500);
    chart.m_nFontSize = kMedium;
    // A thin-line border goes without a shadow, so table 3 must end at 0 while table 0, left at
    // its default border, gets the chart's 25.
    chart.m_anTableBorder[3] = VXBS_THINLINE;
    chart.m_nLeftLegendOffset = 20000;  // out of range: 0
    chart.m_nRightLegendOffset = 100;
    chart.m_nTopLegendOffset = 100;
    vx::ComputeTextHeights(chart, 1000, 500);
    EXPECT_EQ(chart.m_nShadowDepthY, 25);  // 175 / 7
    EXPECT_EQ(chart.m_nShadowDepthX, 12);  // halved by the aspect
    EXPECT_EQ(chart.m_anTableShadowY[0], 25);
    EXPECT_EQ(chart.m_anTableShadowY[3], 0);
    EXPECT_EQ(chart.m_nThinLineWidth, 1);
    EXPECT_EQ(chart.m_nThickLineWidth, 15);
    EXPECT_EQ(chart.m_nLeftLegendOffset, 0);
    EXPECT_EQ(chart.m_rcPlot.left, 0);
    // The 29 is the character width for a 1000 x 500 image in the 5000 space. The top margin is
    // the same distance in pixels, hence 29 x 1000 / 500 = 58.
    EXPECT_EQ(chart.m_rcPlot.right, 5000 - 29);
    EXPECT_EQ(chart.m_rcPlot.top, 58);  // one character width, times the aspect
    EXPECT_EQ(chart.m_rcPlot.bottom, 5000);

    // The same chart at twice the image size: line widths are worked out anew on a second call,
    // not kept from the first.
    vx::ComputeTextHeights(chart, 2000, 1000);
    EXPECT_EQ(chart.m_nThinLineWidth, 8);
}

TEST(TitleLayoutTest, BandsMoveThePlot) {
    const struct {
        const char *main, *sub;
        int subLines, bottomLines;
        int wantTop, wantBottom;
    } cases[] = {
        {"", "", 0, 0, 0, 400},
        {"Main", "", 0, 0, 21 + 3, 400},
        {"Main", "Sub", 0, 0, 21 + 14 + 3, 400},
        {"", "Sub", 2, 0, 14 + 28 + 3, 400},
        {"", "", 0, 3, 3, 400 - 42},
    };
    for (const auto& c : cases) {
        RBaseEntFields chart;
        vxtest::SetUnscaled(chart, 600, 400);
        chart.m_nFontSize = kMedium;
        // Must precede LayoutTitles, which builds the bands from these text heights and moves the
        // plot rectangle set here.
        vx::ComputeTextHeights(chart, 600, 400);
        chart.m_strMainTitle = c.main;
        chart.m_strSubTitle = c.sub;
        for (int i = 0; i < c.subLines; ++i) chart.m_aszMultiSubTitles.Add("|line|");
        for (int i = 0; i < c.bottomLines; ++i) chart.m_aszMultiBottomTitles.Add("|line|");
        vx::LayoutTitles(chart);
        // Both band heights are filled in even when the titles are empty.
        EXPECT_EQ(chart.m_nMainTitleHeight, 21);
        EXPECT_EQ(chart.m_nSubTitleHeight, 14);
        EXPECT_EQ(chart.m_rcPlot.top, c.wantTop) << c.main << "/" << c.sub;
        EXPECT_EQ(chart.m_rcPlot.bottom, c.wantBottom);
    }
}

class MeasureTest : public ::testing::Test {
protected:
    MeasureTest() {
        vxtest::SetUnscaled(chart, 600, 400);
        chart.m_pMeasureDC = canvas.dc();
    }
    ~MeasureTest() override { EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects_); }
    // The struct borrows the text's characters, so it must not outlive the string; here both last
    // until the call returns.
    int Measure(int height, const std::string& text, int padX = 0) {
        const TEXTMEASURE m{height, 0, FALSE, FALSE, FALSE, "Arial", text.c_str(), padX};
        return vx::MeasureTextWidth(chart, &m);
    }

    vxtest::Canvas canvas{8, 8};
    RBaseEntFields chart;
    // Declared after canvas, so the starting count includes what the canvas holds. The destructor
    // body runs before the members go, so the canvas is still counted there too.
    size_t objects_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
};

TEST_F(MeasureTest, WidthGrowsWithTextPaddingAndHeight) {
    const int plain = Measure(20, "Sales");
    EXPECT_GT(plain, 0);
    EXPECT_GT(Measure(20, "Sales", 2), plain);
    // Padding is counted in widths of the letter X: padding 2 on an empty text measures the same
    // as "XX".
    EXPECT_EQ(Measure(20, "", 2), Measure(20, "XX"));
    EXPECT_GT(Measure(40, "Sales"), plain);
    EXPECT_EQ(Measure(0, "Sales"), 0);
    EXPECT_EQ(Measure(-5, "Sales"), 0);
}

TEST_F(MeasureTest, LargeFontsAndLongTextsAreMeasured) {
    // Large exports give heights over 1000; they must still be measured, or
    // titles are never fitted.
    EXPECT_GT(Measure(1001, "Sales"), Measure(1000, "Sales") - 1);
    EXPECT_GT(Measure(1001, "Sales"), 0);
    const std::string longText(300, 'W');
    // The characters past the 255th must add to the width.
    EXPECT_GT(Measure(10, longText, 5), Measure(10, longText.substr(0, 255), 5));
}

TEST_F(MeasureTest, FitShrinksUntilTheTextFits) {
    chart.m_strMainTitleFont = "Arial";
    chart.m_bMainTitleFontBold = TRUE;
    int height = 40, width = 17;
    const char* title = "A rather long main title for a small chart";
    vx::FitTextToWidth(chart, &height, &width, 200, title, 2, vx::kMainTitleFont);
    EXPECT_LT(height, 40);
    EXPECT_GT(height, 0);
    // Measures with the bold flag and padding that the fit used; a plain face could come out
    // narrower and hide a title that is still too wide.
    const TEXTMEASURE m{height, width, TRUE, FALSE, FALSE, "Arial", title, 2};
    EXPECT_LE(vx::MeasureTextWidth(chart, &m), 200);

    int h2 = 40, w2 = 17;
    vx::FitTextToWidth(chart, &h2, &w2, 5000, title, 2, vx::kMainTitleFont);
    EXPECT_EQ(h2, 40) << "a text that fits keeps its size";

    int h3 = 40, w3 = 17;
    vx::FitTextToWidth(chart, &h3, &w3, 1, title, 2, vx::kMainTitleFont);
    EXPECT_GE(h3, 0) << "an impossible fit stops after its steps";

    // No room at all (or a size that measures nothing) ends at size 0, never
    // at a negative or overflowed size.
    for (int start : {40, 0}) {
        int h = start, w = start / 2;
        vx::FitTextToWidth(chart, &h, &w, -5, title, 2, vx::kMainTitleFont);
        EXPECT_EQ(h, 0) << start;
        EXPECT_EQ(w, 0) << start;
    }
}

// A face setting with a "|" suffix names its own character set; a bare one
// takes the chart's.
TEST(ChartFontTest, AFaceSettingsSuffixGivesTheFontsCharacterSet) {
    struct Case {
        const char* setting;
        const char* face;
        BYTE charSet;
    };
    // The 128 passed to CreateChartFont stands in for the chart's set and shows up just for the
    // bare "Arial". A suffix of 0 counts as a set of its own, not as a missing one.
    const Case cases[] = {{"Courier New|0", "Courier New", 0}, {"Arial", "Arial", 128}, {"Arial|134", "Arial", 134}};
    RBaseEntFields chart;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        HFONT font = vx::CreateChartFont(chart, 20, 0, 0, 0, vx::kWeightNormal, FALSE, FALSE, FALSE, 128,
                                         OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, 0, FF_ROMAN, c.setting);
        ASSERT_NE(font, nullptr);
        LOGFONT lf{};
        ASSERT_EQ(GetObject(font, sizeof lf, &lf), int(sizeof lf));
        EXPECT_STREQ(lf.lfFaceName, c.face);
        EXPECT_EQ(lf.lfCharSet, c.charSet);
        DeleteObject(font);
    }
}

}  // namespace
