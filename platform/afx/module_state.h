// The framework's per-module settings: where resources are looked up and
// which object is the application.
#pragma once

#include "vxplatform.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CWinApp;

// The module whose resources LoadString and the dialogs use; until set, the
// process (GetModuleHandle(NULL)).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
// The module of the application object, the process until one is set.
HINSTANCE AfxGetInstanceHandle();
void AfxSetInstanceHandle(HINSTANCE hInstance);

// The application object constructed last and still alive, or NULL.
CWinApp* AfxGetApp();
LPCTSTR AfxGetAppName();

#pragma GCC visibility pop
