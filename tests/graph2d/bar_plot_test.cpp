// Bars of the shared plotting chart, read back from its data layer: the
// rectangles of every mode, then how each bar is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "graph2d/plot_chart.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::MetafileRecord;

// The plot of the chart is 64..576 by 48..432 logical units (the image's
// pixels); a Y range 96 units long puts 4 units to a value.
constexpr int kPlotBottom = 432;

struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "{" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "}";
}

// Rectangle records hold bottom, right, top, left.
Box BoxOf(const MetafileRecord& r) { return {r.At(3), r.At(2), r.At(1), r.At(0)}; }

std::vector<Box> Rectangles(const std::vector<MetafileRecord>& records) {
    std::vector<Box> boxes;
    for (const MetafileRecord& r : records)
        if (r.function == META_RECTANGLE) boxes.push_back(BoxOf(r));
    return boxes;
}

// A LOGPEN16 or LOGBRUSH16 record's colour (pens: style, width x and y,
// colour; brushes: style, colour, hatch).
COLORREF ColorOf(const MetafileRecord& r) {
    const size_t at = r.function == META_CREATEPENINDIRECT ? 3 : 1;
    return COLORREF(r.params[at] | (DWORD(r.params[at + 1]) << 16));
}

std::vector<COLORREF> CreatedColors(const std::vector<MetafileRecord>& records, WORD function) {
    std::vector<COLORREF> colors;
    for (const MetafileRecord& r : records)
        if (r.function == function) colors.push_back(ColorOf(r));
    return colors;
}

class BarPlotTest : public vxtest::PlotChartTest {
protected:
    // A chart of `data` on a fixed Y range, without shadows and with stacking.
    BaseGrph& MakeBars(const vxtest::PlotData& data, double yMin, double yMax) {
        BaseGrph& g = MakeChart(data);
        VXnset(hChart, VXP_nDATASHADOWS, 0);
        // The stacked methods are taken only while stacking is allowed.
        VXnset(hChart, VXP_bNOSTACKING, 0);
        VXnset(hChart, VXP_nPLOTTINGMETHOD, data.method);
        VXnset(hChart, VXP_nYRANGEMODE, VXRM_MINMAX);
        g.m_adYManualMin[0] = yMin;
        g.m_adYManualMax[0] = yMax;
        return g;
    }
    void SetShadingFrom(int width) { VXnset(hChart, VXP_nSHADINGMINWIDTH, width); }
};

// ---- Rectangles

struct GeometryCase {
    std::string name;
    vxtest::PlotData data;
    double yMin, yMax;
    std::function<void(BaseGrph&, HWND)> setUp;
    std::vector<Box> bars;  // in drawing order
};

class BarGeometryTest : public BarPlotTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(BarGeometryTest, DrawsTheRectanglesOfTheMode) {
    const GeometryCase& c = GetParam();
    BaseGrph& g = MakeBars(c.data, c.yMin, c.yMax);
    if (c.setUp) c.setUp(g, hChart);
    Build();
    EXPECT_EQ(Rectangles(DataRecords()), c.bars);
}

void KeepSubsetOrder(BaseGrph& g, HWND) { g.m_nImageBuildSetting = 1; }
auto BarWidth(double width) {
    return [width](BaseGrph& g, HWND) { g.m_dBarWidth = width; };
}

