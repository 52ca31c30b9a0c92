// A Scientific Graph with logarithmic X axes set up the way the range and
// layout steps leave them, prepared for labels (graph2d/y_axis_chart.h).
#pragma once

#include "charts/sgraph/sgraph.h"
#include "graph2d/y_axis_chart.h"
#include "platform/afx/gdi/cdc.h"

namespace vxtest {

inline constexpr int kLogXPlotLeft = 500, kLogXPlotRight = 3500, kLogXPlotBottom = 2500;

// A shown logarithmic bottom (0) or top (1) X axis over lo..hi decades.
inline void ShowLogX(BaseGrph& chart, int side, double lo, double hi) {
    const double scale = (kLogXPlotRight - kLogXPlotLeft) / (hi - lo);
    if (side == 1) {
        chart.m_bHasTopX = chart.m_bTopXLog = TRUE;
        chart.m_dTopXMin = lo;
        chart.m_dTopXMax = hi;
        chart.m_dTopXScale = scale;
    } else {
        chart.m_bHasBottomX = chart.m_bXLog = TRUE;
        chart.m_dXDrawnMin = lo;
        chart.m_dXMax = hi;
        chart.m_dXUnitsToLogical = scale;
    }
    chart.m_rcPlot = RECT{kLogXPlotLeft, 400, kLogXPlotRight, kLogXPlotBottom};
}

// Extra bottom X axis `i` shown over lo..hi decades.
inline void ShowExtraLogX(BaseGrph& chart, size_t i, double lo, double hi) {
    chart.m_aExtraXAxis[i].nStyle = 0;
    chart.m_aExtraXAxis[i].bLog = TRUE;
    chart.m_adExtraXMin[i] = lo;
    chart.m_adExtraXMax[i] = hi;
    chart.m_adExtraXScale[i] = hi > lo ? (kLogXPlotRight - kLogXPlotLeft) / (hi - lo) : 1.0;
}

// A windowless Scientific Graph ready for labels.
class WindowlessLogXChart {
public:
    WindowlessLogXChart() {
        measure.CreateCompatibleDC(nullptr);
        PrepareForLabels(chart, measure);
    }
    ~WindowlessLogXChart() {
        chart.m_pMeasureDC = nullptr;
        measure.DeleteDC();
    }

    SGraph chart;
    CDC measure;
};

}  // namespace vxtest
