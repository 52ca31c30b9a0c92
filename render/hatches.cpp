/*
 * Tests hatch styles and sets the background behind hatch lines.
 */
#include "render/hatches.h"

#include "platform/afx/gdi/cdc.h"

namespace vx {

namespace {

constexpr COLORREF kGraphBackColor = COLORREF(-1);

}  // namespace

bool IsHatchStyle(int style) { return style >= HS_HORIZONTAL && style <= HS_DIAGCROSS; }

void UseHatchBackground(const RBaseEntFields& chart, CDC* dc) {
    // Only in OPAQUE mode does GDI fill the gaps between hatch lines.
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(chart.m_crHatchBack == kGraphBackColor ? chart.m_crGraphBack : chart.m_crHatchBack);
}

}  // namespace vx
