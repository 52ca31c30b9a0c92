// Tick intervals of whole axes: which fields each kind reads and writes
// (by shown position or by axis number, with the axes {2, 0} in view), the
// fit loop and its fallback, the limits, the label formats and decimals,
// and the write-back that the host reads through the manual-interval ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <limits>
#include <string>

#include "graph2d/image_axes_host.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;

constexpr ShownPos kFirst{0};
constexpr ShownPos kSecond{1};

template <size_t N>
std::string Text(const std::array<char, N>& field) {
    return field.data();
}

class TickIntervalsTest : public vx::testing::ImageAxesHost {
protected:
    // A Scientific Graph with the axes 2 and 0 in view, labels without size
    // (so nothing is too dense) and 300-unit axes whose scales give X and
    // axis 2 a span of 3 and axis 0 a span of 30.
    BaseGrph& ScaledGraph(WORD type = VXOT_SGRAPH) {
        BaseGrph& g = NewGraph(type);
        g.m_bXByPointNumber = FALSE;
        ShowAxes(g, {2, 0});
        g.m_nLogicalWidth = g.m_nImageWidth;
        g.m_nXAxisLength = 300;
        g.m_dXSpan = 3.0;
        g.m_dXUnitsToLogical = 100.0;
        for (int i : {0, 1}) g.m_anYAxisLength[ShownPos(i)] = 300;
        g.m_adYSpan = {3.0, 30.0};
        g.m_adYScale[kFirst] = 100.0;
        g.m_adYScale[kSecond] = 10.0;
        return g;
    }

    static void SetManualY(BaseGrph& g, size_t axis, double major, double minor) {
        g.m_abYManualInterval[axis] = TRUE;
        g.m_adYManualMajorInterval[axis] = major;
        g.m_adYManualMinorInterval[axis] = minor;
    }

    double ReadDouble(UINT id) {
        double value = 0.0;
        EXPECT_EQ(VXvget(chart, id, &value), 0);
        return value;
    }
};

TEST_F(TickIntervalsTest, EachYKindReadsSettingsByAxisAndWritesResultsByPosition) {
    BaseGrph& g = ScaledGraph();
    g.m_abHasRightY[kSecond] = TRUE;
    g.m_adRightYSpan[1] = 30.0;
    g.m_adRightYScale[kSecond] = 10.0;
    SetManualY(g, 0, 0.25, 0.05);
    g.m_anYMinDecimals[0] = 4;
    g.m_anRightYMinDecimals[2] = 4;
    g.ComputeTicks(1, BaseGrph::kTicksLeftY);
    g.ComputeTicks(0, BaseGrph::kTicksLeftY);
    g.ComputeTicks(1, BaseGrph::kTicksRightY);
    // Position 1 is axis 0: manual 0.25 with four decimals at least.
    EXPECT_EQ(g.m_adYMajorInterval[kSecond], 25.0);
    EXPECT_EQ(g.m_adYMinorInterval[kSecond], 5.0);
    EXPECT_EQ(g.m_anYDecimals[kSecond], 3);
    EXPECT_EQ(Text(g.m_aszYLabelFormat[kSecond]), "%.4f");
    // Position 0 is axis 2: automatic, 6 intervals of 0.5 over its span of 3.
    EXPECT_EQ(g.m_adYMajorInterval[kFirst], 50.0);
    EXPECT_EQ(g.m_adYMinorInterval[kFirst], 10.0);
    EXPECT_EQ(g.m_anYDecimals[kFirst], 2);
    EXPECT_EQ(Text(g.m_aszYLabelFormat[kFirst]), "%.1f");
    // The right side of axis 0: automatic, 6 intervals of 5.
    EXPECT_EQ(g.m_adRightYMajorInterval[kSecond], 500.0);
    EXPECT_EQ(g.m_anRightYDecimals[kSecond], 0);
    EXPECT_EQ(Text(g.m_aszRightYLabelFormat[kSecond]), "%.0f");
}

TEST_F(TickIntervalsTest, OnlyTheBottomXAxisGetsZeroPaddedLabels) {
    BaseGrph& g = ScaledGraph();
    g.m_bXLabelZeroPad = TRUE;
    g.m_bXManualInterval = TRUE;
    g.m_dXManualMajorInterval = 0.25;
    g.m_bTopXManualInterval = TRUE;
    g.m_dTopXManualMajorInterval = 0.25;
    g.ComputeTicks(0, BaseGrph::kTicksX);
    g.ComputeTicks(0, BaseGrph::kTicksTopX);
    EXPECT_EQ(Text(g.m_szXLabelFormat), "%03.2f");
    EXPECT_EQ(g.m_nXDecimals, 3);
    EXPECT_EQ(Text(g.m_szTopXLabelFormat), "%.2f");
    EXPECT_EQ(g.m_nTopXDecimals, 3);
}

