/*
 * Drives a chart's window through real window messages and checks the pixels, flags, log lines and
 * host notifications that come out. The paint tests share one path: make a chart, give it a
 * metafile, force a synchronous paint, then read the client area back and count colours. Flags on
 * the chart choose between drawing straight to the window and drawing through a memory bitmap, so
 * they must be set before the paint. The later tests apply the same approach to resizing, page
 * layout, focus, cursors, device metrics and a host that takes the window away in the middle of a
 * paint or resize.
 */
#include <gtest/gtest.h>

#include <climits>

#include "frame/window_host.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/module_state.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources.h"
#include "render/backgrounds.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::testing::WindowHost;
using vxp::testing::ReadPixels;
using vxp::testing::RunUntilIdle;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// An image in the chart's logical space whose left half is `color`.
HMETAFILE LeftHalfImage(const RBaseEnt& chart, COLORREF color) {
    const int width = chart.m_nLogicalWidth, height = chart.m_nLogicalHeight;
    const HDC meta = CreateMetaFile(nullptr);
    // The window extent is recorded in the metafile, so the image scales with the area it is
    // played into and its left half stays a half at any client size.
    SetWindowExtEx(meta, width, height, nullptr);
    const HBRUSH brush = CreateSolidBrush(color);
    const RECT half = {0, 0, width / 2, height};
    FillRect(meta, &half, brush);
    // The metafile holds its own record of the brush, so the handle can go before the metafile is
    // closed.
    DeleteObject(brush);
    // Ownership passes to the caller, which has to release the result with DeleteMetaFile or hand
    // it to a chart.
    return CloseMetaFile(meta);
}

