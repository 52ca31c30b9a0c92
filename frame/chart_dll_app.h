// The library's application object: start-up prepares what all charts
// share, shutdown deletes the charts the host left and releases it all.
#pragma once

#include "platform/afx/afx.h"

class CChartDllApp : public CWinApp {
public:
    CChartDllApp() : CWinApp("vxgrap32.dll") {}

    // TRUE when the library may be used.
    BOOL InitInstance() override;
    // Safe after a failed start-up and when called again.
    int ExitInstance() override;
    // Only with a main window; the library's dialogs answer help themselves.
    void WinHelp(DWORD dwData, UINT nCmd) override;
};

namespace vx {

// The window classes of the chart kinds, in the order they are registered.
inline constexpr const char* kChartClassNames[] = {"VXGraphClass", "VXSGraphClass", "VXPieClass", "VXPGraphClass"};

}  // namespace vx
