// The margin record, the rectangles and the scales of a chart's layout as
// text, one line each, for comparing whole layouts against golden text.
#pragma once

#include <sstream>
#include <string>

#include "graph2d/model/base_grph.h"

namespace vxtest {

inline std::ostream& operator<<(std::ostream& out, const RECT& rc) {
    return out << rc.left << ' ' << rc.top << ' ' << rc.right << ' ' << rc.bottom;
}

inline std::string LayoutDump(const BaseGrph& g) {
    std::ostringstream out;
    out << "margins";
    for (int m : g.m_anLayoutMargins) out << ' ' << m;
    out << "\ntop x";
    for (int m : g.m_anXLabelMargins) out << ' ' << m;
    out << "\nplot " << g.m_rcPlot << "\nx length " << g.m_nXAxisLength << " scale " << g.m_dXUnitsToLogical << '\n';
    for (int k = 0; k < g.ShownAxisCount(); ++k) {
        const vx::ShownPos pos{k};
        out << "axis " << k << " area " << RECT(g.m_arcAxisArea[pos]) << " plot " << RECT(g.m_arcPlotArea[pos])
            << " length " << g.m_anYAxisLength[pos] << " scale " << g.m_adYScale[pos] << " right "
            << g.m_adRightYScale[pos] << '\n';
    }
    return out.str();
}

// The layout dump with what the fit loop settles besides: the legend's
// measures, the X point-label font, the top and extra X scales and the
// data table.
inline std::string FitLoopDump(const BaseGrph& g) {
    std::ostringstream out;
    out << LayoutDump(g) << "legend";
    for (int h : g.m_anLegendHeight) out << ' ' << h;
    out << " width " << g.m_nLegendWidth << "\npoint labels " << g.m_nPointLabelHeight << ' ' << g.m_nPointLabelWidth
        << " turned " << g.m_bPointLabelsVertical << " staggered " << g.m_bPointLabelsStaggered << "\ntop x scale "
        << g.m_dTopXScale << " extra x scales";
    for (double scale : g.m_adExtraXScale) out << ' ' << scale;
    out << "\ntable mode " << g.m_nActiveGraphTableMode << " rect " << g.m_rcGraphTable << " text "
        << g.m_nDataTableTextHeight << ' ' << g.m_nDataTableTextWidth << '\n';
    return out.str();
}

}  // namespace vxtest
