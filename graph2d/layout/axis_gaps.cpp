// The gaps between the stacked axis bands of a 2D graph, the vertical lines
// (X grid lines, vertical annotations) that leave them out, and their fill
// in the desk colour.
#include <algorithm>
#include <utility>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/backgrounds.h"
#include "render/image_frame.h"

namespace {

constexpr int kNoGap = 30000;
constexpr int kSeparatedAxes = 1;

// A solid brush and an invisible pen of one colour, selected while it lives
// and deleted after.
class FillInk {
public:
    FillInk(CDC* dc, COLORREF color)
        : dc_(dc), brush_(::CreateSolidBrush(color)), pen_(::CreatePen(PS_NULL, 1, color)) {
        if (brush_) oldBrush_ = dc_->SelectObject(HGDIOBJ(brush_));
        if (pen_) oldPen_ = dc_->SelectObject(HGDIOBJ(pen_));
    }
    ~FillInk() {
        if (oldPen_) dc_->SelectObject(oldPen_);
        if (oldBrush_) dc_->SelectObject(oldBrush_);
        if (pen_) ::DeleteObject(pen_);
        if (brush_) ::DeleteObject(brush_);
    }
    FillInk(const FillInk&) = delete;
    FillInk& operator=(const FillInk&) = delete;

private:
    CDC* dc_;
    HBRUSH brush_;
    HPEN pen_;
    HGDIOBJ oldBrush_{}, oldPen_{};
};

// The shown positions on either side of each gap, top to bottom: the first
// position of an area and the first of the next.  With axis groups the
// positions whose plot areas share a top are one area.
std::vector<std::pair<int, int>> PositionsAroundGaps(const BaseGrph& g) {
    std::vector<std::pair<int, int>> gaps;
    const int shown = g.ShownAxisCount();
    const auto plotTop = [&g](int i) { return g.m_arcPlotArea[vx::ShownPos(i)].top; };
    const bool grouped = g.m_aAxisGroups.GetSize() != 0;
    for (int i = 0; i + 1 < shown; ++i) {
        const int first = i;
        while (grouped && i + 1 < shown && plotTop(i + 1) == plotTop(first)) ++i;
        if (i + 1 < shown) gaps.emplace_back(first, i + 1);
    }
    return gaps;
}

}  // namespace

void BaseGrph::ComputeAxisGaps() {
    m_nAxisGapCount = 0;
    m_anAxisGapStart.fill(kNoGap);
    m_anAxisGapEnd.fill(kNoGap);
    for (const auto& [above, below] : PositionsAroundGaps(*this)) {
        m_anAxisGapStart[size_t(m_nAxisGapCount)] = m_arcAxisArea[vx::ShownPos(above)].bottom;
        m_anAxisGapEnd[size_t(m_nAxisGapCount)] = m_arcAxisArea[vx::ShownPos(below)].top;
        ++m_nAxisGapCount;
    }
}

void BaseGrph::DrawGappedVLine(CDC* dc, int x, int y1, int y2) const {
    if (!dc || y1 == y2) return;
    int lo = std::min(y1, y2);
    const int hi = std::max(y1, y2);
    const int gaps = std::clamp(m_nAxisGapCount, 0, int(m_anAxisGapStart.size()));
    int next = 0;
    if (gaps > 0 && m_anAxisGapStart[0] <= lo && lo < m_anAxisGapEnd[0]) {
        lo = m_anAxisGapEnd[0];
        next = 1;
    }
    if (lo >= hi) return;  // the line lies inside the first gap
    dc->MoveTo(x, lo);
    for (; next < gaps; ++next) {
        const int start = m_anAxisGapStart[size_t(next)];
        if (start <= lo || start >= hi) break;
        dc->LineTo(x, start);
        const int end = m_anAxisGapEnd[size_t(next)];
        if (end >= hi) return;  // the line ends inside this gap
        dc->MoveTo(x, end);
    }
    dc->LineTo(x, hi);
}

void BaseGrph::FillAxisGaps(BOOL bOwnBrush) {
    if (m_crDeskBack == vx::kStyledBackground || m_nMultiAxisStyle != kSeparatedAxes) return;
    CDC* dc = vx::LayerDrawingDC(*this, bOwnBrush ? m_pFrameDC : m_pDataDC);
    if (!dc) return;
    // The margins leave no ink of theirs selected in the data layer, so
    // both layers take the desk ink of their own.
    const FillInk ink(dc, m_crDeskBack);
    const auto fill = [this, dc](int top, int bottom) {
        const int left = m_rcPlot.left, right = m_rcPlot.right;
        const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        dc->Polygon(corners, 4);
    };
    const auto plotArea = [this](int i) -> const CRect& { return m_arcPlotArea[vx::ShownPos(i)]; };
    for (const auto& [above, below] : PositionsAroundGaps(*this)) fill(plotArea(above).bottom, plotArea(below).top);
    if (ShownAxisCount() > 0) fill(m_rcPlot.top, plotArea(0).top);
}
