/*
 * Derives the sizes of an image build from the chart's logical space and pixel size, and measures
 * text with temporary fonts. The results are kept in the chart object, so order matters:
 * ComputeTextHeights sets the base text size and starts m_rcPlot, and LayoutTitles then reads that
 * size and moves the same rectangle. FitTextToWidth works on the caller's height and width and
 * repeats MeasureTextWidth, which needs the chart's measuring DC.
 */
#include "render/text_sizes.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <string>

#include "frame/rbase_ent_fields.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/gdi_objects.h"
#include "render/face_setting.h"

namespace {

constexpr int kScaledSpace = 5000;
constexpr float kWidthRatio = 0.425532f;
constexpr int kOffsetLimit = 10000;
// The largest font height the platform records in a metafile.
constexpr int kMaxMeasuredSize = 32767;

// A negative class reads the first entry and one past the end reads the last, so no class can
// index outside a table.
int ClassIndex(int fontSize, int last) { return std::clamp(fontSize, 0, last); }

// Height factors of the font-size classes for a target of unknown resolution.
constexpr std::array<float, 6> kTargetFactors = {0.039581f, 0.027988f, 0.0197906f, 0.013994f, 0.0088506f, 0.0062583f};
constexpr std::array<float, 9> kExportDivisors = {12, 14, 18, 20, 22, 24, 30, 50, 60};
constexpr std::array<float, 9> kDeviceDivisors = {14, 18, 25, 30, 35, 40, 45, 50, 60};
constexpr std::array<float, 9> kFixedMultipliers = {8, 7, 6, 5, 4, 3, 2, 1, 0.1f};
constexpr std::array<float, 6> kProportionalFactors = {0.039f, 0.028f, 0.02f, 0.014f, 0.009f, 0.006f};

template <size_t N>
float ByClass(const std::array<float, N>& table, int fontSize) {
    return table[size_t(ClassIndex(fontSize, int(N) - 1))];
}

struct TextSize {
    float height;
    float width;
};

// Picks the size by what is known of the target: a height factor when there is a target width but
// no resolution, a resolution divided by the class divisor when there are both, and a pixel
// multiplier when there is no target width. The first case derives width from height; the other
// two derive height from width through g.
TextSize FixedTextSize(const RBaseEntFields& c, int cx, float g) {
    const float lw = float(c.m_nLogicalWidth);
    const float scale = c.m_fTextScale;
    const bool exportDpi = c.m_nExportDpiX && c.m_nExportDpiY;
    int dx = c.m_nLogPixelsX, dy = c.m_nLogPixelsY;
    // One missing device resolution is enough to replace both with the export pair, so dx and dy
    // come from the same source.
    if ((!dx || !dy) && exportDpi) dx = c.m_nExportDpiX, dy = c.m_nExportDpiY;
    if (c.m_nTargetWidth && (!dx || !dy)) {
        const float height = lw * scale * ByClass(kTargetFactors, c.m_nFontSize);
        return {height, height * g};
    }
    if (c.m_nTargetWidth) {
        // Export resolutions win even over known device ones, matching the divisor table chosen by
        // the same flag. Example: dx 100, class 0 and no export gives 100 / 14 = 7.14; in a 5000
        // space on a 1000 wide target the text width is about 35.7 at scale 1.
        if (exportDpi) dx = c.m_nExportDpiX, dy = c.m_nExportDpiY;
        const float m = float(dx) / vx::FixedFontDivisor(exportDpi, c.m_nFontSize);
        const float width = lw / float(c.m_nTargetWidth) * m * scale;
        return {width / g * (float(dy) / float(dx)), width};
    }
    float m = ByClass(kFixedMultipliers, c.m_nFontSize);
    // Wide images scale the multiplier by the reference width and cut it to a whole number: cx
    // 3000, multiplier 5 and reference 1000 give 13.5, so 13.
    if (c.m_nFixedFontRefWidth && cx >= 3000) m = std::trunc(float(cx) * m / float(c.m_nFixedFontRefWidth) * 0.9f);
    // A cx of 0 gives size 0 instead of a division by zero. With cx 500, multiplier 5 and a 5000
    // space the width is 50.
    const float width = cx ? lw / float(cx) * m * scale : 0.0f;
    return {width / g, width};
}

TextSize ProportionalTextSize(const RBaseEntFields& c, float g) {
    const int lw = c.m_nLogicalWidth, lh = c.m_nLogicalHeight;
    // This is the mean of the two sides, written as the shorter one plus half the difference: 5000
    // by 3000 gives 3000 + 1000 = 4000.
    const int s = std::min(lw, lh) + std::abs(lw - lh) / 2;
    const float height = float(s) * ByClass(kProportionalFactors, c.m_nFontSize) * c.m_fTextScale;
    // The width follows the truncated height, the same whole number that ComputeTextHeights
    // stores.
    return {height, float(int(height)) * g};
}

// The depth is 0.5 percent of the logical width, about 25 in a 5000 space, and 0 for border styles
// from VXBS_THINLINE up. The x depth is divided by the aspect, so an image twice as wide as high
// gets half as much in x.
void SetShadowDepths(RBaseEntFields& c, float aspect) {
    const float h = float(c.m_nLogicalWidth) * 0.035f;
    auto depths = [&](int borderStyle, int& y, int& x) {
        const bool shadow = borderStyle < VXBS_THINLINE;
        y = shadow ? int(h / 7.0f) : 0;
        x = shadow ? int(h / 7.0f / aspect) : 0;
    };
    depths(c.m_nBorderStyle, c.m_nShadowDepthY, c.m_nShadowDepthX);
    for (int i = 0; i < vx::kTableAnnotationCount; ++i)
        depths(c.m_anTableBorder[i], c.m_anTableShadowY[i], c.m_anTableShadowX[i]);
}

void SetLineWidths(RBaseEntFields& c, int cx, int cy) {
    const float w = float(c.m_nLogicalWidth) * 0.0276759f;
    // Thin lines stay at 1 until a side reaches 2000 pixels; in a 5000 space they then become 8,
    // against 15 for thick lines.
    c.m_nThinLineWidth = (cx >= 2000 || cy >= 2000) ? int(w * 0.06f) : 1;
    c.m_nThickLineWidth = int(w * 0.11f);
}

void SetImageArea(RBaseEntFields& c, float aspect) {
    // An offset outside the limit is reset in the chart itself, so later readers see 0 as well.
    for (int* offset : {&c.m_nLeftLegendOffset, &c.m_nRightLegendOffset, &c.m_nTopLegendOffset, &c.m_nBottomLegendOffset})
        if (*offset < -kOffsetLimit || *offset > kOffsetLimit) *offset = 0;
    const float w = float(c.m_nTextWidth);
    // Offsets are percentages of the base text width, which must therefore be set already. With
    // text width 50 an offset of 200 moves an edge by 100; at aspect 2 a top or bottom edge moves
    // by 200.
    auto part = [&](int offset) { return int(w * float(offset) / 100.0f); };
    c.m_nAreaLeft = part(c.m_nLeftLegendOffset);
    c.m_nAreaRight = c.m_nLogicalWidth - part(c.m_nRightLegendOffset);
    c.m_nAreaTop = int(float(part(c.m_nTopLegendOffset)) * aspect);
    c.m_nAreaBottom = c.m_nLogicalHeight - int(float(part(c.m_nBottomLegendOffset)) * aspect);
    c.m_rcPlot = RECT{c.m_nAreaLeft, c.m_nAreaTop, c.m_nAreaRight, c.m_nAreaBottom};
}

// The face pointer is borrowed from a string of the chart, so the flags must not outlive that
// string or a change to it.
struct FontFlags {
    BOOL bold, italic, underline;
    LPCSTR face;
};

FontFlags FontSetFlags(const RBaseEntFields& c, int fontSet) {
    switch (fontSet) {
    case vx::kMainTitleFont:
        return {c.m_bMainTitleFontBold, c.m_bMainTitleFontItalic, c.m_bMainTitleFontUnderline, c.m_strMainTitleFont};
    case vx::kSubTitleFont:
        return {c.m_bSubTitleFontBold, c.m_bSubTitleFontItalic, c.m_bSubTitleFontUnderline, c.m_strSubTitleFont};
    default:
        return {c.m_bLabelFontBold, c.m_bLabelFontItalic, c.m_bLabelFontUnderline, c.m_strLabelFont};
    }
}

}  // namespace

