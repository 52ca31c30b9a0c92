/*
 * Turns chart values into prompt text and draws it. A raw cell value is first brought to the units
 * of the axis labels, then formatted as a number or date, and last joined with its partner by the
 * prompt style. The functions keep no state of their own and read the chart's settings at each
 * call.
 */
#include "graph2d/interact/prompt_values.h"

#include <cmath>
#include <cstring>

#include "graph2d/model/data_cells.h"
#include "render/text_sizes.h"

namespace vx::prompt {

namespace {

constexpr size_t kNumberLimit = 25;
constexpr float kMenuLinesPerPrompt = 1.5f;
constexpr int kPromptX = 6, kPromptY = 3;
constexpr char kPromptTail[] = "        ";
// The cursor's prompt is put together in 60 characters.
constexpr size_t kCursorPromptLimit = 59;

}  // namespace

std::string NumberText(const BaseGrph& g, double v) {
    std::string text = g.ExportNumberText(v, FALSE);
    if (text.size() > kNumberLimit) text.resize(kNumberLimit);
    return text;
}

std::string DateText(const BaseGrph& g, double v) { return g.ExportDateText(v, FALSE); }

std::string ListSeparator(const BaseGrph& g) {
    // The bounded length keeps the read inside the array even when no terminator is found in it.
    return std::string(g.m_szListSep.data(), strnlen(g.m_szListSep.data(), g.m_szListSep.size()));
}

double ShownInLabelUnits(const BaseGrph& g, double v, int nExponent) {
    // With an exponent of 3, a value of 1500 gives 1.5.
    return g.m_bExponentScalesData ? v : v * std::pow(10.0, -nExponent);
}

double XCell(const BaseGrph& g, size_t i) {
    double v = 0.0;
    WithXCells(g, [&](auto cells) { v = double(cells.At(i)); });
    return v;
}

double YCell(const BaseGrph& g, size_t i) {
    double v = 0.0;
    WithYCells(g, [&](auto cells) { v = double(cells.At(i)); });
    return v;
}

std::string ByPromptStyle(const BaseGrph& g, const std::string& x, const std::string& y) {
    const int style = g.m_nPromptStyle;
    std::string text;
    // A style outside 1 to 3 matches none of these tests and gives an empty text.
    if (style == 1 || style == 3) text = x;
    if (style == 3) text += ListSeparator(g);
    if (style == 2 || style == 3) text += y;
    return text;
}

std::string CursorPromptText(const BaseGrph& g, bool dateX) {
    const std::string x = dateX ? DateText(g, g.m_dCursorX) : NumberText(g, g.m_dCursorX);
    std::string text = ByPromptStyle(g, x, NumberText(g, g.m_dCursorY)) + kPromptTail;
    // The cut comes after the blanks are added, so long texts lose blanks first: 55 characters
    // keep 4 of the 8.
    if (text.size() > kCursorPromptLimit) text.resize(kCursorPromptLimit);
    return text;
}

HFONT CreatePromptFont(const BaseGrph& g) {
    // A menu line of 20 pixels at scale 1 gives 13, as the fraction is dropped.
    const int height = int(float(::GetSystemMetrics(SM_CYMENU)) / kMenuLinesPerPrompt * g.m_fPromptTextScale);
    return CreateChartFont(g, height, 0, 0, 0, 0, FALSE, FALSE, FALSE, g.m_nCharSet, OUT_STRING_PRECIS,
                           CLIP_CHARACTER_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_ROMAN, g.m_strLabelFont);
}

void DrawPrompt(const BaseGrph& g, HDC hDC, const std::string& text) {
    const HFONT font = CreatePromptFont(g);
    const HGDIOBJ oldFont = ::SelectObject(hDC, font);
    const UINT oldAlign = ::SetTextAlign(hDC, TA_LEFT | TA_TOP);
    ::TextOut(hDC, kPromptX, kPromptY, text.c_str(), int(text.size()));
    ::SetTextAlign(hDC, oldAlign);
    ::SelectObject(hDC, oldFont);
    // Deleted only after the old font is selected back, since GDI objects must not be deleted
    // while a device context holds them.
    if (font) ::DeleteObject(font);
}

std::optional<ShownPos> PositionHolding(const BaseGrph& g, int s) {
    for (int k = 0; k < g.ShownAxisCount(); ++k)
        if (g.m_aShownAxisSubsets[ShownPos(k)].Contains(UINT(s))) return ShownPos(k);
    return std::nullopt;
}

}  // namespace vx::prompt
