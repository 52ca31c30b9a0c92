// The measuring steps of the 2D layout, each alone on a small chart.
#include <gtest/gtest.h>

#include <cmath>

#include "charts/sgraph/sgraph.h"
#include "graph2d/layout/linear_y_axis.h"
#include "render/legend_base.h"
#include "graph2d/layout/number_format_parts.h"
#include "graph2d/y_axis_chart.h"

namespace {

using vxtest::kAxis;
using vxtest::kPos;
using vxtest::kTextHeight;
using vxtest::kTextWidth;
using vxtest::WindowlessYChart;

// Points first..first+n-1 in view.
void ViewPoints(BaseGrph& g, int first, int n) {
    g.m_aPointsInView.RemoveAll();
    for (int p = 0; p < n; ++p) g.m_aPointsInView.Add(UINT(first + p));
    // The active points are reached through a pointer, so it is aimed at the list just filled.
    g.m_pActivePoints = &g.m_aPointsInView;
}

// Without a list of allowed steps, the expected step is the point count over the target plus one,
// rounded and at least 1: 25 / 11 = 2.27 gives 2, and 30 / 61 still gives 1. With a list, the step
// whose label count comes nearest the target wins: 100 points in steps of 10 give exactly 10. The
// intervals are 100 times the step. The first label's offset leads to the next multiple of the
// step, so from index 3 a step of 5 expects 2 (point 5), while from index 0 it expects a whole
// step.
TEST(ChooseLabelledPoints, StepFirstPointAndCount) {
    struct Case {
        const char* what;
        int first, n;
        std::vector<UINT> steps;
        int target;
        double major;
        int firstLabelled, count;
    } cases[] = {
        {"below the threshold every point", 0, 24, {}, 10, 100.0, 0, 0},
        {"25 / 11 is nearer 2", 0, 25, {}, 10, 200.0, 2, 12},
        {"allowed steps, the nearest count to the target", 0, 100, {1, 2, 5, 10}, 10, 1000.0, 10, 10},
        {"step 5 from index 0", 0, 30, {5}, 10, 500.0, 5, 6},
        {"step 5 from index 3", 3, 30, {5}, 10, 500.0, 2, 6},
        {"a step of 0 is skipped", 0, 30, {0, 5}, 10, 500.0, 5, 6},
        {"only steps of 0 label every point", 0, 30, {0}, 10, 100.0, 1, 30},
        {"a target of 2n or more still steps by 1", 0, 30, {}, 60, 100.0, 1, 30},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh chart, so no offset or interval chosen for one case can pass for
        // the result of the next.
        WindowlessYChart f;
        BaseGrph& g = f.chart;
        ViewPoints(g, c.first, c.n);
        g.m_aXLabelSteps.RemoveAll();
        for (UINT s : c.steps) g.m_aXLabelSteps.Add(s);
        g.m_nTargetPointLabels = c.target;
        g.ChooseLabelledPoints();
        EXPECT_EQ(g.m_dXMajorInterval, c.major) << c.what;
        EXPECT_EQ(g.m_dXMinorInterval, c.major) << c.what;
        EXPECT_EQ(g.m_nFirstLabelOffset, c.firstLabelled) << c.what;
        EXPECT_EQ(g.m_nLabelColumns, c.count) << c.what;
    }
}

TEST(ChooseLabelledPoints, TableModesCountWholeSlots) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    ViewPoints(g, 3, 100);
    g.m_nActiveGraphTableMode = 2;
    // A leftover offset, planted so that the 0 expected below proves that table mode resets it.
    // Outside table mode a step of 9 from index 3 would lead to offset 6.
    g.m_nFirstLabelOffset = 7;
    g.ChooseLabelledPoints();
    EXPECT_EQ(g.m_dXMajorInterval, 900.0) << "100 / 11 is nearer 9";
    EXPECT_EQ(g.m_nFirstLabelOffset, 0);
    EXPECT_EQ(g.m_nLabelColumns, 10) << "100 / 9 = 11.1: a last slot under a quarter is dropped with one more";
}

