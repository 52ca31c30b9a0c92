// Making, re-creating and unmaking charts, whatever their kind: what
// VXcreate does once the kind is known (charts/chart_kinds.cpp knows them),
// and VXdestroy.
#include "frame/chart_create.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "frame/chart_registry.h"
#include "frame/export_guard.h"
#include "frame/library_state.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kExponentLettersString = 62203;

// Cut to the field's width, terminator included.
template <size_t N>
void CopyText(std::array<char, N>& field, std::string_view text) {
    const size_t length = std::min(text.size(), N - 1);
    std::copy_n(text.data(), length, field.data());
    field[length] = '\0';
}

void CopyRegionalSettings(RBaseEnt& chart) {
    CopyText(chart.m_szThousand, dllIntlThousand);
    CopyText(chart.m_szListSep, std::string(dllIntlList) + " ");
    CopyText(chart.m_szTimeSep, dllIntlTime);
    CopyText(chart.m_szDateSep, dllIntlDate);
    CopyText(chart.m_szDecimal, dllIntlDecimal);
    CopyText(chart.m_szAM, dllIntlAM);
    CopyText(chart.m_szPM, dllIntlPM);
    CopyText(chart.m_szShortDate, dllIntlShortDate);
    CopyText(chart.m_szLongDate, dllIntlLongDate);
    chart.m_bHourLeadingZero = dllIntlTLZero;
    chart.m_nTimeFormat = dllIntlTimeFormat;
    chart.m_nDateOrder = dllIntlDateOrder;
    if (dllResourceCharSet != 0) chart.m_nCharSet = dllResourceCharSet;
}

// Unread version information leaves the four fields at their defaults.
void CopyPlatformFields(RBaseEnt& chart) {
    OSVERSIONINFO version{};
    version.dwOSVersionInfoSize = sizeof(version);
    if (!GetVersionEx(&version)) return;
    chart.m_bWin9xPlatform =
        version.dwPlatformId == VER_PLATFORM_WIN32s || version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    chart.m_hMsimg32 = dllMsimg32;
    chart.m_pfnGradientFill = dllGradientFill;
    chart.m_pfnAlphaBlend = dllAlphaBlend;
}

// On re-creation too: the library's current values replace the chart's,
// the exponent letters a host set (property 2986) included.
void CopyLibraryValues(RBaseEnt& chart) {
    CopyRegionalSettings(chart);
    CopyText(chart.m_szExponentLetters, vx::LoadResourceText(kExponentLettersString));
    CopyPlatformFields(chart);
}

// Gives the chart its window (with a parent) or a windowless number and
// registers it; null, with the chart windowless and unregistered, when
// either fails.
HWND PlaceChart(RBaseEnt& chart, const vx::ChartKind& kind, const vx::ChartPlacement& placement) {
    HWND handle;
    if (placement.parent) {
        CWnd* parent = CWnd::FromHandle(placement.parent);
        const DWORD style = placement.style | WS_CHILD | WS_HSCROLL | WS_VSCROLL;
        if (!parent || !chart.Create(kind.windowClass, "", style, placement.rect, parent, placement.id, nullptr)) {
            return HWND();
        }
        handle = chart.GetSafeHwnd();
    } else {
        handle = vx::FreeWindowlessHandle();
    }
    if (!handle) return HWND();
    TRY { vx::RegisterChart(handle, &chart); }
    CATCH_ALL(e) {
        e->Delete();
        if (chart.GetSafeHwnd()) chart.DestroyWindow();
        return HWND();
    }
    END_CATCH_ALL
    return handle;
}

}  // namespace

namespace vx {

RBaseEnt* MakeChartObject(CRuntimeClass* runtimeClass) {
    RBaseEnt* chart = nullptr;
    TRY { chart = static_cast<RBaseEnt*>(runtimeClass->CreateObject()); }
    CATCH_ALL(e) {
        e->Delete();
        return nullptr;
    }
    END_CATCH_ALL
    if (chart && !chart->InitDefaults()) {
        delete chart;
        return nullptr;
    }
    return chart;
}

HWND CreateChart(const ChartKind& kind, const ChartPlacement& placement) {
    RBaseEnt* chart = MakeChartObject(kind.runtimeClass);
    if (!chart) return HWND();
    const HWND handle = PlaceChart(*chart, kind, placement);
    if (!handle) {
        delete chart;
        return HWND();
    }
    CopyLibraryValues(*chart);
    return handle;
}

HWND RecreateChart(RBaseEnt& chart, HWND oldHandle, const ChartKind& kind, const ChartPlacement& placement) {
    // The entry goes before the window, as in VXdestroy: a host that calls
    // back while the old window is destroyed finds no chart to delete
    // under this call.  Only a window still the chart's is destroyed: one
    // the parent destroyed may have passed its handle on.
    UnregisterChart(oldHandle);
    if (chart.GetSafeHwnd()) chart.DestroyWindow();
    const HWND handle = PlaceChart(chart, kind, placement);
    if (!handle) {
        RegisterChart(oldHandle, &chart);  // the entry just freed: no allocation
        return HWND();
    }
    CopyLibraryValues(chart);
    return handle;
}

}  // namespace vx

// The entry goes first, so a host that calls back while the window is
// destroyed cannot reach a chart half gone.
VX_EXTERN_C VXGRAPHS_API BOOL VXdestroy(HWND hObject) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return FALSE;
        vx::UnregisterChart(hObject);
        if (chart->GetSafeHwnd()) chart->DestroyWindow();
        // Inside one of the chart's own handlers the deletion waits for it.
        if (!chart->DeleteWhenIdle()) delete chart;
        return TRUE;
    });
}
