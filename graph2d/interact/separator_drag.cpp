// The separator between two stacked axis areas of the Graph and the
// Scientific Graph, dragged with the left button to share the stacked
// height out anew between the area above and the area below.
#include <algorithm>
#include <cmath>
#include <optional>

#include "frame/chart_guard.h"
#include "graph2d/interact/axis_values.h"
#include "graph2d/interact/drag_overlay.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

// Neither area shrinks below this part of the stacked height.
constexpr float kMarginDivisor = 8.333333f;
// A drop within 5 % of the upper area's height changes nothing.
constexpr float kLeastChange = 0.95f, kMostChange = 1.05f;

const CRect& Area(const BaseGrph& g, int i) { return g.m_arcAxisArea[vx::ShownPos(i)]; }
const CRect& PlotArea(const BaseGrph& g, int i) { return g.m_arcPlotArea[vx::ShownPos(i)]; }

// The hot spot of a separator that nothing else covers: the position above
// it, or none.
std::optional<int> SeparatorUnder(BaseGrph& g, POINT client, POINT logical) {
    for (int i = 0; i < g.m_aAxisHotSpots.GetSize(); ++i) {
        VXHOTSPOT spot;
        g.m_aAxisHotSpots.GetAt(i, &spot);
        if (!::PtInRect(&spot.rcArea, logical)) continue;
        // HitTest reports through m_hsLastHit, so the type is cleared first and a miss reads as 0
        // instead of as an earlier hit. A spot covered by another item is passed over and the
        // search goes on.
        g.m_hsLastHit.nType = 0;
        g.HitTest(client.x, client.y);
        const int hit = g.m_hsLastHit.nType;
        if (hit == 0 || hit == VXHS_GRAPH || hit == VXHS_XAXIS) return spot.nIndex2;
    }
    return std::nullopt;
}

// How far moved lies from the start of a stretch, as a part of its length: on the way from 100 to
// 300, 250 gives 0.75. A stretch of no length gives 1, which EndSeparatorDrag takes as no change.
float Ratio(int moved, int from, int to) { return to == from ? 1.0f : float(std::abs(moved - from)) / float(std::abs(to - from)); }

bool SameShares(const NCFloatArray& a, const NCFloatArray& b) {
    if (a.GetSize() != b.GetSize()) return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (a.GetAt(i) != b.GetAt(i)) return false;
    return true;
}

}  // namespace

bool BaseGrph::BeginSeparatorDrag(POINT point) {
    if (!m_bAllowAxisSizing || m_bHistogram || m_bAxesRotated || m_wObjectType == VXOT_PGRAPH) return false;
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    if (!map) return false;
    const std::optional<int> above = SeparatorUnder(*this, point, map->ToLogical(point));
    const int count = ShownAxisCount();
    if (!above || *above < 0 || *above >= count) return false;
    const int a = *above;
    // Positions whose areas end at the same bottom as a's lie beside it, not below it, and are
    // stepped over. If no other position follows, there is no area to trade height with and the
    // drag does not start.
    int j = a + 1;
    while (j < count && Area(*this, j).bottom == Area(*this, a).bottom) ++j;
    if (j >= count) return false;
    m_nSepTopBound = Area(*this, a).top;
    m_nSepBottomBound = Area(*this, j).bottom - (PlotArea(*this, j).Height() - Area(*this, j).Height());
    m_nSepNextAxis = j;
    // The stacked height counts a run of positions of one group once, because the shares then
    // belong to groups; without groups each share has its own position. A total of 1000 gives a
    // margin of 120 at either end.
    int total = 0;
    if (m_aShownGroups.GetSize() != 0) {
        int previous = -1;
        for (int i = 0; i < count; ++i) {
            const int group = vx::ShownGroupOf(*this, m_aShownAxes.GetAt(i));
            if (group != previous) total += Area(*this, i).Height();
            if (i == a) m_nSepGroup = group;
            previous = group;
        }
    } else {
        for (int i = 0; i < std::min(m_aWorkingAxisProportions.GetSize(), count); ++i) total += Area(*this, i).Height();
        m_nSepGroup = a;
    }
    const int margin = int(float(total) / kMarginDivisor);
    m_nSepMinY = m_nSepTopBound + margin;
    m_nSepMaxY = m_nSepBottomBound - margin;
    m_nSepAxis = a;
    const RECT plot = map->ToClient(m_rcPlot);
    // Equal end points mean that no line is on the screen yet; TrackSeparator and EraseSeparator
    // test for this before drawing an old line away.
    m_ptDragStart = m_ptDragEnd = {plot.left + 1, point.y};
    m_bSeparatorDragging = TRUE;
    ::SetCapture(WindowShowing());
    return true;
}

