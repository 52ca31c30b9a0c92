// Where the layout puts a legend above or below the plot.
#include <gtest/gtest.h>

#include "charts/graph/graph.h"

namespace {

// A plot from y 400 to 2400 with text height 60 and legend height 50.
struct PlacedGraph {
    PlacedGraph() {
        chart.m_rcPlot = CRect(600, 400, 3600, 2400);
        chart.m_nTextHeight = 60;
        chart.m_nLegendTextHeight = 50;
        chart.m_anLayoutMargins = {100, 200, 30, 150, 120, 40, 0, 100, 200, 30};
        chart.m_anXLabelMargins = {90, 110, 40};
        chart.m_anLegendRows[0] = 1;
    }
    Graph chart;
};

TEST(LegendPlacement, TopEdge) {
    struct Case {
        const char* what;
        void (*settings)(BaseGrph&);
        int top;
    } cases[] = {
        {"top-X labels", [](BaseGrph&) {}, 400 - 20 - 110 - 90 + 12},
        {"no top-X labels", [](BaseGrph& c) { c.m_anXLabelMargins[1] = 0; }, 400 - 20 - 90 - 10},
        {"X axis on top", [](BaseGrph& c) { c.m_bXAxisOnTop = TRUE; }, 400 - 20 - 120 - 150 + 12},
        {"two extra top X axes",
         [](BaseGrph& c) {
             c.m_wObjectType = 304;
             for (auto& extra : c.m_aExtraTopXAxis) extra.nStyle = 5;
             c.m_aExtraTopXAxis[0].nStyle = c.m_aExtraTopXAxis[3].nStyle = 0;
         },
         400 - 20 - 110 - 90 + 12 - 2 * (40 + 120 + 3)},
    };
    for (const Case& k : cases) {
        PlacedGraph g;
        k.settings(g.chart);
        EXPECT_EQ(g.chart.LegendTopEdge(), k.top) << k.what;
    }
}

TEST(LegendPlacement, BottomEdge) {
    const int xTitleLine = 2400 + 20 + 120 + 150;
    struct Case {
        const char* what;
        void (*settings)(BaseGrph&);
        BOOL rowLegend;
        int bottom;
    } cases[] = {
        {"style 0: two legend heights a row", [](BaseGrph&) {}, FALSE, xTitleLine + 100},
        {"style 1: one legend height and 0.13 of one", [](BaseGrph&) {}, TRUE, xTitleLine + 6 + 50},
        {"two rows", [](BaseGrph& c) { c.m_anLegendRows[0] = 2; }, FALSE, xTitleLine + 200},
        {"two extra bottom X axes",
         [](BaseGrph& c) {
             c.m_wObjectType = 304;
             for (auto& extra : c.m_aExtraXAxis) extra.nStyle = 5;
             c.m_aExtraXAxis[1].nStyle = c.m_aExtraXAxis[2].nStyle = 0;
         },
         FALSE, xTitleLine + 2 * (40 + 120 + 3) + 100},
        {"below the data table",
         [](BaseGrph& c) {
             c.m_nActiveGraphTableMode = 2;
             c.m_rcGraphTable = RECT{600, 2600, 3600, 3000};
             c.m_nBorderHeight = 8;
         },
         FALSE, 10 + 3000 + 8 + 100},
        {"below the data table, row legend",
         [](BaseGrph& c) {
             c.m_nActiveGraphTableMode = 2;
             c.m_rcGraphTable = RECT{600, 2600, 3600, 3000};
             c.m_nBorderHeight = 8;
         },
         TRUE, 15 + 3000 + 8 + 6 + 50},
        {"X axis on top: below the top X axis", [](BaseGrph& c) { c.m_bXAxisOnTop = TRUE; }, FALSE,
         2400 + 20 + 6 + 90 + 110 + 100},
    };
    for (const Case& k : cases) {
        PlacedGraph g;
        k.settings(g.chart);
        EXPECT_EQ(g.chart.LegendBottomEdge(k.rowLegend), k.bottom) << k.what;
    }
}

}  // namespace
