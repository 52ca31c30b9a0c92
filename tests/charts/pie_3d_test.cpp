// The 3D look of a pie: the depth key's rules, the back-to-front order,
// which walls a slice shows, its hot spots, and the pictures read back
// from pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "charts/pie/pie_3d.h"
#include "charts/pie_test_support.h"
#include "platform/kernel/handle_table.h"
#include "render/drawing_test_support.h"

namespace {

using vx::pie::TurnAngles;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kWidth = 600, kHeight = 400;

// Each channel is cut to three quarters and truncated, so 255 becomes 191. Brushes and pixels are
// compared with the result for equality, so another rounding here would find no walls.
COLORREF Wall(COLORREF c) {
    return RGB(int(GetRValue(c) * 0.75f), int(GetGValue(c) * 0.75f), int(GetBValue(c) * 0.75f));
}

TEST(Pie3DKey, TheRulesMoveTheKeyByPassAndPlaceInThePair) {
    // The angles are given already turned, so these rows test the rules apart from the wrapping. A
    // row is one question: how far the key of a slice moves in this pass when it is the earlier or
    // the later of the compared pair. The angle that is not a number meets no rule and leaves the
    // key alone.
    struct Case {
        double a, b;
        bool wrapped;
        int pass;
        bool later;
        int change;
    } cases[] = {
        {1.0, 5.0, true, 0, false, -9000},   // R1: over the back
        {1.0, 0.5, true, 0, true, -9000},    // R1, the end below the start
        {1.0, 3.0, true, 0, false, 0},
        {5.0, 1.0, false, 0, false, -9000},  // R2
        {1.0, 2.0, false, 0, false, 0},      // R5 is the later's only
        {1.0, 2.0, false, 0, true, 9000},    // R5
        {2.0, 1.0, false, 0, true, 9000},    // R6, the end in the first quarter
        {2.0, 3.0, false, 0, true, 9000},    // R6, the end above the start
        {3.0, 2.0, true, 1, false, 9000},    // R3
        {1.0, 0.5, true, 1, true, 9000},     // R4
        {1.0, 5.0, true, 1, false, -9000},   // R1 after R3 and R4
        {1.0, 2.0, false, 1, false, 9000},   // R5 for either
        {3.0, 2.0, false, 1, true, 0},
        {std::nan(""), 1.0, true, 1, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx::pie::DepthKeyChange(TurnAngles{c.a, c.b, c.wrapped}, c.pass, c.later), c.change)
            << c.a << " " << c.b << " wrapped " << c.wrapped << " pass " << c.pass << " later " << c.later;
}

TEST(Pie3DKey, AnglesWrapAboveZeroByNotQuiteATurn) {
    // This is about 0.0032 short of a full turn, so one addition does not lift every angle above
    // zero: -6.2831855 + w is still about -0.0032, and the last row expects a second w to be
    // added.
    constexpr double w = 6.28000020980835;
    // The first two say which place in the pair is passed to ToTurnAngles; kSight selects
    // ToSightAngles instead. The same input can differ between them: an end of -7 gets one w as
    // the earlier and two as the later, and a start of 0 stays 0 for the sort but becomes w for
    // the sight.
    enum Use { kEarlier, kLater, kSight };
    struct Case {
        double start, end, rot;
        Use use;
        // In the wrapped rows the two angles come out exchanged. A start of 0 and an end of -1
        // give a = w - 1, which is the end, and b = 0, which is the start.
        TurnAngles turned;
    } cases[] = {
        {-1.0, -2.0, 0.0, kEarlier, {w - 1.0, w - 2.0, false}},
        {-1.0, -2.0, 3.5, kEarlier, {2.5, 1.5, false}},
        {0.0, -1.0, 0.0, kEarlier, {w - 1.0, 0.0, true}},  // over 3 o'clock
        {0.0, -1.0, 0.0, kSight, {w, w - 1.0, false}},
        {-1.0, -7.0, 0.0, kEarlier, {w - 1.0, w - 7.0, false}},
        {-1.0, -7.0, 0.0, kLater, {w - 1.0, 2 * w - 7.0, false}},
        // The closing slice of a pie whose ends both lie behind.
        {-0.6, -6.2831855, 0.0, kSight, {2 * w - 6.2831855, w - 0.6, true}},
    };
    for (const Case& c : cases) {
        const TurnAngles t = c.use == kSight ? vx::pie::ToSightAngles(c.start, c.end, c.rot)
                                             : vx::pie::ToTurnAngles(c.start, c.end, c.rot, c.use == kLater);
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end << " " << c.rot << " use " << c.use);
        EXPECT_NEAR(t.a, c.turned.a, 1e-12);
        EXPECT_NEAR(t.b, c.turned.b, 1e-12);
        EXPECT_EQ(t.wrapped, c.turned.wrapped);
    }
}

TEST(Pie3DKey, TheSortEndsForAnyKeys) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> keys{3, nan, 1, 2, nan, 0};
    vx::pie::SortByDepth(keys, [](double k, bool) { return k; });
    EXPECT_TRUE(std::isnan(keys[0]) && std::isnan(keys[1])) << "not a number sorts lowest";
    // The first two elements are left out because a value that is not a number is unequal even to
    // itself, so comparing whole vectors would fail.
    EXPECT_EQ(std::vector<double>(keys.begin() + 2, keys.end()), (std::vector<double>{0, 1, 2, 3}));
    // A key that turns the order over by the place in the pair exchanges
    // for ever; the sweeps stop.
    std::vector<int> flip{1, 2};
    // The earlier key is positive and the later negative in either order: 1 against -2, then after
    // the exchange 2 against -1. Each comparison therefore asks for another exchange. Only the
    // size is checked, since the final order depends on where the sweeps stop.
    vx::pie::SortByDepth(flip, [](int k, bool bLater) { return bLater ? -k : k; });
    EXPECT_EQ(flip.size(), 2u);
}

