// Statistical and Pareto subsets derived from a 2D graph's Y data: the
// appended values, labels and bookings on the first axis, null values and
// undefined statistics, invalid codes and data arrays of the wrong size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "graph2d/model/base_grph.h"
#include "resources/string_table.h"
#include "frame/chart_host.h"
#include "vxgraphs.h"

namespace {

// The mean is 2.5 and the squared distances 2.25 + 0.25 + 0.25 + 2.25 add up to 5; the sample form
// divides by n - 1 = 3, not by 4.
constexpr double kRootOf5Over3 = 1.2909944487358056;  // sample deviation of 1, 2, 3, 4

// Widens each stored float to double without loss, so expected values can be compared exactly once
// they have been rounded to float themselves.
std::vector<double> Values(const NCFloatArray& ys) {
    std::vector<double> values;
    for (int i = 0; i < ys.GetSize(); ++i) values.push_back(ys.GetAt(i));
    return values;
}

std::vector<std::string> Labels(const NCLabelArray& labels) {
    std::vector<std::string> texts;
    for (int i = 0; i < labels.GetSize(); ++i) texts.emplace_back(labels.GetAt(i).GetString());
    return texts;
}

std::vector<UINT> Entries(const NCUIntArray& list) {
    std::vector<UINT> entries;
    for (int i = 0; i < list.GetSize(); ++i) entries.push_back(list.GetAt(i));
    return entries;
}

// Replaces the whole list, so a second call on the same chart leaves nothing of the first.
void Fill(NCUIntArray& list, std::initializer_list<UINT> entries) {
    list.RemoveAll();
    for (UINT entry : entries) list.Add(entry);
}

void Fill(NCLabelArray& labels, std::initializer_list<const char*> texts) {
    labels.RemoveAll();
    for (const char* text : texts) labels.Add(text);
}

// Each test sets the chart's fields directly, then calls SetData and Build, and reads the results
// from the same fields. Build changes the subset count, the data and the bookings, so a test that
// runs several independent cases puts a new Graph in `chart` before each.
class StatisticalSubsetsTest : public vx::testing::ChartHost {
protected:
    // One axis holding every subset, with its subset list, as Reinitialize
    // leaves a chart before it builds the subsets.
    void SetData(int subsets, int points, std::initializer_list<float> values) {
        // The number of values is not checked against subsets x points; the tests of wrong array
        // sizes depend on that. Labels, null value and comparison lists are left as they are, so
        // they may be set before or after this call, as long as it is before Build.
        chart->m_nSubsets = subsets;
        chart->m_nPoints = points;
        chart->m_afYData.RemoveAll();
        for (float value : values) chart->m_afYData.Add(value);
        // The single axis holds the full count, which keeps the axis entry equal to m_nSubsets
        // before the build; the tests expect both to grow together.
        Fill(chart->m_aSubsetsPerAxis, {UINT(subsets)});
        chart->m_anAllSubsets.RemoveAll();
        for (int s = 0; s < subsets; ++s) chart->m_anAllSubsets.Add(UINT(s));
    }

    // Replaces the pending codes and runs them at once. The builder takes its input from the
    // chart's own list, so a test can check afterwards which codes are left there.
    void Build(std::initializer_list<UINT> codes) {
        Fill(chart->m_aStatSubsetCodes, codes);
        chart->BuildStatisticalSubsets();
    }

    // The values of the subsets appended after the host's `subsets`.
    std::vector<double> Appended(int subsets) const {
        const std::vector<double> all = Values(chart->m_afYData);
        // The start is clamped to the array's size: an array shorter than the host's cells gives
        // an empty result instead of an iterator beyond the end. With 2 subsets of 4 points the
        // derived values start at index 8.
        return {all.begin() + std::min<size_t>(all.size(), size_t(subsets * chart->m_nPoints)), all.end()};
    }

    // The values of the host's first `subsets`.
    std::vector<double> Sorted(int subsets) const {
        const std::vector<double> all = Values(chart->m_afYData);
        // Not clamped as in Appended: the array must hold at least subsets x points values.
        return {all.begin(), all.begin() + subsets * chart->m_nPoints};
    }

