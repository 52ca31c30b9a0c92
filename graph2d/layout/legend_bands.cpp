#include "graph2d/layout/legend_bands.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace vx::legend {

namespace {

constexpr int kBandNumberLength = 27;

// The tick computation builds the format for one double.
std::string BandNumber(const BaseGrph& chart, double value) {
    std::array<char, kBandNumberLength + 1> text{};
    std::snprintf(text.data(), text.size(), chart.m_szZLabelFormat.data(), value);
    return text.data();
}

// The first level at or below the minimum on the step's grid; a negative
// minimum on the grid starts one step lower, as the contour plot does.
double FirstBandStart(const BaseGrph& chart, double step) {
    if (chart.m_bManualContourInterval) return chart.m_dZMin;
    double whole = 0.0;
    const double f = std::fabs(std::modf(chart.m_dZMin / step, &whole));
    return chart.m_dZMin >= 0.0 ? chart.m_dZMin - step * f : chart.m_dZMin - step * (1.0 - f);
}

}  // namespace

bool OffersContourMethod(const BaseGrph& chart) {
    return chart.m_bAllowContourLines || chart.m_bAllowContourColors;
}

void MakeContourBands(BaseGrph& chart, bool descending) {
    chart.m_aszLegendBandLabels.RemoveAll();
    chart.m_anLegendBands.RemoveAll();
    if (!OffersContourMethod(chart) || int(chart.m_anLegendSubsets.GetAt(0)) == -1 ||
        chart.m_anCurPlottingMethod[0] != VXPM_CONTOURCOLORS)
        return;
    chart.ComputeTicks(0, BaseGrph::kTicksZ);
    const double step = chart.m_dZMajorInterval / 100.0;
    int bands = 0;
    for (double v = FirstBandStart(chart, step); v <= chart.m_dZMax && bands < kMaxContourBands; v += step, ++bands) {
        const std::string label = BandNumber(chart, v) + " to " + BandNumber(chart, v + step);
        chart.m_aszLegendBandLabels.Add(label.c_str());
    }
    for (int k = 0; k < bands; ++k) chart.m_anLegendBands.Add(UINT(descending ? bands - 1 - k : k));
}

}  // namespace vx::legend
