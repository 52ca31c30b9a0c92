// A pie under the mouse and the scroll bar, as a host with a host window
// meets it: the step offered before each page and what the host writes
// back, the scroll message passed on after it, the repaint asked for; the
// double-click that explodes a slice, the hit test and the table drag.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "charts/pie/pie_chart.h"
#include "frame/window_host.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vxp::testing::RunUntilIdle;

// A scroll message as the host window received it: the code from the low word and the position
// from the high word of wParam.
struct Forwarded {
    UINT code;
    int pos;
};

// Plays the host. The chart's notifications, passed-on scrolls and repaint requests arrive in
// HostProc, which files them in the three lists. Pie or Rebuild empties the lists, after which a
// test sends one step and reads what came back.
class PieInputTest : public vx::testing::WindowHost {
protected:
    PieInputTest() {
        // A window procedure is a plain function without an object, so HostProc finds the fixture
        // through this pointer. It is set before the window exists because CreateWindowEx already
        // sends messages.
        current_ = this;
        WNDCLASS wc{};
        wc.lpfnWndProc = HostProc;
        wc.lpszClassName = "PieInputHostWindow";
        // When several tests share a process, a later registration of the name fails and the
        // window uses the class registered first, which has the same procedure. The result is
        // therefore not checked.
        RegisterClass(&wc);
        // As big as the chart, whose image takes the host window's size.
        host = CreateWindowEx(0, "PieInputHostWindow", "", WS_POPUP, 0, 0, kRect.right - kRect.left,
                              kRect.bottom - kRect.top, HWND(), HMENU(), HINSTANCE(), nullptr);
    }
    void TearDown() override {
        if (IsWindow(host)) DestroyWindow(host);
        // Cleared after the window is destroyed, since its last messages still pass through
        // HostProc. With a null pointer HostProc falls back to the default handling.
        current_ = nullptr;
        WindowHost::TearDown();
    }

    // A pie of `subsets` pies of three slices, its image built; with
    // `hosted` its notifications and repaints go to the host window.
    PieChart& Pie(int subsets, bool hosted = true) {
        auto& pie = static_cast<PieChart&>(MakeChart(VXOT_PIECHART));
        VXnset(chartHandle, VXP_nSUBSETS, subsets);
        VXnset(chartHandle, VXP_nPOINTS, 3);
        std::vector<float> values(size_t(3 * subsets));
        // The values rise by 7 from 10, so no two slices are equal: two subsets hold 10, 17, 24
        // and 31, 38, 45.
        for (size_t i = 0; i < values.size(); ++i) values[i] = float(10 + 7 * i);
        VXvset(chartHandle, VXP_afXDATA, values.data(), int(values.size()));
        if (hosted) VXnset(chartHandle, VXP_hHOSTWND, int(host.value));
        Rebuild();
        return pie;
    }
    // The lists are cleared last, after the queue has run dry, so that notifications from the
    // build itself are not taken for those of a test's step.
    void Rebuild() {
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        RunUntilIdle();
        notified.clear();
        forwarded.clear();
        repaints.clear();
    }
    // The message itself is handled before SendMessage returns. The idle run after it is for
    // whatever the chart has posted in the meantime.
    void Scroll(UINT code, int pos = 0) {
        SendMessage(chartHandle, WM_VSCROLL, MAKEWPARAM(code, pos), 0);
        RunUntilIdle();
    }
    void Turn(int notches) {
        // The high word carries a signed distance. One notch towards the user is -120, stored as
        // 0xFF88, and the cast through short to WORD keeps its sign bits from spreading beyond the
        // word.
        SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(notches * WHEEL_DELTA))), 0);
        RunUntilIdle();
    }
    // The bar counts subsets from 1, so its position can be compared directly with ShownSubset.
    int Bar() const { return GetScrollPos(chartHandle, SB_VERT); }

    HWND host{};
    std::vector<UINT> notified;
    std::vector<Forwarded> forwarded;
    std::vector<RECT> repaints;
    // Runs inside the notification, before the chart carries on, which is the moment when a host
    // may change the offered step.
    std::function<void(UINT code)> onNotify;

