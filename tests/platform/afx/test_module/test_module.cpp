// A module loaded by the framework tests at run time: its class and its
// application object must come and go with it.  The framework's symbols
// and AfxTestModuleNote come from the test program that loads it.
#include "platform/afx/afx.h"

extern "C" void AfxTestModuleNote(const char* event);

namespace {

class CPlugin : public CObject {
    DECLARE_DYNCREATE(CPlugin)
};
IMPLEMENT_DYNCREATE(CPlugin, CObject)

class CModuleApp : public CWinApp {
public:
    CModuleApp() : CWinApp("module") {}
    BOOL InitInstance() override
    {
        AfxTestModuleNote(CRuntimeClass::FromName("CPlugin") ? "init with class" : "init without class");
        return TRUE;
    }
    int ExitInstance() override
    {
        AfxTestModuleNote("exit");
        return 0;
    }
};

CModuleApp theModuleApp;
AFX_MODULE_APP(theModuleApp);

}  // namespace
