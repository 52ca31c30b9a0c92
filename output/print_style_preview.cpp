/*
 * Tries a printing style by overwriting the field StyleInUse picks, the custom or the original
 * one, then rebuilding through ReinitializeCustoms; RestorePrintStyle rebuilds too but leaves the
 * repaint to its caller.
 */
#include "output/print_style_preview.h"

#include "vxgraphs.h"

namespace vx {
namespace {

constexpr int kNoSavedStyle = -1;

int& StyleInUse(RBaseEnt& chart) {
    return chart.m_bUseCustomSet ? chart.m_nViewingStyleCustom : chart.m_nViewingStyleOrig;
}

}  // namespace

void PreviewPrintStyle(RBaseEnt& chart, int nStyle) {
    if (chart.m_nViewingStyle == nStyle) return;
    // Previewing 1 and then 2 from style 0 keeps 0, so one restore goes back past both.
    if (chart.m_nPrintSavedStyle == kNoSavedStyle) chart.m_nPrintSavedStyle = chart.m_nViewingStyle;
    StyleInUse(chart) = nStyle;
    chart.ReinitializeCustoms();
    RedrawAfterPrintStyle(chart);
}

bool RestorePrintStyle(RBaseEnt& chart) {
    if (chart.m_nPrintSavedStyle == kNoSavedStyle) return false;
    StyleInUse(chart) = chart.m_nPrintSavedStyle;
    chart.m_nPrintSavedStyle = kNoSavedStyle;
    chart.ReinitializeCustoms();
    return true;
}

void RedrawAfterPrintStyle(RBaseEnt& chart) {
    chart.ResetImage(VXRI_TOTAL, 0, 0);
    ::InvalidateRect(chart.WindowShowing(), nullptr, FALSE);
}

}  // namespace vx
