// The 3D chart's polygons from its data grid: one quad per cell of a
// surface, with skirts down to the floor when asked, or six quads per data
// point for bars; and the six faces of the cube every time.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "charts/graph3d/sgraph3d.h"

namespace {

constexpr int kSurfaceMesh = 1;
constexpr int kBarMesh = 2;
constexpr int kBarFaces = 6;
constexpr int kMeshShade = 1;
constexpr float kFloor = -10.0f;
constexpr float kBarGapFactor = 0.333333f;    // the part of a category left empty
constexpr float kBarOffsetFactor = 0.3333f;   // the gap in front of a bar is half of this
constexpr COLORREF kBarListColor = 0x006400;

// The quad (a, b, c, d) of the unmirrored model, mirrored; a mirror that
// turns the model inside out lists it (a, d, c, b).
POLYGON3D Quad(const vx::AxisMirror& mirror, const VERTEX3D& a, const VERTEX3D& b, const VERTEX3D& c,
               const VERTEX3D& d, COLORREF color, int row, int column) {
    POLYGON3D quad{};
    const bool reversed = mirror.ReversesCorners();
    quad.vtx[0] = mirror.Apply(a);
    quad.vtx[1] = mirror.Apply(reversed ? d : b);
    quad.vtx[2] = mirror.Apply(c);
    quad.vtx[3] = mirror.Apply(reversed ? b : d);
    quad.nVertices = 4;
    quad.crColor = color;
    quad.dwFlags = vx::PolygonFlags(kMeshShade, row, column);
    return quad;
}

VERTEX3D Dropped(const VERTEX3D& v) { return {v.x, kFloor, v.z}; }

// Records for a count the list can hold; 0 for one beyond an int.
int ListCount(int64_t count) { return count > std::numeric_limits<int>::max() ? 0 : int(count); }

}  // namespace

struct SGraph3D::ModelAxis {
    const NCFloatArray& floats;
    const NCDoubleArray& doubles;
    bool inDoubles;
    double min, scale;

    double Value(int cell) const { return inDoubles ? doubles.GetAt(cell) : double(floats.GetAt(cell)); }
    // (value - minimum) x scale - 10, in double, stored as a float.
    float Model(double value) const { return float((value - min) * scale - 10.0); }
};

SGraph3D::ModelAxis SGraph3D::MeshAxis(int nAxis) {
    const AxisFields axis = Axis(nAxis);
    return {axis.floats, axis.doubles, axis.bDouble != FALSE, axis.min, axis.scale};
}

VERTEX3D SGraph3D::GridVertex(const ModelAxis (&axes)[3], int nSubset, int nPoint) const {
    const int cell = int(CellIndex(nSubset, nPoint));
    return {axes[0].Model(axes[0].Value(cell)), axes[1].Model(axes[1].Value(cell)), axes[2].Model(axes[2].Value(cell))};
}

COLORREF SGraph3D::CellColor(int nSubset, int nPoint, COLORREF crOtherwise) const {
    if (m_acrPointColors.GetSize() == 0) return crOtherwise;
    return m_acrPointColors.GetAt(int(CellIndex(nSubset, nPoint)));
}

vx::AxisMirror SGraph3D::AxisMirrorInUse() const {
    return {m_bInvertX != FALSE, m_bInvertY != FALSE, m_bInvertZ != FALSE};
}

void SGraph3D::BuildMesh(int nMode) {
    BuildCube();
    if (nMode == kSurfaceMesh) BuildSurface();
    else if (nMode == kBarMesh) BuildBars();
    else return;
    meshMirror_ = AxisMirrorInUse();
    m_nAppliedRotation = 0;
    m_dRotationDegrees = m_dRotationRadians = 0.0;
    if (m_pPolygons) m_pPolygons->KeepUnturned();
}

