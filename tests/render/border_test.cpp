/*
 * Draws chart and table frames into a memory canvas and checks single pixels on the edge, in the
 * fill, in the shadow and in the bevel. The pass number given to vx::DrawBevelFrame decides which
 * of these parts appear. Over a styled desk a shadow is not drawn at once but recorded as strips
 * in the chart's area table, the one PaintBackground works from, so those tests read the table
 * instead of pixels. The last two tests cover the margins around the plots and the empty image.
 */
#include "render/borders.h"

#include <gtest/gtest.h>

#include "drawing_test_support.h"
#include "frame/rbase_ent.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "platform/kernel/handle_table.h"
#include "render/backgrounds.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGray = 0x808080;
constexpr RECT kFrame{20, 20, 150, 150};

// Fill, outline, shadow and desk have colours of their own, so the colour of a pixel tells which
// part drew it.
class BorderTest : public ::testing::Test {
protected:
    BorderTest() {
        vxtest::SetUnscaled(chart, 200, 200);
        chart.m_crGraphBack = kGreen;
        chart.m_crGraphFore = kBlue;
        chart.m_crShadow = kGray;
        chart.m_crDeskBack = kWhite;
        chart.m_nThinLineWidth = 1;
    }
    ~BorderTest() override { EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects_); }

    void Frame(int style, int pass = vx::kChartBackgroundPass, BOOL outlineWhenMarked = FALSE, BOOL border = TRUE) {
        chart.m_nBorderStyle = style;
        chart.m_nShadowDepthX = chart.m_nShadowDepthY = style == VXBS_SHADOW ? 6 : 0;
        vx::DrawBevelFrame(chart, pass, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom, FALSE, canvas.dc(), 0,
                           outlineWhenMarked, border);
    }
    COLORREF At(int x, int y) const { return canvas.At(x, y); }

    vxtest::Canvas canvas{200, 200};
    size_t objects_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    RBaseEnt chart;
};

TEST_F(BorderTest, EachBorderStyle) {
    const struct {
        int style;
        COLORREF leftEdge, inside, belowShadow, bevelTop, bevelBottom;
    } cases[] = {
        {VXBS_SHADOW, kBlue, kGreen, kGray, kWhite, kGray},
        {VXBS_THINLINE, kBlue, kGreen, kWhite, kWhite, kWhite},
        {VXBS_NONE, kGreen, kGreen, kWhite, kWhite, kWhite},
        {VXBS_INSET, 0x505050, kGreen, kWhite, 0x505050, 0xE1E1E1},
    };
    for (const auto& c : cases) {
        canvas.dc()->FillSolidRect(0, 0, 200, 200, kWhite);
        Frame(c.style);
        SCOPED_TRACE(c.style);
        // The inset bevel lies outside the frame, at column 19; an outline is on column 20, and
        // without a border column 21 is fill.
        EXPECT_EQ(At(c.style == VXBS_INSET ? 19 : (c.style == VXBS_NONE ? 21 : 20), 80), c.leftEdge);
        EXPECT_EQ(At(80, 80), c.inside);
        EXPECT_EQ(At(100, 153), c.belowShadow) << "drop shadow, two pixels further on an unscaled image";
        EXPECT_EQ(At(80, 19), c.bevelTop);
        EXPECT_EQ(At(80, 151), c.bevelBottom);
        // The outline runs from 20 to 150 inclusive, 131 pixels a side. The corners are shared, so
        // it has 4 x 131 - 4 = 520 pixels, which is 4 x 130.
        EXPECT_EQ(canvas.Count(RECT{0, 0, 200, 200}, kBlue), c.style == VXBS_SHADOW || c.style == VXBS_THINLINE ? 4 * 130 : 0);
    }
}

