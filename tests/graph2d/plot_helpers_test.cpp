// The plotting helpers every plotting routine shares: draw-order weights,
// line-type pens, marker sizes, the data-label font and line-width extents.
#include <gtest/gtest.h>

#include "charts/graph/graph.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/kernel/handle_table.h"
#include "render/drawing_test_support.h"

namespace {

// A higher weight means earlier drawing. Codes without a weight of their own, such as 999, 1999
// and the negative ones, are expected to give 2, which ranks them after the lines of weight 5 and
// before those of weight 1.
TEST(DrawOrderWeight, RanksFilledShapesBeforeLines) {
    const struct {
        int method, weight;
    } cases[] = {
        {3, 20},   {1003, 20}, {2022, 19}, {3022, 19}, {4, 15},  {5, 15},   {6, 12},  {7, 12},  {19, 12},
        {20, 12},  {1, 10},    {10, 10},   {18, 10},   {11, 8},  {25, 8},   {29, 8},  {8, 7},   {9, 7},
        {13, 7},   {14, 7},    {15, 7},    {17, 7},    {2, 5},   {3002, 5}, {0, 1},   {16, 1},  {21, 1},
        {12, 2},   {23, 2},    {24, 2},    {30, 2},    {31, 2},  {32, 2},   {999, 2}, {-1, 2},  {-3000, 2},
        {1999, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(BaseGrph::GetDrawOrderWeight(c.method), c.weight) << c.method;
}

// Reads the pen back through GetObject and deletes it before returning, so a call leaves the count
// of live GDI objects as it was. The caller compares the colour 0x123456 given here.
LOGPEN PenOf(const BaseGrph& chart, unsigned code) {
    HPEN pen{};
    chart.CreateLineTypePen(&pen, 0x123456, code);
    LOGPEN logPen{};
    EXPECT_EQ(GetObject(pen, sizeof logPen, &logPen), int(sizeof logPen));
    DeleteObject(pen);
    return logPen;
}

// Codes 7, 8, 14 and 15 are the ones tried with different grid styles. Code 7 goes from width 2 to
// width 1 when the grid style is 4, and code 15 is dashed for style 3 but solid at the thin width
// for the unknown style 9.
TEST(LineTypePen, StyleAndWidthByCodeAndGridStyle) {
    const struct {
        int code, gridStyle, style, width;
    } cases[] = {
        {0, 0, PS_SOLID, 1},   {1, 0, PS_DASH, 1},   {2, 0, PS_DOT, 1},   {3, 0, PS_DASHDOT, 1},
        {4, 0, PS_DASHDOTDOT, 1},
        {5, 0, PS_SOLID, 3},   {6, 0, PS_SOLID, 6},  {9, 0, PS_SOLID, 1},  // 0.6 x 3 truncated
        {10, 0, PS_SOLID, 3},  {11, 0, PS_SOLID, 9}, {12, 0, PS_SOLID, 2}, {13, 0, PS_SOLID, 0},
        {16, 0, PS_NULL, 1},   {-1, 0, PS_NULL, 1},  {7, 0, PS_SOLID, 2},  {7, 4, PS_SOLID, 1},
        {8, 1, PS_SOLID, 3},   {14, 2, PS_DOT, 1},   {15, 3, PS_DASH, 1},  {15, 9, PS_SOLID, 2},
    };
    Graph chart;
    // The two widths differ, so the width of a pen shows which setting it came from: code 5 must
    // give 3 and code 12 must give 2.
    chart.m_nThickLineWidth = 3;
    chart.m_nThinLineWidth = 2;
    // Counted once the chart exists, so that objects made by its constructor do not show up as a
    // difference at the end.
    const size_t objectsBefore = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " grid style " << c.gridStyle);
        chart.m_nGridLineStyle = c.gridStyle;
        const LOGPEN pen = PenOf(chart, unsigned(c.code));
        EXPECT_EQ(int(pen.lopnStyle), c.style);
        EXPECT_EQ(pen.lopnWidth.x, c.width);
        // A null pen draws nothing, so its colour is of no interest.
        if (c.style != PS_NULL) {
            EXPECT_EQ(pen.lopnColor, COLORREF(0x123456));
        }
    }
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objectsBefore);
}

