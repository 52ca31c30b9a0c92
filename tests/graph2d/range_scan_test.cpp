// The data range scan through the ranges it stores: widening, margins and
// their zero-crossing rules, the manual ranges and their write-back, the
// subsets' axes, the points in view, the stacked sums, and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "graph2d/model/serial_date.h"
#include "range_scan_host.h"

namespace {

using vx::testing::kNull;
using vx::testing::Margined;
using vx::testing::SetAxes;
using vx::testing::StoredRange;
using vx::testing::Widened;
using Values = std::vector<float>;

// Charts with known data go through ScanDataRanges, and the tests compare the ranges, exponents,
// flags and manual ends it stores. One table of cases covers ranges that succeed and another
// covers spans that must fail, while separate tests handle the X slots, two axes read back through
// the properties, bound limits and compressed dates. A chart is made first, then adjusted by
// writing its members, then scanned. Changes to the axis table or the right-Y counts must be
// followed by SetAxes, which derives the subset lists from them. Several tests scan more than
// once, because the scan writes results back into fields that can also serve as its input.
class RangeScanTest : public vx::testing::RangeScanHost {};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void SetZ(BaseGrph& chart, const Values& z) { chart.m_afZData.SetFromBuffer(z.data(), int(z.size())); }

// One row makes one chart. The Y values stand subset after subset, and their number divided by the
// subsets gives the points. A row with another layout leaves them empty and fills the chart in
// setup. Both functions may be null.
struct RangeCase {
    const char* what;
    WORD type;
    int subsets;
    Values y;
    Values x;
    std::function<void(BaseGrph&)> setup;
    StoredRange expected;  // the first axis's Y data range
    // For results other than the first axis's Y range. It runs after the first scan and before the
    // second.
    std::function<void(const BaseGrph&)> check;
};

const RangeCase kRangeCases[] = {
    {"equal values widen by a tenth, then take the margin", VXOT_GRAPH, 1, Values{5, 5, 5, 5}, Values{}, nullptr,
     Margined(Widened(5)), nullptr},
    {"zeros widen to -1 .. 1", VXOT_GRAPH, 1, Values{0, 0, 0, 0}, Values{}, nullptr, StoredRange{-1.1, 1.1}, nullptr},
    {"no data takes the manual pair, written back, without margin", VXOT_GRAPH, 1, Values{kNull, kNull, kNull},
     Values{}, [](BaseGrph& c) { c.m_adYManualMin[0] = 20, c.m_adYManualMax[0] = 80; }, StoredRange{20, 80},
     [](const BaseGrph& c) {
         // With no value to scan the manual pair is the range, so the write-back must leave it
         // unchanged and not add a margin to it.
         EXPECT_EQ(c.m_adYManualMin[0], 20);
         EXPECT_EQ(c.m_adYManualMax[0], 80);
     }},
    {"a zoomed chart without data keeps the last scan's range", VXOT_GRAPH, 1, Values{kNull, kNull}, Values{},
     [](BaseGrph& c) { c.m_bZoomed = TRUE, c.m_adYRawMin[0] = 3, c.m_adYRawMax[0] = 9; }, StoredRange{3, 9}, nullptr},
    {"a positive minimum that would cross zero becomes 0", VXOT_GRAPH, 1, Values{2, 102}, Values{}, nullptr,
     StoredRange{0, 107},
     [](const BaseGrph& c) {
         // The margin on 2 to 102 is 5, which would put the minimum at -3. Data that are all
         // positive must not show a negative axis, so it stops at 0, while the maximum goes to
         // 107.
         EXPECT_EQ(c.m_adYManualMin[0], 0) << "written back";
         EXPECT_EQ(c.m_adYManualMax[0], 107);
         EXPECT_EQ(c.m_adYRawMin[0], 2) << "before the margin";
     }},
    {"a negative maximum that would cross zero becomes 0", VXOT_GRAPH, 1, Values{-2, -102}, Values{}, nullptr,
     StoredRange{-107, 0}, nullptr},
    {"a minimum of exactly 0 stays", VXOT_GRAPH, 1, Values{0, 100}, Values{}, nullptr, StoredRange{0, 105}, nullptr},
    {"range mode 1 takes the manual minimum and writes back the maximum", VXOT_GRAPH, 1, Values{5, 50}, Values{},
     [](BaseGrph& c) { c.m_anYRangeMode[0] = VXRM_MIN, c.m_adYManualMin[0] = 10, c.m_adYManualMax[0] = 20; },
     StoredRange{10, 52},
     [](const BaseGrph& c) {
         EXPECT_EQ(c.m_adYManualMin[0], 10);
         // The margin is taken from the span in use, from the manual 10 to the data's 50: 5 % of
         // 40 is 2, hence 52. The data's own span of 45 would give 52.25.
         EXPECT_EQ(c.m_adYManualMax[0], 52);
     }},
    {"range mode 3 takes both manual ends without margin", VXOT_GRAPH, 1, Values{5, 50}, Values{},
     [](BaseGrph& c) { c.m_anYRangeMode[0] = VXRM_MINMAX, c.m_adYManualMin[0] = 10, c.m_adYManualMax[0] = 20; },
     StoredRange{10, 20}, nullptr},
    {"an equal manual pair moves apart", VXOT_GRAPH, 1, Values{5, 50}, Values{},
     [](BaseGrph& c) { c.m_anYRangeMode[0] = VXRM_MINMAX, c.m_adYManualMin[0] = c.m_adYManualMax[0] = 10; },
     StoredRange{10 - vx::FloatConstant(0.1f), 10 + vx::FloatConstant(0.1f)}, nullptr},
    {"a margin above 200 % is bounded", VXOT_GRAPH, 1, Values{0, 10}, Values{},
     [](BaseGrph& c) { c.m_nRangeMargin = 1000; }, StoredRange{0, 30}, nullptr},
    {"a negative margin is none", VXOT_GRAPH, 1, Values{1, 10}, Values{}, [](BaseGrph& c) { c.m_nRangeMargin = -50; },
     StoredRange{1, 10}, nullptr},
    {"a short array reads 0 past its end", VXOT_GRAPH, 1, Values{5, 6, 7}, Values{},
     [](BaseGrph& c) { c.m_nPoints = 4; }, StoredRange{0, 7.35}, nullptr},
    {"values that are not finite stay out", VXOT_GRAPH, 1, Values{1, kNaN, kInf, -kInf, 3}, Values{}, nullptr,
     StoredRange{0.9, 3.1}, nullptr},
    {"point after point, in double precision, with a right-Y subset",
     VXOT_GRAPH,
     2,
     {},
     {},
     [](BaseGrph& c) {
         // The values now alternate between the subsets, so subset 0 has 1, 2, 3 and subset 1 has
         // 100, 200, 300. Read subset after subset, both ranges would come out wrong.
         c.m_bSubsetMajor = FALSE;
         c.m_bYDouble = TRUE;
         c.m_nPoints = 3;
         const double y[] = {1, 100, 2, 200, 3, 300};
         c.m_adYData.SetFromBuffer(y, 6);
         // The count has to be set before SetAxes, which takes the last subset of the axis as the
         // right-Y one because of it.
         c.m_anRightYSubsetCount[0] = 1;
         vx::testing::SetAxes(c, {2});
     },
     StoredRange{0.9, 3.1},
     [](const BaseGrph& c) {
         EXPECT_DOUBLE_EQ(c.m_adRightYDataMin[0], 90);
         EXPECT_DOUBLE_EQ(c.m_adRightYDataMax[0], 310);
     }},
    {"code 1002 is scanned into the right Y range, 3002 into Y and top X", VXOT_SGRAPH, 2, Values{1, 3, 100, 300},
     Values{10, 20, 1000, 3000},
     [](BaseGrph& c) {
         // The first subset, Y 1 and 3, goes to the right axis, and the second, Y 100 and 300,
         // stays on the left with its X values on the top axis. The bottom X range is then left
         // with 10 to 20, and its margin of 0.5 gives 9.5.
         const UINT codes[] = {1002, 3002};
         c.m_aSubsetPlottingMethod.SetFromBuffer(codes, 2);
     },
     Margined({100, 300}),
     [](const BaseGrph& c) {
         const StoredRange right = Margined({1, 3});
         EXPECT_DOUBLE_EQ(c.m_adRightYDataMin[0], right.min);
         EXPECT_DOUBLE_EQ(c.m_adRightYDataMax[0], right.max);
         const StoredRange topX = Margined({1000, 3000});
         EXPECT_DOUBLE_EQ(c.m_dTopXDataMin, topX.min);
         EXPECT_DOUBLE_EQ(c.m_dTopXDataMax, topX.max);
         EXPECT_EQ(c.m_dXDataMin, 9.5) << "the right-Y subset's X values";
     }},
    {"a zoomed Scientific Graph in view leaves out cells on the window's edges", VXOT_SGRAPH, 1, Values{100, 5, 7, 200},
     Values{10, 12, 15, 20},
     [](BaseGrph& c) {
         c.m_bZoomed = c.m_bScaleToPointsInView = TRUE;
         // The window's ends equal the X of the first and last cells, so their Y values 100 and
         // 200 drop out and 5 and 7 remain.
         c.m_dXZoomMin = 10;
         c.m_dXZoomMax = 20;
     },
     Margined({5, 7}), nullptr},
    {"only the subsets and points in view", VXOT_GRAPH, 2, Values{1, 2, 3, 40, 50, 60}, Values{},
     [](BaseGrph& c) {
         // The chart keeps only pointers to these arrays and is scanned after this function has
         // returned, so they must outlive it. Locals would leave the pointers dangling.
         static NCUIntArray subsets, points;
         // Subset 1 at points 0 and 2 has 40 and 60. Point 7 lies beyond the three points and must
         // be skipped: reading it as 0, as past the end of a short array, would pull the minimum
         // down to 0.
         const UINT s[] = {1}, p[] = {0, 2, 7};
         subsets.SetFromBuffer(s, 1);
         points.SetFromBuffer(p, 3);
         c.m_bScaleToPointsInView = TRUE;
         c.m_paActiveSubsets = &subsets;
         c.m_pActivePoints = &points;
     },
     Margined({40, 60}), nullptr},
    {"floating bars rise from their Z values", VXOT_GRAPH, 1, Values{5, 6}, Values{},
     [](BaseGrph& c) {
         // The bars start at 1 and 2 and end at 5 and 6, so the range has to reach down to the
         // lowest start.
         c.m_bFloatingBars = TRUE;
         SetZ(c, {1, 2});
     },
     Margined({1, 6}), nullptr},
    {"contours range their Z values without margin", VXOT_SGRAPH, 1, Values{5, 6}, Values{1, 2},
     [](BaseGrph& c) {
         c.m_bAllowContourColors = TRUE;
         SetZ(c, {3, 9});
     },
     Margined({5, 6}),
     [](const BaseGrph& c) {
         // The Z ends are the data's own 3 and 9, while the Y range of the same scan still gets
         // its margin.
         EXPECT_EQ(c.m_dZMin, 3);
         EXPECT_EQ(c.m_dZMax, 9);
     }},
    {"contours without Z values range 0 .. 100", VXOT_SGRAPH, 1, Values{5, 6}, Values{1, 2},
     [](BaseGrph& c) {
         c.m_bAllowContourLines = TRUE;
         SetZ(c, {kNull, kNull});
     },
     Margined({5, 6}),
     [](const BaseGrph& c) {
         EXPECT_EQ(c.m_dZMin, 0);
         EXPECT_EQ(c.m_dZMax, 100);
     }},
    {"stacked +3 and -2 total 5 and rule out percent stacking", VXOT_GRAPH, 2, Values{3, -2}, Values{},
     [](BaseGrph& c) { c.m_bNoStacking = FALSE; }, Margined({-2, 3}),
     [](const BaseGrph& c) {
         ASSERT_NE(c.m_pdPointBuffer, nullptr);
         // The total adds magnitudes, 3 + 2 = 5, and not the signed sum of 1. The stacked range
         // keeps the signs apart, from -2 to 3, and a margin of 0.25 on each side makes it -2.25
         // to 3.25.
         EXPECT_EQ(c.m_pdPointBuffer[0], 5);
         EXPECT_TRUE(c.m_bNoPercentStacking);
         EXPECT_DOUBLE_EQ(c.m_dStackedDataMin, -2.25);
         EXPECT_DOUBLE_EQ(c.m_dStackedDataMax, 3.25);
     }},
    {"more than a hundred stacked subsets by their codes all stack",
     VXOT_GRAPH,
     150,
     std::vector<float>(150, 1.0f),
     {},
     [](BaseGrph& c) {
         c.m_bNoStacking = FALSE;
         // The temporary vector lives until the end of this statement, so its data pointer is
         // valid for the call.
         c.m_aSubsetPlottingMethod.SetFromBuffer(std::vector<UINT>(150, 4).data(), 150);
     },
     Margined(Widened(1)),
     [](const BaseGrph& c) {
         ASSERT_NE(c.m_pdPointBuffer, nullptr);
         EXPECT_EQ(c.m_pdPointBuffer[0], 150);
         // All 150 ones add up to 150, and the margin of 7.5 makes 157.5. A scan that stopped at a
         // hundred subsets would give 105.
         EXPECT_DOUBLE_EQ(c.m_dStackedDataMax, 150 + 5 / 100.0 * 150);
         EXPECT_EQ(c.m_dStackedDataMin, 0);
     }},
};

TEST_F(RangeScanTest, StoresTheRangesOfTheData) {
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.what);
        BaseGrph& chart = MakeChart(c.type, c.subsets, c.y, c.x);
        if (c.setup) c.setup(chart);
        ASSERT_TRUE(chart.ScanDataRanges());
        EXPECT_NEAR(chart.m_adYDataMin[0], c.expected.min, 1e-9);
        EXPECT_NEAR(chart.m_adYDataMax[0], c.expected.max, 1e-9);
        if (c.check) c.check(chart);
        // A second scan of the same data stores the same ranges.
        ASSERT_TRUE(chart.ScanDataRanges());
        // The first scan has overwritten manual ends with its results, so this catches a range
        // that would grow by another margin at each scan.
        EXPECT_NEAR(chart.m_adYDataMin[0], c.expected.min, 1e-9);
        EXPECT_NEAR(chart.m_adYDataMax[0], c.expected.max, 1e-9);
    }
}

