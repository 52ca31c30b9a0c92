// Charts for the range scan tests: made through VXcreate, with their data
// set as a host sets them and their per-axis subset lists filled as
// Reinitialize fills them from the multi-axis table and the counts.
#pragma once

#include <cmath>
#include <vector>

#include "api/property_host.h"
#include "graph2d/model/base_grph.h"
#include "render/truncated_product.h"

namespace vx::testing {

// A null value the tests' data never hold by accident (0 is the default).
inline constexpr float kNull = -99999.0f;

// The multi-axis table and the lists Reinitialize derives from it and
// from the comparison, right-Y and top-X counts.
inline void SetAxes(BaseGrph& chart, const std::vector<UINT>& table) {
    chart.m_aSubsetsPerAxis.SetFromBuffer(table.data(), int(table.size()));
    UINT first = 0;
    for (size_t a = 0; a < table.size(); ++a) {
        const UINT n = table[a];
        const UINT rightY = UINT(chart.m_anRightYSubsetCount[a]);
        const UINT comparisons = UINT(chart.m_anComparisonSubsetCount[a]);
        chart.m_aAxisSubsets[a].RemoveAll();
        chart.m_aComparisonSubsets[a].RemoveAll();
        chart.m_aRightYSubsets[a].RemoveAll();
        for (UINT j = 0; j < n; ++j) chart.m_aAxisSubsets[a].Add(first + j);
        for (UINT j = n - comparisons - rightY; j < n; ++j) chart.m_aComparisonSubsets[a].Add(first + j);
        for (UINT j = n - rightY; j < n; ++j) chart.m_aRightYSubsets[a].Add(first + j);
        first += n;
    }
    chart.m_aTopXSubsets.RemoveAll();
    for (int s = chart.m_nSubsets - chart.m_nTopXSubsetCount; s < chart.m_nSubsets; ++s) {
        chart.m_aTopXSubsets.Add(UINT(s));
    }
}

class RangeScanHost : public PropertyHost {
protected:
    static BaseGrph& Graph2D(HWND chart) { return static_cast<BaseGrph&>(Chart(chart)); }

    // A chart of `type` whose Y values are given subset after subset (and
    // X values, when given, the same way), all subsets on one axis.
    BaseGrph& MakeChart(WORD type, int subsets, const std::vector<float>& y, const std::vector<float>& x = {}) {
        BaseGrph& chart = Graph2D(AddChart(type));
        chart.m_nSubsets = subsets;
        chart.m_nPoints = subsets > 0 ? int(y.size()) / subsets : 0;
        chart.m_afYData.SetFromBuffer(y.data(), int(y.size()));
        chart.m_afXData.SetFromBuffer(x.data(), int(x.size()));
        chart.m_dNullValue = kNull;
        SetAxes(chart, {UINT(subsets)});
        return chart;
    }
};

// What the scan makes of a range: equal ends moved apart by a tenth of
// their value (a single-precision tenth), then the default margin of 5 %.
struct StoredRange {
    double min;
    double max;
};

inline StoredRange Widened(double value) {
    const double d = value == 0 ? 1.0 : std::fabs(vx::FloatConstant(0.1f) * value);
    return {value - d, value + d};
}

inline StoredRange Margined(StoredRange range) {
    const double pad = 5 / 100.0 * (range.max - range.min);
    return {range.min - pad, range.max + pad};
}

}  // namespace vx::testing
