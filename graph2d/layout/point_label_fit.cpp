// Whether the point labels of an X axis that counts points fit side by
// side, and what happens when they do not: two staggered rows, a smaller
// font, turned labels or none at all.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "graph2d/layout/label_font_size.h"
#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"
#include "render/text_sizes.h"

namespace {

constexpr size_t kSampleMax = 128;
constexpr size_t kBoundTextMax = 25;
constexpr int kHorizontal = 2;

// The text every label is taken to be as wide as, and how many there are.
struct PointLabelSample {
    std::string text;
    std::int64_t count;
    int padX;
};

std::string HistogramBoundText(const BaseGrph& chart, double bound) {
    if (chart.m_anYExponent[0] != 0 && chart.m_abYLogComputed[0]) bound *= std::pow(10.0, chart.m_anYExponent[0]);
    char text[kBoundTextMax + 1] = {};
    std::snprintf(text, sizeof text, LPCSTR(chart.m_strNumberFormat), bound);
    return text;
}

// The wider-looking bound: the longer text, hi's on a tie.
PointLabelSample HistogramSample(const BaseGrph& chart) {
    const std::string lo = HistogramBoundText(chart, chart.m_adYRawMin[0]);
    const std::string hi = HistogramBoundText(chart, chart.m_adYRawMax[0]);
    return {lo.size() > hi.size() ? lo : hi, chart.m_nHistogramBins, chart.m_abYLog[vx::ShownPos(0)] ? 2 : 1};
}

// The host's sample text, else the widest point label or its widest line.
std::string PointLabelSampleText(BaseGrph& chart) {
    if (!chart.m_strPointLabelSample.IsEmpty()) return LPCSTR(chart.m_strPointLabelSample);
    const int widest = vx::GetWidestPointLabel(chart, TRUE);
    if (widest < 0) return {};
    const bool byLines = chart.m_nPointLabelLines != 0 && !chart.m_bPointLabelsVertical &&
                         !chart.m_bPointLabelsSlanted && !chart.m_bAxesRotated;
    if (byLines) return LPCSTR(chart.m_strWidestPointLabelLine);
    std::string scratch;
    return std::string(vx::AxisPointLabel(chart.m_aszPointLabels, widest, scratch));
}

PointLabelSample SampleOf(BaseGrph& chart) {
    PointLabelSample sample = chart.m_bHistogram
                                  ? HistogramSample(chart)
                                  : PointLabelSample{PointLabelSampleText(chart),
                                                     chart.m_nLabelColumns != 0 ? chart.m_nLabelColumns
                                                                                : chart.PointsInView(),
                                                     1};
    if (sample.text.size() > kSampleMax) sample.text.resize(kSampleMax);
    return sample;
}

// Room all labels need in the current point-label font.
std::int64_t LabelsNeed(const BaseGrph& chart, const PointLabelSample& sample) {
    const TEXTMEASURE measure{chart.m_nPointLabelHeight, chart.m_nPointLabelWidth, chart.m_bLabelFontBold,
                              chart.m_bLabelFontItalic,  chart.m_bLabelFontUnderline, chart.m_strLabelFont,
                              sample.text.c_str(),       sample.padX};
    return sample.count * vx::MeasureTextWidth(chart, &measure);
}

}  // namespace

int BaseGrph::ReadablePointLabelWidth() const {
    const int narrowest = vx::TruncatedProduct(0.0055f, m_nLogicalWidth);
    const int narrowestByText = vx::TruncatedProduct(m_bFixedFontSize ? 0.8f : 0.65f, m_nTextWidth);
    return std::max(narrowest, narrowestByText);
}

void BaseGrph::FitPointLabels() {
    const PointLabelSample sample = SampleOf(*this);
    const int height = vx::LabelFontHeight(*this), width = vx::LabelFontWidth(*this);
    m_nPointLabelHeight = height;
    m_nPointLabelWidth = width;
    m_bPointLabelsVertical = FALSE;
    m_bPointLabelsStaggered = FALSE;
    std::int64_t need = LabelsNeed(*this, sample);
    const std::int64_t room = std::int64_t(m_rcPlot.right) - m_rcPlot.left;
    const bool horizontal = m_nCurPointLabelOrientation == kHorizontal;
    if (room < need && !m_bPointLabelsSlanted) {
        if (horizontal) m_bPointLabelsStaggered = TRUE;
        if (room > need / 2) {
            m_bPointLabelsStaggered = TRUE;
            return;
        }
    }
    const int rows = m_bPointLabelsStaggered ? 2 : 1;
    const bool mayTurn = m_nDateMode == 0 && !horizontal;
    const int readable = ReadablePointLabelWidth();
    auto turn = [&] {
        // Turned labels get the full font back rather than a tiny one.
        m_nPointLabelHeight = height;
        m_nPointLabelWidth = width;
        m_bPointLabelsVertical = TRUE;
    };
    for (bool shrunk = false; room < need / rows; shrunk = true) {
        if (mayTurn && shrunk && readable > m_nPointLabelWidth) return turn();
        m_nPointLabelHeight = vx::TruncatedProduct(0.98f, m_nPointLabelHeight);
        m_nPointLabelWidth = vx::TruncatedProduct(0.425532f, m_nPointLabelHeight);
        if (m_nPointLabelHeight <= 1 || m_nPointLabelWidth <= 0) {
            // In small images the font runs out before it gets that narrow:
            // the labels are turned (and cut to fit) rather than dropped.
            if (mayTurn) return turn();
            m_nPointLabelHeight = m_nPointLabelWidth = 0;  // the point labels are dropped
            return;
        }
        need = LabelsNeed(*this, sample);
    }
}