TEST_F(RangeScanTest, TheGraphsXRunsOverThePointSlots) {
    BaseGrph& chart = MakeChart(VXOT_GRAPH, 1, {1, 2, 3, 4});
    ASSERT_TRUE(chart.ScanDataRanges());
    // Each point sits in the middle of a slot one unit wide, so four points run from 0.5 to 4.5
    // without a further margin.
    EXPECT_EQ(chart.m_dXDataMin, 0.5);
    EXPECT_EQ(chart.m_dXDataMax, 4.5);
    EXPECT_EQ(chart.m_dXSpan, 4);
    EXPECT_EQ(chart.m_dXManualMax, 4.5);
}

TEST_F(RangeScanTest, TwoAxesWithAMirrorWriteBackThroughTheProperties) {
    const HWND handle = AddChart(VXOT_GRAPH);
    BaseGrph& chart = Graph2D(handle);
    // Has to replace the default null value of 0, or the 0 in the third subset would count as
    // missing and the second axis would have no minimum of 0.
    chart.m_dNullValue = kNull;
    ASSERT_EQ(VXnset(handle, VXP_nSUBSETS, 3), 1);
    ASSERT_EQ(VXnset(handle, VXP_nPOINTS, 2), 1);
    const float y[] = {1, 2, 3, 4, 0, 150000};
    ASSERT_EQ(VXvset(handle, VXP_afYDATA, y, 6), 1);
    // The first axis takes subsets 0 and 1, with values 1 to 4, and the second takes subset 2,
    // with 0 and 150000.
    const UINT table[] = {2, 1};
    ASSERT_EQ(VXvset(handle, VXP_anSUBSETSPERAXIS, table, 2), 1);
    // The per-axis properties act on the working axis. The mirror set next therefore belongs to
    // the second axis, and the reads below stay on that axis until the working axis is set back to
    // 0.
    ASSERT_EQ(VXnset(handle, VXP_nWORKINGAXIS, 1), 1);
    ASSERT_EQ(VXnset(handle, VXP_bRIGHTYMIRRORSLEFT, 1), 1);
    SetAxes(chart, {2, 1});
    ASSERT_TRUE(chart.ScanDataRanges());

    const auto read = [&](UINT id) {
        double value = 0;
        // The getter reports success with 0, while the setters above report it with 1.
        EXPECT_EQ(VXvget(handle, id, &value), 0);
        return value;
    };
    const StoredRange second = Margined({0, 150000});
    EXPECT_EQ(read(VXP_dYMANUALMIN), 0) << "a minimum of 0 stays";
    EXPECT_DOUBLE_EQ(read(VXP_dYMANUALMAX), second.max);
    EXPECT_EQ(read(VXP_dRIGHTYMANUALMIN), 0);
    EXPECT_DOUBLE_EQ(read(VXP_dRIGHTYMANUALMAX), second.max);
    // The exponent is kept per axis: values up to 157500 take 3, while the first axis, with values
    // near 4, takes 0 in the same scan.
    EXPECT_EQ(VXnget(handle, VXP_nYEXPONENT), 3);
    EXPECT_EQ(VXnget(handle, VXP_nRIGHTYEXPONENT), 3);
    ASSERT_EQ(VXnset(handle, VXP_nWORKINGAXIS, 0), 1);
    const StoredRange first = Margined({1, 4});
    EXPECT_DOUBLE_EQ(read(VXP_dYMANUALMIN), first.min);
    EXPECT_DOUBLE_EQ(read(VXP_dYMANUALMAX), first.max);
    EXPECT_EQ(VXnget(handle, VXP_nYEXPONENT), 0);
    EXPECT_EQ(chart.m_adRightYDataMax[1], chart.m_adYDataMax[1]);
    EXPECT_EQ(chart.m_adRightYSpan[1], chart.m_adYSpan[1]);
}