// The inset bevel is a fixed share of the logical width for print and
// export, and about two pixels wide for a chart shown in its own window.
TEST_F(BorderTest, InsetBevelIsWiderOnScreen) {
    constexpr char kClass[] = "BorderTestWindow";
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = kClass;
    RegisterClass(&wc);
    const HWND host = CreateWindowEx(0, kClass, "", WS_POPUP, 0, 0, 50, 50, HWND(), HMENU(), HINSTANCE(), nullptr);
    const struct {
        const char* what;
        bool chartWindow, hostWindow, wideBevel;
    } cases[] = {
        {"no window: export bevel", false, false, false},
        {"a host window alone is not the chart's", false, true, false},
        {"the chart's own window", true, false, true},
    };
    for (const auto& c : cases) {
        RBaseEnt shown;
        vxtest::SetScaled(shown, 500, 500);
        shown.m_crGraphBack = kGreen;
        shown.m_nBorderStyle = VXBS_INSET;
        shown.m_hWndHost = c.hostWindow ? host : HWND();
        if (c.chartWindow) {
            // Created without being shown; a hidden window of the chart's own is enough for the
            // wide bevel.
            ASSERT_TRUE(shown.CreateEx(0, kClass, "", WS_POPUP, 0, 0, 500, 500, HWND(), HMENU()));
        }
        vxtest::Canvas screen(500, 500);
        screen.dc()->SetMapMode(MM_ANISOTROPIC);
        // Ten units a pixel: the frame from 1000 to 3000 covers pixels 100 to 300. The probes at
        // 98 and 302 lie two pixels outside it, where the wide bevel reaches and the export bevel
        // does not.
        screen.dc()->SetWindowExt(5000, 5000);
        screen.dc()->SetViewportExt(500, 500);
        vx::DrawBevelFrame(shown, vx::kChartBackgroundPass, 1000, 1000, 3000, 3000, FALSE, screen.dc(), 0, FALSE, TRUE);
        // GetPixel takes logical coordinates, so the mapping goes back to pixels before reading.
        screen.dc()->SetMapMode(MM_TEXT);
        EXPECT_EQ(screen.At(150, 150), kGreen) << c.what;
        EXPECT_EQ(screen.At(98, 200), c.wideBevel ? 0x505050 : kWhite) << c.what;
        EXPECT_EQ(screen.At(200, 302), c.wideBevel ? 0xE1E1E1 : kWhite) << c.what;
        // The host window belongs to the test and outlives this chart, so the chart lets go of it
        // before being destroyed.
        shown.m_hWndHost = HWND();
    }
    DestroyWindow(host);
}

TEST_F(BorderTest, BorderPassesOnlyOutline) {
    Frame(VXBS_THINLINE, vx::kChartBorderPass);
    EXPECT_EQ(At(20, 80), kBlue);
    EXPECT_EQ(At(80, 80), kWhite);
    canvas.dc()->FillSolidRect(0, 0, 200, 200, kWhite);
    Frame(VXBS_THINLINE, vx::kChartBorderPass, FALSE, FALSE);
    EXPECT_EQ(canvas.CountNot(RECT{0, 0, 200, 200}, kWhite), 0) << "no border asked";
    // The shadow-only pass draws the shadow and nothing else.
    Frame(VXBS_SHADOW, vx::kShadowOnlyPass);
    EXPECT_EQ(At(100, 153), kGray);
    EXPECT_EQ(At(80, 80), kWhite);
    canvas.dc()->FillSolidRect(0, 0, 200, 200, kWhite);
    Frame(VXBS_SHADOW, vx::kBorderWithoutShadowPass);
    EXPECT_EQ(At(100, 153), kWhite);
    EXPECT_EQ(At(20, 80), kBlue);
}

// With the styles on, a graph colour equal to the marker leaves the fill to the background
// painting, so the frame must not cover it. Nothing is drawn unless outlineWhenMarked asks for the
// outline.
TEST_F(BorderTest, MarkedFillIsOnlyOutlined) {
    chart.m_bBitmapGradients = TRUE;
    chart.m_crGraphBack = vx::kStyledBackground;
    Frame(VXBS_THINLINE, vx::kChartBackgroundPass, FALSE, TRUE);
    EXPECT_EQ(canvas.CountNot(RECT{0, 0, 200, 200}, kWhite), 0);
    Frame(VXBS_THINLINE, vx::kChartBackgroundPass, TRUE, TRUE);
    EXPECT_EQ(At(20, 80), kBlue);
    EXPECT_EQ(At(80, 80), kWhite);
    // Without the styles the marker falls back to the desk colour.
    chart.m_bBitmapGradients = FALSE;
    chart.m_crDeskBack = kRed;
    Frame(VXBS_THINLINE);
    EXPECT_EQ(At(80, 80), kRed);
}

