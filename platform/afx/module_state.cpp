/*
 * Holds the module handles with their fallbacks: the resource module if set, else the instance
 * module, else the process.
 */
#include "platform/afx/module_state.h"

#include "platform/afx/winapp.h"
#include "platform/kernel/resources.h"

namespace {
HINSTANCE instanceHandle;
}

HINSTANCE AfxGetResourceHandle()
{
    HINSTANCE resources = vxp::CurrentResourceModule();
    return resources ? resources : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource) { vxp::SetCurrentResourceModule(hInstResource); }

HINSTANCE AfxGetInstanceHandle() { return instanceHandle ? instanceHandle : GetModuleHandle(nullptr); }

void AfxSetInstanceHandle(HINSTANCE hInstance) { instanceHandle = hInstance; }

LPCTSTR AfxGetAppName()
{
    CWinApp* pApp = AfxGetApp();
    // A missing application or name gives an empty string, never NULL.
    return pApp && pApp->m_pszAppName ? pApp->m_pszAppName : "";
}