// Tests set up a pie with Make3D and then look at it in two ways: Shapes reads the drawing records
// of the image, Paint reads its pixels. Both rebuild the image first, so property changes made
// after Make3D are included.
class Pie3DTest : public vxtest::PieTest {
protected:
    // A windowless 3D pie of these slices at this rotation.
    vxtest::ScriptedPie& Make3D(const std::vector<float>& values, int rotation = 95, BOOL noShadow = TRUE) {
        vxtest::ScriptedPie& pie = MakePie(values);
        VXnset(handle, VXP_nDATASHADOWS, VXDS_3D);
        VXnset(handle, VXP_nPIEROTATION, rotation);
        pie.m_b3DNoShadow = noShadow;
        return pie;
    }

    // The image's polygons and ellipses, each with its brush.
    std::vector<vxtest::Fill> Shapes(vxtest::ScriptedPie& pie) {
        EXPECT_TRUE(VXresetimage(handle, kWidth, kHeight));
        return vxtest::Fills(pie.m_hDisplayMeta, {META_POLYGON, META_ELLIPSE});
    }

    // The image played onto a canvas of its size.
    const vxtest::Canvas& Paint(vxtest::ScriptedPie& pie) {
        EXPECT_TRUE(VXresetimage(handle, kWidth, kHeight));
        // Each call starts on a new canvas, so nothing of an earlier picture remains. The
        // reference returned is to this one member, and the next Paint replaces what it refers to.
        canvas_.emplace(kWidth, kHeight);
        PlayMetaFile(canvas_->dc()->GetSafeHdc(), pie.m_hDisplayMeta);
        return *canvas_;
    }

    void TearDown() override {
        // The canvas holds a device context, which is released here before the base fixture takes
        // down its own state, not later with the members of the fixture.
        canvas_.reset();
        PieTest::TearDown();
    }

    std::optional<vxtest::Canvas> canvas_;
};

