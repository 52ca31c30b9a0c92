/*
 * Checks when a window is sent WM_PAINT, which area it is told to repaint and which pixels end up
 * in its surface, and also scroll bar layout, fills with system colours and saving a window as
 * PNG. A typical test creates recording windows, installs a paint handler, invalidates something
 * and calls RunUntilIdle, because queued paints are delivered only while the loop runs. It then
 * reads the shared recorder and the pixels. Creating a visible window already causes messages, so
 * tests clear the recorder after setup when they want to count a later step alone.
 */
#include "platform/kernel/handle_table.h"
#include "user_test_support.h"

namespace vxp::testing {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class PaintTest : public UserTest {
protected:
    // The window paints its whole client area in one colour.
    void PaintsIn(HWND hwnd, COLORREF color) {
        // The handler captures this in order to write lastPaint, and TearDown empties the handler
        // map before the fixture goes away. Messages other than WM_PAINT get nullopt and so still
        // reach DefWindowProc.
        On(hwnd, [color, this](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT) return std::nullopt;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w, &ps);
            // BeginPaint reports the accumulated update area here, which lets a test compare it
            // with the rectangle it invalidated.
            lastPaint = ps.rcPaint;
            RECT client;
            GetClientRect(w, &client);
            HBRUSH brush = CreateSolidBrush(color);
            FillRect(dc, &client, brush);
            DeleteObject(brush);
            EndPaint(w, &ps);
            return 0;
        });
    }
    RECT lastPaint{};
};

TEST_F(PaintTest, InvalidatePaintsOnceAndEndPaintValidates) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
    PaintsIn(top, kRed);
    RunUntilIdle();
    // Being created visible is enough to make the window dirty: no InvalidateRect has been called
    // yet, but one paint and one background erase arrive.
    EXPECT_EQ(recorder.Count(top, WM_PAINT), 1);
    EXPECT_EQ(recorder.Count(top, WM_ERASEBKGND), 1);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(top, &update, FALSE));
    recorder.Clear();
    RECT area{10, 20, 30, 40};
    // Both calls pass FALSE for erase, so the paint that follows must come without WM_ERASEBKGND,
    // and its rcPaint must be exactly this area.
    InvalidateRect(top, &area, FALSE);
    InvalidateRect(top, &area, FALSE);
    EXPECT_TRUE(GetUpdateRect(top, &update, FALSE));
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(top, WM_PAINT), 1) << "invalidations accumulate into one paint";
    EXPECT_EQ(recorder.Count(top, WM_ERASEBKGND), 0);
    EXPECT_TRUE(EqualRect(&lastPaint, &area));
    // The whole surface is still red, 60000 pixels, though the second paint covered only 20 by 20
    // of them: what lies outside the update area is kept.
    EXPECT_EQ(ReadPixels(top).Count(kRed), 300 * 200);
}

TEST_F(PaintTest, PaintWaitsForAnEmptyQueueAndUpdateWindowPaintsNow) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    PaintsIn(top, kRed);
    RunUntilIdle();
    recorder.Clear();
    // The window is invalidated before WM_USER is posted, yet WM_USER must be delivered first,
    // since WM_PAINT is produced only once no posted message is waiting.
    InvalidateRect(top, nullptr, TRUE);
    PostMessage(top, WM_USER, 0, 0);
    RunUntilIdle();
    EXPECT_EQ(recorder.Only({WM_USER, WM_PAINT}, top), (std::vector<UINT>{WM_USER, WM_PAINT}));
    recorder.Clear();
    InvalidateRect(top, nullptr, TRUE);
    // No RunUntilIdle follows, so the paint counted below must have been sent from inside
    // UpdateWindow.
    UpdateWindow(top);
    EXPECT_EQ(recorder.Count(top, WM_PAINT), 1);
    ValidateRect(top, nullptr);
    UpdateWindow(top);
    EXPECT_EQ(recorder.Count(top, WM_PAINT), 1) << "nothing left to paint";
}

