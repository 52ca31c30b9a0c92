/*
 * Runs the library's exported calls as a host program would, against charts made by the WindowHost
 * fixture. The tests cover help contexts, message filtering, idle work, painting a background into
 * the host's own DC, and the chart's memory bitmap. Results are read back from return values,
 * pixels, live handle counts and logged messages. BackgroundExportTest adds an off-screen bitmap
 * to paint on, which it must give back before the base fixture's TearDown.
 */
#include <gtest/gtest.h>

#include "frame/window_host.h"
#include "output/maximize_dlg.h"
#include "platform/afx/winapp.h"
#include "platform/kernel/handle_table.h"
#include "vxgraphs.h"

namespace {

using vx::testing::WindowHost;
using vxp::testing::RunUntilIdle;

constexpr COLORREF kWhite = 0xFFFFFF;
// A COLORREF keeps red in its lowest byte and blue in its third, so 0x0000FF is red and 0xFF0000
// is blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

class HostIntegrationTest : public WindowHost {};

// ---- Help contexts, message filtering and idle work.

TEST_F(HostIntegrationTest, HelpContextsComeFromTheRegistry) {
    MakeChart(VXOT_SGRAPH);
    EXPECT_EQ(VXgethelpcontext(chartHandle), VXHC_SGRAPH);
    EXPECT_EQ(VXgethelpcontext(recorder), 0);
    EXPECT_EQ(VXgethelpcontext(HWND()), 0);
}

// The host's loop hands its messages over; a modeless dialog of the library
// takes its dialog keys (Esc closes the maximize window), anything else is
// left to the host.
TEST_F(HostIntegrationTest, FilteringGivesModelessDialogsTheirKeys) {
    RBaseEnt& chart = MakeChart();
    chart.LaunchMaximize();
    const HWND window = chart.m_pMaximizeDlg->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(window));
    // The same key sent to a window that is not the dialog, so only the target decides whether the
    // message is taken.
    MSG other{recorder, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_FALSE(VXfilterdllmsg(&other));
    EXPECT_FALSE(VXfilterdllmsg(nullptr));
    MSG escape{window, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(VXfilterdllmsg(&escape));
    // The message loop has to run before the window is checked, since taking the key need not have
    // destroyed it yet.
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(window));
}

int idleCleanups = 0;
void CountIdleCleanup() { ++idleCleanups; }

TEST_F(HostIntegrationTest, IdleWorkStartsAgainAtEachCall) {
    vxp::afx::AddIdleCleanup(&CountIdleCleanup);
    // Read after the hook is added and compared as a difference, so calls counted earlier do not
    // matter.
    const int before = idleCleanups;
    EXPECT_EQ(VXprocessdllidle(), 0);
    EXPECT_EQ(VXprocessdllidle(), 0);
    EXPECT_EQ(idleCleanups, before + 2);
}

// ---- The backgrounds in a host DC.

class BackgroundExportTest : public HostIntegrationTest {
protected:
    static constexpr RECT kArea = {0, 0, 60, 40};

    BackgroundExportTest() {
        screen_ = GetDC(HWND());
        target_ = CreateCompatibleDC(screen_);
        bitmap_ = CreateCompatibleBitmap(screen_, kArea.right, kArea.bottom);
        old_ = SelectObject(target_, bitmap_);
        FillRect(target_, &kArea, HBRUSH(GetStockObject(WHITE_BRUSH)));
    }
    // Before the fixture counts the handles.
    void TearDown() override {
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first. The base TearDown comes last because these handles would otherwise still be
        // counted.
        SelectObject(target_, old_);
        DeleteObject(bitmap_);
        DeleteDC(target_);
        ReleaseDC(HWND(), screen_);
        HostIntegrationTest::TearDown();
    }

    // Counts the pixels that are no longer the white laid down by the constructor. The area has 60
    // * 40 = 2400 of them, so 2400 means fully covered and 0 means untouched.
    int Painted() const {
        int painted = 0;
        for (int y = 0; y < kArea.bottom; ++y)
            for (int x = 0; x < kArea.right; ++x) painted += GetPixel(target_, x, y) != kWhite;
        return painted;
    }

