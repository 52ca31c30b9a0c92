// The fixture of the X11 display's tests: an Xvfb server of the test's own
// with the platform showing its windows there, and a second connection to
// the server that looks at them (and acts for the window manager).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The platform's headers before Xlib's, whose macros would rename their fields.
#include "platform/testing/test_interface.h"
#include "vxplatform.h"
#include "xvfb_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vxp::testing {

class X11Test : public ::testing::Test {
protected:
    void SetUp() override;
    // The extensions the test's server goes without, and its screen.
    virtual std::vector<std::string> DisabledExtensions() const { return {}; }
    virtual SIZE ScreenSize() const { return SIZE{1280, 1024}; }
    void TearDown() override;

    // The X window showing the platform window of that title, or None.
    Window XWindowTitled(const std::string& title);
    // What the server shows in the X window, as COLORREF values.
    Pixels XPixels(Window window);
    // Runs the platform's message loop until the condition holds (true) or
    // two seconds passed (false).
    bool RunUntil(const std::function<bool()>& condition);
    // Lets the server take in what was sent and the platform handle it.
    void Settle();

    std::unique_ptr<XvfbServer> server_;
    ::Display* probe_ = nullptr;
};

// A top-level window of a plain class that paints its client area in one colour.
HWND CreateFilledWindow(const char* title, RECT rect, COLORREF color);

}  // namespace vxp::testing