TEST_F(BorderTest, ShadowOverAStyledDeskBecomesStrips) {
    vxtest::SetScaled(chart, 500, 500);  // ten units a pixel
    chart.m_bBitmapGradients = TRUE;
    chart.m_crDeskBack = vx::kStyledBackground;
    chart.m_nGradientStyle = 1;
    chart.m_nBorderStyle = VXBS_SHADOW;
    chart.m_nShadowDepthX = chart.m_nShadowDepthY = 100;
    // The strips go into the chart's area table, so the metafile just serves as a target and its
    // content is dropped.
    CMetaFileDC meta;
    meta.Create();
    vx::DrawBevelFrame(chart, vx::kChartBackgroundPass, 1000, 1000, 3000, 3000, FALSE, &meta, 0, FALSE, TRUE);
    DeleteMetaFile(meta.Close());
    ASSERT_EQ(chart.m_nBackAreas, 2);
    const BACKAREA& bottom = chart.m_aBackAreas[0];
    const BACKAREA& right = chart.m_aBackAreas[1];
    EXPECT_EQ(bottom.nStyle, vx::kChartBottomStrip);
    EXPECT_EQ(right.nStyle, vx::kChartRightStrip);
    // Depths shrink to 80 and 70 units over styled surfaces, then everything
    // is scaled to target pixels.
    EXPECT_EQ(bottom.nLeft, 107);
    // The left edge is (1000 + 70) / 10 = 107 and the bottom (3000 + 80) / 10 = 308.
    EXPECT_EQ(bottom.nTop, 300);
    EXPECT_EQ(bottom.nBottom, 308);
    EXPECT_EQ(right.nLeft, 300);
    EXPECT_EQ(right.nTop, 108);
    // The right strip starts at (1000 + 80) / 10 = 108 and ends one row above the bottom strip's
    // 300. Edges are inclusive, so a shared row would be blended twice in the corner.
    EXPECT_EQ(right.nBottom, 299);
}

TEST_F(BorderTest, ManyShadowedTablesFillTheAreaTableAndStop) {
    chart.m_bBitmapGradients = TRUE;
    chart.m_crDeskBack = vx::kStyledBackground;
    chart.m_nBackBitmapStyle = 2;
    for (int i = 0; i < vx::kTableAnnotationCount; ++i) {
        chart.m_anTableBorder[size_t(i)] = VXBS_SHADOW;
        chart.m_anTableLocation[size_t(i)] = 2;  // around the plot: the desk shows through
        chart.m_anTableShadowX[size_t(i)] = chart.m_anTableShadowY[size_t(i)] = 4;
        vx::DrawBevelFrame(chart, vx::kTableBackgroundPass, 10, 10, 50, 50, TRUE, canvas.dc(), i, FALSE, TRUE);
    }
    EXPECT_EQ(chart.m_nBackAreas, 30);
    EXPECT_EQ(chart.m_aBackAreas[0].nStyle, vx::kTableBottomStrip);
    // A table whose strips find no room goes without a shadow instead of falling back to a solid
    // one.
    EXPECT_EQ(canvas.Count(RECT{0, 0, 200, 200}, kGray), 0) << "no solid shadows under strips";
}

TEST_F(BorderTest, TableFrameStartsBelowTheHeader) {
    chart.m_anTableBorder[3] = VXBS_THINLINE;
    chart.m_anTableHeaderRows[3] = 2;
    chart.m_anTableRowHeight[3] = 10;
    chart.m_abTableHeaderColumn[3] = TRUE;
    chart.m_aTableColumnWidths[3].Add(30);
    chart.m_acrTableBack[3] = kRed;
    chart.m_acrTableFore[3] = kBlue;
    // The frame starts at column 20 + 30 = 50, past the header column, and at row 20 + 2 x 10 =
    // 40, below the two header rows.
    vx::DrawBevelFrame(chart, vx::kTableBackgroundPass, 20, 20, 150, 150, TRUE, canvas.dc(), 3, FALSE, TRUE);
    EXPECT_EQ(At(30, 30), kWhite) << "the header is not framed";
    EXPECT_EQ(At(50, 40), kBlue);
    EXPECT_EQ(At(60, 60), kRed);
    // Point-aligned placements keep their header column inside the frame.
    canvas.dc()->FillSolidRect(0, 0, 200, 200, kWhite);
    chart.m_anTableAxisPlacement[3] = 8;
    vx::DrawBevelFrame(chart, vx::kTableBackgroundPass, 20, 20, 150, 150, TRUE, canvas.dc(), 3, FALSE, TRUE);
    EXPECT_EQ(At(30, 60), kRed);
    // A table number outside the tables draws nothing.
    canvas.dc()->FillSolidRect(0, 0, 200, 200, kWhite);
    vx::DrawBevelFrame(chart, vx::kTableBackgroundPass, 20, 20, 150, 150, TRUE, canvas.dc(), 20, FALSE, TRUE);
    EXPECT_EQ(canvas.CountNot(RECT{0, 0, 200, 200}, kWhite), 0);
}

