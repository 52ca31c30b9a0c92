/*
 * Stores and reads single cells of a chart's array properties through VXvsetcell, VXvgetcell and
 * their two-coordinate Ex forms, then compares the outcome with the chart's own arrays. The
 * fixture supplies one Graph of 3 subsets by 4 points, so a full data matrix starts at 12 cells. A
 * successful store leaves m_bReinitPending set and a refused one leaves it as it was, so tests
 * clear the flag before the calls they judge. TakeLines hands over the logged message numbers,
 * which tell a silent refusal from a reported one.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "property_host.h"

namespace {

using CellPropertiesTest = vx::testing::PropertyHost;

class CellChart : public CellPropertiesTest {
protected:
    CellChart() : graph(AddChart(VXOT_GRAPH)) {
        VXnset(graph, VXP_nSUBSETS, 3);
        VXnset(graph, VXP_nPOINTS, 4);
        // Drops whatever mark creating and sizing the chart left, so a mark seen later comes from
        // a cell call.
        Chart(graph).m_bReinitPending = FALSE;
    }
    const HWND graph;
};

struct BoundCase {
    UINT id;
    int index;
    bool set;  // VXvsetcell succeeds
    // The read follows the store at the same index, so a refused store may still be paired with a
    // successful read of 0.
    bool get;  // VXvgetcell succeeds afterwards
};

TEST_F(CellChart, EachIdKeepsToItsIndexBound) {
    // Y data ends at 3 x 4 = 12 cells, so index 11 is the last one accepted; the point colour
    // subsets end at the 3 subsets, so 2 is their last. The rows share one chart, and the size
    // checks after the loop rely on the stores made here.
    const BoundCase cases[] = {
        {VXP_afYDATA, 11, true, true},
        {VXP_afYDATA, 12, false, false},
        {VXP_afZDATA, 5000, true, true},
        {VXP_afZDATA, 1 << 24, false, true},  // growth is capped, a read is not
        {VXP_anLABELANGLES, 360, true, true},
        {VXP_anLABELANGLES, 361, false, false},
        {VXP_anAVOIDSUBSETLINES, 1000, true, true},
        {VXP_anAVOIDSUBSETLINES, 1001, false, false},
        {VXP_anSUBSETPOINTTYPES, 4999, true, true},
        {VXP_anSUBSETPOINTTYPES, 5000, false, false},
        {VXP_anPOINTTYPES, 11, true, true},
        {VXP_anPOINTTYPES, 12, false, false},
        {VXP_anPOINTCOLORSUBSETS, 2, true, true},
        {VXP_anPOINTCOLORSUBSETS, 3, false, false},
        {VXP_anGRAPHANNOTTYPE, 299999, true, true},
        {VXP_anGRAPHANNOTTYPE, 300000, false, false},
        {VXP_adwSUBSETCOLORS, -2, false, false},
        {VXP_adwSUBSETCOLORS, std::numeric_limits<int>::max(), false, false},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " " << c.index);
        Chart(graph).m_bReinitPending = FALSE;
        // A double serves as a buffer for either cell type: the 4-byte float or int is copied to
        // its start, and only those 4 bytes are compared afterwards.
        double value = 0;
        if (c.id == VXP_afYDATA || c.id == VXP_afZDATA) {
            const float f = 2.5f;
            std::memcpy(&value, &f, sizeof(f));
        } else {
            const int n = 7;
            std::memcpy(&value, &n, sizeof(n));
        }
        EXPECT_EQ(VXvsetcell(graph, c.id, c.index, &value), c.set ? 1 : 0);
        EXPECT_EQ(bool(Chart(graph).m_bReinitPending), c.set);
        double back = -1;
        EXPECT_EQ(VXvgetcell(graph, c.id, c.index, &back), c.get ? 1 : 0);
        if (c.get) {
            const double unset = 0;  // a cell never stored reads 0
            EXPECT_EQ(std::memcmp(&back, c.set ? &value : &unset, 4), 0);
        }
    }
    // Storing at index 360 grew the list to 361 cells, and the refused store at 361 added none.
    EXPECT_EQ(Chart(graph).m_anLabelAngles.GetSize(), 361);
    EXPECT_EQ(Chart(graph).m_anSubsetPointTypes.GetSize(), 5000);
    // A fixed get bound reads beyond the stored cells as 0.
    int zero = -1;
    EXPECT_EQ(VXvgetcell(graph, VXP_adwSUBSETCOLORS, 4000, &zero), 1);
    EXPECT_EQ(zero, 0);
    // An index out of bounds is refused without a message, unlike the null pointers and unsuitable
    // ids tested further down.
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(CellChart, TheSizeFormReadsTheCountInTheCellsType) {
    const float sevenPointNine = 7.9f;
    // Index -1 addresses the size instead of a cell. The new count is read as a float, text or
    // double to match the array, and its fraction is dropped: 7.9 gives 7 cells.
    ASSERT_EQ(VXvsetcell(graph, VXP_afYDATA, -1, &sevenPointNine), 1);
    EXPECT_EQ(Chart(graph).m_afYData.GetSize(), 7);
    // Text is parsed as a leading number: the blank is skipped and reading stops at the first
    // letter, giving 12.
    ASSERT_EQ(VXvsetcell(graph, VXP_aszGRAPHANNOTTEXT, -1, " 12abc"), 1);
    EXPECT_EQ(Chart(graph).m_aszGraphAnnotText.GetSize(), 12);
    const double negative = -3;
    ASSERT_EQ(VXvsetcell(graph, VXP_adGRAPHANNOTX, -1, &negative), 1);
    EXPECT_EQ(Chart(graph).m_adGraphAnnotX.GetSize(), 0);

    Chart(graph).m_bReinitPending = FALSE;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const double huge = 1e30;
    // A count that no int can hold is refused before the array is touched, so the 7 cells from
    // above remain.
    EXPECT_EQ(VXvsetcell(graph, VXP_afYDATA, -1, &notANumber), 0);
    EXPECT_EQ(VXvsetcell(graph, VXP_adGRAPHANNOTX, -1, &huge), 0);
    EXPECT_EQ(VXvsetcell(graph, VXP_aszGRAPHANNOTTEXT, -1, "99999999999999999999999"), 0);
    EXPECT_EQ(Chart(graph).m_afYData.GetSize(), 7);
    EXPECT_FALSE(Chart(graph).m_bReinitPending);
}

TEST_F(CellChart, TextCellsKeepTheirLengthAndReadTheDefaultBeyondTheList) {
    const std::string longLabel(100, 'p');
    ASSERT_EQ(VXvsetcell(graph, VXP_aszPOINTLABELS, 0, longLabel.c_str()), 1);
    char buffer[200];
    std::memset(buffer, '#', sizeof(buffer));
    ASSERT_EQ(VXvgetcell(graph, VXP_aszPOINTLABELS, 0, buffer), 1);
    // A stored text cell keeps 64 characters, so 36 of the 100 are cut.
    EXPECT_EQ(std::string(buffer), std::string(64, 'p'));
    ASSERT_EQ(VXvgetcell(graph, VXP_aszPOINTLABELS, 2, buffer), 1);
    EXPECT_EQ(std::string(buffer), "");
    // A text set whole is not cut, but a cell read writes no more than the kept length.
    VXvset(graph, VXP_aszPOINTLABELS, longLabel.c_str(), 1);
    std::memset(buffer, '#', sizeof(buffer));
    ASSERT_EQ(VXvgetcell(graph, VXP_aszPOINTLABELS, 0, buffer), 1);
    EXPECT_EQ(std::string(buffer), std::string(64, 'p'));
    // The 64 characters and their terminator fill buffer[0] to buffer[64]; the next byte must
    // still hold the filler.
    EXPECT_EQ(buffer[65], '#');
}

TEST_F(CellChart, RefusalsAndTheirMessages) {
    const float value = 1;
    float back = 0;
    EXPECT_EQ(VXvsetcell(graph, VXP_afYDATA, 0, nullptr), 0);
    EXPECT_EQ(VXvsetcellEx(graph, VXP_afYDATA, 0, 0, nullptr), 0);
    EXPECT_EQ(VXvgetcell(graph, VXP_afYDATA, 0, nullptr), 0);
    // A null source is reported as 50010 by both store forms, a null destination as 50011.
    EXPECT_EQ(TakeLines(), Lines({50010, 50010, 50011}));
    EXPECT_EQ(VXvsetcell(graph, VXP_fTEXTSCALE, 0, &value), 0);
    EXPECT_EQ(VXvgetcell(graph, VXP_afAPPENDYDATA, 0, &back), 0);
    // The same id is refused for storing but accepted for reading below, where the read fails only
    // because there is no cell.
    EXPECT_EQ(VXvsetcell(graph, VXP_arcPIESLICEPOINTS, 0, &value), 0);
    EXPECT_EQ(TakeLines(), Lines({50012, 50012, 50012}));
    EXPECT_EQ(VXvsetcell(kUnregistered, VXP_afYDATA, 0, &value), 0);
    EXPECT_EQ(VXvgetcellEx(kUnregistered, VXP_afYDATA, 0, 0, &back), 0);
    EXPECT_EQ(TakeLines(), Lines({50009, 50009}));
    EXPECT_FALSE(Chart(graph).m_bReinitPending);
    RECT rect{1, 1, 1, 1};
    EXPECT_EQ(VXvgetcell(graph, VXP_arcPIESLICEPOINTS, 0, &rect), 0);  // an empty list
}

TEST_F(CellChart, TwoCoordinateFormsMapToTheirIndex) {
    const float f = 4.5f;
    ASSERT_EQ(VXvsetcellEx(graph, VXP_afXDATA, 5, 2, &f), 1);  // the Graph has one row of X values
    EXPECT_EQ(Chart(graph).m_afXData.GetAt(2), 4.5f);

    VXnset(graph, VXP_nPOINTS, 10);
    VXnset(graph, VXP_bSUBSETMAJOR, 0);
    // With subsets varying fastest, subset 1 of point 4 lies at 4 x 3 + 1 = 13, the cell stored
    // here by its plain index.
    ASSERT_EQ(VXvsetcell(graph, VXP_afYDATA, 13, &f), 1);
    float back = 0;
    ASSERT_EQ(VXvgetcellEx(graph, VXP_afYDATA, 1, 4, &back), 1);
    EXPECT_EQ(back, 4.5f);
    VXnset(graph, VXP_bSUBSETMAJOR, 1);
    ASSERT_EQ(VXvgetcellEx(graph, VXP_afYDATA, 1, 3, &back), 1);  // 1 x 10 + 3
    EXPECT_EQ(back, 4.5f);

    VXnset(graph, VXP_nTACOLUMNS, 4);
    ASSERT_EQ(VXvsetcellEx(graph, VXP_aszTABLECELLTEXT, 2, 1, "cell"), 1);
    // Row 2, column 1 of a table with 4 columns is cell 2 x 4 + 1 = 9.
    EXPECT_EQ(Chart(graph).m_aszTableText[0].GetAt(9), "cell");

    const int checked = 1;
    EXPECT_EQ(VXvsetcellEx(graph, VXP_anUSERMENUCHECK, 3, 31, &checked), 0);
    ASSERT_EQ(VXvsetcellEx(graph, VXP_anUSERMENUCHECK, 3, 30, &checked), 1);
    // The second coordinate goes up to 30, and the pair (3, 30) lands on 3 x 30 + 30 = 120.
    EXPECT_EQ(Chart(graph).m_anUserMenuCheck.GetAt(120), 1u);

    // Negative coordinates would land on the size form or before the array.
    Chart(graph).m_bReinitPending = FALSE;
    // Subset 0, point -1 would come out as index -1 and resize the array to 4 cells, the whole
    // part of 4.5. The size of 14 checked below, left by the store at 13, shows that it did not.
    EXPECT_EQ(VXvsetcellEx(graph, VXP_afYDATA, 0, -1, &f), 0);
    EXPECT_EQ(VXvsetcellEx(graph, VXP_afYDATA, -1, 0, &f), 0);
    EXPECT_FALSE(Chart(graph).m_bReinitPending);
    EXPECT_EQ(Chart(graph).m_afYData.GetSize(), 14);
}

TEST_F(CellChart, OverflowingMatricesRefuseEveryCell) {
    VXnset(graph, VXP_nSUBSETS, 65536);
    VXnset(graph, VXP_nPOINTS, 65536);  // 2^32 cells: the product must not wrap
    const float f = 1;
    // The index would be 40000 x 65536 + 40000 = 2621480000, beyond the largest int, so it must be
    // refused rather than turn negative.
    EXPECT_EQ(VXvsetcellEx(graph, VXP_afYDATA, 40000, 40000, &f), 0);
}

}  // namespace