// UpdateWindow sends WM_PAINT before it returns, but does so only when there is an invalid region,
// hence the InvalidateRect first. FALSE asks for no background erase, so pixels the paint fails to
// cover stay visible to the tests.
void Repaint(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

class WindowTest : public WindowHost {
protected:
    void ShowImage(RBaseEnt& chart, COLORREF color) {
        // The chart's field holds the sole handle to the old metafile, so it is released before
        // being overwritten.
        if (chart.m_hDisplayMeta) DeleteMetaFile(chart.m_hDisplayMeta);
        chart.m_hDisplayMeta = LeftHalfImage(chart, color);
        // Without this a kept memory bitmap would go on showing the previous image.
        chart.m_bCacheDirty = TRUE;
    }
};

// One route through the paint code. With useMemoryBitmap FALSE, keepMemoryBitmap must have no
// effect: the Direct case sets it TRUE and still expects no memory DC.
struct PaintCase {
    const char* name;
    BOOL useMemoryBitmap;
    BOOL keepMemoryBitmap;
};

class WindowPaintTest : public WindowTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(WindowPaintTest, ReplaysTheImageAcrossTheClientArea) {
    RBaseEnt& chart = MakeChart();
    chart.m_bUseMemoryBitmap = GetParam().useMemoryBitmap;
    chart.m_bKeepMemoryBitmap = GetParam().keepMemoryBitmap;
    ShowImage(chart, kRed);
    Repaint(chartHandle);
    const auto pixels = ReadPixels(chartHandle);
    const int half = pixels.width / 2;
    // The columns next to the middle are left out, since scaling may round the edge either way. At
    // a width of 101, half is 50: columns 0 to 48 must be red, 51 to 100 must hold no red, and 49
    // and 50 go unchecked.
    EXPECT_EQ(pixels.Count(kRed, {0, 0, half - 1, pixels.height}), (half - 1) * pixels.height);
    EXPECT_EQ(pixels.Count(kRed, {half + 1, 0, pixels.width, pixels.height}), 0);
    // A paint through the bitmap must leave the cache clean; the direct path may leave it dirty.
    EXPECT_FALSE(chart.m_bCacheDirty && chart.m_bUseMemoryBitmap);
    // The memory DC outlives the paint only when both flags are set; a bitmap made for a single
    // paint is gone by now.
    EXPECT_EQ(bool(chart.m_hMemDC), chart.m_bUseMemoryBitmap && chart.m_bKeepMemoryBitmap);
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowPaintTest,
                         ::testing::Values(PaintCase{"Direct", FALSE, TRUE}, PaintCase{"KeptBitmap", TRUE, TRUE},
                                           PaintCase{"BitmapPerPaint", TRUE, FALSE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, KeptCleanBitmapIsNotRefilledUntilTheCacheIsDirty) {
    RBaseEnt& chart = MakeChart();
    // The keep flag is not set here, so the test needs MakeChart to leave it on: a bitmap made per
    // paint would show blue at the second paint.
    chart.m_bUseMemoryBitmap = TRUE;
    ShowImage(chart, kRed);
    Repaint(chartHandle);
    const HMETAFILE blue = LeftHalfImage(chart, kBlue);
    DeleteMetaFile(chart.m_hDisplayMeta);
    chart.m_hDisplayMeta = blue;  // no build, so the cache stays clean
    Repaint(chartHandle);
    // Point (5, 5) lies in the coloured left half. Red here proves that the window was repainted
    // from the kept bitmap and not from the new metafile.
    EXPECT_EQ(ReadPixels(chartHandle).At(5, 5), kRed);
    chart.m_bCacheDirty = TRUE;
    Repaint(chartHandle);
    EXPECT_EQ(ReadPixels(chartHandle).At(5, 5), kBlue);
}

// A kept bitmap made at this paint has never been filled, clean cache or not.
TEST_F(WindowTest, ANewKeptBitmapIsFilledThoughTheCacheIsClean) {
    RBaseEnt& chart = MakeChart();
    chart.m_bUseMemoryBitmap = TRUE;
    ShowImage(chart, kRed);
    // Undoes the mark ShowImage made, so the newness of the bitmap is the one reason left to fill
    // it.
    chart.m_bCacheDirty = FALSE;
    Repaint(chartHandle);
    EXPECT_EQ(ReadPixels(chartHandle).At(5, 5), kRed);
}

// A stale kept bitmap of the client's size is painted over in full; one of
// another size is made anew.
TEST_F(WindowTest, AStaleKeptBitmapIsRefilledWholeOrMadeAnewAtANewSize) {
    RBaseEnt& chart = MakeChart();
    chart.m_bUseMemoryBitmap = TRUE;
    // A resize does nothing while this flag is set, and the second half of the test depends on
    // one.
    chart.m_bInReinitCustoms = FALSE;
    ShowImage(chart, kRed);
    Repaint(chartHandle);
    const HBITMAP kept = chart.m_hMemBitmap;
    DeleteMetaFile(chart.m_hDisplayMeta);
    // An empty metafile draws nothing, so any red after the next paint would be left over from the
    // old bitmap.
    chart.m_hDisplayMeta = CloseMetaFile(CreateMetaFile(nullptr));
    chart.m_bCacheDirty = TRUE;
    Repaint(chartHandle);
    auto pixels = ReadPixels(chartHandle);
    EXPECT_EQ(pixels.Count(kWhite), pixels.width * pixels.height);
    // The same handle shows that the bitmap was refilled in place, not replaced.
    EXPECT_EQ(chart.m_hMemBitmap, kept);

    MoveWindow(chartHandle, 0, 0, 200, 150, FALSE);
    // Called after the move, so that LeftHalfImage reads the logical size as the resize left it.
    ShowImage(chart, kRed);
    Repaint(chartHandle);
    BITMAP info{};
    ASSERT_TRUE(GetObject(chart.m_hMemBitmap, sizeof info, &info));
    RECT client{};
    GetClientRect(chartHandle, &client);
    // A client rectangle starts at (0, 0), so its right and bottom are its width and height.
    EXPECT_EQ(info.bmWidth, client.right);
    EXPECT_EQ(info.bmHeight, client.bottom);
    pixels = ReadPixels(chartHandle);
    EXPECT_EQ(pixels.At(5, 5), kRed);
    // The right half lies outside the image, so it shows whether the new bitmap was given a
    // background first.
    EXPECT_EQ(pixels.At(pixels.width - 5, 5), kWhite);
}

// A kept bitmap still holding the last image is refilled around what the
// next image paints over first, in the image's own mapping: no old pixel
// shows through.
TEST_F(WindowTest, AStaleKeptBitmapShowsNothingOldAroundTheImagesFirstFill) {
    RBaseEnt& chart = MakeChart();
    chart.m_bUseMemoryBitmap = TRUE;
    chart.m_nLogicalWidth = chart.m_nLogicalHeight = 5000;  // the scaled space, not pixels
    ShowImage(chart, kRed);
    Repaint(chartHandle);
    const int width = chart.m_nLogicalWidth, height = chart.m_nLogicalHeight;
    const HDC meta = CreateMetaFile(nullptr);
    SetWindowExtEx(meta, width, height, nullptr);
    // The default pen would outline the polygon in black and upset the count of white and blue
    // pixels below.
    SelectObject(meta, GetStockObject(NULL_PEN));
    const HBRUSH blue = CreateSolidBrush(kBlue);
    SelectObject(meta, blue);
    DeleteObject(blue);
    // In a space of 5000 by 5000 the corners reach x = 1000 and y = 2500: a fifth of the width and
    // half of the height.
    const POINT corners[] = {{0, 0}, {width / 5, 0}, {width / 5, height / 2}, {0, height / 2}};
    Polygon(meta, corners, 4);
    DeleteMetaFile(chart.m_hDisplayMeta);
    chart.m_hDisplayMeta = CloseMetaFile(meta);
    chart.m_bCacheDirty = TRUE;
    Repaint(chartHandle);
    const auto pixels = ReadPixels(chartHandle);
    const int blues = pixels.Count(kBlue);
    // The count over the whole client equals the count inside the polygon's area, so no blue was
    // painted outside it.
    EXPECT_EQ(blues, pixels.Count(kBlue, {0, 0, pixels.width / 5, pixels.height / 2}));
    EXPECT_GT(blues, 0);
    // White and blue together account for the whole client area, which leaves no room for red from
    // the first image.
    EXPECT_EQ(pixels.Count(kWhite) + blues, pixels.width * pixels.height);
}

// The placeholder: black circles on white, on the direct path only.
TEST_F(WindowTest, WithoutAnImageTheDirectPathPaintsThePlaceholder) {
    RBaseEnt& chart = MakeChart();
    chart.m_nLogicalWidth = chart.m_nLogicalHeight = 5000;  // as on a chart that never built an image
    Repaint(chartHandle);
    auto pixels = ReadPixels(chartHandle);
    const int black = pixels.Count(kBlack);
    EXPECT_GT(black, 0);
    // With two colours making up the total, neither old content nor a third colour can be present.
    EXPECT_EQ(pixels.Count(kWhite) + black, pixels.width * pixels.height);
    // The circles keep clear of the top left corner, so black there would mean the placeholder was
    // placed or scaled wrongly.
    EXPECT_EQ(pixels.Count(kBlack, {0, 0, pixels.width / 6, pixels.height / 6}), 0);
    // The same chart, still without an image, now goes through the bitmap and must come out plain
    // white.
    chart.m_bUseMemoryBitmap = TRUE;
    chart.m_bCacheDirty = TRUE;
    Repaint(chartHandle);
    pixels = ReadPixels(chartHandle);
    EXPECT_EQ(pixels.Count(kWhite), pixels.width * pixels.height);
}

// Desk gradients reach the window through the memory bitmap, under the image.
TEST_F(WindowTest, TheMemoryBitmapCarriesTheDeskBackground) {
    RBaseEnt& chart = MakeChart();
    chart.m_bUseMemoryBitmap = TRUE;
    chart.m_bBitmapGradients = TRUE;
    chart.m_crDeskBack = vx::kStyledBackground;
    chart.m_nGradientStyle = 1;
    // Equal start and end colours make the gradient one flat blue, so its pixels can be counted
    // exactly.
    chart.m_crGradientStart = chart.m_crGradientEnd = kBlue;
    ShowImage(chart, kRed);
    Repaint(chartHandle);
    const auto pixels = ReadPixels(chartHandle);
    const int half = pixels.width / 2;
    EXPECT_EQ(pixels.Count(kRed, {0, 0, half - 1, pixels.height}), (half - 1) * pixels.height);
    // The area right of the middle column has width - half - 1 columns: at a width of 101 that is
    // 101 - 50 - 1 = 50.
    EXPECT_EQ(pixels.Count(kBlue, {half + 1, 0, pixels.width, pixels.height}), (pixels.width - half - 1) * pixels.height);
}

TEST_F(WindowTest, ForcedUpdateAtPaintTime) {
    RBaseEnt& chart = MakeChart();
    chart.m_bReinitPending = TRUE;
    // Cleared by hand so that finding it TRUE after the paint proves the reinitialize ran.
    chart.m_bDataValid = FALSE;
    Repaint(chartHandle);
    EXPECT_TRUE(chart.m_bDataValid) << "the pending reinitialize ran";
    EXPECT_FALSE(chart.m_bReinitPending);
    EXPECT_TRUE(std::count(debugLines.begin(), debugLines.end(), vx::LoadResourceText(50026)) == 1);

    // Drops the lines of the first paint, so the next check can be met only by the second.
    debugLines.clear();
    chart.m_bResetPending = TRUE;
    Repaint(chartHandle);
    EXPECT_TRUE(TakeLogged(50027));

    // With forced updates off, a paint must leave the pending work alone: the data stays invalid
    // and nothing is logged.
    chart.m_bForceUpdate = FALSE;
    chart.m_bReinitPending = TRUE;
    chart.m_bDataValid = FALSE;
    Repaint(chartHandle);
    EXPECT_FALSE(chart.m_bDataValid);
    EXPECT_FALSE(TakeLogged(50026));
}

// A resize must not drop the settings changed since the last reinitialize.
TEST_F(WindowTest, ResizeRunsAPendingReinitializeAndRescales) {
    RBaseEnt& chart = MakeChart();
    chart.m_bInReinitCustoms = FALSE;  // as every finished ReinitializeCustoms leaves it
    chart.m_nImageWidth = 100;
    chart.m_nImageHeight = 50;
    chart.m_bReinitPending = TRUE;
    chart.m_bDataValid = FALSE;
    // The scale is taken before the image is built anew at the new size.
    const int width = chart.m_nLogicalWidth, height = chart.m_nLogicalHeight;
    MoveWindow(chartHandle, 0, 0, 200, 150, TRUE);
    EXPECT_TRUE(chart.m_bDataValid);
    EXPECT_FALSE(chart.m_bReinitPending);
    // The scale is logical units per image pixel, taken from the image size set above and not from
    // the new window size. A logical width of 5000 over 100 pixels would give 50.
    EXPECT_EQ(chart.m_fLogicalPerPixelX, float(width) / 100.0f);
    EXPECT_EQ(chart.m_fLogicalPerPixelY, float(height) / 50.0f);

    // While a ReinitializeCustoms runs, a resize leaves everything alone.
    chart.m_bInReinitCustoms = TRUE;
    chart.m_bReinitPending = TRUE;
    MoveWindow(chartHandle, 0, 0, 220, 160, TRUE);
    // The flag still being up shows that the resize returned without running the reinitialize.
    EXPECT_TRUE(chart.m_bReinitPending);
}

// The new image after a resize is shown by the window that shows the chart:
// the host window when one is set, else the chart's own.
TEST_F(WindowTest, ResizeInvalidatesTheWindowThatShowsTheChart) {
    // A hidden window gathers no update region, so the host has to be visible for GetUpdateRect to
    // report one.
    ShowWindow(hostWindow, SW_SHOWNA);
    for (const bool hosted : {false, true}) {
        RBaseEnt& chart = MakeChart();
        chart.m_bInReinitCustoms = FALSE;
        chart.m_hWndHost = hosted ? hostWindow : HWND();
        // Both windows start with nothing to repaint, so an update region found below must come
        // from the resize.
        ValidateRect(hostWindow, nullptr);
        ValidateRect(chartHandle, nullptr);
        // FALSE keeps MoveWindow from invalidating anything itself; what remains is the chart's
        // own answer to its new size.
        MoveWindow(chartHandle, 0, 0, 200, 150, FALSE);
        EXPECT_EQ(bool(GetUpdateRect(hostWindow, nullptr, FALSE)), hosted) << hosted;
        EXPECT_EQ(bool(GetUpdateRect(chartHandle, nullptr, FALSE)), !hosted) << hosted;
        VXdestroy(chartHandle);
    }
}

// A paint that comes while one is running draws nothing and leaves the
// flag to the outer paint; the window is validated all the same.
TEST_F(WindowTest, ANestedPaintIsDroppedButValidates) {
    RBaseEnt& chart = MakeChart();
    ShowImage(chart, kRed);
    // Raised by hand to stand for an outer paint that is still running.
    chart.m_bInPaint = TRUE;
    Repaint(chartHandle);
    // If the region stayed invalid, the system would go on sending WM_PAINT.
    EXPECT_FALSE(GetUpdateRect(chartHandle, nullptr, FALSE));
    EXPECT_EQ(ReadPixels(chartHandle).Count(kRed), 0);
    EXPECT_TRUE(chart.m_bInPaint) << "the outer paint clears it";
    chart.m_bInPaint = FALSE;
}

TEST_F(WindowTest, SizeNeverFallsBelowFifty) {
    MakeChart();
    MINMAXINFO info{};
    // This is the message the system sends to ask for size limits, so it checks the answer apart
    // from its effect on a real move.
    SendMessage(chartHandle, WM_GETMINMAXINFO, 0, LPARAM(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 50);
    EXPECT_EQ(info.ptMinTrackSize.y, 50);
    MoveWindow(chartHandle, 5, 5, 10, 10, TRUE);
    RECT rc{};
    GetWindowRect(chartHandle, &rc);
    // 10 by 10 was asked for, and the window comes out at 50 by 50.
    EXPECT_EQ(rc.right - rc.left, 50);
    EXPECT_EQ(rc.bottom - rc.top, 50);
    // With SWP_NOSIZE the two zeros are not a size, so a plain move must leave the window at 50.
    SetWindowPos(chartHandle, HWND(), 7, 9, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    GetWindowRect(chartHandle, &rc);
    EXPECT_EQ(rc.right - rc.left, 50);
}

// A page size, a control rectangle in page coordinates and where the chart must land. A
// debugMessage of 0 means the log is not checked. The control rectangle comes last with a default,
// so that most cases can leave it out.
struct LayoutCase {
    int pageWidth, pageHeight;
    RECT expected;  // in the parent's client area
    UINT debugMessage;
    RECT control = {5, 5, 785, 605};
};

class WindowLayoutTest : public WindowHost, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(WindowLayoutTest, PlacesTheChartByPageCoordinates) {
    RBaseEnt& chart = MakeChart();
    chart.m_nPageWidth = GetParam().pageWidth;
    chart.m_nPageHeight = GetParam().pageHeight;
    chart.m_rcControl = GetParam().control;
    EXPECT_EQ(SendMessage(chartHandle, VXWM_LAYOUT, 0, 0), 0);
    RECT rc{};
    GetWindowRect(chartHandle, &rc);
    // A null window stands for the screen, so this turns screen coordinates into the parent's
    // client ones. The RECT is passed as its two corner points.
    MapWindowPoints(HWND(), recorder, reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.left, GetParam().expected.left);
    EXPECT_EQ(rc.top, GetParam().expected.top);
    EXPECT_EQ(rc.right, GetParam().expected.right);
    EXPECT_EQ(rc.bottom, GetParam().expected.bottom);
    if (GetParam().debugMessage) {
        EXPECT_TRUE(TakeLogged(GetParam().debugMessage));
    }
}

// In the first case both axes scale by half and drop the fraction: 5 gives 2, 785 gives 392 and
// 605 gives 302. A page size of 0 leaves that axis in the control's own coordinates and logs a
// message, while the other axis still scales. In the last case 2000000000 * 400 is far beyond an
// int, so the right edge stops at INT_MAX instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Pages, WindowLayoutTest,
                         ::testing::Values(LayoutCase{800, 620, {2, 2, 392, 302}, 0},
                                           LayoutCase{0, 620, {5, 2, 785, 302}, 50003},
                                           LayoutCase{800, 0, {2, 5, 392, 605}, 50004},
                                           // 400 pixels per page unit: the far edge ends at the int range
                                           LayoutCase{1, 620, {0, 2, INT_MAX, 302}, 0, {0, 5, 2000000000, 605}}));

TEST_F(WindowTest, FocusNotifiesTheParentAndDrawsTheFrame) {
    RBaseEnt& chart = MakeChart();
    chart.m_bFocusRect = TRUE;
    SetFocus(chartHandle);
    // Lets queued messages and paints run before the state is checked.
    RunUntilIdle();
    EXPECT_TRUE(chart.m_bHasFocus);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().code, UINT(VXWN_SETFOCUS));
    EXPECT_EQ(received.back().id, vx::testing::kChartId);
    EXPECT_EQ(received.back().source, chartHandle);
    const auto pixels = ReadPixels(chartHandle);
    EXPECT_EQ(pixels.At(0, 0), RGB(0, 0, 0)) << "white inverted along the edge";
    // Three pixels in, the content is untouched: the frame is confined to the edge.
    EXPECT_EQ(pixels.At(3, 3), kWhite);

    SetFocus(recorder);
    RunUntilIdle();
    EXPECT_FALSE(chart.m_bHasFocus);
    EXPECT_EQ(received.back().code, UINT(VXWN_KILLFOCUS));
    // The frame leaves no trace once the focus is gone.
    EXPECT_EQ(ReadPixels(chartHandle).At(0, 0), kWhite);
}

// Without a resource library every cursor comes from the library's own
// module, which holds them from start-up.
TEST_F(WindowTest, TheLibraryHasCursorsOfItsOwn) {
    RBaseEnt& chart = MakeChart();
    const HINSTANCE own = AfxGetInstanceHandle();
    const HCURSOR cursors[] = {chart.m_hCursorHotSpot, chart.m_hCursorZoom, chart.m_hCursorNoZoom,
                               chart.m_hCursorMove, chart.m_hCursorSize};
    for (WORD id = 1580; id <= 1584; ++id) {
        // The array follows the order of the ids, so 1580 maps to index 0 and 1584 to index 4; a
        // new entry has to keep both in step.
        const HCURSOR cursor = cursors[id - 1580];
        EXPECT_TRUE(cursor) << id;
        EXPECT_EQ(cursor, LoadCursor(own, MAKEINTRESOURCE(id))) << id;
    }
    EXPECT_EQ(chart.m_nCursorZoom, int(chart.m_hCursorZoom.value));
}

// Cursors 1580-1582 come from the resource module and become the cursor
// settings; 1583 and 1584 from the library's own module.  A new window for
// the same chart keeps both the handles and the settings the host chose.
TEST_F(WindowTest, CreationLoadsTheCursorsOnce) {
    // The resource handle is shared state that outlives the test, so it is put back at the end;
    // otherwise later charts would look for cursors in the test module.
    const HINSTANCE previousResources = AfxGetResourceHandle();
    const HINSTANCE resources = vxp::RegisterModule("window-test-cursors.dll");
    const HINSTANCE own = AfxGetInstanceHandle();
    const BYTE image[8] = {};
    for (WORD id : {1580, 1581, 1582})
        ASSERT_TRUE(vxp::RegisterResource(resources, RT_GROUP_CURSOR, MAKEINTRESOURCE(id), image, sizeof image));
    for (WORD id : {1583, 1584})
        ASSERT_TRUE(vxp::RegisterResource(own, RT_GROUP_CURSOR, MAKEINTRESOURCE(id), image, sizeof image));
    // Must come before MakeChart, because the cursors are loaded while the window is created.
    AfxSetResourceHandle(resources);

    RBaseEnt& chart = MakeChart();
    const auto loaded = [](HINSTANCE module, WORD id) { return LoadCursor(module, MAKEINTRESOURCE(id)); };
    EXPECT_EQ(chart.m_hCursorHotSpot, loaded(resources, 1580));
    EXPECT_EQ(chart.m_hCursorZoom, loaded(resources, 1581));
    EXPECT_EQ(chart.m_hCursorNoZoom, loaded(resources, 1582));
    EXPECT_EQ(chart.m_hCursorMove, loaded(own, 1583));
    EXPECT_EQ(chart.m_hCursorSize, loaded(own, 1584));
    EXPECT_EQ(chart.m_nCursorHotSpot, int(chart.m_hCursorHotSpot.value));
    EXPECT_EQ(chart.m_nCursorZoom, int(chart.m_hCursorZoom.value));
    EXPECT_EQ(chart.m_nCursorNoZoom, int(chart.m_hCursorNoZoom.value));

    // A value unlike the loaded handle, so a second load that overwrote the setting would be
    // noticed.
    chart.m_nCursorZoom = 3;
    const HCURSOR zoom = chart.m_hCursorZoom;
    // Passing the handle of an existing chart gives that same chart a new window, which is why the
    // chart reference is still used below.
    chartHandle = VXcreate(int(chartHandle.value), WS_VISIBLE, &kRect, recorder, vx::testing::kChartId);
    ASSERT_TRUE(chartHandle);
    EXPECT_EQ(chart.m_nCursorZoom, 3);
    EXPECT_EQ(chart.m_hCursorZoom, zoom);
    AfxSetResourceHandle(previousResources);
}

TEST_F(WindowTest, DeviceMetricsOfAReferenceDC) {
    RBaseEnt& chart = MakeChart();
    chart.m_nImageWidth = 480;
    chart.m_nImageHeight = 192;
    chart.InitDeviceMetrics(nullptr);  // nothing to read: the inches stay
    EXPECT_EQ(chart.m_fImageWidthInches, 1.0f);
    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    chart.InitDeviceMetrics(&screen);
    EXPECT_EQ(chart.m_nHorzRes, 1920);
    EXPECT_EQ(chart.m_nVertRes, 1080);
    EXPECT_EQ(chart.m_nLogPixelsX, 96);
    EXPECT_EQ(chart.m_nLogPixelsY, 96);
    EXPECT_EQ(chart.m_nDeviceWidth, 480);
    EXPECT_EQ(chart.m_nDeviceHeight, 192);
    // Inches are image pixels over dots per inch: 480 / 96 = 5 across and 192 / 96 = 2 down.
    EXPECT_EQ(chart.m_fImageWidthInches, 5.0f);
    EXPECT_EQ(chart.m_fImageHeightInches, 2.0f);
}

// A chart kind that reports its Reinitialize to the host, as the 2D graphs
// do, and counts its image builds (outside itself: it may be deleted).
class ReportingChart : public RBaseEnt {
public:
    explicit ReportingChart(int& builds) : builds_(builds) { m_wObjectType = VXOT_GRAPH; }
    BOOL Reinitialize() override {
        RBaseEnt::Reinitialize();
        // The host may delete this object while it handles the report, so no member is touched
        // after the call.
        return Notify(VXWN_REINITIALIZED);
    }
    // Counts the request and clears the pending flag without drawing anything.
    BOOL ResetImage(int, int, int) override {
        ++builds_;
        m_bResetPending = FALSE;
        return TRUE;
    }

private:
    int& builds_;
};

struct ForcedWorkCase {
    const char* name;
    bool resize;     // else a paint
    bool recreate;   // else the host destroys the chart
};

class WindowForcedWorkTest : public WindowTest, public ::testing::WithParamInterface<ForcedWorkCase> {
protected:
    ReportingChart& MakeReportingChart() {
        // Does by hand the steps that make a chart usable, since a ReportingChart is needed here:
        // defaults, window, then registration, which lets the chart be found by its window handle.
        auto* chart = new ReportingChart(builds);
        EXPECT_TRUE(chart->InitDefaults());
        if (!chart->Create("VXGraphClass", "", WS_CHILD | WS_VISIBLE, kRect, CWnd::FromHandle(recorder),
                           vx::testing::kChartId, nullptr)) {
            // The ASSERT macros need a function that returns void, so the failure is recorded this
            // way and the code runs on.
            ADD_FAILURE() << "no window";
        }
        chartHandle = chart->GetSafeHwnd();
        vx::RegisterChart(chartHandle, chart);
        RunUntilIdle();
        // Clears work left over from creation, so that what runs later is what the test itself
        // asks for.
        chart->m_bReinitPending = chart->m_bResetPending = FALSE;
        builds = 0;
        return *chart;
    }

    int builds = 0;
};

// The host answers the reinitialize report by destroying the chart or by
// giving it a new window: the old window's paint or resize ends there.
TEST_P(WindowForcedWorkTest, EndsWhenTheHostTakesTheWindowAway) {
    ReportingChart& chart = MakeReportingChart();
    // A copy, since chartHandle is given the new window when the chart is recreated.
    const HWND first = chartHandle;
    bool answered = false;
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_REINITIALIZED || answered) return;
        // Set before the call into the library, because creating or destroying the window may
        // report again while this handler is still running.
        answered = true;
        if (GetParam().recreate)
            chartHandle = VXcreate(int(first.value), WS_VISIBLE, &kRect, recorder, vx::testing::kChartId);
        else
            VXdestroy(first);
    };
    chart.m_bReinitPending = TRUE;
    chart.m_bInReinitCustoms = FALSE;
    if (GetParam().resize)
        MoveWindow(first, 0, 0, 200, 150, TRUE);
    else
        Repaint(first);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(IsWindow(first));
    // The chart is read only in this branch; after a destroy the reference may point to a deleted
    // object, so the other branch uses the counter and the registry.
    if (GetParam().recreate) {
        ASSERT_NE(vx::FindChart(chartHandle), nullptr);
        EXPECT_FALSE(chart.m_bInPaint) << "the new window can paint";
    } else {
        EXPECT_EQ(builds, 0) << "no image built for a destroyed chart";
        EXPECT_EQ(vx::FindChart(first), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowForcedWorkTest,
                         ::testing::Values(ForcedWorkCase{"DestroyedAtPaint", false, false},
                                           ForcedWorkCase{"DestroyedAtResize", true, false},
                                           ForcedWorkCase{"RecreatedAtPaint", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, DestroyingLeavesTheHelpContextRegistry) {
    MakeChart();
    // Kept as the key for the lookup made after the window is gone.
    const HWND window = chartHandle;
    WORD context = 0;
    // Proves that creation made the entry; without this the final check would pass even if none
    // had ever existed.
    ASSERT_TRUE(dllHelpContextMap->Lookup(window, context));
    VXdestroy(chartHandle);
    EXPECT_FALSE(dllHelpContextMap->Lookup(window, context));
}

}  // namespace
