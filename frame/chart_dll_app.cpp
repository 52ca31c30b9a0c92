#include "frame/chart_dll_app.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "platform/afx/wnd/wnd.h"
#include "platform/kernel/modules.h"
#include "resources/cursors.h"
#include "resources/dialog_templates.h"
#include "vxgraphs.h"

#ifndef CS_BYTEALIGNWINDOW
#define CS_BYTEALIGNWINDOW 0x2000
#endif

namespace {

constexpr int kRegistryBlockSize = 10;

struct ResourceLibrary {
    const char* name;
    int charSet;
};

// First found wins.
constexpr ResourceLibrary kResourceLibraries[] = {
    {"vx932b.dll", 128},  // SHIFTJIS_CHARSET
    {"vx936b.dll", 134},  // GB2312_CHARSET
    {"vxres32b.dll", 0},
};

// Entries come back as a generic function pointer; the void form in between
// says the cast to the real signature is deliberate.
template <class Entry>
Entry EntryAs(FARPROC entry) {
    return reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(entry));
}

void LoadGraphicsEntries() {
    const UINT previousMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    dllMsimg32 = LoadLibrary("msimg32.dll");
    SetErrorMode(previousMode);
    if (!dllMsimg32) return;
    dllGradientFill = EntryAs<VXGRADIENTFILLPROC>(GetProcAddress(dllMsimg32, "GradientFill"));
    dllAlphaBlend = EntryAs<VXALPHABLENDPROC>(GetProcAddress(dllMsimg32, "AlphaBlend"));
}

// The folder that holds the library's own code, absolute; empty when unknown.
std::string OwnDirectory() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&LoadGraphicsEntries), &info) || !info.dli_fname || !*info.dli_fname) {
        return {};
    }
    std::error_code error;
    const std::filesystem::path path = std::filesystem::weakly_canonical(info.dli_fname, error);
    return error ? std::string() : path.parent_path().string();
}

// Resource libraries come only from the configured resource folders and
// the library's own folder, never from a search path, so a library planted
// elsewhere cannot supply the texts, menus and dialogs.
class ResourceSearch {
public:
    ResourceSearch() : configured_(vxp::ResourceFolders()) {
        std::vector<std::string> folders = configured_;
        if (const std::string own = OwnDirectory(); !own.empty()) folders.push_back(own);
        vxp::SetResourceFolders(folders);
    }
    ~ResourceSearch() { vxp::SetResourceFolders(configured_); }
    ResourceSearch(const ResourceSearch&) = delete;
    ResourceSearch& operator=(const ResourceSearch&) = delete;

private:
    std::vector<std::string> configured_;
};

void ChooseResourceLibrary() {
    const ResourceSearch search;
    for (const ResourceLibrary& candidate : kResourceLibraries) {
        if (HINSTANCE library = LoadLibrary(candidate.name)) {
            dllResourceInstance = library;
            dllResourceCharSet = candidate.charSet;
            AfxSetResourceHandle(library);
            return;
        }
    }
}

BOOL CreateRegistries() {
    TRY {
        dllChartRegistry = new CMapHWndToPtr(kRegistryBlockSize);
        dllHelpContextMap = new CMapHWndToWord(kRegistryBlockSize);
    }
    CATCH_ALL(e) {
        e->Delete();
        return FALSE;
    }
    END_CATCH_ALL
    return TRUE;
}

void DeleteRegistries() {
    delete dllChartRegistry;
    dllChartRegistry = nullptr;
    delete dllHelpContextMap;
    dllHelpContextMap = nullptr;
}

// Passes without a screen device context at all.
BOOL ScreenIsRaster() {
    const HDC screen = GetDC(HWND());
    if (!screen) return TRUE;
    const int technology = GetDeviceCaps(screen, TECHNOLOGY);
    ReleaseDC(HWND(), screen);
    return (technology & DT_RASDISPLAY) != 0;
}

