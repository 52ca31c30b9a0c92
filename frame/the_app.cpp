// The one application object of libvxgraphs.so, started when the library is
// loaded and ended when it is unloaded.  Kept in a file of its own so that
// test programs, which link the library's code statically, start their own.
#include "frame/chart_dll_app.h"
#include "platform/kernel/modules.h"

CChartDllApp theApp;
AFX_MODULE_APP(theApp, vxp::RegisterModule("vxgraphs.dll"));
