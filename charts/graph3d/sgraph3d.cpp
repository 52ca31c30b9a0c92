#include "charts/graph3d/sgraph3d.h"

#include <cmath>
#include <new>

#include "charts/graph3d/vector3d.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace {
constexpr int kSampleRows = 10;
constexpr int kSampleColumns = 10;
constexpr float kLegendTextScale = 0.8f;
constexpr COLORREF kCubeColor = 0x006464;
constexpr int kCubeShade = 1;

// Axis titles of a new chart, from the string table.
constexpr UINT kXAxisTitle = 62260;
constexpr UINT kYAxisTitle = 62261;
constexpr UINT kZAxisTitle = 62262;

// The six faces of the model cube; y is stored negated (+10 the floor).
constexpr VERTEX3D kCubeFaces[6][4] = {
    {{-10, -10, 10}, {10, -10, 10}, {10, 10, 10}, {-10, 10, 10}},        // z = +10
    {{10, -10, 10}, {10, -10, -10}, {10, 10, -10}, {10, 10, 10}},        // x = +10
    {{10, -10, -10}, {-10, -10, -10}, {-10, 10, -10}, {10, 10, -10}},    // z = -10
    {{-10, -10, -10}, {-10, -10, 10}, {-10, 10, 10}, {-10, 10, -10}},    // x = -10
    {{-10, -10, -10}, {10, -10, -10}, {10, -10, 10}, {-10, -10, 10}},    // top
    {{-10, 10, 10}, {10, 10, 10}, {10, 10, -10}, {-10, 10, -10}},        // floor
};
constexpr VERTEX3D kLightTarget = {100, 0, -100};
constexpr VERTEX3D kLightSource = {0, 0, 0};
}  // namespace

IMPLEMENT_SERIAL(SGraph3D, RBaseEnt, 1)

SGraph3D::SGraph3D() {
    m_wObjectType = VXOT_SGRAPH3D;
    m_nWheelMode = 1;
    m_nLegendLocation = 0;  // top
    m_fLegendTextScale = kLegendTextScale;
    m_bAllowCustomize = TRUE;
    // A list that cannot be had stays null: the chart then has nothing of
    // it to draw.
    m_pPolygons = new (std::nothrow) CPolygonArray;
    m_pCube = new (std::nothrow) CPolygonArray;
    BuildCube();
    m_fScaleX = m_fCenterX = float(m_nLogicalWidth / 2);
    m_fScaleY = m_fCenterY = float(m_nLogicalHeight / 2);
    SetLightDirection(&kLightTarget, &kLightSource);
}

// The wheel timer may outlive the window that ran it.
SGraph3D::~SGraph3D() {
    FreeGdiCaches();
    delete m_pPolygons;
    delete m_pCube;
    m_pPolygons = m_pCube = nullptr;
    if (m_nWheelTimer && m_hWnd) ::KillTimer(m_hWnd, m_nWheelTimer);
    m_nWheelTimer = 0;
}

void SGraph3D::BuildCube() {
    if (!m_pCube || m_pCube->SetSize(6) != 6) return;
    for (int face = 0; face < 6; ++face) {
        POLYGON3D& polygon = m_pCube->m_pData[face];
        for (int k = 0; k < 4; ++k) polygon.vtx[k] = kCubeFaces[face][k];
        polygon.nVertices = 4;
        polygon.crColor = kCubeColor;
        polygon.dwFlags = vx::PolygonFlags(kCubeShade, 0, 0);
    }
    m_pCube->KeepUnturned();
}

void SGraph3D::SetLightDirection(const VERTEX3D* to, const VERTEX3D* from) {
    const VERTEX3D d = vx::SubtractVector(*to, *from);
    const float length = vx::VectorLength(d);
    m_vLight = {d.x / length, d.y / length, d.z / length};
}

BOOL SGraph3D::InitDefaults() {
    if (!RBaseEnt::InitDefaults()) return FALSE;
    TRY {
        SetSampleSheet();
        m_strXAxisTitle = vx::LoadResourceText(kXAxisTitle).c_str();
        m_strYAxisTitle = vx::LoadResourceText(kYAxisTitle).c_str();
        m_strZAxisTitle = vx::LoadResourceText(kZAxisTitle).c_str();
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
