#include "frame/chart_guard.h"

#include <utility>

#include "frame/export_guard.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

// The scroll reports and the end of ReinitializeCustoms go to the window
// that shows the chart when the host named one; the rest to the parent.
bool GoesToHostWindow(UINT nCode) {
    return nCode == VXWN_HSCROLL || nCode == VXWN_VSCROLL || nCode == VXWN_REINITIALIZED;
}

}  // namespace

ChartBusy::ChartBusy(RBaseEnt& chart) : chart_(chart) { ++chart_.busyCount_; }

// The last guard deletes a chart whose destruction was deferred, or runs
// the reinitialize deferred; the caller holding it touches nothing of the
// chart afterwards.
ChartBusy::~ChartBusy() {
    if (--chart_.busyCount_ != 0) return;
    if (chart_.deletePending_) {
        delete &chart_;
        return;
    }
    if (chart_.reinitDeferred_ || chart_.customsDeferred_) chart_.RunDeferredReinitialize();
}

bool ChartBusy::Alive() const { return !chart_.deletePending_; }

BOOL RBaseEnt::DeleteWhenIdle() {
    if (busyCount_ == 0) return FALSE;
    deletePending_ = true;
    return TRUE;
}

HostRequest::HostRequest(RBaseEnt& chart) : busy_(chart), chart_(chart) { ++chart_.hostRequests_; }

HostRequest::~HostRequest() { --chart_.hostRequests_; }

BOOL RBaseEnt::ReinitializeWhenIdle(BOOL bCustomsOnly) {
    if (hostRequests_ == 0) return FALSE;
    (bCustomsOnly ? customsDeferred_ : reinitDeferred_) = true;
    return TRUE;
}

// Runs from a guard's destructor: nothing may escape it.
void RBaseEnt::RunDeferredReinitialize() {
    const bool reinit = std::exchange(reinitDeferred_, false), customs = std::exchange(customsDeferred_, false);
    const ChartBusy busy(*this);
    vx::GuardedExport(BOOL(FALSE), [&] {
        if (reinit) Reinitialize();
        if (customs && busy.Alive()) ReinitializeCustoms();
        return TRUE;
    });
}

// Every message of the chart runs under a guard, so a handler of a chart
// kind that notifies the host is covered as well as the base handlers.
LRESULT RBaseEnt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    ChartBusy busy(*this);
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL RBaseEnt::Notify(UINT nCode) {
    const HWND hWnd = m_hWnd;
    if (!hWnd) return TRUE;  // a windowless chart has nobody to tell
    const HWND hTarget = GoesToHostWindow(nCode) && ::IsWindow(m_hWndHost) ? m_hWndHost : ::GetParent(hWnd);
    if (!::IsWindow(hTarget)) return TRUE;
    const int id = ::GetDlgCtrlID(hWnd);
    bool stillOurs;
    {
        const WindowStays stays(*this);
        ::SendMessage(hTarget, WM_COMMAND, MAKEWPARAM(id, nCode), LPARAM(hWnd.value));
        stillOurs = stays();
    }  // may delete the chart: nothing of it is read after this
    return stillOurs;
}

namespace {

bool RebuildAfter(RBaseEnt& chart, BOOL (RBaseEnt::*prepare)()) {
    ChartBusy busy(chart);
    (chart.*prepare)();
    if (!busy.Alive()) return false;
    chart.ResetImage(VXRI_TOTAL, 0, 0);
    return busy.Alive();
}

}  // namespace

bool vx::RebuildWithSettingsInUse(RBaseEnt& chart) { return RebuildAfter(chart, &RBaseEnt::ReinitializeCustoms); }

bool vx::RebuildWholly(RBaseEnt& chart) { return RebuildAfter(chart, &RBaseEnt::Reinitialize); }