// The host's DC must come back with the pen and brush it had. The shadow is solid even over a
// styled desk, and no area is recorded. At depth 6 it ends before row 150 + 6 = 156; two pixels
// more would make that row gray.
TEST_F(BorderTest, HostTableFrameKeepsTheDcAndDrawsSolidShadows) {
    chart.m_bBitmapGradients = TRUE;
    chart.m_crDeskBack = vx::kStyledBackground;
    chart.m_nGradientStyle = 1;
    chart.m_anTableBorder[0] = VXBS_SHADOW;
    chart.m_anTableShadowX[0] = chart.m_anTableShadowY[0] = 6;
    chart.m_acrTableBack[0] = kGreen;
    chart.m_anTableLocation[0] = 2;
    HGDIOBJ pen = GetCurrentObject(canvas.dc()->GetSafeHdc(), OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(canvas.dc()->GetSafeHdc(), OBJ_BRUSH);
    vx::DrawTableFrame(chart, vx::kTableBackgroundPass, 20, 20, 150, 150, TRUE, canvas.dc(), 0, FALSE, TRUE);
    EXPECT_EQ(GetCurrentObject(canvas.dc()->GetSafeHdc(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(canvas.dc()->GetSafeHdc(), OBJ_BRUSH), brush);
    EXPECT_EQ(chart.m_nBackAreas, 0);
    EXPECT_EQ(At(100, 152), kGray) << "solid shadow without the two-pixel offset";
    EXPECT_EQ(At(100, 156), kWhite);
}

TEST(MarginTest, MarginsHideWhatLiesOutsideThePlot) {
    RBaseEntFields chart;
    vxtest::SetUnscaled(chart, 200, 200);
    chart.m_crDeskBack = kRed;
    chart.m_nBorderStyle = VXBS_THINLINE;
    // PaintMargins draws to m_pDataDC, so a metafile is put there for the call and then played
    // onto a white canvas. The pointer is cleared before the metafile DC goes out of scope. The
    // canvas is returned by pointer because it cannot be copied.
    auto paint = [&](bool second) {
        CMetaFileDC data;
        data.Create();
        chart.m_pDataDC = &data;
        // Two plots, as left, top, right, bottom. With the last argument false the second is
        // treated as margin, so (100, 130) is red. With it true, (150, 150) is red because the
        // lower plot ends at column 140, although the upper one reaches 150.
        vx::PaintMargins(chart, 50, 40, 150, 90, 60, 120, 140, 170, second);
        chart.m_pDataDC = nullptr;
        HMETAFILE hMeta = data.Close();
        auto canvas = std::make_unique<vxtest::Canvas>(200, 200);
        canvas->dc()->PlayMetaFile(hMeta);
        DeleteMetaFile(hMeta);
        return canvas;
    };
    auto one = paint(false);
    EXPECT_EQ(one->At(10, 10), kRed);
    EXPECT_EQ(one->At(100, 60), kWhite);
    EXPECT_EQ(one->At(160, 60), kRed);
    EXPECT_EQ(one->At(100, 130), kRed);
    auto two = paint(true);
    EXPECT_EQ(two->At(100, 60), kWhite);
    EXPECT_EQ(two->At(100, 100), kRed) << "between the two rectangles";
    EXPECT_EQ(two->At(100, 150), kWhite);
    EXPECT_EQ(two->At(150, 150), kRed);
    EXPECT_EQ(two->At(100, 180), kRed);

    // With the marker as desk colour no margin is painted, which keeps a styled desk visible.
    chart.m_crDeskBack = vx::kStyledBackground;
    auto none = paint(false);
    EXPECT_EQ(none->CountNot(RECT{0, 0, 200, 200}, kWhite), 0);
}

TEST(EmptyImageTest, FourCirclesOnWhite) {
    RBaseEntFields chart;
    vxtest::SetScaled(chart, 100, 100);
    // Starting from red shows that the whole image gets painted: a single untouched pixel would be
    // counted below.
    vxtest::Canvas canvas(100, 100, kRed);
    // The test sets the viewport and leaves the window extent to DrawEmptyImage; 5000 units over
    // 100 pixels make 50 units a pixel.
    canvas.dc()->SetMapMode(MM_ANISOTROPIC);
    canvas.dc()->SetViewportExt(100, 100);
    vx::DrawEmptyImage(chart, canvas.dc());
    canvas.dc()->SetMapMode(MM_TEXT);  // read back in pixels
    EXPECT_EQ(canvas.Count(RECT{0, 0, 100, 100}, kRed), 0);
    // 1000 units are 20 pixels.
    EXPECT_EQ(canvas.At(30, 30), kWhite);
    EXPECT_EQ(canvas.At(50, 70), kWhite);
    EXPECT_NE(canvas.At(20, 30), kWhite) << "left of the first circle";
    EXPECT_NE(canvas.At(70, 20), kWhite) << "top of the second";
    EXPECT_NE(canvas.At(50, 79), kWhite) << "bottom of the large one";
    EXPECT_NE(canvas.At(45, 50), kWhite) << "left of the small one";
    EXPECT_EQ(canvas.CountNot(RECT{0, 0, 100, 18}, kWhite), 0);
}

}  // namespace