struct FailureCase {
    const char* what;
    WORD type;
    Values x;
    std::function<void(BaseGrph&)> setup;
};

// The right axis would copy the finite left range, but its maximum is fixed by hand at minus
// infinity, so its span cannot be finite.
void MirrorWithInfiniteManualEnd(BaseGrph& c) {
    c.m_abRightYMirrorsLeft[0] = TRUE;
    c.m_anRightYRangeMode[0] = VXRM_MAX;
    c.m_adRightYManualMax[0] = -double(kInf);
}

// Both values are finite, but their difference, 3.4e308, is more than a double can hold and
// becomes infinite.
void DataBeyondTheDoubles(BaseGrph& c) {
    c.m_bYDouble = TRUE;
    const double y[] = {-1.7e308, 1.7e308};
    c.m_adYData.SetFromBuffer(y, 2);
}

// The null X value matches the case's X data, so no X is left to scan and the manual ends take
// over. Infinity minus infinity is not a number, so a check for a zero or infinite span alone
// would miss it.
void NoXAndInfiniteManualEnds(BaseGrph& c) {
    c.m_dNullXValue = kNull;
    c.m_dXManualMin = c.m_dXManualMax = kInf;
}

const FailureCase kFailureCases[] = {
    {"an X range without data and infinite manual ends", VXOT_SGRAPH, Values{kNull, kNull}, NoXAndInfiniteManualEnds},
    {"a right Y range with an infinite manual end", VXOT_GRAPH, Values{}, MirrorWithInfiniteManualEnd},
    {"a Y span beyond the doubles", VXOT_GRAPH, Values{}, DataBeyondTheDoubles},
};

