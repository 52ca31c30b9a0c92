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
