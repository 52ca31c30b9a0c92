// The double click's prompt popup as a person sees it on the server: a
// window of its own whose one item is a raised grey box with the prompt.
#include "vxgraphs.h"
#include "vxgraphs_props.h"
#include "x11_library_test.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace vxp::testing {
namespace {

constexpr COLORREF kFace = RGB(0xC0, 0xC0, 0xC0), kLight = RGB(0xFF, 0xFF, 0xFF), kShadow = RGB(0x80, 0x80, 0x80);
// The menu window's border and the gap inside it, around its items.
constexpr int kFrame = 2;

// The popup has been painted: its top edge is lit and its bottom edge in
// shadow (a blank window is white all over).  A window can be mapped before
// its first paint, most of all on a busy machine.
bool LooksPainted(const Pixels& p) {
    return p.width > 2 * kFrame && p.height > 2 * kFrame && p.At(p.width / 2, kFrame) == kLight &&
           p.At(p.width / 2, p.height - kFrame) == kShadow;
}

// The person's view: the first floating window's pixels once it shows
// painted (or as last seen, after 10 s), then Escape and a click outside it
// to close it.
std::optional<Pixels> ReadAndDismissPopup(const std::string& server) {
    ::Display* x = XOpenDisplay(server.c_str());
    if (x == nullptr) return std::nullopt;
    std::optional<Pixels> seen;
    for (int attempt = 0; attempt < 2000 && !(seen && LooksPainted(*seen)); ++attempt) {
        seen.reset();
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count);
        for (unsigned i = 0; i < count && !seen; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable || !a.override_redirect) continue;
            XImage* image = XGetImage(x, children[i], 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
            if (image == nullptr) continue;
            Pixels p;
            p.width = a.width;
            p.height = a.height;
            for (int y = 0; y < a.height; ++y)
                for (int col = 0; col < a.width; ++col) {
                    const unsigned long v = XGetPixel(image, col, y);
                    p.colors.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
                }
            XDestroyImage(image);
            seen = p;
        }
        if (children != nullptr) XFree(children);
        if (!seen || !LooksPainted(*seen)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XTestFakeMotionEvent(x, -1, 5, 1000, 0);
    XTestFakeButtonEvent(x, 1, True, 0);
    XTestFakeButtonEvent(x, 1, False, 0);
    const KeyCode escape = XKeysymToKeycode(x, XK_Escape);
    XTestFakeKeyEvent(x, escape, True, 0);
    XTestFakeKeyEvent(x, escape, False, 0);
    XSync(x, False);
    XCloseDisplay(x);
    return seen;
}

class X11PromptMenuTest : public X11LibraryTest {};

TEST_F(X11PromptMenuTest, TheDoubleClickPromptShowsAsARaisedGreyItem) {
    const HWND host = CreateFilledWindow("Prompt", RECT{40, 30, 640, 480}, RGB(255, 255, 255));
    const RECT rect{0, 0, 560, 400};
    const HWND chart = VXcreate(VXOT_GRAPH, WS_VISIBLE, &rect, host, 1);
    ASSERT_TRUE(chart);
    const float y[] = {10.0f, 30.0f, 20.0f, 40.0f};
    VXnset(chart, VXP_nSUBSETS, 1);
    VXnset(chart, VXP_nPOINTS, 4);
    VXvset(chart, VXP_afYDATA, y, 4);
    VXnset(chart, VXP_bPROMPTONDBLCLK, TRUE);
    VXnset(chart, VXP_nPROMPTSTYLE, 3);
    VXnset(chart, VXP_bALLOWCUSTOMIZE, FALSE);
    ASSERT_TRUE(VXreinitialize(chart) && VXresetimage(chart, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return XWindowTitled("Prompt") != None; }));
    RECT plot{};
    ASSERT_EQ(VXvget(chart, VXP_rcPLOTAREA, &plot), 0);
    PostMessage(chart, WM_LBUTTONDBLCLK, 0, MAKELPARAM((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2));
    std::atomic<bool> over{false};
    std::optional<Pixels> popup;
    std::thread person([&] {
        popup = ReadAndDismissPopup(server_->Name());
        over = true;
    });
    RunUntil([&] { return bool(over); });
    person.join();
    RunUntilIdle();
    ASSERT_TRUE(popup) << "the popup showed as a window of its own";
    const Pixels& p = *popup;
    ASSERT_GT(p.width, 2 * kFrame + 20);
    ASSERT_GT(p.height, 2 * kFrame + 8);
    const int right = p.width - kFrame, bottom = p.height - kFrame;  // just outside the item
    EXPECT_EQ(p.At(p.width / 2, kFrame), kLight) << "the top edge";
    EXPECT_EQ(p.At(p.width / 2, bottom), kShadow) << "the bottom edge";
    EXPECT_EQ(p.At(right, p.height / 2), kShadow) << "the right edge";
    int face = 0, ink = 0;
    for (int row = kFrame + 1; row < bottom; ++row)
        for (int col = kFrame + 1; col < right; ++col) {
            face += p.At(col, row) == kFace;
            ink += GetRValue(p.At(col, row)) < 0x60;
        }
    EXPECT_GT(face, (right - kFrame - 1) * (bottom - kFrame - 1) / 2) << "a grey face";
    EXPECT_GT(ink, 10) << "the prompt in black";
    VXdestroy(chart);
    DestroyWindow(host);
}

}  // namespace
}  // namespace vxp::testing