// Four points are 128 units apart, two 256.  A Graph's automatic cluster is
// 2/2.75 of that (93 or 186 units), centred on the point.
const GeometryCase kGeometryCases[] = {
    {"AutomaticWidthClusters", {.y = {8, 16, 24, 32}, .method = VXPM_BAR}, 0, 96, nullptr,
     {{81, 400, 174, 432}, {209, 368, 302, 432}, {337, 336, 430, 432}, {465, 304, 558, 432}}},
    {"TwoSubsetsShareTheCluster", {.subsets = 2, .y = {8, 24, 16, 32}, .method = VXPM_BAR}, 0, 96, BarWidth(1.0),
     {{64, 400, 192, 432}, {192, 368, 320, 432}, {320, 336, 448, 432}, {448, 304, 576, 432}}},
    // The comparison subset (drawn as a line) takes no slot.
    {"ComparisonSubsetTakesNoSlot", {.subsets = 2, .y = {8, 16, 24, 32, 5, 5, 5, 5}, .method = VXPM_BAR}, 0, 96,
     [](BaseGrph& g, HWND chart) {
         g.m_dBarWidth = 1.0;
         VXnset(chart, VXP_nCOMPARISONSUBSETCOUNT, 1);
     },
     {{64, 400, 192, 432}, {192, 368, 320, 432}, {320, 336, 448, 432}, {448, 304, 576, 432}}},
    // A stacked axis spans its stacks (0..24, 16 units a value).  Three
    // slots of 64: the bars in the first two, the stack in the first.
    {"BarsThenStacks",
     {.subsets = 4,
      .y = {8, 8, 16, 16, 8, 8, 16, 16},
      .subsetMethods = {VXPM_BAR, VXPM_BAR, VXPM_BARSTACKED, VXPM_BARSTACKED}},
     0, 24,
     [](BaseGrph& g, HWND chart) {
         KeepSubsetOrder(g, chart);
         g.m_dBarWidth = 0.75;
     },
     {{96, 304, 160, 432}, {160, 176, 224, 432}, {352, 304, 416, 432}, {416, 176, 480, 432},
      {96, 304, 160, 432}, {96, 48, 160, 304}, {352, 304, 416, 432}, {352, 48, 416, 304}}},
    {"StacksThenBars",
     {.subsets = 4,
      .y = {8, 8, 16, 16, 8, 8, 16, 16},
      .subsetMethods = {VXPM_BARSTACKED, VXPM_BARSTACKED, VXPM_BAR, VXPM_BAR}},
     0, 24,
     [](BaseGrph& g, HWND chart) {
         KeepSubsetOrder(g, chart);
         g.m_dBarWidth = 0.75;
     },
     {{96, 304, 160, 432}, {96, 48, 160, 304}, {352, 304, 416, 432}, {352, 48, 416, 304},
      {160, 304, 224, 432}, {224, 176, 288, 432}, {416, 304, 480, 432}, {480, 176, 544, 432}}},
    // On the percent axis (0..102) 30, -20 and 50 stack as 30, 20 and 50
    // percent, the last to exactly 100 (55).
    {"PercentStack", {.subsets = 3, .y = {30, 50, -20, 25, 50, 25}, .method = VXPM_BARSTACKEDPERCENT}, 0, 102,
     nullptr,
     {{98, 319, 284, 432}, {98, 243, 284, 319}, {98, 55, 284, 243},
      {354, 243, 540, 432}, {354, 149, 540, 243}, {354, 55, 540, 149}}},
    // Positive parts up from the zero line at 240, negative ones down, on
    // the stacks' range -24..24.
    {"SignedStack", {.subsets = 3, .y = {16, -8, -8, 16, 8, -16}, .method = VXPM_BARSTACKED}, -24, 24, nullptr,
     {{98, 112, 284, 240}, {98, 304, 284, 240}, {98, 48, 284, 112},
      {354, 304, 540, 240}, {354, 112, 540, 240}, {354, 432, 540, 304}}},
    {"FromZeroAcrossZero", {.y = {-16, 16, 32, -8}, .method = VXPM_BAR}, -32, 64, nullptr,
     {{81, 304, 174, 368}, {209, 240, 302, 304}, {337, 176, 430, 304}, {465, 304, 558, 336}}},
    {"FromZeroBelowZeroHangFromTheTop", {.y = {-20, -52, -84, -36}, .method = VXPM_BAR}, -100, -4, nullptr,
     {{81, 48, 174, 112}, {209, 48, 302, 240}, {337, 48, 430, 368}, {465, 48, 558, 176}}},
    {"FromTheBandBottomWithoutBarsFromZero", {.y = {-16, 16, 32, -8}, .method = VXPM_BAR}, -32, 64,
     [](BaseGrph& g, HWND) { g.m_abBarsFromZero[0] = FALSE; },
     {{81, 368, 174, 432}, {209, 240, 302, 432}, {337, 176, 430, 432}, {465, 336, 558, 432}}},
    // Width 0.99 snaps each bar to its neighbour's edge; the missing second
    // point breaks the chain, so the third starts at its own edge.
    {"MissingValueBreaksTheSnapChain", {.y = {8, 0, 16, 24}, .method = VXPM_BAR}, 0, 96, BarWidth(0.99),
     {{64, 400, 190, 432}, {320, 368, 446, 432}, {446, 336, 574, 432}}},
    // Values that are not numbers draw nothing; a huge one is held to the
    // drawing limits (the clamp margin beyond the image).
    {"ValuesWithoutAPlace", {.y = {std::nanf(""), 1e30f, 8, INFINITY}, .method = VXPM_BAR}, 0, 96, nullptr,
     {{209, -5000, 302, 432}, {337, 400, 430, 432}}},
    {"FloatingBarsFromZ", {.y = {40, 16}, .method = VXPM_BAR}, 0, 96,
     [](BaseGrph& g, HWND chart) {
         g.m_bFloatingBars = TRUE;
         const float z[] = {8, 56};
         VXvset(chart, VXP_afZDATA, z, 2);
     },
     {{98, 272, 284, 400}, {354, 208, 540, 368}}},
    // The axes turn: 96 values across 512 units, two points 192 apart down
    // the band, their clusters 139 high.
    {"HorizontalBars", {.y = {24, 48}, .method = VXPM_HORZBAR}, 0, 96, nullptr,
     {{64, 74, 192, 213}, {64, 266, 320, 405}}},
    // The stacks span -16..16, the zero line at 320; negative parts run
    // left of it.
    {"HorizontalSignedStack", {.subsets = 2, .y = {8, -8, -16, 16}, .method = VXPM_HORZBARSTACKED}, -16, 16,
     nullptr, {{320, 74, 448, 213}, {320, 74, 64, 213}, {320, 266, 192, 405}, {320, 266, 576, 405}}},
};

