// The X server fixture with the library started as at a real load, for the
// tests that show the library's own windows on the server.
#pragma once

#include "frame/chart_dll_app.h"
#include "platform/kernel/modules.h"
#include "x11_test_support.h"

namespace vxp::testing {

class X11LibraryTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        app_.m_hInstance = RegisterModule("vxgraphs.dll");
        AfxSetInstanceHandle(app_.m_hInstance);
        ASSERT_TRUE(app_.InitInstance());
    }

    void TearDown() override {
        app_.ExitInstance();
        X11Test::TearDown();
    }

    CChartDllApp app_;
};

}  // namespace vxp::testing
