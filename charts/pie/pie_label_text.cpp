/*
 * Turns a slice's number and point label into the strings its label is drawn from.
 * LabelContentInUse settles what is shown, LabelNumber picks the percentage or value accordingly,
 * and ComposeLabel formats it and adds the name. The functions read the chart and keep no state
 * between calls.
 */
#include "charts/pie/pie_label_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "render/label_placement.h"
#include "render/text_sizes.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace vx::pie {
namespace {

constexpr float kPercentPerRadian = 15.915494f;
constexpr float kTurnsPerRadian = 0.1591549f;
// The "Other" label's name, cut as the resource was.
constexpr size_t kOtherNameLength = 19;

}  // namespace

// A first pass only measures, so a value of any size gets a buffer that fits: 3.14159 in precision
// 2 needs 4 characters and the terminator. The separator is then exchanged in that buffer.
std::string FormatValue(const PieChart& pie, double value) {
    const int precision = std::clamp(pie.m_nPrecision, 0, kHighestPrecision);
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (length <= 0) return {};
    std::vector<char> text(size_t(length) + 1);
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    ApplyDecimalSeparator(pie, text.data());
    return text.data();
}

HFONT CreateLabelFont(const PieChart& pie, int nHeight, int nWidth, int nWeight) {
    return CreateChartFont(pie, nHeight, nWidth, 0, 0, nWeight, pie.m_bLabelFontItalic, pie.m_bLabelFontUnderline,
                           FALSE, pie.m_nCharSet, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY,
                           DEFAULT_PITCH | FF_ROMAN, pie.m_strLabelFont);
}

LabelContent LabelContentInUse(const PieChart& pie) {
    // Labels that show nothing read as values, so no '%' is drawn; the
    // host's data label type stays as it set it.
    if (pie.m_nLabelContent == VXPL_NONE) return {VXPL_NONE, VXDL_VALUE};
    return {pie.m_nLabelContent, pie.m_nCurDataLabelType};
}

double LabelNumber(const PieChart& pie, const LabelContent& content, bool bOther, float fValue, float fSweep) {
    // Sweeps are in radians: a quarter turn, 1.5708, gives 25 percent. The "Other" sweep is
    // negative, hence the negated factor.
    if (content.dataLabelType == VXDL_PERCENT) return bOther ? fSweep * -kPercentPerRadian : fSweep * kPercentPerRadian;
    if (bOther) return float(pie.m_dTotal) * fSweep * -kTurnsPerRadian;
    return fValue;
}

LabelParts ComposeLabel(const PieChart& pie, const LabelContent& content, bool bOther, int nPoint, double number,
                        bool bRight) {
    const bool withValue = content.content == VXPL_LABELANDDATA || content.content == VXPL_DATA;
    const bool withName = content.content == VXPL_LABELANDDATA || content.content == VXPL_LABEL;
    const std::string value = withValue ? FormatValue(pie, number) : std::string();
    std::string name;
    if (withName)
        name = bOther ? LoadResourceText(kOtherLabelText).substr(0, kOtherNameLength)
                      : std::string(LPCSTR(pie.m_aszPointLabels.GetLabel(nPoint)));
    if (bRight) return {value + "%", " " + name};
    return {" " + value + "%", name};
}

}  // namespace vx::pie
