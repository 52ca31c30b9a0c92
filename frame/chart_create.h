// Making a chart of a kind the caller names: the chart's object, its window
// or windowless number, its registry entry and the library's values.
#pragma once

#include "vxplatform.h"

class RBaseEnt;
struct CRuntimeClass;

namespace vx {

// A kind of chart: its object type (VXOT_), its class and the window class
// of its windows.
struct ChartKind {
    int objectType;
    CRuntimeClass* runtimeClass;
    const char* windowClass;
};

// What VXcreate was asked for, apart from the chart.
struct ChartPlacement {
    DWORD style;
    const RECT& rect;
    HWND parent;
    UINT id;
};

// A new object of the class with its defaults, without window or registry
// entry; null when it cannot be made or refuses its defaults.
RBaseEnt* MakeChartObject(CRuntimeClass* runtimeClass);
// The new chart's handle; null, with nothing left behind, when the object,
// its window or its entry cannot be made.
HWND CreateChart(const ChartKind& kind, const ChartPlacement& placement);
// The same object under a new window or none.  When that cannot be made the
// chart stays registered, windowless, under its old handle, so the host
// keeps its data.
HWND RecreateChart(RBaseEnt& chart, HWND oldHandle, const ChartKind& kind, const ChartPlacement& placement);

}  // namespace vx
