// The exports through which a host has a chart rebuild what it derives from
// its settings and opens its dialogs.
#include "frame/chart_guard.h"
#include "frame/chart_registry.h"
#include "frame/export_guard.h"
#include "output/target_area.h"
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

VX_EXTERN_C VXGRAPHS_API BOOL VXresetimage(HWND hObject, int nWidth, int nHeight) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        return chart ? chart->ResetImage(VXRI_TOTAL, nWidth, nHeight) : FALSE;
    });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXresetimageEx(HWND hObject, int nWidth, int nHeight, int nX, int nY) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return FALSE;
        const ChartBusy busy(*chart);  // the area is cleared on a chart still there
        const vx::TargetArea area(*chart, nWidth, nHeight, nX, nY);
        return chart->ResetImage(VXRI_TOTAL, nWidth, nHeight);
    });
}

VX_EXTERN_C VXGRAPHS_API int VXpartialresetimage(HWND hObject, int nFirstPoint, int nPoints) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        return chart ? chart->PartialResetImage(nFirstPoint, nPoints) : 0;
    });
}

VX_EXTERN_C VXGRAPHS_API HMETAFILE VXgetmeta(HWND hObject) {
    return vx::GuardedExport(HMETAFILE(), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return HMETAFILE();
        const ChartBusy busy(*chart);
        return chart->RunForcedUpdate() ? chart->m_hDisplayMeta : HMETAFILE();
    });
}

VX_EXTERN_C VXGRAPHS_API int VXlaunchtextexport(HWND hObject, BOOL bToFile, LPCSTR lpszFilename) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        return chart ? chart->LaunchTextExport(bToFile, lpszFilename) : 0;
    });
}