TEST_F(TickIntervalsTest, FractionLabelsBendTheIntervalAndKeepThreeDecimals) {
    BaseGrph& g = ScaledGraph();
    SetManualY(g, 0, 0.2, 0.05);
    g.m_anYFractionLabels[0] = 1;
    g.ComputeTicks(1, BaseGrph::kTicksLeftY);
    EXPECT_EQ(g.m_adYMajorInterval[kSecond], 25.0);
    EXPECT_EQ(g.m_adYMinorInterval[kSecond], 6.25);
    EXPECT_EQ(Text(g.m_aszYLabelFormat[kSecond]), "%.3f");
    EXPECT_EQ(g.m_anYDecimals[kSecond], 4);
    // Fractions are by axis number: axis 2 at position 0 is not bent.
    SetManualY(g, 2, 0.2, 0.05);
    g.ComputeTicks(0, BaseGrph::kTicksLeftY);
    EXPECT_EQ(g.m_adYMajorInterval[kFirst], 20.0);
}

TEST_F(TickIntervalsTest, TheIntervalCountLimitWidensUntilTheAxisHoldsNoMore) {
    BaseGrph& g = ScaledGraph();
    // Span 1000 on 10000 units: 100 start intervals of 100 units.
    g.m_adYSpan = {1000.0, 1000.0};
    for (int i : {0, 1}) {
        g.m_anYAxisLength[ShownPos(i)] = 10000;
        g.m_adYScale[ShownPos(i)] = 1.0;
    }
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 0), 1);
    ASSERT_EQ(VXnset(chart, VXP_nYMAXMAJORINTERVALS, 60), 1);
    g.ComputeTicks(0, BaseGrph::kTicksLeftY);
    g.ComputeTicks(1, BaseGrph::kTicksLeftY);
    EXPECT_EQ(g.m_adYMajorInterval[kFirst], 1e5);  // 10 intervals: the default 14
    EXPECT_EQ(g.m_adYMinorInterval[kFirst], 5e4);
    EXPECT_EQ(g.m_adYMajorInterval[kSecond], 2e4);  // 50 intervals: axis 0's 60
    EXPECT_EQ(g.m_adYMinorInterval[kSecond], 5e3);
}

TEST_F(TickIntervalsTest, WholeIntervalsWidenBelowOneDataUnit) {
    struct Case {
        bool pixelSpace;
        double minor;
    };
    for (const Case& c : {Case{true, 50.0}, Case{false, 20.0}}) {
        SCOPED_TRACE(c.pixelSpace);
        BaseGrph& g = ScaledGraph();
        // A span of 1 starts at 0.1: 10, then 20, 50, 100 in the pixel space.
        g.m_adYSpan[0] = 1.0;
        g.m_adYScale[kFirst] = 1.0;
        g.m_anYAxisLength[kFirst] = 1;
        ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 2), 1);
        ASSERT_EQ(VXnset(chart, VXP_bYWHOLEINTERVALS, 1), 1);
        if (!c.pixelSpace) g.m_nLogicalWidth = g.m_nImageWidth * 2;
        g.ComputeTicks(0, BaseGrph::kTicksLeftY);
        EXPECT_EQ(g.m_adYMajorInterval[kFirst], 100.0);
        EXPECT_EQ(g.m_adYMinorInterval[kFirst], c.minor);
        EXPECT_EQ(Text(g.m_aszYLabelFormat[kFirst]), "%.0f");
    }
}

TEST_F(TickIntervalsTest, CrowdedLabelsWidenTheIntervalAndAGraphsXAxisKeepsItsStart) {
    struct Case {
        WORD type;
        int textWidth;
        int length;
        double major;
        double minor;
    };
    // Span 300: start 5 data units.  Labels of 10 units need 70 per step:
    // one widening.  Labels of 100 units need 700 on an axis of no length,
    // which every step overfills or crowds: the fit gives up after 50
    // iterations and takes the fallback of 100 units.
    const Case cases[] = {
        {VXOT_SGRAPH, 10, 1000, 1e4, 5e3},
        {VXOT_SGRAPH, 100, 0, 1e4, 2e3},
        {VXOT_GRAPH, 100, 0, 5e3, 1e3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.textWidth);
        BaseGrph& g = ScaledGraph(c.type);
        g.m_dXSpan = 300.0;
        g.m_dXUnitsToLogical = 1.0;
        g.m_nXAxisLength = c.length;
        g.m_nTextWidth = c.textWidth;
        g.ComputeTicks(0, BaseGrph::kTicksX);
        EXPECT_EQ(g.m_dXMajorInterval, c.major);
        EXPECT_EQ(g.m_dXMinorInterval, c.minor);
    }
}