// The shapes of the slices, their tops and walls, in drawing order.
std::vector<vxtest::Fill> SliceShapes(const std::vector<vxtest::Fill>& shapes, const PieChart& pie, int slices) {
    // A shape is added once for each slice whose top or wall colour it has, so the slice colours
    // and their darkened forms must all differ, or a shape would be listed twice.
    std::vector<vxtest::Fill> found;
    for (const vxtest::Fill& f : shapes)
        for (int i = 0; i < slices; ++i)
            if (f.brush == pie.m_acrSubsetColors.GetAt(i) || f.brush == Wall(pie.m_acrSubsetColors.GetAt(i)))
                found.push_back(f);
    return found;
}

// The slices in the order of their last top faces, the second sort's.
std::vector<int> TopOrder(const std::vector<vxtest::Fill>& shapes, const PieChart& pie, int slices) {
    std::vector<int> order;
    for (const vxtest::Fill& f : shapes)
        for (int i = 0; i < slices; ++i)
            if (f.brush == pie.m_acrSubsetColors.GetAt(i)) order.push_back(i);
    // The tops are drawn in both sort passes, and only the last ones give the final order. At
    // least as many tops as slices must have been found, or the range would begin before the
    // vector.
    return std::vector<int>(order.end() - slices, order.end());
}

TEST_F(Pie3DTest, SlicesArePaintedBackToFront) {
    // Half a turn exchanges back and front, so the second order is the first one read backwards.
    struct Case {
        int rotation;
        std::vector<int> order;
    } cases[] = {{0, {1, 0, 2, 3}}, {180, {3, 2, 0, 1}}};
    for (const Case& c : cases) {
        vxtest::ScriptedPie& pie = Make3D({100, 150, 75, 175}, c.rotation);
        EXPECT_EQ(TopOrder(Shapes(pie), pie, 4), c.order) << "rotation " << c.rotation;
    }
}

// The walls: cut faces of four corners, rim bands of many.
struct Walls {
    int faces = 0, bands = 0;
};
// Takes the colour of the top and darkens it itself. It reads the metafile the pie holds now, so
// the image must have been rebuilt through Shapes or Paint before the call.
Walls WallsOf(const vxtest::ScriptedPie& pie, COLORREF color) {
    Walls walls;
    const auto records = vxtest::MetafileRecords(pie.m_hDisplayMeta);
    const auto colored = vxtest::ColoredRecords(records);
    const auto paths = vxtest::RecordPaths(records, META_POLYGON);
    size_t polygon = 0;
    for (const vxtest::ColoredRecord& r : colored) {
        if (r.function != META_POLYGON) continue;
        // The paths hold polygons only, one for each polygon record. The index has to advance
        // before the colour is checked, or the corner counts after a skipped polygon would belong
        // to the wrong records.
        const size_t points = paths[polygon++].size();
        if (r.brush != Wall(color)) continue;
        if (points == 4) ++walls.faces;
        else ++walls.bands;
    }
    return walls;
}

TEST_F(Pie3DTest, ASliceInTheBackShowsNoRimBand) {
    // At rotation 0 the first slice runs from 3 o'clock up to 1 o'clock.
    vxtest::ScriptedPie& pie = Make3D({1, 9}, 0);
    // Called for the rebuilt image alone, which WallsOf then reads.
    Shapes(pie);
    const Walls back = WallsOf(pie, pie.m_acrSubsetColors.GetAt(0));
    EXPECT_EQ(back.bands, 0);
    EXPECT_EQ(back.faces, 2) << "its start's on the centre line, its end's behind";
    // The second slice has the other nine tenths of the turn, including the whole front.
    EXPECT_EQ(WallsOf(pie, pie.m_acrSubsetColors.GetAt(1)).bands, 1);
}

TEST_F(Pie3DTest, HatchedSlicesHaveHatchedTopsOverSolidWalls) {
    vxtest::ScriptedPie& pie = Make3D({50, 50});
    VXnset(handle, VXP_nVIEWINGSTYLE, VXVS_MONO);
    // Both slices get the same style, so the two brushes counted below show one made for each
    // slice and not one for each style.
    const int styles[] = {HS_CROSS, HS_CROSS};
    VXvset(handle, VXP_anSUBSETHATCH, styles, 2);
    Shapes(pie);
    int hatched = 0;
    // The first parameter word of this record is the brush style, which tells hatch brushes from
    // the solid ones of the walls.
    for (const vxtest::MetafileRecord& r : vxtest::MetafileRecords(pie.m_hDisplayMeta))
        if (r.function == META_CREATEBRUSHINDIRECT && r.params[0] == BS_HATCHED) ++hatched;
    EXPECT_EQ(hatched, 2) << "a hatch brush a slice, cached";
    EXPECT_GT(WallsOf(pie, pie.m_acrSubsetGrays.GetAt(1)).bands + WallsOf(pie, pie.m_acrSubsetGrays.GetAt(2)).bands, 0);
}

