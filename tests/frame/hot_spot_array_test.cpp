#include "frame/hot_spot_array.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frame/rect_array.h"

namespace {

bool SameRecord(const VXHOTSPOT& a, const VXHOTSPOT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(CHotSpotArray, AddReturnsIndexesAndGetAtCopiesRecords) {
    CHotSpotArray spots;
    EXPECT_EQ(spots.Add(10, 20, 30, 40, VXHS_DATAPOINT, 1, 2), 0);
    EXPECT_EQ(spots.Add(1, 1, 5, 5, VXHS_SUBSET, 3, 0), 1);
    EXPECT_EQ(spots.GetSize(), 2);
    VXHOTSPOT spot;
    EXPECT_EQ(spots.GetAt(0, &spot), &spot);
    EXPECT_TRUE(SameRecord(spot, VXHOTSPOT{{10, 20, 30, 40}, VXHS_DATAPOINT, 1, 2}));
}

TEST(CHotSpotArray, IndexesOutsideGiveAnEmptyRecord) {
    CHotSpotArray spots;
    VXHOTSPOT spot{{9, 9, 9, 9}, 9, 9, 9};
    spots.GetAt(0, &spot);  // nothing to copy in an empty list
    EXPECT_TRUE(SameRecord(spot, VXHOTSPOT{}));
    spots.Add(10, 20, 30, 40, VXHS_GRAPH, 0, 0);
    spots.Add(11, 21, 31, 41, VXHS_GRAPH, 0, 0);
    for (int i : {-1, 2}) {
        spot = VXHOTSPOT{{9, 9, 9, 9}, 9, 9, 9};
        spots.GetAt(i, &spot);
        EXPECT_EQ(spot.nType, 0) << i;
        EXPECT_EQ(spot.rcArea.left, 0) << i;
    }
    EXPECT_EQ(spots.GetAt(0, nullptr), nullptr);
}

TEST(CHotSpotArray, RegionsAreAKindOfTheirOwn) {
    CHotSpotArray spots;
    spots.Add(7, 1, 2, 3, VXHS_DATAPOINT, 0, 0);  // a rectangle that looks like a region
    spots.AddRegion(HRGN(0x4321), VXHS_DATAPOINT, 1, 2);
    EXPECT_FALSE(spots.GetRegion(0));
    EXPECT_EQ(spots.GetRegion(1), HRGN(0x4321));
    EXPECT_FALSE(spots.GetRegion(2));
    // The host keeps receiving regions in their 28-byte form.
    VXHOTSPOT spot;
    spots.GetAt(1, &spot);
    EXPECT_TRUE(SameRecord(spot, VXHOTSPOT{{0x4321, 1, 2, 3}, VXHS_DATAPOINT, 1, 2}));
}

TEST(CHotSpotArray, SetAtGrowAndSizes) {
    CHotSpotArray spots;
    spots.SetAtGrow(2, 1, 2, 3, 4, VXHS_POINT, 5, 6);
    EXPECT_EQ(spots.GetSize(), 3);
    VXHOTSPOT spot;
    spots.GetAt(1, &spot);
    EXPECT_TRUE(SameRecord(spot, VXHOTSPOT{}));
    // Negative indexes are at or above the unsigned cap.
    spots.SetAtGrow(-1, 1, 2, 3, 4, VXHS_POINT, 5, 6);
    spots.SetSize(-3);
    EXPECT_EQ(spots.GetSize(), 3);
    spots.SetSize(0);
    EXPECT_EQ(spots.GetSize(), 0);
    EXPECT_EQ(spots.Add(0, 0, 1, 1, VXHS_GRAPH, 0, 0), 0);
}

// A dense chart's list grows one record at a time far past its step.
TEST(CHotSpotArray, ManyAddsKeepEveryRecordInItsPlace) {
    constexpr int kCount = 300000;
    CHotSpotArray spots;
    spots.SetSize(0, 250);
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(spots.Add(i, i + 1, i + 2, i + 3, VXHS_DATAPOINT, i % 4, i), i);
    ASSERT_EQ(spots.GetSize(), kCount);
    for (int i = 0; i < kCount; i += 997) {
        VXHOTSPOT spot;
        spots.GetAt(i, &spot);
        ASSERT_TRUE(SameRecord(spot, VXHOTSPOT{{i, i + 1, i + 2, i + 3}, VXHS_DATAPOINT, i % 4, i})) << i;
    }
    spots.SetAtGrow(kCount + 5, 1, 2, 3, 4, VXHS_POINT, 5, 6);
    EXPECT_EQ(spots.GetSize(), kCount + 6);
    VXHOTSPOT gap;
    spots.GetAt(kCount + 2, &gap);
    EXPECT_TRUE(SameRecord(gap, VXHOTSPOT{}));
}

TEST(CRectArray, AddGetAtAndOutsideIndexes) {
    CRectArray rects;
    EXPECT_EQ(rects.Add(0, 0, 1, 1), 0);
    EXPECT_EQ(rects.Add(2, 2, 3, 3), 1);
    EXPECT_EQ(rects.Add(4, 4, 5, 5), 2);
    RECT rect;
    EXPECT_EQ(rects.GetAt(1, &rect), &rect);
    EXPECT_EQ(rect.left, 2);
    EXPECT_EQ(rect.bottom, 3);
    rects.GetAt(3, &rect);
    EXPECT_EQ(rect.right, 0);
    rects.SetAtGrow(-1, 1, 1, 1, 1);
    EXPECT_EQ(rects.GetSize(), 3);
}

}  // namespace

namespace {

// Overlapping records: the search from either end finds its own, a
// rectangle leaves out its right and bottom edges, an inverted one holds
// nothing, and a region holds its area rather than its box.
TEST(CHotSpotArray, FindFromEitherEndHonoursEdgesAndRegions) {
    CHotSpotArray spots;
    spots.Add(0, 0, 10, 10, VXHS_DATAPOINT, 0, 0);
    spots.Add(5, 5, 15, 15, VXHS_DATAPOINT, 1, 0);
    spots.Add(30, 30, 20, 20, VXHS_DATAPOINT, 2, 0);
    const HRGN ellipse = CreateEllipticRgn(100, 100, 200, 200);
    spots.AddRegion(ellipse, VXHS_DATAPOINT, 3, 0);
    struct Case {
        POINT at;
        int first, last;
    };
    for (const Case& c : {Case{{7, 7}, 0, 1}, Case{{0, 0}, 0, 0}, Case{{10, 5}, 1, 1}, Case{{15, 15}, -1, -1},
                          Case{{25, 25}, -1, -1}, Case{{150, 150}, 3, 3}, Case{{101, 101}, -1, -1}}) {
        EXPECT_EQ(spots.FindFirst(c.at), c.first) << c.at.x << "," << c.at.y;
        EXPECT_EQ(spots.FindLast(c.at), c.last) << c.at.x << "," << c.at.y;
    }
    DeleteObject(ellipse);
}

}  // namespace
