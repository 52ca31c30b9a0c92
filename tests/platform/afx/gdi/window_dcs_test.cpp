// The window DCs give their DCs back and paint where the window is.
#include <gtest/gtest.h>

#include "platform/afx/gdi/window_dcs.h"
#include "platform/kernel/handle_table.h"

namespace {

using vxp::HandleKind;
using vxp::LiveHandleCount;

// A stand-in for the framework's window object.
struct Window {
    // Derives from nothing; the DC constructors get the window handle from it through GetSafeHwnd.
    HWND hwnd;
    HWND GetSafeHwnd() const { return hwnd; }
};

class WindowDcs : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "WindowDcsTest";
        // Each test registers the same class name, so a later call may be refused. The check on
        // the window handle below catches a missing class.
        RegisterClass(&wc);
        window_.hwnd = CreateWindowEx(0, "WindowDcsTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, HWND(), HMENU(),
                                      HINSTANCE(), nullptr);
        ASSERT_TRUE(window_.hwnd);
        // Counted after the window exists, so a DC held by the window itself would be part of the
        // baseline.
        dcs_ = LiveHandleCount(HandleKind::Dc);
    }
    void TearDown() override {
        EXPECT_EQ(LiveHandleCount(HandleKind::Dc), dcs_);
        DestroyWindow(window_.hwnd);
    }

    Window window_{};
    size_t dcs_ = 0;
};

TEST_F(WindowDcs, ClientAndWindowDcsReleaseTheirDcs) {
    {
        CClientDC client(&window_);
        EXPECT_TRUE(client.m_hDC);
        EXPECT_EQ(client.m_hWnd, window_.hwnd);
        client.SetPixel(3, 4, RGB(255, 0, 0));
        EXPECT_EQ(client.GetPixel(3, 4), RGB(255, 0, 0));
        CWindowDC whole(window_.hwnd);
        EXPECT_TRUE(whole.m_hDC);
        // A null window means the whole screen; the cast selects the constructor that takes a
        // handle.
        CClientDC screen(HWND(nullptr));
        EXPECT_EQ(screen.GetDeviceCaps(HORZRES), 1920);
    }
    EXPECT_EQ(LiveHandleCount(HandleKind::Dc), dcs_);
}

TEST_F(WindowDcs, PaintDcCoversTheInvalidPart) {
    RECT part{10, 10, 30, 20};
    InvalidateRect(window_.hwnd, &part, FALSE);
    // Destroyed at the end of the test body, which ends the painting before TearDown counts the
    // DCs.
    CPaintDC paint(&window_);
    EXPECT_TRUE(paint.m_hDC);
    EXPECT_EQ(paint.m_ps.hdc, paint.m_hDC);
    // The bounds are loose because more of the window than this part may be invalid.
    EXPECT_LE(paint.m_ps.rcPaint.left, 10);
    EXPECT_GE(paint.m_ps.rcPaint.right, 30);
}

}  // namespace
