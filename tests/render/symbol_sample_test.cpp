#include "render/symbol_samples.h"

#include <gtest/gtest.h>

#include <memory>

#include "drawing_test_support.h"
#include "frame/rbase_ent.h"
#include "platform/kernel/handle_table.h"
#include "render/backgrounds.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGray = 0x808080;
constexpr int kX = 100, kY = 60;  // text height 20, width 8: the band is y 20..40

class SymbolSampleTest : public ::testing::Test {
protected:
    SymbolSampleTest() {
        vxtest::SetUnscaled(*chart, 200, 100);
        chart->m_nLegendTextHeight = 20;
        chart->m_nLegendTextWidth = 8;
        chart->m_nThinLineWidth = chart->m_nThickLineWidth = 1;
        chart->m_crGraphBack = kWhite;
        chart->m_crGraphFore = kBlack;
        chart->m_crDeskBack = kWhite;
        canvas.dc()->SelectStockObject(BLACK_PEN);
        canvas.dc()->SelectStockObject(WHITE_BRUSH);
    }
    ~SymbolSampleTest() override { EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects_); }

    void Sample(int symbol, COLORREF color = kRed, BOOL marker = FALSE, int pointType = 5, BOOL hatched = FALSE,
                int hatch = 0, BOOL mono = FALSE, int mode = vx::kSampleLegend, int index = 0, int cellWidth = 0) {
        canvas.dc()->FillSolidRect(0, 0, 200, 100, kWhite);
        vx::DrawSymbolSample(*chart, canvas.dc(), mode, symbol, kX, kY, color, marker, pointType, index, hatched,
                             hatch, kBlue, cellWidth, FALSE, mono);
    }
    int CountOf(COLORREF cr) const { return canvas.Count(RECT{0, 0, 200, 100}, cr); }
    int Ink() const { return canvas.CountNot(RECT{0, 0, 200, 100}, kWhite); }

    vxtest::Canvas canvas{200, 100};
    size_t objects_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    std::unique_ptr<RBaseEnt> chart = std::make_unique<RBaseEnt>();
};

TEST_F(SymbolSampleTest, NothingForNoSymbolOrNoDc) {
    Sample(vx::kNoSymbol);
    EXPECT_EQ(Ink(), 0);
    vx::DrawSymbolSample(*chart, nullptr, 0, 6, kX, kY, kRed, FALSE, 0, 0, FALSE, 0, 0, 0, FALSE, FALSE);
    Sample(6, kRed, FALSE, 0, FALSE, 0, FALSE, vx::kSampleTableCell, 20);
    EXPECT_EQ(Ink(), 0) << "no table 20";
}