    // Counts the captured lines that equal the resource text as a whole. The lines accumulate over
    // builds, so a test that builds twice clears them in between.
    int LoggedCount(UINT id) const {
        return int(std::count(debugLines.begin(), debugLines.end(), vx::LoadResourceText(id)));
    }

    std::unique_ptr<BaseGrph> chart = std::make_unique<Graph>();
};

// The average is 37 / 8 = 4.625, repeated for each of the 4 points. The sums are 1 + 5 = 6 up to 4
// + 9 = 13: the average row appended just before them is not added in, or the first sum would be
// 10.625.
TEST_F(StatisticalSubsetsTest, OverAllAverageAndPerPointSum) {
    SetData(2, 4, {1, 2, 3, 4, 5, 6, 7, 9});
    Build({VXST_AVGALL, VXST_SUMPERPOINT});
    EXPECT_EQ(Values(chart->m_afYData), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 9, 4.625, 4.625, 4.625, 4.625, 6,
                                                             8, 10, 13}));
    EXPECT_EQ(Labels(chart->m_aszSubsetLabels),
              (std::vector<std::string>{"Subset 1", "Subset 2", "* Avg all pts", "* Sum per pt"}));
    // The list holds four labels, yet its count override stays at the host's two subsets.
    EXPECT_EQ(chart->m_aszSubsetLabels.m_nCountOverride, 2);
    EXPECT_EQ(chart->m_nSubsets, 4);
    EXPECT_EQ(chart->m_aSubsetsPerAxis.GetAt(0), 4u);
    EXPECT_EQ(chart->m_anComparisonSubsetCount[0], 2);
    EXPECT_EQ(chart->m_anRightYSubsetCount[0], 0);
    // Derived subsets are booked as comparison subsets by their index, here 2 and 3 behind the
    // host's 0 and 1, and none of them on the right axis.
    EXPECT_EQ(Entries(chart->m_aComparisonSubsets[0]), (std::vector<UINT>{2, 3}));
    EXPECT_EQ(Entries(chart->m_anAllSubsets), (std::vector<UINT>{0, 1, 2, 3}));
    EXPECT_EQ(chart->m_aStatSubsetCodes.GetSize(), 0);
    EXPECT_TRUE(debugLines.empty());
}

// One code run on one data set. `values` lists the subsets one after another, `points` values
// each, and `expected` needs one value per point, also for an over-all statistic, whose single
// result is repeated. In the case of one value without deviation, point 0 holds only 1 beside a
// null and stays missing, while point 1 holds 2 and 4 and gives 3 plus the root of 2.
struct StatCase {
    const char* what;
    UINT code;
    int subsets;
    int points;
    std::vector<float> values;
    float nullValue;
    std::vector<UINT> comparison;  // excluded from the statistics
    std::vector<double> expected;
};

