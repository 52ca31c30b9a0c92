// A linear bottom X axis set up the way the range, tick and layout steps
// leave it, on a chart prepared for labels (graph2d/y_axis_chart.h).
#pragma once

#include "graph2d/model/base_grph.h"
#include "graph2d/y_axis_chart.h"

namespace vxtest {

// The axis's drawn range and intervals in data units, its scale in logical
// units per unit, and the plot it spans.
struct XAxisSetup {
    double min = 0.0, max = 12000.0;
    double major = 2000.0, minor = 1000.0;
    double scale = 0.2;
    int plotLeft = 500, plotRight = 2900;
    const char* tickFormat = "%.0f";
};

// A drawn bottom X axis of X values (not point numbers).
inline void ShowBottomX(BaseGrph& chart, const XAxisSetup& s = {}) {
    chart.m_bHasBottomX = TRUE;
    chart.m_bXByPointNumber = FALSE;
    chart.m_dXDrawnMin = s.min;
    chart.m_dXMax = s.max;
    chart.m_dXMajorInterval = s.major * 100.0;
    chart.m_dXMinorInterval = s.minor * 100.0;
    chart.m_dXUnitsToLogical = s.scale;
    chart.m_rcPlot = RECT{s.plotLeft, 400, s.plotRight, 2500};
    SetText(chart.m_szXLabelFormat, s.tickFormat);
}

// A drawn top X axis over the bottom axis's range, intervals, scale and
// format.
inline void ShowTopXLikeBottom(BaseGrph& chart) {
    chart.m_bHasTopX = TRUE;
    chart.m_dTopXMin = chart.m_dXDrawnMin;
    chart.m_dTopXMax = chart.m_dXMax;
    chart.m_dTopXMajorInterval = chart.m_dXMajorInterval;
    chart.m_dTopXMinorInterval = chart.m_dXMinorInterval;
    chart.m_dTopXScale = chart.m_dXUnitsToLogical;
    chart.m_szTopXLabelFormat = chart.m_szXLabelFormat;
}

// The X label gap of the default factors: (int)(60 x 0.05f + 60 x 0).
inline constexpr int kXLabelGap = 3;

}  // namespace vxtest