TEST_F(SymbolSampleTest, PenAndBrushAreGivenBack) {
    HGDIOBJ pen = GetCurrentObject(canvas.dc()->GetSafeHdc(), OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(canvas.dc()->GetSafeHdc(), OBJ_BRUSH);
    for (int symbol : {6, 20, 38, 39, 40, 41, 42, 43, 89, 0, 37}) {
        Sample(symbol, kRed, TRUE, 3, symbol == 0, 2);
        EXPECT_GT(Ink(), 0) << symbol;
        EXPECT_EQ(GetCurrentObject(canvas.dc()->GetSafeHdc(), OBJ_PEN), pen);
        EXPECT_EQ(GetCurrentObject(canvas.dc()->GetSafeHdc(), OBJ_BRUSH), brush);
    }
}

TEST_F(SymbolSampleTest, MarkerOnABox) {
    // Box (84, 22)-(116, 40); a solid square marker at its centre (100, 31).
    // Its sizes are 0.7 x 16 = 11 and 0.7 x (0.9 x 20 = 17) = 11: both
    // single-precision factors lie a little below their values, so the
    // products stop short of 12 and 18; half sizes 5 and 5.
    Sample(6);
    EXPECT_EQ(canvas.At(84, 30), kRed) << "the box outline in the subset colour";
    EXPECT_EQ(canvas.At(88, 30), kWhite) << "the box filled with the background";
    EXPECT_EQ(canvas.At(100, 31), kRed);
    EXPECT_EQ(canvas.Count(RECT{95, 25, 105, 37}, kRed), 10 * 10);
    const int normal = CountOf(kRed);

    Sample(18);  // the same shape at 0.8
    const int small = CountOf(kRed);
    Sample(30);  // and at 1.2
    const int large = CountOf(kRed);
    EXPECT_LT(small, normal);
    EXPECT_GT(large, normal);

    chart->m_bCompactSymbols = TRUE;
    Sample(6);
    EXPECT_EQ(canvas.At(84, 30), kWhite);
    EXPECT_EQ(CountOf(kRed), 10 * 10) << "only the marker";
}

TEST_F(SymbolSampleTest, MarkedBackgroundAndMono) {
    chart->m_crGraphBack = vx::kStyledBackground;
    canvas.dc()->FillSolidRect(0, 0, 200, 100, kGray);
    vx::DrawSymbolSample(*chart, canvas.dc(), 0, 6, kX, kY, kRed, FALSE, 0, 0, FALSE, 0, 0, 0, FALSE, FALSE);
    EXPECT_EQ(canvas.At(84, 30), kRed);
    EXPECT_EQ(canvas.At(88, 30), kGray) << "hollow box";
    chart->m_bBitmapGradients = TRUE;
    canvas.dc()->FillSolidRect(0, 0, 200, 100, kGray);
    vx::DrawSymbolSample(*chart, canvas.dc(), 0, 6, kX, kY, kRed, FALSE, 0, 0, FALSE, 0, 0, 0, FALSE, FALSE);
    EXPECT_EQ(canvas.At(84, 30), kGray) << "no box over a styled background";

    chart->m_crGraphBack = kWhite;
    Sample(6, kBlack, FALSE, 0, FALSE, 0, TRUE);
    EXPECT_EQ(canvas.At(88, 30), kBlack) << "the shadow pass draws the box black";
}

TEST_F(SymbolSampleTest, LineSamplesAsBars) {
    // Solid: one bar centred on x at y 30, 52 wide, 6 high, outlined in the
    // outline colour.
    Sample(38);
    EXPECT_EQ(canvas.At(100, 30), kRed);
    EXPECT_EQ(canvas.At(74, 30), kBlue);
    EXPECT_EQ(canvas.At(100, 36), kWhite);
    // Dashed: two dashes of 40 with a gap of 6 around the centre.
    Sample(39);
    EXPECT_EQ(canvas.At(80, 30), kRed);
    EXPECT_EQ(canvas.At(100, 30), kWhite);
    EXPECT_EQ(canvas.At(120, 30), kRed);
    // Dotted: four dots.
    Sample(40);
    int runs = 0;
    for (int x = 1; x < 200; ++x) runs += canvas.At(x, 30) != kWhite && canvas.At(x - 1, 30) == kWhite;
    EXPECT_EQ(runs, 4);
    // Thicker solid codes make taller bars.
    Sample(89);
    EXPECT_EQ(canvas.At(100, 36), kRed);
}

TEST_F(SymbolSampleTest, RealLineSamples) {
    chart->m_bRealLineSamples = TRUE;
    Sample(38);
    EXPECT_EQ(canvas.Count(RECT{0, 30, 200, 31}, kRed), 48) << "six character widths";
    EXPECT_EQ(Ink(), 48);
    Sample(43);
    EXPECT_GT(Ink(), 48 * 2) << "a thick line is at least three pixels on an unscaled image";
    Sample(40);
    EXPECT_LT(canvas.Count(RECT{0, 30, 200, 31}, kRed), 48) << "dotted";
    EXPECT_GT(canvas.Count(RECT{0, 30, 200, 31}, kRed), 0);
}

TEST_F(SymbolSampleTest, MarkerOnALineSample) {
    Sample(38, kRed, TRUE, 3);
    // The marker (a solid circle) sits at the start of the sample.
    EXPECT_EQ(canvas.At(100 - 30, 30), kRed);
}

// A marker on a line sample is outlined one pixel wide; one on a box takes
// the thin line width.  Both are plus signs of half size 5, drawn with a
// thin line width of 3.
TEST_F(SymbolSampleTest, MarkerPenWidths) {
    chart->m_nThinLineWidth = 3;
    // Line: the plus is centred at (70, 30) with its top at y 25, above the
    // bar, which starts at y 27.
    Sample(38, kRed, TRUE, 0);
    EXPECT_EQ(canvas.At(70, 25), kRed);
    EXPECT_EQ(canvas.At(71, 25), kWhite) << "a one-pixel stroke";
    // Box (84, 22)-(116, 36): a white plus at (99, 29) on the red box.
    Sample(0, kRed, TRUE, 0);
    EXPECT_EQ(canvas.At(99, 27), kWhite);
    EXPECT_EQ(canvas.At(100, 27), kWhite) << "a stroke of the thin line width";
    EXPECT_EQ(canvas.At(102, 27), kRed);
}

TEST_F(SymbolSampleTest, FilledBoxes) {
    // Box (84, 22)-(116, 36) in the subset colour, outlined in the graph foreground.
    Sample(0);
    EXPECT_EQ(canvas.At(100, 30), kRed);
    EXPECT_EQ(canvas.At(84, 30), kBlack);
    EXPECT_EQ(canvas.At(100, 37), kWhite);
    EXPECT_EQ(canvas.dc()->GetBkMode(), TRANSPARENT);

    chart->m_crHatchBack = kGray;
    Sample(0, kRed, FALSE, 0, TRUE, HS_CROSS);
    EXPECT_GT(canvas.Count(RECT{86, 24, 114, 34}, kRed), 0);
    EXPECT_GT(canvas.Count(RECT{86, 24, 114, 34}, kGray), 0) << "hatch background";
    Sample(0, kRed, FALSE, 0, TRUE, 7);
    EXPECT_EQ(canvas.Count(RECT{86, 24, 114, 34}, kRed), 28 * 10) << "an unknown hatch is solid";

    Sample(0, kRed, TRUE, 5);
    EXPECT_GT(canvas.Count(RECT{86, 24, 114, 34}, kWhite), 0) << "a white marker on the box";
    Sample(0, kWhite, TRUE, 5);
    EXPECT_GT(canvas.Count(RECT{86, 24, 114, 34}, kBlack), 0) << "a black marker on a white box";
}

TEST_F(SymbolSampleTest, TableCellsUseTheirTable) {
    chart->m_anTableRowHeight[2] = 20;
    chart->m_anTableCharWidth[2] = 8;
    chart->m_acrTableBack[2] = kWhite;
    Sample(0, kRed, FALSE, 0, FALSE, 0, FALSE, vx::kSampleTableCell, 2, 40);
    EXPECT_EQ(canvas.At(120, 30), kRed) << "centred in the cell";
    EXPECT_EQ(canvas.At(104, 30), kBlack);
}

}  // namespace
