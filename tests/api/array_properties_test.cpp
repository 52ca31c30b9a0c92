/*
 * Drives the array, text list and record properties through VXvset, VXvget and VXvsetcell, then
 * checks the answers against the charts' own fields. VXvget with a null buffer answers the size in
 * bytes, and with a buffer it copies the value and returns 0. Two side effects are watched as
 * well: the diagnostic ids collected by TakeLines, counted from the previous TakeLines, and the
 * m_bReinitPending mark. The mark is cleared just before the call under test, because the set-up
 * calls may have left it on.
 */
#include <cstring>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "allocation_failure.h"
#include "api/property_frame.h"
#include "api/property_table.h"
#include "property_host.h"

namespace {

using vx::props::Property;
using vx::props::Shape;
using ArrayPropertiesTest = vx::testing::PropertyHost;

// Bytes the host passes for an array of `count` elements of the shape.
std::vector<unsigned char> SampleValues(Shape shape, int count, UINT id) {
    // Shapes other than the double array take four bytes per element.
    const size_t element = shape == Shape::DoubleArray ? 8 : 4;
    std::vector<unsigned char> bytes(element * size_t(count));
    for (int i = 0; i < count; ++i) {
        if (shape == Shape::FloatArray) {
            const float v = float(id) + 0.5f * float(i);
            std::memcpy(&bytes[size_t(i) * 4], &v, 4);
        } else if (shape == Shape::DoubleArray) {
            const double v = double(id) + 0.25 * i;
            std::memcpy(&bytes[size_t(i) * 8], &v, 8);
        } else {
            // Multiplying by 10 keeps the values of neighbouring ids apart for up to ten elements:
            // with seven, id 5 gives 50 to 56 and id 6 gives 60 to 66.
            const UINT v = id * 10 + UINT(i);
            std::memcpy(&bytes[size_t(i) * 4], &v, 4);
        }
    }
    return bytes;
}

// Every array, text list, scalar and record that both directions carry
// gives back what was set, with the size answer first.
TEST_F(ArrayPropertiesTest, EveryArrayIdRoundTrips) {
    std::set<UINT> tried;
    ForEachAcceptedProperty({VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH3D}, [&](HWND chart, const Property& p, size_t) {
        const UINT id = p.row->id;
        const Shape shape = p.row->shape;
        // Skips what cannot make the round trip here: properties carried in one direction only,
        // the shapes this test does not prepare a value for, and rows without a field in the
        // chart.
        if (p.Has(vx::props::kSetOnly) || p.Has(vx::props::kReadOnly) || shape == Shape::Int ||
            shape == Shape::Word || shape == Shape::String || shape == Shape::Chars ||
            shape == Shape::FixedDoubles || !vx::props::FieldOf(Chart(chart), p, id)) {
            return;
        }
        SCOPED_TRACE(p.row->name);
        std::vector<unsigned char> value;
        int n = 0;
        if (shape == Shape::Labels) {
            // Three labels, the middle one empty. The text ends in a tab because reading writes a
            // tab after each label, so the bytes can be compared directly.
            const std::string text = "one\t\tthree\t";
            value.assign(text.begin(), text.end());
            value.push_back(0);
            n = 3;
        } else if (shape == Shape::Float || shape == Shape::Double || shape == Shape::Record) {
            // The library's own size answer sets the length of a single value, which is then
            // filled with a byte pattern that depends on the id. The count n stays 0, as it is not
            // an array.
            value.resize(size_t(VXvget(chart, id, nullptr)));
            for (size_t b = 0; b < value.size(); ++b) value[b] = (unsigned char)(id + b);
        } else {
            n = 7;
            value = SampleValues(shape, n, id);
        }
        Chart(chart).m_bReinitPending = FALSE;
        // A failed ASSERT leaves only this lambda, so the walk goes on with the next property and
        // the id is not added to `tried` by this visit.
        ASSERT_EQ(VXvset(chart, id, value.data(), n), 1);
        EXPECT_TRUE(Chart(chart).m_bReinitPending || p.Has(vx::props::kKeepsMark));
        if (shape == Shape::Labels) value.pop_back();  // read back without the terminator
        const int size = VXvget(chart, id, nullptr);
        ASSERT_EQ(size, int(value.size()));
        // Four spare bytes of 0xEE follow the value; the first of them is checked below to show
        // that the copy stopped at the announced size.
        std::vector<unsigned char> back(value.size() + 4, 0xEE);
        EXPECT_EQ(VXvget(chart, id, back.data()), 0);
        EXPECT_EQ(std::vector<unsigned char>(back.begin(), back.begin() + size), value);
        EXPECT_EQ(back[size_t(size)], 0xEE);
        EXPECT_TRUE(TakeLines().empty());
        tried.insert(id);
    });
    // The filter above could skip properties without any test failing, so these ids, covering the
    // different shapes, must have completed the round trip.
    for (UINT id : {VXP_afYDATA, VXP_anLABELANGLES, VXP_adwSUBSETCOLORS, VXP_aszMULTISUBTITLES, VXP_fTEXTSCALE,
                    VXP_rcCONTROLRECT, VXP_hsHOTSPOTDATA, VXP_clCUSTOMLABEL, VXP_anTABLECELLSYMBOL,
                    VXP_aszTABLECELLTEXT, VXP_adGRAPHANNOTX, VXP_adXDATA, VXP_adZDATA}) {
        EXPECT_EQ(tried.count(id), 1u) << id;
    }
}

TEST_F(ArrayPropertiesTest, SizesAndFailures) {
    const HWND graph = AddChart(VXOT_GRAPH);
    EXPECT_EQ(VXvget(graph, VXP_rcCONTROLRECT, nullptr), 16);
    EXPECT_EQ(VXvget(graph, VXP_hsHOTSPOTDATA, nullptr), 28);
    EXPECT_EQ(VXvget(graph, VXP_clCUSTOMLABEL, nullptr), 64);
    EXPECT_EQ(VXvget(graph, VXP_fTEXTSCALE, nullptr), 4);
    EXPECT_EQ(VXvget(graph, VXP_dGRAPHANNOTSIZE, nullptr), 8);
    RECT rects[2];
    // An array with no elements is not an error: the copy and the size request both return 0 and
    // leave no diagnostic line.
    EXPECT_EQ(VXvget(graph, VXP_arcPIESLICEPOINTS, rects), 0);
    EXPECT_EQ(VXvget(graph, VXP_arcPIESLICEPOINTS, nullptr), 0);
    EXPECT_TRUE(TakeLines().empty());

    const float three[3] = {1, 2, 3};
    ASSERT_EQ(VXvset(graph, VXP_afXDATA, three, 3), 1);
    EXPECT_EQ(VXvget(graph, VXP_afXDATA, nullptr), 12);
    EXPECT_EQ(VXvset(graph, VXP_afXDATA, nullptr, 3), 0);
    EXPECT_EQ(VXvset(kUnregistered, VXP_afXDATA, nullptr, 3), 0);  // the null pointer is reported alone
    // A record needs a source even with a count of 0, whereas for an array null with 0 is the way
    // to empty it, as shown below.
    EXPECT_EQ(VXvset(graph, VXP_rcCONTROLRECT, nullptr, 0), 0);
    EXPECT_EQ(TakeLines(), Lines({50010, 50010, 50010}));
    EXPECT_EQ(VXvset(graph, VXP_afXDATA, nullptr, 0), 1);
    EXPECT_EQ(Chart(graph).m_afXData.GetSize(), 0);

    EXPECT_EQ(VXvget(kUnregistered, VXP_afXDATA, nullptr), -1);
    EXPECT_EQ(VXvset(kUnregistered, VXP_afXDATA, three, 3), 0);
    // VXP_nSUBSETS is refused in both directions by the pointer calls. The slice points can be
    // read but not set, and the append property can be set but not read.
    EXPECT_EQ(VXvset(graph, VXP_nSUBSETS, three, 1), 0);
    EXPECT_EQ(VXvget(graph, VXP_nSUBSETS, nullptr), -1);
    EXPECT_EQ(VXvset(graph, VXP_arcPIESLICEPOINTS, three, 1), 0);
    EXPECT_EQ(VXvget(graph, VXP_afAPPENDYDATA, nullptr), -1);
    EXPECT_EQ(TakeLines(), Lines({50009, 50009, 50012, 50012, 50012, 50012}));
    const HWND pie = AddChart(VXOT_PIECHART);
    // The pie does not accept this property and the answer is 0, not -1, so only the diagnostic
    // line tells it from an empty array.
    EXPECT_EQ(VXvget(pie, VXP_anPOINTTYPES, nullptr), 0);
    EXPECT_EQ(TakeLines(), Lines({50012}));
}

TEST_F(ArrayPropertiesTest, TextListSizeCountsEachLabelAndItsTab) {
    const HWND graph = AddChart(VXOT_GRAPH);
    ASSERT_EQ(VXvset(graph, VXP_aszSUBSETLABELS, "A\tBC", 2), 1);
    // "A" and "BC" take three characters and each gets a tab, which makes 5, although the text set
    // had no tab at its end. The '#' left at index 5 shows that no terminator is written.
    ASSERT_EQ(VXvget(graph, VXP_aszSUBSETLABELS, nullptr), 5);
    char text[8];
    std::memset(text, '#', sizeof(text));
    EXPECT_EQ(VXvget(graph, VXP_aszSUBSETLABELS, text), 0);
    EXPECT_EQ(std::string(text, 6), "A\tBC\t#");
}

// One append to a matrix of two subsets by three points: arraySize values counting up from 1 go
// in, and `expected` is the whole array afterwards.
struct AppendCase {
    bool atEnd;
    bool subsetMajor;
    int arraySize;
    std::vector<float> expected;
};

// In subset-major order each row drops its first value and takes its new one at the end: 1 2 3
// becomes 2 3 10. In the other order the values lie in pairs, one pair per point, so 1 2 drops out
// and 10 20 follows 5 6. With only four values the second row is 4 0 0 after growing, hence 0 0
// 20.
TEST_F(ArrayPropertiesTest, ScrollAppendShiftsEveryRow) {
    // Two subsets of three points: 1 2 3 / 4 5 6 (subset-major), one new point per row.
    const AppendCase cases[] = {
        {true, true, 6, {2, 3, 10, 5, 6, 20}},
        {true, false, 6, {3, 4, 5, 6, 10, 20}},
        {true, true, 4, {2, 3, 10, 0, 0, 20}},  // a short array grows to the whole matrix first
    };
    for (const AppendCase& c : cases) {
        const HWND graph = AddChart(VXOT_GRAPH);
        RBaseEnt& chart = Chart(graph);
        VXnset(graph, VXP_nSUBSETS, 2);
        VXnset(graph, VXP_nPOINTS, 3);
        VXnset(graph, VXP_bSUBSETMAJOR, c.subsetMajor);
        std::vector<float> data(size_t(c.arraySize));
        std::iota(data.begin(), data.end(), 1.0f);
        VXvset(graph, VXP_afYDATA, data.data(), c.arraySize);
        chart.m_bReinitPending = FALSE;
        // One value per subset. The count passed to the append is new points per subset, so 1 uses
        // both values; the later call with 4 would need eight, and must be turned down before the
        // source is read.
        const float fresh[2] = {10, 20};
        ASSERT_EQ(VXvset(graph, VXP_afAPPENDYDATA, fresh, 1), 1);
        // Taken after the append, since growing the array may move its storage. It stays usable
        // below because the refused append leaves the array alone.
        const float* cells = chart.m_afYData.GetData();
        EXPECT_EQ(std::vector<float>(cells, cells + chart.m_afYData.GetSize()), c.expected);
        EXPECT_FALSE(chart.m_bReinitPending);
        // More new points than the rows hold: nothing changes, still a success.
        EXPECT_EQ(VXvset(graph, VXP_afAPPENDYDATA, fresh, 4), 1);
        EXPECT_EQ(std::vector<float>(cells, cells + chart.m_afYData.GetSize()), c.expected);
    }
}

TEST_F(ArrayPropertiesTest, AppendsWithoutSourceAndOfColoursAndLabels) {
    const HWND graph = AddChart(VXOT_GRAPH);
    RBaseEnt& chart = Chart(graph);
    VXnset(graph, VXP_nSUBSETS, 1);
    VXnset(graph, VXP_nPOINTS, 3);
    const float data[3] = {1, 2, 3};
    VXvset(graph, VXP_afYDATA, data, 3);
    // With no source, the new places take the array's fill value: appending two to 1 2 3 gives 3
    // -7 -7.
    chart.m_afYData.m_dFillValue = -7.0;
    ASSERT_EQ(VXvset(graph, VXP_afAPPENDYDATA, nullptr, 2), 1);
    EXPECT_EQ(chart.m_afYData.GetAt(0), 3.0f);
    EXPECT_EQ(chart.m_afYData.GetAt(2), -7.0f);

    chart.m_bReinitPending = FALSE;
    const DWORD colours[3] = {1, 2, 3};
    VXvset(graph, VXP_adwPOINTCOLORS, colours, 3);
    // Setting the colours may itself mark the chart, so the mark is cleared again to test the
    // append alone.
    chart.m_bReinitPending = FALSE;
    ASSERT_EQ(VXvset(graph, VXP_adwAPPENDPOINTCOLORS, nullptr, 1), 1);
    EXPECT_EQ(chart.m_acrPointColors.GetAt(2), 0u);
    EXPECT_TRUE(chart.m_bReinitPending);  // colours mark, unlike the data

    VXvset(graph, VXP_aszPOINTLABELS, "a\tb\tc", 3);
    chart.m_bReinitPending = FALSE;
    ASSERT_EQ(VXvset(graph, VXP_aszAPPENDPOINTLABELS, "d", 1), 1);
    EXPECT_EQ(chart.m_aszPointLabels.GetAt(0), "b");
    EXPECT_EQ(chart.m_aszPointLabels.GetAt(2), "d");
    EXPECT_FALSE(chart.m_bReinitPending);
}

TEST_F(ArrayPropertiesTest, AMemoryFailureKeepsTheOldData) {
    const HWND graph = AddChart(VXOT_GRAPH);
    RBaseEnt& chart = Chart(graph);
    const float old[3] = {1, 2, 3};
    ASSERT_EQ(VXvset(graph, VXP_afYDATA, old, 3), 1);
    chart.m_bReinitPending = FALSE;
    std::vector<float> large(100000, 5.0f);
    {
        // The 100000 floats need 400,000 bytes, well over this limit of 65,536, while smaller
        // requests still succeed. Only the non-throwing form fails, so standard containers are
        // unaffected, and `large` is filled beforehand.
        vx::testing::ScopedAllocationFailure failing(64 * 1024);
        EXPECT_EQ(VXvset(graph, VXP_afYDATA, large.data(), int(large.size())), 0);
    }
    EXPECT_EQ(TakeLines(), Lines({50013}));
    EXPECT_FALSE(chart.m_bReinitPending);
    ASSERT_EQ(chart.m_afYData.GetSize(), 3);
    EXPECT_EQ(chart.m_afYData.GetAt(2), 3.0f);
    // The chart keeps working.
    EXPECT_EQ(VXvset(graph, VXP_afYDATA, large.data(), int(large.size())), 1);
}

}  // namespace

