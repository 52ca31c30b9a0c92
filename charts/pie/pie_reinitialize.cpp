// The pie's reinitialize: the slice values sized and checked, subset
// paging, and the settings in use.  The popup menu is built with the
// pie's commands.
#include <cmath>

#include "charts/pie/pie_chart.h"
#include "vxgraphs.h"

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
    if (m_nExplodeOnDblClk != 0) m_bPointHotSpots = TRUE;
    m_bScrollSubsets = m_nSubsets >= 2;
    if (m_bScrollSubsets) m_nSubsetScrollMax = m_nSubsets;
    m_bPagingSubsets = m_bScrollSubsets;
    if (!ValuesDrawable(m_afXData)) {
        m_bDataValid = FALSE;
        VXDebugOutput(kInvalidData);
        return FALSE;
    }
    return ReinitializeCustoms();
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
    return Notify(VXWN_REINITIALIZED);
}
