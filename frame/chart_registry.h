// The chart registry: the only way from a handle the host holds to a chart
// object.  A chart with a window is registered under the window's handle, a
// chart without one under a small number.
#pragma once

#include "frame/rbase_ent.h"

namespace vx {

// The chart registered under hChart; null when none is (or before start-up).
RBaseEnt* FindChart(HWND hChart);
// As FindChart, writing debug message 50009 when none is.
RBaseEnt* LookUpChart(HWND hChart);
// Raises the framework's memory exception when the entry cannot be made.
void RegisterChart(HWND hChart, RBaseEnt* chart);
void UnregisterChart(HWND hChart);
// The handle the chart is registered under, its window's or its number;
// null when it is not registered.
HWND HandleOfChart(const RBaseEnt& chart);

// Whether a VXcreate argument names a chart kind (VXOT_).
bool IsObjectTypeId(int value);
// The lowest number from 1 to 31999 that no chart holds, passing over the
// object type ids so that VXcreate never takes a type for a handle; 32000
// when all of those are held; null when 32000 is held too.
HWND FreeWindowlessHandle();

}  // namespace vx