TEST_F(PaintTest, ChildrenPaintIntoTheParentSurfaceAtTheirPlace) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, {50, 40, 150, 100});
    PaintsIn(top, kBlue);
    PaintsIn(child, kRed);
    RunUntilIdle();
    Pixels all = ReadPixels(top);
    // The child is 150 - 50 = 100 wide and 100 - 40 = 60 high. Counting red inside its rectangle
    // and then over the whole surface gives the same 6000, so no red falls outside the child.
    EXPECT_EQ(all.Count(kRed, RECT{50, 40, 150, 100}), 100 * 60);
    EXPECT_EQ(all.Count(kRed), 100 * 60);
    EXPECT_EQ(ReadPixels(child).Count(kRed), 100 * 60);
    // Repainting the parent alone covers the child; the child repaints after.
    recorder.Clear();
    // The parent lacks WS_CLIPCHILDREN, so its blue fill also covers the child's area. The red
    // survives only if the child is painted again, and after the parent.
    InvalidateRect(top, nullptr, FALSE);
    RunUntilIdle();
    std::vector<HWND> painted;
    for (const Delivered& d : recorder.log)
        if (d.message == WM_PAINT) painted.push_back(d.hwnd);
    EXPECT_EQ(painted, (std::vector<HWND>{top, child}));
    EXPECT_EQ(ReadPixels(top).Count(kRed), 100 * 60);
}

TEST_F(PaintTest, ClipChildrenKeepsTheParentOffItsChildren) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, 300, 200});
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, {50, 40, 150, 100});
    PaintsIn(child, kRed);
    RunUntilIdle();
    recorder.Clear();
    InvalidateRect(top, nullptr, FALSE);
    // The parent has no paint handler here; its blue comes from this DC directly, which must
    // respect WS_CLIPCHILDREN just as a paint DC does.
    HDC dc = GetDC(top);
    HDC memory = CreateCompatibleDC(dc);
    // ReleaseDC must refuse a DC made by CreateCompatibleDC without destroying it; the successful
    // DeleteDC afterwards shows that it was still alive.
    EXPECT_EQ(ReleaseDC(top, memory), 0) << "not a window's DC";
    EXPECT_TRUE(DeleteDC(memory)) << "and left alone";
    // Counted while dc is still held, so the comparison below measures only the screen DC being
    // taken and given back.
    size_t dcs = LiveHandleCount(HandleKind::Dc);
    HDC screen = GetDC(HWND());
    ASSERT_TRUE(screen);
    EXPECT_EQ(ReleaseDC(HWND(), screen), 1);
    EXPECT_EQ(LiveHandleCount(HandleKind::Dc), dcs);
    RECT all{0, 0, 300, 200};
    HBRUSH blue = CreateSolidBrush(kBlue);
    FillRect(dc, &all, blue);
    DeleteObject(blue);
    ReleaseDC(top, dc);
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(child, WM_PAINT), 0) << "the parent's invalidation does not reach it";
    Pixels pixels = ReadPixels(top);
    EXPECT_EQ(pixels.Count(kRed), 100 * 60);
    // 60000 pixels less the child's 6000 leaves 54000 blue; the red is left over from the child's
    // first paint.
    EXPECT_EQ(pixels.Count(kBlue), 300 * 200 - 100 * 60);
}

TEST_F(PaintTest, AWindowIgnoringPaintDoesNotHangTheLoopAndOneRepaintingItselfRepaints) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    // This handler answers WM_PAINT without BeginPaint, so it never validates the window itself.
    // The loop must still become idle after a single delivery.
    On(top, [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return message == WM_PAINT ? std::optional<LRESULT>(0) : std::nullopt;
    });
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(top, WM_PAINT), 1);
    int paints = 0;
    // The handler holds a reference to the local paints. TearDown drops the handlers before it
    // calls Reset, so messages sent during that reset cannot reach it.
    On(top, [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        // Invalidating after EndPaint leaves a new update area for the next round. Paints 1 and 2
        // ask for another, paint 3 does not, and the loop becomes idle.
        if (++paints < 3) InvalidateRect(hwnd, nullptr, FALSE);  // an animation of three frames
        return 0;
    });
    InvalidateRect(top, nullptr, FALSE);
    RunUntilIdle();
    EXPECT_EQ(paints, 3);
}

TEST_F(PaintTest, SetRedrawFalseHoldsPaintingBack) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    RunUntilIdle();
    SendMessage(top, WM_SETREDRAW, FALSE, 0);
    recorder.Clear();
    InvalidateRect(top, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(top, WM_PAINT), 0);
    SendMessage(top, WM_SETREDRAW, TRUE, 0);
    // The window is invalidated afresh after redraw is switched back on, so the test does not
    // depend on what became of the earlier, held back invalidation.
    InvalidateRect(top, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(top, WM_PAINT), 1);
}

