// The 2D graphs' settings triples (host value, user value, value in use).
// ReinitializeCustoms puts one set in use; the popup menu's commands can
// write the values in use back into one set through the same tables.
#pragma once

#include <array>

#include "frame/settings_triple.h"
#include "graph2d/model/base_grph.h"

namespace vx::graph2d {

using G = BaseGrph;
using AxisMethods = std::array<int, kAxisAreaCount>;

// The values the popup menu's commands write back.
inline constexpr SettingsTriple<G, int> kMenuViewTriples[] = {
    {&G::m_nTableSubsets, &G::m_nCustomTableSubsets, &G::m_nCurTableSubsets},
    {&G::m_nGraphTableMode, &G::m_nCustomGraphTableMode, &G::m_nActiveGraphTableMode},
    {&G::m_nPointsPerPage, &G::m_nCustomPointsPerPage, &G::m_nCurPointsPerPage},
    {&G::m_nPointLabelOrientation, &G::m_nCustomPointLabelOrientation, &G::m_nCurPointLabelOrientation},
    {&G::m_nGridLines, &G::m_nCustomGridLines, &G::m_nCurGridLines},
    {&G::m_bComparisonAsNormal, &G::m_bCustomComparisonAsNormal, &G::m_bCurComparisonAsNormal},
    {&G::m_bPointSelection, &G::m_bCustomPointSelection, &G::m_bCurPointSelection},
    {&G::m_bGridInFront, &G::m_bCustomGridInFront, &G::m_bCurGridInFront},
};

inline constexpr SettingsTriple<G, int> kOtherViewTriples[] = {
    {&G::m_nSubsetsPerPageOrig, &G::m_nSubsetsPerPageCustom, &G::m_nSubsetsPerPage},
    {&G::m_bShowDataLabels, &G::m_bCustomShowDataLabels, &G::m_bCurShowDataLabels},
};

// What the Scientific and the Polar Graph's commands store into the user
// set only: with the host set in use they change the host values themselves.
inline constexpr SettingsTriple<G, int> kUserSetOnlyMenuTriples[] = {
    {&G::m_bShowDataLabels, &G::m_bCustomShowDataLabels, &G::m_bCurShowDataLabels},
    {&G::m_bComparisonAsNormal, &G::m_bCustomComparisonAsNormal, &G::m_bCurComparisonAsNormal},
};

// The plotting and comparison methods of the six axes.
inline constexpr SettingsTriple<G, AxisMethods> kMethodTriples[] = {
    {&G::m_anPlottingMethod, &G::m_anCustomPlottingMethod, &G::m_anCurPlottingMethod},
    {&G::m_anComparisonMethod, &G::m_anCustomComparisonMethod, &G::m_anCurComparisonMethod},
};

}  // namespace vx::graph2d
