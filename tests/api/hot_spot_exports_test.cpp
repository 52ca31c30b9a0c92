// The hot-spot and coordinate exports as a host calls them: what lies under
// a point, the hot-spot records in pixels, and the conversion between
// client pixels and graph values on every 2D chart kind.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "frame/chart_registry.h"
#include "frame/window_host.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;

// Owns the charts its tests create without a window. Tests fill in a chart's layout fields by hand
// and then call the exports on its handle, so the expected numbers depend on no drawing.
class HotSpotExportsTest : public vx::testing::WindowHost {
protected:
    void TearDown() override {
        // Charts go before the host's own teardown. The lookup skips a handle whose chart is
        // already gone, so none is destroyed twice.
        for (HWND h : charts)
            if (vx::FindChart(h)) VXdestroy(h);
        WindowHost::TearDown();
    }

    // A chart without a window, whose client pixels are its logical units.
    RBaseEnt& Windowless(int objectType) {
        const HWND h = VXcreate(objectType, 0, &vx::testing::kChartRect, HWND(), vx::testing::kChartId);
        // Recorded at once, so the chart is destroyed even when the test stops early. The returned
        // reference is good until then.
        charts.push_back(h);
        return *vx::FindChart(h);
    }
    HWND Handle(const RBaseEnt& chart) const { return vx::HandleOfChart(chart); }

    std::vector<HWND> charts;
};

// The last image of a 1000 x 1000 space with a plot at (100, 100) - (900,
// 800): X 10 units per value from 0.5, the first area's Y 7 units per value
// from -50, the points in view starting at point number `firstPoint`.
BaseGrph& LaidOut(RBaseEnt& chart, int firstPoint = 0) {
    // The reference cast throws for a chart that is not a 2D graph, so a wrong kind fails here and
    // not on a stray field.
    auto& g = dynamic_cast<BaseGrph&>(chart);
    // Logical and image sizes are equal, so one pixel is one logical unit and the expected values
    // can be worked out directly from the plot rectangle.
    g.m_nLogicalWidth = g.m_nLogicalHeight = 1000;
    g.m_nImageWidth = g.m_nImageHeight = 1000;
    g.m_rcPlot = {100, 100, 900, 800};
    g.m_aShownAxes.RemoveAll();
    g.m_aShownAxes.Add(0);
    g.m_arcAxisArea[ShownPos(0)] = CRect(100, 100, 900, 800);
    g.m_abHasLeftY[ShownPos(0)] = TRUE;
    g.m_bHasBottomX = TRUE;
    g.m_dXUnitsToLogical = 10.0;
    // X is measured from the plot's left edge: pixel 300 gives 0.5 + (300 - 100) / 10 = 20.5. On a
    // Graph scrolled to start at point number 10 the same pixel gives 30.5.
    g.m_dXDrawnMin = 0.5;
    g.m_adYScale[ShownPos(0)] = 7.0;
    // Y is measured up from the bottom of the axis area: pixel 450 gives -50 + (800 - 450) / 7 =
    // 0.
    g.m_adYMin[ShownPos(0)] = -50.0;
    g.m_aPointsInView.RemoveAll();
    for (int i = 0; i < 20; ++i) g.m_aPointsInView.Add(UINT(firstPoint + i));
    // Points at an array inside the same chart, so it stays valid as long as the chart does.
    g.m_pActivePoints = &g.m_aPointsInView;
    return g;
}

// Two stacked axes, numbers 2 and 3: (100, 100) - (900, 400) and (100, 450)
// - (900, 800), the second 2 units per value from 10.
BaseGrph& Stacked(RBaseEnt& chart) {
    BaseGrph& g = LaidOut(chart);
    // The shown position and the axis number differ here: axes 2 and 3 sit at positions 0 and 1.
    // The layout arrays are indexed by position, while the exports report the number.
    g.m_aShownAxes.RemoveAll();
    g.m_aShownAxes.Add(2);
    g.m_aShownAxes.Add(3);
    g.m_arcAxisArea[ShownPos(0)] = CRect(100, 100, 900, 400);
    g.m_arcAxisArea[ShownPos(1)] = CRect(100, 450, 900, 800);
    g.m_abHasLeftY[ShownPos(1)] = TRUE;
    // The first area keeps the 7 units per value from -50 set by LaidOut, so a mix-up of the two
    // areas changes the result.
    g.m_adYScale[ShownPos(1)] = 2.0;
    g.m_adYMin[ShownPos(1)] = 10.0;
    return g;
}

