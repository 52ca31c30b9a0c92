// The slices of the subset on display: their total, which have no angle,
// which small ones are grouped into "Other", the pie legend's entries and
// the room a slice label needs.
#include <algorithm>
#include <string>

#include "charts/pie/pie_label_text.h"
#include "charts/pie/pie_slice_sequence.h"
#include "render/legend_base.h"
#include "render/text_sizes.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace {

constexpr float kTurn = 6.2831855f;
constexpr float kDegreesPerRadian = 57.29578f;
// Just above 3.6 degrees a percent, so that a slice of exactly the group
// percentage joins the group.
constexpr float kGroupDegreesPerPercent = 3.60001f;
// Capital X characters measured after a label.
constexpr int kLabelPadding = 2;

}  // namespace

// The result is 1-based, matching the 1 to m_nSubsets range that ShowSubsetScrollRange gives the
// vertical bar. Without a window or subset scrolling there is no position to read, so subset 1 is
// shown. The upper bound is raised to at least 1 because std::clamp is undefined when its bounds
// are reversed.
int PieChart::ShownSubset() const {
    if (!m_bScrollSubsets || !m_hWnd) return 1;
    return std::clamp(GetScrollPos(SB_VERT), 1, std::max(m_nSubsets, 1));
}

// nSubset counts from 1 and nPoint from 0. With 3 subsets of 4 points, subset 2 and point 1 give 1
// * 4 + 1 = 5 in subset-major order and 1 * 3 + 1 = 4 otherwise. The arithmetic is 64-bit, so
// SliceValue can test the range before it narrows the index.
long long PieChart::CellIndex(int nSubset, int nPoint) const {
    const long long s = nSubset - 1;
    return m_bSubsetMajor ? s * m_nPoints + nPoint : 1LL * nPoint * m_nSubsets + s;
}

float PieChart::SliceValue(int nSubset, int nPoint) const {
    const long long index = CellIndex(nSubset, nPoint);
    if (index < 0 || index >= m_afXData.GetSize()) return 0.0f;
    return m_afXData.GetAt(int(index));
}

