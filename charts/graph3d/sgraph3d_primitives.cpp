// The projection helpers every 3D drawing step shares: a pen for a
// line-type code, a data point to the screen, a model point (cube form) to
// move, draw or just compute.
#include <cmath>

#include "charts/graph3d/sgraph3d.h"
#include "render/line_types.h"

namespace {

constexpr double kModelHalf = 10.0;
constexpr int kLastVisibleCode = VXLT_EXTRATHIN;
constexpr float kMediumThin = 0.6f;
constexpr float kMediumThick = 1.2f;

// Truncates, so a thick width of 3 gives 1 for medium thin (1.8) and 3 for medium thick (3.6).
int Scaled(float factor, int width) { return int(factor * float(width)); }

// A screen coordinate as an int, truncated toward zero; a point thrown far
// off (a host polygon outside the cube) saturates instead of overflowing.
int ScreenInt(double value) {
    // Far below the int limit, so small offsets such as a marker's half size can still be added.
    // The negated comparison below also catches a NaN, which fails every comparison and so ends at
    // the negative limit.
    constexpr double kFarthest = 1 << 30;
    if (!(value > -kFarthest)) return -(1 << 30);
    if (!(value < kFarthest)) return 1 << 30;
    return int(value);
}

}  // namespace

// Broken styles stay at width 1, because CreatePen draws them solid when wider. A width of 0, from
// VXLT_EXTRATHIN or from truncation, is still a line one pixel wide.
vx::PenShape SGraph3D::LineTypePenShape(UINT nCode) const {
    const int thick = m_nThickLineWidth;
    switch (nCode) {
    case VXLT_THINSOLID: return {PS_SOLID, 1};
    case VXLT_DASH: return {PS_DASH, 1};
    case VXLT_DOT: return {PS_DOT, 1};
    case VXLT_DASHDOT: return {PS_DASHDOT, 1};
    case VXLT_DASHDOTDOT: return {PS_DASHDOTDOT, 1};
    case VXLT_MEDIUMSOLID: return {PS_SOLID, thick};
    case VXLT_THICKSOLID: return {PS_SOLID, Scaled(2.0f, thick)};
    case VXLT_GRIDSTYLE:
    case VXLT_GRIDSTYLE + 1: return vx::GridLinePen(m_nGridStyle, m_nThinLineWidth, thick);
    case VXLT_MEDIUMTHIN: return {PS_SOLID, Scaled(kMediumThin, thick)};
    case VXLT_MEDIUMTHICK: return {PS_SOLID, Scaled(kMediumThick, thick)};
    case VXLT_EXTRATHICK: return {PS_SOLID, Scaled(3.0f, thick)};
    case VXLT_THIN: return {PS_SOLID, m_nThinLineWidth};
    case VXLT_EXTRATHIN: return {PS_SOLID, 0};
    default:
        static_assert(kLastVisibleCode == 13, "codes from 14 on draw nothing on the 3D chart");
        return {PS_NULL, 1};
    }
}

// The caller owns the pen and must delete it.
void SGraph3D::CreateLineTypePen(HPEN* pPen, COLORREF crColor, UINT nCode) const {
    const vx::PenShape shape = LineTypePenShape(nCode);
    *pPen = ::CreatePen(shape.nStyle, shape.nWidth, crColor);
}

// Reads the point from m_dPointX, m_dPointY and m_dPointZ and leaves the result in m_nPointScreenX
// and m_nPointScreenY, so callers set the inputs before each call and read the outputs before the
// next. Without the height, the point falls onto the contour plane.
void SGraph3D::ProjectDataPoint(BOOL bUseHeight) {
    const vx::AxisMirror mirror = AxisMirrorInUse();
    const double x = mirror.X((m_dPointX - m_dXMin) * m_dXScale - kModelHalf);
    const double z = mirror.Z((m_dPointZ - m_dZMin) * m_dZScale - kModelHalf);
    // The contour plane is the cube's floor or top, whichever way Y runs.
    const double y = bUseHeight ? mirror.Y((m_dPointY - m_dYMin) * m_dYScale - kModelHalf) : ContourPlaneY();
    double xTurned = 0, zTurned = 0;
    TurnPoint(x, z, xTurned, zTurned);
    // Taken after the turn, since the perspective depends on the turned depth.
    const double divisor = zTurned + double(CameraTerm());
    m_nPointScreenX = ScreenInt(xTurned * double(m_fScaleX) / divisor + double(m_fCenterX));
    m_nPointScreenY = ScreenInt((y - double(m_fYShift)) * double(m_fScaleY) / divisor + double(m_fCenterY));
}

double SGraph3D::ContourPlaneY() const {
    return (m_n2DContour == VXCT_LINESBOTTOM || m_n2DContour == VXCT_COLORSBOTTOM) ? -kModelHalf : kModelHalf;
}

// Takes an unturned point and turns it here; a vertex of the turned lists would be turned twice.
// The height sign is opposite to the data form: with shift 1, centre 100 and scale over divisor 2,
// y = 4 gives 100 - 5 * 2 = 90, as a data point at y = -4 does.
void SGraph3D::ProjectModelPoint(float x, float y, float z, float* pScreenX, float* pScreenY) const {
    double xd = 0, zd = 0;
    TurnPoint(x, z, xd, zd);
    const float xTurned = float(xd), zTurned = float(zd);
    const float divisor = zTurned + CameraTerm();
    *pScreenX = xTurned * m_fScaleX / divisor + m_fCenterX;
    *pScreenY = m_fCenterY - (y + m_fYShift) * m_fScaleY / divisor;
}

POINT SGraph3D::ModelPointOnScreen(float x, float y, float z) const {
    float screenX = 0, screenY = 0;
    ProjectModelPoint(x, y, z, &screenX, &screenY);
    return {ScreenInt(screenX), ScreenInt(screenY)};
}

void SGraph3D::MoveToModel(CDC* pDC, float x, float y, float z) const {
    const POINT p = ModelPointOnScreen(x, y, z);
    pDC->MoveTo(p.x, p.y);
}

// Draws from the DC's current position, so a MoveToModel or an earlier LineToModel has to come
// first.
void SGraph3D::LineToModel(CDC* pDC, float x, float y, float z) const {
    const POINT p = ModelPointOnScreen(x, y, z);
    pDC->LineTo(p.x, p.y);
}

// For data vertices already turned and mirrored; it applies only the perspective, with the same
// height sign as ProjectDataPoint, so outlines and contour bands meet.
POINT SGraph3D::DataPointOnScreen(const VERTEX3D& v) const {
    const double divisor = double(v.z) + double(CameraTerm());
    return {ScreenInt(double(v.x) * double(m_fScaleX) / divisor + double(m_fCenterX)),
            ScreenInt((double(v.y) - double(m_fYShift)) * double(m_fScaleY) / divisor + double(m_fCenterY))};
}

// Stays a float so that DrawBoxFront can tell apart corners less than a pixel from each other.
float SGraph3D::CubeScreenY(const VERTEX3D& v) const {
    return m_fCenterY - (v.y + m_fYShift) * m_fScaleY / (v.z + CameraTerm());
}

POINT SGraph3D::CubePointOnScreen(const VERTEX3D& v) const {
    const float divisor = v.z + CameraTerm();
    return {ScreenInt(double(v.x * m_fScaleX / divisor + m_fCenterX)), ScreenInt(double(CubeScreenY(v)))};
}
