// The exports through which a host has a chart rebuild what it derives from
// its settings, draw its overlays into the host's device context and open
// its dialogs.
#include "frame/chart_guard.h"
#include "frame/chart_registry.h"
#include "frame/export_guard.h"
#include "output/target_area.h"
#include "render/table_drawing.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

// The chart is first offered the work through ReinitializeWhenIdle, and a non-zero answer ends the
// call with TRUE without running Reinitialize here. A zero answer makes the call do the work at
// once and hand back its result.
VX_EXTERN_C VXGRAPHS_API BOOL VXreinitialize(HWND hObject) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return FALSE;
        return chart->ReinitializeWhenIdle(FALSE) ? TRUE : chart->Reinitialize();
    });
}

// Differs from VXreinitialize in two places that must stay paired: the TRUE passed to
// ReinitializeWhenIdle and the direct call to ReinitializeCustoms.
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
        // Locals go in reverse order, so the area is destroyed before busy. The return value is
        // worked out before either goes, which keeps the area in place for the whole ResetImage
        // call.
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
        // The lambda's return type is deduced, so the failure value has to be a typed HMETAFILE()
        // to agree with the other return.
        if (!chart) return HMETAFILE();
        const ChartBusy busy(*chart);
        // The update runs before m_hDisplayMeta is read, so a handle fetched earlier is not used.
        // The caller receives the chart's own handle and not a copy; deleting it would leave the
        // chart with a dead one.
        return chart->RunForcedUpdate() ? chart->m_hDisplayMeta : HMETAFILE();
    });
}

VX_EXTERN_C VXGRAPHS_API int VXlaunchtextexport(HWND hObject, BOOL bToFile, LPCSTR lpszFilename) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        return chart ? chart->LaunchTextExport(bToFile, lpszFilename) : 0;
    });
}

VX_EXTERN_C VXGRAPHS_API int VXdrawcursor(HWND hObject, HDC hDC, int nAction) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return 0;
        // DrawCursor's outcome is not passed on: 1 tells the host that the handle named a chart,
        // not that something was drawn. VXdrawtable answers in the same way.
        chart->DrawCursor(hDC, nAction);
        return 1;
    });
}

VX_EXTERN_C VXGRAPHS_API int VXdrawtable(HWND hObject, int nTable, HDC hDC) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return 0;
        chart->DrawTable(vx::kTableDrawOne, nTable, hDC);
        return 1;
    });
}

// A handle without a chart gives -1 here, as in the colour and font launches, while the export,
// print, maximize and menu launches give 0.
VX_EXTERN_C VXGRAPHS_API int VXlaunchcustomize(HWND hObject) {
    return vx::GuardedExport(-1, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        return chart ? chart->LaunchCustomize() : -1;
    });
}

VX_EXTERN_C VXGRAPHS_API int VXlaunchcustomizeEx(HWND hObject, int nPageId) {
    return vx::GuardedExport(-1, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return -1;
        // The page reaches the dialog through this field and not as an argument, so it has to be
        // stored before LaunchCustomize runs.
        chart->m_nCustomizeStartPage = nPageId;
        return chart->LaunchCustomize();
    });
}

VX_EXTERN_C VXGRAPHS_API int VXlaunchexport(HWND hObject) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        return chart ? chart->LaunchExportDialog() : 0;
    });
}

VX_EXTERN_C VXGRAPHS_API int VXlaunchprintdialog(HWND hObject, BOOL bFullPage, const SIZE* pSize) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return 0;
        // A null pSize is allowed and stands for 0 by 0. The size goes ahead of bFullPage in the
        // chart's method, the reverse of this export's order.
        const SIZE size = pSize ? *pSize : SIZE{};
        return chart->LaunchPrintDialog(size.cx, size.cy, bFullPage);
    });
}

VX_EXTERN_C VXGRAPHS_API int VXlaunchmaximize(HWND hObject) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        return chart ? chart->LaunchMaximize() : 0;
    });
}

namespace {

// The colour and font launches: the sheet at their page, and when the
// result says something changed, the chart takes its viewing style's colours
// again, by the command of the popup menu's style items.
int LaunchStylePage(HWND hObject, int (RBaseEnt::*launch)(), bool (*changed)(int nResult)) {
    return vx::GuardedExport(-1, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return -1;
        const ChartBusy busy(*chart);
        const int result = (chart->*launch)();
        // The launch may end with the chart gone, so Alive has to be tested before m_hWnd is read
        // through the pointer. The result is a local and is returned either way. With viewing
        // style 2 the command sent is VXMC_COLOR + 2, and SendMessage returns only once it is
        // handled.
        if (changed(result) && busy.Alive() && ::IsWindow(chart->m_hWnd))
            chart->SendMessage(WM_COMMAND, WPARAM(VXMC_COLOR + chart->m_nViewingStyle), 0);
        return result;
    });
}

}  // namespace

// The two launches report a change differently, IDOK here and any non-zero value for fonts, so
// each passes its own test. The lambdas must stay without captures to convert to the plain
// function pointer.
VX_EXTERN_C VXGRAPHS_API int VXlaunchcolordialog(HWND hObject) {
    return LaunchStylePage(hObject, &RBaseEnt::LaunchColorDialog, [](int nResult) { return nResult == IDOK; });
}

VX_EXTERN_C VXGRAPHS_API int VXlaunchfontdialog(HWND hObject) {
    return LaunchStylePage(hObject, &RBaseEnt::LaunchFontDialog, [](int nResult) { return nResult != 0; });
}

VX_EXTERN_C VXGRAPHS_API int VXlaunchpopupmenu(HWND hObject, const POINT* pPoint) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        // The chart is tested before its field is read. A null point or a chart that disallows the
        // menu gives 0 with no menu shown.
        if (!chart || !pPoint || !chart->m_bAllowPopupMenu) return 0;
        return int(chart->ShowPopupMenu(pPoint->x, pPoint->y));
    });
}
