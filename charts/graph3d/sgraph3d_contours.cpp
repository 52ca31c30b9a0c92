// The 2D contour map of the height field on the cube's top or bottom plane:
// per level, every grid cell walked by the Scientific Graph's cell walk and
// drawn as contour lines or as the colour band above the level.
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "graph2d/plot/contour_cell_walk.h"
#include "platform/afx/gdi/cdc.h"
#include "render/titles.h"

namespace {

constexpr COLORREF kHollowBack = 1;

// Corners of the walk run A, B, D, C of the grid cell: A at (subset r,
// point c), B at point c + 1, C and D one subset on.
vx::contour::Cell CellAt(const std::vector<vx::contour::CellCorner>& grid, int points, int r, int c) {
    const size_t a = size_t(r) * size_t(points) + size_t(c);
    return {{grid[a], grid[a + 1], grid[a + size_t(points) + 1], grid[a + size_t(points)]}};
}

}  // namespace

void SGraph3D::DrawContours(BOOL bFill) {
    const vx::contour::Fill fill = bFill && !LowDetail() ? vx::contour::Fill::kBands : vx::contour::Fill::kLines;
    m_dPointX = m_dPointZ = m_dPointY = 1.0;
    CDC* pDC = ChartDC();
    if (!pDC || m_nSubsets < 2 || m_nPoints < 2) return;
    vx::SelectTextColor(*this, pDC, m_crGraphFore);
    pDC->SetBkColor(m_crGraphBack);
    pDC->SetBkMode(m_crGraphBack == kHollowBack ? TRANSPARENT : OPAQUE);
    pDC->SetTextAlign(TA_CENTER);
    const vx::contour::Levels levels = ContourBandLevels();
    if (levels.count == 0) return;

    // The fixed layout of the mesh, so that the map lies under its surface.
    std::vector<vx::contour::CellCorner> grid(size_t(m_nSubsets) * size_t(m_nPoints));
    for (int r = 0; r < m_nSubsets; ++r)
        for (int c = 0; c < m_nPoints; ++c)
            grid[size_t(CellIndex(r, c))] = {AxisValue(0, r, c), AxisValue(2, r, c), float(AxisValue(kHeightAxis, r, c))};

    for (int k = 0; k < levels.count && !m_bStopDrawing; ++k) {
        const bool mono = m_nViewingStyle != VXVS_COLOR;
        const COLORREF color = fill == vx::contour::Fill::kLines ? m_crGraphFore
                               : mono                            ? m_acrSubsetGrays.GetAt(k)
                                                                 : m_acrSubsetColors.GetAt(k);
        const HPEN pen = ::CreatePen(PS_SOLID, 1, color);
        const HBRUSH brush = fill == vx::contour::Fill::kBands ? ::CreateSolidBrush(color) : HBRUSH();
        const HGDIOBJ previousPen = pDC->SelectObject(pen);
        const HGDIOBJ previousBrush = brush ? pDC->SelectObject(brush) : HGDIOBJ();
        for (int r = 0; r + 1 < m_nSubsets && !m_bStopDrawing; ++r)
            for (int c = 0; c + 1 < m_nPoints && !m_bStopDrawing; ++c)
                DrawContourCell(pDC, vx::contour::WalkCell(CellAt(grid, m_nPoints, r, c), levels.At(k), levels.step, fill),
                                fill);
        if (previousPen) pDC->SelectObject(previousPen);
        if (previousBrush) pDC->SelectObject(previousBrush);
        ::DeleteObject(pen);
        if (brush) ::DeleteObject(brush);
    }
}

void SGraph3D::DrawContourCell(CDC* pDC, const vx::contour::CellShapes& shapes, vx::contour::Fill fill) {
    POINT points[vx::contour::kCellBufferSize];
    for (int i = 0; i < shapes.count; ++i) {
        m_dPointX = shapes.points[size_t(i)].x;
        m_dPointZ = shapes.points[size_t(i)].y;
        ProjectDataPoint(FALSE);
        points[i] = POINT{m_nPointScreenX, m_nPointScreenY};
    }
    if (fill == vx::contour::Fill::kBands) {
        for (int shape = 0; shape < shapes.shapes; ++shape)
            pDC->Polygon(points + shapes.Begin(shape), shapes.ends[size_t(shape)] - shapes.Begin(shape));
        return;
    }
    // The crossings pair up: two of them, or the four of a saddle.
    const int segments = shapes.count == 4 ? 2 : (shapes.count >= 2 ? 1 : 0);
    for (int i = 0; i < 2 * segments; i += 2) {
        pDC->MoveTo(points[i].x, points[i].y);
        pDC->LineTo(points[i + 1].x, points[i + 1].y);
    }
}
