// The exports through which a host cooperates with the library beyond
// properties: help contexts of open dialogs, message pre-translation and
// idle work for modeless dialogs, the chart's backgrounds in a host DC and
// the chart's memory bitmap.
#include "frame/chart_registry.h"
#include "frame/export_guard.h"
#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "platform/afx/winapp.h"
#include "vxgraphs.h"

VX_EXTERN_C VXGRAPHS_API int VXgethelpcontext(HWND hWnd) {
    return vx::GuardedExport(0, [&] {
        WORD context = 0;
        if (!dllHelpContextMap || !dllHelpContextMap->Lookup(hWnd, context)) return 0;
        return int(context);
    });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXfilterdllmsg(MSG* pMsg) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        CWinApp* app = AfxGetApp();
        return pMsg && app ? app->PreTranslateMessage(pMsg) : FALSE;
    });
}

VX_EXTERN_C VXGRAPHS_API int VXprocessdllidle() {
    return vx::GuardedExport(0, [] {
        if (CWinApp* app = AfxGetApp())
            for (LONG count = 0; app->OnIdle(count); ++count) {
            }
        return 0;
    });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXbitmapandgradients(HWND hObject, HDC hReferenceDC, HDC hTargetDC, RECT* pRect) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return FALSE;
        chart->PaintBackgroundInto(hReferenceDC, hTargetDC, pRect);
        return TRUE;
    });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXallocateindmemory(HWND hObject) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        return chart ? chart->AllocateMemoryBitmap() : FALSE;
    });
}
