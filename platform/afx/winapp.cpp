/*
 * Keeps a process-wide list of the application objects alive and carries one of them through its
 * start and end. Construction adds an object to the list under a lock, destruction removes it, and
 * AfxGetApp reads the last entry. Beside the list stands one record of callbacks, which the
 * registration functions fill and the base OnIdle and PreTranslateMessage run. AppLifetime settles
 * the module handle first, then the name, then calls InitInstance, so each step can rely on the
 * one before it.
 */
#include "platform/afx/winapp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CObject)

namespace {

// Applications alive, oldest first; AfxGetApp answers the newest.
std::mutex appsLock;
// Built on first use, so an application object constructed during static initialisation can
// register whatever the order of source files. Callers hold appsLock.
std::vector<CWinApp*>& LiveApps()
{
    static std::vector<CWinApp*> apps;
    return apps;
}

// The copy comes from malloc because ~CWinApp releases it with free; null when memory runs out.
LPTSTR CopyText(const std::string& text)
{
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

std::string ModuleBaseName(HINSTANCE hInstance)
{
    char path[MAX_PATH] = "";
    DWORD length = GetModuleFileName(hInstance, path, sizeof path);
    std::string name(path, std::min<DWORD>(length, sizeof path - 1));
    // Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so nothing is erased.
    // "/opt/lib/viewer.so" becomes "viewer.so" here and "viewer" below.
    name.erase(0, name.find_last_of('/') + 1);
    size_t dot = name.find_last_of('.');
    // A leading dot is part of the name: ".viewer" stays whole.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(lpszAppName ? CopyText(lpszAppName) : nullptr), m_hInstance(AfxGetInstanceHandle())
{
    std::lock_guard<std::mutex> hold(appsLock);
    LiveApps().push_back(this);
}

CWinApp::~CWinApp()
{
    {
        std::lock_guard<std::mutex> hold(appsLock);
        auto& apps = LiveApps();
        // Removes by value, so applications may end in any order and the newest survivor becomes
        // the answer of AfxGetApp.
        apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
    }
    std::free(const_cast<LPTSTR>(m_pszAppName));
}

namespace {
struct AppServices {
    BOOL (*preTranslate)(MSG*) = nullptr;
    std::vector<void (*)()> idleCleanups;
};
AppServices& Services()
{
    static AppServices services;
    return services;
}
}  // namespace

void vxp::afx::SetWindowPreTranslator(BOOL (*preTranslate)(MSG*)) { Services().preTranslate = preTranslate; }

void vxp::afx::AddIdleCleanup(void (*cleanup)())
{
    auto& cleanups = Services().idleCleanups;
    // A cleanup registered twice still runs once per idle round.
    if (std::find(cleanups.begin(), cleanups.end(), cleanup) == cleanups.end()) cleanups.push_back(cleanup);
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    // A cleanup must not register a new one while this loop runs, since growing the vector
    // invalidates its iterators.
    if (lCount == 0)
        for (auto cleanup : Services().idleCleanups) cleanup();
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return Services().preTranslate != nullptr && pMsg != nullptr && Services().preTranslate(pMsg);
}

CWinApp* AfxGetApp()
{
    std::lock_guard<std::mutex> hold(appsLock);
    auto& apps = LiveApps();
    return apps.empty() ? nullptr : apps.back();
}

namespace vxp::afx {

AppLifetime::AppLifetime(CWinApp& app, HINSTANCE hInstance) : app_(app), previousInstance_(AfxGetInstanceHandle())
{
    if (hInstance) {
        // The module's own code asks AfxGetInstanceHandle for its module.
        app_.m_hInstance = hInstance;
        AfxSetInstanceHandle(hInstance);
    }
    // Must follow the handle change above, as the default name is taken from that module's path.
    if (!app_.m_pszAppName) app_.m_pszAppName = CopyText(ModuleBaseName(app_.m_hInstance));
    started_ = app_.InitInstance();
}

AppLifetime::~AppLifetime()
{
    app_.ExitInstance();
    // Puts the earlier handle back only while this application's is still current; one set by
    // someone else since then stays.
    if (AfxGetInstanceHandle() == app_.m_hInstance) AfxSetInstanceHandle(previousInstance_);
}

}  // namespace vxp::afx