TEST_F(Pie3DTest, ASingleSliceIsAnEllipseOverItsWholeRim) {
    // The zero values on both sides leave slice 1 the full turn, so it has no cut faces and its
    // top is a whole ellipse.
    vxtest::ScriptedPie& pie = Make3D({0, 7, 0});
    const std::vector<vxtest::Fill> shapes = SliceShapes(Shapes(pie), pie, 2);
    const COLORREF color = pie.m_acrSubsetColors.GetAt(1);
    const std::vector<vxtest::Fill> tops(2, vxtest::Fill{META_ELLIPSE, color});
    // The list ends with both ellipses, one for each sort pass, so no wall is drawn over or
    // between the tops.
    EXPECT_EQ(std::vector<vxtest::Fill>(shapes.end() - 2, shapes.end()), tops);
    EXPECT_EQ(WallsOf(pie, color).bands, 2) << "a band in each sort pass";
    const vxtest::Canvas& canvas = Paint(pie);
    EXPECT_GT(canvas.Count({0, 0, kWidth, kHeight}, Wall(color)), 500) << "the front rim";
}

TEST_F(Pie3DTest, AWindowedPieRegistersEveryShapeDrawn) {
    // This chart is made beside the fixture's own handle, so the test destroys it itself at the
    // end.
    const HWND windowed =
        VXcreate(VXOT_PIECHART, WS_VISIBLE, &vx::testing::kChartRect, hostWindow, vx::testing::kChartId);
    ASSERT_TRUE(windowed);
    struct Case {
        std::vector<float> values;
        int shapes;  // polygons and ellipses of the slices
    } cases[] = {{{7}, 6}, {{100, 150, 75, 175}, 0}};
    for (const Case& c : cases) {
        VXnset(windowed, VXP_nPOINTS, int(c.values.size()));
        VXvset(windowed, VXP_afXDATA, c.values.data(), int(c.values.size()));
        VXnset(windowed, VXP_bDATAHOTSPOTS, 1);
        VXnset(windowed, VXP_nDATASHADOWS, VXDS_3D);
        ASSERT_TRUE(VXreinitialize(windowed));
        ASSERT_TRUE(VXresetimage(windowed, 0, 0));
        const PieChart& pie = *static_cast<PieChart*>(vx::FindChart(windowed));
        const auto fills = SliceShapes(vxtest::Fills(pie.m_hDisplayMeta, {META_POLYGON, META_ELLIPSE}), pie, 4);
        // A zero in the table means that the count is taken from the image: each top and wall
        // found there must have its hot spot. The single slice has a fixed count as well.
        const int expected = c.shapes ? c.shapes : int(fills.size());
        EXPECT_EQ(pie.m_aHotSpots.GetSize(), expected) << c.values.size();
        EXPECT_EQ(pie.m_arcPieSlicePoints.GetSize(), 0) << "no outline records in 3D";
        VXHOTSPOT spot{};
        pie.m_aHotSpots.GetAt(pie.m_aHotSpots.GetSize() - 1, &spot);
        EXPECT_EQ(spot.nType, VXHS_DATAPOINT);
        EXPECT_EQ(spot.nIndex2, 0);
        if (c.values.size() == 1) {
            RECT box{};
            // The last spot belongs to the shape drawn last, which is a top. Its region should be
            // twice as wide as high, with a few pixels allowed for whole-number edges.
            GetRgnBox(pie.m_aHotSpots.GetRegion(pie.m_aHotSpots.GetSize() - 1), &box);
            EXPECT_NEAR(box.right - box.left, 2 * (box.bottom - box.top), 4) << "the top's ellipse";
        }
    }
    VXdestroy(windowed);
}

