/*
 * Exercises the range calls VXvsetEx and VXvgetEx and the whole-record calls VXsetglobal and
 * VXgetglobal as a host program would use them. The tests write through the API and then look into
 * the chart's fields through Chart(), or set such a field and read through the API. TakeLines
 * hands over the error codes logged so far and leaves none behind, so a check on it covers just
 * the calls made since the last one.
 */
#include <cstring>
#include <string>
#include <vector>

#include "property_host.h"

namespace {

using RangePropertiesTest = vx::testing::PropertyHost;

TEST_F(RangePropertiesTest, RangeWritesGrowFillAndKeepTheMark) {
    const HWND graph = AddChart(VXOT_GRAPH);
    RBaseEnt& chart = Chart(graph);
    std::vector<float> twelve(12, 1.0f);
    VXvset(graph, VXP_afYDATA, twelve.data(), 12);
    // Cleared by hand so that the check below speaks for the range write alone, which must not
    // raise the mark.
    chart.m_bReinitPending = FALSE;
    const float five[5] = {10, 11, 12, 13, 14};
    // Cells 10 to 14 go into an array of 12, so two old cells are overwritten and three are added:
    // 10 + 5 = 15. Cell 9, just before the range, keeps its 1.0.
    ASSERT_EQ(VXvsetEx(graph, VXP_afYDATA, 10, 5, five, nullptr), 1);
    ASSERT_EQ(chart.m_afYData.GetSize(), 15);
    EXPECT_EQ(chart.m_afYData.GetAt(9), 1.0f);
    EXPECT_EQ(chart.m_afYData.GetAt(14), 14.0f);
    EXPECT_FALSE(chart.m_bReinitPending);

    const double half = 0.5;
    // Without a source array the last argument supplies the value for the whole range, here cells
    // 2 to 4, while cells 0 and 1 in front of it read 0.
    ASSERT_EQ(VXvsetEx(graph, VXP_adGRAPHANNOTX, 2, 3, nullptr, &half), 1);
    EXPECT_EQ(chart.m_adGraphAnnotX.GetAt(0), 0.0);
    EXPECT_EQ(chart.m_adGraphAnnotX.GetAt(4), 0.5);
    // Passing neither source nor fill value is still accepted, and the array grows to hold the
    // range.
    ASSERT_EQ(VXvsetEx(graph, VXP_anSUBSETHATCH, 0, 9, nullptr, nullptr), 1);
    EXPECT_EQ(chart.m_anHatchStyles.GetSize(), 9);

    // The -1 presets tell a written 0 from an untouched cell. The array ends at cell 14, so
    // back[2], which stands for cell 15, is the first one past the end.
    float back[4] = {-1, -1, -1, -1};
    ASSERT_EQ(VXvgetEx(graph, VXP_afYDATA, 13, 4, back), 1);  // cells beyond the array read 0
    EXPECT_EQ(back[0], 13.0f);
    EXPECT_EQ(back[2], 0.0f);
    EXPECT_EQ(VXvgetEx(graph, VXP_afYDATA, 0, 4, nullptr), 1);
}

TEST_F(RangePropertiesTest, TextRangesKeepTheLabelsAroundThem) {
    const HWND graph = AddChart(VXOT_GRAPH);
    NCLabelArray& labels = Chart(graph).m_aszSubsetLabels;
    labels.m_strPrefix = "Subset ";
    VXvset(graph, VXP_aszSUBSETLABELS, "p\tq\tr\ts\tt\tu\tv\tw", 8);
    ASSERT_EQ(VXvsetEx(graph, VXP_aszSUBSETLABELS, 5, 3, "A\tB", nullptr), 1);
    ASSERT_EQ(labels.GetSize(), 8);
    EXPECT_EQ(labels.GetAt(5), "A");
    EXPECT_EQ(labels.GetAt(6), "B");
    EXPECT_EQ(labels.GetAt(7), "w");  // fewer fields than the range: the rest stays

    // For text, a null buffer turns the call into a question. A count of 0 yields the number of
    // labels, 8; their tab-ended text would take 16 bytes.
    EXPECT_EQ(VXvgetEx(graph, VXP_aszSUBSETLABELS, 0, 0, nullptr), 8);
    // A negative count asks for the bytes that many labels need. Label 7 is the last stored one;
    // label 8 lies past the array and is built from the prefix and its one-based number.
    const int bytes = VXvgetEx(graph, VXP_aszSUBSETLABELS, 7, -2, nullptr);
    ASSERT_EQ(bytes, 2 + 9);  // "w\t" and the generated "Subset 9\t"
    // The spare byte proves that no terminating zero follows the text, so a caller has to go by
    // the byte count.
    std::vector<char> text(size_t(bytes) + 1, '#');
    ASSERT_EQ(VXvgetEx(graph, VXP_aszSUBSETLABELS, 7, 2, text.data()), 1);
    EXPECT_EQ(std::string(text.data(), text.size()), "w\tSubset 9\t#");
}

TEST_F(RangePropertiesTest, RefusedRanges) {
    const HWND pie = AddChart(VXOT_PIECHART);
    const float f = 1;
    EXPECT_EQ(VXvsetEx(pie, VXP_anPOINTTYPES, 0, 1, &f, nullptr), 0);  // the type refuses the id
    EXPECT_EQ(VXvsetEx(pie, VXP_afAPPENDYDATA, 0, 1, &f, nullptr), 0);
    EXPECT_EQ(VXvsetEx(pie, VXP_fTEXTSCALE, 0, 1, &f, nullptr), 0);
    EXPECT_EQ(VXvsetEx(kUnregistered, VXP_afYDATA, 0, 1, &f, nullptr), 0);
    EXPECT_EQ(TakeLines(), Lines({50012, 50012, 50012, 50009}));
    // The third pair adds up to 0x80000010, which no int can hold, so the bound cannot be tested
    // by a plain int sum. The fourth asks for 33554432 cells from a valid start.
    for (auto [start, count] : {std::pair{-1, 2}, {0, -1}, {0x7FFFFFF0, 0x20}, {0, 1 << 25}}) {
        EXPECT_EQ(VXvsetEx(pie, VXP_afYDATA, start, count, nullptr, &f), 0);
        // A null buffer is accepted for a valid numeric range, so the 0 here is due to the range.
        EXPECT_EQ(VXvgetEx(pie, VXP_afYDATA, start, count, nullptr), 0);
    }
    EXPECT_EQ(Chart(pie).m_afYData.GetSize(), 0);
}

using GlobalPropertiesTest = vx::testing::PropertyHost;

TEST_F(GlobalPropertiesTest, TheRecordRoundTripsThroughTheChartFields) {
    const HWND graph = AddChart(VXOT_GRAPH);
    VXGLOBALPROPS record;
    // A known pattern in every byte lets members that are not set below be checked too, as the
    // page height is.
    std::memset(&record, 0x11, sizeof(record));
    std::strcpy(record.szMainTitle, "Title   ");
    std::memset(record.szSubTitle, 's', sizeof(record.szSubTitle));  // no zero within the member
    std::strcpy(record.szMainTitleFont, "Arial");
    std::strcpy(record.szCustomTableFont, "Courier New");
    std::strcpy(record.szCustomMainTitleFont, "");
    std::strcpy(record.szSubTitleFont, "a");
    std::strcpy(record.szCustomSubTitleFont, "b");
    std::strcpy(record.szLabelFont, "c");
    std::strcpy(record.szCustomLabelFont, "d");
    std::strcpy(record.szTableFont, "e");
    record.nObjectType = VXOT_SGRAPH3D;
    record.nSubsets = 0;
    record.acrColor[6] = 0xABCDEF;
    Chart(graph).m_bReinitPending = FALSE;
    ASSERT_EQ(VXsetglobal(graph, &record), 1);
    EXPECT_TRUE(Chart(graph).m_bReinitPending);
    EXPECT_EQ(Chart(graph).m_wObjectType, VXOT_GRAPH);
    EXPECT_EQ(VXnget(graph, VXP_nSUBSETS), 0);  // the record stores counts as given
    EXPECT_EQ(VXnget(graph, VXP_dwTABLEBACK), 0xABCDEF);
    EXPECT_EQ(VXnget(graph, VXP_nPAGEHEIGHT), 0x11111111);

    VXGLOBALPROPS back;
    // A different pattern from the one in record, so a byte that VXgetglobal leaves unwritten
    // fails the memcmp at the end.
    std::memset(&back, 0x77, sizeof(back));
    ASSERT_EQ(VXgetglobal(graph, &back), 1);
    EXPECT_EQ(back.nObjectType, VXOT_GRAPH);
    EXPECT_STREQ(back.szMainTitle, "Title");
    EXPECT_EQ(std::string(back.szSubTitle), std::string(47, 's'));
    VXGLOBALPROPS expected = record;
    expected.nObjectType = VXOT_GRAPH;
    std::memset(expected.szMainTitle, 0, 48);
    std::strcpy(expected.szMainTitle, "Title");
    std::memset(expected.szSubTitle, 's', 47);
    expected.szSubTitle[47] = 0;
    for (char* text : {expected.szMainTitleFont, expected.szCustomMainTitleFont, expected.szSubTitleFont,
                       expected.szCustomSubTitleFont, expected.szLabelFont, expected.szCustomLabelFont,
                       expected.szTableFont, expected.szCustomTableFont}) {
        // The 0x11 pattern still sits behind each short name in the copy, but the record comes
        // back zero-padded. For "Arial" the 43 bytes from index 5 on are cleared.
        const size_t length = std::strlen(text);
        std::memset(text + length, 0, 48 - length);
    }
    EXPECT_EQ(std::memcmp(&back, &expected, sizeof(back)), 0);
}

TEST_F(GlobalPropertiesTest, LongTitlesComeBackCutAndTerminated) {
    const HWND graph = AddChart(VXOT_PIECHART);
    const std::string sixty(60, 't');
    VXszset(graph, VXP_szMAINTITLE, sixty.c_str());
    VXGLOBALPROPS record;
    ASSERT_EQ(VXgetglobal(graph, &record), 1);
    EXPECT_EQ(std::string(record.szMainTitle), std::string(47, 't'));
}

TEST_F(GlobalPropertiesTest, FailuresAndTheKeptNoOps) {
    VXGLOBALPROPS record{};
    // A null record is reported with its own code for set and get, even though the handle is
    // unregistered as well; only with a record present does 50009 appear.
    EXPECT_EQ(VXsetglobal(kUnregistered, nullptr), 0);
    EXPECT_EQ(VXgetglobal(kUnregistered, nullptr), 0);
    EXPECT_EQ(VXsetglobal(kUnregistered, &record), 0);
    EXPECT_EQ(VXgetglobal(kUnregistered, &record), 0);
    EXPECT_EQ(TakeLines(), Lines({50010, 50011, 50009, 50009}));
    // These six calls answer 1 and log nothing, even for an unregistered handle and a null
    // pointer. They must keep one common signature, or the braced list no longer compiles.
    for (auto call : {VXsetgraph, VXgetgraph, VXsetsgraph, VXgetsgraph, VXsetpiechart, VXgetpiechart}) {
        EXPECT_EQ(call(kUnregistered, nullptr), 1);
    }
    EXPECT_TRUE(TakeLines().empty());
}

}  // namespace
