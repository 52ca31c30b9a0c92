// The quick styles: preset colour sets, grid colours and border styles,
// written into the host values (the caller puts them in use).  With the
// bitmap/gradient styles on, the backgrounds are bitmaps and gradients.
#include <array>

#include "frame/rbase_ent.h"
#include "vxgraphs.h"

namespace {

// Highest style number accepted. Style n reads row n - 1 of both tables, so a new style needs a
// row in each of them.
constexpr int kLastQuickStyle = VXQS_DARKNOBORDER;
constexpr COLORREF kPaintedBackground = 1;  // painted by bitmap or gradient
constexpr COLORREF kBitmapStyleShadow = 0x808080;
constexpr int kBuiltinBitmapStyle = 2;
constexpr int kVerticalGradient = 1;

// A COLORREF holds red in its low byte, then green, then blue, so the third row's 0xC8FFFF is a
// light yellow and not a light cyan.
struct PlainStyle {
    COLORREF deskBack, deskFore, graphBack, graphFore, grid, tableBack, tableFore, shadow;
    int border;
};

// Styles 1 .. 12 with bitmap/gradient styles off.
constexpr PlainStyle kPlainStyles[] = {
    {0xC0C0C0, 0x000000, 0xFFFFFF, 0x808080, 0xE1E1E1, 0xFFFFFF, 0x000000, 0x808080, VXBS_INSET},
    {0xC0C0C0, 0x000000, 0xE1E1E1, 0x808080, 0xF5F5F5, 0xFFFFFF, 0x000000, 0xA0A0A0, VXBS_SHADOW},
    {0xC0C0C0, 0x000000, 0xC8FFFF, 0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xA0A0A0, VXBS_THINLINE},
    {0xC0C0C0, 0x800000, 0xC0C0C0, 0x808000, 0xE1E1E1, 0xC0C0C0, 0x808000, 0xA0A0A0, VXBS_NONE},
    {0xC0C0C0, 0x000000, 0x808080, 0xC0C0C0, 0x555555, 0x808080, 0xFFFFFF, 0xA0A0A0, VXBS_INSET},
    {0xC0C0C0, 0x000000, 0x808000, 0xFFFFFF, 0xA0A000, 0xFFFFFF, 0x000000, 0xA0A0A0, VXBS_SHADOW},
    {0x286E6E, 0x000000, 0x008080, 0x000000, 0x005A5A, 0x008080, 0x000000, 0x000000, VXBS_THINLINE},
    {0x767676, 0xFFFFFF, 0x767676, 0xC0C0C0, 0x5A5A5A, 0x767676, 0xFFFFFF, 0x000000, VXBS_NONE},
    {0x8C8C8C, 0xFFFFFF, 0x000000, 0x808080, 0x323232, 0x000000, 0xFFFFFF, 0x3C3C3C, VXBS_INSET},
    {0x500000, 0x00FFFF, 0x52102F, 0x808080, 0x781E3C, 0x52102F, 0xFFFFFF, 0x000000, VXBS_SHADOW},
    {0x000000, 0x00FF00, 0x3C3C3C, 0xC0C0C0, 0x505050, 0x000000, 0x00FF00, 0x3C3C3C, VXBS_THINLINE},
    {0x000000, 0xFFFFFF, 0x000000, 0x808080, 0x323232, 0x000000, 0xFFFFFF, 0x3C3C3C, VXBS_NONE},
};

// One background of a bitmap/gradient style: a built-in bitmap by name, a
// vertical gradient, or nothing.
struct Background {
    // Null unless the background is a bitmap.
    const char* bitmap;
    COLORREF start, end;
    // A flag of its own, because 0 cannot mean "no colour": it is black, and the last painted
    // style's desk gradient ends in it.
    bool gradient;
};
constexpr Background None() { return {nullptr, 0, 0, false}; }
constexpr Background Bitmap(const char* name) { return {name, 0, 0, false}; }
constexpr Background Gradient(COLORREF start, COLORREF end) { return {nullptr, start, end, true}; }

// Graph foreground that depends on the chart kind: white on a pie chart,
// black on the others.
constexpr COLORREF kByChartKind = 0xFFFFFFFF;

// Holds neither a shadow nor plain background colours; ApplyPaintedStyle fills those slots with
// the same constants for every style.
struct PaintedStyle {
    Background desk, graph, table;
    COLORREF deskFore, graphFore, grid, tableFore;
    int border;
};

// Styles 1 .. 12 with bitmap/gradient styles on.
const PaintedStyle kPaintedStyles[] = {
    {Bitmap("1700"), Gradient(0xB4DCDC, 0x968282), Gradient(0xB4DCDC, 0x968282), 0x000000, 0x000000, 0xA0EBEB,
     0x000000, VXBS_INSET},
    {Bitmap("1701"), Gradient(0xD7F0D7, 0x329632), Gradient(0xD7F0D7, 0x329632), 0x000000, 0x000000, 0xCDF5CD,
     0x000000, VXBS_SHADOW},
    {Bitmap("1702"), Bitmap("1709"), Bitmap("1710"), 0x000000, 0x000000, 0xEBCDCD, 0x000000, VXBS_THINLINE},
    {Bitmap("1703"), None(), None(), 0x000000, 0x000000, 0xE6C8C8, 0x000000, VXBS_NONE},
    {Bitmap("1704"), Gradient(0xC8C800, 0x787800), Gradient(0xC8C800, 0x787800), 0xFFFFFF, kByChartKind, 0x696900,
     0x000000, VXBS_INSET},
    {Bitmap("1705"), Gradient(0xCDDCCD, 0x145014), Gradient(0xCDE6CD, 0x287828), 0xFFFFFF, kByChartKind, 0x468C46,
     0x000000, VXBS_SHADOW},
    {Gradient(0x46146E, 0x286E6E), Gradient(0x146464, 0x14A0A0), Gradient(0x000000, 0x822828), 0xFFFFFF,
     kByChartKind, 0x555555, 0xFFFFFF, VXBS_THINLINE},
    {Bitmap("1706"), None(), None(), 0xFFFFFF, 0xE8E8E8, 0x7D7D7D, 0xFFFFFF, VXBS_NONE},
    {Gradient(0x28326E, 0x46143C), Gradient(0x000000, 0x5A005A), Gradient(0x000000, 0x822828), 0xFFFFFF, 0xAAAAAA,
     0x2D2D2D, 0xFFFFFF, VXBS_INSET},
    {Bitmap("1707"), Gradient(0x004600, 0x001400), Gradient(0x004600, 0x001400), 0xFFFFFF, 0xA0A0A0, 0x005A00,
     0x00FFFF, VXBS_SHADOW},
    {Bitmap("1708"), Gradient(0x6E3C3C, 0x32140A), Gradient(0x6E3C3C, 0x32140A), 0xC0C0C0, 0xA0A0A0, 0x280000,
     0xFFFFFF, VXBS_THINLINE},
    {Gradient(0x462828, 0x000000), None(), None(), 0xFFFFFF, 0x8A8A8A, 0x323232, 0xFFFFFF, VXBS_NONE},
};

// The fields of one background area.
struct AreaFields {
    // References, so that one function can write straight into the chart's fields for the desk,
    // each graph area and the table. The braced lists in ApplyPaintedStyle must follow this order:
    // start and end have the same type, as do the two style numbers, so a swap would still
    // compile.
    COLORREF& start;
    COLORREF& end;
    int& gradientStyle;
    CString& bitmap;
    int& bitmapStyle;
};

void ApplyBackground(const Background& background, AreaFields area) {
    // At most one of the two kinds is set. A background made by None() changes nothing, so the
    // area shows neither only because ClearBackgrounds has zeroed both style numbers beforehand.
    if (background.gradient) {
        area.start = background.start;
        area.end = background.end;
        area.gradientStyle = kVerticalGradient;
    } else if (background.bitmap) {
        area.bitmap = background.bitmap;
        area.bitmapStyle = kBuiltinBitmapStyle;
    }
}

void DeleteBitmap(HBITMAP& hBitmap) {
    if (hBitmap) DeleteObject(hBitmap);
    // Nulled so that the chart keeps no handle to a deleted bitmap and a second call does nothing.
    hBitmap = HBITMAP();
}

void ApplyPlainStyle(RBaseEntFields& chart, const PlainStyle& style) {
    // The slots run desk back, desk fore, shadow, graph fore, graph back, table fore, table back.
    // That is not the order of PlainStyle: the shadow, last there, goes to index 2, and the graph
    // and table foregrounds come before their backgrounds. ApplyPaintedStyle fills the same slots.
    chart.m_acrColorOrig = {style.deskBack,  style.deskFore,  style.shadow,   style.graphFore,
                            style.graphBack, style.tableFore, style.tableBack};
    chart.m_crGrid = style.grid;
    chart.m_nBorderStyle = style.border;
}

// Bitmaps already loaded and every gradient and bitmap style go; the bitmap
// names stay for the areas the style leaves without a background.
void ClearBackgrounds(RBaseEntFields& chart) {
    DeleteBitmap(chart.m_hBackBitmap);
    for (HBITMAP& hBitmap : chart.m_ahGraphBitmap) DeleteBitmap(hBitmap);
    DeleteBitmap(chart.m_hTableBitmap);
    chart.m_nGradientStyle = chart.m_nBackBitmapStyle = 0;
    chart.m_anGraphGradientStyle.fill(0);
    chart.m_anGraphBitmapStyle.fill(0);
    chart.m_nTableGradientStyle = chart.m_nTableBitmapStyle = 0;
}

void ApplyPaintedStyle(RBaseEntFields& chart, const PaintedStyle& style) {
    // Has to come first, since it would otherwise wipe the style numbers set below. It also covers
    // the areas without a background: style 4 paints only the desk, so its graph areas and table
    // end with style number 0.
    ClearBackgrounds(chart);
    ApplyBackground(style.desk, {chart.m_crGradientStart, chart.m_crGradientEnd, chart.m_nGradientStyle,
                                 chart.m_strBackBitmap, chart.m_nBackBitmapStyle});
    // Every axis area gets the same graph background.
    for (int area = 0; area < vx::kAxisAreaCount; ++area)
        ApplyBackground(style.graph, {chart.m_acrGraphGradientStart[area], chart.m_acrGraphGradientEnd[area],
                                      chart.m_anGraphGradientStyle[area], chart.m_astrAreaBitmap[area],
                                      chart.m_anGraphBitmapStyle[area]});
    ApplyBackground(style.table, {chart.m_crTableGradientStart, chart.m_crTableGradientEnd,
                                  chart.m_nTableGradientStyle, chart.m_strTableBitmap, chart.m_nTableBitmapStyle});
    COLORREF graphFore = style.graphFore;
    // The marker is replaced here, so it never reaches the colour array. Its high byte is not
    // zero, which keeps it apart from any plain RGB colour. Style 5 thus gets a white graph
    // foreground on a pie chart and a black one on the others.
    if (graphFore == kByChartKind) graphFore = chart.m_wObjectType == VXOT_PIECHART ? 0xFFFFFF : 0x000000;
    chart.m_acrColorOrig = {kPaintedBackground, style.deskFore,   kBitmapStyleShadow, graphFore,
                            kPaintedBackground, style.tableFore, kPaintedBackground};
    chart.m_crGrid = style.grid;
    chart.m_nBorderStyle = style.border;
}

}  // namespace

void RBaseEnt::ApplyQuickStyle(int nStyle) {
    // A number out of range changes nothing, not even m_nQuickStyle, and cannot index past the end
    // of the tables.
    if (nStyle < VXQS_NONE || nStyle > kLastQuickStyle) return;
    m_nQuickStyle = nStyle;
    // Choosing no style is recorded, but the colours, grid and border stay as the last style or
    // the host left them.
    if (nStyle == VXQS_NONE) return;
    // Cleared for each style that is applied, so that shadows do not linger from an earlier one.
    // The last line turns them on again for the single combination that uses them, the light inset
    // style with bitmaps and gradients on.
    m_bTextShadows = FALSE;
    if (m_bBitmapGradients) ApplyPaintedStyle(*this, kPaintedStyles[nStyle - 1]);
    else ApplyPlainStyle(*this, kPlainStyles[nStyle - 1]);
    if (m_bBitmapGradients && nStyle == VXQS_LIGHTINSET) m_bTextShadows = TRUE;
}