void BaseGrph::TrackSeparator(POINT point) {
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    if (!map) return;
    // std::clamp requires an upper limit that is not below the lower one. The inner max keeps this
    // true when the two margins cross, and the line then stays at the minimum.
    const int y = std::clamp(point.y, map->ToClientY(m_nSepMinY), std::max(map->ToClientY(m_nSepMinY), map->ToClientY(m_nSepMaxY)));
    const RECT plot = map->ToClient(m_rcPlot);
    const POINT end{plot.right - 1, y};
    if (end.x == m_ptDragEnd.x && end.y == m_ptDragEnd.y) return;
    vx::InvertingDC dc(*this);
    // Drawing the same line again with the inverting DC removes it, so this must happen before the
    // end points are overwritten.
    if (m_ptDragStart.x != m_ptDragEnd.x || m_ptDragStart.y != m_ptDragEnd.y) dc.Line(m_ptDragStart, m_ptDragEnd);
    m_ptDragStart = {plot.left + 1, y};
    m_ptDragEnd = end;
    dc.Line(m_ptDragStart, m_ptDragEnd);
}

void BaseGrph::EraseSeparator() {
    if (m_ptDragStart.x != m_ptDragEnd.x || m_ptDragStart.y != m_ptDragEnd.y) {
        vx::InvertingDC dc(*this);
        dc.Line(m_ptDragStart, m_ptDragEnd);
    }
    // The end points stay as they are, because EndSeparatorDrag reads the drop height from
    // m_ptDragEnd after this call.
    m_bSeparatorDragging = FALSE;
    if (::GetCapture() == WindowShowing()) ::ReleaseCapture();
}

void BaseGrph::EndSeparatorDrag() {
    EraseSeparator();
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    NCFloatArray& shares = m_aWorkingAxisProportions;
    const int g = m_nSepGroup, a = m_nSepAxis, j = m_nSepNextAxis;
    // The area below must have a share of its own.
    if (!map || g < 0 || g + 1 >= shares.GetSize() || a < 0 || j <= a || j >= vx::kAxisAreaCount) return;
    // Compared before anything is written: an array equal to the working shares now is changed
    // along with them below, and hostShares also picks the notification.
    const bool hostShares = SameShares(shares, m_aAxisProportions);
    const bool zoomShares = SameShares(shares, m_aZoomAxisProportions);
    const int yTop = map->ToClientY(PlotArea(*this, a).top), yBottom = map->ToClientY(PlotArea(*this, a).bottom);
    const int yNextTop = map->ToClientY(PlotArea(*this, j).top);
    const int yNextBottom = map->ToClientY(PlotArea(*this, j).bottom);
    const float ratio = Ratio(m_ptDragEnd.y, yTop, yBottom);
    const float plotHeight = float(m_rcPlot.bottom - m_rcPlot.top);
    if ((ratio > kLeastChange && ratio < kMostChange) || plotHeight <= 0.0f) return;
    // The two new shares fill what the others leave, so the sum stays 1. With shares 0.5, 0.3 and
    // 0.2, g = 0 and a ratio of 0.8, upper becomes 0.4, others is 0.2 and lower becomes 0.4.
    float others = 0.0f;
    for (int i = 0; i < shares.GetSize(); ++i)
        if (i != g && i != g + 1) others += shares.GetAt(i);
    float upper, lower;
    if (ratio < 1.0f) {
        upper = std::max(shares.GetAt(g) * ratio, float(m_nSepMinY - PlotArea(*this, a).top) / plotHeight);
        lower = 1.0f - upper - others;
    } else {
        // The gap between the two plots is added so that a drop on the old bottom gives exactly 1.
        // With plots at 100..300 and 320..520, a drop at 350 counts as 370, and r2 is 150 / 200 =
        // 0.75.
        const int gap = yNextTop - yBottom;
        const float r2 = Ratio(m_ptDragEnd.y + gap, yNextBottom, yNextTop);
        lower = std::max(shares.GetAt(g + 1) * r2, float(PlotArea(*this, j).bottom - m_nSepMaxY) / plotHeight);
        upper = 1.0f - lower - others;
    }
    for (NCFloatArray* changed : {&shares, hostShares ? &m_aAxisProportions : nullptr,
                                  zoomShares ? &m_aZoomAxisProportions : nullptr}) {
        if (!changed) continue;
        changed->SetAt(g, upper);
        changed->SetAt(g + 1, lower);
    }
    ChartBusy busy(*this);
    ResetImage(VXRI_TOTAL, 0, 0);
    if (!busy.Alive() || !Notify(hostShares ? VXWN_AXISPROPORTIONS : VXWN_AXISSIZED)) return;
    RequestChartRepaint();
}
