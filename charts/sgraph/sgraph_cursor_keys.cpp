// The Scientific Graph's keyboard cursor move: the shared step and report,
// then a zoomed X window panned so that the cursor point comes into view.
#include <algorithm>
#include <cmath>

#include "charts/sgraph/sgraph.h"
#include "frame/chart_guard.h"
#include "graph2d/interact/cursor_modes.h"
#include "graph2d/model/data_cells.h"

namespace {

constexpr double kPanPositions = 30000.0;
// A tenth of the pan range, the tenth taken in single precision: the point
// ends up that far inside the window's edge.
constexpr double kPanMargin = 3000.0000447034836;

}  // namespace

int SGraph::CursorPanPosition() const {
    const double w = m_dXZoomMax - m_dXZoomMin, span = m_dXDataMax - m_dXDataMin;
    // Not zoomed, or a window as wide as data of no span: nothing to pan.
    if (!m_bZoomed || !(span > 0.0) || !(span - w > 0.0)) return -1;
    const int subset = m_nCursorMode == VXCM_POINTMOUSEY ? 0 : m_nCursorSubset;
    if (subset < 0 || m_nCursorPoint < 0) return -1;
    const size_t i = vx::CellLayoutOf(*this).Index(size_t(subset), size_t(m_nCursorPoint));
    double x = 0;
    vx::WithXCells(*this, [&](auto cells) { x = double(cells.At(i)); });
    if (m_bXLog) x = std::log10(x);
    if (!std::isfinite(x)) return -1;
    const double margin = std::trunc(w / span * kPanMargin);
    const double hidden = span - w;
    double position;
    if (x < m_dXDrawnMin)
        position = std::trunc((x - m_dXDataMin) / hidden * kPanPositions) - margin;
    else if (x > m_dXMax)
        position = margin + std::trunc((x - m_dXDataMin - w) / hidden * kPanPositions);
    else
        return -1;
    return int(std::clamp(position, 0.0, kPanPositions));
}

void SGraph::MoveCursor(int nAction) {
    const ChartBusy busy(*this);
    if (!StepAndReportCursor(nAction)) return;
    if (vx::cursor::StepsPoints(m_nCursorMode)) {
        if (const int position = CursorPanPosition(); position >= 0) ScrollCursorIntoView(position);
        if (!busy.Alive()) return;
    }
    DrawCursor(HDC(), vx::cursor::kMove);
}
