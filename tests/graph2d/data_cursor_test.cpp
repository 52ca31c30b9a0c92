// The data cursor as a host's window shows it: each mode's shape inverted
// on the window and put back by the erase, the prompt of its point, the
// move notification, the prompt text of any point of the plot and the
// double click's popup of it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/window_host.h"
#include "graph2d/interact/prompt_values.h"
#include "graph2d/model/base_grph.h"
#include "platform/gdi/surface.h"
#include "platform/testing/test_interface.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxp::testing::Pixels;
using vxp::testing::ReadPixels;
using vxp::testing::RunUntilIdle;

// Both are counts; the tests address points by zero-based index, so subset 1 with point index 4 is
// the fifth point of the second subset.
constexpr int kSubsets = 3, kPoints = 10;
// The operation codes handed to DrawCursor: one shows the cursor at the stored subset and point,
// the other takes it off the window again.
constexpr int kMove = 1, kErase = 2;
constexpr COLORREF kFace = RGB(0xC0, 0xC0, 0xC0), kLight = RGB(0xFF, 0xFF, 0xFF);

// Applying it twice gives the colour back, 0xC0 becoming 0x3F and then 0xC0 again, which is why a
// cursor drawn by inversion can be erased by inversion.
COLORREF Inverse(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

class DataCursorTest : public vx::testing::WindowHost {
protected:
    // A Graph of 3 subsets over 10 points, point 5 of subset 1 at 12.345,
    // with the Y range 0 to 50, in a 640 x 480 window; `settings` are the
    // test's.
    BaseGrph& Chart(const std::function<void(HWND)>& settings = nullptr, int type = VXOT_GRAPH) {
        // The cast is to a reference, so a chart of another class throws here instead of handing
        // the test a null pointer.
        auto& g = dynamic_cast<BaseGrph&>(MakeChart(type));
        MoveWindow(recorder, 0, 0, 700, 560, TRUE);
        MoveWindow(chartHandle, 0, 0, 640, 480, TRUE);
        VXnset(chartHandle, VXP_nSUBSETS, kSubsets);
        VXnset(chartHandle, VXP_nPOINTS, kPoints);
        std::vector<float> y, x;
        for (int s = 0; s < kSubsets; ++s)
            for (int p = 0; p < kPoints; ++p) {
                // Values run subset by subset: 10 to 12, 20 to 22 and 30 to 32, all within the 0
                // to 50 range. Only subset 1 has the odd value, at index 4.
                y.push_back(s == 1 && p == 4 ? 12.345f : float(10 + 10 * s + p % 3));
                // X is the index plus one, so index 4 reads 5 whether a chart uses this array or,
                // as the Graph does, the point's place.
                x.push_back(float(p + 1));
            }
        VXvset(chartHandle, VXP_afYDATA, y.data(), int(y.size()));
        if (type != VXOT_GRAPH) VXvset(chartHandle, VXP_afXDATA, x.data(), int(x.size()));
        VXnset(chartHandle, VXP_nYRANGEMODE, VXRM_MINMAX);
        const double low = 0.0, high = 50.0;
        VXvset(chartHandle, VXP_dYMANUALMIN, &low, 1);
        VXvset(chartHandle, VXP_dYMANUALMAX, &high, 1);
        // The float nearest 12.345 lies slightly above it, so two decimals print 12.35 and not
        // 12.34.
        VXnset(chartHandle, VXP_nPRECISION, 2);
        VXnset(chartHandle, VXP_bDATAHOTSPOTS, TRUE);
        // The test's settings come after the defaults and before the initialization, so they can
        // override any of the values above and still take part in the layout.
        if (settings) settings(chartHandle);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        // The window is painted and its messages are drained before returning, because the tests
        // read pixels and plotted coordinates at once.
        InvalidateRect(chartHandle, nullptr, FALSE);
        UpdateWindow(chartHandle);
        RunUntilIdle();
        // The separators are fixed after the initialization, so the expected texts do not depend
        // on what the chart held until then.
        std::strcpy(g.m_szListSep.data(), ", ");
        std::strcpy(g.m_szDecimal.data(), ".");
        // Notifications recorded while the chart was built are dropped, so a test counts only what
        // it causes itself.
        received.clear();
        return g;
    }
    // The cursor on point 5 of subset 1 in `mode`.
    void PutCursor(BaseGrph& g, int mode, int prompt = 0) {
        g.m_nCursorMode = mode;
        g.m_nPromptStyle = prompt;
        g.m_nCursorSubsetIndex = 1;
        g.m_nCursorPointIndex = 4;
        // The indices must be stored before this call, since DrawCursor takes its target from the
        // members. The DC is null, yet the tests find the result on the chart's window.
        g.DrawCursor(HDC(), kMove);
    }
    int Moves() const { return int(CodesAmong({VXWN_CURSORMOVE}).size()); }
};

// Every pixel of the rectangle [left, right) x [top, bottom) is the inverse
// of what it was, and every other pixel the same.
void ExpectInvertedOnly(const Pixels& before, const Pixels& after, std::vector<RECT> shapes) {
    // Wrong pixels are counted and checked once, so a misplaced shape gives one failure instead of
    // thousands.
    int wrong = 0;
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x) {
            bool inside = false;
            // A pixel covered by several rectangles is still expected to be inverted once, so
            // overlapping shapes must be split by the caller. With an empty list the two images
            // must be equal.
            for (const RECT& r : shapes) inside = inside || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
            const COLORREF want = inside ? Inverse(before.At(x, y)) : before.At(x, y);
            wrong += after.At(x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(DataCursorTest, EachModeInvertsItsShapeAndTheEraseGivesThePixelsBack) {
    for (int mode : {VXCM_POINTLINE, VXCM_POINTCROSS, VXCM_POINTBOX}) {
        SCOPED_TRACE(mode);
        BaseGrph& g = Chart();
        const Pixels before = ReadPixels(chartHandle);
        PutCursor(g, mode);
        // The coordinates read next describe a shown cursor, so the test stops here if none was
        // drawn.
        ASSERT_TRUE(g.m_bCursorDrawn);
        const int vx = g.m_nCursorVX, hy = g.m_nCursorHY;
        // The type is cleared first, so a data point found below must come from this HitTest call
        // and not from an earlier hit.
        g.m_hsLastHit.nType = 0;
        g.HitTest(vx, hy);
        EXPECT_EQ(g.m_hsLastHit.nType, VXHS_DATAPOINT) << "on the plotted point";
        EXPECT_EQ(g.m_hsLastHit.nIndex1, 1);
        EXPECT_EQ(g.m_hsLastHit.nIndex2, 4);
        std::vector<RECT> shapes;
        if (mode == VXCM_POINTBOX) {
            // The right and bottom edges are exclusive, so the box is 11 pixels square with the
            // point in its middle: for x = 100 it covers 95 to 105.
            shapes.push_back({vx - 5, hy - 5, vx + 6, hy + 6});
        } else if (mode == VXCM_POINTLINE) {
            shapes.push_back({vx, g.m_nCursorVTop, vx + 1, g.m_nCursorVBottom});
        } else {
            // The lines cross at one pixel, inverted twice.
            shapes.push_back({vx, g.m_nCursorVTop, vx + 1, hy});
            // The lower arm starts one pixel below the crossing and the horizontal arms stop short
            // of it, so the crossing is expected to keep its colour.
            shapes.push_back({vx, hy + 1, vx + 1, g.m_nCursorVBottom});
            shapes.push_back({g.m_nCursorHLeft, hy, vx, hy + 1});
            shapes.push_back({vx + 1, hy, g.m_nCursorHRight, hy + 1});
        }
        if (mode != VXCM_POINTBOX) {
            // The local variable vx does not hide the namespace here, because the lookup of a name
            // before :: ignores variables. The line starts at the top of the first shown axis, not
            // at the plot's own top.
            EXPECT_EQ(g.m_nCursorVTop, g.m_arcAxisArea[vx::ShownPos(0)].top);
            EXPECT_EQ(g.m_nCursorVBottom, g.m_rcPlot.bottom);
        }
        ExpectInvertedOnly(before, ReadPixels(chartHandle), shapes);
        g.DrawCursor(HDC(), kErase);
        EXPECT_FALSE(g.m_bCursorDrawn);
        ExpectInvertedOnly(before, ReadPixels(chartHandle), {});
        VXdestroy(chartHandle);
    }
    // The loop destroyed its last chart, so the fixture must not keep the dead window's handle.
    chartHandle = HWND();
}

TEST_F(DataCursorTest, ARepaintPutsTheCursorBack) {
    BaseGrph& g = Chart();
    PutCursor(g, VXCM_POINTBOX);
    const Pixels shown = ReadPixels(chartHandle);
    // The repaint is compared with the image that already has the box. A paint that lost the
    // cursor, or inverted the box once too often, would leave 11 x 11 pixels different.
    InvalidateRect(chartHandle, nullptr, FALSE);
    UpdateWindow(chartHandle);
    ExpectInvertedOnly(shown, ReadPixels(chartHandle), {});
}

TEST_F(DataCursorTest, TheCursorPromptShowsThePointsValues) {
    BaseGrph& g = Chart();
    const Pixels before = ReadPixels(chartHandle);
    PutCursor(g, VXCM_POINTLINE, 3);
    EXPECT_EQ(g.m_dCursorX, 5.0) << "the point's place in the image";
    EXPECT_FLOAT_EQ(float(g.m_dCursorY), 12.345f);
    // The cursor's prompt ends in blanks, which GetPromptText does not add for the same point.
    EXPECT_EQ(vx::prompt::CursorPromptText(g, false), "5.00, 12.35        ");
    // The text is built from the separator buffers at each call, so the change shows without a
    // redraw. Only the decimal sign changes; the list separator stays a comma and a blank.
    std::strcpy(g.m_szDecimal.data(), ",");
    EXPECT_EQ(vx::prompt::CursorPromptText(g, false), "5,00, 12,35        ");
    const Pixels after = ReadPixels(chartHandle);
    int text = 0;
    // Changed pixels are counted against a low threshold, as the exact glyph shapes depend on the
    // font.
    for (int y = 3; y < 15; ++y)
        for (int x = 6; x < 60; ++x) text += after.At(x, y) != before.At(x, y);
    EXPECT_GT(text, 20) << "written from (6, 3)";
}

TEST_F(DataCursorTest, AMoveIsReportedWhenThePointOrSubsetChanged) {
    // With five points on the page, indices 0 to 4 are in view, so index 4 is the last that can
    // show a cursor.
    BaseGrph& g = Chart([](HWND h) { VXnset(h, VXP_nPOINTSPERPAGE, 5); });
    g.m_nCursorMode = VXCM_POINTCROSS;
    // The stored indices are still 0 and 0, so nothing has changed and no notification is due
    // although the cursor is drawn.
    g.DrawCursor(HDC(), kMove);
    EXPECT_EQ(Moves(), 0) << "the first move to (0, 0)";
    PutCursor(g, VXCM_POINTCROSS);
    g.DrawCursor(HDC(), kMove);
    EXPECT_EQ(Moves(), 1) << "the same point twice";
    // Index 8 is off the page: the cursor disappears, but the changed point still counts as a move
    // and raises the total from 1 to 2.
    g.m_nCursorPointIndex = 8;
    g.DrawCursor(HDC(), kMove);
    EXPECT_FALSE(g.m_bCursorDrawn) << "beyond the page";
    EXPECT_EQ(Moves(), 2);
}

TEST_F(DataCursorTest, APromptTextGivesTheValuesAtAPoint) {
    struct Case {
        const char* what;
        int type;
        std::function<void(HWND)> settings;
        std::function<POINT(BaseGrph&)> at;
        double x, y;  // the values the text reads, to the last pixel's worth
    };
    // The cursor is drawn only to learn the point's pixel. This also sets the prompt style to 0,
    // so the style under test must be set afterwards.
    auto onPoint = [this](BaseGrph& g) {
        PutCursor(g, VXCM_POINTBOX);
        return POINT{g.m_nCursorVX, g.m_nCursorHY};
    };
    auto polarCentre = [](BaseGrph& g) {
        const RECT& c = g.m_rcPolarPlot;
        return POINT{(c.left + c.right) / 2, (c.top + c.bottom) / 2};
    };
    const std::vector<Case> cases = {
        {"a Graph's data point", VXOT_GRAPH, nullptr, onPoint, 5.0, 12.345},
        {"the Smith chart's centre: resistance 1, reactance 0", VXOT_PGRAPH,
         [](HWND h) { VXnset(h, VXP_nPOLARMODE, 1); }, polarCentre, 1.0, 0.0},
        {"straight above the polar centre: 90 degrees less the zero angle", VXOT_PGRAPH,
         [](HWND h) { VXnset(h, VXP_nZEROANGLE, 30); },
         [&](BaseGrph& g) {
             // Window y grows downwards, so subtracting goes up. A quarter of the height is half
             // the radius, and the angle is 90 - 30 = 60; the value -1 marks the radius as
             // unchecked.
             POINT p = polarCentre(g);
             p.y -= (g.m_rcPolarPlot.bottom - g.m_rcPolarPlot.top) / 4;
             return p;
         },
         60.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = Chart(c.settings, c.type);
        POINT at = c.at(g);
        g.m_nPromptStyle = 3;
        // The buffer starts with a text of its own, so an untouched buffer cannot pass for a
        // result.
        char text[BaseGrph::kPromptTextSize] = "x";
        ASSERT_TRUE(g.GetPromptText(&at, text));
        char* rest = nullptr;
        EXPECT_NEAR(std::strtod(text, &rest), c.x, 0.5) << text;
        // This must hold before the second number is read, since it proves that two characters can
        // be skipped after the first.
        ASSERT_EQ(std::string(rest).substr(0, 2), ", ");
        if (c.y >= 0) {
            EXPECT_NEAR(std::strtod(rest + 2, nullptr), c.y, 0.05) << text;
        }
        // A pixel is worth at least 50 / 480, about 0.1, in Y, so the exact text shows that the
        // point's own value is given and not the one under the pixel.
        if (c.type == VXOT_GRAPH) {
            EXPECT_STREQ(text, "5.00, 12.35");
        }
        VXdestroy(chartHandle);
    }
    chartHandle = HWND();
}

// With a date X axis the X part is the date text of the serial value.
TEST_F(DataCursorTest, ADateAxisPromptsTheDate) {
    BaseGrph& g = Chart([](HWND h) { VXnset(h, VXP_nDATEMODE, 1); }, VXOT_SGRAPH);
    PutCursor(g, VXCM_POINTBOX);
    POINT at{g.m_nCursorVX, g.m_nCursorHY};
    // The style is set after PutCursor, which resets it to 0. Style 1 gives the X part alone, so
    // the whole text can be compared with the date.
    g.m_nPromptStyle = 1;
    char text[BaseGrph::kPromptTextSize] = "x";
    ASSERT_TRUE(g.GetPromptText(&at, text));
    EXPECT_EQ(std::string(text), g.ExportDateText(5.0, FALSE));
    // Guards against both sides falling back to the plain number, which would satisfy the
    // comparison above.
    EXPECT_NE(std::string(text), "5.00");
}

TEST_F(DataCursorTest, NoPromptOutsideThePlot) {
    BaseGrph& g = Chart();
    POINT corner{1, 1};
    char text[BaseGrph::kPromptTextSize] = "x";
    EXPECT_FALSE(g.GetPromptText(&corner, text));
    // A refused prompt also empties the caller's buffer, so the initial text must be gone.
    EXPECT_STREQ(text, "");
}

// The double click's popup: one raised grey item with the prompt, the
// host's double-click notification left out.  The item's image is the
// item alone: its dark right and bottom edges lie just outside it, on the
// menu window's frame.
TEST_F(DataCursorTest, ADoubleClickShowsThePromptAsARaisedGreyItem) {
    for (int style : {3, 0}) {
        SCOPED_TRACE(style);
        BaseGrph& g = Chart([](HWND h) { VXnset(h, VXP_bPROMPTONDBLCLK, TRUE); });
        g.m_nPromptStyle = style;
        const POINT at{(g.m_rcPlot.left + g.m_rcPlot.right) / 2, (g.m_rcPlot.top + g.m_rcPlot.bottom) / 2};
        // The record of shown menus grows over the loop, so the count is taken first and exactly
        // one more is expected.
        const size_t shown = vxp::testing::PopupMenusShown().size();
        // The answer must be queued before the message is sent, because the menu is tracked while
        // the double click is handled. No value stands for a menu closed without a choice.
        vxp::testing::AnswerNextPopupMenu(std::nullopt);
        SendMessage(chartHandle, WM_LBUTTONDBLCLK, 0, MAKELPARAM(at.x, at.y));
        RunUntilIdle();
        ASSERT_EQ(vxp::testing::PopupMenusShown().size(), shown + 1);
        EXPECT_TRUE(CodesAmong({VXWN_LBUTTONDBLCLK}).empty());
        EXPECT_EQ(g.m_menuCaption.GetSafeHmenu(), HMENU()) << "destroyed after tracking";
        const auto& menu = vxp::testing::PopupMenusShown().back();
        ASSERT_TRUE(menu.image);
        const int w = menu.image->Width(), h = menu.image->Height();
        auto at_ = [&](int x, int y) { return vxp::gdi::PixelToColor(menu.image->Pixel(x, y)); };
        if (style == 0) {
            EXPECT_LE(w, 2) << "an empty prompt is an item of no width";
            // The continue skips the destruction at the end of the loop, so the chart is destroyed
            // here.
            VXdestroy(chartHandle);
            continue;
        }
        ASSERT_GT(w, 20);
        ASSERT_GT(h, 8);
        // The last column is left out, as the light top edge is checked only up to the corner.
        for (int x = 0; x < w - 1; ++x) EXPECT_EQ(at_(x, 0), kLight) << "the top edge at " << x;
        EXPECT_EQ(at_(0, 1), kLight) << "the left edge";
        int face = 0, ink = 0;
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                face += at_(x, y) == kFace;
                ink += at_(x, y) == RGB(0, 0, 0);
            }
        // The outermost pixels are excluded, and the face must fill more than half of the rest;
        // the text and its smoothing may take the remainder.
        EXPECT_GT(face, (w - 2) * (h - 2) / 2);
        EXPECT_GT(ink, 10) << "the text in black";
        VXdestroy(chartHandle);
    }
    chartHandle = HWND();
}

}  // namespace
