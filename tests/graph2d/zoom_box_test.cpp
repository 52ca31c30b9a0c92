// The zoom box and the separator drag of the 2D graphs, driven by injected
// mouse input on headless windows as a person drags: what each release
// makes of the box, the notifications in their order, the band that leaves
// the window as it was, and the shares a separator drag gives the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/window_host.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;
using vxp::testing::RunUntilIdle;

class ZoomBoxTest : public vx::testing::WindowHost {
protected:
    // A chart of `subsets` x `points` with a zoom box in both directions,
    // its image built at its window's size; `perAxis` stacks its subsets.
    BaseGrph& Chart(int type, int subsets, int points, std::vector<int> perAxis = {}) {
        auto& g = dynamic_cast<BaseGrph&>(MakeChart(type));
        VXnset(chartHandle, VXP_nSUBSETS, subsets);
        VXnset(chartHandle, VXP_nPOINTS, points);
        std::vector<float> y, x;
        for (int i = 0; i < subsets * points; ++i) {
            y.push_back(float(10 + (i * 37) % 90));
            x.push_back(float(1 + i % points));
        }
        VXvset(chartHandle, VXP_afYDATA, y.data(), int(y.size()));
        if (type == VXOT_SGRAPH) VXvset(chartHandle, VXP_afXDATA, x.data(), int(x.size()));
        if (!perAxis.empty()) VXvset(chartHandle, VXP_anSUBSETSPERAXIS, perAxis.data(), int(perAxis.size()));
        VXnset(chartHandle, VXP_nZOOMSTYLE, VXZS_BOTH);
        Rebuild();
        return g;
    }
    void Rebuild() {
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        RunUntilIdle();
        received.clear();
    }
    BaseGrph& Graph() { return dynamic_cast<BaseGrph&>(*vx::FindChart(chartHandle)); }

