/*
 * Checks the chart classes as plain objects that never get a window: made by name through their
 * runtime classes or directly, then compared field by field after construction and after
 * InitDefaults. The table of classes drives the creation test, while the other tests build the
 * charts they need themselves. Each test runs in a fixture that counts the live GDI objects before
 * and after it, so a chart that leaves one behind fails the test that made it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "charts/graph/graph.h"
#include "charts/graph3d/sgraph3d.h"
#include "charts/pgraph/pgraph.h"
#include "charts/pie/pie_chart.h"
#include "charts/sgraph/sgraph.h"
#include "platform/kernel/handle_table.h"

namespace {

// Copied into a vector so that one EXPECT_EQ compares length and elements together and prints both
// sides. An empty array gives an empty vector, which is how the sample data table says that a list
// stays unfilled.
std::vector<float> Values(const NCFloatArray& array) {
    std::vector<float> values;
    for (int i = 0; i < array.GetSize(); ++i) values.push_back(array.GetAt(i));
    return values;
}

struct ClassCase {
    const char* name;
    // The direct base, compared by pointer: a class put between the two would fail the test even
    // though IsKindOf still held.
    CRuntimeClass* base;
    WORD objectType;
    int wheelMode;
};

const ClassCase kClasses[] = {
    {"Graph", RUNTIME_CLASS(BaseGrph), VXOT_GRAPH, 1},       {"SGraph", RUNTIME_CLASS(BaseGrph), VXOT_SGRAPH, 1},
    {"PGraph", RUNTIME_CLASS(BaseGrph), VXOT_PGRAPH, 0},     {"PieChart", RUNTIME_CLASS(RBaseEnt), VXOT_PIECHART, 0},
    {"SGraph3D", RUNTIME_CLASS(RBaseEnt), VXOT_SGRAPH3D, 1},
};

class ChartClassTest : public ::testing::Test {
protected:
    // Runs after the test body, when the charts local to it are already destroyed. A chart kept as
    // a fixture member would still be alive here and be counted.
    void TearDown() override { EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), gdiObjects_); }

private:
    // Taken when the fixture is constructed, once per test, so objects that outlive an earlier
    // test do not count against this one.
    size_t gdiObjects_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
};

TEST_F(ChartClassTest, EachClassIsMadeByNameWithItsTypeAndNoWindow) {
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.name);
        CRuntimeClass* runtimeClass = CRuntimeClass::FromName(c.name);
        ASSERT_NE(runtimeClass, nullptr);
        EXPECT_EQ(runtimeClass->m_pBaseClass, c.base);
        EXPECT_EQ(runtimeClass->m_wSchema, 1u);
        std::unique_ptr<CObject> object(runtimeClass->CreateObject());
        // Must be an ASSERT: the static_cast below is unchecked, and going on with another kind of
        // object would be undefined behaviour.
        ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(RBaseEnt)));
        auto& chart = static_cast<RBaseEnt&>(*object);
        EXPECT_EQ(chart.GetRuntimeClass(), runtimeClass);
        EXPECT_EQ(chart.m_wObjectType, c.objectType);
        EXPECT_EQ(chart.m_nWheelMode, c.wheelMode);
        EXPECT_EQ(chart.GetSafeHwnd(), HWND());
        EXPECT_TRUE(chart.InitDefaults());
    }
    EXPECT_STREQ(RUNTIME_CLASS(BaseGrph)->m_lpszClassName, "BaseGrph");
}

TEST_F(ChartClassTest, TwoDimensionalGraphsStartWithTheirRanges) {
    Graph graph;
    EXPECT_TRUE(graph.m_bXByPointNumber);
    EXPECT_EQ(graph.m_pdPointBuffer, nullptr);
    EXPECT_TRUE(graph.m_stackedPiles.points.empty());
    EXPECT_EQ(graph.m_dXDrawnMin, 1.0);
    EXPECT_EQ(graph.m_dXMajorInterval, 1.0);
    EXPECT_EQ(graph.m_szMinZoomBox.cx, 20);
    SGraph scientific;
    EXPECT_FALSE(scientific.m_bXByPointNumber);
}

TEST_F(ChartClassTest, PolarGraphOffersOnlyItsMethodsAndNoAxisPage) {
    PGraph polar;
    EXPECT_FALSE(polar.m_bXByPointNumber);
    EXPECT_EQ(polar.m_nPolarMode, 0);
    EXPECT_EQ(polar.m_nSmithDiameters, 1);
    EXPECT_TRUE(polar.m_bSmithReducedCircles);
    EXPECT_TRUE(polar.m_bNoDataClip);
    EXPECT_EQ(polar.m_szMinZoomBox.cx, 650);
    EXPECT_EQ(polar.m_szMinZoomBox.cy, 650);
    EXPECT_TRUE(polar.m_bGridInFront && polar.m_bCustomGridInFront);
    EXPECT_EQ(polar.m_nDataShadowsOrig, 0);
    EXPECT_EQ(polar.m_nDataShadowsCustom, 0);
    EXPECT_FALSE(polar.m_bPageAxis);
    for (BOOL offered : {polar.m_bAllowStick, polar.m_bAllowBar, polar.m_bAllowArea, polar.m_bAllowSpline,
                         polar.m_bAllowPointsSpline, polar.m_bAllowBestFitLine, polar.m_bAllowBestFitLine2,
                         polar.m_bAllowBestFitCurve, polar.m_bAllowBestFitCurve2})
        EXPECT_FALSE(offered);
    EXPECT_EQ(polar.m_ptZoomOrigin.x, 1);
    EXPECT_EQ(polar.m_fZoomFactor, 1.0f);
    Graph graph;
    EXPECT_TRUE(graph.m_bAllowBar) << "the other 2D graphs offer every method";
}

TEST_F(ChartClassTest, DefaultsGiveEachKindItsSampleData) {
    const std::vector<float> baseY = {100.0f, 150.0f, 75.0f, 175.0f};
    struct Case {
        std::unique_ptr<RBaseEnt> chart;
        std::vector<float> x, y;
    };
    // Case is move-only because of its unique_ptr. A plain array builds each element in place,
    // whereas a vector made from the same braces would have to copy them.
    Case cases[] = {
        {std::make_unique<Graph>(), {}, baseY},
        {std::make_unique<SGraph>(), {10.0f, 25.0f, 75.0f, 125.0f}, baseY},
        {std::make_unique<PGraph>(), {0.0f, 0.1f, 1.0f, 10.0f}, {0.0f, 0.1f, 1.0f, 10.0f}},
        {std::make_unique<PieChart>(), {100.0f, 150.0f, 75.0f, 175.0f}, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.chart->GetRuntimeClass()->m_lpszClassName);
        ASSERT_TRUE(c.chart->InitDefaults());
        // The second call must replace the samples, not add to them: appending would leave eight
        // values where the comparison below expects four.
        ASSERT_TRUE(c.chart->InitDefaults()) << "repeatable";
        EXPECT_EQ(Values(c.chart->m_afXData), c.x);
        EXPECT_EQ(Values(c.chart->m_afYData), c.y);
    }
    PGraph polar;
    polar.InitDefaults();
    // The closing zero is an element like the others, so the list must hold 14 values, not 13.
    const std::vector<float> rings = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f, 20.0f, 50.0f, 0.0f};
    EXPECT_EQ(Values(polar.m_afZData), rings);
}

TEST_F(ChartClassTest, TwoDimensionalDefaultsNameTheAxesAndMarkTheSubsets) {
    SGraph chart;
    ASSERT_TRUE(chart.InitDefaults());
    EXPECT_STREQ(chart.m_strXLabel, "X Axis");
    EXPECT_STREQ(chart.m_strTopXLabel, "Top X Axis");
    EXPECT_STREQ(chart.m_astrYLabel[0], "Y Axis #1");
    EXPECT_STREQ(chart.m_astrRightYLabel[5], "Right Y Axis #6");
    EXPECT_STREQ(chart.m_strRightBoundCaption, "Right");
    ASSERT_EQ(chart.m_anSubsetPointTypes.GetSize(), 14);
    EXPECT_EQ(chart.m_anSubsetPointTypes.GetAt(13), 9u);
    ASSERT_EQ(chart.m_anSubsetLineTypes.GetSize(), 14);
    EXPECT_EQ(chart.m_anSubsetLineTypes.GetAt(7), 0u);
}

TEST_F(ChartClassTest, PieChartPointsAtAllPointsUntilReinitialized) {
    PieChart pie;
    EXPECT_EQ(pie.m_paSlices, &pie.m_anAllPoints);
    EXPECT_EQ(pie.m_nRotation, 95);
    EXPECT_TRUE(pie.m_b3DNoShadow);
    EXPECT_EQ(pie.m_nMenuLegendItems, 0);
    EXPECT_EQ(pie.m_nMenuLegend, 0);
}

TEST_F(ChartClassTest, SurfaceDefaultsAreTheWavySheet) {
    SGraph3D surface;
    EXPECT_TRUE(surface.m_strXAxisTitle.IsEmpty());
    EXPECT_EQ(surface.m_fLegendTextScale, 0.8f);
    ASSERT_TRUE(surface.InitDefaults());
    EXPECT_EQ(surface.m_nSubsets, 10);
    EXPECT_EQ(surface.m_nPoints, 10);
    ASSERT_EQ(surface.m_afXData.GetSize(), 100);
    EXPECT_EQ(surface.m_afXData.GetAt(0), 500.0f);
    EXPECT_EQ(surface.m_afXData.GetAt(9), 1400.0f);
    // Rows of ten points lie one after the other, so index 10 starts row 1. Z grows by 5 a row:
    // 505 here, and 500 + 9 * 5 = 545 at index 99 in the last row.
    EXPECT_EQ(surface.m_afZData.GetAt(10), 505.0f) << "the second row";
    EXPECT_EQ(surface.m_afZData.GetAt(99), 545.0f);
    EXPECT_EQ(surface.m_afYData.GetAt(0), 500.0f);
    const float r = 3.0f, s = 4.0f;
    // Index 34 is row 3, point 4, hence r and s. The comparison is exact, so the formula stays in
    // float; at index 0 it gives 500 * 0 + 500 * 1 = 500.
    EXPECT_EQ(surface.m_afYData.GetAt(34), 500.0f * std::sin(0.8f * r) + 500.0f * std::cos(0.94f * s));
    EXPECT_STREQ(surface.m_strZAxisTitle, "Z Axis");
    EXPECT_EQ(surface.m_adXData.GetSize(), 0);
}

}  // namespace
