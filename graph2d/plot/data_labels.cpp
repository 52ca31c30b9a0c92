/*
 * Turns a data point into label text, cuts and measures it, finds it a place and writes it.
 * DrawDataLabel runs these steps in that order and stops early when the text is empty or no place
 * is found. The text depends on the chart's label source and, for axis values, on the number
 * format or date mode.
 */
#include "graph2d/plot/data_labels.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/serial_date.h"
#include "platform/afx/gdi/cdc.h"
#include "render/label_placement.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace vx {

namespace {

constexpr size_t kValueTextLimit = 25;

// A value of an axis as its labels print it: scaled down by the axis's
// exponent unless the exponent already scaled the data or the axis is
// logarithmic.
std::string ValueText(const BaseGrph& g, double value, bool log, int exponent) {
    // With exponent 3 a value of 12000 prints as 12.
    if (!g.m_bExponentScalesData && !log) value *= std::pow(10.0, -exponent);
    // A longer print is cut at 25 characters and still ends in a null.
    std::array<char, kValueTextLimit + 1> text{};
    std::snprintf(text.data(), text.size(), g.m_strNumberFormat.GetString(), value);
    ApplyDecimalSeparator(g, text.data());
    return text.data();
}

std::string XText(const BaseGrph& g, const DataLabelPoint& p) {
    // Date mode concerns X alone. A date that cannot be deciphered leaves X empty, yet source 1
    // still prints the separator and Y.
    if (!g.m_nDateMode) return ValueText(g, p.x, p.xLog, p.xExponent);
    VXDATEPARTS date{};
    return DecipherSerialDate(p.x, date, g.m_nDateMode) ? g.FormatDateTime(date) : std::string();
}

std::string ListSeparator(const BaseGrph& g) {
    // The bounded length copes with an array filled to its end without a null.
    return std::string(g.m_szListSep.data(), strnlen(g.m_szListSep.data(), g.m_szListSep.size()));
}

}  // namespace

std::string DataLabelText(const BaseGrph& g, const DataLabelPoint& p) {
    switch (g.m_nDataLabelSource) {
    case 1: return XText(g, p) + ListSeparator(g) + ValueText(g, p.y, p.yLog, p.yExponent);
    case 2: return g.m_aszPointLabels.GetAt(p.point).GetString();
    case 3: return g.m_aDataLabels.GetAt(int(p.cell)).GetString();
    default: return {};
    }
}

MeasuredLabel MeasureDataLabel(const BaseGrph& g, int nHeight, int nWidth, std::string text) {
    if (text.size() > kDataLabelLimit) text.resize(kDataLabelLimit);
    const TEXTMEASURE measure{nHeight,          nWidth,  g.m_bLabelFontBold, g.m_bLabelFontItalic, g.m_bLabelFontUnderline,
                              g.m_strLabelFont, text.c_str(), 0};
    // The measure points into text, so the width is taken before text is moved out.
    const int width = MeasureTextWidth(g, &measure);
    return {std::move(text), width};
}

void WriteDataLabel(const RBaseEntFields& chart, CDC* pDC, int x, int y, const std::string& text) {
    const int length = int(text.size());
    // The shadow goes first so that the text lies on top of it.
    if (ShadowsLabelText(chart)) DrawTextShadow(chart, pDC, x, y, text.c_str(), length);
    pDC->TextOut(x, y, text.c_str(), length);
}

void DrawDataLabel(BaseGrph& g, CDC* pDC, int nHeight, int nWidth, int x, int y, const DataLabelPoint& p) {
    std::string text = DataLabelText(g, p);
    if (text.empty()) return;
    const MeasuredLabel label = MeasureDataLabel(g, nHeight, nWidth, std::move(text));
    RECT rc{};
    if (!PlaceLabelRect(g, nHeight, 0, &rc, x, y, 0, 0, label.width, 0)) return;
    WriteDataLabel(g, pDC, rc.left, rc.top, label.text);
}

}  // namespace vx