// A Polar Graph's circle in (0, 0) - (1000, 1000), 100 units per radius unit
// (the Smith chart: 500, the circle's radius).
BaseGrph& Circle(RBaseEnt& chart, int mode, int zeroAngle, bool clockwise) {
    BaseGrph& g = LaidOut(chart);
    g.m_nPolarMode = mode;
    g.m_rcPolarPlot = CRect(0, 0, 1000, 1000);
    // On a polar chart this field carries the zero angle, and m_bInvertX the clockwise direction.
    g.m_nAxisSeparatorStyle = zeroAngle;
    g.m_bInvertX = clockwise;
    const double scale = mode == 1 ? 500.0 : 100.0;
    g.m_adYScale[ShownPos(0)] = scale;
    g.m_dXUnitsToLogical = scale;
    g.m_adYMin[ShownPos(0)] = 0.0;
    return g;
}

// Angles come from radians by the stored single-precision 57.29578.
const double kRightAngle = std::atan2(1.0, 0.0) * double(57.29578f);

// Holds what a conversion returned and wrote; in the case table it also holds what is expected.
struct Converted {
    BOOL result;
    int axis;
    double x, y;
};

Converted ToGraph(HWND h, POINT pixel, int axis = 0, BOOL right = FALSE, BOOL top = FALSE) {
    // The values start at -1, so an expected -1 means the call left that output alone.
    Converted c{0, axis, -1.0, -1.0};
    // Works on copies, because the call writes logical units back through the pixel pointers. The
    // final FALSE selects pixel to graph; the tests below pass 1 for the way back.
    int px = pixel.x, py = pixel.y;
    c.result = VXconvpixeltograph(h, &c.axis, &px, &py, &c.x, &c.y, right, top, FALSE);
    return c;
}

