// The exports through which a host has a chart rebuild what it derives from
// its settings.
#include "frame/chart_registry.h"
#include "frame/export_guard.h"
#include "vxgraphs.h"

VX_EXTERN_C VXGRAPHS_API BOOL VXreinitialize(HWND hObject) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return FALSE;
        return chart->ReinitializeWhenIdle(FALSE) ? TRUE : chart->Reinitialize();
    });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXreinitializecustoms(HWND hObject) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return FALSE;
        return chart->ReinitializeWhenIdle(TRUE) ? TRUE : chart->ReinitializeCustoms();
    });
}