private:
    static LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (!current_) return DefWindowProc(hwnd, message, wParam, lParam);
        switch (message) {
        case WM_COMMAND:
            // Logged before the hook runs, so the entry is there even when the hook destroys the
            // chart.
            current_->notified.push_back(HIWORD(wParam));
            if (current_->onNotify) current_->onNotify(HIWORD(wParam));
            return 0;
        case WM_VSCROLL:
            current_->forwarded.push_back({LOWORD(wParam), int(HIWORD(wParam))});
            return 0;
        case VXWM_REPAINT:
            // The rectangle is copied because the sender's pointer is good only while the message
            // is handled. A message without one is logged as an empty rectangle.
            current_->repaints.push_back(lParam ? *reinterpret_cast<const RECT*>(lParam) : RECT{});
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
    }
    static inline PieInputTest* current_ = nullptr;
};

TEST_F(PieInputTest, TheBarPagesThroughTheSubsetsAsTheHostLeavesTheStep) {
    // One step: the subset it starts from, the message sent, what the host writes back, and where
    // the pie ends. The subsets and the bar count from 1.
    struct Case {
        const char* what;
        int subsets, from;
        UINT code;
        int thumb;
        int hostCode, hostPos;  // written back during the notification; 0: left alone
        int to;                 // the subset shown after the step
        bool forwarded;
    };
    // A step is taken from the position the host leaves. Position 3 and a line down make 4, which
    // a pie of four shows, while a pie of three stays at 1. A thumb is held to the ends instead, 9
    // giving 3 and -5 giving 1, and a line up from 9 also lands on 3.
    const Case cases[] = {
        {"line up at the first: told, nothing else", 3, 1, SB_LINEUP, 0, 0, 0, 1, false},
        {"line down", 3, 1, SB_LINEDOWN, 0, 0, 0, 2, true},
        {"page down", 3, 2, SB_PAGEDOWN, 0, 0, 0, 3, true},
        {"page up", 3, 3, SB_PAGEUP, 0, 0, 0, 2, true},
        {"line down at the last", 3, 3, SB_LINEDOWN, 0, 0, 0, 3, false},
        {"thumb position", 3, 1, SB_THUMBPOSITION, 3, 0, 0, 3, true},
        {"top", 3, 3, SB_TOP, 0, 0, 0, 1, true},
        {"bottom", 3, 1, SB_BOTTOM, 0, 0, 0, 3, true},
        {"end of the scroll: passed on", 3, 2, SB_ENDSCROLL, 0, 0, 0, 2, true},
        {"cancelled by the host", 3, 1, SB_LINEDOWN, 0, -1, 0, 1, false},
        {"the host's position 3 of three: past the end", 3, 1, SB_LINEDOWN, 0, 0, 3, 1, false},
        {"the host's position 3 of four", 4, 1, SB_LINEDOWN, 0, 0, 3, 4, true},
        {"the host's code", 3, 1, SB_LINEDOWN, 0, SB_BOTTOM, 0, 3, true},
        {"the host's thumb beyond the subsets", 3, 1, SB_THUMBPOSITION, 2, 0, 9, 3, true},
        {"the host's thumb before the first", 3, 2, SB_THUMBPOSITION, 2, 0, -5, 1, true},
        {"a line up from the host's position past the end", 3, 2, SB_LINEUP, 0, 0, 9, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PieChart& pie = Pie(c.subsets);
        // The way to the starting subset is a scroll of its own, which notifies and is passed on
        // too. The lists are cleared after it, and the hook is set later still, so that neither
        // affects the step under test.
        if (c.from != 1) Scroll(SB_THUMBPOSITION, c.from);
        notified.clear();
        forwarded.clear();
        onNotify = [&](UINT code) {
            if (code != VXWN_VSCROLL) return;
            // Zero means that the host leaves the code alone. SB_LINEUP is zero as well, so a row
            // cannot make the host ask for a line up.
            if (c.hostCode) pie.m_nScrollCode = c.hostCode;
            if (c.hostPos) pie.m_nScrollPos = c.hostPos;
        };
        Scroll(c.code, c.thumb);
        // The hook refers to locals of this round, so it is taken out before they go and before
        // the chart is destroyed.
        onNotify = nullptr;
        // The offer is made even when the step then goes nowhere, as with a line up at the first
        // subset.
        EXPECT_EQ(notified.front(), UINT(VXWN_VSCROLL)) << "offered first";
        EXPECT_EQ(Bar(), c.to);
        EXPECT_EQ(pie.ShownSubset(), c.to);
        ASSERT_EQ(forwarded.size(), c.forwarded ? 1u : 0u);
        if (c.forwarded) {
            // The host is told the subset reached, not the position first sent: a thumb at 2 that
            // the host turns into 9 is passed on as 3.
            EXPECT_EQ(forwarded[0].pos, c.to);
        }
        VXdestroy(chartHandle);
    }
}

TEST_F(PieInputTest, TheWheelPagesInWheelModeZeroOnly) {
    struct Case {
        int wheelMode, from, notches, to;
        bool forwarded;
    };
    // Turning towards the user is a negative notch and shows the next subset. The last two rows
    // repeat the first with another wheel mode, where the same turn must change nothing.
    const Case cases[] = {
        {0, 1, -1, 2, true},   // towards the user: the next subset
        {0, 2, 1, 1, true},    // away: the one before
        {0, 3, -1, 3, false},  // at the last: nothing moves, nothing passed on
        {1, 1, -1, 1, false},
        {2, 1, -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.wheelMode << " from " << c.from);
        PieChart& pie = Pie(3);
        pie.m_nWheelMode = c.wheelMode;
        if (c.from != 1) Scroll(SB_THUMBPOSITION, c.from);
        // Getting to the starting subset has already passed a scroll on, which must not count for
        // the wheel.
        forwarded.clear();
        Turn(c.notches);
        EXPECT_EQ(Bar(), c.to);
        EXPECT_EQ(forwarded.size(), c.forwarded ? 1u : 0u);
        VXdestroy(chartHandle);
    }
}

TEST_F(PieInputTest, APageRepaintsThePlotOrWithAPagedLegendTheImage) {
    PieChart& pie = Pie(2);
    // With the focus frame on, the repaint leaves out one unit at each side of the plot, so that
    // paging does not paint over the frame.
    pie.m_bFocusRect = TRUE;
    Scroll(SB_LINEDOWN);
    ASSERT_EQ(repaints.size(), 1u);
    EXPECT_EQ(repaints[0].left, pie.m_rcPlot.left + 1) << "inside the focus frame";
    EXPECT_EQ(repaints[0].bottom, pie.m_rcPlot.bottom - 1);
    pie.m_bFocusRect = FALSE;
    // The paged legend changes along with the subset, so repainting the plot alone would leave the
    // old legend standing. The whole image is asked for instead.
    VXnset(chartHandle, VXP_bPIELEGEND, 1);
    // The rebuild also empties the repaint list, so the one entry expected below belongs to the
    // line up. That step needs the pie to be still on subset 2, where the line down took it.
    Rebuild();
    Scroll(SB_LINEUP);
    ASSERT_EQ(repaints.size(), 1u);
    EXPECT_EQ(repaints[0].left, 0);
    EXPECT_EQ(repaints[0].right, pie.m_nImageWidth);
    EXPECT_EQ(repaints[0].bottom, pie.m_nImageHeight);
}

TEST_F(PieInputTest, AHostThatDestroysThePieWhileOfferedAStepIsSurvived) {
    Pie(3);
    onNotify = [&](UINT code) {
        // The chart goes away while its own scroll handling is still waiting for the notification
        // to return. From then on the handling may not touch the chart, so the step is neither
        // carried out nor passed on.
        if (code == VXWN_VSCROLL) VXdestroy(chartHandle);
    };
    Scroll(SB_LINEDOWN);
    onNotify = nullptr;
    EXPECT_EQ(vx::FindChart(chartHandle), nullptr);
    EXPECT_TRUE(forwarded.empty());
}

// The pixels of slice p's colour in the chart window: their count and centre.
struct ColourSpread {
    // While the pixels are read, x and y hold sums; they become the centre at the end.
    int count = 0;
    double x = 0, y = 0;
};
// Compares exact colours, so a pixel blended with its neighbour does not count. When the colour is
// not found, the count and the centre stay 0.
ColourSpread SpreadOf(HWND window, COLORREF colour) {
    const vxp::testing::Pixels pixels = vxp::testing::ReadPixels(window);
    ColourSpread spread;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.At(x, y) == colour) {
                ++spread.count;
                spread.x += x;
                spread.y += y;
            }
    if (spread.count) {
        spread.x /= spread.count;
        spread.y /= spread.count;
    }
    return spread;
}