TEST_F(TickIntervalsTest, AYAxisTurnsBackOnItsFirstWidening) {
    BaseGrph& g = ScaledGraph();
    // Span 10 starts at 1 unit, 10 logical: too low for labels 7 high; 2
    // units are a step longer than the 30-unit axis allows, so it narrows
    // back to 1 unit and stops.
    g.m_adYSpan[0] = 10.0;
    g.m_adYScale[kFirst] = 10.0;
    g.m_anYAxisLength[kFirst] = 30;
    g.m_nTextHeight = 7;
    g.ComputeTicks(0, BaseGrph::kTicksLeftY);
    EXPECT_EQ(g.m_adYMajorInterval[kFirst], 100.0);
    EXPECT_EQ(g.m_adYMinorInterval[kFirst], 50.0);
}

TEST_F(TickIntervalsTest, AxesWithoutLengthScaleOrNumberSpanEndTheirLoops) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        void (*spoil)(BaseGrph&);
        double major;
        const char* format;
    };
    // The axis of span 3 takes 0.5 when nothing is spoilt.
    const Case cases[] = {
        {"scale 0", [](BaseGrph& g) { g.m_adYScale[kFirst] = 0.0; }, 50.0, "%.1f"},
        {"scale 0 with labels that never fit",
         [](BaseGrph& g) {
             g.m_adYScale[kFirst] = 0.0;
             g.m_nTextHeight = 10;
         },
         100.0, "%.0f"},
        {"length 0", [](BaseGrph& g) { g.m_anYAxisLength[kFirst] = 0; }, 1.0, "%.2f"},
        {"negative count limit", [](BaseGrph& g) { g.m_anYMaxMajorIntervals[2] = -5; }, 50.0, "%.1f"},
        {"infinite span", [](BaseGrph& g) { g.m_adYSpan[0] = std::numeric_limits<double>::infinity(); }, inf, "%.0f"},
        {"undefined span", [](BaseGrph& g) { g.m_adYSpan[0] = std::nan(""); }, inf, "%.0f"},
        {"whole intervals on an undefined span",
         [](BaseGrph& g) {
             g.m_adYSpan[0] = std::nan("");
             g.m_abYWholeIntervals[2] = TRUE;
         },
         inf, "%.0f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = ScaledGraph();
        c.spoil(g);
        g.ComputeTicks(0, BaseGrph::kTicksLeftY);
        EXPECT_EQ(g.m_adYMajorInterval[kFirst], c.major);
        EXPECT_EQ(Text(g.m_aszYLabelFormat[kFirst]), c.format);
    }
}

TEST_F(TickIntervalsTest, TheColourAxisStoresItsSpanAndAZeroSpanEndsAtTheSmallestPower) {
    BaseGrph& g = ScaledGraph();
    g.m_dZMin = 2.0;
    g.m_dZMax = 5.0;
    g.ComputeTicks(0, BaseGrph::kTicksZ);
    EXPECT_EQ(g.m_dZSpan, 3.0);
    EXPECT_EQ(g.m_dZMajorInterval, 50.0);
    EXPECT_EQ(Text(g.m_szZLabelFormat), "%.1f");
    g.m_dZManualInterval = 0.25;
    g.ComputeTicks(0, BaseGrph::kTicksZ);
    EXPECT_EQ(g.m_dZMajorInterval, 25.0);
    EXPECT_EQ(g.m_dZMinorInterval, 25.0);
    g.m_dZManualInterval = 0.0;
    g.m_dZMax = 2.0;
    g.ComputeTicks(0, BaseGrph::kTicksZ);
    EXPECT_EQ(g.m_dZSpan, 0.0);
    EXPECT_EQ(g.m_dZMajorInterval, 100.0 * std::pow(10.0, -307));
    EXPECT_EQ(Text(g.m_szZLabelFormat), "%.0f");
    EXPECT_EQ(g.m_nZDecimals, 0);
}

TEST_F(TickIntervalsTest, AnIndexOrKindBeyondTheAxesChangesNothing) {
    BaseGrph& g = ScaledGraph();
    const auto yMajor = g.m_adYMajorInterval;
    const auto rightYMajor = g.m_adRightYMajorInterval;
    const auto extraMajor = g.m_adExtraXMajorInterval;
    const auto extraTopMajor = g.m_adExtraTopXMajorInterval;
    for (auto [index, kind] : {std::pair{2, 1}, {-1, 2}, {5, 5}, {-1, 6}, {0, 7}, {0, -1}}) g.ComputeTicks(index, kind);
    EXPECT_TRUE(std::equal(yMajor.begin(), yMajor.end(), g.m_adYMajorInterval.begin()));
    EXPECT_TRUE(std::equal(rightYMajor.begin(), rightYMajor.end(), g.m_adRightYMajorInterval.begin()));
    EXPECT_EQ(g.m_adExtraXMajorInterval, extraMajor);
    EXPECT_EQ(g.m_adExtraTopXMajorInterval, extraTopMajor);
}