    SIZE Client() {
        RECT rc{};
        GetClientRect(chartHandle, &rc);
        return {rc.right, rc.bottom};
    }
    // The client point of X value x (the Graph: a point's place) and Y value
    // y on the axis at shown position pos, rounded inwards.
    POINT At(double x, double y, int pos = 0) {
        const BaseGrph& g = Graph();
        const ShownPos p = ShownPos(pos);
        const double lx = g.m_rcPlot.left + (x - g.m_dXDrawnMin) * g.m_dXUnitsToLogical;
        const double ly = g.m_arcAxisArea[p].bottom - (y - g.m_adYMin[p]) * g.m_adYScale[p];
        const SIZE c = Client();
        return {int(std::lround(lx * c.cx / g.m_nLogicalWidth)), int(std::lround(ly * c.cy / g.m_nLogicalHeight))};
    }
    // Press, two moves, release, delivered.
    void Drag(POINT from, POINT to) {
        vxp::testing::PressButton(chartHandle, from);
        vxp::testing::MoveMouse(chartHandle, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        vxp::testing::MoveMouse(chartHandle, to);
        vxp::testing::ReleaseButton(chartHandle, to);
        RunUntilIdle();
    }
    std::vector<UINT> Releases() const { return CodesAmong({VXWN_ZOOMIN, VXWN_LBUTTONUP}); }
};

TEST_F(ZoomBoxTest, AReleaseIsAClickZoomsOrIsRefusedByTheBoxItCovers) {
    struct Case {
        const char* what;
        int points;
        double fromX, toX;  // toX 0: a box of 20 x 20 pixels
        int dy;             // pixels the box spans down
        bool zoomed;
        int firstPoint, perPage;
    };
    const std::vector<Case> cases = {
        {"19 pixels high, a click", 100, 10.2, 20.8, 19, false, 1, 0},
        {"20 x 20 pixels, accepted", 100, 10.2, 0.0, 20, true, 0, 0},
        {"over 2 whole points, refused", 20, 2.5, 4.5, 60, false, 1, 0},
        {"over 3 whole points, 3 per page", 20, 2.5, 5.5, 60, true, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = Chart(VXOT_GRAPH, 1, c.points);
        const POINT from = At(c.fromX, 80.0);
        const POINT to = c.toX > 0.0 ? POINT{At(c.toX, 80.0).x, from.y + c.dy} : POINT{from.x + 20, from.y + 20};
        Drag(from, to);
        EXPECT_EQ(g.m_bZoomed != 0, c.zoomed);
        EXPECT_EQ(Releases(), c.zoomed ? (std::vector<UINT>{VXWN_ZOOMIN, VXWN_LBUTTONUP})
                                       : std::vector<UINT>{VXWN_LBUTTONUP});
        if (c.perPage) {
            EXPECT_EQ(g.m_nPointsPerPage, c.perPage);
            EXPECT_EQ(g.m_nFirstPointInView, c.firstPoint);
            EXPECT_EQ(g.m_nUndoFirstPoint, 1) << "the undo record holds the paging before";
        }
        EXPECT_FALSE(g.m_bZoomDragging);
        EXPECT_EQ(GetCapture(), HWND());
        VXdestroy(chartHandle);
    }
}

// Report modes tell the host the corners after the release; zooming tells
// it before.  On a logarithmic axis the zoom windows hold decades, the
// report plain values.
TEST_F(ZoomBoxTest, ReportModesTellTheCornersAndZoomingStoresDecades) {
    struct Case {
        int dragMode;
        std::vector<UINT> order;
    };
    for (const Case& c : {Case{0, {VXWN_ZOOMIN, VXWN_LBUTTONUP}}, Case{1, {VXWN_LBUTTONUP, VXWN_ZOOMIN}}}) {
        SCOPED_TRACE(c.dragMode);
        BaseGrph& g = Chart(VXOT_SGRAPH, 1, 50);
        VXnset(chartHandle, VXP_nYSCALECONTROL, VXSC_LOG);
        VXnset(chartHandle, VXP_nDRAGMODE, c.dragMode);
        Rebuild();
        ASSERT_TRUE(g.m_abYLog[ShownPos(0)]);
        const double decadeLow = g.m_adYMin[ShownPos(0)], decadeHigh = g.m_adYMax[ShownPos(0)];
        Drag(At(10.0, decadeLow + 0.25 * (decadeHigh - decadeLow)), At(30.0, decadeLow + 0.75 * (decadeHigh - decadeLow)));
        EXPECT_EQ(Releases(), c.order);
        if (c.dragMode == 0) {
            EXPECT_TRUE(g.m_bZoomed);
            EXPECT_NEAR(g.m_adYZoomMin[0], decadeLow + 0.25 * (decadeHigh - decadeLow), 0.05);
            EXPECT_NEAR(g.m_adYZoomMax[0], decadeLow + 0.75 * (decadeHigh - decadeLow), 0.05);
        } else {
            EXPECT_FALSE(g.m_bZoomed);
            EXPECT_NEAR(std::log10(g.m_adDragY[0]), decadeLow + 0.25 * (decadeHigh - decadeLow), 0.05);
            EXPECT_NEAR(std::log10(g.m_adDragY[1]), decadeLow + 0.75 * (decadeHigh - decadeLow), 0.05);
            EXPECT_NEAR(g.m_adDragX[0], 10.0, 0.5);
            EXPECT_NEAR(g.m_adDragX[1], 30.0, 0.5);
        }
        VXdestroy(chartHandle);
    }
}

// A horizontal box over three stacked axes keeps them all, each with the
// part of its area inside the box.
TEST_F(ZoomBoxTest, AHorizontalZoomOverThreeAxesSharesTheirHeights) {
    BaseGrph& g = Chart(VXOT_SGRAPH, 3, 40, {1, 1, 1});
    VXnset(chartHandle, VXP_nZOOMSTYLE, VXZS_HORIZONTAL);
    Rebuild();
    ASSERT_EQ(g.ShownAxisCount(), 3);
    const CRect top = g.m_arcAxisArea[ShownPos(0)];
    const SIZE c = Client();
    const int midTop = (top.top + top.bottom) / 2 * c.cy / g.m_nLogicalHeight;
    vxp::testing::PressButton(chartHandle, {At(5.0, 0.0).x, midTop});
    vxp::testing::MoveMouse(chartHandle, At(20.0, 0.0, 2));
    vxp::testing::ReleaseButton(chartHandle, At(20.0, 0.0, 2));
    RunUntilIdle();
    ASSERT_TRUE(g.m_bZoomed);
    ASSERT_EQ(g.m_aZoomAxes.GetSize(), 3);
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) sum += g.m_aZoomAxisProportions.GetAt(i);
    EXPECT_NEAR(sum, 1.0f, 0.011f);
    EXPECT_GT(g.m_aZoomAxisProportions.GetAt(1), 0.3f) << "the middle axis keeps its whole area";
}

// With axis groups a box inside one group keeps the whole group, which
// takes the whole height.
TEST_F(ZoomBoxTest, ABoxInAGroupKeepsTheGroup) {
    BaseGrph& g = Chart(VXOT_SGRAPH, 3, 40, {1, 1, 1});
    const int groups[] = {2, 1};
    VXvset(chartHandle, VXP_anAXISGROUPS, groups, 2);
    Rebuild();
    ASSERT_EQ(g.m_aShownGroups.GetSize(), 2);
    const ShownPos first = ShownPos(0);
    const double low = g.m_adYMin[first], high = g.m_adYMax[first];
    Drag(At(5.0, low + 0.9 * (high - low)), At(20.0, low + 0.1 * (high - low)));
    ASSERT_TRUE(g.m_bZoomed);
    EXPECT_EQ(g.m_aZoomAxes.GetSize(), 2);
    ASSERT_EQ(g.m_aZoomAxisProportions.GetSize(), 1);
    EXPECT_FLOAT_EQ(g.m_aZoomAxisProportions.GetAt(0), 1.0f);
    EXPECT_NEAR(g.m_adYZoomMin[0], low + 0.1 * (high - low), 0.05 * (high - low));
    EXPECT_NEAR(g.m_adYZoomMax[0], low + 0.9 * (high - low), 0.05 * (high - low));
}

// The band drawn while dragging, erased at the release, leaves every pixel
// of the window as it was.
TEST_F(ZoomBoxTest, TheBandLeavesTheWindowAsItWas) {
    for (BOOL filled : {FALSE, TRUE}) {
        SCOPED_TRACE(filled);
        Chart(VXOT_GRAPH, 1, 100);
        VXnset(chartHandle, VXP_bFILLEDZOOMBOX, filled);
        VXnset(chartHandle, VXP_nDRAGMODE, VXDM_RECTANGLE);
        Rebuild();
        InvalidateRect(chartHandle, nullptr, FALSE);
        UpdateWindow(chartHandle);
        const vxp::testing::Pixels before = vxp::testing::ReadPixels(chartHandle);
        const POINT from = At(20.0, 80.0);
        vxp::testing::PressButton(chartHandle, from);
        for (int step = 1; step <= 4; ++step) vxp::testing::MoveMouse(chartHandle, {from.x + 15 * step, from.y + 9 * step});
        vxp::testing::MoveMouse(chartHandle, {from.x + 30, from.y + 20});
        RunUntilIdle();
        EXPECT_NE(vxp::testing::ReadPixels(chartHandle).colors, before.colors) << "the band shows";
        vxp::testing::ReleaseButton(chartHandle, {from.x + 30, from.y + 20});
        RunUntilIdle();
        EXPECT_EQ(vxp::testing::ReadPixels(chartHandle).colors, before.colors);
        VXdestroy(chartHandle);
    }
}

TEST_F(ZoomBoxTest, NoBoxStartsOnThePlotsHotSpotWithoutShift) {
    BaseGrph& g = Chart(VXOT_GRAPH, 1, 100);
    VXnset(chartHandle, VXP_bGRAPHHOTSPOT, 1);
    Rebuild();
    const POINT from = At(20.0, 80.0);
    vxp::testing::PressButton(chartHandle, from);
    RunUntilIdle();
    EXPECT_FALSE(g.m_bZoomDragging);
    vxp::testing::ReleaseButton(chartHandle, from);
    vxp::testing::AdvanceClock(1000);  // no double click
    vxp::testing::KeyDown(VK_SHIFT);
    RunUntilIdle();
    vxp::testing::PressButton(chartHandle, from);
    RunUntilIdle();
    EXPECT_TRUE(g.m_bZoomDragging);
    vxp::testing::ReleaseButton(chartHandle, from);
    vxp::testing::KeyUp(VK_SHIFT);
    RunUntilIdle();
    EXPECT_FALSE(g.m_bZoomDragging);
    EXPECT_EQ(GetCapture(), HWND());
}

// Another window taking the capture mid-drag ends the drag: the band is
// erased, and the release that follows is a plain one.
TEST_F(ZoomBoxTest, ALostCaptureEndsTheDrag) {
    BaseGrph& g = Chart(VXOT_GRAPH, 1, 100);
    InvalidateRect(chartHandle, nullptr, FALSE);
    UpdateWindow(chartHandle);
    const vxp::testing::Pixels before = vxp::testing::ReadPixels(chartHandle);
    const POINT from = At(20.0, 80.0);
    vxp::testing::PressButton(chartHandle, from);
    vxp::testing::MoveMouse(chartHandle, {from.x + 40, from.y + 30});
    RunUntilIdle();
    ASSERT_TRUE(g.m_bZoomDragging);
    SetCapture(recorder);
    EXPECT_FALSE(g.m_bZoomDragging);
    EXPECT_EQ(vxp::testing::ReadPixels(chartHandle).colors, before.colors);
    ReleaseCapture();
    vxp::testing::ReleaseButton(chartHandle, {from.x + 40, from.y + 30});
    RunUntilIdle();
    EXPECT_FALSE(g.m_bZoomed);
    EXPECT_EQ(Releases(), std::vector<UINT>{VXWN_LBUTTONUP});
}

// A release that no press started is only the base's release.
TEST_F(ZoomBoxTest, AReleaseWithoutAPressIsTheBasesRelease) {
    BaseGrph& g = Chart(VXOT_GRAPH, 1, 100);
    vxp::testing::ReleaseButton(chartHandle, At(20.0, 80.0));
    RunUntilIdle();
    EXPECT_EQ(Releases(), std::vector<UINT>{VXWN_LBUTTONUP});
    EXPECT_FALSE(g.m_bZoomed);
}

class SeparatorDragTest : public ZoomBoxTest {
protected:
    // Two stacked axes at 0.5 / 0.5 with their separator draggable.
    BaseGrph& TwoAxes() {
        BaseGrph& g = Chart(VXOT_GRAPH, 2, 20, {1, 1});
        VXnset(chartHandle, VXP_nZOOMSTYLE, VXZS_NONE);
        VXnset(chartHandle, VXP_bALLOWAXISSIZING, 1);
        const float half[] = {0.5f, 0.5f};
        VXvset(chartHandle, VXP_afAXISPROPORTIONS, half, 2);
        Rebuild();
        return g;
    }
    int ClientY(int logical) { return logical * Client().cy / Graph().m_nLogicalHeight; }
    POINT OnSeparator() {
        const BaseGrph& g = Graph();
        return {(g.m_rcPlot.left + g.m_rcPlot.right) / 2 * Client().cx / g.m_nLogicalWidth,
                ClientY(g.m_arcPlotArea[ShownPos(0)].bottom)};
    }
};

TEST_F(SeparatorDragTest, HalvingTheUpperAreaGivesAQuarter) {
    BaseGrph& g = TwoAxes();
    ASSERT_EQ(g.m_aWorkingAxisProportions.GetSize(), 2);
    g.m_aAxisProportions.SetAt(0, 0.4f);  // the host's proportions are not the working ones
    const CRect upper = g.m_arcPlotArea[ShownPos(0)];
    const POINT from = OnSeparator();
    Drag(from, {from.x, ClientY((upper.top + upper.bottom) / 2)});
    EXPECT_NEAR(g.m_aWorkingAxisProportions.GetAt(0), 0.25f, 0.02f);
    EXPECT_NEAR(g.m_aWorkingAxisProportions.GetAt(1), 0.75f, 0.02f);
    EXPECT_EQ(CodesAmong({VXWN_AXISSIZED, VXWN_AXISPROPORTIONS, VXWN_LBUTTONUP}), std::vector<UINT>{VXWN_AXISSIZED});
    EXPECT_FLOAT_EQ(g.m_aAxisProportions.GetAt(0), 0.4f);
    EXPECT_FALSE(g.m_bSeparatorDragging);
}

TEST_F(SeparatorDragTest, TheHostsProportionsFollowWhileInUse) {
    BaseGrph& g = TwoAxes();
    const CRect upper = g.m_arcPlotArea[ShownPos(0)];
    const POINT from = OnSeparator();
    Drag(from, {from.x, ClientY((upper.top + upper.bottom) / 2)});
    EXPECT_EQ(CodesAmong({VXWN_AXISSIZED, VXWN_AXISPROPORTIONS}), std::vector<UINT>{VXWN_AXISPROPORTIONS});
    EXPECT_NEAR(g.m_aAxisProportions.GetAt(0), 0.25f, 0.02f);
    EXPECT_NEAR(g.m_aAxisProportions.GetAt(1), 0.75f, 0.02f);
}

// Far above the upper area the line stops at the highest separator place,
// and the upper share at its floor.
TEST_F(SeparatorDragTest, TheLineStopsAtTheHighestPlace) {
    BaseGrph& g = TwoAxes();
    const POINT from = OnSeparator();
    vxp::testing::PressButton(chartHandle, from);
    vxp::testing::MoveMouse(chartHandle, {from.x, 0});
    RunUntilIdle();
    EXPECT_EQ(g.m_ptDragEnd.y, g.m_nSepMinY * Client().cy / g.m_nLogicalHeight);
    const float floor = float(g.m_nSepMinY - g.m_arcPlotArea[ShownPos(0)].top) /
                        float(g.m_rcPlot.bottom - g.m_rcPlot.top);
    vxp::testing::ReleaseButton(chartHandle, {from.x, 0});
    RunUntilIdle();
    EXPECT_GE(g.m_aWorkingAxisProportions.GetAt(0), floor);
    EXPECT_NEAR(g.m_aWorkingAxisProportions.GetAt(0), floor, 0.01f);
    EXPECT_NEAR(g.m_aWorkingAxisProportions.GetAt(1), 1.0f - g.m_aWorkingAxisProportions.GetAt(0), 1e-6f);
}

}  // namespace