TEST_F(HotSpotExportsTest, PixelsBecomeGraphValuesByChartKindAndMode) {
    struct Case {
        const char* what;
        int kind;
        std::function<BaseGrph&(RBaseEnt&)> lay;
        POINT pixel;
        int axisIn;
        Converted expected;
    };
    // Logarithmic X keeps its minimum as an exponent: (300 - 100) / 100 = 2 decades above 1 is
    // 10^3 = 1000. On the second stacked axis pixel 600 gives 10 + (800 - 600) / 2 = 110. In the
    // gap between the areas the call fails and reports axis -1, yet X is still written. A Smith
    // chart's centre is resistance 1, reactance 0; at its right end the value is infinite, so
    // nothing is written.
    const std::vector<Case> cases = {
        {"Graph scrolled to point 11, at the plot's left edge",
         VXOT_GRAPH, [](RBaseEnt& c) -> BaseGrph& { return LaidOut(c, 10); },
         {100, 800}, 0, {1, 0, 10.5, -50.0}},
        {"Graph inside the plot",
         VXOT_GRAPH, [](RBaseEnt& c) -> BaseGrph& { return LaidOut(c); },
         {300, 450}, 0, {1, 0, 20.5, 0.0}},
        {"Scientific Graph's logarithmic X",
         VXOT_SGRAPH,
         [](RBaseEnt& c) -> BaseGrph& {
             BaseGrph& g = LaidOut(c);
             g.m_bXLog = TRUE, g.m_dXDrawnMin = 1.0, g.m_dXUnitsToLogical = 100.0;
             return g;
         },
         {300, 800}, 0, {1, 0, 1000.0, -50.0}},
        {"the second of two stacked axes",
         VXOT_SGRAPH, [](RBaseEnt& c) -> BaseGrph& { return Stacked(c); },
         {100, 600}, 0, {1, 3, 0.5, 110.0}},
        {"the gap between stacked axes",
         VXOT_SGRAPH, [](RBaseEnt& c) -> BaseGrph& { return Stacked(c); },
         {200, 420}, 0, {0, -1, 10.5, -1.0}},
        {"axis groups: the caller's axis chooses among overlapping areas",
         VXOT_SGRAPH,
         [](RBaseEnt& c) -> BaseGrph& {
             // Stretching the second area over the first makes both contain the pixel. Axis 3,
             // passed in by the caller, then decides: 10 + (800 - 300) / 2 = 260.
             BaseGrph& g = Stacked(c);
             g.m_arcAxisArea[ShownPos(1)] = CRect(100, 100, 900, 800);
             g.m_aAxisGroups.Add(2);
             return g;
         },
         {100, 300}, 3, {1, 3, 0.5, 260.0}},
        {"polar, zero angle 90, right of the centre",
         VXOT_PGRAPH, [](RBaseEnt& c) -> BaseGrph& { return Circle(c, 0, 90, false); },
         {700, 500}, 4, {1, 4, 270.0, 2.0}},
        {"polar, zero angle 90 clockwise, right of the centre",
         VXOT_PGRAPH, [](RBaseEnt& c) -> BaseGrph& { return Circle(c, 0, 90, true); },
         {700, 500}, 0, {1, 0, 90.0, 2.0}},
        {"polar, straight above the centre",
         VXOT_PGRAPH, [](RBaseEnt& c) -> BaseGrph& { return Circle(c, 0, 0, false); },
         {500, 200}, 0, {1, 0, kRightAngle, 3.0}},
        {"Smith chart's centre",
         VXOT_PGRAPH, [](RBaseEnt& c) -> BaseGrph& { return Circle(c, 1, 0, false); },
         {500, 500}, 0, {1, 0, 1.0, 0.0}},
        {"Smith chart's open end",
         VXOT_PGRAPH, [](RBaseEnt& c) -> BaseGrph& { return Circle(c, 1, 0, false); },
         {1000, 500}, 0, {0, 0, -1.0, -1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lays out a new chart for each case, so no layout carries over to the next.
        BaseGrph& g = c.lay(Windowless(c.kind));
        const Converted got = ToGraph(Handle(g), c.pixel, c.axisIn);
        EXPECT_EQ(got.result, c.expected.result);
        EXPECT_EQ(got.axis, c.expected.axis);
        // The tolerance is fine enough to notice the single-precision factor: pi / 2 times
        // 57.29578f lies about 0.00000105 above 90, so a plain 90 would not match the case above
        // the centre.
        EXPECT_NEAR(got.x, c.expected.x, 1e-6);
        EXPECT_NEAR(got.y, c.expected.y, 1e-6);
    }
}

TEST_F(HotSpotExportsTest, APieAndA3DGraphConvertNothing) {
    int axis = 7, x = 11, y = 12;
    double dx = 1.5, dy = 2.5;
    EXPECT_EQ(VXconvpixeltograph(Handle(Windowless(VXOT_PIECHART)), &axis, &x, &y, &dx, &dy, 0, 0, 0), 0);
    // The 3D graph reports success yet converts nothing, so the result alone does not tell a host
    // that the values are new; the checks below find all five unchanged.
    EXPECT_EQ(VXconvpixeltograph(Handle(Windowless(VXOT_SGRAPH3D)), &axis, &x, &y, &dx, &dy, 0, 0, 1), 1);
    EXPECT_EQ(axis, 7);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 12);
    EXPECT_EQ(dx, 1.5);
    EXPECT_EQ(dy, 2.5);
    // An unregistered handle also returns 0 but leaves message 50009 in the log.
    EXPECT_EQ(VXconvpixeltograph(HWND(0x7777), &axis, &x, &y, &dx, &dy, 0, 0, 0), 0);
    EXPECT_TRUE(TakeLogged(50009));
}

TEST_F(HotSpotExportsTest, ValuesWithoutAPlaceAndNullPointersFail) {
    BaseGrph& g = LaidOut(Windowless(VXOT_SGRAPH));
    const HWND h = Handle(g);
    int axis = 0, x = 0, y = 0;
    double dx = 5.0, dy = 5.0;
    // A missing pointer must fail in both directions, so one call converts from pixels and the
    // next one to pixels.
    EXPECT_EQ(VXconvpixeltograph(h, nullptr, &x, &y, &dx, &dy, 0, 0, 0), 0);
    EXPECT_EQ(VXconvpixeltograph(h, &axis, &x, &y, nullptr, &dy, 0, 0, 1), 0);
    g.m_abYLog[ShownPos(0)] = TRUE;
    dy = 0.0;
    EXPECT_EQ(VXconvpixeltograph(h, &axis, &x, &y, &dx, &dy, 0, 0, 1), 0) << "log of 0";
    g.m_abYLog[ShownPos(0)] = FALSE;
    // Pixel to graph divides by this scale. The call has to fail without leaving an infinity or
    // NaN in dy.
    g.m_adYScale[ShownPos(0)] = 0.0;
    EXPECT_EQ(VXconvpixeltograph(h, &axis, &x, &y, &dx, &dy, 0, 0, 0), 0) << "a zero scale";
    EXPECT_TRUE(std::isfinite(dy));

    BaseGrph& smith = Circle(Windowless(VXOT_PGRAPH), 1, 0, false);
    // Lines of constant resistance r are circles centred at r / (r + 1), which has no value at -1.
    dx = -1.0, dy = 0.5;
    EXPECT_EQ(VXconvpixeltograph(Handle(smith), &axis, &x, &y, &dx, &dy, 0, 0, 1), 0) << "resistance -1";
    EXPECT_EQ(dx, -1.0) << "nothing written";
}

// Graph to pixels and back lands within a pixel of truncation, on a Graph
// drawn in a window, and the inputs come back in logical units and as
// offsets from the axis minima.
TEST_F(HotSpotExportsTest, GraphValuesRoundTripThroughPixels) {
    MakeChart();
    // The layout and scales read below come from a real drawing, so the chart is reinitialized and
    // its image redrawn before any field is used.
    ASSERT_TRUE(VXreinitialize(chartHandle));
    ASSERT_TRUE(VXresetimage(chartHandle, 0, 0));
    auto& g = dynamic_cast<BaseGrph&>(*vx::FindChart(chartHandle));
    RECT client{};
    GetClientRect(chartHandle, &client);
    const RECT plot = g.m_rcPlot;
    // Two pixels off the same row and column, so an error that cancels out at the centre still
    // shows at the other.
    for (POINT pixel : {POINT{client.right / 2, client.bottom / 2}, POINT{client.right / 3, client.bottom / 2 + 7}}) {
        int axis = 0, x = pixel.x, y = pixel.y;
        double dx = 0.0, dy = 0.0;
        ASSERT_EQ(VXconvpixeltograph(chartHandle, &axis, &x, &y, &dx, &dy, 0, 0, 0), 1);
        // The pixel variables now hold logical units, scaled by logical size over client size and
        // truncated.
        EXPECT_EQ(x, int(float(g.m_nLogicalWidth) * float(pixel.x) / float(client.right)));
        EXPECT_EQ(y, int(float(g.m_nLogicalHeight) * float(pixel.y) / float(client.bottom)));
        // The values just obtained go back in, and x and y are overwritten with pixels again.
        // Truncation on both ways can cost one pixel.
        ASSERT_EQ(VXconvpixeltograph(chartHandle, &axis, &x, &y, &dx, &dy, 0, 0, 1), 1);
        EXPECT_LE(std::abs(x - pixel.x), 1);
        EXPECT_LE(std::abs(y - pixel.y), 1);
        const vx::ShownPos first = vx::ShownPos(0);
        // After the way back dx no longer includes the axis minimum. It is the distance from the
        // plot's left edge in values, and 2 logical units of slack cover the integer divisions.
        EXPECT_NEAR(dx, double(pixel.x * g.m_nLogicalWidth / client.right - plot.left) / g.m_dXUnitsToLogical,
                    2.0 / g.m_dXUnitsToLogical);
        // Pixels count downwards and values upwards, so the distance is taken from the bottom of
        // the axis area.
        EXPECT_NEAR(dy, double(g.m_arcAxisArea[first].bottom - pixel.y * g.m_nLogicalHeight / client.bottom) /
                            g.m_adYScale[first],
                    2.0 / g.m_adYScale[first]);
    }
}

// A chart with hot spots of every list where they overlap at (50, 50).
struct Overlaps {
    // Borrowed from the fixture, which destroys the chart after the test.
    BaseGrph& g;
    void Title() { g.m_aTitleHotSpots.Add(0, 0, 100, 100, VXHS_MAINTITLE, 0, 0); }
    void Legend() { g.m_aLegendHotSpots.Add(0, 0, 100, 100, VXHS_SUBSET, 1, 0); }
    void Label() { g.m_aLabelHotSpots.Add(0, 0, 100, 100, VXHS_POINT, 2, 0); }
    void Axis() { g.m_aAxisHotSpots.Add(0, 0, 100, 100, VXHS_YAXIS, 0, 0); }
    // Data points, the plot area and annotations share this list, so their order within it matters
    // as well as their type.
    void Image(int type, int index1) { g.m_aHotSpots.Add(0, 0, 100, 100, type, index1, 0); }
};

VXHOTSPOT Hit(HWND h, POINT at) {
    // The search returns 1 even when nothing lies under the point; the record read back then has
    // type 0. EXPECT is used because ASSERT cannot leave a function that returns a value.
    EXPECT_EQ(VXgethotspot(h, at.x, at.y), 1);
    VXHOTSPOT hit{};
    EXPECT_EQ(VXvget(h, VXP_hsHOTSPOTDATA, &hit), 0);
    return hit;
}

TEST_F(HotSpotExportsTest, TheSearchFindsWhatIsDrawnOnTop) {
    struct Case {
        const char* what;
        std::function<void(Overlaps&)> fill;
        int type, index1;
    };
    // Within the image list the later entry wins. Across the lists the order is not a plain
    // ranking: the plot area beats the legend, but with an annotation on top of the plot the
    // legend or a label wins, and the annotation is found only when neither is there.
    const std::vector<Case> cases = {
        {"a later data point", [](Overlaps& o) { o.Image(VXHS_DATAPOINT, 1), o.Image(VXHS_DATAPOINT, 2); },
         VXHS_DATAPOINT, 2},
        {"a title over the legend", [](Overlaps& o) { o.Legend(), o.Title(); }, VXHS_MAINTITLE, 0},
        {"an axis over a data point", [](Overlaps& o) { o.Image(VXHS_DATAPOINT, 1), o.Axis(); }, VXHS_YAXIS, 0},
        {"a data point over the legend", [](Overlaps& o) { o.Legend(), o.Image(VXHS_DATAPOINT, 3); },
         VXHS_DATAPOINT, 3},
        {"the plot area over the legend", [](Overlaps& o) { o.Legend(), o.Image(VXHS_GRAPH, 0); }, VXHS_GRAPH, 0},
        {"an annotation over the plot, under the legend",
         [](Overlaps& o) { o.Legend(), o.Image(VXHS_GRAPH, 0), o.Image(VXHS_ANNOTATION, 4); }, VXHS_SUBSET, 1},
        {"an annotation over the plot, under a label",
         [](Overlaps& o) { o.Label(), o.Image(VXHS_GRAPH, 0), o.Image(VXHS_ANNOTATION, 4); }, VXHS_POINT, 2},
        {"an annotation over the plot alone",
         [](Overlaps& o) { o.Image(VXHS_GRAPH, 0), o.Image(VXHS_ANNOTATION, 4); }, VXHS_ANNOTATION, 4},
        {"nothing", [](Overlaps&) {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Overlaps o{LaidOut(Windowless(VXOT_GRAPH))};
        c.fill(o);
        const VXHOTSPOT hit = Hit(Handle(o.g), {50, 50});
        EXPECT_EQ(hit.nType, c.type);
        EXPECT_EQ(hit.nIndex1, c.index1);
    }
}

// The right and bottom edges are outside, a region holds what it covers.
TEST_F(HotSpotExportsTest, RectanglesAndRegionsContainTheirPoints) {
    BaseGrph& g = LaidOut(Windowless(VXOT_GRAPH));
    // The two spots differ only in their second index, 1 for the rectangle and 2 for the region,
    // which tells the hits apart.
    g.m_aHotSpots.Add(10, 10, 20, 20, VXHS_DATAPOINT, 0, 1);
    g.m_aHotSpots.AddRegion(CreateEllipticRgn(200, 200, 300, 300), VXHS_DATAPOINT, 0, 2);
    const HWND h = Handle(g);
    EXPECT_EQ(Hit(h, {10, 10}).nIndex2, 1);
    EXPECT_EQ(Hit(h, {20, 15}).nType, 0);
    EXPECT_EQ(Hit(h, {15, 20}).nType, 0);
    EXPECT_EQ(Hit(h, {250, 250}).nIndex2, 2);
    // The ellipse has radius 50 around (250, 250), and this point is about 69 away from the
    // centre.
    EXPECT_EQ(Hit(h, {201, 201}).nType, 0) << "outside the ellipse, inside its box";
}

// A hit on an axis or the plot area tells the host where in the graph it was.
TEST_F(HotSpotExportsTest, AHitOnThePlotOrAnAxisSetsTheGraphLocation) {
    BaseGrph& g = LaidOut(Windowless(VXOT_GRAPH), 10);
    g.m_aHotSpots.Add(100, 100, 900, 800, VXHS_GRAPH, 0, 0);
    // The strip ends at 801 because the bottom edge is outside, which keeps pixel row 800, the
    // foot of the axis, inside.
    g.m_aAxisHotSpots.Add(60, 100, 100, 801, VXHS_YAXIS, 0, 0);
    const HWND h = Handle(g);
    VXGRAPHLOC loc{};
    // Called for its side effect: the search also stores the graph location that is read next.
    Hit(h, {300, 450});
    ASSERT_EQ(VXvget(h, VXP_glGRAPHLOCATION, &loc), 0);
    EXPECT_EQ(loc.nAxis, 0);
    EXPECT_DOUBLE_EQ(loc.dX, 30.5);
    EXPECT_DOUBLE_EQ(loc.dY, 0.0);
    Hit(h, {80, 800});
    ASSERT_EQ(VXvget(h, VXP_glGRAPHLOCATION, &loc), 0);
    // The strip lies left of the plot, so X runs on below the first value: (80 - 100) / 10 = -2.
    EXPECT_DOUBLE_EQ(loc.dX, 10.5 - 2.0);
    EXPECT_DOUBLE_EQ(loc.dY, -50.0);
}

TEST_F(HotSpotExportsTest, HotSpotDataComesInImagePixels) {
    BaseGrph& g = LaidOut(Windowless(VXOT_GRAPH));
    g.m_nLogicalWidth = g.m_nLogicalHeight = 5000;
    // Different image width and height give each direction its own factor: 1000 x 500 / 5000 = 100
    // across and 1000 x 400 / 5000 = 80 down.
    g.m_nImageWidth = 500, g.m_nImageHeight = 400;
    g.m_aHotSpots.Add(1000, 1000, 2000, 2000, VXHS_DATAPOINT, 3, 4);
    g.m_aHotSpots.Add(0, 0, 1, 1, VXHS_DATAPOINT, 5, 6);
    const HWND h = Handle(g);
    VXHOTSPOT spot{};
    ASSERT_EQ(VXgethotspotdata(h, VXHA_IMAGE, 0, &spot), 1);
    EXPECT_EQ(spot.rcArea.left, 100);
    EXPECT_EQ(spot.rcArea.top, 80);
    EXPECT_EQ(spot.rcArea.right, 200);
    EXPECT_EQ(spot.rcArea.bottom, 160);
    EXPECT_EQ(spot.nType, VXHS_DATAPOINT);
    EXPECT_EQ(spot.nIndex1, 3);
    EXPECT_EQ(spot.nIndex2, 4);

    // Index -1 asks for the number of hot spots and needs no record; for a real index a null
    // record fails.
    EXPECT_EQ(VXgethotspotdata(h, VXHA_IMAGE, -1, nullptr), 2);
    EXPECT_EQ(VXgethotspotdata(h, VXHA_LEGEND, -1, nullptr), 0);
    EXPECT_EQ(VXgethotspotdata(h, VXHA_IMAGE, 0, nullptr), 0);
    spot = VXHOTSPOT{};
    // Index 2 is one past the two spots, and INT_MIN must be rejected before it takes part in any
    // arithmetic.
    for (int index : {2, 1000, -2, INT_MIN}) EXPECT_EQ(VXgethotspotdata(h, VXHA_IMAGE, index, &spot), 0) << index;
    // A list number outside the known ones fails even when only the count is asked for.
    for (int list : {-1, 5}) EXPECT_EQ(VXgethotspotdata(h, list, -1, &spot), 0) << list;
    EXPECT_EQ(spot.nType, 0) << "nothing written";
}

}  // namespace