// The shorter image side sets the base size and the other axis is stretched by the aspect: 15 x
// 800 / 600 = 20, and 39 x 400 / 300 = 52. The fraction 0.004 gives 22, and 22 x 4 / 3 = 29.3 is
// cut to 29. In portrait the stretch moves to x.
TEST(MarkerSize, FlooredToDevicePixelsAndStretchedByTheAspect) {
    const struct {
        const char* name;
        bool scaled;
        int width, height, pointSize;
        float fraction;
        int x, y, storedPointSize;
    } cases[] = {
        {"800 x 600: no floor", true, 800, 600, 0, 0.003f, 15, 20, 0},
        {"400 x 300: 13 units a pixel x 3", true, 400, 300, 2, 0.003f, 39, 52, 2},
        {"class 7 is clamped to 2", true, 400, 300, 7, 0.003f, 39, 52, 2},
        {"negative class is clamped to 0", true, 800, 600, -3, 0.003f, 15, 20, 0},
        {"portrait stretches x", true, 600, 800, 0, 0.003f, 20, 15, 0},
        {"annotations' fraction", true, 800, 600, 1, 0.004f, 22, 29, 1},
        {"own size, class 0", false, 640, 480, 0, 0.003f, 2, 2, 0},
        {"own size, class 1 floors at 2", false, 640, 480, 1, 0.003f, 2, 2, 1},
        {"own size, class 2", false, 640, 480, 2, 0.003f, 3, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GetMarkerSize writes the clamped class back to m_nPointSize, so each case starts with a
        // new chart.
        Graph chart;
        (c.scaled ? vxtest::SetScaled : vxtest::SetUnscaled)(chart, c.width, c.height);
        chart.m_nPointSize = c.pointSize;
        int x = -1, y = -1;
        chart.GetMarkerSize(&x, &y, c.fraction);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(chart.m_nPointSize, c.storedPointSize);
    }
}

// Only a chart drawn at its own size lifts a zero or negative width to 1. In the scaled space 0
// stays 0, and a width of 20 on 800 x 600 becomes 20 x 4 / 3 = 26.7, cut to 26 along the shorter
// side.
TEST(LineWidthExtents, OwnSizeRaisesToOnePixelTheScaledSpaceDoesNot) {
    const struct {
        const char* name;
        bool scaled;
        int width, height, lineWidth, x, y;
    } cases[] = {
        {"scaled, width 0", true, 800, 600, 0, 0, 0},
        {"own size, width 0", false, 640, 480, 0, 1, 1},
        {"own size, negative", false, 640, 480, -4, 1, 1},
        {"scaled landscape", true, 800, 600, 20, 20, 26},
        {"scaled portrait", true, 600, 800, 20, 26, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graph chart;
        (c.scaled ? vxtest::SetScaled : vxtest::SetUnscaled)(chart, c.width, c.height);
        // Neither -1 is an expected result, so an output left unwritten fails the case.
        int x = -1, y = -1;
        chart.LineWidthToExtents(&x, &y, c.lineWidth);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

class DataLabelFont : public ::testing::Test {
protected:
    DataLabelFont() {
        vxtest::SetScaled(chart, 800, 600);
        chart.m_nTextHeight = 100;
        chart.m_nTextWidth = 41;
        chart.m_strLabelFont = "Arial";
        chart.m_bLabelFontItalic = TRUE;
        chart.m_crGraphFore = 0x00AA22;
    }

    Graph chart;
    // Must stay below the chart: members are initialized in declaration order, so the count
    // includes the chart's own objects and is taken before the constructor body runs.
    const size_t objectsBefore = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
};

// The odd negative values show that a null DC makes the call return without writing either output.
TEST_F(DataLabelFont, NullDCLeavesTheOutputs) {
    int height = -7, width = -9;
    chart.SelectDataLabelFont(&height, &width, nullptr);
    EXPECT_EQ(height, -7);
    EXPECT_EQ(width, -9);
}

TEST_F(DataLabelFont, PreparesTheDCAndLeaksNoFont) {
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        // Repeated calls on one DC replace the font selected by the call before, so a font that
        // was not freed would raise the object count below.
        for (int call = 0; call < 3; ++call) {
            int height = 0, width = 0;
            chart.SelectDataLabelFont(&height, &width, &dc);
            // 0.85 of the text height of 100.
            EXPECT_EQ(height, 85);
            EXPECT_EQ(width, 34);  // 0.85 x 41 truncated
        }
        LOGFONT font{};
        ASSERT_EQ(GetObject(GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), sizeof font, &font), int(sizeof font));
        EXPECT_EQ(font.lfHeight, 85);
        EXPECT_EQ(font.lfWidth, 34);
        EXPECT_TRUE(font.lfItalic);
        EXPECT_EQ(font.lfPitchAndFamily, FF_ROMAN);
        EXPECT_STREQ(font.lfFaceName, "Arial");
        EXPECT_EQ(dc.GetTextColor(), COLORREF(0x00AA22));
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
        // Zero is the default alignment, TA_LEFT with TA_TOP.
        EXPECT_EQ(dc.GetTextAlign(), 0u);
        // The DC and its font must be gone before the objects are counted after this block.
        dc.DeleteDC();
    }
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objectsBefore);
}

}  // namespace