INSTANTIATE_TEST_SUITE_P(Modes, BarGeometryTest, ::testing::ValuesIn(kGeometryCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(BarPlotTest, GraphBarWidthIsHeldToItsRangeAndStoredBack) {
    for (const auto& [given, kept] : {std::pair{2.0, 1.5}, {0.1, 0.25}, {-1.0, 0.25}, {std::nan(""), 0.25}}) {
        MakeBars({.y = {8, 16, 24, 32}, .method = VXPM_BAR}, 0, 96).m_dBarWidth = given;
        Build();
        EXPECT_EQ(graph->m_dBarWidth, kept) << given;
        ASSERT_EQ(Rectangles(DataRecords()).size(), 4u);
        // 0.75 of 128 at 1.5 wide, 16 at 0.25.
        EXPECT_EQ(Rectangles(DataRecords())[0].right - Rectangles(DataRecords())[0].left, int(kept * 128)) << given;
    }
}

// Stands in for a host that stops the drawing before the bars.
class StoppedBarsTest : public BarPlotTest {
protected:
    void Plot() override {
        graph->m_bStopDrawing = TRUE;
        BarPlotTest::Plot();
    }
};

TEST_F(StoppedBarsTest, DrawsNothingAndReleasesTheStacks) {
    MakeBars({.subsets = 2, .y = {8, 16, 24, 32}, .method = VXPM_BARSTACKED}, 0, 96);
    graph->m_afBarStackPos.assign(3, 1.0f);
    Build();
    EXPECT_TRUE(Rectangles(DataRecords()).empty());
    EXPECT_TRUE(graph->m_afBarStackPos.empty());
    EXPECT_TRUE(graph->m_afBarStackNeg.empty());
}

// A running height left over from an image of other sizes is never used
// beyond its size (the sanitizer build watches the stack buffers here).
TEST_F(BarPlotTest, StacksFitEveryImageWhateverCameBefore) {
    struct Image {
        int subsets, points;
        int method;
        int width;
    };
    for (const Image& image : {Image{1, 40, VXPM_BARSTACKED, 640}, Image{3, 5, VXPM_BAR, 320},
                               Image{1, 7, VXPM_HORZBARSTACKED, 800}, Image{4, 60, VXPM_BARSTACKEDPERCENT, 480}}) {
        MakeBars({.subsets = image.subsets,
                  .y = std::vector<float>(size_t(image.subsets * image.points), 5.0f),
                  .method = image.method},
                 0, 96);
        graph->m_afBarStackPos.assign(1, 0.0f);
        graph->m_afBarStackNeg.assign(2, 0.0f);
        Build(image.width, 400);
        EXPECT_EQ(Rectangles(DataRecords()).size(), size_t(image.subsets * image.points)) << image.points;
        EXPECT_TRUE(graph->m_afBarStackPos.empty());
    }
}

// ---- Drawing

TEST_F(BarPlotTest, ShadingThresholdZeroGivesPlainBars) {
    MakeBars({.y = {48, 64}, .method = VXPM_BAR}, 0, 96);
    Build();
    EXPECT_EQ(Rectangles(DataRecords()).size(), 2u);
    EXPECT_EQ(graph->m_anShadedBarSeries.GetSize(), 0);
    EXPECT_EQ(graph->m_anBarSeriesState.GetAt(0), 1u);
}

TEST_F(BarPlotTest, WideBarsAreShadedAndTheLegendLearnsIt) {
    MakeBars({.y = {48, 64}, .method = VXPM_BAR}, 0, 96);
    SetShadingFrom(10);
    Build();
    EXPECT_TRUE(Rectangles(DataRecords()).empty());
    EXPECT_EQ(graph->m_anShadedBarSeries.GetAt(0), 1u);
    EXPECT_EQ(graph->m_anBarSeriesState.GetAt(0), 2u);
}

TEST_F(BarPlotTest, HatchedSubsetIsNeverShadedNorAnyBarAfterIt) {
    MakeBars({.subsets = 2, .y = {48, 64, 40, 56}, .method = VXPM_BAR}, 0, 96);
    SetShadingFrom(10);
    const std::vector<int> hatches = {HS_CROSS, 99};
    VXvset(hChart, VXP_anSUBSETHATCH, hatches.data(), int(hatches.size()));
    Build();
    const std::vector<MetafileRecord> records = DataRecords();
    EXPECT_EQ(Rectangles(records).size(), 4u);
    EXPECT_EQ(graph->m_anShadedBarSeries.GetSize(), 0);
    EXPECT_EQ(graph->m_anBarSeriesState.GetAt(0), 1u);
    // The hatch gaps are filled with the graph background.
    int opaque = 0;
    for (const MetafileRecord& r : records) opaque += r.function == META_SETBKMODE && r.At(0) == OPAQUE;
    EXPECT_GT(opaque, 0);
}

TEST_F(BarPlotTest, OutlineColourOnlyForSlotsWiderThanFourUnits) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    for (const int points : {4, 300}) {
        MakeBars({.y = std::vector<float>(size_t(points), 40.0f), .method = VXPM_BAR}, 0, 96);
        VXnset(hChart, VXP_dwOUTLINECOLOR, int(kRed));
        Build();
        const std::vector<COLORREF> pens = CreatedColors(DataRecords(), META_CREATEPENINDIRECT);
        const COLORREF subsetColor = graph->m_acrSubsetColors.GetAt(0);
        const bool wide = points == 4;
        EXPECT_EQ(std::count(pens.begin(), pens.end(), kRed), wide ? 1 : 0) << points;
        EXPECT_EQ(std::count(pens.begin(), pens.end(), subsetColor), wide ? 0 : 1) << points;
    }
}

// 'R' for a rectangle (the shadow), 'P' for a face.
std::string Shapes(const std::vector<MetafileRecord>& records) {
    std::string shapes;
    for (const MetafileRecord& r : records) {
        if (r.function == META_RECTANGLE) shapes += 'R';
        if (r.function == META_POLYGON) shapes += 'P';
    }
    return shapes;
}

TEST_F(BarPlotTest, ThreeDZeroLineFaceOnlyForAStackWithNothingAbove) {
    // Point 1: both parts negative; point 2: the second is positive.
    MakeBars({.subsets = 2, .y = {-8, -8, -16, 8}, .method = VXPM_BARSTACKED}, -32, 64);
    VXnset(hChart, VXP_nDATASHADOWS, 2);
    Build();
    // Each bar: its shadow, the front, the top or zero-line face, the side.
    EXPECT_EQ(Shapes(DataRecords()), "RPPP" "RPP" "RPP" "RPPP");
}

TEST_F(BarPlotTest, PointColoursOfPointMajorDataFollowTheDataIndex) {
    // Cell s + 2p holds subset s at point p.
    MakeBars({.subsets = 2, .y = {8, 16, 24, 32}, .method = VXPM_BAR}, 0, 96);
    VXnset(hChart, VXP_bSUBSETMAJOR, 0);
    const std::vector<COLORREF> colors = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0)};
    VXvset(hChart, VXP_adwPOINTCOLORS, colors.data(), int(colors.size()));
    Build();
    // Each bar's brush is made for it, after the black one of its shadow.
    std::vector<COLORREF> fills;
    COLORREF made = 0;
    for (const MetafileRecord& r : DataRecords()) {
        if (r.function == META_CREATEBRUSHINDIRECT && ColorOf(r) != RGB(0, 0, 0)) made = ColorOf(r);
        if (r.function == META_RECTANGLE) fills.push_back(made);
    }
    EXPECT_EQ(fills, colors);
    // The bars of point 1 are 8 and 16 high, in that order.
    const std::vector<Box> bars = Rectangles(DataRecords());
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].top, kPlotBottom - 32);
    EXPECT_EQ(bars[1].top, kPlotBottom - 64);
}