// A null value of -1 tells a missing point written for an undefined
// statistic apart from a 0.
const StatCase kStatCases[] = {
    {"nulls add nothing and do not count", VXST_AVGALL, 1, 3, {2, 0, 4}, 0, {}, {3, 3, 3}},
    {"over-all sample deviation", VXST_AVGPLUS1SALL, 1, 4, {1, 2, 3, 4}, -1, {}, std::vector<double>(4, 2.5 + kRootOf5Over3)},
    {"over-all minus three deviations", VXST_AVGMINUS3SALL, 1, 4, {1, 2, 3, 4}, -1, {},
     std::vector<double>(4, 2.5 - 3 * kRootOf5Over3)},
    {"minimum and maximum over all", VXST_MINALL, 2, 2, {5, -7, 3, 9}, -1, {}, {-7, -7}},
    {"maximum over all skips a comparison subset", VXST_MAXALL, 2, 2, {5, -7, 3, 9}, -1, {1}, {5, 5}},
    {"per-point minimum", VXST_MINPERPOINT, 2, 2, {5, -7, 3, 9}, -1, {}, {3, -7}},
    {"per-point maximum", VXST_MAXPERPOINT, 2, 2, {5, -7, 3, 9}, -1, {}, {5, 9}},
    {"per-point average of the non-null values", VXST_AVGPERPOINT, 3, 2, {1, 2, 3, -1, 5, 6}, -1, {}, {3, 4}},
    {"per-point plus two deviations", VXST_AVGPLUS2SPERPOINT, 2, 1, {1, 3}, -1, {}, {2 + 2 * std::sqrt(2.0)}},
    {"per-point minus one deviation", VXST_AVGMINUS1SPERPOINT, 2, 1, {1, 3}, -1, {}, {2 - std::sqrt(2.0)}},
    {"no value: no minimum", VXST_MINALL, 1, 2, {-1, -1}, -1, {}, {-1, -1}},
    {"no value: no maximum per point", VXST_MAXPERPOINT, 1, 2, {-1, -1}, -1, {}, {-1, -1}},
    {"no value: no average", VXST_AVGALL, 1, 2, {-1, -1}, -1, {}, {-1, -1}},
    {"every subset excluded: no average", VXST_AVGPERPOINT, 1, 2, {1, 2}, -1, {0}, {-1, -1}},
    {"no value: a sum of 0", VXST_SUMPERPOINT, 1, 2, {-1, -1}, -1, {}, {0, 0}},
    {"one value: no deviation", VXST_AVGPLUS1SPERPOINT, 2, 2, {1, 2, -1, 4}, -1, {}, {-1, std::sqrt(2.0) + 3}},
    {"one value over all: no deviation", VXST_AVGMINUS2SALL, 1, 1, {7}, -1, {}, {-1}},
};

TEST_F(StatisticalSubsetsTest, Statistics) {
    for (const StatCase& c : kStatCases) {
        SCOPED_TRACE(c.what);
        // A new chart for each case: the last build has grown the subset count and left bookings,
        // null value and comparison entries behind.
        chart = std::make_unique<Graph>();
        SetData(c.subsets, c.points, {});
        // SetData takes an initializer list, which a vector cannot become, so the values are added
        // after it has emptied the array.
        for (float value : c.values) chart->m_afYData.Add(value);
        chart->m_dNullValue = c.nullValue;
        for (UINT subset : c.comparison) chart->m_aComparisonSubsets[0].Add(subset);
        Build({c.code});
        const std::vector<double> appended = Appended(c.subsets);
        // Stops here on a wrong size, since the loop below indexes `expected` by the positions of
        // `appended`.
        ASSERT_EQ(appended.size(), c.expected.size());
        // Results are stored as floats, so the expected double takes the same rounding before the
        // exact comparison.
        for (size_t p = 0; p < appended.size(); ++p) EXPECT_EQ(appended[p], double(float(c.expected[p]))) << p;
    }
}

TEST_F(StatisticalSubsetsTest, EveryPerPointAndOverAllCodeHasItsLabel) {
    // The codes are written as numbers, so the test also fixes which number gives which label: 1
    // to 9 for all points, 51 to 60 per point.
    const std::vector<std::pair<UINT, const char*>> labels = {
        {1, "* Min all pts"},   {2, "* Max all pts"},   {3, "* Avg all pts"},   {4, "* u+1s all pts"},
        {5, "* u+2s all pts"},  {6, "* u+3s all pts"},  {7, "* u-1s all pts"},  {8, "* u-2s all pts"},
        {9, "* u-3s all pts"},  {51, "* Sum per pt"},   {52, "* Min per pt"},   {53, "* Max per pt"},
        {54, "* Avg per pt"},   {55, "* u+1s per pt"},  {56, "* u+2s per pt"},  {57, "* u+3s per pt"},
        {58, "* u-1s per pt"},  {59, "* u-2s per pt"},  {60, "* u-3s per pt"},
    };
    SetData(1, 2, {1, 2});
    Fill(chart->m_aszSubsetLabels, {"North"});
    Fill(chart->m_aStatSubsetCodes, {});
    for (const auto& [code, label] : labels) chart->m_aStatSubsetCodes.Add(code);
    chart->BuildStatisticalSubsets();
    std::vector<std::string> expected = {"North"};
    for (const auto& [code, label] : labels) expected.emplace_back(label);
    EXPECT_EQ(Labels(chart->m_aszSubsetLabels), expected);
    // The host's subset and 19 derived ones make 20; with 2 points each the data grow to 40
    // values.
    EXPECT_EQ(chart->m_nSubsets, 20);
    EXPECT_EQ(chart->m_afYData.GetSize(), 40);
}

