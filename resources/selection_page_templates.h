// The templates of the customization pages that choose what a 2D graph
// shows: the Subsets page and the Points page.
#pragma once

#include "vxplatform.h"

namespace vx {

inline constexpr WORD kSubsetsPageTemplate = 139;
inline constexpr WORD kPointsPageTemplate = 140;

enum SubsetsPageControl : WORD {
    IDC_SUBSETS_GROUP = 1083,
    IDC_SUBSETS_LIST = 1110,
    IDC_SUBSETS_SCROLLCOUNT = 1113,
    IDC_SUBSETS_SCROLLBAR = 1120,
    IDC_SUBSETS_SCROLLLABEL = 1740,
};

// The mode and orientation radio groups run in the order of their values.
enum PointsPageControl : WORD {
    IDC_POINTS_COUNT = 1119,
    IDC_POINTS_SCROLLBAR = 1121,
    IDC_POINTS_SEQUENTIAL = 1552,
    IDC_POINTS_SELECTED = 1553,
    IDC_POINTS_LIST = 1554,
    IDC_POINTS_AUTO = 1611,  // .. 1614: vertical, horizontal, slanted
    IDC_POINTS_SLANTED = 1614,
    IDC_POINTS_GROUP = 1741,
    IDC_POINTS_ORIENTATIONGROUP = 1742,
};

// Enters both templates as dialog resources of `module`.
void RegisterSelectionPageTemplates(HINSTANCE module);

}  // namespace vx