TEST_F(RangeScanTest, ASpanThatIsNotFiniteAndNonZeroFailsWithTheMessage) {
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.what);
        BaseGrph& chart = MakeChart(c.type, 1, {1, 2}, c.x);
        c.setup(chart);
        EXPECT_FALSE(chart.ScanDataRanges());
        // Each failure leaves exactly one message. Looking only at the return value would miss a
        // silent or repeated one.
        EXPECT_EQ(TakeLines(), Lines({50021}));
    }
}

// The host's limits stay as set; the limits in use follow the data, which
// are rescaled once, not at every scan.
TEST_F(RangeScanTest, BoundLimitsStayPutOverRepeatedScans) {
    for (BOOL rescales : {FALSE, TRUE}) {
        SCOPED_TRACE(rescales ? "rescaled data" : "labels divided");
        BaseGrph& chart = MakeChart(VXOT_GRAPH, 1, {0, 150000});
        chart.m_bExponentScalesData = rescales;
        chart.m_nBoundZoneMode = 3;
        chart.m_dUpperBound = 120000;
        chart.m_dLowerBound = 10000;
        // The maximum of 150000 gives exponent 3. Rescaled data are divided by 1000, so the limit
        // in use becomes 120. Without rescaling only the labels are divided and the limit stays at
        // 120000.
        const double inUse = rescales ? 120000 * 1e-3 : 120000;
        // If a scan rescaled the limit in use instead of starting again from the host's value, the
        // second pass would give 0.12.
        for (int scan = 0; scan < 3; ++scan) {
            ASSERT_TRUE(chart.ScanDataRanges());
            EXPECT_EQ(chart.m_dUpperBound, 120000);
            EXPECT_EQ(chart.m_dLowerBound, 10000);
            EXPECT_DOUBLE_EQ(chart.m_dUpperBoundInUse, inUse);
            EXPECT_EQ(chart.m_anYExponent[0], 3);
        }
        EXPECT_TRUE(chart.m_abBoundZoneVisible[0]);
        EXPECT_TRUE(chart.m_abBoundZoneVisible[1]);
    }
}

