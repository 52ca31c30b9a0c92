/*
 * Draws the zones beyond an upper and a lower limit as pattern-filled rectangles, each running
 * from its limit line to the top or bottom of the plot, with a caption inside.
 * GraphShowsBoundZones answers whether the chart shows zones at all; DrawBoundZones does not ask
 * it and checks only the mode and visibility of each zone. Limits are placed on the scale of the
 * first axis.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "frame/library_state.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/select_and_release.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "resources/bound_zone_pattern.h"

namespace {

constexpr float kCaptionScale = 0.85f;
constexpr int kUpperZone = 0, kLowerZone = 1;

bool IsPercentStackedMethod(int method) {
    switch (method) {
    case 4: case 5: case 6: case 7: case 19: case 20: case 30: case 31:
        return true;
    default:
        return false;
    }
}

// Bitmap 117 of the resource library when it has one, else our own.
HBITMAP LoadBoundZonePattern() {
    if (dllResourceInstance)
        if (HBITMAP hBitmap = LoadBitmap(dllResourceInstance, MAKEINTRESOURCE(vx::kBoundZonePatternBitmap)))
            return hBitmap;
    return vx::CreateBoundZonePattern();
}

void SelectZoneBrushAndPen(const BaseGrph& g, CDC* dc) {
    const HBITMAP hPattern = LoadBoundZonePattern();
    if (hPattern) {
        vx::SelectAndRelease(dc, HGDIOBJ(CreatePatternBrush(hPattern)));
        // The brush keeps its own copy of the pattern, so the bitmap can go at once; without this
        // each call would leak one.
        DeleteObject(hPattern);
    }
    vx::SelectAndRelease(dc, HGDIOBJ(CreatePen(PS_SOLID, 1, g.m_crGraphFore)));
}

}  // namespace

bool BaseGrph::GraphShowsBoundZones() const {
    const int axis = m_nPercentAxis;
    // The range test must come before the lookup; an axis outside the list counts as not percent
    // stacked.
    const bool percentStacked = axis >= 0 && axis < int(m_anCurPlottingMethod.size()) &&
                                IsPercentStackedMethod(m_anCurPlottingMethod[size_t(axis)]);
    return m_nBoundZoneMode > 0 && !m_bHistogram && !percentStacked;
}

namespace {

// Mode 1 draws the upper zone, 2 the lower and 3 both, each only while its own flag is set.
bool ZoneDrawn(const BaseGrph& g, int zone) {
    const int mode = g.m_nBoundZoneMode;
    return g.m_abBoundZoneVisible[size_t(zone)] && (mode == 3 || mode == (zone == kUpperZone ? 1 : 2));
}

// The y of a limit line on the first axis, held inside the point clamp; a
// limit at or below 0 on a logarithmic axis lies below every decade.  None
// when the scale gives no place at all.
std::optional<int> LimitLineY(const BaseGrph& g, double limit) {
    const vx::ShownPos first{0};
    double v = limit;
    // With a positive scale, minus infinity puts y at plus infinity, which the clamp below turns
    // into m_afPixelClamp[3].
    if (g.m_abYLog[first]) v = limit > 0.0 ? std::log10(limit) : -HUGE_VAL;
    float y = float(double(g.m_rcPlot.bottom) - (v - g.m_adYMin[first]) * g.m_adYScale[first]);
    // A scale of 0 times an infinite value gives NaN, which std::clamp would pass on to the int
    // conversion, where it has no defined result.
    if (std::isnan(y)) return std::nullopt;
    y = std::clamp(y, g.m_afPixelClamp[2], g.m_afPixelClamp[3]);
    return int(y);
}

void DrawCaption(const BaseGrph& g, CDC* dc, int x, int y, const CString& caption) {
    if (vx::ShadowsLabelText(g)) vx::DrawTextShadow(g, dc, x, y, caption, caption.GetLength());
    dc->TextOut(x, y, caption, caption.GetLength());
}

}  // namespace

void BaseGrph::DrawBoundZones() {
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    const int hC = int(float(m_nTextHeight) * kCaptionScale);
    const int wC = int(float(m_nTextWidth) * kCaptionScale);
    SelectZoneBrushAndPen(*this, dc);
    vx::SelectTextColor(*this, dc, m_crGraphFore);
    // GDI paints a monochrome pattern brush in the text and background colours of the DC, so with
    // such a pattern both colours matter to the rectangles, not just to the captions.
    dc->SetBkColor(m_crGraphBack);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextAlign(TA_CENTER | TA_TOP);

    const bool upper = ZoneDrawn(*this, kUpperZone), lower = ZoneDrawn(*this, kLowerZone);
    // Brush, pen, colours and alignment are set by now and stay on the DC even when no zone is
    // drawn.
    if (!upper && !lower) return;
    const std::optional<int> yU = upper ? LimitLineY(*this, m_dUpperBoundInUse) : std::nullopt;
    const std::optional<int> yL = lower ? LimitLineY(*this, m_dLowerBoundInUse) : std::nullopt;
    vx::SelectAndRelease(dc, HGDIOBJ(vx::CreateChartFont(*this, hC, wC, 0, 0, vx::LabelFontWeight(*this),
                                                     m_bLabelFontItalic, m_bLabelFontUnderline, FALSE, m_nCharSet,
                                                     0, 0, 0, FF_ROMAN, m_strLabelFont)));
    const CRect& plot = m_rcPlot;
    const int x = (plot.left + plot.right) / 2;
    // Text hangs from its top: with hC 85 the gap is 8, so the upper caption starts 93 above its
    // line and the lower one 8 below.
    const int captionGap = hC / 10;
    if (yU) {
        dc->Rectangle(plot.left, plot.top, plot.right, *yU);
        DrawCaption(*this, dc, x, *yU - hC - captionGap, m_strUpperBoundCaption);
    }
    if (yL) {
        dc->Rectangle(plot.left, *yL, plot.right, plot.bottom);
        DrawCaption(*this, dc, x, *yL + captionGap, m_strLowerBoundCaption);
    }
}