// Both slice lists hold 1-based positions in the active list, not point numbers, because
// WalkSlices compares them with its own position. Everything up to the group decision must be
// finished before the legend walk, which reads these members.
void PieChart::ComputeSlices() {
    m_aGroupedSlices.RemoveAll();
    m_aZeroSlices.RemoveAll();
    m_dTotal = 0.0;
    m_nGroupedSlices = 0;
    m_nZeroSlices = 0;
    const int subset = ShownSubset();
    const NCUIntArray& list = *m_paSlices;
    for (int i = 0; i < list.GetSize(); ++i) m_dTotal += SliceValue(subset, int(list.GetAt(i)));
    // Not greater than zero, NaN included: nothing to draw, and no entries
    // left over from an earlier build for the legend to show.
    if (!(m_dTotal > 0.0)) {
        m_aLegendColors.RemoveAll();
        m_aLegendTexts.RemoveAll();
        m_aLegendHatches.RemoveAll();
        m_nLegendEntries = 0;
        return;
    }

    m_bGroupNonZero = FALSE;
    m_nLastNonZeroSlice = 0;
    // A group percentage of 5 gives 18.00005 degrees, so a slice of exactly 5% (18 degrees) is
    // grouped. A percentage of 0 gives 0 and groups no positive slice.
    const float groupDegrees = float(m_nCurGroupPercent) * kGroupDegreesPerPercent;
    for (int n = 1; n <= list.GetSize(); ++n) {
        const float angle = float(SliceValue(subset, int(list.GetAt(n - 1))) / m_dTotal * kTurn);
        const float degrees = angle * kDegreesPerRadian;
        if (degrees != 0.0f) {
            m_nLastNonZeroSlice = n;
        } else {
            ++m_nZeroSlices;
            m_aZeroSlices.Add(UINT(n));
        }
        if (degrees != 0.0f && groupDegrees >= degrees) {
            if (degrees > 0.0f) m_bGroupNonZero = TRUE;
            ++m_nGroupedSlices;
            m_aGroupedSlices.Add(UINT(n));
        }
    }
    // Zero slices join "Other" only when a small slice has already formed a group. They are
    // appended behind it, so the grouped list may be out of order; WalkSlices searches that list
    // with Contains but reads the zero list in ascending order.
    if (m_nGroupedSlices >= 1 && m_nZeroSlices >= 1) {
        for (int z = 0; z < m_nZeroSlices; ++z) m_aGroupedSlices.Add(m_aZeroSlices.GetAt(z));
        m_nGroupedSlices += m_nZeroSlices;
        m_aZeroSlices.RemoveAll();
        m_nZeroSlices = 0;
    }
    // A group of one stays an ordinary slice. Only the count is cleared: WalkSlices tests it
    // before looking at the list, so the entries left there have no effect.
    if (m_nGroupedSlices == 1 || !m_bGroupNonZero) m_nGroupedSlices = 0;

    m_aLegendColors.RemoveAll();
    m_aLegendTexts.RemoveAll();
    m_aLegendHatches.RemoveAll();
    // Creating this object restarts the chart's colour counter, so it belongs directly before the
    // walk.
    vx::pie::SliceColors colors(*this);
    vx::pie::WalkSlices(
        *this,
        [&](const vx::pie::SkippedSlice& slice) {
            if (slice.usesColor) colors.Skip();
        },
        [&](const vx::pie::SliceVisit& slice) {
            // Next advances the colour sequence and must run once per drawn slice. The three
            // legend arrays grow together, so one index names the same entry in each.
            m_aLegendColors.Add(colors.Next(slice));
            m_aLegendHatches.Add(m_anHatchStyles.GetAt(slice.point));
            m_aLegendTexts.Add(slice.other ? CString(vx::LoadResourceText(vx::pie::kOtherLegendText).c_str())
                                           : m_aszPointLabels.GetLabel(slice.point));
        });
    m_nLegendEntries = m_aLegendColors.GetSize();
}

BOOL PieChart::MeasureLabelWidth() {
    TEXTMEASURE measure{m_nLabelFontHeight, m_nLabelFontWidth, TRUE, FALSE, FALSE, m_strLabelFont, "", kLabelPadding};
    int dataWidth = 0, labelWidth = 0;
    if (m_nLabelContent == VXPL_LABELANDDATA || m_nLabelContent == VXPL_DATA) {
        // The percentage sample follows the precision: 2 gives "99.00%". The clamp also keeps a
        // negative precision from becoming a huge size_t length.
        const std::string sample =
            m_nCurDataLabelType == VXDL_VALUE
                ? vx::pie::FormatValue(*this, m_afXData.GetAt(m_nWidestValueIndex))
                : "99." + std::string(size_t(std::clamp(m_nPrecision, 0, vx::pie::kHighestPrecision)), '0') + "%";
        measure.pszText = sample.c_str();
        dataWidth = vx::MeasureTextWidth(*this, &measure);
    }
    if (m_nLabelContent == VXPL_LABELANDDATA || m_nLabelContent == VXPL_LABEL) {
        measure.bBold = FALSE;
        const CString widest = m_aszPointLabels.GetLabel(vx::GetWidestPointLabel(*this, TRUE));
        measure.pszText = widest;
        labelWidth = vx::MeasureTextWidth(*this, &measure);
        // "Other" is not one of the point labels, so its text is measured separately and the wider
        // result counts.
        const std::string other = vx::LoadResourceText(vx::pie::kOtherLegendText);
        measure.pszText = other.c_str();
        labelWidth = std::max(labelWidth, vx::MeasureTextWidth(*this, &measure));
    }
    m_nMaxLabelWidth = labelWidth + dataWidth;
    return TRUE;
}