// Weekends and day hours of a compressed date axis in the chart's own
// serial-date mode: 7 March 2005 is a Monday, the 13th the Sunday after.
TEST_F(RangeScanTest, CompressedDateAxisDecodesInTheChartsDateMode) {
    for (int mode : {VXSD_EPOCH1899, VXSD_EPOCH0001}) {
        SCOPED_TRACE(mode);
        const auto serial = [mode](int day, double hours) {
            double value = 0;
            EXPECT_TRUE(vx::CreateSerialDate(value, VXDATEPARTS{3, day, 105, 0, 0, 0, 0, 0}, mode));
            return value + hours / 24;
        };
        // Both X values lie at noon because the chart stores them as floats: a half is still exact
        // for day counts below 8388608, so the conversion cannot shift the day.
        BaseGrph& chart = MakeChart(VXOT_SGRAPH, 1, {1, 2}, {float(serial(7, 12)), float(serial(15, 12))});
        chart.m_nDateMode = mode;
        chart.m_bCompressedDateAxis = TRUE;
        // The day bounds are fractions of a day. 9.5 / 24 has to come back as 9:30, and 16.25 / 24
        // as 16:15.
        chart.m_dDateStart = 9.5 / 24;
        chart.m_dDateDayEnd = 16.25 / 24;
        ASSERT_TRUE(chart.ScanDataRanges());
        // The data run from the 7th to the 15th, and the stored day is a whole serial number
        // without a time of day. A scan that decoded it in the other date mode would land on
        // another weekday.
        EXPECT_EQ(chart.m_nFirstWeekendDay, int(serial(13, 0)));
        EXPECT_EQ(chart.m_nDayStartHour, 9);
        EXPECT_EQ(chart.m_nDayStartMinute, 30);
        EXPECT_EQ(chart.m_nDayEndHour, 16);
        EXPECT_EQ(chart.m_nDayEndMinute, 15);
        EXPECT_EQ(chart.m_nXExponent, 0) << "a date axis takes no exponent";
    }
}

