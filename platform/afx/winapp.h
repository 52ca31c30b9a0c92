// CWinApp: the application object of a module.  Its InitInstance runs when
// the module starts and its ExitInstance when the module is unloaded or the
// process ends; AFX_MODULE_APP arranges both.
#pragma once

#include "platform/afx/module_state.h"
#include "platform/afx/object.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CWnd;

class CWinApp : public CObject {
    DECLARE_DYNAMIC(CWinApp)
public:
    // The name is copied; without one, the module's file name (no folder,
    // no extension) is used once the module starts.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // The message loop; without windows there is nothing to pump.
    virtual int Run() { return ExitInstance(); }
    // Idle work: at count 0 the temporary wrappers made for foreign handles
    // go.  TRUE asks for another call with the next count.
    virtual BOOL OnIdle(LONG lCount);
    // Offers a message to the framework windows from its target up through
    // its parents; TRUE when one of them handled it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void WinHelp(DWORD, UINT = 0x0001 /* HELP_CONTEXT */) {}

    LPCTSTR m_pszAppName = nullptr;
    HINSTANCE m_hInstance;
    CWnd* m_pMainWnd = nullptr;
};

namespace vxp::afx {

// What the window and drawing classes add to the application's message
// pre-translation and idle work (they live in areas above this one).
void SetWindowPreTranslator(BOOL (*preTranslate)(MSG* pMsg));
void AddIdleCleanup(void (*cleanup)());

// Starts the application object on construction (its InitInstance, after
// giving it its module and name) and ends it on destruction (ExitInstance).
// A module handle given becomes AfxGetInstanceHandle() while it runs.
class AppLifetime {
public:
    AppLifetime(CWinApp& app, HINSTANCE hInstance = nullptr);
    ~AppLifetime();
    AppLifetime(const AppLifetime&) = delete;
    AppLifetime& operator=(const AppLifetime&) = delete;

    // What InitInstance answered.
    BOOL Started() const { return started_; }

private:
    CWinApp& app_;
    HINSTANCE previousInstance_;
    BOOL started_;
};

}  // namespace vxp::afx

// Placed once, right after the definition of the module's application
// object and in the same source file: objects of one file are constructed in
// order and destroyed in reverse, so InitInstance sees a constructed object
// and ExitInstance runs before it is destroyed, when the shared library is
// unloaded or at process exit.
// The optional second argument is the module's handle.
#define AFX_MODULE_APP(theApp, ...) \
    static ::vxp::afx::AppLifetime _afxAppLifetime_##theApp(theApp __VA_OPT__(, ) __VA_ARGS__)

#pragma GCC visibility pop