// The prefix is the text before the first separator and the suffix the text after the last one,
// while the decimals entry is the length of the picture between, point included: 0.00 counts 4 and
// 0.0 counts 3, with long pictures held at 9. With a single separator everything after it counts
// as suffix, so $|0.00 has a suffix of 4 and no picture. Without a separator all three are 0.
TEST(ParseNumberFormat, PrefixPictureSuffix) {
    struct Case {
        const char* format;
        int prefix, suffix, decimals;
    } cases[] = {
        {"$|0.00|%", 1, 1, 4},
        {"0.00", 0, 0, 0},
        {"", 0, 0, 0},
        {"|0.0|", 0, 0, 3},
        {"$|0.00", 1, 4, 0},
        {"a|b|c|0.0|d", 1, 1, 3},
        {"|0.0000000000000|", 0, 0, 9},
    };
    for (const Case& c : cases) {
        const vx::NumberFormatParts parts = vx::ParseNumberFormat(c.format, '|');
        EXPECT_EQ(parts.prefixLength, c.prefix) << c.format;
        EXPECT_EQ(parts.suffixLength, c.suffix) << c.format;
        EXPECT_EQ(parts.minDecimals, c.decimals) << c.format;
    }
}

TEST(ParseNumberFormats, EveryAxisWithTheChartsSeparator) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    g.m_chSeparator = ';';
    g.m_astrYFormat[kAxis] = "$;0.00;%";
    // The space belongs to the prefix, which makes it 4 long, and the lone separator turns the 0
    // into a suffix of 1.
    g.m_astrRightYFormat[0] = "EUR ;0";
    g.m_strXFormat = "$|0.00|%";
    g.m_strTopXFormat = "x;0.0;";
    // A stale value on an axis whose format is empty, to show that parsing overwrites old results
    // and does not skip such axes.
    g.m_anYMinDecimals[1] = 5;
    g.ParseNumberFormats();
    EXPECT_EQ(g.m_anYPrefixLength[kAxis], 1);
    EXPECT_EQ(g.m_anYSuffixLength[kAxis], 1);
    EXPECT_EQ(g.m_anYMinDecimals[kAxis], 4);
    EXPECT_EQ(g.m_anRightYPrefixLength[0], 4);
    EXPECT_EQ(g.m_anRightYSuffixLength[0], 1);
    EXPECT_EQ(g.m_nXPrefixLength, 0) << "another separator";
    EXPECT_EQ(g.m_nTopXPrefixLength, 1);
    EXPECT_EQ(g.m_nTopXMinDecimals, 3);
    EXPECT_EQ(g.m_anYMinDecimals[1], 0) << "an empty format clears";
}

TEST(DecideXTitleLine, EighteenCharactersTakeALine) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    g.m_strXLabel = "seventeen chars..";
    g.DecideXTitleLine();
    EXPECT_FALSE(g.m_bXTitleOwnLine);
    g.m_strXLabel = "eighteen chars....";
    g.DecideXTitleLine();
    EXPECT_TRUE(g.m_bXTitleOwnLine);
    g.m_bAxesRotated = TRUE;
    g.DecideXTitleLine();
    EXPECT_FALSE(g.m_bXTitleOwnLine) << "rotated";
    g.m_bHistogram = TRUE;
    // The title is 21 characters long, past the limit of 18. The rotated flag is still set from
    // the step before, so the check also shows that a histogram takes its line in spite of
    // rotation.
    g.m_astrYLabel[0] = "a first Y title of 26";
    g.DecideXTitleLine();
    EXPECT_TRUE(g.m_bXTitleOwnLine) << "histograms read the first Y title";
}

