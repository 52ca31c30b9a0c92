/*
 * Runs each test against an Xvfb server of its own with two connections to it: the platform's,
 * directed there through DISPLAY, and a probe that sees the windows as another client would.
 * Window lookups and pixel reads go through the probe. The server must be up before either
 * connects and is let go last. As the two connections are not in step, tests poll with RunUntil or
 * pause with Settle.
 */
#include "x11_test_support.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vxp::testing {
namespace {

constexpr std::chrono::seconds kPatience(2);

LRESULT CALLBACK FilledProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH brush = CreateSolidBrush(COLORREF(GetWindowLongPtr(hwnd, GWLP_USERDATA)));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &paint);
    return 0;
}

}  // namespace

HWND CreateFilledWindow(const char* title, RECT rect, COLORREF color) {
    WNDCLASS wc{};
    wc.lpfnWndProc = FilledProc;
    wc.lpszClassName = "X11TestFilled";
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(0, "X11TestFilled", title, WS_OVERLAPPEDWINDOW, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, HWND(), HMENU(), HINSTANCE(), nullptr);
    // The window is created hidden so that its colour is in the user data, where FilledProc reads
    // it, before the first paint.
    SetWindowLongPtr(hwnd, GWLP_USERDATA, LONG_PTR(color));
    ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

void X11Test::SetUp() {
    server_ = XvfbServer::Start(DisabledExtensions(), ScreenSize().cx, ScreenSize().cy);
    ASSERT_TRUE(server_) << "Xvfb did not start";
    setenv("DISPLAY", server_->Name().c_str(), 1);
    ASSERT_TRUE(VxUseDisplay("x11"));
    probe_ = XOpenDisplay(server_->Name().c_str());
    ASSERT_NE(probe_, nullptr);
}

void X11Test::TearDown() {
    Reset();
    VxUseDisplay("headless");
    if (probe_ != nullptr) XCloseDisplay(probe_);
    server_.reset();
}

// Looks only at the root's direct children and does not ask whether they are mapped; None means
// that no child has the title.
Window X11Test::XWindowTitled(const std::string& title) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = None;
    XQueryTree(probe_, DefaultRootWindow(probe_), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && found == None; ++i) {
        char* name = nullptr;
        if (XFetchName(probe_, children[i], &name) && name != nullptr && title == name) found = children[i];
        if (name != nullptr) XFree(name);
    }
    if (children != nullptr) XFree(children);
    return found;
}

Pixels X11Test::XPixels(Window window) {
    Pixels pixels;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(probe_, window, &attributes)) return pixels;
    XImage* image = XGetImage(probe_, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return pixels;
    pixels.width = attributes.width;
    pixels.height = attributes.height;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            // The pixel holds red in its highest colour byte, COLORREF in its lowest: 0x0000FF is
            // blue and becomes RGB(0, 0, 255).
            pixels.colors.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
        }
    XDestroyImage(image);
    return pixels;
}

bool X11Test::RunUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        RunUntilIdle();
        if (condition()) return true;
        // The deadline comes after the condition, which is therefore tried at least once, however
        // long the loop took.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void X11Test::Settle() {
    // This covers only the probe's requests; the platform's events come over its own connection,
    // hence the pause before the loop runs.
    XSync(probe_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    RunUntilIdle();
}

}  // namespace vxp::testing
