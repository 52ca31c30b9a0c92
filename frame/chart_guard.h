// Keeps a chart alive while its own code runs: a host handler reached
// through a synchronous notification may VXdestroy the chart, and the
// deletion then waits until the outermost guard of that chart ends.
#pragma once

#include "frame/rbase_ent.h"

class ChartBusy {
public:
    explicit ChartBusy(RBaseEnt& chart);
    ~ChartBusy();
    ChartBusy(const ChartBusy&) = delete;
    ChartBusy& operator=(const ChartBusy&) = delete;

    // Whether the chart is still wanted (no VXdestroy came meanwhile).
    bool Alive() const;

private:
    RBaseEnt& chart_;
};

// A request to the host made from inside an image build (a custom axis
// label): the chart stays alive meanwhile, and a VXreinitialize that the
// host sends runs only when the chart's outermost guard ends, so the build
// never sees its derived tables rebuilt under it.  A caller that walks on
// after the request holds a ChartBusy of its own around the whole walk.
class HostRequest {
public:
    explicit HostRequest(RBaseEnt& chart);
    ~HostRequest();
    HostRequest(const HostRequest&) = delete;
    HostRequest& operator=(const HostRequest&) = delete;

private:
    ChartBusy busy_;
    RBaseEnt& chart_;
};

// Whether the chart still shows in the window it had when the check began:
// a host reached through a notification may destroy the chart there or give
// it a new window.  Holds the chart alive meanwhile.
class WindowStays {
public:
    explicit WindowStays(RBaseEnt& chart) : busy_(chart), chart_(chart), hWnd_(chart.GetSafeHwnd()) {}
    bool operator()() const { return busy_.Alive() && chart_.GetSafeHwnd() == hWnd_; }

private:
    ChartBusy busy_;
    RBaseEnt& chart_;
    HWND hWnd_;
};

namespace vx {

// ReinitializeCustoms, then ResetImage(VXRI_TOTAL, 0, 0).  A chart kind's
// ReinitializeCustoms reports to the host, which may destroy the chart
// there: then nothing more is built and the result is false.
bool RebuildWithSettingsInUse(RBaseEnt& chart);
// Reinitialize, which derives everything from the settings anew, then
// ResetImage(VXRI_TOTAL, 0, 0); false as above.
bool RebuildWholly(RBaseEnt& chart);

}  // namespace vx
