// What a drawing call keeps of each drawn slice for placing its label once
// every slice is drawn (PieChart::m_pSliceGeometry points at the call's
// records while it runs).
#pragma once

#include <string>

#include "charts/pie/pie_label_anchor.h"

namespace vx::pie {

struct SliceRecord {
    LabelAnchor anchor;
    std::string text;  // the composed label, value part, '%' and name part
    int textWidth = 0;
    POINT placed{};
    int subset = 0;  // 1-based
    int point = 0;
    bool other = false;
};

}  // namespace vx::pie
