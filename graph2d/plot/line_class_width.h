// The width of the lines that carry monochrome symbols, by the chart's line
// width class (0 thin, 2 thick, others medium), in logical units.
#pragma once

#include "graph2d/model/base_grph.h"
#include "render/truncated_product.h"

namespace vx {

inline int LineClassWidth(const BaseGrph& g) {
    const float fraction = g.m_nLineWidthClass == 0 ? 0.003f : g.m_nLineWidthClass == 2 ? 0.007f : 0.0045f;
    return TruncatedProduct(fraction, g.m_nLogicalWidth);
}

}  // namespace vx