TEST_F(BarPlotTest, HotSpotsAreCutToTheBand) {
    // The first bar rises above the band; the second lies wholly below it.
    MakeBars({.y = {120, 4}, .method = VXPM_BAR}, 10, 106);
    graph->m_abBarsFromZero[0] = FALSE;
    VXnset(hChart, VXP_bDATAHOTSPOTS, 1);
    graph->m_bImagePointHotSpots = TRUE;
    Build();
    ASSERT_EQ(graph->m_aHotSpots.GetSize(), 1);
    VXHOTSPOT spot{};
    graph->m_aHotSpots.GetAt(0, &spot);
    EXPECT_EQ(spot.nType, VXHS_DATAPOINT);
    EXPECT_EQ(spot.nIndex1, 0);
    EXPECT_EQ(spot.nIndex2, 0);
    EXPECT_EQ(spot.rcArea.top, 48);
    EXPECT_EQ(spot.rcArea.bottom, kPlotBottom);
}

}  // namespace

TEST_F(BarPlotTest, OccupiedRectanglesHaveTheirEdgesInOrder) {
    MakeBars({.subsets = 2, .y = {8, -8}, .method = VXPM_BARSTACKED}, -24, 24);
    const std::vector<int> avoid = {0, 1};
    VXvset(hChart, VXP_anAVOIDSUBSETLINES, avoid.data(), int(avoid.size()));
    Build();
    // Only the second subset's bar, which hangs below the zero line.
    ASSERT_EQ(graph->m_aOccupiedRects.GetSize(), 1);
    RECT taken{};
    graph->m_aOccupiedRects.GetAt(0, &taken);
    const Box negative = Rectangles(DataRecords()).at(1);
    const Box ordered = {negative.left, negative.bottom, negative.right, negative.top};
    const Box occupied = {int(taken.left), int(taken.top), int(taken.right), int(taken.bottom)};
    EXPECT_GT(negative.top, negative.bottom);
    EXPECT_EQ(occupied, ordered);
}