namespace vx {

int LabelFontWeight(const RBaseEntFields& chart) {
    if (chart.m_nLabelFontWeight) return chart.m_nLabelFontWeight;
    return chart.m_bLabelFontBold ? kWeightBold : kWeightNormal;
}

// The caller owns the returned font and has to delete it once it is no longer selected into a DC.
HFONT CreateChartFont(const RBaseEntFields& chart, int nHeight, int nWidth, int nEscapement, int nOrientation,
                      int nWeight, BOOL bItalic, BOOL bUnderline, BOOL bStrikeOut, int nCharSet, int nOutPrecision,
                      int nClipPrecision, int nQuality, int nPitchAndFamily, LPCSTR pszFace) {
    const int width = chart.m_nLogicalWidth == kScaledSpace ? nWidth : 0;
    // A face setting may carry its own character set after a "|".
    const FaceAndCharSet face = SplitFaceSetting(CString(pszFace ? pszFace : ""), nCharSet);
    // A null face stays null for CreateFont, although the split above works on an empty string.
    const LPCSTR faceName = pszFace ? static_cast<LPCSTR>(face.face) : nullptr;
    return CreateFont(nHeight, width, nEscapement, nOrientation, nWeight, DWORD(bItalic), DWORD(bUnderline),
                      DWORD(bStrikeOut), DWORD(face.charSet), DWORD(nOutPrecision), DWORD(nClipPrecision),
                      DWORD(nQuality), DWORD(nPitchAndFamily), faceName);
}

HFONT CreateTitleFont(const RBaseEntFields& chart, int nHeight, int nWidth, BOOL bBold, BOOL bItalic,
                      BOOL bUnderline, int nCharSet, LPCSTR pszFace) {
    return CreateChartFont(chart, nHeight, nWidth, 0, 0, bBold ? kWeightBold : kWeightNormal, bItalic, bUnderline,
                           FALSE, nCharSet, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY,
                           DEFAULT_PITCH | FF_ROMAN, pszFace);
}

void ComputeTextHeights(RBaseEntFields& chart, int cx, int cy) {
    // Outside the 5000 space, or with a zero side, the aspect stays 1, which also keeps the
    // division below from seeing a zero cy.
    const bool scaled = chart.m_nLogicalWidth == kScaledSpace && cx && cy;
    const float aspect = scaled ? float(cx) / float(cy) : 1.0f;
    const float g = kWidthRatio / aspect;
    const TextSize size = chart.m_bFixedFontSizeWork ? FixedTextSize(chart, cx, g) : ProportionalTextSize(chart, g);
    // These must be stored before SetImageArea runs, since it reads m_nTextWidth.
    chart.m_nTextHeight = int(size.height);
    chart.m_nTextWidth = int(size.width);
    SetShadowDepths(chart, aspect);
    SetLineWidths(chart, cx, cy);
    SetImageArea(chart, aspect);
}

float FixedFontDivisor(bool bExportDpi, int nIndex) {
    return ByClass(bExportDpi ? kExportDivisors : kDeviceDivisors, nIndex);
}

float FixedFontMultiplier(int nIndex) { return ByClass(kFixedMultipliers, nIndex); }

float TargetFontFactor(int nIndex) { return ByClass(kTargetFactors, nIndex); }

// The rectangle is moved from where it stands, so a second call without a new ComputeTextHeights
// would reserve the bands twice. With text height 100, title scale 1, both titles and two extra
// lines at scale 0.5, the top moves by 150 + 100 + 100, plus a gap of 25.
void LayoutTitles(RBaseEntFields& chart) {
    const float h = float(chart.m_nTextHeight), w = float(chart.m_nTextWidth);
    const float scale = chart.m_fTitleScale;
    chart.m_nMainTitleHeight = int(h * scale * 1.5f);
    chart.m_nMainTitleWidth = int(w * scale * 1.5f);
    chart.m_nSubTitleHeight = int(h * scale);
    chart.m_nSubTitleWidth = int(w * scale);

    RECT& plot = chart.m_rcPlot;
    const RECT before = plot;
    if (!chart.m_strMainTitle.IsEmpty()) plot.top += chart.m_nMainTitleHeight;
    if (!chart.m_strSubTitle.IsEmpty()) plot.top += chart.m_nSubTitleHeight;
    plot.top += chart.m_aszMultiSubTitles.GetSize() * int(h * chart.m_fMultiSubTitleScale);
    plot.bottom -= chart.m_aszMultiBottomTitles.GetSize() * int(h * chart.m_fMultiBottomTitleScale);
    // The gap of a quarter sub title height is added only when some title took room, at the top
    // even if only bottom titles did.
    if (plot.top != before.top || plot.bottom != before.bottom) plot.top += chart.m_nSubTitleHeight / 4;
}

int MeasureTextWidth(const RBaseEntFields& chart, const TEXTMEASURE* pMeasure) {
    if (!pMeasure || !chart.m_pMeasureDC) return 0;
    const TEXTMEASURE& m = *pMeasure;
    if (m.nHeight <= 0 || m.nHeight > kMaxMeasuredSize || m.nWidth > kMaxMeasuredSize) return 0;
    std::string text = m.pszText ? m.pszText : "";
    text.append(size_t(std::max(m.nPadX, 0)), 'X');
    HFONT hFont = CreateTitleFont(chart, m.nHeight, m.nWidth, m.bBold, m.bItalic, m.bUnderline, chart.m_nCharSet,
                                  m.pszFace ? m.pszFace : "");
    if (!hFont) return 0;
    CDC* dc = chart.m_pMeasureDC;
    HGDIOBJ hOld = dc->SelectObject(HGDIOBJ(hFont));
    const int width = dc->GetTextExtent(text.c_str(), int(text.size())).cx;
    // The old font goes back first, because a font must not be deleted while it is selected into a
    // DC.
    dc->SelectObject(hOld);
    DeleteObject(hFont);
    return width;
}

// A text of 2000 at height 100 and width 40 with 1000 available is halved to 50 and 20; if it
// still measures 1040, one more step gives 45 and 18. Text that already fits keeps its size, and
// nothing is ever enlarged.
void FitTextToWidth(const RBaseEntFields& chart, int* pnHeight, int* pnWidth, int nAvailable, LPCSTR pszText,
                    int nPadX, int nFontSet) {
    constexpr int kMaxSteps = 20;
    const FontFlags flags = FontSetFlags(chart, nFontSet);
    auto measure = [&] {
        const TEXTMEASURE m{*pnHeight, *pnWidth, flags.bold, flags.italic, flags.underline, flags.face, pszText, nPadX};
        return MeasureTextWidth(chart, &m);
    };
    int width = measure();
    // A text that measures 0 cannot be scaled; no room at all leaves size 0.
    if (width <= nAvailable || width <= 0) return;
    const float ratio = float(std::max(nAvailable, 0)) / float(width);
    *pnHeight = int(float(*pnHeight) * ratio);
    *pnWidth = int(float(*pnWidth) * ratio);
    width = measure();
    // Font widths don't scale exactly with the requested size, so the proportional step can still
    // leave the text too wide. A height that reaches 0 measures 0, which ends the loop unless
    // nAvailable is negative.
    for (int step = 0; width > nAvailable && step < kMaxSteps; ++step) {
        *pnHeight = int(float(*pnHeight) * 0.9f);
        *pnWidth = int(float(*pnWidth) * 0.9f);
        width = measure();
    }
}

}  // namespace vx
