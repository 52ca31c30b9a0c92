#include "graph2d/plot/point_hot_spots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graph2d/plot_chart.h"

namespace {

// The rule with the platform's rectangle calls: a box about the point,
// strictly inside the area vertically, kept as cut down to the area when it
// meets the area and not the last box kept.
std::vector<VXHOTSPOT> PlainRuleSpots(const RECT& area, POINT half, const std::vector<POINT>& points) {
    std::vector<VXHOTSPOT> spots;
    RECT last{0, 0, 1, 1};
    for (size_t i = 0; i < points.size(); ++i) {
        const POINT at = points[i];
        if (at.y <= area.top || at.y >= area.bottom) continue;
        const RECT spot{at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
        RECT common, inArea;
        if (::IntersectRect(&common, &spot, &last) || !::IntersectRect(&inArea, &spot, &area)) continue;
        spots.push_back(VXHOTSPOT{inArea, VXHS_DATAPOINT, 2, int(i)});
        last = inArea;
    }
    return spots;
}

// A walk of small steps about the area, so that boxes often meet the last
// one, touch it edge to edge or leave the area.
std::vector<POINT> WalkAbout(const RECT& area, int count) {
    std::vector<POINT> points;
    uint32_t state = 2463534242u;
    POINT at{area.left, area.top};
    for (int i = 0; i < count; ++i) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        at.x = std::clamp<LONG>(at.x + LONG(state % 7) - 3, area.left - 8, area.right + 8);
        at.y = std::clamp<LONG>(at.y + LONG((state >> 8) % 9) - 4, area.top - 8, area.bottom + 8);
        points.push_back(at);
    }
    return points;
}

class PointHotSpotsTest : public vxtest::PlotChartTest {};

TEST_F(PointHotSpotsTest, EveryPointGetsTheSpotOfThePlainRectangleRule) {
    BaseGrph& g = MakeChart({.y = {1.0f, 2.0f}});
    g.m_bDataHotSpots = TRUE;
    g.m_bImagePointHotSpots = TRUE;
    const RECT area{10, 20, 60, 50};
    const std::vector<POINT> points = WalkAbout(area, 20000);
    for (POINT half : {POINT{0, 0}, POINT{1, 1}, POINT{2, 3}, POINT{3, 0}, POINT{-1, 2}}) {
        g.m_aHotSpots.RemoveAll();
        vx::PointHotSpots hotSpots(g, area, half);
        for (size_t i = 0; i < points.size(); ++i) hotSpots.Record(points[i], 2, int(i));
        const std::vector<VXHOTSPOT> expected = PlainRuleSpots(area, half, points);
        const std::vector<VXHOTSPOT> spots = HotSpots();
        ASSERT_EQ(spots.size(), expected.size()) << half.x << ", " << half.y;
        // An empty list has no data pointer to compare.
        if (spots.empty()) continue;
        EXPECT_EQ(std::memcmp(spots.data(), expected.data(), spots.size() * sizeof(VXHOTSPOT)), 0)
            << half.x << ", " << half.y;
    }
}

TEST_F(PointHotSpotsTest, NothingIsRecordedWhileTheChartKeepsNoPointSpots) {
    BaseGrph& g = MakeChart({.y = {1.0f, 2.0f}});
    g.m_bDataHotSpots = TRUE;
    g.m_bImagePointHotSpots = FALSE;
    vx::PointHotSpots hotSpots(g, RECT{0, 0, 100, 100}, POINT{2, 2});
    EXPECT_FALSE(hotSpots.On());
    hotSpots.Record(POINT{50, 50}, 0, 0);
    EXPECT_EQ(g.m_aHotSpots.GetSize(), 0);
}

}  // namespace
