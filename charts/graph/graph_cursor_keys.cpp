// The Graph's keyboard cursor move: the shared step and report, then the
// points scrolled so that the cursor point is in view again.
#include <algorithm>

#include "charts/graph/graph.h"
#include "frame/chart_guard.h"
#include "graph2d/interact/cursor_modes.h"

namespace {

// The thumb position that shows point number n (1-based) with k points per
// scroll step.
int PositionOfPoint(int n, int k) { return k <= 1 ? n : (n - 1) / k + 1; }

}  // namespace

int Graph::CursorScrollPosition() const {
    const NCUIntArray* inView = m_pActivePoints;
    if (!inView || inView->GetSize() == 0) return 0;
    const int i = m_nCursorPointIndex;
    const int k = m_nPointsPerScrollStep;
    // A point past the page becomes its last, one before it its first; a
    // small index never asks for a position below the first.
    if (int(inView->GetAt(inView->GetSize() - 1)) < i)
        return std::min(PositionOfPoint(std::max(i - m_nCurPointsPerPage + 2 * k, 1), k), m_nScrollSteps);
    if (int(inView->GetAt(0)) > i) return PositionOfPoint(i + 1, k);
    return 0;
}

void Graph::MoveCursor(int nAction) {
    const ChartBusy busy(*this);
    if (!StepAndReportCursor(nAction)) return;
    if (vx::cursor::StepsPoints(m_nCursorMode)) {
        if (const int position = CursorScrollPosition(); position > 0) ScrollCursorIntoView(position);
        if (!busy.Alive()) return;
    }
    DrawCursor(HDC(), vx::cursor::kMove);
}
