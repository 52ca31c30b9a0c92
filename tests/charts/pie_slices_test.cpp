// The slices of the pie on display: totals, zero and grouped slices, the
// legend entries with their colours, the room a label needs, and the widest
// value text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/pie_test_support.h"
#include "render/text_sizes.h"

namespace {

using PieSlicesTest = vxtest::PieTest;

// Slices in the grouped and zero lists and in lastNonZero are numbered from 1, while the colours
// are indexes from 0. So {0, 50, 50} has zero slice 1, and its first legend entry, B, has colour
// 1.
struct SliceCase {
    const char* name;
    std::vector<float> values;
    int groupPercent;
    int viewingStyle;
    std::vector<UINT> grouped;  // the list, of which only the first groupedCount count
    int groupedCount;
    std::vector<UINT> zero;
    std::vector<std::string> legend;
    std::vector<int> colors;    // indexes into the subset colours, or the greys in monochrome
    int lastNonZero;
};

class ComputeSlicesTest : public vxtest::PieTest, public ::testing::WithParamInterface<SliceCase> {};

// Copies the array into a vector, which gtest can compare and print as a whole.
std::vector<UINT> Elements(const NCUIntArray& a) {
    std::vector<UINT> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(a.GetAt(i));
    return out;
}

// Gives the tab-separated form the property takes: a count of 3 makes "A\tB\tC". Letters gives the
// same names as the legend should list them.
std::string Labels(size_t count) {
    std::string labels;
    for (size_t i = 0; i < count; ++i) labels += (i ? "\t" : "") + std::string(1, char('A' + i));
    return labels;
}

TEST_P(ComputeSlicesTest, GroupsAndListsTheSlices) {
    const SliceCase& c = GetParam();
    vxtest::ScriptedPie& pie = MakePie(c.values);
    VXvset(handle, VXP_aszPOINTLABELS, Labels(c.values.size()).c_str(), int(c.values.size()));
    VXnset(handle, VXP_nGROUPPERCENT, c.groupPercent);
    VXnset(handle, VXP_nVIEWINGSTYLE, c.viewingStyle);
    ASSERT_TRUE(VXreinitialize(handle));
    // Called directly, as the lists can be checked without drawing an image.
    pie.ComputeSlices();

    // Compares the whole list, including entries beyond the count: a group of one leaves its slice
    // 1 in the list with a count of 0.
    EXPECT_EQ(Elements(pie.m_aGroupedSlices), c.grouped);
    EXPECT_EQ(pie.m_nGroupedSlices, c.groupedCount);
    EXPECT_EQ(Elements(pie.m_aZeroSlices), c.zero);
    EXPECT_EQ(pie.m_nZeroSlices, int(c.zero.size()));
    EXPECT_EQ(pie.m_nLastNonZeroSlice, c.lastNonZero);
    // The sizes must agree before the loop below indexes the three arrays.
    ASSERT_EQ(pie.m_nLegendEntries, int(c.legend.size()));
    ASSERT_EQ(pie.m_aLegendTexts.GetSize(), pie.m_nLegendEntries);
    ASSERT_EQ(pie.m_aLegendHatches.GetSize(), pie.m_nLegendEntries);
    // The expected indexes apply to the table of the style in use, the greys in monochrome.
    const NCDWordArray& table = c.viewingStyle == VXVS_COLOR ? pie.m_acrSubsetColors : pie.m_acrSubsetGrays;
    for (size_t i = 0; i < c.legend.size(); ++i) {
        EXPECT_EQ(std::string(LPCSTR(pie.m_aLegendTexts.GetAt(int(i)))), c.legend[i]) << i;
        EXPECT_EQ(pie.m_aLegendColors.GetAt(int(i)), table.GetAt(c.colors[i])) << i;
    }
}

std::vector<float> Ones(int n) { return std::vector<float>(size_t(n), 1.0f); }

std::vector<std::string> Letters(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::string(1, char('A' + i)));
    return out;
}

std::vector<int> Sequence(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(i);
    return out;
}

// The seventeenth of seventeen slices would repeat the first colour of
// the sixteen-colour pattern, and takes the next one.
SliceCase SeventeenSlices() {
    std::vector<int> colors = Sequence(16);
    // Indexes 0 to 15 use up the pattern and 16 would be colour 0 again, right beside the first
    // slice in the circle. So the last slice takes 17.
    colors.push_back(17);
    return {"SeventeenSlicesSkipTheFirstColour", Ones(17), 0, VXVS_COLOR, {}, 0, {}, Letters(17), colors, 17};
}

