#include "charts/graph3d/sgraph3d.h"

#include <cmath>

#include "vxgraphs.h"

namespace {
constexpr int kSampleRows = 10;
constexpr int kSampleColumns = 10;
constexpr float kLegendTextScale = 0.8f;
}  // namespace

IMPLEMENT_SERIAL(SGraph3D, RBaseEnt, 1)

SGraph3D::SGraph3D() {
    m_wObjectType = VXOT_SGRAPH3D;
    m_nWheelMode = 1;
    m_nLegendLocation = 0;  // top
    m_fLegendTextScale = kLegendTextScale;
    m_bAllowCustomize = TRUE;
}

// The wheel timer may outlive the window that ran it.
SGraph3D::~SGraph3D() {
    if (m_nWheelTimer && m_hWnd) ::KillTimer(m_hWnd, m_nWheelTimer);
    m_nWheelTimer = 0;
}

BOOL SGraph3D::InitDefaults() {
    if (!RBaseEnt::InitDefaults()) return FALSE;
    TRY {
        SetSampleSheet();
        m_strXAxisTitle = "X Axis";
        m_strYAxisTitle = "Y Axis";
        m_strZAxisTitle = "Z Axis";
    }
    CATCH_ALL(e) {
        e->Delete();
        return FALSE;
    }
    END_CATCH_ALL
    return TRUE;
}

// A wavy sheet: rows (subsets) step along Z, columns (points) along X;
// computed in single precision.
void SGraph3D::SetSampleSheet() {
    for (NCFloatArray* data : {&m_afXData, &m_afYData, &m_afZData}) data->RemoveAll();
    for (NCDoubleArray* data : {&m_adXData, &m_adYData, &m_adZData}) data->RemoveAll();
    m_nSubsets = kSampleRows;
    m_nPoints = kSampleColumns;
    for (int row = 0; row < kSampleRows; ++row) {
        for (int column = 0; column < kSampleColumns; ++column) {
            const float r = float(row), s = float(column);
            m_afXData.Add(100.0f * s + 500.0f);
            m_afYData.Add(500.0f * std::sin(0.8f * r) + 500.0f * std::cos(0.94f * s));
            m_afZData.Add(5.0f * r + 500.0f);
        }
    }
}