TEST_F(PieInputTest, ADoubleClickOnALabelExplodesItsSliceAndASecondRestoresIt) {
    struct Case {
        int explodeMode;
        BOOL subsetMajor;
        int subset;  // the subset shown when clicking
    };
    // Both explode modes run with both data orders, because the exploded state has to land on the
    // right slice and subset in either order.
    const Case cases[] = {
        {VXEX_ALLSUBSETS, TRUE, 2}, {VXEX_ALLSUBSETS, FALSE, 2}, {VXEX_SUBSET, TRUE, 2}, {VXEX_SUBSET, FALSE, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.explodeMode << " subset-major " << c.subsetMajor);
        PieChart& pie = Pie(2, false);
        pie.m_bSubsetMajor = c.subsetMajor;
        VXnset(chartHandle, VXP_nEXPLODEONDBLCLK, c.explodeMode);
        Rebuild();
        // Shown by a page as every later picture is, which keeps the layout.
        Scroll(SB_THUMBPOSITION, 3 - c.subset);
        // With two subsets, 3 minus the subset is the other one. Going there and back makes both
        // steps real ones.
        Scroll(SB_THUMBPOSITION, c.subset);
        UpdateWindow(chartHandle);
        constexpr int kSlice = 1;
        const COLORREF colour = pie.m_acrSubsetColors.GetAt(kSlice);
        const ColourSpread before = SpreadOf(chartHandle, colour);
        // The comparison of centres needs a slice that is well visible; a few stray pixels would
        // make the centre meaningless.
        ASSERT_GT(before.count, 100);
        // The centre of the slice's label, in client pixels: the label moves
        // out with its slice.
        const auto label = [&] {
            POINT at{};
            // Index -1 without a buffer asks for the number of spots, and the other calls each
            // fetch one. The list is read afresh on every call because the label moves with its
            // slice.
            for (int i = 0; i < VXgethotspotdata(chartHandle, VXHA_LABEL, -1, nullptr); ++i) {
                VXHOTSPOT spot{};
                VXgethotspotdata(chartHandle, VXHA_LABEL, i, &spot);
                if (spot.nType == VXHS_POINT && spot.nIndex1 == kSlice)
                    at = {(spot.rcArea.left + spot.rcArea.right) / 2, (spot.rcArea.top + spot.rcArea.bottom) / 2};
            }
            EXPECT_NE(at.x, 0) << "the label is a hot spot";
            return at;
        };
        vxp::testing::DoubleClick(chartHandle, label());
        RunUntilIdle();
        UpdateWindow(chartHandle);
        const ColourSpread exploded = SpreadOf(chartHandle, colour);
        // The centre of the slice's pixels has to move by more than 5 pixels, which a changed edge
        // alone would not bring about.
        EXPECT_GT(std::hypot(exploded.x - before.x, exploded.y - before.y), 5.0) << "pulled out";
        EXPECT_TRUE(pie.SliceExploded(kSlice));
        EXPECT_TRUE(pie.m_bCustomized);
        // The state is checked on the other subset and the pie is then paged back, because the
        // second double-click has to hit the label on the subset where the first one did.
        if (c.explodeMode == VXEX_ALLSUBSETS) {
            Scroll(SB_THUMBPOSITION, 3 - c.subset);
            EXPECT_TRUE(pie.SliceExploded(kSlice)) << "on the other subset too";
            Scroll(SB_THUMBPOSITION, c.subset);
        } else {
            Scroll(SB_THUMBPOSITION, 3 - c.subset);
            EXPECT_FALSE(pie.SliceExploded(kSlice)) << "on this subset only";
            Scroll(SB_THUMBPOSITION, c.subset);
        }
        // The label is looked up again, since it now lies further out and the first position may
        // miss it.
        vxp::testing::DoubleClick(chartHandle, label());
        RunUntilIdle();
        UpdateWindow(chartHandle);
        const ColourSpread restored = SpreadOf(chartHandle, colour);
        // The same number of pixels and the same centre mean that the slice is back exactly where
        // it was, not merely near it.
        EXPECT_EQ(restored.count, before.count);
        EXPECT_DOUBLE_EQ(restored.x, before.x);
        VXdestroy(chartHandle);
    }
}