TEST(MeasureLayoutCharSizes, LabelHeightIsThatOfOneHundred) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    g.m_fAxisTitleScale = 1.5f;
    g.m_fLabelTextScale = 0.95f;
    g.m_nTextWidth = 20;
    const BaseGrph::LayoutCharSizes c = g.MeasureLayoutCharSizes();
    // As a float 0.95 lies slightly below 0.95, so the exact product is just under 19 and
    // truncates to 18. Rounding the product to float before the cast would give 19.
    EXPECT_EQ(c.labelWidth, 18) << "(int)(20 x 0.95f)";
    EXPECT_EQ(c.titleWidth, 30);
    EXPECT_EQ(c.titleHeight, 90);
    EXPECT_GT(c.labelHeight, 0);
    EXPECT_LE(c.labelHeight, 2 * kTextHeight);
    g.m_pMeasureDC = nullptr;
    EXPECT_EQ(g.MeasureLayoutCharSizes().labelHeight, 0) << "no measuring DC";
    // The chart only points at the fixture's DC, so the pointer is put back once the case without
    // a DC is done.
    g.m_pMeasureDC = &f.measure;
}

// The steps build on one another: the margins are cleared once, and later calls work on what the
// earlier ones left in the chart and in m.
TEST(ReserveYTitleAndTickRoom, StyleFourReservesTitleRoomAndMeasuresNoLabels) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    vxtest::ShowLinearSide(g, vx::kLeftYSide);
    g.m_bAnyLeftY = TRUE;
    g.m_anYAxisStyle[kAxis] = 4;
    g.m_anYAxisStyle[0] = 3;
    BaseGrph::LayoutMeasures m;
    m.chars = g.MeasureLayoutCharSizes();
    g.ClearLayoutMargins();
    g.ReserveYTitleAndTickRoom(m);
    // Two title characters, or the turned title's glyphs where they are
    // wider, as they are here.
    ASSERT_GT(m.chars.titleInkHeight, 2 * kTextWidth);
    // The title is turned, so its glyph height takes up horizontal room. It is divided by the
    // aspect and rounded up, so that a fraction of a unit is not lost.
    EXPECT_EQ(g.m_anLayoutMargins[0], int(std::ceil(float(m.chars.titleInkHeight) / g.m_fAspect)));
    EXPECT_EQ(g.m_anLayoutMargins[2], kTextWidth);
    EXPECT_TRUE(m.leftTracksDecimals);
    g.m_nTextHeight = 2 * kTextWidth;
    // The character sizes are a snapshot, so they must be measured again after each change of the
    // text height. The margins are not cleared here, which shows that the title entry is set anew
    // and can shrink.
    m.chars = g.MeasureLayoutCharSizes();
    g.ReserveYTitleAndTickRoom(m);
    EXPECT_EQ(g.m_anLayoutMargins[0], 2 * kTextWidth) << "a title font lower than two characters";
    g.m_nTextHeight = kTextHeight;
    m.chars = g.MeasureLayoutCharSizes();
    // A width left from another pass. Style 4 must wipe it, yet the call returns FALSE, so
    // dropping a stale width does not count as a change.
    g.m_anYLabelWidth[kPos] = 77;
    EXPECT_FALSE(g.MeasureYLabelWidths(m, TRUE, FALSE));
    EXPECT_EQ(g.m_anYLabelWidth[kPos], 0);
    EXPECT_EQ(g.m_anLayoutMargins[1], 0);

    g.m_anYAxisStyle[kAxis] = 0;
    // Each call compares with the width stored by the one before. The 0 left above makes this call
    // report a change, and the repeat at the end reports none because the width has settled.
    EXPECT_TRUE(g.MeasureYLabelWidths(m, FALSE, FALSE)) << "a width that differs from the last pass";
    const int width = g.MeasureYAxisLabels(kPos, vx::kLeftYSide);
    EXPECT_GT(width, 0);
    EXPECT_EQ(g.m_anYLabelWidth[kPos], width);
    EXPECT_EQ(g.m_anLayoutMargins[1], width);
    EXPECT_FALSE(g.MeasureYLabelWidths(m, FALSE, FALSE)) << "the same width again";
}