void SGraph3D::BuildSurface() {
    m_nPolyMode = VXPD_SURFACE;
    if (!m_pPolygons) return;
    const int S = m_nSubsets, P = m_nPoints;
    int64_t count = int64_t(S - 1) * (P - 1);
    if (m_bSkirt) count += 2 * int64_t(P) + 2 * int64_t(S) - 4;
    CPolygonArray& list = *m_pPolygons;
    list.SetSize(ListCount(count));
    const COLORREF surface = m_crSurface != COLORREF(-1) ? m_crSurface : m_acrSubsetColors.GetAt(0);
    list.m_crDefault = surface;
    int next = 0;
    const auto add = [&](const POLYGON3D& quad) {
        if (next < list.m_nSize) list.m_pData[next++] = quad;
    };
    const vx::AxisMirror mirror = AxisMirrorInUse();
    const ModelAxis axes[3] = {MeshAxis(0), MeshAxis(kHeightAxis), MeshAxis(2)};
    // Each grid point is mapped once: the rows of a cell's two edges.
    std::vector<VERTEX3D> near(size_t(std::max(P, 0))), far(near.size());
    for (int j = 0; j < P && S > 1; ++j) far[size_t(j)] = GridVertex(axes, 0, j);
    for (int i = 0; i + 1 < S; ++i) {
        near.swap(far);
        for (int j = 0; j < P; ++j) far[size_t(j)] = GridVertex(axes, i + 1, j);
        for (int j = 0; j + 1 < P; ++j) {
            const VERTEX3D c0 = near[size_t(j)], c1 = far[size_t(j)];
            const VERTEX3D c2 = far[size_t(j + 1)], c3 = near[size_t(j + 1)];
            add(Quad(mirror, c0, c1, c2, c3, CellColor(i, j, surface), i, j));
            if (!m_bSkirt) continue;
            if (i == 0) add(Quad(mirror, c0, c3, Dropped(c3), Dropped(c0), surface, VXPF_SKIRT, j));
            if (i == S - 2) add(Quad(mirror, c2, c1, Dropped(c1), Dropped(c2), surface, VXPF_SKIRT, j));
            if (j == 0) add(Quad(mirror, c1, c0, Dropped(c0), Dropped(c1), surface, i, VXPF_SKIRT));
            if (j == P - 2) add(Quad(mirror, c3, c2, Dropped(c2), Dropped(c3), surface, i, VXPF_SKIRT));
        }
    }
}

float SGraph3D::BarBase() const {
    if (m_bBarsFromZero && m_dYMin < 0) return float((0.0 - m_dYMin) * m_dYScale - 10.0);
    return kFloor;
}

void SGraph3D::BuildBars() {
    m_nPolyMode = VXPD_BAR;
    if (!m_pPolygons) return;
    const int S = m_nSubsets, P = m_nPoints;
    CPolygonArray& list = *m_pPolygons;
    list.SetSize(ListCount(int64_t(S) * P * kBarFaces));
    list.m_crDefault = kBarListColor;
    const float dx = 20.0f / float(P), dz = 20.0f / float(S);
    const float ox = dx * kBarOffsetFactor / 2, oz = dz * kBarOffsetFactor / 2;
    const float base = BarBase();
    const ModelAxis height = MeshAxis(kHeightAxis);
    const vx::AxisMirror mirror = AxisMirrorInUse();
    int next = 0;
    for (int s = 0; s < S && next < list.m_nSize; ++s) {
        const COLORREF subsetColor = m_acrSubsetColors.GetAt(s);
        const float z0 = float(s) * dz + oz - 10.0f, z1 = float(s + 1) * dz + oz - 10.0f - dz * kBarGapFactor;
        for (int p = 0; p < P && next < list.m_nSize; ++p) {
            const double value = height.Value(int(CellIndex(s, p)));
            // A missing height has no bar; its records stay empty at the end.
            if (value == m_dNullY) continue;
            const float y = height.Model(value);
            const float x0 = float(p) * dx + ox - 10.0f, x1 = float(p + 1) * dx + ox - 10.0f - dx * kBarGapFactor;
            const VERTEX3D t0{x0, y, z0}, t1{x0, y, z1}, t2{x1, y, z1}, t3{x1, y, z0};
            const VERTEX3D b0{x0, base, z0}, b1{x0, base, z1}, b2{x1, base, z1}, b3{x1, base, z0};
            const COLORREF color = CellColor(s, p, subsetColor);
            const POLYGON3D faces[kBarFaces] = {
                Quad(mirror, t0, t1, t2, t3, color, s, p), Quad(mirror, b0, b3, b2, b1, color, s, p),
                Quad(mirror, t0, b0, b1, t1, color, s, p), Quad(mirror, t1, b1, b2, t2, color, s, p),
                Quad(mirror, t2, b2, b3, t3, color, s, p), Quad(mirror, t3, b3, b0, t0, color, s, p),
            };
            for (const POLYGON3D& face : faces) list.m_pData[next++] = face;
        }
    }
}
