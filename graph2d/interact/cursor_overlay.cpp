// The data cursor's overlay: a line, a cross or a small box inverted
// straight onto the window that shows the chart, at the cursor's data point
// or at the mouse, with the point's values as a prompt at the window's top
// left.  Drawing a shape again erases it, so the overlay keeps the shape it
// drew; a move tells the host when the cursor's subset or point changed.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "frame/chart_guard.h"
#include "graph2d/interact/axis_values.h"
#include "graph2d/interact/cursor_modes.h"
#include "graph2d/interact/drag_overlay.h"
#include "graph2d/interact/prompt_values.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/polar_position.h"
#include "vxgraphs.h"

namespace {

using vx::cursor::ShowsSubset;
using vx::cursor::StepsPoints;
namespace prompt = vx::prompt;

constexpr int kRedraw = 0, kErase = 2;
// The box spans 5 pixels before its point and 6 after it.
constexpr int kBoxBefore = 5, kBoxAfter = 6;
constexpr int kTableOnly = 1;

bool FollowsMouse(int mode) { return mode >= VXCM_MOUSECROSS; }
bool HasVertical(int mode) { return mode != VXCM_POINTBOX && mode != VXCM_MOUSEHORZ; }
bool HasHorizontal(int mode) {
    return mode == VXCM_POINTCROSS || mode == VXCM_POINTMOUSEY || mode == VXCM_MOUSECROSS || mode == VXCM_MOUSEHORZ;
}

// A device context of the window that shows the chart (or the paint's),
// inverting with the stock pen and brush of a new context, whatever an
// image replay left selected, and writing the prompt in the desk colours;
// all put back when it goes.
class CursorDC {
public:
    CursorDC(const BaseGrph& g, HDC given)
        : window_(given ? HWND() : g.WindowShowing()), dc_(given ? given : window_ ? ::GetDC(window_) : HDC()) {
        if (!dc_) return;
        oldPen_ = ::SelectObject(dc_, ::GetStockObject(BLACK_PEN));
        oldBrush_ = ::SelectObject(dc_, ::GetStockObject(WHITE_BRUSH));
        oldRop_ = ::SetROP2(dc_, R2_NOT);
        oldMode_ = ::SetBkMode(dc_, OPAQUE);
        oldText_ = ::SetTextColor(dc_, g.m_crDeskFore);
        oldBack_ = ::SetBkColor(dc_, g.m_crDeskBack);
    }
    ~CursorDC() {
        if (!dc_) return;
        ::SetBkColor(dc_, oldBack_);
        ::SetTextColor(dc_, oldText_);
        ::SetBkMode(dc_, oldMode_);
        ::SetROP2(dc_, oldRop_);
        ::SelectObject(dc_, oldBrush_);
        ::SelectObject(dc_, oldPen_);
        if (window_) ::ReleaseDC(window_, dc_);
    }
    CursorDC(const CursorDC&) = delete;
    CursorDC& operator=(const CursorDC&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
    HGDIOBJ oldPen_{}, oldBrush_{};
    int oldRop_ = 0, oldMode_ = 0;
    COLORREF oldText_ = 0, oldBack_ = 0;
};

void DrawShape(const BaseGrph& g, HDC dc) {
    const int mode = g.m_nCursorMode;
    if (mode == VXCM_POINTBOX) {
        ::Rectangle(dc, g.m_nCursorHLeft, g.m_nCursorVTop, g.m_nCursorHRight, g.m_nCursorVBottom);
        return;
    }
    if (HasVertical(mode)) {
        ::MoveToEx(dc, g.m_nCursorVX, g.m_nCursorVTop, nullptr);
        ::LineTo(dc, g.m_nCursorVX, g.m_nCursorVBottom);
    }
    if (HasHorizontal(mode)) {
        ::MoveToEx(dc, g.m_nCursorHLeft, g.m_nCursorHY, nullptr);
        ::LineTo(dc, g.m_nCursorHRight, g.m_nCursorHY);
    }
}

// One axis as the cursor reads it: where it starts and how far it is drawn.
struct CursorAxis {
    vx::StraightScale scale;
    double max = 0.0;
    double sign = 1.0;

