// The prompt text of a point of a 2D graph's window: the values of the data
// point under it, or the values the axes give there (the Polar Graph's
// angle and radius, the Smith charts' resistance and reactance), as the
// hover prompt and the double-click popup show them.
#include <algorithm>
#include <optional>
#include <string>

#include "graph2d/interact/axis_values.h"
#include "graph2d/interact/drag_overlay.h"
#include "graph2d/interact/prompt_text.h"
#include "graph2d/interact/prompt_values.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/polar_position.h"
#include "vxgraphs.h"

namespace {

using vx::prompt::ByPromptStyle;
using vx::prompt::NumberText;
using vx::prompt::ShownInLabelUnits;

// The hot spots of the X and Y axis annotations.
constexpr int kXAxisAnnotationHit = 7, kYAxisAnnotationHit = 8;

// Both text builders apply this before the label exponent, and neither applies it to a date.
double Signed(BOOL inverted, double v) { return inverted ? -v : v; }

// Prints the stored values of point n of subset s, not the place under the mouse, so any hit on
// the same point gives the same text. A subset that no shown position holds is treated as standing
// at position 0.
std::string DataPointText(const BaseGrph& g, int s, int n) {
    const vx::ShownPos q = vx::prompt::PositionHolding(g, s).value_or(vx::ShownPos(0));
    // A shown position is not an axis number: m_aShownAxes translates it, and the inversion flags
    // and exponents are indexed by the result. The clamp keeps that index inside m_abInvertY.
    const size_t axis = std::min<size_t>(g.m_aShownAxes.GetAt(int(q)), g.m_abInvertY.size() - 1);
    const bool right = g.m_aRightYSubsets[axis].Contains(UINT(s));
    const bool top = g.m_aTopXSubsets.Contains(UINT(s));
    // Negative numbers become 0 before the cast, since -1 as a size_t would be a huge index.
    const size_t i = vx::CellLayoutOf(g).Index(size_t(std::max(s, 0)), size_t(std::max(n, 0)));
    std::string x;
    const double xv = g.m_bXByPointNumber ? double(n) : vx::prompt::XCell(g, i);
    // The top axis is tested before the date mode, so the X of its subsets prints as a number even
    // where the bottom axis shows dates.
    if (top) {
        x = NumberText(g, ShownInLabelUnits(g, Signed(g.m_bInvertTopX, xv), g.m_nTopXExponent));
    } else if (g.m_nDateMode != 0) {
        x = vx::prompt::DateText(g, xv);
    } else {
        const double v = Signed(g.m_bInvertX, xv);
        // Points count from 0 here but from 1 in the text: n = 4 prints as 5 on an axis that is
        // not inverted. A point number takes no exponent.
        x = NumberText(g, g.m_bXByPointNumber ? v + 1.0 : ShownInLabelUnits(g, v, g.m_nXExponent));
    }
    const double yv = Signed(right ? g.m_abInvertRightY[axis] : g.m_abInvertY[axis], vx::prompt::YCell(g, i));
    const int yExponent = right ? g.m_anRightYExponent[axis] : g.m_anYExponent[axis];
    return ByPromptStyle(g, x, NumberText(g, ShownInLabelUnits(g, yv, yExponent)));
}

// Only the radius is brought to label units, with the first axis's exponent; the angle prints as
// it comes.
std::optional<std::string> PolarText(const BaseGrph& g, POINT at) {
    const std::optional<vx::PlotPosition> v = vx::PolarValuesUnder(g, at);
    if (!v) return std::nullopt;
    return ByPromptStyle(g, NumberText(g, v->x), NumberText(g, ShownInLabelUnits(g, v->y, g.m_anYExponent[0])));
}

// The values the axes give at a point of the plot, before signs and
// exponents: none where they give no finite value.
struct PlotValues {
    double x, y;
    // Which side's axis gave each value; AxesText picks the matching inversion flag and exponent
    // by them.
    bool top, right;
    size_t axis;
};

std::optional<PlotValues> ValuesAt(const BaseGrph& g, POINT at) {
    const RECT& plot = g.m_rcPlot;
    const bool top = !g.m_bHasBottomX;
    // With rotated axes the bottom X axis runs down the plot, so its offset is measured from the
    // top edge instead of the left.
    const double along = !top && g.m_bAxesRotated ? at.y - plot.top : at.x - plot.left;
    const std::optional<double> x = (top ? vx::TopXScale(g) : vx::BottomXScale(g)).ValueAt(along);
    const vx::ShownPos q = vx::PositionSpanning(g, at.y).value_or(vx::ShownPos(0));
    const size_t axis = std::min<size_t>(g.m_aShownAxes.GetAt(int(q)), g.m_abInvertY.size() - 1);
    const bool right = !g.m_abHasLeftY[q];
    vx::StraightScale ys = vx::YScaleAt(g, q, right);
    // Rotated Y values run across the plot, measured from its left edge, and use the scale of
    // position 0 whichever position the point's height falls in.
    if (g.m_bAxesRotated) ys.scale = vx::YScaleAt(g, vx::ShownPos(0), right).scale;
    const std::optional<double> y =
        ys.ValueAt(g.m_bAxesRotated ? at.x - plot.left : g.m_arcAxisArea[q].bottom - at.y);
    if (!x || !y) return std::nullopt;
    return PlotValues{*x, *y, top, right, axis};
}

// A contour chart adds the Z value of the first row at or above Y and its
// first column at or right of X.
std::string ContourZ(const BaseGrph& g, double x, double y) {
    // For other plotting methods the empty result leaves the caller's text unchanged.
    const int method = g.m_anCurPlottingMethod[0];
    if (method != VXPM_CONTOURLINES && method != VXPM_CONTOURCOLORS) return {};
    const vx::CellLayout cells = vx::CellLayoutOf(g);
    int row = 0, column = 0;
    // Each subset is a row, judged by the Y of its first cell. With rows at 10, 20 and 30, a y of
    // 15 stops at the row of 20.
    for (int s = 0; s < g.m_nSubsets; ++s)
        if (vx::prompt::YCell(g, cells.Index(size_t(s), 0)) >= y) {
            row = s;
            break;
        }
    for (int p = 0; p < g.m_nPoints; ++p)
        if (vx::prompt::XCell(g, cells.Index(size_t(row), size_t(p))) >= x) {
            column = p;
            break;
        }
    const double z = g.m_afZData.GetAt(int(cells.Index(size_t(row), size_t(column))));
    return vx::prompt::ListSeparator(g) + NumberText(g, z);
}

std::optional<std::string> AxesText(const BaseGrph& g, POINT at) {
    const std::optional<PlotValues> v = ValuesAt(g, at);
    if (!v) return std::nullopt;
    std::string x;
    if (v->top) x = NumberText(g, ShownInLabelUnits(g, Signed(g.m_bInvertTopX, v->x), g.m_nTopXExponent));
    else if (g.m_nDateMode != 0) x = vx::prompt::DateText(g, v->x);
    else x = NumberText(g, ShownInLabelUnits(g, Signed(g.m_bInvertX, v->x), g.m_nXExponent));
    const BOOL inverted = v->right ? g.m_abInvertRightY[v->axis] : g.m_abInvertY[v->axis];
    const int exponent = v->right ? g.m_anRightYExponent[v->axis] : g.m_anYExponent[v->axis];
    // ContourZ gets the values without sign change or exponent, because it compares them with the
    // raw data cells.
    return ByPromptStyle(g, x, NumberText(g, ShownInLabelUnits(g, Signed(inverted, v->y), exponent))) +
           ContourZ(g, v->x, v->y);
}

}  // namespace

