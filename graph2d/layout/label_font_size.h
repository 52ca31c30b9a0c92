// The size of the axis label font: the base text size times the label
// text scale (property 2947), each product truncated once.
#pragma once

#include "frame/rbase_ent_fields.h"
#include "render/truncated_product.h"

namespace vx {

inline int LabelFontHeight(const RBaseEntFields& chart) {
    return TruncatedProduct(chart.m_fLabelTextScale, chart.m_nTextHeight);
}

inline int LabelFontWidth(const RBaseEntFields& chart) {
    return TruncatedProduct(chart.m_fLabelTextScale, chart.m_nTextWidth);
}

}  // namespace vx