// Generated dates keep the host's full date start; the day starts at the
// series' time of day, midnight for hours that fill whole days.
TEST_F(RangeScanTest, CompressedDaysStartAtTheGeneratedSeriesTimeOfDay) {
    struct Case {
        int step, stepsPerDay, hour, minute;
    } cases[] = {{30, 13, 9, 30}, {60, 24, 0, 0}};
    // Thirteen steps of 30 minutes cover 6.5 hours, so the day starts at the series' own 9:30.
    // Twenty-four steps of 60 minutes fill the day, so it starts at midnight although the series
    // begins at 9:30.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        BaseGrph& chart = MakeChart(VXOT_GRAPH, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        chart.m_afXData.RemoveAll();
        chart.m_nDateMode = VXSD_EPOCH1899;
        chart.m_bCompressedDateAxis = TRUE;
        ASSERT_TRUE(vx::CreateSerialDate(chart.m_dDateStart, VXDATEPARTS{3, 7, 105, 9, 30, 0, 0, 0}, VXSD_EPOCH1899));
        chart.m_dDateDayEnd = 16.25 / 24;
        chart.m_nDateStep = c.step;
        chart.m_nDateStepsPerDay = c.stepsPerDay;
        // The start, step and steps per day must be set before the dates are generated from them.
        // The flag below is cleared afterwards so that the scan uses these X values and not the
        // point numbers.
        chart.GenerateDateXValues();
        chart.m_bXByPointNumber = FALSE;
        ASSERT_TRUE(chart.ScanDataRanges());
        EXPECT_EQ(chart.m_nDayStartHour, c.hour);
        EXPECT_EQ(chart.m_nDayStartMinute, c.minute);
        // The gap is the part of a day left out between two days' data. From 9:30 to 16:15 is 6.75
        // hours, so it is 1 - 6.75 / 24 = 0.71875, and from midnight to 16:15 it is about 0.323.
        EXPECT_NEAR(chart.m_dDayGap, 1 - (16.25 - c.hour - c.minute / 60.0) / 24, 1e-9);
    }
}

}  // namespace
