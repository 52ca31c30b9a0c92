/*
 * Builds a new pie chart in two stages: the constructor sets the type and active slice list, then
 * InitDefaults puts sample slices on top of the base defaults.
 */
#include "charts/pie/pie_chart.h"

#include <initializer_list>

#include "vxgraphs.h"

namespace {
constexpr std::initializer_list<float> kSampleSlices = {100.0f, 150.0f, 75.0f, 175.0f};
}

IMPLEMENT_SERIAL(PieChart, RBaseEnt, 1)

PieChart::PieChart() {
    m_wObjectType = VXOT_PIECHART;
    m_paSlices = &m_anAllPoints;
    m_nFirstSubset = 1;
    m_nWheelMode = 0;  // the wheel pages through the subsets
    m_bScrollSubsets = FALSE;
    m_nMenuLegendItems = 0;
    m_nMenuLegend = 0;
}

BOOL PieChart::InitDefaults() {
    if (!RBaseEnt::InitDefaults()) return FALSE;
    TRY {
        m_afXData.RemoveAll();
        for (float slice : kSampleSlices) m_afXData.Add(slice);
        m_afYData.RemoveAll();
    }
    // Growing an MFC array can throw; Delete frees the exception.
    CATCH_ALL(e) {
        e->Delete();
        return FALSE;
    }
    END_CATCH_ALL
    return TRUE;
}