    RBaseEnt& GradientChart(BOOL styles) {
        RBaseEnt& chart = MakeChart();
        // The switch under test. The gradient settings below are the same either way, so a
        // difference in painting comes from this flag alone.
        chart.m_bBitmapGradients = styles;
        chart.m_crDeskBack = 1;  // asks for the styles
        chart.m_nGradientStyle = 2;
        chart.m_crGradientStart = kRed;
        chart.m_crGradientEnd = kBlue;
        return chart;
    }

    HDC screen_, target_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

TEST_F(BackgroundExportTest, PaintsTheGradientOnlyWhileTheStylesAreOn) {
    GradientChart(TRUE);
    RECT area = kArea;
    EXPECT_TRUE(VXbitmapandgradients(chartHandle, screen_, target_, &area));
    EXPECT_EQ(Painted(), kArea.right * kArea.bottom);
    const COLORREF left = GetPixel(target_, 0, 20), right = GetPixel(target_, kArea.right - 1, 20);
    // Compares the channels with each other instead of with exact colours, so rounding in the
    // gradient steps does not matter.
    EXPECT_GT(GetRValue(left), GetBValue(left)) << "red at the start";
    EXPECT_GT(GetBValue(right), GetRValue(right)) << "blue at the end";
}

TEST_F(BackgroundExportTest, WithTheStylesOffNothingIsPaintedButTheChartIsFound) {
    GradientChart(FALSE);
    RECT area = kArea;
    // TRUE reports that the chart was found, not that anything was painted. An unknown window
    // gives FALSE and logs 50009.
    EXPECT_TRUE(VXbitmapandgradients(chartHandle, screen_, target_, &area));
    EXPECT_EQ(Painted(), 0);
    EXPECT_FALSE(VXbitmapandgradients(HWND(77), screen_, target_, &area));
    EXPECT_TRUE(TakeLogged(50009));
}

// ---- The memory bitmap.

TEST_F(HostIntegrationTest, TheMemoryBitmapIsMadeAgainAtTheClientSize) {
    RBaseEnt& chart = MakeChart();
    chart.m_bUseMemoryBitmap = chart.m_bKeepMemoryBitmap = TRUE;
    EXPECT_TRUE(VXallocateindmemory(chartHandle));
    // Taken after the first pair exists. The second call must end with the same totals, which it
    // can only do by deleting as many handles as it creates. The changed bitmap handle below rules
    // out that the old pair was simply kept.
    const size_t dcs = vxp::LiveHandleCount(vxp::HandleKind::Dc);
    const size_t objects = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    const HBITMAP first = chart.m_hMemBitmap;
    EXPECT_TRUE(VXallocateindmemory(chartHandle));
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Dc), dcs) << "the first pair is deleted";
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects);
    EXPECT_NE(chart.m_hMemBitmap, first);
    RECT client;
    GetClientRect(chartHandle, &client);
    BITMAP info{};
    ASSERT_TRUE(GetObject(chart.m_hMemBitmap, sizeof info, &info));
    EXPECT_EQ(info.bmWidth, client.right);
    EXPECT_EQ(info.bmHeight, client.bottom);
    EXPECT_EQ(GetMapMode(chart.m_hMemDC), chart.m_nLogicalWidth == 5000 ? MM_ANISOTROPIC : MM_TEXT);
}

TEST_F(HostIntegrationTest, NoMemoryBitmapForAWindowlessOrUnknownChart) {
    const HWND windowless = VXcreate(VXOT_GRAPH, 0, &kRect, HWND(), vx::testing::kChartId);
    EXPECT_FALSE(VXallocateindmemory(windowless));
    // The handle still leads to a chart, so the refusal above comes from the absent window, and
    // the DC and bitmap fields stay null.
    RBaseEnt* chart = vx::FindChart(windowless);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->m_hMemDC, HDC());
    EXPECT_EQ(chart->m_hMemBitmap, HBITMAP());
    VXdestroy(windowless);
    // Drops the earlier lines so that the 50009 found below belongs to the call with the destroyed
    // chart's handle.
    debugLines.clear();
    EXPECT_FALSE(VXallocateindmemory(windowless));
    EXPECT_TRUE(TakeLogged(50009));
}

}  // namespace