// The monochrome-with-symbols style marks each bar tall and wide enough
// with its subset's symbol in white.
TEST_F(BarPlotTest, MonochromeSymbolsOnlyOnBarsThatHoldThem) {
    for (const float value : {40.0f, 1.0f}) {
        MakeBars({.subsets = 2, .y = {value, value, value, value}, .method = VXPM_BAR}, 0, 96);
        VXnset(hChart, VXP_nVIEWINGSTYLE, VXVS_MONOSYMBOL);
        Build();
        const std::vector<COLORREF> pens = CreatedColors(DataRecords(), META_CREATEPENINDIRECT);
        EXPECT_EQ(std::count(pens.begin(), pens.end(), RGB(255, 255, 255)), value > 1.0f ? 1 : 0) << value;
    }
}

// ---- Pictures

// Four subsets over six points, as a host's sales figures.
std::vector<float> SalesFigures(int subsets, int points, float spread) {
    std::vector<float> values;
    for (int s = 0; s < subsets; ++s)
        for (int p = 0; p < points; ++p)
            values.push_back(20.0f + spread * float(s) + 12.0f * std::sin(float(p + 2 * s) * 0.7f) + 3.0f * float(p));
    return values;
}

TEST_F(BarPlotTest, PictureOfClusteredBarsIn3D) {
    MakeBars({.subsets = 4, .y = SalesFigures(4, 6, 8.0f), .method = VXPM_BAR}, 0, 80);
    VXnset(hChart, VXP_nDATASHADOWS, 2);
    Build();
    ExpectDataLayerMatchesGolden("bars_clustered_3d");
}

TEST_F(BarPlotTest, PictureOfStackedBarsWithShadows) {
    std::vector<float> values = SalesFigures(3, 6, 4.0f);
    values[7] = -18.0f;  // the second subset's second point
    MakeBars({.subsets = 3, .y = values, .method = VXPM_BARSTACKED}, 0, 0);
    VXnset(hChart, VXP_nDATASHADOWS, 1);
    Build();
    ExpectDataLayerMatchesGolden("bars_stacked");
}

TEST_F(BarPlotTest, PictureOfPercentBars) {
    MakeBars({.subsets = 3, .y = SalesFigures(3, 6, 10.0f), .method = VXPM_BARSTACKEDPERCENT}, 0, 0);
    Build();
    ExpectDataLayerMatchesGolden("bars_percent");
}

TEST_F(BarPlotTest, PictureOfShadedBars) {
    MakeBars({.subsets = 2, .y = SalesFigures(2, 5, 10.0f), .method = VXPM_BAR}, 0, 80);
    SetShadingFrom(10);
    Build();
    ExpectDataLayerMatchesGolden("bars_shaded");
}
