// A started library with a host window to put charts in, debug output on,
// and the check that every test leaves the handle tables and the registry
// as it found them.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "frame/chart_registry.h"
#include "frame/handle_maps.h"
#include "frame/library_host.h"
#include "platform/kernel/handle_table.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace vx::testing {

inline constexpr RECT kChartRect = {10, 20, 410, 320};
inline constexpr UINT kChartId = 1234;

class ChartHost : public LibraryHost {
protected:
    ChartHost() {
        std::transform(kCountedKinds.begin(), kCountedKinds.end(), before_.begin(), vxp::LiveHandleCount);
        EXPECT_TRUE(app.InitInstance());
        dllDebugOutput = TRUE;
        hostWindow = MakeHostWindow();
    }

    void TearDown() override {
        ASSERT_NE(dllChartRegistry, nullptr) << "the library still started";
        EXPECT_EQ(dllChartRegistry->GetCount(), 0) << "every chart destroyed";
        if (IsWindow(hostWindow)) DestroyWindow(hostWindow);
        app.ExitInstance();
        for (size_t i = 0; i < kCountedKinds.size(); ++i)
            EXPECT_EQ(vxp::LiveHandleCount(kCountedKinds[i]), before_[i]) << "handle kind " << i;
    }

    static HWND MakeHostWindow() {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ChartHostWindow";
        RegisterClass(&wc);
        return CreateWindowEx(0, "ChartHostWindow", "host", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, HWND(), HMENU(),
                              HINSTANCE(), nullptr);
    }

    // Whether debug message `id` was written, and forgets the lines so far.
    bool TakeLogged(UINT id) {
        const bool found = std::find(debugLines.begin(), debugLines.end(), LoadResourceText(id)) != debugLines.end();
        debugLines.clear();
        return found;
    }

    HWND hostWindow{};

private:
    static constexpr std::array kCountedKinds = {vxp::HandleKind::Window, vxp::HandleKind::Dc,
                                                 vxp::HandleKind::GdiObject, vxp::HandleKind::Metafile,
                                                 vxp::HandleKind::Global, vxp::HandleKind::Menu};
    std::array<size_t, kCountedKinds.size()> before_{};
};

}  // namespace vx::testing