// With rotated axes the left Y side reserves its room in the first three X label entries and the
// right Y side in layout entries 3 to 5. Entry 0, which holds the left title when the axes are
// upright, must stay empty.
TEST(ReserveYTitleAndTickRoom, RotatedAxesUseTheTopAndBottomEntries) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    vxtest::ShowLinearSide(g, vx::kLeftYSide);
    vxtest::ShowLinearSide(g, vx::kRightYSide);
    g.m_bAnyLeftY = g.m_bAnyRightY = TRUE;
    g.m_bAxesRotated = TRUE;
    g.m_anRightYAxisStyle[kAxis] = 2;
    BaseGrph::LayoutMeasures m;
    m.chars = g.MeasureLayoutCharSizes();
    g.ClearLayoutMargins();
    g.ReserveYTitleAndTickRoom(m);
    EXPECT_EQ(g.m_anXLabelMargins[0], kTextHeight);
    EXPECT_EQ(g.m_anXLabelMargins[1], kTextHeight);
    EXPECT_EQ(g.m_anXLabelMargins[2], 36) << "(int)(0.6f x 60)";
    EXPECT_EQ(g.m_anLayoutMargins[3], 0) << "style 2 has no title";
    EXPECT_EQ(g.m_anLayoutMargins[4], kTextHeight);
    EXPECT_EQ(g.m_anLayoutMargins[5], 36);
    EXPECT_EQ(g.m_anLayoutMargins[9], kTextWidth);
    EXPECT_EQ(g.m_anLayoutMargins[0], 0);
}

// The width of a text upright in the margin-text font at the fixture's sizes.
int TurnedWidth(CDC& dc, const char* text, int weight) {
    // The angles are in tenths of a degree, so 900 turns the text upright. GDI measures an extent
    // along the text's own baseline whatever the angle, so cx is the length of the text and
    // becomes the height it needs on the page.
    const HFONT font = CreateFont(45, 0, 900, 900, weight, FALSE, FALSE, FALSE, 0, OUT_CHARACTER_PRECIS,
                                  CLIP_CHARACTER_PRECIS, 0, 16, "Arial");
    const HGDIOBJ old = dc.SelectObject(HGDIOBJ(font));
    const int width = dc.GetTextExtent(text, int(strlen(text))).cx;
    // A font must not be deleted while a DC has it selected, so the old one goes back first.
    dc.SelectObject(old);
    DeleteObject(font);
    return width;
}

TEST(MeasureMarginTexts, SideTextsWidenTheLabelRoomAndTurnedOnesTheRows) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    g.m_fAspect = 1.5f;
    g.m_bLabelFontBold = TRUE;
    g.m_strBottomMarginText = "Bottom margin";
    g.m_strTopMarginText = "Top margin";
    g.m_strLeftMarginText = "Left margin text";
    BaseGrph::LayoutMeasures m;
    m.chars = g.MeasureLayoutCharSizes();
    g.ClearLayoutMargins();
    g.MeasureMarginTexts(m);
    EXPECT_EQ(g.m_anLayoutMargins[4], 0) << "annotations hidden";
    g.m_bShowVertLineAnnotations = TRUE;
    g.MeasureMarginTexts(m);
    // The upright text's length plus one character width is scaled by the aspect of 1.5 and
    // truncated. With the bold label font the bottom text is expected in weight 900 and the top
    // text in 800, so the two are measured with different fonts.
    EXPECT_EQ(g.m_anLayoutMargins[4], int((TurnedWidth(f.measure, "Bottom margin", 900) + kTextWidth) * 1.5));
    EXPECT_EQ(g.m_anXLabelMargins[1], int((TurnedWidth(f.measure, "Top margin", 800) + kTextWidth) * 1.5));
    EXPECT_FALSE(m.leftTextWidened);
    g.m_bShowAnnotations = TRUE;
    // Label room far wider than the short right text. The entry must keep its value and the flag
    // stay clear, while the left text, which starts from no room, widens its own entry.
    g.m_anLayoutMargins[8] = 10000;
    g.m_strRightMarginText = "narrow";
    g.MeasureMarginTexts(m);
    EXPECT_TRUE(m.leftTextWidened);
    EXPECT_GT(g.m_anLayoutMargins[1], 0);
    EXPECT_FALSE(m.rightTextWidened) << "narrower than the labels";
    EXPECT_EQ(g.m_anLayoutMargins[8], 10000);
}

