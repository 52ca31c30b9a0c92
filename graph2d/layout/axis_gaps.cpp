// The gaps between the stacked axis bands of a 2D graph, and the vertical
// lines (X grid lines, vertical annotations) that leave them out.
#include <algorithm>

#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"

namespace {

constexpr int kNoGap = 30000;

}  // namespace

void BaseGrph::ComputeAxisGaps() {
    m_nAxisGapCount = 0;
    m_anAxisGapStart.fill(kNoGap);
    m_anAxisGapEnd.fill(kNoGap);
    const int shown = ShownAxisCount();
    const auto append = [this](int start, int end) {
        m_anAxisGapStart[size_t(m_nAxisGapCount)] = start;
        m_anAxisGapEnd[size_t(m_nAxisGapCount)] = end;
        ++m_nAxisGapCount;
    };
    const auto at = [](int i) { return vx::ShownPos(i); };
    if (m_aAxisGroups.GetSize() == 0) {
        for (int i = 0; i + 1 < shown; ++i) append(m_arcAxisArea[at(i)].bottom, m_arcAxisArea[at(i + 1)].top);
        return;
    }
    // The positions of one group share a band: their plot tops are equal.
    for (int i = 0; i + 1 < shown; ++i) {
        const int start = m_arcAxisArea[at(i)].bottom;
        const int bandTop = m_arcPlotArea[at(i)].top;
        while (i + 1 < shown && m_arcPlotArea[at(i + 1)].top == bandTop) ++i;
        if (i + 1 < shown) append(start, m_arcAxisArea[at(i + 1)].top);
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