// The share counts, not the value: four slices of 5 have 25 percent each and stay out of a group
// of 5 percent. A zero slice next to a single small one completes the group, listed after it as
// {2, 1}, and is then not counted as zero. Other takes the colour after the last slice, 3 for {1,
// 1, 98}, unless the last slice is itself grouped: for {98, 1, 1} it takes that slice's colour, 2.
INSTANTIATE_TEST_SUITE_P(
    Slices, ComputeSlicesTest,
    ::testing::Values(
        SliceCase{"TheSample", {100, 150, 75, 175}, 0, VXVS_COLOR, {}, 0, {}, {"A", "B", "C", "D"}, {0, 1, 2, 3}, 4},
        SliceCase{"TwoSmallSlicesGroup", {1, 1, 98}, 1, VXVS_COLOR, {1, 2}, 2, {}, {"C", "* Other"}, {2, 3}, 3},
        SliceCase{"AGroupOfOneDissolves", {1, 99}, 1, VXVS_COLOR, {1}, 0, {}, {"A", "B"}, {0, 1}, 2},
        SliceCase{"AZeroSliceJoinsTheGroup", {0, 1, 99}, 1, VXVS_COLOR, {2, 1}, 2, {}, {"C", "* Other"}, {2, 3}, 3},
        SliceCase{"AZeroSliceUsesUpAColour", {0, 50, 50}, 0, VXVS_COLOR, {}, 0, {1}, {"B", "C"}, {1, 2}, 3},
        // The first grey is the background's, which monochrome skips.
        SliceCase{"NotInMonochrome", {0, 50, 50}, 0, VXVS_MONO, {}, 0, {1}, {"B", "C"}, {1, 2}, 3},
        SliceCase{"AQuarterIsNotSmall", {5, 5, 5, 5}, 5, VXVS_COLOR, {}, 0, {}, {"A", "B", "C", "D"}, {0, 1, 2, 3}, 4},
        SliceCase{"TheLastGroupedSliceBringsOther", {98, 1, 1}, 1, VXVS_COLOR, {2, 3}, 2, {}, {"A", "* Other"}, {0, 2},
                  3},
        SeventeenSlices()),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PieSlicesTest, AnAllZeroSubsetLeavesNothingToDraw) {
    vxtest::ScriptedPie& pie = MakePie();
    pie.ComputeSlices();
    // Makes sure there are entries from a first run, so that the second has something to clear.
    ASSERT_EQ(pie.m_nLegendEntries, 4);
    SetSlices({0, 0, 0, 0});
    pie.ComputeSlices();
    EXPECT_EQ(pie.m_dTotal, 0.0);
    // With a total of zero the four slices are not even listed as zero slices.
    EXPECT_EQ(pie.m_nZeroSlices, 0);
    EXPECT_EQ(pie.m_nGroupedSlices, 0);
    // An earlier build's entries are no longer the pie's.
    EXPECT_EQ(pie.m_nLegendEntries, 0);
    EXPECT_EQ(pie.m_aLegendColors.GetSize(), 0);
    EXPECT_EQ(pie.m_aLegendTexts.GetSize(), 0);
}

// The data part is "99." with a zero per decimal and the percent sign, in
// bold; the name part the widest of the point labels and "* Other".
TEST_F(PieSlicesTest, TheLabelRoomHoldsTheWidestTexts) {
    struct Case {
        int content;
        int precision;
        const char* sample;
        bool bold;
    } cases[] = {{VXPL_DATA, 0, "99.%", true},
                 {VXPL_DATA, 2, "99.00%", true},
                 {VXPL_LABEL, 2, "A rather long point label", false},
                 {VXPL_NONE, 2, "", false}};
    for (const Case& c : cases) {
        vxtest::ScriptedPie& pie = MakePie();
        VXvset(handle, VXP_aszPOINTLABELS, "Short\tA rather long point label\tMid\tX", 4);
        VXnset(handle, VXP_nPIELABELCONTENT, c.content);
        pie.m_nPrecisionOrig = c.precision;
        ASSERT_TRUE(VXreinitialize(handle));
        // A value of -1 stands for not yet measured; the check after the build fails if the hook
        // never ran.
        int expected = -1;
        pie.during = [&](vxtest::ScriptedPie& p) {
            if (expected >= 0) return;
            // Uses the build's own label font and size, so the measured width can be compared
            // exactly. That is why it happens inside the hook.
            TEXTMEASURE m{p.m_nLabelFontHeight, p.m_nLabelFontWidth, c.bold, FALSE, FALSE, p.m_strLabelFont,
                          c.sample, 2};
            // An empty sample needs no room and is not measured.
            expected = *c.sample ? vx::MeasureTextWidth(p, &m) : 0;
            EXPECT_EQ(p.m_nMaxLabelWidth, expected) << c.sample;
        };
        EXPECT_TRUE(VXresetimage(handle, 600, 400));
        EXPECT_GE(expected, 0) << "measured within the build";
    }
}

TEST_F(PieSlicesTest, TheWidestValueIsTheFirstLongestText) {
    vxtest::ScriptedPie& pie = MakePie();
    // The count and the data are set by hand and must agree, as no reinitialize follows to load
    // them.
    pie.m_nPoints = 3;
    pie.m_afXData.RemoveAll();
    for (float v : {1.5f, -22.25f, 100.0f}) pie.m_afXData.Add(v);
    pie.FindWidestValue();
    // The index counts from 0. The texts have three decimals, so 1.500 has five characters and the
    // other two seven; a later text must be longer, not just as long, to replace an earlier one.
    EXPECT_EQ(pie.m_nWidestValueIndex, 1) << "-22.250 and 100.000 are as long; the first wins";
    EXPECT_EQ(pie.m_nWidestValueLen, 7);
}

}  // namespace