TEST_F(Pie3DTest, AnyRotationAndTinySlicesDraw) {
    // The values are two turns backwards, both sides of a full turn, and the ends of the int
    // range, where negating or adding without care would overflow.
    for (int rotation : {-720, 359, 360, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        for (BOOL noShadow : {TRUE, FALSE}) {
            // The first and last values are twelve powers of ten apart, so the first slice spans
            // almost no angle, and the third spans none.
            vxtest::ScriptedPie& pie = Make3D({1e-6f, 1, 0, 1e6f}, rotation, noShadow);
            const float explode[] = {1, 1, 1, 1};
            VXvset(handle, VXP_afYDATA, explode, 4);
            const std::vector<vxtest::Fill> shapes = SliceShapes(Shapes(pie), pie, 4);
            EXPECT_GE(shapes.size(), 6u) << rotation << " " << noShadow;
        }
    }
}

// Pixels of a 3D pie: the front rim below the tops in the darker wall
// colour, the drop shadow below the rim when it is on.
TEST_F(Pie3DTest, ThePictureShowsDarkerWallsUnderTheTopsAndTheShadowBelow) {
    struct Case {
        std::vector<float> values;
        BOOL noShadow;
    } cases[] = {{{100, 150, 75, 175}, TRUE}, {{100, 150, 75, 175}, FALSE}, {{7}, TRUE}, {{7}, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.size() << " slices, no shadow " << c.noShadow);
        vxtest::ScriptedPie& pie = Make3D(c.values, 95, c.noShadow);
        const float explode[] = {0, 0, 0, 1};
        if (c.values.size() == 4) VXvset(handle, VXP_afYDATA, explode, 4);
        const vxtest::Canvas& canvas = Paint(pie);
        // Counted once an image exists, so the rebuild must release as many objects as it creates.
        // The canvas is already painted and is not touched by it.
        const size_t objects = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
        EXPECT_TRUE(VXresetimage(handle, kWidth, kHeight));
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects) << "handles unchanged";
        // A column through the front slice, top to bottom: its top, then
        // its wall, then the shadow or the background.
        const int x = kWidth / 2 - 40;
        // At rotation 95 slice 1 lies in front. Slice 3 is the one exploded, so the column still
        // meets the front slice where it is expected.
        const int front = c.values.size() == 4 ? 1 : 0;
        const COLORREF top = pie.m_acrSubsetColors.GetAt(front);
        // The scan keeps the lowest top pixel and the highest and lowest wall pixels. A colour
        // that is never met leaves -1, which the checks below reject.
        int lastTop = -1, firstWall = -1, lastWall = -1;
        for (int y = 0; y < kHeight; ++y) {
            const COLORREF p = canvas.At(x, y);
            if (p == top) lastTop = y;
            if (p == Wall(top) && firstWall < 0) firstWall = y;
            if (p == Wall(top)) lastWall = y;
        }
        ASSERT_GT(lastTop, 0);
        EXPECT_GT(firstWall, lastTop) << "the wall lies below the top";
        // The rim is 4 percent of the logical height, scaled to pixels, less 3 for rounding. With
        // a logical height of 1000 that is 40 units, 16 pixels, and at least 13 are asked for.
        // Multiplying before the integer division matters, as dividing first would give 0.
        EXPECT_GE(lastWall - firstWall + 1, int(pie.m_nLogicalHeight * 0.04f) * kHeight / pie.m_nLogicalHeight - 3)
            << "the rim's height";
        // Starts two pixels under the wall to stay off its edge. It covers 40 by 10 pixels, so the
        // shadow counts as present when more than a tenth of them are black.
        const RECT below{x - 20, lastWall + 2, x + 20, lastWall + 12};
        EXPECT_EQ(canvas.Count(below, kBlack) > 40, !c.noShadow) << "the drop shadow under the rim";
        EXPECT_GT(canvas.Count({0, 0, kWidth, kHeight}, kWhite), 1000);
    }
}

}  // namespace
