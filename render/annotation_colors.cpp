/*
 * Picks the line and text colours of annotations by testing the viewing style first; only in the
 * colour style do the host's list and the chart's foreground colours count. DefaultAnnotationColor
 * gives the answer both for a monochrome chart and for an empty list.
 */
#include "render/annotation_colors.h"

#include "frame/rbase_ent_fields.h"
#include "vxgraphs.h"

namespace vx {

namespace {

constexpr COLORREF kGraphForegroundInUse = 1;
constexpr UINT kFirstColouredTick = 14, kTickTypeShift = 7;

bool Monochrome(const RBaseEntFields& chart) { return chart.m_nViewingStyle != VXVS_COLOR; }

}  // namespace

COLORREF MonochromeAnnotationColor(const RBaseEntFields& chart) {
    return chart.m_crGraphBack == RGB(0, 0, 0) ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

COLORREF DefaultAnnotationColor(const RBaseEntFields& chart) {
    return Monochrome(chart) ? MonochromeAnnotationColor(chart) : chart.m_crGraphFore;
}

bool UsesAnnotationColors(const RBaseEntFields& chart, const NCDWordArray& colors) {
    return !Monochrome(chart) && colors.GetSize() != 0;
}

COLORREF AnnotationColor(const RBaseEntFields& chart, const NCDWordArray& colors, int i) {
    if (!UsesAnnotationColors(chart, colors)) return DefaultAnnotationColor(chart);
    const COLORREF color = colors.GetAt(i);
    return color == kGraphForegroundInUse ? chart.m_crGraphFore : color;
}

AnnotationLineType AnnotationLineTypeOf(UINT nCode) {
    // Code 14 becomes {7, true} and 15 becomes {8, true}, while a plain 7 stays {7, false}: both
    // draw with the same pen type and differ only in the text colour AnnotationTextColor picks.
    if (nCode == kFirstColouredTick || nCode == kFirstColouredTick + 1) return {nCode - kTickTypeShift, true};
    return {nCode, false};
}

COLORREF AnnotationTextColor(const RBaseEntFields& chart, AnnotationLineType type, COLORREF crLine) {
    if (Monochrome(chart)) return MonochromeAnnotationColor(chart);
    return type.IsTick() && !type.bKeepsTextColor ? chart.m_crDeskFore : crLine;
}

}  // namespace vx
