// The 3D chart's turn about its vertical axis, its depth sort and its flat
// shading, over the polygon lists in place.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "charts/graph3d/sgraph3d.h"
#include "charts/graph3d/vector3d.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292;
constexpr double kDegreesPerRadian = 57.29578;
constexpr int kFullTurn = 360;
constexpr float kBarElevationDivisor = 350.0f;

// One rotation's sine and cosine, in double precision.
struct Turn {
    double sine, cosine;
    explicit Turn(double t) : sine(std::sin(t)), cosine(std::cos(t)) {}
};

// Each formula takes the coordinates from before its step.
void TurnAboutZ(VERTEX3D& v, const Turn& t) {
    const double x = v.x, y = v.y;
    v.x = float(t.cosine * x - t.sine * y);
    v.y = float(t.sine * x + t.cosine * y);
}
void TurnAboutX(VERTEX3D& v, const Turn& t) {
    const double y = v.y, z = v.z;
    v.y = float(t.cosine * y - t.sine * z);
    v.z = float(t.sine * y + t.cosine * z);
}
void TurnAboutY(VERTEX3D& v, const Turn& t) {
    const double x = v.x, z = v.z;
    v.z = float(t.cosine * z - t.sine * x);
    v.x = float(t.sine * z + t.cosine * x);
}

float MeanOf(const POLYGON3D& p, float VERTEX3D::*axis) {
    float sum = 0.0f;
    for (int k = 0; k < p.nVertices; ++k) sum += p.vtx[k].*axis;
    return sum / float(p.nVertices);
}

}  // namespace

float SGraph3D::CameraTerm() const {
    // Nearer than this the eye would sit inside the turned cube (|z| up to
    // 10 sqrt 2), where the perspective divides by zero or flips.
    return m_fCameraZ <= vx::kNearestCamera ? m_fCameraZ : vx::kNearestCamera;
}

void SGraph3D::ShowRotationOnScrollBars(int nAngle) {
    if (!m_bRotationScroll) return;
    if (m_hWnd) ::SetScrollPos(m_hWnd, SB_HORZ, nAngle, TRUE);
    // The host window may be gone by now.
    if (m_hWndHost && ::IsWindow(m_hWndHost)) ::SetScrollPos(m_hWndHost, SB_HORZ, nAngle, TRUE);
}

void SGraph3D::Rotate(float fAboutX, float fAboutY, float fAboutZ, int nAngle) {
    ShowRotationOnScrollBars(nAngle);
    if (nAngle >= kFullTurn || nAngle < 0) nAngle = 0;
    if (nAngle == m_nAppliedRotation) return;
    // Each list turns from its unturned records when it keeps them, so
    // rounding never builds up; else by the difference, as before.
    for (CPolygonArray* list : {m_pCube, m_pPolygons}) {
        if (!list) continue;
        const int from = list->RestoreUnturned() ? 0 : m_nAppliedRotation;
        RotatePolygons(fAboutX, fAboutY, fAboutZ, (nAngle - from) * kRadiansPerDegree, list);
    }
    m_nAppliedRotation = m_nRotation = nAngle;
    m_dRotationDegrees = double(float(nAngle));
    m_dRotationRadians = m_dRotationDegrees / kDegreesPerRadian;
}

void SGraph3D::RotatePolygons(float fAboutX, float fAboutY, float fAboutZ, double dAngle, CPolygonArray* pList) {
    if (!pList) return;
    const Turn turn(dAngle);
    for (int i = 0; i < pList->m_nSize; ++i) {
        POLYGON3D& p = pList->m_pData[i];
        for (int k = 0; k < vx::UsedVertices(p); ++k) {
            if (fAboutZ != 0.0f) TurnAboutZ(p.vtx[k], turn);
            if (fAboutX != 0.0f) TurnAboutX(p.vtx[k], turn);
            if (fAboutY != 0.0f) TurnAboutY(p.vtx[k], turn);
        }
    }
}

void SGraph3D::TurnPoint(double x, double z, double& xTurned, double& zTurned) const {
    const double sine = std::sin(m_dRotationRadians), cosine = std::cos(m_dRotationRadians);
    xTurned = x * cosine + z * sine;
    zTurned = z * cosine - x * sine;
}

float SGraph3D::DepthKey(const POLYGON3D& p, BOOL bByHeight) const {
    if (bByHeight) return MeanOf(p, &VERTEX3D::y);
    float key = MeanOf(p, &VERTEX3D::z);
    if (m_nPolyMode == VXPD_BAR) key += float(m_nElevation) / kBarElevationDivisor * MeanOf(p, &VERTEX3D::y);
    return key;
}

void SGraph3D::SortPolygons(CPolygonArray* pList, BOOL bByHeight) {
    if (!pList || pList->m_nSize == 0) return;
    for (int i = 0; i < pList->m_nSize; ++i) {
        POLYGON3D& p = pList->m_pData[i];
        if (vx::HasShape(p)) p.fDepth = DepthKey(p, bByHeight);
    }
    std::qsort(pList->m_pData, size_t(pList->m_nSize), sizeof(POLYGON3D), vx::ComparePolygonDepth);
}

bool SGraph3D::FacesViewer(const VERTEX3D& a, const VERTEX3D& b, const VERTEX3D& c, VERTEX3D& normal) const {
    normal = vx::ComputeNormal(a, b, c);
    const VERTEX3D toEye = vx::SubtractVector(m_vEye, {a.x, a.y - m_fYShift, a.z + CameraTerm()});
    return vx::DotProduct(normal, toEye) < 0.0f;
}

int SGraph3D::ShadeLevelOf(const POLYGON3D& p) const {
    const VERTEX3D* v = p.vtx;
    VERTEX3D normal{};
    // A quad may be bent: any of three corner triples that faces the
    // viewer lights it, with that triple's normal.
    const bool lit = FacesViewer(v[0], v[1], v[2], normal) || p.nVertices != 4 ||
                     FacesViewer(v[1], v[2], v[3], normal) || FacesViewer(v[2], v[3], v[0], normal);
    if (!lit) return (m_bSkirt || m_nPolyMode == VXPD_BAR) ? 0 : int(m_fAmbient);
    float level = 31.0f / vx::VectorLength(normal) * m_fDiffuse * vx::DotProduct(normal, m_vLight);
    level = std::max(level, 0.0f) + m_fAmbient;
    return int(std::min(level, float(vx::kBrightestShade)));
}

void SGraph3D::ShadePolygons(CPolygonArray* pList) {
    if (!pList) return;
    for (int i = 0; i < pList->m_nSize; ++i) vx::SetShadeLevel(pList->m_pData[i], ShadeLevelOf(pList->m_pData[i]));
}
