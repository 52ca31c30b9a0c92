/*
 * Cuts the Z range of a contour colour chart into bands and stores a text and a number for each.
 * Both lists are cleared before the chart is tested, so an early return leaves no band legend
 * behind. The ticks are computed before the step and the number format are read.
 */
#include "graph2d/layout/legend_bands.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace vx::legend {

namespace {

constexpr int kBandNumberLength = 27;

}  // namespace

// The tick computation builds the format for one double.
std::string BandNumber(const BaseGrph& chart, double value) {
    std::array<char, kBandNumberLength + 1> text{};
    std::snprintf(text.data(), text.size(), chart.m_szZLabelFormat.data(), value);
    return text.data();
}

double FirstContourLevel(double zMin, double step, bool fromMinimum) {
    if (fromMinimum) return zMin;
    double whole = 0.0;
    const double f = std::fabs(std::modf(zMin / step, &whole));
    // With a step of 2, a minimum of 7 gives f = 0.5 and starts at 6, while -3 gives f = 0.5 and
    // starts at -4.
    return zMin >= 0.0 ? zMin - step * f : zMin - step * (1.0 - f);
}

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
    for (double v = FirstContourLevel(chart.m_dZMin, step, chart.m_bManualContourInterval); v <= chart.m_dZMax && bands < kMaxContourBands; v += step, ++bands) {
        const std::string label = BandNumber(chart, v) + " to " + BandNumber(chart, v + step);
        chart.m_aszLegendBandLabels.Add(label.c_str());
    }
    // Only the numbers are reversed: three bands give 2, 1, 0, and each still indexes its own
    // text.
    for (int k = 0; k < bands; ++k) chart.m_anLegendBands.Add(UINT(descending ? bands - 1 - k : k));
}

}  // namespace vx::legend
