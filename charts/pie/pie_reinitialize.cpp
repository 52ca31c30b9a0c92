// The pie's reinitialize: the slice values sized and checked, subset
// paging and the popup menu; then the settings in use, the active slice
// list and the subset scroll bar, reported to the host.
#include <algorithm>

#include "charts/pie/pie_chart.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

constexpr UINT kInvalidData = 50021;

// Negative or undefined values, or a sum that is not a number, cannot be
// drawn; a chart of zeros can ("No Data!").
bool ValuesDrawable(const NCFloatArray& values) {
    double sum = 0.0;
    for (int i = 0; i < values.GetSize(); ++i) {
        const float value = values.GetAt(i);
        if (!(value >= 0.0f)) return false;
        sum += value;
    }
    return sum >= 0.0;
}

}  // namespace

BOOL PieChart::Reinitialize() {
    TRY {
        const long long cells = 1LL * std::max(m_nSubsets, 1) * std::max(m_nPoints, 1);
        if (m_afXData.GetSize() != cells) m_afXData.SetSize(int(cells));
        RBaseEnt::Reinitialize();
    }
    CATCH_ALL(e) {
        e->Delete();
        m_bDataValid = FALSE;
        return FALSE;
    }
    END_CATCH_ALL
    // The double-click explode finds its slice by the label's hot spot.
    if (m_nExplodeOnDblClk != VXEX_OFF) m_bPointHotSpots = TRUE;
    m_bScrollSubsets = m_nSubsets >= 2;
    if (m_bScrollSubsets) m_nSubsetScrollMax = m_nSubsets;
    m_bPagingSubsets = m_bScrollSubsets;
    if (!ValuesDrawable(m_afXData)) {
        m_bDataValid = FALSE;
        VXDebugOutput(kInvalidData);
        return FALSE;
    }
    DestroyPopupMenu();
    if (m_hWnd && m_bAllowPopupMenu) BuildPopupMenu();
    return ReinitializeCustoms();
}

void PieChart::ShowSubsetScrollRange() {
    if (!m_hWnd) return;
    if (m_bScrollSubsets) {
        ::SetScrollRange(m_hWnd, SB_VERT, 1, m_nSubsets, TRUE);
        ::SetScrollPos(m_hWnd, SB_VERT, m_nFirstSubset, TRUE);
    } else {
        ::SetScrollRange(m_hWnd, SB_VERT, 0, 0, TRUE);
    }
    ::SetScrollRange(m_hWnd, SB_HORZ, 0, 0, TRUE);
}

void PieChart::StoreShownAsUserSet(bool bPageWritesSubsetSelection, bool bPageWritesPointSelection) {
    m_nCustomSliceMode = m_nCurSliceMode;
    m_nSubsetsPerPageCustom = m_nSubsetsPerPage;
    RBaseEnt::StoreShownAsUserSet(bPageWritesSubsetSelection, bPageWritesPointSelection);
}

BOOL PieChart::ReinitializeCustoms() {
    m_bInReinitCustoms = TRUE;
    TRY {
        RBaseEnt::ReinitializeCustoms();
        if (m_bUseCustomSet) {
            m_nCurGroupPercent = m_nCustomGroupPercent;
            m_nCurDataLabelType = m_nCustomDataLabelType;
            m_nCurSliceMode = m_nCustomSliceMode;
        } else {
            m_nCurGroupPercent = m_nGroupPercent;
            m_nCurDataLabelType = m_nDataLabelType;
            m_nCurSliceMode = VXSM_DEFAULT;
        }
        m_paSlices = m_nCurSliceMode == VXSM_CHART ? &m_aChartSlices : &m_anAllPoints;
        ShowSubsetScrollRange();
        FindWidestValue();
    }
    CATCH_ALL(e) {
        e->Delete();
        m_bInReinitCustoms = FALSE;
        m_bDataValid = FALSE;
        return FALSE;
    }
    END_CATCH_ALL
    m_bInReinitCustoms = FALSE;
    // A host that reinitializes inside the report is not told again.
    if (reportingReinitialized_) return TRUE;
    reportingReinitialized_ = true;
    const BOOL stays = Notify(VXWN_REINITIALIZED);
    if (stays) reportingReinitialized_ = false;  // a chart the host took away is not touched again
    return stays;
}
