// The 3D chart's own settings triples (host value, user value, value in
// use), beside the chart base's (frame/rbase_ent_triples.h): ReinitializeCustoms
// puts one set in use, the popup menu and the customization pages write the
// values in use back into one.
#pragma once

#include "charts/graph3d/sgraph3d.h"
#include "frame/settings_triple.h"

namespace vx::surface {

inline constexpr SettingsTriple<SGraph3D, int> kOwnTriples[] = {
    {&SGraph3D::m_nPlotStyle, &SGraph3D::m_nCustomPlotStyle, &SGraph3D::m_nCurPlotStyle},
    {&SGraph3D::m_nComparisonStyle, &SGraph3D::m_nCustomComparisonStyle, &SGraph3D::m_nCurComparisonStyle},
    {&SGraph3D::m_bDataLabels, &SGraph3D::m_bCustomDataLabels, &SGraph3D::m_bCurDataLabels},
    {&SGraph3D::m_nGridLines, &SGraph3D::m_nCustomGridLines, &SGraph3D::m_nCurGridLines},
};

}  // namespace vx::surface