TEST_F(TickIntervalsTest, AutomaticIntervalsReadBackThroughTheManualIntervalIds) {
    BaseGrph& g = ScaledGraph();
    g.ComputeAllTicks();
    EXPECT_EQ(ReadDouble(VXP_dXMANUALMAJOR), 0.5);
    EXPECT_EQ(ReadDouble(VXP_dXMANUALMINOR), 0.1);
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 0), 1);
    EXPECT_EQ(ReadDouble(VXP_dYMANUALMAJOR), 5.0);
    EXPECT_EQ(ReadDouble(VXP_dYMANUALMINOR), 1.0);
    ASSERT_EQ(VXnset(chart, VXP_nWORKINGAXIS, 2), 1);
    EXPECT_EQ(ReadDouble(VXP_dYMANUALMAJOR), 0.5);
    // A manual axis keeps what the host set.
    const double major = 0.75;
    ASSERT_EQ(VXvset(chart, VXP_dYMANUALMAJOR, &major, 1), 1);
    ASSERT_EQ(VXnset(chart, VXP_bYMANUALINTERVAL, 1), 1);
    g.m_adYSpan[0] = 30.0;
    g.ComputeAllTicks();
    EXPECT_EQ(ReadDouble(VXP_dYMANUALMAJOR), 0.75);
    EXPECT_EQ(g.m_adYMajorInterval[kFirst], 75.0);
}

TEST_F(TickIntervalsTest, LogarithmicAxesWithMantissaLabelsStepByDecades) {
    BaseGrph& g = ScaledGraph();
    g.m_bXLog = TRUE;
    g.m_abYLog[kFirst] = TRUE;
    g.m_adYMajorInterval[kFirst] = 7.0;
    g.ComputeAllTicks();
    EXPECT_EQ(g.m_dXMajorInterval, 100.0);
    EXPECT_EQ(g.m_dXMinorInterval, 100.0);
    EXPECT_EQ(ReadDouble(VXP_dXMANUALMAJOR), 1.0);  // the default: nothing written back
    EXPECT_EQ(g.m_adYMajorInterval[kFirst], 7.0);   // nothing computed
    // Without mantissa labels the decades are computed and print no decimals.
    g.m_bLogMantissaLabels = FALSE;
    g.m_bXManualInterval = TRUE;
    g.m_dXManualMajorInterval = 0.25;
    g.ComputeAllTicks();
    EXPECT_EQ(g.m_dXMajorInterval, 25.0);
    EXPECT_EQ(Text(g.m_szXLabelFormat), "%.2f");
    EXPECT_EQ(g.m_nXDecimals, 0);
    EXPECT_EQ(g.m_adYMajorInterval[kFirst], 50.0);
    EXPECT_EQ(g.m_anYDecimals[kFirst], 0);
}

TEST_F(TickIntervalsTest, ExtraAxesInViewOverwriteTheDecimalsOfTheirSide) {
    BaseGrph& g = ScaledGraph();
    g.m_bXManualInterval = TRUE;
    g.m_dXManualMajorInterval = 0.25;
    g.m_adExtraXSpan[3] = 3000.0;
    g.m_adExtraXScale[3] = 0.1;
    g.ComputeAllTicks();
    EXPECT_EQ(g.m_nXDecimals, 3);  // the hidden extra axes are not computed
    g.m_aExtraXAxis[3].nStyle = 0;
    g.ComputeAllTicks();
    EXPECT_EQ(g.m_adExtraXMajorInterval[3], 5e4);
    EXPECT_EQ(Text(g.m_aszExtraXLabelFormat[3]), "%.0f");
    EXPECT_EQ(g.m_nXDecimals, 0);
    EXPECT_EQ(Text(g.m_szXLabelFormat), "%.2f");
}

TEST_F(TickIntervalsTest, PointNumberAndDateXAxesKeepTheirOwnSteps) {
    BaseGrph& g = ScaledGraph();
    g.m_nDateMode = VXSD_EPOCH1899;
    g.ComputeAllTicks();
    EXPECT_EQ(g.m_dXMajorInterval, 100.0);
    EXPECT_EQ(ReadDouble(VXP_dXMANUALMAJOR), 0.5);  // written back before the date step
    g.m_bXByPointNumber = TRUE;
    g.m_dXMajorInterval = 7.0;
    g.m_bAllowContourColors = TRUE;
    g.ComputeAllTicks();
    EXPECT_EQ(g.m_dXMajorInterval, 7.0);
    EXPECT_EQ(g.m_dZSpan, 1.0);  // not computed either
    EXPECT_EQ(g.m_adYMajorInterval[kFirst], 50.0);
}

}  // namespace