TEST_F(StatisticalSubsetsTest, InvalidCodesAreDroppedOneMessageEach) {
    SetData(1, 3, {1, 2, 3});
    // 0 and 10 lie just outside the over-all codes 1 to 9, 50 and 61 just outside the per-point
    // codes 51 to 60.
    Build({0, 10, 50, 61, 92});
    EXPECT_EQ(LoggedCount(50030), 5);
    EXPECT_EQ(Values(chart->m_afYData), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(chart->m_nSubsets, 1);
    // With no valid code left, not even the default label of the host's own subset is written.
    EXPECT_EQ(chart->m_aszSubsetLabels.GetSize(), 0);
    EXPECT_EQ(chart->m_aSubsetsPerAxis.GetAt(0), 1u);
    EXPECT_EQ(chart->m_aStatSubsetCodes.GetSize(), 0);

    debugLines.clear();
    // The first build added nothing, so the chart still has its one subset of 3 points. The valid
    // code is built although invalid ones stand on both sides of it.
    Build({92, VXST_MAXALL, 0});
    EXPECT_EQ(LoggedCount(50030), 2);
    EXPECT_EQ(Appended(1), (std::vector<double>{3, 3, 3}));
}

TEST_F(StatisticalSubsetsTest, NothingIsBuiltWhileXDoesNotCountPoints) {
    SetData(1, 2, {1, 2});
    chart->m_bXByPointNumber = FALSE;
    // The invalid 10 is still removed, but the valid code stays in the list instead of being used
    // up as in a normal build.
    Build({VXST_AVGALL, 10});
    EXPECT_EQ(chart->m_afYData.GetSize(), 2);
    EXPECT_EQ(Entries(chart->m_aStatSubsetCodes), (std::vector<UINT>{VXST_AVGALL}));
}

TEST_F(StatisticalSubsetsTest, ParetoAscending) {
    // The sorted values 1, 2, 3 have the total 6; their running sums 1, 3 and 6 give 16.67, 50 and
    // 100 percent. The point labels follow their values.
    SetData(1, 3, {3, 1, 2});
    Fill(chart->m_aszPointLabels, {"a", "b", "c"});
    Fill(chart->m_aszSubsetLabels, {"Sales"});
    chart->m_anComparisonSubsetCount[0] = 0;
    Build({VXST_SORTASCENDING});
    EXPECT_EQ(Values(chart->m_afYData),
              (std::vector<double>{1, 2, 3, double(float(100.0 / 6)), double(float(100.0 / 2)), 100}));
    EXPECT_EQ(Labels(chart->m_aszPointLabels), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(Labels(chart->m_aszSubsetLabels), (std::vector<std::string>{"Sales", "* Sales Accum %"}));
    EXPECT_EQ(std::string(chart->m_astrRightYLabel[0].GetString()), "Percentage");
    EXPECT_EQ(chart->m_anRightYRangeMode[0], 3);
    EXPECT_EQ(chart->m_adRightYManualMin[0], 0.0);
    EXPECT_EQ(chart->m_adRightYManualMax[0], 103.0);
    EXPECT_EQ(chart->m_nSubsets, 2);
    EXPECT_EQ(chart->m_aSubsetsPerAxis.GetAt(0), 2u);
    // The percentage subset is booked on the right axis, not among the comparison subsets as the
    // statistics are.
    EXPECT_EQ(chart->m_anRightYSubsetCount[0], 1);
    EXPECT_EQ(chart->m_anComparisonSubsetCount[0], 0);
    EXPECT_EQ(Entries(chart->m_anAllSubsets), (std::vector<UINT>{0, 1}));
    EXPECT_EQ(chart->m_aStatSubsetCodes.GetSize(), 0);
}

TEST_F(StatisticalSubsetsTest, ParetoDescendingKeepsEqualValuesInOrder) {
    // The two 5s keep the order b, d and the two 2s the order a, c, which only a stable sort
    // ensures in descending order as well.
    SetData(1, 5, {2, 5, 2, 5, 3});
    Fill(chart->m_aszPointLabels, {"a", "b", "c", "d", "e"});
    Build({VXST_SORTDESCENDING});
    EXPECT_EQ(Sorted(1), (std::vector<double>{5, 5, 3, 2, 2}));
    EXPECT_EQ(Labels(chart->m_aszPointLabels), (std::vector<std::string>{"b", "d", "e", "a", "c"}));
}

// The point labels are shared: the second subset's sort moves them again.
TEST_F(StatisticalSubsetsTest, EachSubsetsSortMovesThePointLabels) {
    // The first sort turns a, b, c into b, c, a. The second subset swaps its last two points, 30
    // and 20, and with them the last two labels: b, a, c. In the end the labels match the second
    // subset's order only.
    SetData(2, 3, {3, 1, 2, 10, 30, 20});
    Fill(chart->m_aszPointLabels, {"a", "b", "c"});
    Build({VXST_SORTASCENDING});
    EXPECT_EQ(Sorted(2), (std::vector<double>{1, 2, 3, 10, 20, 30}));
    EXPECT_EQ(Labels(chart->m_aszPointLabels), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(Labels(chart->m_aszSubsetLabels), (std::vector<std::string>{"Subset 1", "Subset 2",
                                                                           "* Subset 1 Accum %", "* Subset 2 Accum %"}));
    EXPECT_EQ(chart->m_nSubsets, 4);
    EXPECT_EQ(chart->m_anRightYSubsetCount[0], 2);
}

// A label moved to a position that holds none is lost, and the one moved
// out of there is the list's default text.
TEST_F(StatisticalSubsetsTest, ParetoLeavesPositionsWithoutLabelsUnwritten) {
    // Sorting wants the order b, c, a. Position 0 takes b, position 1 takes the missing third
    // label and so the default, and a would go to position 2, which the list does not have.
    SetData(1, 3, {3, 1, 2});
    Fill(chart->m_aszPointLabels, {"a", "b"});
    chart->m_aszPointLabels.m_strDefault = "?";
    Build({VXST_SORTASCENDING});
    EXPECT_EQ(Labels(chart->m_aszPointLabels), (std::vector<std::string>{"b", "?"}));
}

TEST_F(StatisticalSubsetsTest, ParetoPercentagesSkipNullsAndNeedATotal) {
    chart->m_dNullValue = -1;
    // In the first subset 3 of 4 gives 75, 1 more gives 100, and the null repeats the 100. The
    // second subset has only nulls and the third adds up to 0, so neither has a total to divide by
    // and all their percentages are missing points.
    SetData(3, 3, {1, -1, 3, -1, -1, -1, 2, -2, 0});
    Build({VXST_SORTDESCENDING});
    EXPECT_EQ(Appended(3), (std::vector<double>{75, 100, 100, -1, -1, -1, -1, -1, -1}));
}

// Codes behind a sorting code are dropped with the list; so are those
// before it, whose rows would otherwise stand uncounted among the data.
TEST_F(StatisticalSubsetsTest, ASortingCodeIsBuiltAlone) {
    for (auto codes : {std::initializer_list<UINT>{VXST_SORTASCENDING, VXST_AVGALL},
                       std::initializer_list<UINT>{VXST_AVGALL, VXST_SUMPERPOINT, VXST_SORTASCENDING}}) {
        chart = std::make_unique<Graph>();
        SetData(1, 2, {2, 1});
        Build(codes);
        EXPECT_EQ(Values(chart->m_afYData), (std::vector<double>{1, 2, double(float(100.0 / 3)), 100}));
        EXPECT_EQ(chart->m_nSubsets, 2);
        EXPECT_EQ(chart->m_aszSubsetLabels.GetSize(), 2);
        // The average and sum requested ahead of the sorting code must leave no booking behind,
        // just as they leave no row or label.
        EXPECT_EQ(chart->m_aComparisonSubsets[0].GetSize(), 0);
        EXPECT_EQ(chart->m_anComparisonSubsetCount[0], 0);
        EXPECT_EQ(chart->m_aStatSubsetCodes.GetSize(), 0);
    }
}

// The derived rows follow the host's subsets x points, whatever the array
// held: missing cells are missing points, surplus cells make way.
TEST_F(StatisticalSubsetsTest, DataArraysOfTheWrongSize) {
    chart->m_dNullValue = -1;
    // The fourth cell is missing and filled with the null value -1, so the second sum is 8 alone,
    // not 7.
    SetData(2, 2, {4, 8, 6});
    Build({VXST_SUMPERPOINT});
    EXPECT_EQ(Values(chart->m_afYData), (std::vector<double>{4, 8, 6, -1, 10, 8}));

    chart = std::make_unique<Graph>();
    // The three surplus 99s are cut before the maximum is taken, which is why it is 8.
    SetData(1, 2, {4, 8, 99, 99, 99});
    Build({VXST_MAXALL});
    EXPECT_EQ(Values(chart->m_afYData), (std::vector<double>{4, 8, 8, 8}));
}

TEST_F(StatisticalSubsetsTest, NoSubsetsOrPoints) {
    SetData(0, 3, {});
    Build({VXST_AVGALL});
    // One message for the whole build, and the code list is emptied, unlike when X does not count
    // points.
    EXPECT_EQ(LoggedCount(50021), 1);
    EXPECT_EQ(chart->m_afYData.GetSize(), 0);
    EXPECT_EQ(chart->m_nSubsets, 0);
    EXPECT_EQ(chart->m_aStatSubsetCodes.GetSize(), 0);
}

TEST_F(StatisticalSubsetsTest, DoubleDataGrowInTheirOwnArray) {
    // The float array is left empty, so its size at the end shows that no derived value went
    // there.
    SetData(1, 2, {});
    chart->m_bYDouble = TRUE;
    chart->m_adYData.Add(0.1);
    chart->m_adYData.Add(0.2);
    Build({VXST_SUMPERPOINT, VXST_AVGALL});
    ASSERT_EQ(chart->m_adYData.GetSize(), 6);
    EXPECT_EQ(chart->m_adYData.GetAt(2), 0.1);
    // Index 4 is the first average, behind 2 host values and 2 sums. The comparison is exact
    // because nothing is rounded to float.
    EXPECT_EQ(chart->m_adYData.GetAt(4), (0.1 + 0.2) / 2);
    EXPECT_EQ(chart->m_afYData.GetSize(), 0);
}

// Rounding takes the variance of three 0.1s just below 0: its root would
// be NaN.
TEST_F(StatisticalSubsetsTest, EqualValuesDeviateByZero) {
    SetData(1, 3, {});
    chart->m_bYDouble = TRUE;
    for (int p = 0; p < 3; ++p) chart->m_adYData.Add(0.1);
    Build({VXST_AVGPLUS3SALL});
    ASSERT_EQ(chart->m_adYData.GetSize(), 6);
    // The tolerance allows for rounding in the mean; a NaN would fail, as it compares false with
    // any bound.
    for (int p = 3; p < 6; ++p) EXPECT_NEAR(chart->m_adYData.GetAt(p), 0.1, 1e-15);
}

// Values a float cannot hold are missing points, never infinities.
TEST_F(StatisticalSubsetsTest, ResultsBeyondSinglePrecisionAreMissingPoints) {
    // The sum 6e38 exceeds the float range and becomes the null value. The average is 3e38 with a
    // deviation of 0 and still fits, although the total behind it does not.
    SetData(2, 1, {3e38f, 3e38f});
    chart->m_dNullValue = -1;
    Build({VXST_SUMPERPOINT, VXST_AVGPLUS3SALL});
    EXPECT_EQ(Appended(2), (std::vector<double>{-1, double(3e38f)}));
}

TEST_F(StatisticalSubsetsTest, LongSubsetLabelsAreComposedWhole) {
    // The composed label has 5010 characters, so a build through a shorter fixed buffer would cut
    // it and fail the comparison.
    const std::string longLabel(5000, 'x');
    SetData(1, 1, {1});
    Fill(chart->m_aszSubsetLabels, {longLabel.c_str()});
    Build({VXST_SORTASCENDING});
    EXPECT_EQ(Labels(chart->m_aszSubsetLabels).back(), "* " + longLabel + " Accum %");
}

}  // namespace
