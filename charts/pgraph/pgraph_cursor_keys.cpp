// The Polar Graph's keyboard cursor move: the shared step and report, with
// the indices the host changed while it heard of the move read back; the
// polar points never scroll.
#include "charts/pgraph/pgraph.h"
#include "frame/chart_guard.h"
#include "graph2d/interact/cursor_modes.h"

void PGraph::MoveCursor(int nAction) {
    const ChartBusy busy(*this);
    if (!StepAndReportCursor(nAction)) return;
    DrawCursor(HDC(), vx::cursor::kMove);
}