TEST_F(PaintTest, HiddenScrollBarGivesItsRoomBackToTheClient) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 400, 400});
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, {0, 0, 200, 150});
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    RECT client;
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 200 - bar);
    recorder.Clear();
    // An empty range, with minimum equal to maximum, hides the bar: WS_VSCROLL leaves the style,
    // the client widens to 200 and one WM_SIZE reports it. A non-empty range below brings the bar
    // back.
    SetScrollRange(child, SB_VERT, 0, 0, TRUE);
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_FALSE(GetWindowLong(child, GWL_STYLE) & WS_VSCROLL);
    ASSERT_EQ(recorder.Count(child, WM_SIZE), 1);
    SetScrollRange(child, SB_VERT, 0, 10, TRUE);
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 200 - bar);

    // The range is 0 to 100 with a page of 20 and a wanted position of 95. The largest position is
    // 100 - 20 + 1 = 81, so 95 is cut to 81.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 20, 95, 0};
    EXPECT_EQ(SetScrollInfo(child, SB_HORZ, &info, TRUE), 81) << "the position stops a page before the end";
    // SetScrollPos returns the previous position, hence 81 and not the new 10.
    EXPECT_EQ(SetScrollPos(child, SB_HORZ, 10, FALSE), 81);
    EXPECT_EQ(GetScrollPos(child, SB_HORZ), 10);
    int lo, hi;
    GetScrollRange(child, SB_HORZ, &lo, &hi);
    EXPECT_EQ(hi, 100);
    EXPECT_TRUE(ShowScrollBar(child, SB_BOTH, FALSE));
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 150);
}

// A bar moved with redraw is drawn with the frame at once and leaves the
// client area as it was painted.
TEST_F(PaintTest, MovingABarRedrawsTheFrameAlone) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 400, 400});
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE | WS_HSCROLL, {0, 0, 200, 150});
    // The range is set and its repainting is run to the end first, so the counts below belong to
    // the move alone.
    SetScrollRange(child, SB_HORZ, 1, 50, TRUE);
    RunUntilIdle();
    recorder.Clear();
    SetScrollPos(child, SB_HORZ, 20, TRUE);
    // Checked before the loop runs, which shows that the frame was drawn inside SetScrollPos and
    // not queued.
    EXPECT_EQ(recorder.Count(child, WM_NCPAINT), 1);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(child, &update, FALSE));
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(child, WM_PAINT), 0);
}

// COLOR_x + 1 stands for the brush of that system colour in every fill call.
TEST_F(PaintTest, FillsTakeASystemColourInPlaceOfABrush) {
    HDC dc = CreateCompatibleDC(HDC());
    HBITMAP bitmap = CreateBitmap(8, 4, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Each system colour gets its own half of the 8 by 4 bitmap, so the two pixels read below
    // cannot come from the same fill.
    const RECT left{0, 0, 4, 4}, right{4, 0, 8, 4};
    EXPECT_TRUE(FillRect(dc, &left, HBRUSH(uint32_t(COLOR_HIGHLIGHT + 1))));
    EXPECT_TRUE(FillRect(dc, &right, HBRUSH(uint32_t(COLOR_BTNFACE + 1))));
    EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(GetPixel(dc, 6, 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_FALSE(FillRect(dc, &left, HBRUSH(uint32_t(COLOR_COUNT + 1)))) << "no such colour, no such brush";
    // The bitmap is taken out of the DC before it is deleted, since GDI does not delete a bitmap
    // that is still selected.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(PaintTest, PixelsSaveAsPng) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 40, 30});
    PaintsIn(top, kRed);
    RunUntilIdle();
    std::string path = ::testing::TempDir() + "user_window.png";
    ASSERT_TRUE(SaveWindowPng(top, path));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
    std::fclose(file);
    // A PNG file starts with an eight-byte signature whose second to fourth bytes spell PNG, so
    // index 1 holds the P.
    EXPECT_EQ(signature[1], 'P');
    std::remove(path.c_str());
}

}  // namespace
}  // namespace vxp::testing
