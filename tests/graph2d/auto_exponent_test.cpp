// The automatic exponent and the logarithmic decision of the range scan:
// which exponent each range takes, which axes turn logarithmic, and the
// data rescaled in place while the exponent rescales them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "range_scan_host.h"

namespace {

// These tests drive the range scan on small charts and read its decisions straight from the
// chart's members. The order is the same in nearly all of them: MakeChart builds the chart from a
// type, a subset count and its values, the test overwrites settings, and ScanDataRanges then works
// with both. A setting changed after the scan would not count. One test calls ScaleDataByExponent
// directly instead, to see which subsets each kind reaches.
class AutoExponentTest : public vx::testing::RangeScanHost {};

using Values = std::vector<float>;

// One row of the table: the values of a single subset, an optional change to the chart before the
// scan, and the results expected for axis 0 and X. The exponents are powers of ten, so 3 stands
// for thousands.
struct ExponentCase {
    const char* what;
    WORD type;
    Values y;
    Values x;
    std::function<void(BaseGrph&)> setup;
    int yExponent;
    bool yLog;
    int xExponent;
};

// Takes a plain int so that a row can also store a value outside the VXSC codes, such as 7.
void ScaleControl(BaseGrph& c, int control) { c.m_anYScaleControl[0] = control; }

// The exponents expected here are multiples of three, and the largest magnitude decides: 0.001 to
// 0.004 takes -3, but a maximum of 0.01 takes 0 despite the same minimum. Rows that turn
// logarithmic expect exponent 0.
const ExponentCase kExponentCases[] = {
    {"123456 takes 3", VXOT_GRAPH, Values{0, 123456}, Values{}, nullptr, 3, false, 0},
    {"2.5e7 takes 6", VXOT_GRAPH, Values{2.5e7f}, Values{}, nullptr, 6, false, 0},
    {"negative values by their size", VXOT_GRAPH, Values{-150000, -10}, Values{}, nullptr, 3, false, 0},
    {"0.005 takes -3", VXOT_GRAPH, Values{0.005f}, Values{}, nullptr, -3, false, 0},
    {"0.0005 takes -6", VXOT_GRAPH, Values{0.0005f}, Values{}, nullptr, -6, false, 0},
    {"0.001 .. 0.004 takes -3", VXOT_GRAPH, Values{0.001f, 0.004f}, Values{}, nullptr, -3, false, 0},
    {"0.01 takes none", VXOT_GRAPH, Values{0.001f, 0.01f}, Values{}, nullptr, 0, false, 0},
    {"no exponent without the automatic exponent", VXOT_GRAPH, Values{0, 123456}, Values{},
     [](BaseGrph& c) { c.m_bAutoExponent = FALSE; }, 0, false, 0},
    {"a manual exponent stays in effect", VXOT_GRAPH, Values{1, 10}, Values{},
     [](BaseGrph& c) { c.m_anYManualExponent[0] = 6; }, 6, false, 0},
    {"a Graph's X takes no exponent", VXOT_GRAPH, std::vector<float>(200000, 1.0f), {}, nullptr, 0, false, 0},
    {"a Scientific Graph's X does", VXOT_SGRAPH, Values{1, 2}, Values{0, 150000}, nullptr, 0, false, 3},
    {"1 .. 5000 is logarithmic under automatic scale control", VXOT_GRAPH, Values{1, 5000}, Values{},
     [](BaseGrph& c) { ScaleControl(c, VXSC_AUTO); }, 0, true, 0},
    {"1 .. 1000 stays linear", VXOT_GRAPH, Values{1, 1000}, Values{}, [](BaseGrph& c) { ScaleControl(c, VXSC_AUTO); },
     0, false, 0},
    {"a logarithmic scale control takes positive data", VXOT_GRAPH, Values{1, 10}, Values{},
     [](BaseGrph& c) { ScaleControl(c, VXSC_LOG); }, 0, true, 0},
    {"a minimum of 0 stays linear", VXOT_GRAPH, Values{0, 100}, Values{},
     [](BaseGrph& c) { ScaleControl(c, VXSC_LOG); }, 0, false, 0},
    {"a scale control outside the codes stays linear", VXOT_GRAPH, Values{1, 1e6f}, Values{},
     [](BaseGrph& c) { ScaleControl(c, 7); }, 6, false, 0},
    {"bound zones with a lower limit of 0 stay linear", VXOT_GRAPH, Values{1, 100}, Values{},
     [](BaseGrph& c) {
         ScaleControl(c, VXSC_LOG);
         c.m_nBoundZoneMode = 1;
         // Only the upper limit is set. The data, 1 to 100, are positive, so it is the lower limit
         // that keeps this axis linear.
         c.m_dUpperBound = 50;
     },
     0, false, 0},
    {"bound zones with positive limits stay logarithmic", VXOT_GRAPH, Values{1, 100}, Values{},
     [](BaseGrph& c) {
         ScaleControl(c, VXSC_LOG);
         c.m_nBoundZoneMode = 1;
         c.m_dUpperBound = 50;
         // The one difference from the row before, which makes this limit alone responsible for
         // the logarithmic result.
         c.m_dLowerBound = 2;
     },
     0, true, 0},
};

TEST_F(AutoExponentTest, ChoosesExponentsAndLogarithmicScales) {
    for (const ExponentCase& c : kExponentCases) {
        SCOPED_TRACE(c.what);
        BaseGrph& chart = MakeChart(c.type, 1, c.y, c.x);
        // Rows with nullptr leave the function empty, and calling an empty std::function throws.
        if (c.setup) c.setup(chart);
        ASSERT_TRUE(chart.ScanDataRanges());
        EXPECT_EQ(chart.m_anYExponent[0], c.yExponent);
        EXPECT_EQ(bool(chart.m_abYLogComputed[0]), c.yLog);
        EXPECT_EQ(chart.m_nXExponent, c.xExponent);
    }
}

TEST_F(AutoExponentTest, LogarithmicRangesAreInDecadesAndWriteBackTheirValues) {
    BaseGrph& chart = MakeChart(VXOT_GRAPH, 1, {1, 100});
    ScaleControl(chart, VXSC_LOG);
    ASSERT_TRUE(chart.ScanDataRanges());
    // Raw limits are exponents of ten: 1 becomes 0 and 100 becomes 2. The data maximum lies 0.1
    // decade higher, and the manual maximum gets it back as a value, 10^2.1 or about 125.9.
    EXPECT_EQ(chart.m_adYRawMin[0], 0);
    EXPECT_EQ(chart.m_adYRawMax[0], 2);
    EXPECT_DOUBLE_EQ(chart.m_adYDataMax[0], 2.1);
    EXPECT_DOUBLE_EQ(chart.m_adYManualMax[0], std::pow(10.0, 2.1));
}

TEST_F(AutoExponentTest, RescaledDataCarryTheExponentOnce) {
    for (BOOL rescales : {FALSE, TRUE}) {
        SCOPED_TRACE(rescales ? "rescaled data" : "labels divided");
        BaseGrph& chart = MakeChart(VXOT_GRAPH, 1, {10, 150000, vx::testing::kNull});
        chart.m_bExponentScalesData = rescales;
        // Written as a float product, not as 150, because the comparison below is exact and must
        // round as the stored data do.
        const float top = rescales ? 150000 * 0.001f : 150000;
        // The second scan meets data already rescaled to about 150. It must still report exponent
        // 3 and leave them alone; applying the factor again would give 0.15.
        for (int scan = 0; scan < 2; ++scan) {
            ASSERT_TRUE(chart.ScanDataRanges());
            EXPECT_EQ(chart.m_anYExponent[0], 3);
            EXPECT_EQ(chart.m_afYData.GetAt(1), top);
            EXPECT_EQ(chart.m_afYData.GetAt(0), rescales ? 10 * 0.001f : 10);
            EXPECT_EQ(chart.m_afYData.GetAt(2), vx::testing::kNull) << "null values stay";
        }
    }
}

// A right Y axis that only mirrors the left one has no data of its own to
// rescale: the left subsets are rescaled once.
TEST_F(AutoExponentTest, AMirrorIsNotRescaledASecondTime) {
    BaseGrph& chart = MakeChart(VXOT_GRAPH, 1, {0, 150000});
    chart.m_bExponentScalesData = TRUE;
    chart.m_abRightYMirrorsLeft[0] = TRUE;
    ASSERT_TRUE(chart.ScanDataRanges());
    // A second pass for the right axis would leave 0.15 here. The mirror still reports the same
    // exponent and data maximum as the left axis.
    EXPECT_EQ(chart.m_afYData.GetAt(1), 150000 * 0.001f);
    EXPECT_EQ(chart.m_anYExponent[0], 3);
    EXPECT_EQ(chart.m_anRightYExponent[0], 3);
    EXPECT_EQ(chart.m_adRightYDataMax[0], chart.m_adYDataMax[0]);
}

TEST_F(AutoExponentTest, RescalingReachesTheSubsetsOfEachKind) {
    // Subset 0 on the left Y axis, 1 on the right Y axis and the top X axis.
    BaseGrph& chart = MakeChart(VXOT_SGRAPH, 2, {1, 2, 3, 4}, {10, 20, 30, 40});
    const UINT codes[] = {0, 2002};
    chart.m_aSubsetPlottingMethod.SetFromBuffer(codes, 2);
    // Returns the four Y values, then the four X values, two per subset. The calls share one
    // chart, so their changes add up and the expectations below hold only in this order.
    const auto scaled = [&](int kind) {
        chart.ScaleDataByExponent(0, kind, 10);
        std::vector<float> all;
        for (int i = 0; i < 4; ++i) all.push_back(chart.m_afYData.GetAt(i));
        for (int i = 0; i < 4; ++i) all.push_back(chart.m_afXData.GetAt(i));
        return all;
    };
    // Kind 1 reaches the left Y values, 3 the right Y values, 0 the X values of subset 0 and 4
    // those of subset 1 on the top axis.
    EXPECT_EQ(scaled(1), (std::vector<float>{10, 20, 3, 4, 10, 20, 30, 40}));
    EXPECT_EQ(scaled(3), (std::vector<float>{10, 20, 30, 40, 10, 20, 30, 40}));
    EXPECT_EQ(scaled(0), (std::vector<float>{10, 20, 30, 40, 100, 200, 30, 40}));
    EXPECT_EQ(scaled(4), (std::vector<float>{10, 20, 30, 40, 100, 200, 300, 400}));
    EXPECT_EQ(scaled(5), (std::vector<float>{10, 20, 30, 40, 100, 200, 300, 400})) << "no such kind";
}

TEST_F(AutoExponentTest, TheGraphKeepsItsWidestValueText) {
    BaseGrph& chart = MakeChart(VXOT_GRAPH, 1, {-12.5f, 3});
    ASSERT_TRUE(chart.ScanDataRanges());
    // Length counts, not size: the sign makes this text longer than the five characters of
    // "3.000".
    EXPECT_EQ(chart.m_nWidestValueLen, 7);  // "-12.500"
    EXPECT_EQ(chart.m_dWidestValue, -12.5);
    // Values above 1e31 take more than the 35-character text and do not count.
    BaseGrph& huge = MakeChart(VXOT_GRAPH, 1, {1, 2e32f});
    // Without an exponent 2e32 keeps its full length: 33 digits, the point and three decimals make
    // 37 characters.
    huge.m_bAutoExponent = FALSE;
    ASSERT_TRUE(huge.ScanDataRanges());
    EXPECT_EQ(huge.m_nWidestValueLen, 5);  // "1.000" of the minimum
}

}  // namespace