TEST_F(PieInputTest, OtherDoubleClicksGetTheCommonHandling) {
    struct Case {
        const char* what;
        int explodeMode, focusMode;
        bool onLabel;
    };
    // Each row takes away one condition for exploding: the mode, the mouse's share in the focus
    // setting, or the hit on a label.
    const Case cases[] = {
        {"no explode mode", VXEX_OFF, VXFK_ALL, true},
        {"keys only", VXEX_SUBSET, VXFK_NONE, true},
        {"a slice, not its label", VXEX_SUBSET, VXFK_ALL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PieChart& pie = Pie(1, false);
        pie.m_bAllowCustomize = FALSE;
        VXnset(chartHandle, VXP_nEXPLODEONDBLCLK, c.explodeMode);
        VXnset(chartHandle, VXP_bDATAHOTSPOTS, 1);
        VXnset(chartHandle, VXP_bPOINTHOTSPOTS, 1);
        pie.m_nFocusKeyMode = c.focusMode;
        Rebuild();
        const CHotSpotArray& list = c.onLabel ? pie.m_aLabelHotSpots : pie.m_aHotSpots;
        VXHOTSPOT spot{};
        ASSERT_TRUE(list.GetAt(0, &spot));
        POINT at = {(spot.rcArea.left + spot.rcArea.right) / 2, (spot.rcArea.top + spot.rcArea.bottom) / 2};
        if (!c.onLabel) {
            // A slice's hot spot is a region, so the click goes to the middle of the region's
            // bounding box rather than of rcArea.
            RECT box{};
            GetRgnBox(list.GetRegion(0), &box);
            at = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        }
        SendMessage(chartHandle, WM_LBUTTONDBLCLK, 0, MAKELPARAM(at.x, at.y));
        // Exploding a slice would put its offset into this array, so an empty array shows that
        // none was pulled out. The host must still get the ordinary double-click notification,
        // exactly once.
        EXPECT_EQ(pie.m_afYData.GetSize(), 0) << "nothing exploded";
        EXPECT_EQ(CodesAmong({VXWN_LBUTTONDBLCLK}).size(), 1u);
        VXdestroy(chartHandle);
    }
}

TEST_F(PieInputTest, ALegendHitOverridesAnImageRectangleAndATableCellAnswersAtOnce) {
    PieChart& pie = Pie(1, false);
    // The lists from the build are emptied so that the rectangles added here are the only ones
    // that can be hit.
    pie.m_aHotSpots.RemoveAll();
    pie.m_aLegendHotSpots.RemoveAll();
    pie.m_aLabelHotSpots.RemoveAll();
    pie.m_aLegendHotSpots.Add(0, 0, 50, 50, VXHS_SUBSET, 7, 0);
    struct Case {
        int type;
        int expected;
    };
    // At (10, 10) the image's rectangle and the legend's overlap. An annotation gives way to the
    // legend, while a table cell is reported itself. At (80, 80) the legend is out of reach and
    // either type is reported.
    for (const Case& c : {Case{VXHS_TABLEANNOTATION, VXHS_SUBSET}, Case{VXHS_TABLECELL, VXHS_TABLECELL}}) {
        pie.m_aHotSpots.RemoveAll();
        pie.m_aHotSpots.Add(0, 0, 100, 100, c.type, 1, 2);
        // The last hit is reset before each test, so that a result left from the one before cannot
        // pass for a new one.
        pie.m_hsLastHit.nType = 0;
        pie.HitTest(10, 10);
        EXPECT_EQ(pie.m_hsLastHit.nType, c.expected) << c.type;
        pie.m_hsLastHit.nType = 0;
        pie.HitTest(80, 80);
        EXPECT_EQ(pie.m_hsLastHit.nType, c.type) << "no legend there";
    }
    pie.m_aTitleHotSpots.Add(0, 0, 20, 20, VXHS_MAINTITLE, 0, 0);
    // The point lies in the title, the legend and the table cell that the loop left behind. A cell
    // already wins over the legend, so this shows that the titles come before both.
    pie.HitTest(5, 5);
    EXPECT_EQ(pie.m_hsLastHit.nType, VXHS_MAINTITLE) << "titles first";
}

TEST_F(PieInputTest, AFloatingTableDraggedPastTheEdgesStopsInsideTheImage) {
    PieChart& pie = Pie(1, false);
    pie.m_anTableWidth[0] = 80;
    pie.m_anTableHeight[0] = 40;
    pie.m_anTableCharWidth[0] = 4;
    pie.m_anTableX[0] = 50;
    pie.m_anTableY[0] = 50;
    // The table numbers here count from 1 and 0 means none, so 1 is the table at index 0. The grab
    // point is where inside the table the mouse holds it.
    pie.m_nTableMoving = 1;
    pie.m_ptTableGrab = {5, 5};
    SendMessage(chartHandle, WM_MOUSEMOVE, 0, MAKELPARAM(2000, 2000));
    // Without a limit the left edge would follow the mouse to 2000 - 5 = 1995. It stops where the
    // table's 80 units and one text width still fit, and vertically half a text height is kept
    // free.
    EXPECT_EQ(pie.m_anTableX[0], pie.m_nImageWidth - pie.m_nTextWidth - 80) << "a text width before the edge";
    EXPECT_EQ(pie.m_anTableY[0], pie.m_nImageHeight - pie.m_nTextHeight / 2 - 40);
    SendMessage(chartHandle, WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));
    // The mouse at 0 would put the table at -5, and the same distances as on the far side hold it
    // inside.
    EXPECT_EQ(pie.m_anTableX[0], pie.m_nTextWidth);
    EXPECT_EQ(pie.m_anTableY[0], pie.m_nTextHeight / 2);
    EXPECT_EQ(CodesAmong({VXWN_MOUSEMOVE}).size(), 2u);
    pie.m_nTableMoving = 0;
    // Sized from where the last image drew it.
    pie.m_rcTables[0] = {pie.m_anTableX[0], pie.m_anTableY[0], pie.m_anTableX[0] + 80, pie.m_anTableY[0] + 40};
    pie.m_nTableSizingRight = 1;
    // The mouse is 10 units right of the table's left edge, which would leave a width of 10. The
    // least width is fifteen characters of 4 units, so 60 is stored.
    SendMessage(chartHandle, WM_MOUSEMOVE, 0, MAKELPARAM(pie.m_anTableX[0] + 10, 0));
    EXPECT_EQ(pie.m_anTableFloatWidth[0], 15 * 4) << "room for fifteen characters";
    pie.m_nTableSizingRight = 0;
}

}  // namespace