TEST(MeasureXLabelRows, LinesOfPointLabelsPlusTheGapAndTheTitle) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    BaseGrph::LayoutMeasures m;
    m.chars = g.MeasureLayoutCharSizes();
    g.m_nPointLabelLines = 2;
    g.ClearLayoutMargins();
    g.MeasureXLabelRows(m);
    EXPECT_EQ(g.m_anLayoutMargins[4], 2 * m.chars.labelHeight + 3) << "gap (int)(60 x 0.05f)";
    EXPECT_EQ(g.m_anLayoutMargins[5], kTextHeight);
    EXPECT_EQ(g.m_anLayoutMargins[3], kTextHeight);
    // Style 3 has neither labels nor a title, so after the clearing both rows stay at 0, the gap
    // included.
    g.m_nXAxisStyle = 3;
    g.ClearLayoutMargins();
    g.MeasureXLabelRows(m);
    EXPECT_EQ(g.m_anLayoutMargins[4], 0);
    EXPECT_EQ(g.m_anLayoutMargins[3], 0);
}

TEST(MeasureXLabelRows, ScientificGraphRowsAndExtraAxes) {
    SGraph g;
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    vxtest::PrepareForLabels(g, measure);
    BaseGrph::LayoutMeasures m;
    m.chars = g.MeasureLayoutCharSizes();
    g.m_bHasTopX = TRUE;
    g.ClearLayoutMargins();
    g.MeasureXLabelRows(m);
    EXPECT_EQ(g.m_anLayoutMargins[4], m.chars.labelHeight + 3);
    EXPECT_EQ(g.m_anXLabelMargins[1], m.chars.labelHeight + 3);
    EXPECT_EQ(g.m_anXLabelMargins[2], kTextHeight);

    // Turned labels on an axis in data units without a manual interval take another path: the row
    // height comes from measuring the axis labels, and the interval, kept at 100 times its value,
    // is handed back divided by 100. The gaps truncate, 4.2 to 4 at the bottom and 3.6 to 3 at the
    // top.
    g.m_nCurPointLabelOrientation = g.m_nPointLabelOrientation = 1;
    g.m_bXByPointNumber = FALSE;
    g.m_bXManualInterval = FALSE;
    g.MeasureXLabelRows(m);
    EXPECT_EQ(g.m_dXManualMajorInterval, g.m_dXMajorInterval / 100.0) << "the ticks go back in data units";
    EXPECT_EQ(g.m_anLayoutMargins[4], g.MeasureXAxisLabels(2, 0, 0, 0, 0) + 4) << "(int)(0.07f x 60)";
    EXPECT_EQ(g.m_anXLabelMargins[1], g.MeasureXAxisLabels(2, 1, 0, 0, 0) + 3) << "(int)(0.06f x 60)";
    // Back to flat labels, with cleared margins, so that the placement below starts from plain row
    // heights and not from those of the turned labels.
    g.m_nCurPointLabelOrientation = g.m_nPointLabelOrientation = 0;
    g.ClearLayoutMargins();
    g.MeasureXLabelRows(m);

    g.m_rcPlot = {0, 0, 4000, 3000};
    // The two axes sit in different slots of their arrays, neither of them the first, so an axis
    // must count without the slots before it being in use. The bottom one adds 2 x 60 + 60 + 3 =
    // 183 below the ordinary rows, the top one 2 x 60 + 3 = 123 above them.
    g.m_aExtraXAxis[1].nStyle = 0;
    g.m_aExtraTopXAxis[4].nStyle = 2;
    g.PlaceOuterMargins(m);
    const int belowAxis = m.chars.titleHeight + g.m_anLayoutMargins[4] + kTextHeight / 2;
    EXPECT_EQ(g.m_rcPlot.bottom, 3000 - belowAxis - (2 * kTextHeight + kTextHeight + 3)) << "one extra bottom axis";
    EXPECT_EQ(g.m_rcPlot.top, g.m_anXLabelMargins[0] + g.m_anXLabelMargins[1] + kTextHeight + 2 * kTextHeight + 3)
        << "one extra top axis";
    // The DC is a local declared after the chart and is destroyed before it, so the chart lets go
    // of it first.
    g.m_pMeasureDC = nullptr;
    measure.DeleteDC();
}