namespace {

TEST_F(ArrayPropertiesTest, TheSurfaceGraphScrollsItsOwnDoubleData) {
    const HWND surface = AddChart(VXOT_SGRAPH3D);
    RBaseEnt& chart = Chart(surface);
    VXnset(surface, VXP_nSUBSETS, 2);
    VXnset(surface, VXP_nPOINTS, 2);
    VXnset(surface, VXP_bSUBSETMAJOR, 1);
    const double z[4] = {1, 2, 3, 4};
    ASSERT_EQ(VXvset(surface, VXP_adZDATA, z, 4), 1);
    chart.m_bReinitPending = FALSE;
    const double fresh[2] = {7, 8};
    // The rows 1 2 and 3 4 each move up by one and take 7 and 8 at their ends.
    ASSERT_EQ(VXvset(surface, VXP_adAPPENDZDATA, fresh, 1), 1);
    EXPECT_TRUE(chart.m_bReinitPending);  // the double Z append marks, unlike the float one
    double back[4] = {};
    ASSERT_EQ(VXvget(surface, VXP_adZDATA, back), 0);
    EXPECT_EQ(std::vector<double>(back, back + 4), (std::vector<double>{2, 7, 4, 8}));

    chart.m_bReinitPending = FALSE;
    const float floats[2] = {5, 6};
    ASSERT_EQ(VXvset(surface, VXP_afAPPENDZDATA, floats, 1), 1);
    EXPECT_FALSE(chart.m_bReinitPending);
    // The float append works on a separate array from the double one; index 1 is the end of its
    // first row of two.
    EXPECT_EQ(chart.m_afZData.GetAt(1), 5.0f);
}

TEST_F(ArrayPropertiesTest, ACellThatCannotGrowKeepsTheArray) {
    const HWND graph = AddChart(VXOT_GRAPH);
    RBaseEnt& chart = Chart(graph);
    const float f = 9;
    // Setting cell 3 grows the array to four elements, the size that must survive the failure
    // below.
    ASSERT_EQ(VXvsetcell(graph, VXP_afZDATA, 3, &f), 1);
    chart.m_bReinitPending = FALSE;
    {
        // Cell 100000 needs 100001 floats, 400,004 bytes, so the growth meets the 4096-byte limit.
        vx::testing::ScopedAllocationFailure failing(4096);
        EXPECT_EQ(VXvsetcell(graph, VXP_afZDATA, 100000, &f), 0);
    }
    EXPECT_EQ(TakeLines(), Lines({50013}));
    EXPECT_FALSE(chart.m_bReinitPending);
    EXPECT_EQ(chart.m_afZData.GetSize(), 4);
    EXPECT_EQ(chart.m_afZData.GetAt(3), 9.0f);
}

}  // namespace
