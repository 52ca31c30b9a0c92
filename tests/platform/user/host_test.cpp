// A host as a program of the library's users would be: its own top-level
// window, a child of its own class that paints, takes clicks and keys and
// offers a popup menu, all headless.
#include "user_test_support.h"

namespace vxp::testing {
namespace {

constexpr COLORREF kGreen = RGB(0, 160, 0);

// Everything the parent should learn goes up as a sent WM_COMMAND, so the parent has handled it
// before this procedure goes on. The low word holds the child's id, the high word a code that
// tells click, key and menu apart, and lParam the child's window.
LRESULT CALLBACK ChartProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT client;
            GetClientRect(hwnd, &client);
            HBRUSH brush = CreateSolidBrush(kGreen);
            FillRect(dc, &client, brush);
            DeleteObject(brush);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), 0xF71), HwndParam(hwnd));
            return 0;
        case WM_CHAR:
            // The low four bits of the character join the code: 'c' is 0x63, so 0xF80 + 3 gives
            // 0xF83.
            SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), 0xF80 + (wParam & 0xF)),
                        HwndParam(hwnd));
            return 0;
        case WM_RBUTTONUP: {
            HMENU menu = CreatePopupMenu();
            AppendMenu(menu, MF_STRING, 2001, "Export...");
            // The mouse message carries client coordinates while TrackPopupMenu takes screen ones,
            // hence the conversion.
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(hwnd, &at);
            TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd, nullptr);
            // The chosen command is posted with the item's id alone, so it still arrives after the
            // menu is gone.
            DestroyMenu(menu);
            return 0;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == 2001)
                SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), 0xF90), HwndParam(hwnd));
            return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class HostTest : public UserTest {};

TEST_F(HostTest, CreatePaintClickTypeMenuAndReadPixels) {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ChartProc;
    wc.lpszClassName = "HostChart";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND host = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {50, 50, 650, 450});
    // For a child window the menu argument is its control id, here 5, which GetDlgCtrlID returns
    // in ChartProc.
    HWND chart = CreateWindowEx(0, "HostChart", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 300, 200, host,
                                HMENU(uint32_t(5)), HINSTANCE(), nullptr);
    ASSERT_TRUE(chart);
    RunUntilIdle();

    Pixels pixels = ReadPixels(chart);
    // WS_BORDER takes one pixel from each side, so 300 by 200 leaves a client area of 298 by 198.
    EXPECT_EQ(pixels.width, 298);
    EXPECT_EQ(pixels.Count(kGreen), 298 * 198);
    EXPECT_EQ(ReadPixels(host).Count(kGreen), 298 * 198) << "drawn into the host's surface";

    std::vector<WORD> codes;
    On(host, [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && LOWORD(wParam) == 5) codes.push_back(HIWORD(wParam));
        return std::nullopt;
    });
    Click(chart, POINT{100, 100});
    // The click made the chart take the focus, so the key goes to it.
    TypeText("c");
    RunUntilIdle();
    // The answer has to be set first, because the menu is tracked while the right click is being
    // handled.
    AnswerNextPopupMenu(2001);
    Click(chart, POINT{50, 50}, Button::Right);
    RunUntilIdle();
    EXPECT_EQ(codes, (std::vector<WORD>{0xF71, 0xF83, 0xF90})) << "click, the key 'c', the menu command";
    EXPECT_EQ(GetFocus(), chart);
    ASSERT_EQ(PopupMenusShown().size(), 1u);
    // From left to right: the host's left edge, its sizing frame, the chart's offset, the chart's
    // border and the clicked x.
    EXPECT_EQ(PopupMenusShown()[0].screen.x, 50 + GetSystemMetrics(SM_CXFRAME) + 20 + 1 + 50);
    DestroyWindow(host);
    // A class can be unregistered only once its windows are gone, so this follows DestroyWindow.
    UnregisterClass("HostChart", HINSTANCE());
}

}  // namespace
}  // namespace vxp::testing