TEST(MeasureTurnedPointLabels, WidestLabelOnTheDeviceAspectPlusTheGap) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    BaseGrph::LayoutMeasures m;
    m.chars = g.MeasureLayoutCharSizes();
    // Turned labels run along the vertical, so the widest label is multiplied by the aspect, here
    // 2, before the gap of 3 is added.
    g.m_fAspect = 2.0f;
    g.m_strPointLabelSample = "January";
    g.m_nPointLabelHeight = kTextHeight;
    g.m_nPointLabelWidth = kTextWidth;
    g.ClearLayoutMargins();
    g.MeasureTurnedPointLabels(m);
    EXPECT_EQ(g.m_anLayoutMargins[4], 0) << "flat labels";
    g.m_bPointLabelsVertical = TRUE;
    g.MeasureTurnedPointLabels(m);
    const int widest = vx::GetWidestPointLabel(g, FALSE);
    ASSERT_GT(widest, 0);
    EXPECT_EQ(g.m_anLayoutMargins[4], 2 * widest + 3);
    g.m_bPointLabelsSlanted = TRUE;
    // The minimum for slanted labels is four label widths on the same aspect: 4 x 1000 x 2 = 8000,
    // plus the gap of 3.
    g.m_nPointLabelWidth = 1000;
    g.MeasureTurnedPointLabels(m);
    EXPECT_EQ(g.m_anLayoutMargins[4], 8000 + 3) << "at least four point-label widths";
}

TEST(SumGroupedYMargins, TheWidestGroupSetsTheLabelRoom) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    // Shown: axis 2 at position 0, axis 0 at position 1; groups {0, 1} and {2}.
    g.m_aAxisGroups.Add(2);
    // The entries are group sizes, not axis numbers.
    g.m_aAxisGroups.Add(1);
    g.m_abHasLeftY[vx::ShownPos(0)] = g.m_abHasLeftY[vx::ShownPos(1)] = TRUE;
    // Widths go by shown position but groups by axis: the 300 belongs to axis 2, alone in its
    // group, and the 100 to axis 0, whose partner axis 1 is not shown. The groups need 300 and
    // 100, and the larger one counts.
    g.m_anYLabelWidth[vx::ShownPos(0)] = 300;
    g.m_anYLabelWidth[vx::ShownPos(1)] = 100;
    BaseGrph::LayoutMeasures m;
    m.chars = g.MeasureLayoutCharSizes();
    g.SumGroupedYMargins(m);
    EXPECT_EQ(g.m_anLayoutMargins[1], 300 + 2 * kTextWidth);
    // Styles go by axis number, unlike the widths. The stored 300 and 100 stay in place, so only
    // the styles can take them out of the sum, and the entry must drop to the two character widths
    // although it was not cleared.
    g.m_anYAxisStyle[kAxis] = 3;
    g.m_anYAxisStyle[0] = 3;
    g.SumGroupedYMargins(m);
    EXPECT_EQ(g.m_anLayoutMargins[1], 2 * kTextWidth) << "no labels anywhere";
}

}  // namespace
