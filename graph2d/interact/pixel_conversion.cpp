// The host's conversion between client pixels and graph values, in the
// scales of the last image.  The caller's inputs are replaced on the way:
// the pixels by the logical point, the values by their offsets from the
// axis minima.
#include <climits>
#include <cmath>
#include <optional>

#include "graph2d/interact/axis_values.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/model/daylight_saving.h"
#include "graph2d/model/serial_date.h"
#include "graph2d/plot/polar_position.h"
#include "vxgraphs.h"

namespace {

// The daylight-saving hour as a fraction of a day, the stored constant.
constexpr double kDaylightSavingHour = 0.04166667824107;

// The chart window's client size; a chart without a window converts in its
// logical space itself.  None for a window without client area.
std::optional<SIZE> ClientSize(const BaseGrph& g) {
    if (!g.m_hWnd) return SIZE{g.m_nLogicalWidth, g.m_nLogicalHeight};
    RECT rc{};
    if (!::GetClientRect(g.m_hWnd, &rc) || rc.right <= 0 || rc.bottom <= 0) return std::nullopt;
    return SIZE{rc.right, rc.bottom};
}

// Logical units to client pixels, truncated; none beyond the int range.
std::optional<int> ToPixels(double v, int logical, int client) {
    const double p = std::trunc(v / double(logical) * double(client));
    if (!(p >= double(INT_MIN) && p <= double(INT_MAX))) return std::nullopt;
    return int(p);
}

// The conversion takes the admittance chart for a polar one, as it always has.
vx::PolarFrame ConversionFrame(const BaseGrph& g) {
    vx::PolarFrame frame = vx::PolarFrameOf(g);
    if (frame.nMode == vx::kSmithAdmittance) frame.nMode = vx::kPolarChart;
    return frame;
}

// A serial date inside the chart's daylight-saving period is one hour later.
double WithDaylightSaving(const BaseGrph& g, double x) {
    if (!g.m_nDateMode || !g.m_bApplyDst) return x;
    VXDATEPARTS parts{};
    if (!vx::DecipherSerialDate(x, parts, g.m_nDateMode)) return x;
    VXDATEPARTS shifted = parts;
    const vx::DaylightSavingRule rule{g.m_dpDstStart, g.m_dpDstEnd};
    return vx::ApplyDaylightSaving(rule, g.m_nDateMode, parts, shifted) ? x + kDaylightSavingHour : x;
}

}  // namespace

BOOL BaseGrph::ConvertPixelToGraph(int* pnAxis, int* pnX, int* pnY, double* pdX, double* pdY, BOOL bRightAxis,
                                   BOOL bTopAxis, BOOL bToPixels) {
    if (!pnAxis || !pnX || !pnY || !pdX || !pdY) return FALSE;
    const std::optional<SIZE> client = ClientSize(*this);
    if (!client || m_nLogicalWidth <= 0 || m_nLogicalHeight <= 0) return FALSE;
    if (bToPixels) return GraphToPixels(*pnAxis, pnX, pnY, pdX, pdY, bRightAxis, bTopAxis, *client);
    return PixelsToGraph(pnAxis, pnX, pnY, pdX, pdY, bRightAxis, bTopAxis, *client);
}

BOOL BaseGrph::GraphToPixels(int nAxis, int* pnX, int* pnY, double* pdX, double* pdY, BOOL bRightAxis,
                             BOOL bTopAxis, SIZE client) {
    const vx::ShownPos pos = vx::PositionOfAxis(*this, nAxis);
    const vx::StraightScale ys = vx::YScaleAt(*this, pos, bRightAxis);
    const std::optional<double> yo = ys.OffsetOf(*pdY);
    if (!yo) return FALSE;
    double xo = *pdX;
    vx::PlotPosition at{};
    if (m_wObjectType == VXOT_PGRAPH) {
        at = vx::PolarPosition(ConversionFrame(*this), xo, *yo, ys.scale, bRightAxis ? m_dTopXScale : m_dXUnitsToLogical);
    } else {
        const vx::StraightScale xs = bTopAxis ? vx::TopXScale(*this) : vx::BottomXScale(*this);
        const std::optional<double> offset = xs.OffsetOf(*pdX);
        if (!offset) return FALSE;
        xo = *offset - FirstPointInView();
        if (m_bAxesRotated && m_nLinePointSetting)
            at = {*yo * ys.scale + m_rcPlot.left, xo * xs.scale + m_rcPlot.top};
        else
            at = {xo * xs.scale + m_rcPlot.left, m_arcAxisArea[pos].bottom - *yo * ys.scale};
    }
    const std::optional<int> x = ToPixels(at.x, m_nLogicalWidth, client.cx);
    const std::optional<int> y = ToPixels(at.y, m_nLogicalHeight, client.cy);
    if (!x || !y) return FALSE;
    *pdX = xo;
    *pdY = *yo;
    *pnX = *x;
    *pnY = *y;
    return TRUE;
}

BOOL BaseGrph::PixelsToGraph(int* pnAxis, int* pnX, int* pnY, double* pdX, double* pdY, BOOL bRightAxis,
                             BOOL bTopAxis, SIZE client) {
    const POINT at{int(float(m_nLogicalWidth) * float(*pnX) / float(client.cx)),
                   int(float(m_nLogicalHeight) * float(*pnY) / float(client.cy))};
    *pnX = at.x;
    *pnY = at.y;
    const vx::ShownPos first = vx::ShownPos(0);
    if (m_wObjectType == VXOT_PGRAPH) {
        const vx::PolarFrame frame = ConversionFrame(*this);
        // The Smith chart reads the left Y axis whichever side is asked for.
        const bool right = bRightAxis && !vx::IsSmithMode(frame.nMode);
        std::optional<vx::PlotPosition> v =
            vx::PolarValuesAt(frame, {double(at.x), double(at.y)}, right ? m_adRightYScale[first] : m_adYScale[first],
                              right ? m_dTopXScale : m_dXUnitsToLogical);
        if (!v) return FALSE;
        if (!vx::IsSmithMode(frame.nMode)) v->y += right ? m_adRightYMin[first] : m_adYMin[first];
        *pdX = v->x;
        *pdY = v->y;
        return TRUE;
    }
    std::optional<double> x;
    if (bTopAxis) {
        x = vx::TopXScale(*this).ValueAt(at.x - m_rcPlot.left);
    } else {
        x = vx::BottomXScale(*this).ValueAt(m_bAxesRotated ? at.y - m_rcPlot.top : at.x - m_rcPlot.left);
        if (x) x = WithDaylightSaving(*this, *x) + FirstPointInView();
    }
    if (!x) return FALSE;
    *pdX = *x;
    const std::optional<vx::ShownPos> spanning = vx::PositionSpanning(*this, at.y);
    if (!spanning) {
        *pnAxis = -1;
        return FALSE;
    }
    // With axis groups the areas overlap, and the caller's axis chooses.
    const vx::ShownPos pos = m_aAxisGroups.GetSize() ? vx::PositionOfAxis(*this, *pnAxis) : *spanning;
    vx::StraightScale ys = vx::YScaleAt(*this, pos, bRightAxis);
    if (m_bAxesRotated) ys.scale = vx::YScaleAt(*this, first, bRightAxis).scale;
    const std::optional<double> y =
        ys.ValueAt(m_bAxesRotated ? at.x - m_rcPlot.left : m_arcAxisArea[pos].bottom - at.y);
    if (!y) return FALSE;
    if (!m_aAxisGroups.GetSize()) *pnAxis = int(m_aShownAxes.GetAt(int(pos)));
    *pdY = *y;
    return TRUE;
}