std::optional<std::string> vx::prompt::PromptAt(BaseGrph& g, POINT pt) {
    // HitTest reports through m_hsLastHit, so the type is cleared first; otherwise a test that
    // records nothing could leave the previous hit to be read below.
    g.m_hsLastHit.nType = 0;
    g.HitTest(pt.x, pt.y);
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(g);
    if (!map) return std::nullopt;
    const POINT at = map->ToLogical(pt);
    const int hit = g.m_hsLastHit.nType;
    if (hit == VXHS_ANNOTATION || hit == kXAxisAnnotationHit || hit == kYAxisAnnotationHit) return std::nullopt;
    // The plot rectangle is in logical units, hence the converted point, while HitTest above takes
    // client coordinates.
    if (!::PtInRect(&g.m_rcPlot, at)) return std::nullopt;
    if (hit == VXHS_DATAPOINT) return DataPointText(g, g.m_hsLastHit.nIndex1, g.m_hsLastHit.nIndex2);
    return g.m_wObjectType == VXOT_PGRAPH ? PolarText(g, at) : AxesText(g, at);
}

// The buffer must hold kPromptTextSize characters. It is emptied before the lookup, so a point
// without a prompt returns FALSE with an empty string.
BOOL BaseGrph::GetPromptText(POINT* pt, LPSTR pszText) {
    if (!pt || !pszText) return FALSE;
    pszText[0] = '\0';
    const std::optional<std::string> text = vx::prompt::PromptAt(*this, *pt);
    if (!text) return FALSE;
    const size_t n = std::min(text->size(), size_t(kPromptTextSize - 1));
    // std::string::copy writes no terminator, so one place is kept free for it.
    text->copy(pszText, n);
    pszText[n] = '\0';
    return TRUE;
}