// The framework's procedure: the chart objects attach themselves to their
// windows when they create them, and a window no object has taken behaves
// as a plain window.
BOOL RegisterChartClasses(HINSTANCE hInstance) {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS | CS_BYTEALIGNWINDOW;
    wc.lpfnWndProc = AfxWndProc;
    wc.hInstance = hInstance;
    for (const char* name : vx::kChartClassNames) {
        wc.lpszClassName = name;
        if (!RegisterClass(&wc)) return FALSE;
    }
    return TRUE;
}

template <size_t N>
void ReadProfileText(const char* key, const char* fallback, char (&destination)[N]) {
    GetProfileString("intl", key, fallback, destination, DWORD(N));
}

void ReadRegionalSettings() {
    ReadProfileText("sThousand", ",", dllIntlThousand);
    ReadProfileText("sList", ",", dllIntlList);
    ReadProfileText("sTime", ":", dllIntlTime);
    ReadProfileText("sDate", "/", dllIntlDate);
    ReadProfileText("sDecimal", ".", dllIntlDecimal);
    ReadProfileText("s1159", "am", dllIntlAM);
    ReadProfileText("s2359", "pm", dllIntlPM);
    ReadProfileText("sShortDate", "M/d/yy", dllIntlShortDate);
    ReadProfileText("sLongDate", "dddd, MMMM dd, yyyy", dllIntlLongDate);
    dllIntlTLZero = int(GetProfileInt("intl", "iTLZero", 0));
    dllIntlTimeFormat = int(GetProfileInt("intl", "iTime", 0));
    dllIntlDateOrder = int(GetProfileInt("intl", "iDate", 0));
}

// Collected and taken out of the registry first: a host that calls back
// while a chart's window goes (VXdestroy from its own window handler) then
// finds no chart, instead of deleting one a second time or disturbing the
// walk.
void DeleteLeftoverCharts() {
    if (!dllChartRegistry || dllChartRegistry->GetCount() == 0) return;
    VXDebugOutput(50008);
    std::vector<CObject*> charts;
    POSITION position = dllChartRegistry->GetStartPosition();
    while (position) {
        HWND handle;
        void* chart = nullptr;
        dllChartRegistry->GetNextAssoc(position, handle, chart);
        charts.push_back(static_cast<CObject*>(chart));
    }
    dllChartRegistry->RemoveAll();
    for (CObject* chart : charts) delete chart;
}

void ReleaseLibraries(HINSTANCE ownModule) {
    if (dllResourceInstance) {
        // Nothing may look for resources in a module that is gone.
        AfxSetResourceHandle(ownModule);
        FreeLibrary(dllResourceInstance);
        dllResourceInstance = nullptr;
        dllResourceCharSet = 0;
    }
    if (dllMsimg32) {
        FreeLibrary(dllMsimg32);
        dllMsimg32 = nullptr;
        dllGradientFill = nullptr;
        dllAlphaBlend = nullptr;
    }
}

}  // namespace

BOOL CChartDllApp::InitInstance() {
    vx::ClearLibraryState();
    LoadGraphicsEntries();
    vx::RegisterLibraryCursors(m_hInstance);
    vx::RegisterLibraryIcons(m_hInstance);
    vx::RegisterLibraryDialogs(m_hInstance);
    ChooseResourceLibrary();
    if (!CreateRegistries()) {
        DeleteRegistries();
        return FALSE;
    }
    if (!ScreenIsRaster()) {
        VXDebugOutput(50007);
        DeleteRegistries();
        return FALSE;
    }
    if (!RegisterChartClasses(m_hInstance)) {
        DeleteRegistries();
        return FALSE;
    }
    ReadRegionalSettings();
    return TRUE;
}

int CChartDllApp::ExitInstance() {
    DeleteLeftoverCharts();
    if (dllChartRegistry) dllChartRegistry->RemoveAll();
    if (dllHelpContextMap) dllHelpContextMap->RemoveAll();
    DeleteRegistries();
    for (const char* name : vx::kChartClassNames) UnregisterClass(name, m_hInstance);
    ReleaseLibraries(m_hInstance);
    return CWinApp::ExitInstance();
}

void CChartDllApp::WinHelp(DWORD dwData, UINT nCmd) {
    if (m_pMainWnd) CWinApp::WinHelp(dwData, nCmd);
}
