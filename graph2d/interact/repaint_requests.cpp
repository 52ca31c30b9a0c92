// Repaint requests for the parts of a 2D graph that a partial rebuild
// changed: the plot area with or without its X label band, and the data
// table.
#include "graph2d/layout/layout_margins.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs_window.h"

namespace {

constexpr int kScaledSpace = 5000;
constexpr int kTableOnly = 1;
constexpr float kFrameAllowance = 0.002366f;
// The X label band runs across the image, inside the focus frame or the
// scaled space's border.
constexpr int kScaledBandLeft = 25;
constexpr int kScaledBandRight = 4975;

bool Scaled(const BaseGrph& g) { return g.m_nLogicalWidth == kScaledSpace; }

void RequestRepaint(BaseGrph& g, RECT rc) {
    if (::IsWindow(g.m_hWndHost)) {
        ::SendMessage(g.m_hWndHost, VXWM_REPAINT, 0, LPARAM(&rc));
        return;
    }
    RECT client{};
    if (!g.m_hWnd || !::GetClientRect(g.m_hWnd, &client) || g.m_nLogicalWidth <= 0 || g.m_nLogicalHeight <= 0) return;
    const double sx = double(client.right) / g.m_nLogicalWidth, sy = double(client.bottom) / g.m_nLogicalHeight;
    const RECT pixels{LONG(rc.left * sx), LONG(rc.top * sy), LONG(rc.right * sx), LONG(rc.bottom * sy)};
    ::InvalidateRect(g.m_hWnd, &pixels, FALSE);
}

void SpanImageWidth(const BaseGrph& g, RECT& rc) {
    if (Scaled(g)) {
        rc.left = kScaledBandLeft;
        rc.right = kScaledBandRight;
    } else if (g.m_bFocusRect) {
        rc.left = 1;
        rc.right = g.m_nImageWidth - 1;
    } else {
        rc.left = 0;
        rc.right = g.m_nImageWidth;
    }
}

}  // namespace

void BaseGrph::InvalidatePlotArea(BOOL bWithXLabels) {
    if (m_nActiveGraphTableMode == kTableOnly) return;
    RECT rc = m_rcPlot;
    const int dx = int(kFrameAllowance * float(m_nLogicalWidth)), dy = int(kFrameAllowance * float(m_nLogicalHeight));
    if (Scaled(*this)) {
        rc.left -= dx;
        rc.right += dx;
        rc.top -= dy;
    }
    if (!bWithXLabels) {
        if (m_bFocusRect) rc.bottom += dy;
    } else if (m_bAxesRotated) {
        rc.left = 0;
    } else if (m_bHasBottomX) {
        SpanImageWidth(*this, rc);
        const int band = m_anLayoutMargins[vx::margins::kXLabels] + 2 * XLabelGap();
        (m_bXAxisOnTop ? rc.top : rc.bottom) += m_bXAxisOnTop ? -band : band;
    }
    const bool captionBand = !m_strTopMarginText.IsEmpty() && (m_bShowAnnotations || m_bShowVertLineAnnotations);
    if (m_bHasTopX || captionBand) {
        const int band = m_anXLabelMargins[vx::margins::kTopLabels] + 2 * m_anXLabelMargins[vx::margins::kTopTicks];
        (m_bXAxisOnTop ? rc.bottom : rc.top) += m_bXAxisOnTop ? band : -band;
    }
    RequestRepaint(*this, rc);
}

void BaseGrph::InvalidateTableArea() {
    if (m_nActiveGraphTableMode < kTableOnly) return;
    RECT rc = m_rcGraphTable;
    if (Scaled(*this)) {
        const int upp = int(m_fLogicalPerPixelX);
        rc.left += upp;
        rc.right -= upp;
    }
    if (m_nActiveGraphTableMode == kTableOnly) rc.top -= XLabelGap() + m_anLayoutMargins[vx::margins::kXLabels];
    RequestRepaint(*this, rc);
}

void BaseGrph::RequestChartRepaint() {
    if (::IsWindow(m_hWndHost)) {
        ::SendMessage(m_hWndHost, VXWM_REPAINT, 0, 0);
        return;
    }
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}