    // The value's distance from the axis start, in values (decades).
    double Offset(double v) const { return (scale.log ? std::log10(v) : v) - scale.min; }
    bool Holds(double v) const {
        const double at = scale.log ? std::log10(v) : v;
        return at >= scale.min && at <= max;
    }
};

// The axes of subset s: the top X axis when s is on it, the Y axis at the
// first shown position holding s (position 0 with the mouse's Y); none
// found is placed by position 0.
struct CursorAxes {
    CursorAxis x, y;
    vx::ShownPos pos{0};
    bool found = false;
    bool topX = false, rightY = false;
};

CursorAxes AxesOf(const BaseGrph& g, int s, bool mouseY) {
    CursorAxes a;
    a.topX = g.m_aTopXSubsets.Contains(UINT(s));
    a.x = a.topX ? CursorAxis{vx::TopXScale(g), g.m_dTopXMax, g.m_bInvertTopX ? -1.0 : 1.0}
                 : CursorAxis{vx::BottomXScale(g), g.m_dXMax, g.m_bInvertX ? -1.0 : 1.0};
    const std::optional<vx::ShownPos> pos = mouseY ? vx::ShownPos(0) : prompt::PositionHolding(g, s);
    a.found = pos.has_value();
    a.pos = pos.value_or(vx::ShownPos(0));
    const size_t axis = std::min<size_t>(g.m_aShownAxes.GetAt(int(a.pos)), g.m_abInvertY.size() - 1);
    a.rightY = g.m_aRightYSubsets[axis].Contains(UINT(s));
    a.y = a.rightY ? CursorAxis{vx::YScaleAt(g, a.pos, true), g.m_adRightYMax[a.pos], g.m_abInvertRightY[axis] ? -1.0 : 1.0}
                   : CursorAxis{vx::YScaleAt(g, a.pos, false), g.m_adYMax[a.pos], g.m_abInvertY[axis] ? -1.0 : 1.0};
    return a;
}

// Whether the Graph's or the Scientific Graph's cursor at (x, y) shows.
bool CursorShows(const BaseGrph& g, const CursorAxes& a, double x, double y) {
    if (g.m_nActiveGraphTableMode == kTableOnly) return false;
    const int mode = g.m_nCursorMode;
    const bool inRange = a.x.Holds(x) && a.y.Holds(y);
    if (mode == VXCM_POINTCROSS || mode == VXCM_POINTBOX) return a.found && inRange;
    if (mode == VXCM_POINTLINE) return g.m_nLogicalWidth != g.m_nImageWidth || inRange;
    return true;
}

// The logical position of the Polar Graph's cursor value pair; none outside the plot.
std::optional<vx::PlotPosition> PolarCursorAt(const BaseGrph& g, const CursorAxes& a, double x, double y) {
    const vx::PolarFrame frame = vx::PolarFrameOf(g);
    const double along = vx::IsSmithMode(frame.nMode) ? y : a.y.Offset(y);
    const double downScale = a.rightY ? g.m_dTopXScale : g.m_dXUnitsToLogical;
    const vx::PlotPosition at = vx::PolarPosition(frame, x, along, a.y.scale.scale, downScale);
    const RECT& plot = g.m_rcPlot;
    if (!(at.x >= plot.left && at.x < plot.right && at.y >= plot.top && at.y < plot.bottom)) return std::nullopt;
    return at;
}

int ToClientX(const vx::ClientMap& map, double v) {
    return int(float(v) * float(map.clientWidth) / float(map.logicalWidth));
}
int ToClientY(const vx::ClientMap& map, double v) {
    return int(float(v) * float(map.clientHeight) / float(map.logicalHeight));
}

}  // namespace

void BaseGrph::DrawCursor(HDC hDC, int nAction) {
    const int mode = m_nCursorMode;
    if (mode != VXCM_OFF) {
        if (ShowsSubset(mode)) m_nCursorSubset = CursorSubsetAt(m_nCursorSubsetIndex);
        if (StepsPoints(mode)) m_nCursorPoint = CursorPointAt(m_nCursorPointIndex);
    }
    {
        const CursorDC dc(*this, hDC);
        const bool erases = nAction == vx::cursor::kMove || nAction == kErase;
        if (mode != VXCM_OFF && erases && m_bCursorDrawn && dc.Get()) DrawShape(*this, dc.Get());
        if (m_bZoomDragging || mode == VXCM_OFF) {
            if (nAction == kRedraw && m_bZoomDragging && dc.Get()) RedrawZoomBox(dc.Get());
            return;
        }
        m_bCursorDrawn = FALSE;
        if (nAction == kErase) return;
        PlaceCursor(dc.Get());
    }
    if (nAction != vx::cursor::kMove) return;
    if (m_nCursorSubset == m_nNotifiedCursorSubset && m_nCursorPoint == m_nNotifiedCursorPoint) return;
    m_nNotifiedCursorSubset = m_nCursorSubset;
    m_nNotifiedCursorPoint = m_nCursorPoint;
    Notify(VXWN_CURSORMOVE);  // the last use of the chart here
}

void BaseGrph::PlaceCursor(HDC hDC) {
    const int mode = m_nCursorMode;
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    const bool polar = m_wObjectType == VXOT_PGRAPH;
    std::optional<vx::PlotPosition> at;
    if (!FollowsMouse(mode)) {
        const bool mouseY = mode == VXCM_POINTMOUSEY;
        const int s = mouseY ? 0 : m_nCursorSubset;
        const CursorAxes axes = AxesOf(*this, s, mouseY);
        const size_t i = vx::CellLayoutOf(*this).Index(size_t(std::max(s, 0)), size_t(std::max(m_nCursorPoint, 0)));
        const double x = m_wObjectType == VXOT_GRAPH ? m_nCursorPointIndex - FirstPointInView() + 1
                                                     : prompt::XCell(*this, i);
        const double y = mouseY ? m_nCursorSubset : prompt::YCell(*this, i);
        if (!polar && !CursorShows(*this, axes, x, y)) return;
        if (ShowsSubset(mode)) {
            const bool dateX = m_nDateMode != 0 && !axes.topX;
            m_dCursorX = m_wObjectType != VXOT_GRAPH ? axes.x.sign * x
                         : m_nDateMode != 0          ? prompt::XCell(*this, size_t(std::max(m_nCursorPoint, 0))) * axes.x.sign
                                                     : m_nCursorPointIndex + 1;
            m_dCursorY = axes.y.sign * y;
            if (m_nPromptStyle != 0 && hDC) prompt::DrawPrompt(*this, hDC, prompt::CursorPromptText(*this, dateX));
        }
        if (polar) {
            if (mouseY) return;  // no straight X axis places the point
            at = PolarCursorAt(*this, axes, x, y);
            if (!at) return;
        } else {
            at = vx::PlotPosition{axes.x.Offset(x) * axes.x.scale.scale + m_rcPlot.left,
                                  m_arcAxisArea[axes.pos].bottom - axes.y.Offset(y) * axes.y.scale.scale};
        }
    }
    if (!map || !hDC) return;
    if (mode == VXCM_POINTBOX) {
        m_nCursorVX = ToClientX(*map, at->x);
        m_nCursorHY = ToClientY(*map, at->y);
        m_nCursorHLeft = m_nCursorVX - kBoxBefore;
        m_nCursorHRight = m_nCursorVX + kBoxAfter;
        m_nCursorVTop = m_nCursorHY - kBoxBefore;
        m_nCursorVBottom = m_nCursorHY + kBoxAfter;
    } else {
        const RECT plot = map->ToClient(m_rcPlot);
        m_nCursorVTop = map->ToClientY(m_arcAxisArea[vx::ShownPos(0)].top);
        m_nCursorVBottom = plot.bottom;
        m_nCursorHLeft = plot.left;
        m_nCursorHRight = plot.right;
        const int vx = FollowsMouse(mode) ? m_nCursorPoint : ToClientX(*map, at->x);
        const int hy = mode >= VXCM_POINTMOUSEY ? m_nCursorSubset : ToClientY(*map, at->y);
        m_nCursorHY = std::clamp(hy, m_nCursorVTop, std::max(m_nCursorVTop, m_nCursorVBottom));
        m_nCursorVX = std::clamp(vx, m_nCursorHLeft, std::max(m_nCursorHLeft, m_nCursorHRight));
    }
    m_bCursorDrawn = TRUE;
    DrawShape(*this, hDC);
}
